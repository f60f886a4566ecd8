// platform/ui/form_layout.cpp, namespace ui
#include "platform/ui/form_layout.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <vector>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVariant>
#include <QVBoxLayout>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"

namespace ui {

void place_control(Dialog& d, int id, int row, int col, int row_span, int col_span)
{
    QWidget* w = d.control(id);
    if (!w || !w->parentWidget()) return;
    auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
    if (!grid || grid->indexOf(w) < 0) return;
    grid->removeWidget(w);
    grid->addWidget(w, row, col, row_span, col_span);
}

void align_group_columns(Dialog& d)
{
    std::vector<QGridLayout*> grids;
    for (QGroupBox* g : d.findChildren<QGroupBox*>())
        if (auto* grid = qobject_cast<QGridLayout*>(g->layout())) grids.push_back(grid);
    std::vector<int> widths;
    for (QGridLayout* grid : grids)
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            QLayoutItem* item = grid->itemAt(i);
            if (cols != 1 || !item || (item->widget() && item->widget()->isHidden())) continue;
            if (static_cast<std::size_t>(col) >= widths.size()) widths.resize(static_cast<std::size_t>(col) + 1, 0);
            widths[static_cast<std::size_t>(col)] = std::max(widths[static_cast<std::size_t>(col)], item->sizeHint().width());
        }
    for (QGridLayout* grid : grids)
        for (std::size_t c = 0; c < widths.size(); ++c) grid->setColumnMinimumWidth(static_cast<int>(c), widths[c]);
}

namespace {

constexpr const char* BODY_NAME = "ui-dialog-body";
constexpr const char* BUTTONS_NAME = "ui-dialog-buttons";
constexpr const char* SIDE_NAME = "ui-dialog-side";
// The dialog's size as scroll_when_larger last opened it at its size hint.
constexpr const char* FITTED_SIZE = "ui-dialog-fitted-size";

// A push button, or a plain widget holding nothing but push buttons (the
// row of OK and Cancel); with `groups`, a group holding nothing but push
// buttons as well (a column of commands).
bool holds_only_buttons(const QWidget* w, bool groups = false)
{
    if (!w) return false;
    if (qobject_cast<const QPushButton*>(w)) return true;
    const bool plain = w->metaObject() == &QWidget::staticMetaObject || (groups && qobject_cast<const QGroupBox*>(w));
    if (!plain || !w->layout()) return false;
    const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return !children.isEmpty() && std::all_of(children.begin(), children.end(), [](const QWidget* c) {
        return qobject_cast<const QPushButton*>(c) != nullptr;
    });
}

struct Cell {
    int index = 0, row = 0, col = 0;
    QWidget* widget = nullptr;
};

// The cells of a grid by row; a cell over several rows makes each of them
// no button row (row_spanned).
struct GridRows {
    std::vector<std::vector<Cell>> rows;
    std::vector<bool> spanned;
};

GridRows grid_rows(QGridLayout* grid)
{
    GridRows g;
    g.rows.resize(static_cast<std::size_t>(grid->rowCount()));
    g.spanned.assign(g.rows.size(), false);
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        if (row < 0 || static_cast<std::size_t>(row) >= g.rows.size()) continue;
        QLayoutItem* item = grid->itemAt(i);
        g.rows[static_cast<std::size_t>(row)].push_back({i, row, col, item ? item->widget() : nullptr});
        for (int r = row; rows > 1 && r < row + rows && static_cast<std::size_t>(r) < g.rows.size(); ++r)
            g.spanned[static_cast<std::size_t>(r)] = true;
    }
    return g;
}

bool button_row(const GridRows& g, std::size_t r)
{
    if (g.spanned[r]) return false;
    return std::all_of(g.rows[r].begin(), g.rows[r].end(), [](const Cell& c) { return holds_only_buttons(c.widget); });
}

// The rows in [from, to) of the grid move, in order, into a bar of their
// own: each row a line of its buttons from the left, a row of OK and
// Cancel as it is (it keeps them at the right).
QWidget* button_bar(QGridLayout* grid, const GridRows& g, const std::vector<std::size_t>& rows)
{
    auto* bar = new QWidget;
    bar->setObjectName(QString::fromLatin1(BUTTONS_NAME));
    auto* lines = new QVBoxLayout(bar);
    lines->setContentsMargins(0, 0, 0, 0);
    for (std::size_t r : rows) {
        std::vector<Cell> cells = g.rows[r];
        std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.col < b.col; });
        auto* line = new QHBoxLayout;
        bool whole_row = false;
        for (const Cell& c : cells) {
            grid->removeWidget(c.widget);
            const bool row_widget = !qobject_cast<QPushButton*>(c.widget);
            line->addWidget(c.widget, row_widget ? 1 : 0);
            whole_row = whole_row || row_widget;
        }
        if (!whole_row) line->addStretch(1);
        lines->addLayout(line);
    }
    return bar;
}

