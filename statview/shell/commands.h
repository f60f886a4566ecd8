// statview/shell/commands.h, namespace statview
// Statview's command numbers and the kinds its result windows take in the
// registry. The numbers, messages and kinds both presenters give alike are
// the presenters' kit's (presenter/shell/commands.h), taken in here; the
// others are the static presenter's own: several differ from the dynamic
// presenter's.
#pragma once

#include <cstdint>

#include "presenter/shell/commands.h"

namespace statview {

using enum dynview::PresenterCommand;
using enum dynview::Message;
using enum dynview::PresenterWindowKind;

enum Command : int {
    ID_FRAME_COMMAND = 32775,
    // Windows of a kind.
    ID_LOAD_DISPLACEMENT = 32777,
    ID_SPRING_STRESS_HISTORY = 32779,
    ID_LOAD_DISPLACEMENT_2 = 32789,
    ID_LOAD_DISPLACEMENT_3 = 32790,
    ID_STATIC_LOAD_WINDOW = 32791,
    ID_NODE_DISPLACEMENT_WAVE = 32793,
    ID_PARTICIPATION_FACTOR = 32795,
    ID_BUCKLING_MODE_WINDOW = 32800,
    ID_STRESS_OF_MEMBER = 32804,
    ID_SPRING_STRESS_HISTORY_IN_MEMORY = 32811,
    ID_STRESS_OF_MEMBER_IN_MEMORY = 32812,
    ID_STRESS_OF_SECTIONS = 32837,
    ID_STORY_SHEAR = 32844,
    ID_ENERGY_WINDOW = 32848,
    ID_NEW_SECTION_WINDOW = 32861,
    ID_NEW_STRESS_STRAIN_WINDOW = 32862,
    // The clock.
    ID_EMPTY_COMMAND = 32819,
    ID_TOGGLE_ROTATE_ALL = 32846,
    // Memories, settings and output.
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
};

// The registry's kind words of Statview's own result windows.
enum WindowKind : int32_t {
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
