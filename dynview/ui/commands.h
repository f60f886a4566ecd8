// dynview/ui/commands.h, namespace dynview
// Dynview's command numbers, beside those both presenters share
// (presenter/shell/commands.h, with the messages between the windows and
// the kinds both give alike), the kinds of its own result windows and the
// pictures of its structure windows.
#pragma once

#include <cstdint>

#include "presenter/shell/commands.h"

namespace dynview {

enum Command : int {
    ID_INPUT_WAVE_X = 32777,
    ID_INPUT_WAVE_Y = 32789,
    ID_INPUT_WAVE_UD = 32790,
    ID_STATIC_LOAD = 32791,
    ID_NODE_WAVE = 32793,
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
    // Result-window, solid and output commands of the window popup.
    ID_SECTION_FORCE_HISTORY = 32779,
    ID_PARTICIPATION_FACTORS = 32795,
    ID_MODE_WINDOW = 32800,
    ID_MEMBER_STRESS = 32804,
    ID_SECTION_FORCE_HISTORY_IN_MEMORY = 32811,
    ID_MEMBER_STRESS_IN_MEMORY = 32812,
    ID_MODE_DECOMPOSITION_WINDOW = 32833,
    ID_SET_MODE_DECOMPOSITION = 32835,
    ID_RESPONSE_ESTIMATION = 32840,
    ID_OUTPUT_WAVE_DATA = 32842,
    ID_GRAPH_COMMENTS = 32845,
    ID_STRESS_OF_SECTIONS = 32848,
    ID_STORY_SHEAR_DRIFT = 32856,
    ID_ENERGY_WINDOW = 32864,
    ID_GROUND_DISPLACEMENT_X = 32865,
    ID_GROUND_DISPLACEMENT_Y = 32866,
    ID_GROUND_DISPLACEMENT_UD = 32867,
    ID_MEMBER_DIVISIONS = 32873,
    ID_ASSIGN_STRESS_WINDOW = 32877,
    ID_NEW_SECTION_WINDOW = 32879,
    ID_NEW_STRESS_STRAIN_WINDOW = 32880,
    ID_FREQUENCY_RESPONSE = 32882,
    ID_OUTPUT_TO_SPREADSHEET = 32886,
};

// The registry's kind words of Dynview's own result windows.
enum WindowKind : int32_t {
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
