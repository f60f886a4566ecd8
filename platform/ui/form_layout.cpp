// platform/ui/form_layout.cpp, namespace ui
#include "platform/ui/form_layout.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <vector>

#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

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

void scroll_when_larger(Dialog& d, int max_width, int max_height)
{
    QLayout* content = d.layout();
    if (!content) return;
    const QSize hint = d.sizeHint();
    if (hint.width() <= max_width && hint.height() <= max_height) return;
    // The dialog's own layout moves, with every control in it, onto a page
    // that the scroll area shows; the controls keep their numbers.
    auto* page = new QWidget;
    page->setLayout(content);
    QScrollArea* area = scrolling(page, max_width, max_height);
    auto* outer = new QVBoxLayout(&d);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    area->setMinimumSize(area->size());
    d.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    d.resize(area->minimumSize());
}

}  // namespace ui
