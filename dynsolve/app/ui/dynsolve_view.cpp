// dynsolve/app/ui/dynsolve_view.cpp, namespace dyn::app
#include "dynsolve/app/ui/dynsolve_view.h"

#include <algorithm>

#include "appkit/ui/print_picture.h"
#include "dynsolve/app/logic/commands.h"
#include "dynsolve/app/ui/dialogs/control_commands.h"
#include "dynsolve/app/ui/resources.h"
#include "platform/ui/asker.h"

namespace dyn::app {

// Ties the commands and messages of one window to the two displays it owns and to the program's
// shared AnalysisControl. After the constructor has registered the handlers, the registry kind of
// the window's slot picks structure_ or wave_ for drawing and printing. Analysis commands pass
// through route, which first names this window as the receiver of the end-of-run message; that
// message then comes back to the handler that calls on_done. Closing asks the control before the
// slot is given up.
DynsolveView::DynsolveView(Program& p) : p_(p), structure_(p, *this), wave_(p, *this)
{
    auto& c = commands();
    c.on(ID_STRUCTURE_WINDOW, [this] { structure_.open(); });
    c.on(ID_NODE_WAVE, [this] { wave_.open_node_wave(); });
    c.on(ID_START_ANALYSIS, [this] { route(ID_START_ANALYSIS); });
    c.on(ID_STOP_ANALYSIS, [this] { route(ID_STOP_ANALYSIS); });
    c.on(ID_RESUME_ANALYSIS, [this] { route(ID_RESUME_ANALYSIS); });
    c.on(ID_FINISH_PROCESSING, [this] { route(ID_FINISH_PROCESSING); });
    c.on(ID_MIDCOURSE_EIGEN, [this] { route(ID_MIDCOURSE_EIGEN); });
    c.on_update(ID_START_ANALYSIS, [this](ui::CommandUI& u) {
        u.check = p_.control->start_checked();
        // The start of an eigenvalue case runs the eigenvalue analysis, and
        // its command says so.
        if (p_.analysis_type == 6) u.text = ui::pick("固有値解析開始", "Start Eigenvalue Analysis");
    });
    // The id is captured by value because the handlers live on after the loop variable is gone.
    for (int id : {int(ID_RESUME_ANALYSIS), int(ID_FINISH_PROCESSING), int(ID_MIDCOURSE_EIGEN),
                   int(ID_ACT_LIMITS), int(ID_SEMIACT_UPDATE), int(ID_CLEAR_INFO)})
        c.on_update(id, [this, id](ui::CommandUI& u) { u.enabled = p_.control->enabled(id); });
    // Program::start makes analysis_done post this message to the window in notify_to, so on_done
    // runs in the window's message handling and not inside the call that reports the end.
    on_message(WM_ANALYSIS_DONE, [this](std::uintptr_t, std::intptr_t) {
        p_.control->on_done();
        return std::intptr_t(1);
    });
    c.on(ID_TOGGLE_SOLID, [this] { structure_.toggle_solid(); });
    c.on(ID_CONTROL_PANEL, [this] { open_control_panel(p_); });
    c.on(ID_CLEAR_INFO, [this] { erase_analysis_info(*p_.control); });
    c.on(ID_ACT_LIMITS, [this] { active_control_limits(*p_.control, p_.startup); });
    c.on(ID_SEMIACT_UPDATE, [this] { semiactive_update(*p_.control, p_.startup); });
    c.on(ID_WINDOW_PROPERTIES, [this] { structure_.properties(); });
    c.on(ID_MAGNIFICATION, [this] { structure_.magnification(); });
    c.on(ID_LOAD_GL_COLOURS, [this] { structure_.load_colours(); });
    c.on(ID_SAVE_GL_COLOURS, [this] { structure_.save_colours(); });
    c.on_update(ID_TOGGLE_SOLID, [this](ui::CommandUI& u) { u.check = structure_.solid_mode() != 0; });
    c.on(ID_QUAKE_X, [this] { wave_.open_earthquake_wave(1); });
    c.on(ID_QUAKE_Y, [this] { wave_.open_earthquake_wave(2); });
    c.on(ID_QUAKE_UD, [this] { wave_.open_earthquake_wave(3); });
    on_message(WM_RESULT_REDRAW, [this](std::uintptr_t, std::intptr_t) {
        if (minimised()) return std::intptr_t(0);
        // When redraw_solid answers false, the window is left to an ordinary repaint through
        // on_draw, which is how the wireframe gets its new step.
        if (p_.registry.kind(slot()) == KIND_GRAPH) wave_.redraw();
        else if (!structure_.redraw_solid()) invalidate();
        return std::intptr_t(0);
    });
}

bool DynsolveView::take_slot(int32_t kind)
{
    // The present slot goes in with the request, so a window that already has one can register
    // anew under another kind. An answer of 0 leaves the stored slot as it was.
    const int n = p_.registry.register_window(slot(), kind, handle());
    if (n == 0) {
        ui::message_box(registry_full_text(), ui::MB_OK, "VARDO");
        return false;
    }
    // From here on slot() returns n, and the drawing and printing code finds the window's kind
    // through it.
    set_user_data(n);
    return true;
}

void DynsolveView::show_status(const std::string& text)
{
    // The text is kept because the windows share pane 0 of the frame; on_activate puts this
    // window's own text back.
    status_text_ = text;
    p_.frame->set_status_text(0, status_text_);
}

void DynsolveView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    const int kind = p_.registry.kind(slot());
    // A structure window in solid mode does not draw here and falls through to the white fill, as
    // does a window of neither kind.
    if (kind == KIND_STRUCTURE && structure_.solid_mode() == 0) structure_.draw(dc);
    else if (kind == KIND_GRAPH) wave_.draw(dc);
    else dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
}

