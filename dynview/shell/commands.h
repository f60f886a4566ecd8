// dynview/shell/commands.h, namespace dynview
// Dynview's command numbers, its window messages and the kinds its result
// windows take in the registry.
#pragma once

#include <cstdint>

namespace dynview {

enum Command : int {
    ID_STRUCTURE_WINDOW = 32776,
    ID_INPUT_WAVE_X = 32777,
    ID_PROPERTIES_OF_WINDOW = 32780,
    ID_ROTATE_ALL = 32783,
    ID_STOP_ROTATE_ALL = 32784,
    ID_ROTATE_ONE = 32785,
    ID_STOP_ROTATE_ONE = 32786,
    ID_DYNAMIC_START = 32787,
    ID_DYNAMIC_STOP = 32788,
    ID_INPUT_WAVE_Y = 32789,
    ID_INPUT_WAVE_UD = 32790,
    ID_STATIC_LOAD = 32791,
    ID_NODE_WAVE = 32793,
    ID_OPTION_WINDOW = 32802,
    ID_MEMORY_MEMBERS = 32807,
    ID_MEMORY_CLEAR_MEMBERS = 32808,
    ID_MEMORY_NODES = 32809,
    ID_MEMORY_CLEAR_NODES = 32810,
    ID_LEFT_BUTTON_PANE = 32814,
    ID_RIGHT_BUTTON_PANE = 32815,
    ID_RESTART = 32820,
    ID_STEP_FORWARD = 32821,
    ID_TEN_STEPS_BACKWARD = 32823,
    ID_MAGNIFICATION = 32826,
    ID_NEW_WINDOW = 32829,
    ID_TEN_STEPS_FORWARD = 32831,
    ID_CHANGE_WINDOW_COLOUR = 32844,
    ID_MEMORY_FIBRES = 32851,
    ID_MEMORY_CLEAR_FIBRES = 32852,
    ID_WIRE_TO_SOLID = 32859,
    ID_TOGGLE_ROTATE_ALL = 32862,
    ID_PERSPECTIVE_CUT = 32868,
    ID_CUT_FORWARD = 32869,
    ID_CUT_BACK = 32871,
    ID_MEMBER_END_RESULTS = 32872,
    ID_SEE_THROUGH = 32874,
    ID_FIBRE_STRESSES = 32875,
    ID_FIBRE_SETTING = 32876,
};

// The presenter's messages between its windows (user_message + 5 onwards).
enum Message : int {
    WM_STEP_CHANGED = 1029,
    WM_SECTION_MEMBER = 1030,
    WM_SECTION_POSITION = 1031,
    WM_SECTION_VIEW = 1032,
    WM_SOLID_REDRAW = 1033,
};

// PRESENTER_WINDOW_KIND: the registry's kind word of a Dynview window.
enum PresenterWindowKind : int32_t {
    KIND_STRUCTURE = 1,
    KIND_GRAPH = 2,
    KIND_STATIC_LOAD = 3,
    KIND_MEMBER_STRESS_CHART = 4,
    KIND_MODE_TABLE = 5,
    KIND_SECTION = 8,
    KIND_FREQUENCY_RESPONSE = 17,
};

// windowSubkind of a structure window: the picture it shows.
enum StructureSubkind : int32_t {
    SUB_OPTION = 0,
    SUB_TIME_RESPONSE = 1,
    SUB_MODE_SHAPE = 2,
    SUB_MAXIMUM_STRESS = 3,
    SUB_MAXIMUM_RESPONSE = 4,
    SUB_MODE_DECOMPOSITION = 5,
};

}  // namespace dynview
