// modelwork/app/ui/modelwork_view.h, namespace mw::app
// Every model window of Modelwork is a ModelworkView: its registry slot
// says what it shows (perspective, plan, Y or X elevation), its settings
// how. The first four paints of the process give the start-up windows
// their kinds; the display commands change a window's kind and plane; the
// view messages let one window redraw, invalidate or rebuild the others.
#pragma once

#include <memory>
#include <string>

#include "modelwork/app/logic/view_settings.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/solid/member_viewer.h"
#include "modelwork/app/ui/solid/solid_window.h"
#include "modelwork/drawing/window_drawing.h"
#include "modelwork/solid/solid_settings.h"
#include "platform/ui/frame.h"

namespace mw::app {

class ViewEditing;

class ModelworkView : public ui::View {
public:
    explicit ModelworkView(Program& p);
    ~ModelworkView() override;

    // The 1-based registry slot of the window; 0 while it shows nothing.
    int slot() const { return int(user_data()); }
    // The ViewWindowType of the window's slot; -1 without one.
    int window_type() const;
    ViewSettings& settings() { return v_; }
    SolidViewState& solid() { return solid_; }
    // The solid picture over the window while the solid display is on.
    SolidWindow* solid_window() const { return solid_window_; }
    const ViewSettings& settings() const { return v_; }

    // The window enters the registry as `type` in its own slot or a new
    // one; false (and the message shown) when every slot is taken.
    bool register_as(int type);

    // One of the four start-up windows: 1 perspective, 2 plan, 3 Y and 4 X
    // elevation, the kind its first paint gives it.
    void set_startup_kind(int type) { startup_kind_ = type; }

    void on_draw(ui::DC& dc) override;
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;
    void on_mouse(const ui::MouseEvent& e) override;
    void on_activate(bool active) override;
    // The editing modes and the mouse of the window.
    ViewEditing& editing() { return *editing_; }

private:
    friend class ViewEditing;
    void wire_commands();
    void wire_display_commands();
    void wire_setting_commands();
    void wire_messages();
    void route(int id);

    // The display commands' settings without drawing (the start-up paints
    // draw with the paint's own context).
    bool set_whole_plane(int type);
    bool set_perspective();
    // The command then a drawing at once.
    void show_whole_plane(int type);
    void show_perspective();
    // RefreshPlanView and its twins: registered as `type` and drawn now.
    void refresh_as(int type);
    // Draws the window's kind now, through its own device context; `linked`
    // marks the plane another window stepped to.
    void draw_now(bool linked = false);
    // The picture of a window type, for the screen or the paper.
    void paint(ui::DC& dc, int type, bool linked = false);
    // What the drawings of this window read, for a client of that size.
    WindowScene scene(int width, int height, bool linked);
    void after_plane_step(const DisplayOutcome& out);
    void invalidate_all();
    // The solid display of the perspective window on or off.
    void set_solid(bool on);
    SolidCamera camera() const;
    // 32910: the special sections handed to the outside section tool.
    void run_section_tool();

    Program& p_;
    ViewSettings v_;
    int startup_kind_ = 0;
    int section_choice_ = 0;   // dialog 227 keeps its last choice per window
    SolidViewState solid_;
    MemberViewer viewer_;
    SolidWindow* solid_window_ = nullptr;   // owned by the view as its surface
    std::unique_ptr<ViewEditing> editing_;
};

}  // namespace mw::app
