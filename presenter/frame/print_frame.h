// presenter/frame/print_frame.h, namespace dynview
// The arithmetic of a printed page: where the page furniture lies, the
// print area left for a window's picture, the fit of the picture below its
// captions (SetPrintFrame), and the backgrounds, borders and the plastic
// legend that the printed pictures draw on the kit's Canvas.
#pragma once

#include <array>

#include "appkit/logic/canvas.h"
#include "appkit/logic/print_page.h"
#include "presenter/frame/projection.h"

namespace dynview {

// The page's layout and furniture geometry are the kit's.
using appkit::PageGeometry;
using appkit::PrintPageLayout;
using appkit::outline_rect;
using appkit::page_geometry;

// CDynviewView::SetPrintFrame  Fits a picture of c x d window pixels into
// the area of a x b below the captions: s = min(0.9 b / d, 1.1 a / c) (a
// zero size counts the factor as 1), centred on the print area, its top
// 0.07 b below the area's top. Returns s and sets `frame`.
float SetPrintFrame(const PrintPageLayout& layout, int a, int b, int c, int d, FrameRect& frame);

// DrawPrintFrame (and its second entry DrawPrintFrameOutline): in colour,
// the frame filled with the print background and a 3-pixel red border
// trunc(0.4 u) outside it; else a 1-pixel black outline on the frame.
void DrawPrintFrame(appkit::Canvas& c, const PrintPageLayout& layout, const FrameRect& frame);
// DrawPrintFrameWide: the frame of the member-stress and section pages.
void DrawPrintFrameWide(appkit::Canvas& c, const PrintPageLayout& layout, const FrameRect& frame);

// DrawLegendBox  One cell of the colour legend (the kit's, which the
// builders' legends draw too).
using appkit::DrawLegendBox;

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
// DrawGraphCircleLegend  The marks beside the two labels of the graph
// caption, drawn from the anchor DrawPlasticLegend left: style 0 two
// circles of radius trunc(size) and trunc(size) / 2 with the black pen of
// member width + 1; style 1 two lines 2 u long to the right, the first with
// the black pen of other width + 3 (green in colour), the second with the
// black pen of member width + 1 (blue in colour), as the diagrams draw
// them. Nothing when graphKind is 0. size = print scale x the window's
// graph-circle magnification.
void DrawGraphCircleLegend(appkit::Canvas& c, const PrintPageLayout& layout, int graphKind,
                           const LegendAnchor& anchor, float size);

}  // namespace dynview
