// presenter/ui/view_glue.cpp, namespace dynview
#include "presenter/ui/view_glue.h"

#include <cstdio>

#include "appkit/logic/result_registry.h"
#include "platform/ui/frame.h"
#include "presenter/section/section_windows.h"
#include "presenter/shell/animation_clock.h"

namespace dynview {

void close_result_window(ui::View& v, int slot, std::uint64_t rotate_window, AnimationClock& clock,
                         appkit::ResultRegistry& registry, SectionWindows& sections)
{
    // The clock never stays marked running without the window of its timer.
    if (clock.running == 1 && (clock.timer_window == v.handle() || rotate_window == v.handle())) clock.running = 0;
    if (slot > 0) {
        MarkSectionWindowGone(sections.stress, slot);
        MarkSectionWindowGone(sections.strain, slot);
    }
    registry.release(v.handle());
    registry.any_alive(ui::is_window);
}

void show_window_texts(ui::MainFrame* frame, ui::View& v, int slot, const std::string& caption,
                       const std::string& status)
{
    if (!frame) return;
    if (slot > 0) {
        frame->set_status_text(PANE_PROMPT, status);
        v.set_title(caption);
    } else {
        frame->set_status_text(PANE_PROMPT, " No Window Title ");
        v.set_title(" New Window");
    }
}

void show_mouse_state(ui::MainFrame* frame, const ui::MouseEvent& e)
{
    using K = ui::MouseEvent::Kind;
    if (!frame) return;
    if (e.kind == K::move) {
        char text[48];
        std::snprintf(text, sizeof text, "x = %d  y = %d", e.x, e.y);
        frame->set_status_text(PANE_MOUSE, text);
    }
    if (e.kind == K::left_down || e.kind == K::left_up)
        frame->set_status_text(PANE_LEFT, e.kind == K::left_down ? "LEFT" : "");
    if (e.kind == K::right_down || e.kind == K::right_up)
        frame->set_status_text(PANE_RIGHT, e.kind == K::right_down ? "RIGHT" : "");
}

}  // namespace dynview
