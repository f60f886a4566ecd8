// shearmodel/app/ui/shearmodel_view.h, namespace sm::app
// The builder's view: the structure window of the model in memory through
// the window's own view, which the left button turns (Shift), zooms (Ctrl)
// and scales (no key) while the status bar follows the mouse; the routing
// of the commands to the plain steps of logic/ with the dialogs of this
// folder, the right-button picks and Save with its file-name prompt.
#pragma once

#include <string>

#include "appkit/logic/canvas.h"
#include "appkit/ui/dialogs/section_choice_dialog.h"
#include "platform/ui/frame.h"
#include "builderkit/app/logic/structure_view.h"
#include "builderkit/app/ui/section_pane.h"
#include "shearmodel/app/logic/build_link.h"
#include "shearmodel/app/logic/shear_program.h"

namespace sm::app {

// The status texts of the view (pane 0): a structure window's hint (status
// type 0), and what a window without a window kind shows with its caption
// " New Window".
inline constexpr const char* STRUCTURE_WINDOW_STATUS =
    "   Please push the right button and slect properties, finally select options.";
inline constexpr const char* NO_WINDOW_STATUS = " No Window Title ";
inline constexpr const char* NEW_WINDOW_TITLE = " New Window";

// The frame of the program: its title, menus, toolbar, icons, prompts and
// keys. A frame of windows: every window a view of the one model.
ui::FrameSpec shearmodel_frame_spec();

class ShearmodelView;
// The windows of the program on `frame`: New Window (and New while no
// window is open) opens a further view of `program`, without a window kind
// until a command gives it one. Returns the first window, opened here.
ShearmodelView* open_shearmodel_windows(ui::MainFrame& frame, ShearProgram& program);

class ShearmodelView : public ui::View {
public:
    explicit ShearmodelView(ShearProgram& program);

    void on_draw(ui::DC& dc) override;
    // A structure window prints as its picture fitted into the page inside
    // its frame, the model drawn with the window's options; any other
    // window prints the page's frame, title band and comment box alone.
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;
    void on_mouse(const ui::MouseEvent& e) override;
    // Activation (and the frame's start) shows the window's caption and
    // status text again; a window without a window kind reads " New Window"
    // and " No Window Title ".
    void on_activate(bool active) override;

    // The program's start-up on the case of `handoff`; a shear model the
    // case holds from an earlier Save is shown in the structure window.
    // The start-up's messages come back to be shown.
    std::vector<std::string> start(const std::string& handoff = casehub::Session::handoff_path());
    void lumped_mass();
    // Build.LP Link: dialog 235 (its values kept for the next command), the
    // conversion, the structure window of the converted frame.
    void build_lp_link();
    void static_load();
    // Save: the kit's steps with the file-name prompt, then one message
    // listing what became of each file.
    void save();
    // Structure Window (32802): the window a structure window, its view
    // the one it opens with (the model's commands end there too).
    void structure_window();
    // The window's view over its client area as it is drawn now (opened
    // on the case's view at its first use).
    PictureMap picture();
    StructureView& structure_view();
    // Properties of Window (dialog 144) on a structure window: the marks of
    // the picture and of its printed page, the arrow size and the origin;
    // any other window does nothing. The window is drawn again on OK and
    // on Cancel alike.
    void properties_of_window();
    // Stress of sections (32848): dialog 165 on the members of the case's
    // section results; the chosen section or fibre loaded, the window made
    // a section window (kind 8) with its caption and status text. Every
    // refusal says "Sorry! No section data." and leaves the window as it was.
    void stress_of_sections();
    // The part of Stress of sections after dialog 165: choice `c` among the
    // `count` members with section results loaded and shown, or refused as
    // above (false).
    bool show_section(const appkit::SectionChoice& c, int count);
    // Change of Window Color (32844): the background flag toggled between
    // 0 (grey) and 1 (white) for the structure window's next paint.
    void change_window_color() { background_ = 1 - background_; }
    // Comments of Graph (32845): dialog 160 on the print settings, opening
    // in black and white; OK keeps the comment, the colour or black-and-white
    // printing, the two line widths and the frame's fill colour.
    void comments_of_graph();
    // Dialog 145 on the program's magnifications; OK keeps them, the two
    // section magnifications also for the section window.
    void magnification();
    // The pick of a right click with Shift (mode 0, a member) or Ctrl
    // (mode 1, a node) at (x, y).
    void pick_at(int x, int y, int mode);

    ShearProgram& program() { return p_; }

private:
    // A command changed the model: every window of it is drawn again.
    void model_changed();
    bool ask_new_file_name(int kind);
    // The popup menu of a plain right click at (x, y), routed to the view.
    void popup_at(int x, int y);
    ShearProgram& p_;
    bool structure_ = false;   // the window is a structure window (kind 1)
    bool section_ = false;     // the window is a section window (kind 8)
    std::string status_;       // the status text of the window's kind
    int background_ = 0;       // the background flag: 1 white, 0 grey
    SectionPane pane_;         // the section window's choices and step
    StructureView view_;
    bool view_open_ = false;   // the view is opened on the client area at its first use
    bool view_empty_ = false;  // ... and was opened on a model without nodes
    SectionSources section_sources();
    // The window made a section window with its blank caption and `status`.
    void become_section_window(const std::string& status);
    BuildLinkValues link_;
};

}  // namespace sm::app
