// platform/ui/tests/table_grid_test.cpp
// The typed table: numbers by column kind and range, a program's own check,
// rows inserted and deleted, a block of cells pasted and copied; and the
// form helpers' rows, stretch and scrolling.
#include "platform/ui/table_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

std::vector<ui::GridColumn> node_columns()
{
    return {
        {"No.", ui::CellType::integer, 1, 9999, false, 5, false},
        {"X (m)", ui::CellType::real, -1000, 1000, false, 8, true},
        {"Name", ui::CellType::text, 0, 0, false, 8, false},
        {"Mass (t)", ui::CellType::real, 0, 1e6, true, 8, false},
    };
}

TEST(TableGrid, CellsAreCheckedByTheirColumnsKindAndRange)
{
    ui::set_language(ui::Language::english);
    ui::TableGrid g(node_columns());
    g.set_rows(1);
    const struct {
        int col;
        const char* text;
        std::string error;
        std::optional<double> number;
    } cases[] = {
        {0, "12", "", 12.0},
        {0, " 7 ", "", 7.0},
        {0, "1.5", ui::message_not_number(), std::nullopt},   // not an integer
        {0, "0", ui::message_integer_range(1, 9999), 0.0},
        {1, "-2.5e2", "", -250.0},
        {1, "abc", ui::message_not_number(), std::nullopt},
        {1, "", ui::message_not_number(), std::nullopt},
        {1, "1000.5", ui::message_number_range(-1000.0, 1000.0), 1000.5},
        {2, "anything", "", std::nullopt},                     // text
        {3, "", "", std::nullopt},                             // may stay empty
        {3, "-1", ui::message_number_range(0.0, 1e6), -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g.set_text(0, c.col, c.text);
        EXPECT_EQ(g.cell_error(0, c.col), c.error);
        EXPECT_EQ(g.number(0, c.col), c.number);
        // A refused cell is shaded and tells why.
        EXPECT_EQ(g.item(0, c.col)->toolTip().isEmpty(), c.error.empty());
    }
    g.set_number(0, 0, 42.0);
    EXPECT_EQ(g.text(0, 0), "42");
    g.set_number(0, 1, 0.1);
    EXPECT_EQ(g.text(0, 1), "0.1");
}

TEST(TableGrid, AProgramsCheckAndTheListOfProblems)
{
    ui::set_language(ui::Language::english);
    ui::TableGrid g(node_columns());
    g.set_rows(3);
    for (int r = 0; r < 3; ++r) {
        g.set_number(r, 0, r + 1);
        g.set_number(r, 1, 0.0);
    }
    // Node numbers are used once.
    g.set_check([&g](int row, int col, const std::string& text) -> std::string {
        if (col != 0) return {};
        for (int r = 0; r < g.row_count(); ++r)
            if (r != row && g.text(r, 0) == text) return "Node " + text + " is used twice.";
        return {};
    });
    EXPECT_TRUE(g.problems().empty());
    g.set_text(2, 0, "1");
    g.set_text(1, 1, "x");
    const auto p = g.problems();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ((std::vector<int>{p[0].row, p[0].col, p[1].row, p[1].col, p[2].row, p[2].col}),
              (std::vector<int>{0, 0, 1, 1, 2, 0}));
    EXPECT_EQ(p[0].message, "Node 1 is used twice.");
    EXPECT_EQ(p[1].message, ui::message_not_number());
    // Deleting the second use clears the first one's complaint as well.
    ASSERT_TRUE(g.delete_row(2));
    EXPECT_TRUE(g.cell_error(0, 0).empty());
    EXPECT_TRUE(g.item(0, 0)->toolTip().isEmpty());
    EXPECT_FALSE(g.delete_row(5));
}

TEST(TableGrid, RowsInsertedAndDeletedByKeyAndNumber)
{
    ui::TableGrid g(node_columns());
    g.set_rows(2);
    g.set_text(0, 2, "a");
    g.set_text(1, 2, "b");
    g.insert_row(1);
    ASSERT_EQ(g.row_count(), 3);
    EXPECT_EQ(g.text(1, 2), "");
    EXPECT_EQ(g.text(2, 2), "b");
    // The new row's number cells are refused until filled.
    EXPECT_FALSE(g.cell_error(1, 0).empty());
    g.insert_row(99);   // past the end: appended
    EXPECT_EQ(g.row_count(), 4);

    g.setCurrentCell(0, 2);
    QKeyEvent ins(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(&g, &ins);
    EXPECT_EQ(g.row_count(), 5);
    EXPECT_EQ(g.text(1, 2), "a");
    g.setCurrentCell(1, 2);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QApplication::sendEvent(&g, &del);
    EXPECT_EQ(g.row_count(), 4);
    EXPECT_EQ(g.text(1, 2), "");
    EXPECT_EQ(g.text(2, 2), "b");
}

TEST(TableGrid, ABlockOfCellsPastesAndCopies)
{
    ui::TableGrid g(node_columns());
    g.set_rows(1);
    // Two full rows and a third that runs past the last column; Windows
    // line ends; a last empty line.
    const std::string block = "1\t0.0\tA\t2.5\r\n2\t6.0\tB\t\r\n3\t12\tC\t1\tspare\r\n";
    EXPECT_EQ(g.paste(block, 0, 0), 12);
    ASSERT_EQ(g.row_count(), 3);   // rows added as the block needs
    EXPECT_EQ(g.text(2, 2), "C");
    EXPECT_EQ(g.number(2, 1), 12.0);
    EXPECT_EQ(g.number(1, 3), std::nullopt);
    EXPECT_TRUE(g.problems().empty());
    EXPECT_EQ(g.copy(1, 1, 2, 2), "6.0\tB\n12\tC\n");

    // Into the middle: cells beyond the last column are left out.
    EXPECT_EQ(g.paste("x\ty\tz", 0, 2), 2);
    EXPECT_EQ(g.text(0, 2), "x");
    EXPECT_FALSE(g.cell_error(0, 3).empty());   // "y" in a numeric column
    EXPECT_EQ(g.paste("", 0, 0), 0);

    // Ctrl+V at the current cell, through the clipboard.
    QApplication::clipboard()->setText(QStringLiteral(u"7\t-1.5"));
    g.setCurrentCell(2, 0);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&g, &paste);
    EXPECT_EQ(g.text(2, 0), "7");
    EXPECT_EQ(g.number(2, 1), -1.5);

    const auto rows = ui::split_cells("a\tb\n\nc");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"c"}));
}

