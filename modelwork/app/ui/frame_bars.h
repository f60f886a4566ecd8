// modelwork/app/ui/frame_bars.h, namespace mw::app
// The bars of Modelwork's main frame besides its window toolbar: the member
// setting toolbar on the left and the docked setting panel, a grid of one
// header row and one value row with the mode caption (text 1098) and the
// panel buttons. The frame's commands 32896 and 32901 show and hide them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modelwork/app/logic/setting_panel.h"
#include "platform/ui/dialog.h"

#include <Qt>

class QDockWidget;
class QMainWindow;
class QToolBar;

namespace mw::members_ui {
class CellLists;
}

namespace mw::app {

struct Program;

// The panel itself: dialog bar 160.
class SettingPanelBar : public ui::Dialog {
public:
    explicit SettingPanelBar(Program& p);
    ~SettingPanelBar() override;
    // ShowPanel and RefreshPanel of the frame.
    void show_type(int type);
    void refresh(int type);
    // ShowEditMode: the caption of a mode code, its kind and its panel.
    void show_edit_mode(int code);
    const PanelState& state() const { return state_; }

private:
    void draw(int type, bool shown_anew);
    // "静荷" or "動荷" pressed while a load mode is armed in the active
    // window: that window's mode follows (load_mode_command).
    void load_kind_chosen(int type);
    // OnGridValueEdited: a value typed into the grid stored in the settings.
    void value_edited(int row, int col);
    // OnGridEditStarting: the value cell of `row` offers its list (none
    // for a typed row), the current value's entry shown.
    void edit_starting(int row);
    // OnGridChoiceMade: the entry chosen in `row` stored.
    void choice_made(int row);
    Program& p_;
    PanelState state_;
    bool drawing_ = false;
    std::vector<std::string> shown_;   // the value texts as the grid shows them
    // The drop-down of the row being edited; made afresh for each row, as
    // the lists differ from row to row of the one value column.
    std::unique_ptr<members_ui::CellLists> lists_;
    PanelChoices choices_;
    int choice_row_ = 0;
};

// Splits `bar` into bars of at most `limit` pixels along it, at its
// separators where they allow: what does not fit goes to new bars after a
// break in `area`, in order, so that no button is hidden behind the bar's
// extension. The bars made (none when everything fits).
std::vector<QToolBar*> wrap_toolbar(QMainWindow& frame, QToolBar* bar, Qt::ToolBarArea area, int limit);

class FrameBars {
public:
    // Builds both bars on the program's frame (its window toolbar holds the
    // member toolbar's buttons, which move to a bar of their own).
    explicit FrameBars(Program& p);
    ~FrameBars();
    SettingPanelBar& panel() { return *panel_; }
    bool panel_visible() const;
    bool member_toolbar_visible() const;

private:
    Program& p_;
    // The window toolbar's and the member toolbar's rows (columns) beyond
    // the first: each bar is wrapped to fit the frame (wrap_toolbar).
    std::vector<QToolBar*> window_rows_, member_columns_;
    QToolBar* members_ = nullptr;
    QDockWidget* dock_ = nullptr;
    SettingPanelBar* panel_ = nullptr;
};

}  // namespace mw::app
