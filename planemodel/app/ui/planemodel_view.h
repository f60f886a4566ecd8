// planemodel/app/ui/planemodel_view.h, namespace pm::app
// The editor's view: the model projected by the window's view, which the
// left button turns (Shift), zooms (Ctrl) and scales (no key) while the
// status bar follows the mouse; Shift + right click opens the nearest
// member's information, Ctrl + right click the nearest node's, and Save
// writes the model back with its file-name prompt. The
// builders' window commands work on it as on Shearmodel's: the background
// between grey and white (Change of Window Color), the comment and colours
// of the printed page (Comments of Graph) and the magnifications, whose
// arrow magnification sizes the load arrows. Stress of sections makes it a
// section window of the case's section results, Structure Window the
// elevation again.
#pragma once

#include <string>

#include "planemodel/app/logic/horizontal_loads.h"
#include "planemodel/app/logic/plane_editing.h"
#include "planemodel/app/logic/plane_program.h"
#include "planemodel/app/logic/plane_print.h"
#include "platform/ui/frame.h"
#include "builderkit/app/ui/section_pane.h"

namespace pm::app {

// The status text of the elevation: how a node or a member is opened, which
// nothing else on the screen tells.
std::string pick_hint();

// The frame of the program (title, menus, toolbar, icons, prompts, keys):
// a frame of windows, every one a view of the one model.
ui::FrameSpec planemodel_frame_spec();

class PlanemodelView;
// The windows of the program on `frame`: New Window (and New while no
// window is open) opens a further elevation of `program`. Returns the
// first window, opened here.
PlanemodelView* open_planemodel_windows(ui::MainFrame& frame, PlaneProgram& program);

class PlanemodelView : public ui::View {
public:
    explicit PlanemodelView(PlaneProgram& program);
    // Activation (and the frame's start) shows the window's status text
    // again: the pick hint on the elevation.
    void on_activate(bool active) override;
    void on_draw(ui::DC& dc) override;
    void on_mouse(const ui::MouseEvent& e) override;
    // The window prints as the builder's page: the listing, then the
    // window's picture fitted into the page with the load arrows of its
    // case.
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;
    void pick_at(int x, int y, int mode);
    void save();
    // Command 32879: dialog 175 until its Cancel; after each OK the members
    // found, one after the other: drawn red over the others, a pause, then
    // its member dialog ("END" stops the walk). More than ten found ask
    // first whether to walk them; none found says "データが見つかりません".
    void member_search();
    // The pause of the walk before each member's dialog (1000 ms; the
    // window handles nothing meanwhile).
    void set_search_pause(int ms) { search_pause_ms_ = ms; }
    // Command 32882: dialog 248 on the nodes' static load 1, or the refusal
    // when the model has fewer than 2 nodes.
    void static_load_setting();
    // Command 32869: dialog 234 for the sizes and kind, then dialog 167 for
    // the names and heights; Cancel in 167 goes back to 234.
    void information_data();
    // Command 32780: dialog 144 on the window's marks, the load case of its
    // arrows, their size and the origin; the window is drawn again on OK
    // and on Cancel.
    void properties_of_window();
    // Stress of sections (32848): dialog 165 on the members of the case's
    // section results, the window a section window on the chosen one; every
    // refusal says "Sorry! No section data." and leaves the window as it was.
    void stress_of_sections();
    // Structure Window (32802): the model's picture again, in the view the
    // window opens with; the window an option window.
    void structure_window();
    // The window's picture as it is drawn now: the window's view (opened
    // on the case's view at the first need) over its client area.
    Projected picture();
    sm::app::StructureView& structure_view();
    bool is_section_window() const { return section_; }
    PlaneProgram& program() { return p_; }

private:
    // The model may have changed: every window of it is drawn again.
    void model_changed();
    void popup_at(int x, int y);
    // The picture `p` with member (or node) `picked` marked, straight onto
    // the window.
    void show_highlighted(const Projected& p, int picked, bool node_wanted);
    PlaneProgram& p_;
    int search_pause_ms_ = 1000;
    HorizontalLoads loads_;   // dialog 248's values, kept from run to run
    int background_ = 0;      // the background flag: 1 white, 0 grey
    bool section_ = false;    // a section window (kind 8), else the elevation
    std::string status_;      // the status text of the section window
    sm::app::SectionPane pane_;
    sm::app::StructureView view_;
    bool view_open_ = false;   // the view is opened on the client area at its first use
    bool view_empty_ = false;  // ... and was opened on a model without nodes
};

}  // namespace pm::app
