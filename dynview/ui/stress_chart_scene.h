// dynview/ui/stress_chart_scene.h, namespace dynview
// The member-stress chart over the result store: the scene of the chart
// (the model's members and capacities, the member results and plastic
// states of the loaded steps) built for one drawing, on the screen or in
// the print frame of a page.
#pragma once

#include <cstdint>
#include <span>

#include "appkit/logic/canvas.h"
#include "display/geometry_types.h"
#include "presenter/frame/print_frame.h"
#include "presenter/shell/result_store.h"

namespace dynview {

struct StressChartDrawing {
    std::span<const int> members;      // chain order, from 1
    std::span<const int> directions;   // +1 or -1 per member
    int loaded_steps = 0;              // the window's steps
    int step = 0;                      // the clock's step
};

// The dark background and the chart in a window of width x height.
void paint_stress_chart(appkit::Canvas& c, const DynResultStore& s, const StressChartDrawing& d, int width, int height);

// The print chart in `frame` of `page`: its line height, the user's colour
// choice and print line widths.
void print_stress_chart(appkit::Canvas& c, const DynResultStore& s, const StressChartDrawing& d,
                        const dyn::disp::DrawRect& frame, const PrintPageLayout& page);

}  // namespace dynview
