// quakegen/app/ui/graph_paint.h, namespace qg::app
// The generator's graphs on a device context: the screen panels (each drawn
// off screen and copied into its rectangle, so nothing falls outside it,
// then titled below) and the printed graphs of the report. The convergence
// panel, the bedrock wave, the target, envelope, response and Fourier
// spectra, the site response's graphs 5 to 9 (and the bedrock wave of the
// printed soil page, 10); the layout and axes are those of graph_layout.h.
#pragma once
#include <vector>

#include "platform/ui/dc.h"
#include "quakegen/app/logic/graph_layout.h"

namespace qg::app {

struct QuakegenState;

// Panel colours of the screen.
inline constexpr ui::Colour PANEL_NAVY = ui::rgb(0, 20, 80);
inline constexpr ui::Colour PANEL_TEAL = ui::rgb(0, 150, 150);
inline constexpr ui::Colour PANEL_TEXT = ui::rgb(255, 255, 0);

class GraphPainter {
public:
    GraphPainter(const QuakegenState& s, int narrow) : s_(s), narrow_(narrow) {}

    // PaintGraph: panel `graph` of a client area `client` on the window's
    // context; its content when `content` is not 0.
    void PaintGraph(ui::DC& window, int graph, int content, ui::Size client) const;
    // PrintGraph: graph `graph` of a page whose graphs go into `area`, for
    // the print unit u.
    void PrintGraph(ui::DC& dc, int graph, int content, const GraphRect& area, float u) const;
    // The screen rectangle of `graph` in `client` (the layout's).
    static GraphRect screen_rect(int graph, ui::Size client);

private:
    void ClearGraphPanel(ui::DC& dc, const GraphRect& r) const;
    void DrawGraph(ui::DC& dc, int graph, const GraphRect& r) const;
    void DrawGraphTitle(ui::DC& dc, int graph, const GraphRect& r) const;
    // which 0 the base wave, other the target layer's.
    void DrawWaveGraph(ui::DC& dc, const GraphRect& r, int which = 0) const;
    void DrawSpectrum(ui::DC& dc, int graph, const PlotFrame& f, bool print, float u) const;
    // Graphs 8 and 9: the Fourier spectra at the target layer beside the
    // bedrock's, and the frequency response function.
    void DrawSoilSpectrum(ui::DC& dc, int graph, const PlotFrame& f) const;
    void SpectrumCurve(ui::DC& dc, const std::vector<float>& v, int NF, float T, const PlotFrame& f, bool skip_zero) const;
    // Graph 6: the column's S-wave velocity profile with its unit weights
    // and dampings.
    void DrawSoilProperties(ui::DC& dc, const PlotFrame& f) const;
    // Graph 7: the maximum strain of each layer over depth.
    void DrawStrainGraph(ui::DC& dc, const PlotFrame& f) const;
    // Depth labels, each left out that would overlap a box of `taken`.
    void DrawDepthAxis(ui::DC& dc, float D, float b, const PlotFrame& f,
                       const std::vector<ui::Rect>& taken = {}) const;
    void DrawLinearAxis(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f, int y) const;
    // The method whose equivalent-linear results are shown (0: none).
    int shown_method() const;
    void DrawEnvelope(ui::DC& dc, const PlotFrame& f, bool print, float u) const;
    void DrawConvergence(ui::DC& dc, const PlotFrame& f) const;
    void DrawPeriodGrid(ui::DC& dc, const PlotFrame& f, bool print) const;
    void DrawPeriodLabels(ui::DC& dc, const PlotFrame& f, int y, bool print, float u) const;
    // which 0 the base wave, other the target layer's.
    void PrintWaveGraph(ui::DC& dc, const GraphRect& r, float u, int which = 0) const;
    // The printed soil graphs 6 to 9 and their axes.
    void PrintSoilProperties(ui::DC& dc, const PlotFrame& f, int top, float u) const;
    void PrintStrainGraph(ui::DC& dc, const PlotFrame& f, int top, float u) const;
    void PrintSoilSpectrum(ui::DC& dc, int graph, const PlotFrame& f, float u) const;
    void PrintLinearAxis(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f, int y, float u) const;
    void PrintDepthAxis(ui::DC& dc, float D, float b, const PlotFrame& f, float u) const;
    void PrintGraphTitle(ui::DC& dc, int graph, const GraphRect& r, float u) const;
    float period_end() const;

    const QuakegenState& s_;
    int narrow_;
};

}  // namespace qg::app