bool DynsolveView::can_close()
{
    // The control is asked first, since a refused close must leave the window registered.
    if (!p_.control->can_close()) return false;
    p_.registry.release(handle());
    return true;
}

void DynsolveView::on_activate(bool active)
{
    // Losing activation writes nothing; the pane belongs to the window that becomes active.
    if (!active || !p_.frame) return;
    p_.frame->set_status_text(0, slot() > 0 ? status_text_ : std::string(" No Window Title "));
    if (slot() <= 0) set_title(" New Window");
}

void DynsolveView::on_size(int width, int height)
{
    ui::View::on_size(width, height);
    structure_.resized(width, height);
}

// A right click the structure window leaves alone opens the window menu.
void DynsolveView::on_mouse(const ui::MouseEvent& e)
{
    // A true answer means that the event is left over for the menu; false ends it here.
    if (!structure_.on_mouse(e) || !p_.frame) return;
    const ui::CommandChain chain = p_.frame->chain();
    // The chosen command is sent along the same chain the menu was tracked with; 0 means that
    // nothing was chosen.
    const int id = ui::track_popup_menu(menu_133(), this, {e.x, e.y}, chain);
    if (id != 0) ui::route_command(chain, id);
}

void DynsolveView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    ui::Bitmap picture = printed_picture();
    print_picture(dc, info.draw_rect, picture);
}

void DynsolveView::route(int id)
{
    AnalysisControl& c = *p_.control;
    // Set before the command, because a run started below posts its end to this handle and may do
    // so before the call returns. The window of the latest analysis command gets the message.
    p_.notify_to = handle();
    switch (id) {
    case ID_START_ANALYSIS: c.start(); break;
    case ID_STOP_ANALYSIS: c.stop(); break;
    case ID_RESUME_ANALYSIS: c.resume(); break;
    case ID_FINISH_PROCESSING: c.finish(); break;
    case ID_MIDCOURSE_EIGEN: c.midcourse_eigen(); break;
    }
    // Refreshes the command states at once, as start, stop and the others may change what
    // AnalysisControl allows.
    if (p_.frame) p_.frame->update_commands();
}

ui::Bitmap DynsolveView::printed_picture()
{
    const ui::Size sz = client_size();
    const int kind = p_.registry.kind(slot());
    if (kind == KIND_STRUCTURE) return structure_.printed_picture(sz.cx, sz.cy);
    if (kind == KIND_GRAPH) return wave_.printed_picture(sz.cx, sz.cy);
    // A window of neither kind still yields a filled picture of its client size, so on_print needs
    // no case of its own.
    return printed_picture_of(sz.cx, sz.cy, [&sz](Canvas& c) { c.fill(0, 0, sz.cx, sz.cy, 0); });
}

}  // namespace dyn::app
