// presenter/ui/view_glue.h, namespace dynview
// What the views of the two presenters do alike around their result
// windows: a closing window gives up its registry slot, its entries in the
// section-window lists and the clock it runs; an activated window shows its
// caption and status text; the mouse's position and buttons go to the
// status bar's panes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "presenter/shell/result_values.h"

namespace appkit {
class ResultRegistry;
}
namespace ui {
class MainFrame;
class View;
struct MouseEvent;
}  // namespace ui

namespace dynview {

struct AnimationClock;
struct SectionWindows;

// The panes of a presenter's status bar.
enum StatusPane : int { PANE_PROMPT = 0, PANE_MOUSE = 1, PANE_LEFT = 2, PANE_RIGHT = 3 };

// A result window closes: the clock stops when its timer lives on this
// window, the window's entries of the section-window lists are marked gone
// (a pick never addresses a window that no longer exists) and its registry
// slot is freed. `slot` is the window's 1-based slot (0 none),
// `rotate_window` the window of the chosen windows' rotation it started.
void close_result_window(ui::View& v, int slot, std::uint64_t rotate_window, AnimationClock& clock,
                         appkit::ResultRegistry& registry, SectionWindows& sections);

// An activated window shows its caption and status text, or the texts of a
// window without a kind.
void show_window_texts(ui::MainFrame* frame, ui::View& v, int slot, const std::string& caption,
                       const std::string& status);

// The cursor's position and the buttons held, in panes 1 to 3.
void show_mouse_state(ui::MainFrame* frame, const ui::MouseEvent& e);

// The status line's words for a value of a result file the pictures leave
// out (result_values.h): the file, the record, what it stands for and the
// value, in the user interface's language.
std::string unshowable_text(const UnshowableValue& u);
// The words for step results that hold no step (a run that ended before
// its first stored step still stamps its step files): the file named, and
// that the windows have no step to show.
std::string no_step_text(const std::string& file);

// Says u in the status line, once a file a run (notices keeps which files
// were named); nothing for no value.
void say_unshowable(ui::MainFrame* frame, UnshowableNotices& notices, const std::optional<UnshowableValue>& u);
// Says what notices hold noted and not yet said (a load notes, the
// command says once the window has shown its own status text).
void say_noted(ui::MainFrame* frame, UnshowableNotices& notices);

}  // namespace dynview
