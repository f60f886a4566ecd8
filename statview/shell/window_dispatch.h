// statview/shell/window_dispatch.h, namespace statview
// What a Statview window draws, decided from its registry kind and subkind,
// what it shows inside its kind, whether it is drawn as solids and how far
// its results are loaded: on screen, on paper and at each load step of the
// clock. And the clock's tick over the load steps, which starts again from
// step 0 past the last one. The view (statview/ui) draws the picture named.
#pragma once

#include <functional>
#include <string>

#include "presenter/shell/animation_clock.h"

namespace appkit {
class ResultRegistry;
}

namespace statview {

enum class Picture {
    nothing,
    undeformed,        // the undeformed structure
    option_listing,    // the option window's printed listing
    rotating,          // the structure turned by the clock
    load_step,         // the displacements and results of the current load step
    buckling_mode,
    solid_structure,
    solid_load_step,
    solid_mode,
    solid_print,       // the solid picture's printed header and picture
    wave,              // graph window: load-displacement, node or member histories
    story_shear,
    energy,
    static_load,
    stress_chart,      // member stress chart of chosen members
    mode_table,
    section,
};

// A window as the dispatch sees it.
struct WindowState {
    int kind = -1;           // -1: no slot or a free one
    int subkind = 0;
    int picture_kind = 0;
    bool solid = false;
    int current_step = 0;    // the clock's current load step
    int loaded_steps = 0;    // the window's loaded load steps
};

// The picture of a paint, on screen or on paper. Before the first load
// step a wireframe structure window shows the undeformed structure (on
// paper, the option window its listing); a load-step picture needs the
// current step loaded.
Picture ChoosePicture(const WindowState& w, bool printing);

// The picture of one load step of the clock (WM_STEP_CHANGED), and whether
// the structure window's load number label follows it (not on a buckling
// mode, which the clock swings without a load step). `rotating`:
// the slot's own rotation flag (clock mode 1 turns only those windows).
struct StepPicture {
    Picture picture = Picture::nothing;
    bool label = false;
};
StepPicture ChooseStepPicture(const WindowState& w, int clock_mode, bool rotating);

// The solver's load step that stored step `stored` was written at:
// `stored` times the output interval (an interval below 1 counts as 1),
// every stage ending on a multiple of it. Every window, dialog and table
// names a stored step by it, as the solver's own windows do.
int SolverLoadStep(int stored, int output_interval);

// The label of a structure window at stored load step `stored` (the
// clock's time): "Load No.: %5d " with the solver's load step the step was
// written at (`stored` times the output interval, every stage ending on a
// multiple of it), as the solver's windows number it, and the stored step
// beside it where the two differ: "Load No.:    80 (stored step 8)".
std::string LoadNumberLabel(int stored, int output_interval);

// One tick of the load-step clock with one clock unit `unit` a load step:
// clock mode 2 advances by the steps per tick; past `end_time` + 0.1 unit
// the clock starts again from step 0 and time 0 (nothing is sent; the
// answer is false). Modes 0 and 1 turn the rotation counter. Otherwise
// send(slot) for every registered window in slot order, and true.
bool TickLoadSteps(dynview::AnimationClock& c, float unit, float end_time, const appkit::ResultRegistry& registry,
                   const std::function<void(int slot)>& send);

}  // namespace statview
