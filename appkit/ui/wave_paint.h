// appkit/ui/wave_paint.h, namespace appkit
// The graph object on a window: every full painting goes through a memory
// bitmap of the client size and one copy, so that the graph does not flicker
// while the analysis redraws it after every chunk; the marker moves on the
// window's own picture.
#pragma once

#include <span>

#include "appkit/logic/wave_graph.h"
#include "platform/ui/dc.h"

namespace appkit {

// PaintWaveBuffered: caption and curve through a memory bitmap; 0.
int paint_wave_buffered(CDynviewwave& graph, ui::DC& dc);

// UpdateByKind: kind 0 moves the time marker to t, kind 1 appends the
// node's value of `displacements` and paints the graph anew.
void update_wave(CDynviewwave& graph, ui::DC& dc, float t, std::span<const float> displacements,
                 const RecordTiming& timing);

}  // namespace appkit
