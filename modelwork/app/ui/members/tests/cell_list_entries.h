// modelwork/app/ui/members/tests/cell_list_entries.h
// What the tests of the grids with drop-down cells (cell_lists.h) share:
// the entries a cell's editor offers.
#pragma once

#include <string>
#include <vector>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include "platform/ui/qtext.h"

namespace mw_test {

// The entries a grid cell's editor offers (none for a typed cell).
inline std::vector<std::string> cell_list(QTableWidget* w, int row, int col)
{
    QStyleOptionViewItem option;
    QWidget* editor = w->itemDelegate()->createEditor(w->viewport(), option, w->model()->index(row, col));
    std::vector<std::string> items;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        for (int k = 0; k < box->count(); ++k) items.push_back(ui::from_q(box->itemText(k)).value_or(""));
    delete editor;
    return items;
}

}  // namespace mw_test
