// modelwork/app/ui/members/cell_lists.h, namespace mw::members_ui
// Drop-down lists in grid cells, as the member model dialogs' grids offer
// them: the listed columns edit through a combo box of fixed entries, and
// a change of such a cell (chosen from the list or set by a script) runs
// the dialog's close-up handler for that cell. Texts are CP932.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QMetaObject>

#include "platform/ui/dialog.h"

class QWidget;

namespace mw::members_ui {

class CellLists {
public:
    CellLists() = default;
    // Disconnects from the grid, which its dialog destroys after its members.
    ~CellLists();
    CellLists(const CellLists&) = delete;
    CellLists& operator=(const CellLists&) = delete;
    // Installs the lists on the grid's widget; `closed` gets (row, column)
    // of a listed cell whose text changed. The object must outlive the grid
    // (a member of the dialog that owns it).
    void attach(ui::Grid grid, std::map<int, std::vector<std::string>> lists,
                std::function<void(int, int)> closed);
    // Texts set while muted (filling the grid) run no handler.
    void mute(bool on) { muted_ = on; }
    // Replaces the entries of one listed column (a list that follows what
    // another cell holds); the next edit of the column offers them.
    void set_list(int column, std::vector<std::string> entries) { lists_[column] = std::move(entries); }

private:
    std::map<int, std::vector<std::string>> lists_;
    std::function<void(int, int)> closed_;
    bool muted_ = false;
    QMetaObject::Connection connection_;
};

// Mutes a CellLists for a scope.
class Muted {
public:
    explicit Muted(CellLists& l) : l_(l) { l_.mute(true); }
    ~Muted() { l_.mute(false); }
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;

private:
    CellLists& l_;
};

// Runs `h` whenever the widget loses the keyboard focus (a field's
// kill-focus handler). The filter is owned by the widget.
void on_focus_out(QWidget* w, std::function<void()> h);

}  // namespace mw::members_ui
