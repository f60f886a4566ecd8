// modelwork/app/logic/commands.h, namespace mw::app
// The command numbers of Modelwork's menus, toolbars and accelerators, and
// the messages its windows send each other. The standard commands (new
// window, print, tile, cascade, about, exit, the bar toggles) keep the
// window layer's numbers (platform/ui/commands.h).
#pragma once

#include "platform/ui/window.h"

namespace mw::app {

enum Command : int {
    // files and start
    ID_NEW_MODEL = 32822,
    ID_NEW_WINDOW_EMPTY = 57648,
    // display
    ID_PERSPECTIVE_ITEMS = 32819,
    ID_MEMBER_KINDS_SHOWN = 32858,
    ID_PERSPECTIVE = 32894,
    ID_WHOLE_PLAN = 32823,
    ID_STOREY_UP = 32827,
    ID_STOREY_DOWN = 32828,
    ID_STOREY_LOWEST = 32829,
    ID_STOREY_TOP = 32830,
    ID_WHOLE_Y_ELEVATION = 32824,
    ID_Y_NEXT = 32831,
    ID_Y_PREVIOUS = 32832,
    ID_Y_FIRST = 32833,
    ID_Y_LAST = 32834,
    ID_WHOLE_X_ELEVATION = 32825,
    ID_X_NEXT = 32838,
    ID_X_PREVIOUS = 32836,
    ID_X_FIRST = 32839,
    ID_X_LAST = 32840,
    ID_GRID_LINES = 32847,
    ID_GRID_NODES = 32849,
    ID_FIGURES = 32848,
    ID_PLANE_NEARER = 32796,
    ID_PLANE_FURTHER = 32797,
    ID_MEMBER_NUMBERS = 32853,
    ID_ELEMENT_LABELS = 32785,
    ID_NODE_NUMBERS = 32784,
    ID_REPAINT = 32779,
    ID_ROTATION = 32933,
    ID_MEMBER_TOOLBAR = 32896,
    ID_SETTING_PANEL = 32901,
    ID_JOINT_DISPLAY_ALL = 32971,
    ID_JOINT_DISPLAY_EACH = 32973,
    // settings
    ID_STRUCTURE_TITLE = 32864,
    ID_GRID_SETTING = 32813,
    ID_GRID_OFFSETS = 32911,
    ID_MEMBER_PANEL = 32861,
    ID_BRACE_PANEL = 32904,
    ID_BOUNDARY_PANEL = 32811,
    ID_LOAD_PANEL = 32876,
    ID_MASS_PANEL = 32872,
    ID_RIGID_FLOOR_PANEL = 32863,
    ID_SAME_DISPLACEMENT = 32924,
    ID_FLOOR_BRACE_DATA = 32947,
    ID_CREATION_SETTINGS = 32860,
    ID_GROWTH_STEPS = 32859,
    ID_FONT_LARGER = 32855,
    ID_FONT_SMALLER = 32856,
    ID_BACKGROUND = 32892,
    ID_LINK_CHECK = 32874,
    ID_RENUMBER = 32883,
    ID_LOAD_CHECK = 32907,
    ID_RECALC_ROTATIONS = 32912,
    ID_SPECIAL_SECTIONS_MENU = 32930,
    ID_ARB_MEMBER_MODELS = 32935,
    ID_ARB_SECTIONS = 32950,
    ID_ISOLATOR_DATA = 32970,
    ID_REGISTRATION_MESSAGES = 32906,
    ID_CHECK_SAME_NODE = 32908,
    ID_CHECK_SAME_MEMBER = 32909,
    ID_SAVE_GL_COLOURS = 32920,
    ID_LOAD_GL_COLOURS = 32918,
    ID_STRESS_OUTPUT_ALL = 32955,
    ID_STRESS_OUTPUT_MODE = 32957,
    // creation
    ID_UNDO = 32870,
    ID_ELEMENTS = 32791,
    ID_BEAM = 32801,
    ID_COLUMN = 32800,
    ID_BRACE = 32850,
    ID_SHEAR_MEMBER = 32877,
    ID_ISOLATOR = 32878,
    ID_TMD = 32975,
    ID_BRACE_DAMPER = 32977,
    ID_CONNECTING_DAMPER = 32998,
    ID_NODE = 32852,
    ID_SENSOR_POSITION = 32994,
    ID_CONTROLLER_POSITION = 32995,
    ID_REDUCED_MODEL = 32997,
    ID_CONTROLLER_INTEGRATION = 33002,
    ID_NODAL_LOAD = 32865,
    ID_MASS = 32880,
    ID_BOUNDARY = 32868,
    ID_RIGID_FLOOR = 32882,
    ID_ELEMENT_LISTING = 32927,
    ID_GROUP_DELETION = 32928,
    ID_GROUP_REPLACEMENT = 32934,
    ID_DATA_UPDATE = 32931,
    ID_WALL = 32944,
    ID_WALL_OPENING = 32959,
    ID_DELETE_UNCODED = 33007,
    ID_LONG_TERM_LOAD = 32965,
    ID_SHORT_TERM_LOAD = 32968,
    // external structures
    ID_EXTERNAL_INPUT = 32980,
    ID_EXTERNAL_DEFAULTS = 32989,
    ID_REFERENCE_POINT = 32815,
    ID_EXTERNAL_JOIN = 32983,
    ID_EXTERNAL_CLEAR = 32985,
    ID_STRUCTURE_CSV = 32987,
    ID_REFERENCE_PLANE = 32816,
    ID_JOIN = 32817,
    ID_COPY_ROTATE_MOVE = 32818,
    // toolbar only, or by number only
    ID_EDIT_MODE = 32774,
    ID_LINKED_DISPLAY = 32843,
    ID_NUMBERING_CHOICE = 32844,
    ID_NUMBER_UP = 32845,
    ID_NUMBER_DOWN = 32846,
    ID_NODE_SYMBOLS = 32851,
    ID_ANY_MEMBER = 32862,
    ID_GRID_NODE_MODE = 32869,
    ID_STATIC_LOAD = 32890,
    ID_SOLID_OR_OBLIQUE = 32891,
    ID_END_EDITING = 32903,
    ID_MAGNIFICATIONS = 32905,
    ID_SECTION_TOOL = 32910,
    ID_OBLIQUE_RIGHT = 32922,
    ID_OBLIQUE_LEFT = 32923,
    ID_SAME_DISPLACEMENT_MODE = 32925,
    ID_FLOOR_BRACE = 32946,
    ID_FLOOR_SHEAR = 32948,
    ID_RIGID_ZONE = 32949,
    ID_SOLID_TRANSPARENT = 32951,
    ID_SECTION_SHAPES = 33006,
    // frame commands that do nothing
    ID_FRAME_NOTHING_1 = 1082,
    ID_FRAME_NOTHING_2 = 104,
};

// The messages between Modelwork's windows (the same numbers mean other
// things in other programs of the suite). Each is sent with the receiver's
// slot number as lparam.
enum ViewMessage : int {
    WM_VIEW_REDRAW = ui::user_message + 5,            // wparam 1: take the linked plane
    WM_VIEW_INVALIDATE = ui::user_message + 6,
    WM_VIEW_REBUILD = ui::user_message + 8,
    WM_SOLID_SETTINGS_REDRAW = ui::user_message + 9,
};

// Posted to the main frame when the outside section tool has ended, so that
// the special sections are read back from its file.
inline constexpr int WM_SECTION_TOOL_ENDED = ui::user_message + 20;
// Posted by the fourth start-up window's first paint to itself: the
// new-model command runs once that paint is over, not inside it.
inline constexpr int WM_START_NEW_MODEL = ui::user_message + 21;

// The rotation timer of the perspective window.
inline constexpr int ROTATION_TIMER = 1;
inline constexpr int ROTATION_PERIOD_MS = 4;

}  // namespace mw::app
