// platform/ui/tests/form_layout_test.cpp
// A dialog larger than its room scrolls its body between its button rows,
// which stay in view; one that fits keeps its grid; every showing fits the
// dialog to its screen (Qt's offscreen screen here, 800 x 600), and opens
// one that fits at its full height.
#include "platform/ui/form_layout.h"

#include <string>
#include <vector>

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/screenshot.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

enum : int { IDC_READ = 1001, IDC_WRITE, IDC_IN_GROUP, IDC_DATA_SET, IDC_FILE_OUT, IDC_FIRST_EDIT = 1100, IDC_NOTE = 1300 };

// The shape of the tall dialogs of the programs: a row of commands on top
// (a converter's read, write and end), rows of fields, a button inside a
// group, a row of the dialog's own commands and OK and Cancel at the bottom.
class TallDialog : public ui::Dialog {
public:
    explicit TallDialog(int rows) : ui::Dialog(140, "tall")
    {
        button(IDC_READ, "Read");
        button(IDC_WRITE, "Write");
        next_row();
        for (int i = 0; i < rows; ++i) {
            edit(IDC_FIRST_EDIT + i, "value " + std::to_string(i + 1), 12);
            next_row();
        }
        begin_group("group");
        button(IDC_IN_GROUP, "Browse");
        end_group();
        next_row();
        button(IDC_DATA_SET, "Data set");
        button(IDC_FILE_OUT, "File out");
        next_row();
        ok_cancel();
    }
};

bool in_body(const ui::Dialog& d, int id)
{
    const QScrollArea* body = ui::dialog_body(d);
    return body && body->widget()->isAncestorOf(d.control(id));
}

TEST(DialogFit, ATallDialogScrollsItsBodyAndKeepsItsButtonRowsInView)
{
    TallDialog d(40);
    ASSERT_GT(d.sizeHint().height(), 800);   // forty rows of fields
    ui::scroll_when_larger(d, 600, 400);
    ASSERT_NE(ui::dialog_body(d), nullptr);
    EXPECT_LE(d.width(), 600);
    EXPECT_LE(d.height(), 400);
    EXPECT_LE(d.minimumSizeHint().height(), 400);
    for (int id : {int(IDC_READ), int(IDC_WRITE), int(IDC_DATA_SET), int(IDC_FILE_OUT), int(ui::IDOK), int(ui::IDCANCEL)}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(in_body(d, id));
        EXPECT_TRUE(d.isAncestorOf(d.control(id)));
    }
    for (int id : {int(IDC_FIRST_EDIT), IDC_FIRST_EDIT + 39, int(IDC_IN_GROUP)}) EXPECT_TRUE(in_body(d, id)) << id;

    d.show();
    ui_test::pump_for(20);
    const QScrollArea* body = ui::dialog_body(d);
    EXPECT_TRUE(body->verticalScrollBar()->isVisible());
    const auto top_of = [&d](int id) { return d.control(id)->mapTo(&d, QPoint(0, 0)).y(); };
    const int body_top = body->mapTo(&d, QPoint(0, 0)).y();
    EXPECT_LT(top_of(IDC_READ), body_top);                     // the commands stay above
    EXPECT_GE(top_of(ui::IDOK), body_top + body->height());    // OK and Cancel below
    EXPECT_GE(top_of(IDC_DATA_SET), body_top + body->height());
    for (int id : {int(IDC_READ), int(IDC_DATA_SET), int(ui::IDOK), int(ui::IDCANCEL)}) {
        const QWidget* b = d.control(id);
        EXPECT_EQ(b->visibleRegion(), QRegion(b->rect())) << id;   // whole, not cut by the dialog
    }

    // The controls keep their numbers and their handlers.
    d.set_text(IDC_FIRST_EDIT + 39, "12.5");
    EXPECT_EQ(d.text(IDC_FIRST_EDIT + 39), "12.5");
    int pressed = 0;
    d.on_button(IDC_DATA_SET, [&pressed] { ++pressed; });
    d.press(IDC_DATA_SET);
    EXPECT_EQ(pressed, 1);

    // A larger room shows the body whole.
    ui::scroll_when_larger(d, 2000, 3000);
    ui_test::pump_for(20);
    EXPECT_GE(body->height(), body->widget()->minimumHeight());
    EXPECT_FALSE(body->verticalScrollBar()->isVisible());
    d.hide();
}