// Sizes the body for the room left by the margins and the button bars.
void size_body(Dialog& d, QScrollArea* body, int max_width, int max_height)
{
    QLayout* outer = d.layout();
    const QMargins m = outer->contentsMargins();
    int fixed = m.top() + m.bottom();
    for (int i = 0; i < outer->count(); ++i) {
        QWidget* w = outer->itemAt(i)->widget();
        if (w && w != body) fixed += w->sizeHint().height() + std::max(0, outer->spacing());
    }
    int beside = 0;
    if (const QWidget* side = d.findChild<QWidget*>(QString::fromLatin1(SIDE_NAME), Qt::FindDirectChildrenOnly))
        beside = side->sizeHint().width() + std::max(0, outer->spacing());
    size_scrolling(body, std::max(1, max_width - m.left() - m.right() - beside), std::max(1, max_height - fixed));
    body->setMinimumSize(body->size());
    d.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    d.resize(outer->totalMinimumSize().boundedTo(QSize(max_width, max_height)));
}

}  // namespace

QScrollArea* dialog_body(const Dialog& d)
{
    return d.findChild<QScrollArea*>(QString::fromLatin1(BODY_NAME), Qt::FindDirectChildrenOnly);
}

void scroll_when_larger(Dialog& d, int max_width, int max_height)
{
    if (QScrollArea* body = dialog_body(d)) {
        size_body(d, body, max_width, max_height);
        return;
    }
    auto* grid = qobject_cast<QGridLayout*>(d.layout());
    if (!grid) return;
    const QSize hint = d.sizeHint();
    if (hint.width() <= max_width && hint.height() <= max_height) {
        // It opens at its size hint. Left to Qt, a window opens no taller
        // than two thirds of its screen, and a dialog above that (512
        // pixels on a screen 768 high) would squeeze its rows into it. A
        // size the program or the user gave it since stays; one given
        // here follows the hint of the rows the dialog holds now.
        const QVariant fitted = d.property(FITTED_SIZE);
        if (!d.testAttribute(Qt::WA_Resized) || (fitted.isValid() && fitted.toSize() == d.size())) {
            d.resize(hint);
            d.setProperty(FITTED_SIZE, d.size());
        }
        return;
    }

    // The button rows: the leading and the trailing rows that hold only
    // push buttons (empty rows between them count with them).
    const GridRows g = grid_rows(grid);
    const std::size_t n = g.rows.size();
    std::vector<std::size_t> top, bottom;
    std::size_t first = 0, last = n;
    for (; first < n && (g.rows[first].empty() || button_row(g, first)); ++first)
        if (!g.rows[first].empty()) top.push_back(first);
    for (; last > first && (g.rows[last - 1].empty() || button_row(g, last - 1)); --last)
        if (!g.rows[last - 1].empty()) bottom.insert(bottom.begin(), last - 1);
    if (first == last) return;   // nothing but buttons: nothing to scroll

    // A group of nothing but push buttons among the fields, OK or Cancel
    // among them (a column of commands beside the first group), stands
    // beside the body, in view.
    std::vector<QWidget*> side;
    const QWidget* closing[] = {d.control(IDOK), d.control(IDCANCEL)};
    for (std::size_t r = first; r < last; ++r)
        for (const Cell& c : g.rows[r])
            if (c.widget && !qobject_cast<QPushButton*>(c.widget) && holds_only_buttons(c.widget, true) &&
                std::any_of(std::begin(closing), std::end(closing),
                            [&c](const QWidget* b) { return b && c.widget->isAncestorOf(b); }))
                side.push_back(c.widget);

    // The grid's margins become the dialog's, around the bars and the body.
    const QMargins margins = grid->contentsMargins();
    QWidget* top_bar = top.empty() ? nullptr : button_bar(grid, g, top);
    QWidget* bottom_bar = bottom.empty() ? nullptr : button_bar(grid, g, bottom);
    // The dialog's own layout moves, with every control left in it, onto a
    // page that the scroll area shows; the controls keep their numbers.
    QWidget* side_bar = nullptr;
    if (!side.empty()) {
        side_bar = new QWidget;
        side_bar->setObjectName(QString::fromLatin1(SIDE_NAME));
        auto* column = new QVBoxLayout(side_bar);
        column->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : side) {
            grid->removeWidget(w);
            column->addWidget(w);
        }
        column->addStretch(1);
    }
    grid->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    page->setLayout(grid);
    QScrollArea* body = scrolling(page, max_width, max_height);
    body->setObjectName(QString::fromLatin1(BODY_NAME));
    auto* outer = new QVBoxLayout(&d);
    outer->setContentsMargins(margins);
    if (top_bar) outer->addWidget(top_bar);
    if (side_bar) {
        // In a row of the dialog's layout both stay the dialog's own
        // children (dialog_body and size_body find them there).
        auto* row = new QHBoxLayout;
        outer->addLayout(row, 1);
        row->addWidget(body, 1);
        row->addWidget(side_bar, 0, Qt::AlignTop);
    } else {
        outer->addWidget(body, 1);
    }
    if (bottom_bar) outer->addWidget(bottom_bar);
    size_body(d, body, max_width, max_height);
}

QSize dialog_room(const QScreen* screen)
{
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {std::max(1, avail.width() - FRAME_ALLOWANCE_WIDTH), std::max(1, avail.height() - FRAME_ALLOWANCE_HEIGHT)};
}

}  // namespace ui
