// modelwork/app/ui/modelwork_view.h, namespace mw::app
// Every model window of Modelwork is a ModelworkView: its registry slot
// says what it shows (perspective, plan, Y or X elevation), its settings
// how. The first four paints of the process give the start-up windows
// their kinds; the display commands change a window's kind and plane; the
// view messages let one window redraw, invalidate or rebuild the others.
#pragma once

#include <string>

#include "modelwork/app/logic/view_settings.h"
#include "modelwork/app/ui/program.h"
#include "platform/ui/frame.h"

namespace mw::app {

class ModelworkView : public ui::View {
public:
    explicit ModelworkView(Program& p);
    ~ModelworkView() override;

    // The 1-based registry slot of the window; 0 while it shows nothing.
    int slot() const { return int(user_data()); }
    // The ViewWindowType of the window's slot; -1 without one.
    int window_type() const;
    ViewSettings& settings() { return v_; }
    const ViewSettings& settings() const { return v_; }

    // The window enters the registry as `type` in its own slot or a new
    // one; false (and the message shown) when every slot is taken.
    bool register_as(int type);

    void on_draw(ui::DC& dc) override;
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;
    void on_mouse(const ui::MouseEvent& e) override;
    void on_activate(bool active) override;

private:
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
    // Draws the window's kind now, through its own device context.
    void draw_now();
    // The picture of a window type, for the screen or the paper.
    void paint(ui::DC& dc, int type);
    void after_plane_step(const DisplayOutcome& out);
    void invalidate_all();
    // 32910: the special sections handed to the outside section tool.
    void run_section_tool();
    void rebuild_all();

    Program& p_;
    ViewSettings v_;
    int section_choice_ = 0;   // dialog 227 keeps its last choice per window
};

}  // namespace mw::app
