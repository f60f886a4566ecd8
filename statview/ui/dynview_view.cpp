// statview/ui/dynview_view.cpp, namespace statview
#include "statview/ui/dynview_view.h"

#include <cstdio>

#include "platform/ui/asker.h"
#include "statview/shell/commands.h"
#include "statview/ui/resources.h"
#include "statview/ui/window_parts.h"

namespace statview {

// Keeps a reference to the program, which must outlive the view. Each wiring call receives the
// view itself, and the window has no kind until a command calls take_slot.
CDynviewView::CDynviewView(Program& p) : p_(p)
{
    auto& c = commands();
    c.on(ID_EMPTY_COMMAND, [] {});
    wire_structure_commands(p_, *this);
    wire_graph_commands(p_, *this);
    wire_output_commands(p_, *this);
    wire_pick_commands(p_, *this);
    wire_fibre_commands(p_, *this);
    wire_info_commands(p_, *this);
    // The slot number travels in the second message parameter; the first is ignored.
    on_message(WM_STEP_CHANGED, [this](std::uintptr_t, std::intptr_t lparam) { return on_step_changed(int(lparam)); });
    on_message(WM_SOLID_REDRAW, [this](std::uintptr_t, std::intptr_t) {
        invalidate();
        // Here 1 follows a repaint, whereas on_step_changed returns 1 when it did not repaint.
        return std::intptr_t(1);
    });
}

int CDynviewView::kind() const { return slot() > 0 ? p_.registry.kind(slot()) : -1; }

int CDynviewView::subkind() const { return slot() > 0 ? p_.registry.subkind(slot()) : 0; }

bool CDynviewView::take_slot(int32_t kind_value, int32_t subkind_value)
{
    // Nothing in the view has changed yet, so a refusal (0) leaves its slot, caption and picture
    // as they were.
    const int n = p_.registry.register_window(slot(), kind_value, handle());
    if (n == 0) {
        ui::message_box(appkit::registry_full_text());
        return false;
    }
    if (n != slot()) set_user_data(n);
    // Written on every registration, so a reused window does not keep its former subkind: a caller
    // that omits the argument resets it to 0.
    p_.registry.set_subkind(n, subkind_value);
    return true;
}

void CDynviewView::set_caption_text(const std::string& text)
{
    caption_text_ = text;
    set_title(caption_text_);
}

void CDynviewView::set_status_text(const std::string& text)
{
    status_text_ = text;
    // Without a frame the text is only stored, and on_activate shows it later.
    if (p_.frame) p_.frame->set_status_text(PANE_PROMPT, status_text_);
}

void CDynviewView::set_painter(Painter painter)
{
    painter_ = std::move(painter);
    invalidate();
}

void CDynviewView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    // The white fill comes first, so a window without a kind or a painter is blank, even if a
    // painter was set before the slot was taken.
    if (kind() > 0 && painter_) painter_(dc);
}

std::intptr_t CDynviewView::on_step_changed(int slot_number)
{
    // The registry check runs before the minimised test, so it takes place for minimised windows
    // too.
    if (!p_.registry.release_dead(slot_number, ui::is_window) || minimised()) return 1;
    invalidate();
    return 0;
}

bool CDynviewView::can_close()
{
    // The clock stops only if this window carries its timer; closing another window leaves it
    // running.
    if (p_.clock.running == 1 && p_.clock.timer_window == handle()) p_.clock.running = 0;
    p_.registry.release(handle());
    p_.registry.any_alive(ui::is_window);
    return true;
}

void CDynviewView::on_activate(bool active)
{
    // Losing activation changes nothing; the view that becomes active writes its own texts over
    // the old ones.
    if (!active || !p_.frame) return;
    if (slot() > 0) {
        p_.frame->set_status_text(PANE_PROMPT, status_text_);
        set_title(caption_text_);
    } else {
        p_.frame->set_status_text(PANE_PROMPT, " No Window Title ");
        set_title(" New Window");
    }
}

void CDynviewView::on_mouse(const ui::MouseEvent& e)
{
    using K = ui::MouseEvent::Kind;
    if (!p_.frame) return;
    if (e.kind == K::move) {
        char text[48];
        // Two ints of 11 characters at most give 32 characters and the terminator, which fits in
        // 48.
        std::snprintf(text, sizeof text, "x = %d  y = %d", e.x, e.y);
        p_.frame->set_status_text(PANE_MOUSE, text);
    }
    if (e.kind == K::left_down || e.kind == K::left_up)
        p_.frame->set_status_text(PANE_LEFT, e.kind == K::left_down ? "LEFT" : "");
    if (e.kind == K::right_down || e.kind == K::right_up)
        p_.frame->set_status_text(PANE_RIGHT, e.kind == K::right_down ? "RIGHT" : "");
    if (e.kind != K::right_down) return;
    const ui::CommandChain chain = p_.frame->chain();
    // The menu and the routing share one chain, and 0 means that nothing was chosen.
    const int id = ui::track_popup_menu(menu_133(), this, {e.x, e.y}, chain);
    if (id != 0) ui::route_command(chain, id);
}

CDynviewView* open_new_window(Program& p)
{
    // Tested before the view is created, so no view is left without a parent.
    if (!p.frame) return nullptr;
    return static_cast<CDynviewView*>(p.frame->add_child(new CDynviewView(p), " this is test "));
}

}  // namespace statview
