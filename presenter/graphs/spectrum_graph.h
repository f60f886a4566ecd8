// presenter/graphs/spectrum_graph.h, namespace dynview
// The Fourier spectrum window's picture: the raw amplitude spectrum and,
// with a spectral window, the smoothed one over it, against frequency on
// a linear axis or against period on the logarithmic axis from 10^-1.5 s
// to 10 s.
//
// Screen layout in a client area w x h: W = w - 30 from x0 = 15, H = h - 30
// above y0 = h - 20.
#pragma once

#include <span>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/frame/print_frame.h"

namespace dynview {

inline constexpr ui::Colour SPECTRUM_BACKGROUND = ui::rgb(0, 20, 80);

// The spectrum of the window: N raw amplitudes then N smoothed ones
// (index j the frequency j / (N dt)); F of them shown.
struct SpectrumView {
    std::span<const float> spectrum;
    int n_fft = 0;
    int points = 0;          // F
    float dt = 0.0f;
    float max_amplitude = 0.0f;
    int window_kind = 0;     // 0: no smoothed curve
    int axis_kind = 0;       // 1 frequency, else period
};

// DrawSpectrumGraph  Background, amplitude labels and grid, the axis of the
// chosen kind, the curves. The amplitude axis is AXIS_TICKS of the largest
// amplitude (1.0 for a spectrum of zeros).
void DrawSpectrumGraph(appkit::Canvas& c, int width, int height, const SpectrumView& s);

// PrintSpectrumGraph  The same graph on paper in `frame`: origin 2u right
// of its left on its bottom edge (u = page.lineHeight), its full width and
// height; axes, ticks (the 1 s line too) and grid in the black pen 1,
// labels black in the print text font, amplitude labels 4u left of the
// axis, tick labels u below it, the axis, graph and vertical titles below
// and left; the raw curve in pen 3 and the smoothed one in pen 5, in colour
// 2-pixel blue and red. No ground is filled.
void PrintSpectrumGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame,
                        const SpectrumView& s);

}  // namespace dynview
