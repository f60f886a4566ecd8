// statview/shell/commands.h, namespace statview
// Statview's command numbers, the messages between its windows and the
// kinds its result windows take in the registry. The numbers are the
// static presenter's own: several differ from the dynamic presenter's.
#pragma once

#include <cstdint>

namespace statview {

enum Command : int {
    ID_NEW_WINDOW = 32829,
    ID_FRAME_COMMAND = 32775,
    ID_LEFT_BUTTON_PANE = 32814,
    ID_RIGHT_BUTTON_PANE = 32815,
    // Windows of a kind.
    ID_STRUCTURE_WINDOW = 32776,
    ID_LOAD_DISPLACEMENT = 32777,
    ID_SPRING_STRESS_HISTORY = 32779,
    ID_PROPERTIES_OF_WINDOW = 32780,
    ID_LOAD_DISPLACEMENT_2 = 32789,
    ID_LOAD_DISPLACEMENT_3 = 32790,
    ID_STATIC_LOAD_WINDOW = 32791,
    ID_NODE_DISPLACEMENT_WAVE = 32793,
    ID_PARTICIPATION_FACTOR = 32795,
    ID_MODE_FREQUENCIES = 32798,
    ID_BUCKLING_MODE_WINDOW = 32800,
    ID_OPTION_WINDOW = 32802,
    ID_STRESS_OF_MEMBER = 32804,
    ID_SPRING_STRESS_HISTORY_IN_MEMORY = 32811,
    ID_STRESS_OF_MEMBER_IN_MEMORY = 32812,
    ID_MAXIMUM_DISPLACEMENT = 32827,
    ID_MAXIMUM_STRESS = 32828,
    ID_STRESS_OF_SECTIONS = 32837,
    ID_STORY_SHEAR = 32844,
    ID_ENERGY_WINDOW = 32848,
    ID_NEW_SECTION_WINDOW = 32861,
    ID_NEW_STRESS_STRAIN_WINDOW = 32862,
    // The clock.
    ID_ROTATE_ALL = 32783,
    ID_STOP_ROTATE_ALL = 32784,
    ID_ROTATE_ONE = 32785,
    ID_STOP_ROTATE_ONE = 32786,
    ID_DYNAMIC_START = 32787,
    ID_DYNAMIC_STOP = 32788,
    ID_EMPTY_COMMAND = 32819,
    ID_RESTART = 32820,
    ID_STEP_FORWARD = 32821,
    ID_TEN_STEPS_BACKWARD = 32823,
    ID_TOGGLE_ROTATE_ALL = 32846,
    // Memories, settings and output.
    ID_MEMORY_MEMBERS = 32807,
    ID_MEMORY_CLEAR_MEMBERS = 32808,
    ID_MEMORY_NODES = 32809,
    ID_MEMORY_CLEAR_NODES = 32810,
    ID_MAGNIFICATION = 32826,
    ID_OUTPUT_WAVE_DATA = 32833,
    ID_CHANGE_WINDOW_COLOUR = 32834,
    ID_COMMENTS_OF_GRAPH = 32836,
    ID_MEMORY_FIBRES = 32838,
    ID_MEMORY_CLEAR_FIBRES = 32841,
    ID_WIRE_TO_SOLID = 32845,
    ID_CUT_BACK = 32849,
    ID_CUT_FORWARD = 32850,
    ID_PERSPECTIVE_CUT = 32851,
    ID_MEMBER_END_DISPLACEMENTS = 32852,
    ID_MEMBER_DIVISIONS = 32853,
    ID_SEE_THROUGH = 32854,
    ID_FIBRE_SECTION_DISPLAY = 32855,
    ID_FIBRE_STRESS_SETTING = 32856,
    ID_ASSIGN_STRESS_WINDOW = 32857,
    ID_OUTPUT_CSV = 32863,
    ID_LOAD_GL_COLOURS = 32918,
    ID_SAVE_GL_COLOURS = 32920,
};

// The messages between the presenter's windows; sent, not posted.
enum Message : int {
    WM_STEP_CHANGED = 1029,     // lParam the receiver's slot
    WM_SECTION_MEMBER = 1030,
    WM_SECTION_POSITION = 1031,
    WM_SECTION_VIEW = 1032,
    WM_SOLID_REDRAW = 1033,
};

// The registry's kind word of a Statview window.
enum WindowKind : int32_t {
    KIND_STRUCTURE = 1,
    KIND_GRAPH = 2,
    KIND_STATIC_LOAD = 3,
    KIND_MEMBER_STRESS_CHART = 4,
    KIND_MODE_TABLE = 5,
    KIND_SECTION = 6,
};

// The subkind of a structure window, also its `picture_kind`.
enum StructureSubkind : int32_t {
    SUB_OPTION = 0,
    SUB_LOAD_STEP = 1,
    SUB_BUCKLING_MODE = 2,
    SUB_MAXIMUM_STRESS = 3,
};

// `picture_kind` of a graph window.
enum GraphPicture : int {
    GRAPH_WAVE = 0,
    GRAPH_STORY_SHEAR = 2,
    GRAPH_ENERGY = 3,
};

}  // namespace statview
