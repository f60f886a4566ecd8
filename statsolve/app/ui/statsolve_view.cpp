// statsolve/app/ui/statsolve_view.cpp, namespace statsolve::app
#include "statsolve/app/ui/statsolve_view.h"

#include "appkit/logic/result_registry.h"
#include "appkit/ui/print_picture.h"
#include "platform/ui/asker.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/app/ui/resources.h"

namespace statsolve::app {

// Both helpers receive this view while it is still being built. That works for the graph because
// its constructor only stores the reference; calls back into the view have to wait until
// construction is over.
StatsolveView::StatsolveView(Program& p) : p_(p), structure_(p, *this), graph_(p, *this)
{
    auto& c = commands();
    // The analysis commands share one handler, and id is captured by value since the loop variable
    // is gone when a command arrives. The int casts give the list a single element type.
    for (int id : {int(ID_START_ANALYSIS), int(ID_STOP_ANALYSIS), int(ID_RESUME_ANALYSIS),
                   int(ID_FINISH_PROCESSING), int(ID_MIDCOURSE_EIGEN)})
        c.on(id, [this, id] { route(id); });
    c.on_update(ID_START_ANALYSIS, [this](ui::CommandUI& u) { u.check = p_.computing() ? 1 : 0; });
    c.on(ID_STRUCTURE_WINDOW, [this] { structure_.open(); });
    c.on(ID_LOAD_DISPLACEMENT_WINDOW, [this] { graph_.open(GraphWindow::load_displacement); });
    c.on(ID_NODE_DISPLACEMENT_WAVE, [this] { graph_.open(GraphWindow::node_displacement); });
    c.on(ID_WINDOW_PROPERTIES, [this] { structure_.properties(); });
    c.on(ID_MAGNIFICATION, [this] { structure_.magnification(); });
    c.on(ID_TOGGLE_SOLID, [this] { structure_.toggle_solid(); });
    c.on_update(ID_TOGGLE_SOLID, [this](ui::CommandUI& u) { u.check = structure_.solid_mode() != 0; });
    c.on(ID_LOAD_GL_COLOURS, [this] { structure_.load_colours(); });
    c.on(ID_SAVE_GL_COLOURS, [this] { structure_.save_colours(); });
    c.on(ID_CONTROL_PANEL, [this] { open_control_panel(p_); });
    // Arrives at the view whose handle route() stored. The program handles the end first and the
    // frame refreshes its commands after that, so that buttons and menu lines show the new state.
    on_message(WM_ANALYSIS_DONE, [this](std::uintptr_t, std::intptr_t) {
        p_.analysis_done();
        if (p_.frame) p_.frame->update_commands();
        return std::intptr_t(1);
    });
    // A minimised view does no work and answers 1; a view that has redrawn answers 0, so the
    // sender can tell the two apart.
    on_message(WM_RESULT_REDRAW, [this](std::uintptr_t, std::intptr_t) {
        if (minimised()) return std::intptr_t(1);
        result_redraw();
        return std::intptr_t(0);
    });
    on_message(WM_SOLID_SETTINGS_REDRAW, [this](std::uintptr_t, std::intptr_t) {
        structure_.repaint();
        return std::intptr_t(1);
    });
}

bool StatsolveView::take_slot(int32_t kind)
{
    // The present slot goes in with the request and the granted number comes back, with 0 meaning
    // that none could be given. In that case the user data stays unchanged, and callers must stop
    // at false before they set a title or status line.
    const int n = p_.registry.register_window(slot(), kind, handle());
    if (n == 0) {
        ui::message_box(appkit::registry_full_text(), ui::MB_OK, "VARDO");
        return false;
    }
    set_user_data(n);
    return true;
}

void StatsolveView::show_title(const std::string& title)
{
    set_title(title);
}

void StatsolveView::show_status(const std::string& text)
{
    // Kept as well as shown: the frame has one status line for all views, and on_activate() puts
    // this text back when the view becomes active again.
    status_text_ = text;
    if (p_.frame) p_.frame->set_status_text(0, status_text_);
}

void StatsolveView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    // The registry decides what the view is at each paint, so a change of slot kind takes effect
    // without further state here. A structure window in solid mode ends in the white fill, as does
    // a view without a kind.
    const int kind = p_.registry.kind(slot());
    if (kind == appkit::KIND_STRUCTURE && structure_.solid_mode() == 0) structure_.draw(dc);
    else if (kind == appkit::KIND_GRAPH) graph_.draw(dc);
    else dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
}

bool StatsolveView::can_close()
{
    // The question comes before the release: a view whose closing is refused stays open and must
    // keep its slot to receive further results.
    if (!p_.may_close()) return false;
    p_.registry.release(handle());
    return true;
}

void StatsolveView::on_activate(bool active)
{
    // A view that is losing activation writes nothing, which leaves the line to the one being
    // activated. Slot numbers start above 0, so a view without one shows the fixed text.
    if (!active || !p_.frame) return;
    p_.frame->set_status_text(0, slot() > 0 ? status_text_ : std::string(" No Window Title "));
}

// A right click the structure window leaves alone (a graph, the solids, a
// wireframe without Shift or Ctrl) opens the window menu 133.
void StatsolveView::on_mouse(const ui::MouseEvent& e)
{
    // The structure window sees each mouse event first, and a true result means it left the event
    // to the view. Without a frame there is no command chain to route through.
    if (!structure_.on_mouse(e) || !p_.frame) return;
    const ui::CommandChain chain = p_.frame->chain();
    const int id = ui::track_popup_menu(menu_133(), this, {e.x, e.y}, chain);
    // An id of 0 means that nothing was chosen. Other ids go through the frame's chain, so a
    // choice here acts like the same line in the main menu.
    if (id != 0) ui::route_command(chain, id);
}

void StatsolveView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    // A structure window draws straight into the print rectangle; other kinds are first made into
    // a picture of the client area's size and then placed in it.
    if (p_.registry.kind(slot()) == appkit::KIND_STRUCTURE) {
        structure_.print(dc, info.draw_rect);
        return;
    }
    ui::Bitmap picture = printed_picture();
    appkit::print_picture(dc, info.draw_rect, picture);
}

void StatsolveView::route(int id)
{
    // Set before the command runs, because the command may start a worker whose end is posted to
    // this handle. The last view to send an analysis command thus receives the message.
    p_.notify_to = handle();
    p_.command(id);
    if (p_.frame) p_.frame->update_commands();
}

// WM_RESULT_REDRAW: the panel shows the step reached, then the window the
// step by its kind.
void StatsolveView::result_redraw()
{
    // The panel object stays alive while hidden, so its existence alone does not mean that it is
    // on screen.
    if (p_.panel && p_.panel->is_open()) p_.panel->show_load_number(p_.drawn_step());
    const int kind = p_.registry.kind(slot());
    if (kind == appkit::KIND_STRUCTURE) structure_.redraw();
    else if (kind == appkit::KIND_GRAPH) graph_.redraw();
}

ui::Bitmap StatsolveView::printed_picture()
{
    const ui::Size sz = client_size();
    const int kind = p_.registry.kind(slot());
    if (kind == appkit::KIND_STRUCTURE) return structure_.printed_picture(sz.cx, sz.cy);
    if (kind == appkit::KIND_GRAPH) return graph_.printed_picture(sz.cx, sz.cy);
    // A view that is neither structure nor graph still gives a picture of the full client size, so
    // printing needs no special case for it.
    return appkit::printed_picture_of(sz.cx, sz.cy, [&sz](appkit::Canvas& c) { c.fill(0, 0, sz.cx, sz.cy, 0); });
}

}  // namespace statsolve::app
