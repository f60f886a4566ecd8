// statview/shell/window_dispatch.cpp, namespace statview
#include "statview/shell/window_dispatch.h"

#include <algorithm>
#include <cstdio>

#include "appkit/logic/result_registry.h"
#include "statview/shell/commands.h"

namespace statview {

namespace {

// A load step's picture is drawn only once the window holds that step.
bool step_loaded(const WindowState& w) { return w.current_step <= w.loaded_steps; }

Picture solid_picture(int subkind)
{
    switch (subkind) {
    case SUB_OPTION: return Picture::solid_structure;
    case SUB_LOAD_STEP: return Picture::solid_load_step;
    case SUB_BUCKLING_MODE: return Picture::solid_mode;
    default: return Picture::nothing;
    }
}

Picture graph_picture(int picture_kind)
{
    switch (picture_kind) {
    case GRAPH_WAVE: return Picture::wave;
    case GRAPH_STORY_SHEAR: return Picture::story_shear;
    case GRAPH_ENERGY: return Picture::energy;
    default: return Picture::nothing;
    }
}

// The order of the tests matters. Solid windows are settled first, so they are never replaced by
// the undeformed wireframe at step 0, and on paper every solid subkind shares one picture. At step
// 0 a wireframe buckling-mode window also shows the undeformed structure.
Picture structure_picture(const WindowState& w, bool printing)
{
    if (w.solid) return printing ? Picture::solid_print : solid_picture(w.subkind);
    if (w.current_step == 0) {
        if (printing && w.subkind == SUB_OPTION) return Picture::option_listing;
        return Picture::undeformed;
    }
    switch (w.subkind) {
    case SUB_OPTION: return printing ? Picture::option_listing : Picture::rotating;
    // With 12 steps loaded, step 12 is drawn and step 13 gives no picture.
    case SUB_LOAD_STEP: return step_loaded(w) ? Picture::load_step : Picture::nothing;
    case SUB_BUCKLING_MODE: return Picture::buckling_mode;
    default: return Picture::nothing;
    }
}

}  // namespace

// Stress charts and sections are named here without regard to the loaded steps; only
// ChooseStepPicture holds them back until the current step is loaded.
Picture ChoosePicture(const WindowState& w, bool printing)
{
    switch (w.kind) {
    case KIND_STRUCTURE: return structure_picture(w, printing);
    case KIND_GRAPH: return graph_picture(w.picture_kind);
    case KIND_STATIC_LOAD: return Picture::static_load;
    case KIND_MEMBER_STRESS_CHART: return Picture::stress_chart;
    case KIND_MODE_TABLE: return Picture::mode_table;
    case KIND_SECTION: return Picture::section;
    default: return Picture::nothing;
    }
}

StepPicture ChooseStepPicture(const WindowState& w, int clock_mode, bool rotating)
{
    // Outside the time mode the clock only turns structures, so every other kind of window gets no
    // picture from the tick.
    if (clock_mode != dynview::CLOCK_TIME) {
        if (w.kind != KIND_STRUCTURE) return {};
        // Tested before the rotation flag, so a solid window gets its picture in these modes even
        // when `rotating` is false.
        if (w.solid) return {Picture::solid_structure, false};
        if (clock_mode == dynview::CLOCK_ROTATE_CHOSEN && !rotating) return {};
        return {Picture::rotating, false};
    }
    switch (w.kind) {
    case KIND_STRUCTURE: {
        if (w.solid) return {solid_picture(w.subkind), true};
        switch (w.subkind) {
        // Unlike a paint, a clock step does not look for step 0 here: the option window gets the
        // rotating picture from the start.
        case SUB_OPTION: return {Picture::rotating, true};
        case SUB_LOAD_STEP: return {step_loaded(w) ? Picture::load_step : Picture::nothing, true};
        case SUB_BUCKLING_MODE: return {Picture::buckling_mode, false};
        default: return {Picture::nothing, true};
        }
    }
    case KIND_GRAPH: return {graph_picture(w.picture_kind), false};
    case KIND_STATIC_LOAD: return {Picture::static_load, false};
    case KIND_MEMBER_STRESS_CHART: return {step_loaded(w) ? Picture::stress_chart : Picture::nothing, false};
    case KIND_SECTION: return {step_loaded(w) ? Picture::section : Picture::nothing, false};
    // A mode table ends here too: it does not change with the load step and is drawn only by a
    // paint.
    default: return {};
    }
}

int SolverLoadStep(int stored, int output_interval) { return stored * std::max(output_interval, 1); }

std::string LoadNumberLabel(int stored, int output_interval)
{
    char text[64];
    std::snprintf(text, sizeof text, "Load No.: %5d ", SolverLoadStep(stored, output_interval));
    std::string label = text;
    // Compared after the same lower limit as in SolverLoadStep, so an interval of 0 or below does
    // not add a stored step equal to the number already shown.
    if (std::max(output_interval, 1) != 1) label += "(stored step " + std::to_string(stored) + ")";
    return label;
}

bool TickLoadSteps(dynview::AnimationClock& c, float unit, float end_time, const appkit::ResultRegistry& registry,
                   const std::function<void(int slot)>& send)
{
    if (dynview::ClockTickAndBroadcast(c, unit, end_time, registry, send)) return true;
    // Time and step go back together; resetting only one would leave the clock naming a step that
    // does not belong to its time.
    c.current_time = 0.0f;
    c.current_step = 0;
    return false;
}

}  // namespace statview
