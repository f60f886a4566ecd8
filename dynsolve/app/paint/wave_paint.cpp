// dynsolve/app/paint/wave_paint.cpp, namespace dyn::app
#include "dynsolve/app/paint/wave_paint.h"

#include "dynsolve/app/paint/dc_canvas.h"

namespace dyn::app {

// The graph is laid out for the full extent of the dc and drawn through paint_through_bitmap
// rather than straight onto it. The result is 0 on every call.
int paint_wave_buffered(CDynviewwave& graph, ui::DC& dc)
{
    const ui::Size size = dc.size();
    paint_through_bitmap(dc, [&](Canvas& c) { graph.PaintWave(c, size.cx, size.cy); });
    return 0;
}

void update_wave(CDynviewwave& graph, ui::DC& dc, float t, std::span<const float> displacements,
                 const RecordTiming& timing)
{
    const ui::Size size = dc.size();
    // A kind 0 graph only has its time marker moved, directly on the dc; kind 1 gains one more
    // value through the bitmap. For other kinds nothing is drawn.
    if (graph.kind() == 0) {
        DcCanvas canvas(dc);
        graph.MoveTimeMarker(canvas, size.cx, size.cy, t);
    } else if (graph.kind() == 1) {
        paint_through_bitmap(dc, [&](Canvas& c) {
            graph.AppendNodeValue(c, size.cx, size.cy, t, displacements, timing);
        });
    }
}

}  // namespace dyn::app
