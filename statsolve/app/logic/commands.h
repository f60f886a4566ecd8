// statsolve/app/logic/commands.h, namespace statsolve::app
// The command numbers of Statsolve's menus, toolbar and popup menu, and the
// window messages between its worker, its views and its control panel.
// Statsolve's numbers are its own: the same command may carry another
// number in Dynsolve.
#pragma once

namespace statsolve::app {

enum ViewCommand : int {
    ID_STRUCTURE_WINDOW = 32776,
    ID_START_ANALYSIS = 32777,
    ID_STOP_ANALYSIS = 32778,
    ID_RESUME_ANALYSIS = 32779,
    ID_WINDOW_PROPERTIES = 32780,
    ID_MAGNIFICATION = 32781,
    ID_LOAD_DISPLACEMENT_WINDOW = 32789,
    ID_FINISH_PROCESSING = 32790,
    ID_CONTROL_PANEL = 32791,
    ID_TOGGLE_SOLID = 32792,
    ID_NODE_DISPLACEMENT_WAVE = 32793,
    ID_MIDCOURSE_EIGEN = 32795,
    ID_LOAD_GL_COLOURS = 32918,
    ID_SAVE_GL_COLOURS = 32920,
};

// WM_ANALYSIS_DONE: a worker's run has ended. WM_RESULT_REDRAW: a result
// window redraws the step the run has reached. WM_PANEL_BUTTON: the
// control panel's OK (1) or Cancel (2). WM_SOLID_SETTINGS_REDRAW: the solid
// drawing settings changed.
inline constexpr int WM_ANALYSIS_DONE = 1029;
inline constexpr int WM_RESULT_REDRAW = 1030;
inline constexpr int WM_PANEL_BUTTON = 1032;
inline constexpr int WM_SOLID_SETTINGS_REDRAW = 1033;

}  // namespace statsolve::app