// A column of commands in a group beside the first group of fields, Cancel
// among them, and no row of buttons: the column stands beside the body.
TEST(DialogFit, AColumnOfCommandsBesideTheFieldsStaysInView)
{
    ui::Dialog d(102, "column");
    d.groups_beside();
    d.begin_group("form");
    d.edit(IDC_FIRST_EDIT, "value", 8);
    d.end_group();
    d.begin_group("");
    d.button(IDC_DATA_SET, "Print");
    d.next_row();
    d.button(ui::IDCANCEL, "Cancel");
    d.end_group();
    d.next_row();
    for (int i = 1; i < 40; ++i) {
        d.edit(IDC_FIRST_EDIT + i, "value " + std::to_string(i + 1), 12);
        d.next_row();
    }
    ui::scroll_when_larger(d, 600, 400);
    ASSERT_NE(ui::dialog_body(d), nullptr);
    EXPECT_LE(d.height(), 400);
    EXPECT_LE(d.width(), 600);
    for (int id : {int(IDC_DATA_SET), int(ui::IDCANCEL)}) EXPECT_FALSE(in_body(d, id)) << id;
    for (int id : {int(IDC_FIRST_EDIT), IDC_FIRST_EDIT + 39}) EXPECT_TRUE(in_body(d, id)) << id;
    d.show();
    ui_test::pump_for(20);
    const QScrollArea* body = ui::dialog_body(d);
    EXPECT_GE(d.control(ui::IDCANCEL)->mapTo(&d, QPoint(0, 0)).x(), body->mapTo(&d, QPoint(0, 0)).x() + body->width());
    EXPECT_EQ(ui::screenshot::unreachable_buttons(&d), std::vector<std::string>{});
    d.hide();
}

TEST(DialogFit, ADialogThatFitsKeepsItsGrid)
{
    TallDialog d(3);
    ui::scroll_when_larger(d, 1000, 700);
    EXPECT_EQ(ui::dialog_body(d), nullptr);
    EXPECT_NE(qobject_cast<QGridLayout*>(d.layout()), nullptr);
}

// The shape of an editor of choices: groups of radio buttons, each with a
// note under it that wraps, and OK and Cancel. A note that wraps counts one
// line in the dialog's minimum height, so that the minimum lies below the
// size hint.
class ChoicesDialog : public ui::Dialog {
public:
    explicit ChoicesDialog(int groups) : ui::Dialog(141, "choices")
    {
        for (int g = 0; g < groups; ++g) {
            begin_group("choice " + std::to_string(g + 1));
            for (int r = 0; r < 3; ++r) radio(IDC_FIRST_EDIT + 3 * g + r, "option " + std::to_string(r + 1), r == 0);
            end_group();
            next_row();
            label("A note on the choice above that runs on past the width of the groups, so that it wraps onto a "
                  "second and a third line.",
                  IDC_NOTE + g);
            qobject_cast<QLabel*>(control(IDC_NOTE + g))->setWordWrap(true);
            next_row();
        }
        ok_cancel();
    }
};

// A dialog that fits its room but is taller than two thirds of the screen
// (as tall as Qt opens a window of its own accord) opens at its full
// height, no row squeezed.
TEST(DialogFit, ADialogThatFitsOpensAtItsFullHeight)
{
    const int two_thirds = QGuiApplication::primaryScreen()->availableGeometry().height() * 2 / 3;
    const QSize room = ui::dialog_room(QGuiApplication::primaryScreen());
    int groups = 1;
    while (ChoicesDialog(groups).sizeHint().height() <= two_thirds + 20) ++groups;
    ChoicesDialog d(groups);
    const QSize hint = d.sizeHint();
    ASSERT_LE(hint.height(), room.height());
    ASSERT_LT(d.minimumSizeHint().height(), two_thirds);
    d.create();
    ui_test::pump_for(50);
    EXPECT_EQ(ui::dialog_body(d), nullptr);
    EXPECT_EQ(d.height(), hint.height());
    for (int id : {int(IDC_FIRST_EDIT), IDC_FIRST_EDIT + 3 * groups - 1, int(ui::IDOK)}) {
        const QWidget* w = d.control(id);
        EXPECT_GE(w->height(), w->sizeHint().height()) << id;
    }
    d.destroy();

    // Fitted once as it is built (as the programs' editors are), then given
    // a longer note before it is shown: it opens tall enough for what it
    // holds then, no row squeezed.
    ChoicesDialog e(groups);
    ui::scroll_when_larger(e, ui::SCREEN_FIT_WIDTH, ui::SCREEN_FIT_HEIGHT);
    e.set_text(IDC_NOTE, "A longer note on the first choice, which runs on past the width of the groups for long "
                         "enough to take three more lines than the note it replaces: it says the same thing "
                         "again, and then once more, in other words, so that the dialog must grow to hold it.");
    e.create();
    ui_test::pump_for(50);
    const auto* note = qobject_cast<const QLabel*>(e.control(IDC_NOTE));
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    for (int id : {int(IDC_FIRST_EDIT), IDC_FIRST_EDIT + 3 * groups - 1, int(ui::IDOK)}) {
        const QWidget* w = e.control(id);
        EXPECT_GE(w->height(), w->sizeHint().height()) << id;
    }
    e.destroy();
}

TEST(DialogFit, EveryShowingFitsTheDialogToItsScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TallDialog d(60);
    ASSERT_GT(d.sizeHint().height(), screen.height());
    d.create();
    ui_test::pump_for(50);
    ASSERT_NE(ui::dialog_body(d), nullptr);
    EXPECT_LE(d.frameGeometry().height(), screen.height());
    EXPECT_EQ(ui::screenshot::unreachable_buttons(&d), std::vector<std::string>{});
    d.destroy();

    // A second showing does not build the body again.
    d.create();
    ui_test::pump_for(20);
    EXPECT_EQ(d.findChildren<QScrollArea*>().size(), 1);
    EXPECT_EQ(ui::screenshot::unreachable_buttons(&d), std::vector<std::string>{});
    d.destroy();
}

}  // namespace
