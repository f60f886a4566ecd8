// appkit/ui/wave_paint.cpp, namespace appkit
#include "appkit/ui/wave_paint.h"

#include "appkit/ui/dc_canvas.h"

namespace appkit {

// Paints the wave graph at the size of the device context: full paintings go through a memory
// bitmap, while the time marker of kind 0 is moved directly on the window's existing picture.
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
    // A graph of another kind than 0 or 1 is left as it is.
    if (graph.kind() == 0) {
        DcCanvas canvas(dc);
        graph.MoveTimeMarker(canvas, size.cx, size.cy, t);
    } else if (graph.kind() == 1) {
        paint_through_bitmap(dc, [&](Canvas& c) {
            graph.AppendNodeValue(c, size.cx, size.cy, t, displacements, timing);
        });
    }
}

}  // namespace appkit
