// presenter/shell/commands.h, namespace dynview
// What both presenters number alike: the commands that carry the same
// number in Dynview and in Statview, the messages between their result
// windows and the kinds of result window both register under the same
// word. Each presenter adds its own numbers and kinds beside these
// (dynview/ui/commands.h, statview/shell/commands.h); Statview takes them
// into its namespace with `using enum`.
#pragma once

#include <cstdint>

namespace dynview {

enum PresenterCommand : int {
    ID_STRUCTURE_WINDOW = 32776,
    ID_PROPERTIES_OF_WINDOW = 32780,
    ID_MODE_FREQUENCIES = 32798,
    ID_OPTION_WINDOW = 32802,
    ID_MAXIMUM_DISPLACEMENT = 32827,
    ID_MAXIMUM_STRESS = 32828,
    ID_NEW_WINDOW = 32829,
    // The clock.
    ID_ROTATE_ALL = 32783,
    ID_STOP_ROTATE_ALL = 32784,
    ID_ROTATE_ONE = 32785,
    ID_STOP_ROTATE_ONE = 32786,
    ID_DYNAMIC_START = 32787,
    ID_DYNAMIC_STOP = 32788,
    ID_RESTART = 32820,
    ID_STEP_FORWARD = 32821,
    ID_TEN_STEPS_BACKWARD = 32823,
    // Memories, the status bar's mouse panes, settings and the colour file.
    ID_MEMORY_MEMBERS = 32807,
    ID_MEMORY_CLEAR_MEMBERS = 32808,
    ID_MEMORY_NODES = 32809,
    ID_MEMORY_CLEAR_NODES = 32810,
    ID_LEFT_BUTTON_PANE = 32814,
    ID_RIGHT_BUTTON_PANE = 32815,
    ID_MAGNIFICATION = 32826,
    ID_LOAD_GL_COLOURS = 32918,
    ID_SAVE_GL_COLOURS = 32920,
};

// The presenters' messages between their windows (user_message + 5
// onwards); sent, not posted.
enum Message : int {
    WM_STEP_CHANGED = 1029,     // lParam the receiver's slot
    WM_SECTION_MEMBER = 1030,
    WM_SECTION_POSITION = 1031,
    WM_SECTION_VIEW = 1032,
    WM_SOLID_REDRAW = 1033,
};

// PRESENTER_WINDOW_KIND: the registry's kind word of a result window, as
// far as both presenters give it alike.
enum PresenterWindowKind : int32_t {
    KIND_STRUCTURE = 1,
    KIND_GRAPH = 2,
    KIND_STATIC_LOAD = 3,
    KIND_MEMBER_STRESS_CHART = 4,
    KIND_MODE_TABLE = 5,
};

}  // namespace dynview
