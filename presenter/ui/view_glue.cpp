// presenter/ui/view_glue.cpp, namespace dynview
#include "presenter/ui/view_glue.h"

#include <cmath>
#include <cstdio>

#include "appkit/logic/result_registry.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "presenter/section/section_windows.h"
#include "presenter/shell/animation_clock.h"

namespace dynview {

// Does the work around a result window's life: cleaning up when it closes, filling the title and
// status panes, and reporting unusable result values. The pane functions do nothing when there is
// no frame. Values pass through the notices object, which decides whether one is still to be said,
// before unshowable_text words it for the prompt pane.
void close_result_window(ui::View& v, int slot, std::uint64_t rotate_window, AnimationClock& clock,
                         appkit::ResultRegistry& registry, SectionWindows& sections)
{
    // The clock never stays marked running without the window of its timer.
    if (clock.running == 1 && (clock.timer_window == v.handle() || rotate_window == v.handle())) clock.running = 0;
    // Slots count from 1, so a window with slot 0 has no entries to mark in either list. The
    // registry release below runs for it all the same, as that goes by the handle.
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
        // Two ints of up to 11 characters each and the fixed text need at most 33 bytes with the
        // terminator.
        char text[48];
        std::snprintf(text, sizeof text, "x = %d  y = %d", e.x, e.y);
        frame->set_status_text(PANE_MOUSE, text);
    }
    // Only a press or a release of this button writes its pane; a move leaves the text standing,
    // so LEFT stays visible during a drag.
    if (e.kind == K::left_down || e.kind == K::left_up)
        frame->set_status_text(PANE_LEFT, e.kind == K::left_down ? "LEFT" : "");
    if (e.kind == K::right_down || e.kind == K::right_up)
        frame->set_status_text(PANE_RIGHT, e.kind == K::right_down ? "RIGHT" : "");
}

std::string unshowable_text(const UnshowableValue& u)
{
    char value[32];
    // NaN and the infinities are spelled out here because the C library's own wording for them can
    // differ between platforms.
    if (std::isnan(u.value)) std::snprintf(value, sizeof value, "NaN");
    else if (std::isinf(u.value)) std::snprintf(value, sizeof value, u.value > 0 ? "inf" : "-inf");
    else std::snprintf(value, sizeof value, "%g", u.value);
    // The quantity is optional: with it the text begins "file, record (quantity): value", without
    // it the brackets vanish too.
    const std::string what = u.quantity.empty() ? std::string() : " (" + u.quantity + ")";
    return u.file + ", " + u.record + what + ": " + value +
           ui::pick(" は表示できない値のため、図とデータ出力から除いています（0 として扱います）。",
                    " is no value the pictures can show: it is left out of them and of the data output (taken as 0).");
}

std::string no_step_text(const std::string& file)
{
    return file + ui::pick("：結果には保存されたステップがありません（解析は最初の保存ステップの前に終わりました）。"
                           "表示できるステップはありません。",
                           ": the results hold no stored step (the analysis ended before its first stored step); "
                           "there is no step to show.");
}

void say_unshowable(ui::MainFrame* frame, UnshowableNotices& notices, const std::optional<UnshowableValue>& u)
{
    // When note() returns false for this value, nothing is said and the status line keeps its
    // present text.
    if (!u || !notices.note(*u)) return;
    say_noted(frame, notices);
}

void say_noted(ui::MainFrame* frame, UnshowableNotices& notices)
{
    // take() runs before the frame is tested, so it is called even when there is no frame to show
    // the text.
    const std::optional<UnshowableValue> said = notices.take();
    if (frame && said) frame->set_status_text(PANE_PROMPT, unshowable_text(*said));
}

}  // namespace dynview
