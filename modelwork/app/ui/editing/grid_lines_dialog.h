// modelwork/app/ui/editing/grid_lines_dialog.h, namespace mw::app
// 187 "通り芯の設定": the names and spans of the X (grid 1069) and Y (1070)
// grid lines and the names and heights of the levels and storeys (1071).
// The counts are fixed before it opens. OK writes the names (cut on a
// whole character to 4 bytes) and only the spans and heights whose cells
// were changed, so a value shown with one decimal keeps its precision;
// Back (3, shown in the wizard's mode 0) and Cancel write nothing. Once
// filled, the cells of the last row that hold nothing (the last line's
// span, the top level's storey name and height) cannot be entered: a move
// of the current cell into one is cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace mw::app {

class GridLinesDialog : public ui::Dialog {
public:
    // mode 0: a step of the new-model wizard or a generator (Back shown);
    // line_sets 1 one direction (line_axis 1 X, else Y), 2 both.
    GridLinesDialog(ModelStore& s, int mode, int line_sets, int line_axis);
    // 1 after OK, -1 after Back, 0 before either.
    int dialog_result = 0;
    // What "特殊形状" (32911) runs: the window's grid-line offsets.
    std::function<void()> special_shape;

private:
    bool on_init() override;
    void on_ok() override;
    bool shows_x() const { return line_sets_ == 2 || line_axis_ == 1; }
    bool shows_y() const { return line_sets_ == 2 || line_axis_ != 1; }
    bool shows_storeys() const { return s_.counts.n_storey > 0; }
    // OnBeforeCellChange of each grid, once the grids are filled.
    void guard_cell_moves();

    ModelStore& s_;
    int mode_, line_sets_, line_axis_;
    std::vector<std::vector<std::string>> shown_[3];
    bool ready_ = false;
    bool guarded_ = false;   // the moves are watched (once per dialog)
};

}  // namespace mw::app
