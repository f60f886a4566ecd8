// dynview/frame/print_frame.h, namespace dynview
// The arithmetic of a printed page: where the page furniture lies, the
// print area left for a window's picture, the fit of the picture below its
// captions (SetPrintFrame), and the backgrounds, borders and the plastic
// legend that the printed pictures draw on the kit's Canvas.
#pragma once

#include <array>

#include "appkit/logic/canvas.h"
#include "dynview/frame/projection.h"

namespace dynview {

// PrintPageLayout: the page being printed. print_area is left, top, right,
// bottom (a Windows rectangle); print forms lower its top as they write
// caption lines.
struct PrintPageLayout {
    std::array<int, 4> print_area{};
    int lineHeight = 0;
    std::array<int, 2> titlePosition{};
    int printInColour = 0;
    int colourPrinting = 0;
    ui::Colour printBackgroundColour = ui::rgb(0, 80, 130);
    int membersLineWidth = 3, otherLineWidth = 3;
};

// The furniture of a page of the drawing rectangle (L0, T0, R0, B0): band
// height b (H0 / 20, H0 / 18 in landscape), margins, the outer frame, the
// line height u = W / 58, the title position and the print area.
struct PageGeometry {
    int band = 0, half_band = 0, w20 = 0, w40 = 0;
    int left = 0, top = 0, right = 0, bottom = 0;   // outer frame
    bool landscape = false;                         // small title font for the band texts
    PrintPageLayout layout;
};
PageGeometry page_geometry(int L0, int T0, int R0, int B0);

// CDynviewView::SetPrintFrame  Fits a picture of c x d window pixels into
// the area of a x b below the captions: s = min(0.9 b / d, 1.1 a / c) (a
// zero size counts the factor as 1), centred on the print area, its top
// 0.07 b below the area's top. Returns s and sets `frame`.
float SetPrintFrame(const PrintPageLayout& layout, int a, int b, int c, int d, FrameRect& frame);

// The closed outline of (l, t)-(r, b) in the current pen: top, right,
// bottom, left.
void outline_rect(appkit::Canvas& c, int l, int t, int r, int b);

// DrawPrintFrame (and its second entry DrawPrintFrameOutline): in colour,
// the frame filled with the print background and a 3-pixel red border
// trunc(0.4 u) outside it; else a 1-pixel black outline on the frame.
void DrawPrintFrame(appkit::Canvas& c, const PrintPageLayout& layout, const FrameRect& frame);
// DrawPrintFrameWide: the frame of the member-stress and section pages.
void DrawPrintFrameWide(appkit::Canvas& c, const PrintPageLayout& layout, const FrameRect& frame);

// DrawLegendBox  One cell of the colour legend: levels 0..100 the colour
// scale, filled only; 101 a yellow and 102 a red box, w = right - left wide
// cells four w wide from 5 w (101) or 13 w (102) right of left, filled and
// outlined with `pen`; other levels nothing.
void DrawLegendBox(appkit::Canvas& c, int left, int top, int right, int bottom, int level, ui::Colour pen);

// The marks' anchor the circle legend draws from: x1, x2, y and style (0
// two circles, 1 two short lines).
struct LegendAnchor {
    int x1 = 0, x2 = 0, y = 0, style = 0;
};
// DrawPlasticLegend  The legend at the foot of a printed picture: in colour
// the bar of Nx/Np from -1.0 to 1.0 with its ticks, labels and the two
// plastic-domain samples; in every mode the graph caption of graphKind and
// its two labels, and the anchor of its marks.
void DrawPlasticLegend(appkit::Canvas& c, const PrintPageLayout& layout, int graphKind, LegendAnchor& anchor);

}  // namespace dynview
