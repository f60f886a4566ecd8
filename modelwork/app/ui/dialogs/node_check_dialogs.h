// modelwork/app/ui/dialogs/node_check_dialogs.h, namespace mw::dialogs
// The load, mass and boundary check (32907): dialog 224 chooses which node
// attribute the plan and elevation windows show in red, or runs the search
// for coincident nodes or for members on the same two end nodes, whose
// groups dialog 225 lists. Nothing in the model changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/store/duplicate_search.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::dialogs {

// The radio buttons of dialog 224 in the order of their indices (0..12):
// 1018 stands after 1015, so that index 10 is "同一変位節点".
inline constexpr std::array<int, 13> NODE_CHECK_RADIOS = {1006, 1007, 1008, 1009, 1010, 1011, 1012,
                                                          1013, 1014, 1015, 1018, 1016, 1017};

// CDig_check (224): the index of the chosen radio, NodeCheckItem.
class CDig_check : public ui::Dialog {
public:
    explicit CDig_check(int item);
    int item() const { return item_; }

private:
    int item_ = 0;
};

// Cdig_check_double (225): a heading (1099) and ten rows (1100..1109).
class Cdig_check_double : public ui::Dialog {
public:
    Cdig_check_double();
    // ResetRowTexts: rows " 1:" .. " 9:", "10:" and an empty heading.
    void ResetRowTexts();
    void set_heading(std::string text) { heading_ = std::move(text); }
    void set_row(int row, std::string text) { rows_[std::size_t(row - 1)] = std::move(text); }
    const std::string& heading() const { return heading_; }
    const std::string& row(int row) const { return rows_[std::size_t(row - 1)]; }

private:
    std::string heading_;
    std::array<std::string, 10> rows_;
};

// Command 32907 "外力・質量・境界のチェック": dialog 224 on `item`
// (NodeCheckItem); on OK the chosen index is kept in `item` and choices 11
// and 12 search for coincident nodes or duplicate members, listed in
// dialog 225, or said to be none. true after OK (the windows are to be
// drawn again with the new choice), false after Cancel (nothing changed).
bool run_node_check(ui::Asker& asker, const ModelStore& s, int& item);

}  // namespace mw::dialogs