TEST(Form, LabelAndFieldRowsWhoseFieldsTakeTheWidth)
{
    QWidget host;
    ui::Form form(&host);
    auto* name = new QLineEdit;
    auto* x = new QLineEdit;
    form.row("Name", name);
    form.row("X (m)", x);
    form.full_row(new ui::TableGrid(node_columns()));
    ASSERT_EQ(form.rows(), 3);
    ASSERT_NE(form.label_of(0), nullptr);
    EXPECT_EQ(form.label_of(1)->buddy(), x);
    EXPECT_EQ(form.label_of(2), nullptr);
    host.resize(600, 400);
    host.show();
    ui_test::pump_for(20);
    // The field column takes the spare width; the labels keep their own.
    EXPECT_GT(name->width(), 400);
    EXPECT_LT(form.label_of(0)->width(), 150);
    EXPECT_EQ(name->width(), x->width());
}

TEST(Form, ContentTallerThanTheRoomScrolls)
{
    auto* tall = new QWidget;
    ui::Form form(tall);
    for (int i = 0; i < 40; ++i) form.row("Row", new QLineEdit);
    const QSize want = tall->sizeHint();
    ASSERT_GT(want.height(), 500);
    QScrollArea* area = ui::scrolling(tall, 800, 500);
    EXPECT_EQ(area->height(), 500);
    EXPECT_GE(area->width(), want.width());   // with room for the bar
    area->show();
    ui_test::pump_for(20);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_GE(tall->height(), want.height());   // the content keeps its size
    delete area;

    // Content that fits is shown whole, without bars.
    auto* small = new QWidget;
    ui::Form f2(small);
    f2.row("One", new QLineEdit);
    QScrollArea* fits = ui::scrolling(small, 800, 500);
    fits->show();
    ui_test::pump_for(20);
    EXPECT_FALSE(fits->verticalScrollBar()->isVisible());
    EXPECT_LE(fits->height(), small->sizeHint().height() + 8);
    delete fits;
}

}  // namespace
