// dynsolve/app/paint/wave_paint.cpp, namespace dyn::app
#include "dynsolve/app/paint/wave_paint.h"

#include "dynsolve/app/paint/dc_canvas.h"

namespace dyn::app {

int paint_wave_buffered(CDynviewwave& graph, ui::DC& dc)
{
    const ui::Size size = dc.size();
    if (size.cx <= 0 || size.cy <= 0) return 0;
    ui::Bitmap bitmap(size.cx, size.cy);
    {
        ui::DC memory(bitmap);
        DcCanvas canvas(memory);
        graph.PaintWave(canvas, size.cx, size.cy);
    }
    ui::DC memory(bitmap);
    dc.bit_blt(0, 0, size.cx, size.cy, memory, 0, 0, ui::SRCCOPY);
    return 0;
}

void update_wave(CDynviewwave& graph, ui::DC& dc, float t, std::span<const float> displacements,
                 const RecordTiming& timing)
{
    const ui::Size size = dc.size();
    if (graph.kind() == 0) {
        DcCanvas canvas(dc);
        graph.MoveTimeMarker(canvas, size.cx, size.cy, t);
        return;
    }
    if (graph.kind() != 1 || size.cx <= 0 || size.cy <= 0) return;
    ui::Bitmap bitmap(size.cx, size.cy);
    {
        ui::DC memory(bitmap);
        DcCanvas canvas(memory);
        graph.AppendNodeValue(canvas, size.cx, size.cy, t, displacements, timing);
    }
    ui::DC memory(bitmap);
    dc.bit_blt(0, 0, size.cx, size.cy, memory, 0, 0, ui::SRCCOPY);
}

}  // namespace dyn::app
