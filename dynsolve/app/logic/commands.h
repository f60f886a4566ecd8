// dynsolve/app/logic/commands.h, namespace dyn::app
// The command numbers of Dynsolve's own windows, beside the analysis
// commands of the kit (appkit/logic/analysis_control.h), and the two window
// messages the analysis sends its windows.
#pragma once

namespace dyn::app {

enum ViewCommand : int {
    ID_STRUCTURE_WINDOW = 32776,
    ID_QUAKE_X = 32777,
    ID_WINDOW_PROPERTIES = 32780,
    ID_NEW_WINDOW = 32784,
    ID_CONTROL_PANEL = 32787,
    ID_TOGGLE_SOLID = 32788,
    ID_QUAKE_Y = 32789,
    ID_QUAKE_UD = 32790,
    ID_NODE_WAVE = 32793,
    ID_MAGNIFICATION = 32775,
    ID_LOAD_GL_COLOURS = 32918,
    ID_SAVE_GL_COLOURS = 32920,
};

// WM_ANALYSIS_DONE and WM_RESULT_REDRAW.
inline constexpr int WM_ANALYSIS_DONE = 1029;
inline constexpr int WM_RESULT_REDRAW = 1030;

}  // namespace dyn::app
