// builderkit/app/logic/print_model.h, namespace sm::app
// The printed picture of a builder's structure window: the window's picture
// fitted into the page below its listing, its frame, and the model drawn
// into it with the window's display options (a highlighted member group,
// the boundary symbols, the member axes, the mass marks), in the pens of the page's colour
// mode and with symbol sizes scaled by the print scale.
#pragma once

#include <array>
#include <span>
#include <string>

#include "appkit/logic/canvas.h"
#include "appkit/logic/option_settings.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/logic/structure_view.h"
#include "builderkit/core/builder_model.h"

namespace sm::app {

// The picture's rectangle on the page, printer device units.
struct PrintFrame {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The page's drawing area below the header; `top` already moved past the
// listing lines.
struct PrintArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The print settings the drawing takes: colour mode (0 black and white, 1
// colour), the line width L of "Line width for other graph", the thin and
// thick black widths, the frame fill and the page's line height u; and what
// Comments of Graph (dialog 160) keeps besides: the page comment and the
// line width for members.
struct PrintSettings {
    int colourMode = 0;
    int graphLineWidth = 3;
    int thinBlack = 2, thickBlack = 4;
    ui::Colour frameFill = ui::rgb(0, 80, 130);
    int lineHeight = 0;
    std::string comment;
    int memberLineWidth = 3;
};

// CDynviewView::SetPrintFrame  Fits a picture of w x h window pixels into an
// area of W x H: s = min(0.9 W / w, 0.7 H / h) (a zero size counts its
// factor as 1), centred horizontally on the area, its top 0.1 H below the
// area's top. Returns s and sets `frame` (each edge truncated toward zero).
float SetPrintFrame(const PrintArea& area, int areaWidth, int areaHeight, int pictureWidth, int pictureHeight,
                    PrintFrame& frame);

// CDynviewView::DrawPrintFrameFilled  Colour: the frame filled with the
// frame fill and a red 3-pixel border 0.4 u outside it; black and white: a
// 1-pixel black outline on the frame, nothing filled.
void DrawPrintFrameFilled(appkit::Canvas& c, const PrintFrame& frame, const PrintSettings& print);

// CDynviewView::DrawStructureModel  The members (the colour group in the
// thick black pen or red L), then with the options the boundary symbols
// (codes 1..5: square, triangle, triangle over one or two lines, circle;
// half size trunc(5 s)) and the circles of the nodes whose chosen mass is
// not 0. `points` holds the nodes' print points, truncated toward zero as
// they are drawn. The static-load arrows scale by a load normaliser that
// the builder never sets, so they stay empty. With the member-axes option
// and `axes` given, each member's local axes (PrintMemberAxes) before the
// mass marks.
struct MemberAxesPicture;
void DrawStructureModel(appkit::Canvas& c, const BuilderModel& m, std::span<const ScreenPoint> points,
                        const appkit::OptionSettings& options, const PrintSettings& print, float s,
                        const MemberAxesPicture* axes = nullptr);

// What the member axes are drawn from: the nodes' coordinates as the
// points were projected from them, the paper's mapping of a model point
// and the arrows' length (100 x the arrow magnification; a length not
// above 0, where the case gives no magnification, draws them 100 long, as
// a magnification of 1).
struct MemberAxesPicture {
    std::span<const ModelPoint> xyz;
    PictureMap paper;
    float length = 100.0f;
};

// CDynviewView::PrintMemberShape for members 1..nMembers: at each member's
// midpoint its local x (i node to j node), y and z axes, turned by the
// member's rotation angle as the solvers turn them, each a line of the
// arrow's length from the midpoint with two head strokes from 0.7 of it
// (display's MEMBER_AXIS_ARROWS): x in the thin black pen (colour: red L),
// y in the thick black pen (red L), z in the thin black pen (blue L). A
// member without two nodes of the table, or of zero length, draws nothing.
void PrintMemberAxes(appkit::Canvas& c, const BuilderModel& m, const MemberAxesPicture& axes,
                     const PrintSettings& print);

// The builder's title in the band of its printed page.
inline constexpr const char* PRINT_TITLE = "Modeler of 3-D Frame Structures";

// The accelerations' units of the builder's listing: the horizontal waves
// (X, Z) in cm/sec2, the vertical one (Y) in gal.
inline constexpr std::array<const char*, 3> ACCELERATION_UNITS{"cm/sec2", "gal", "cm/sec2"};

}  // namespace sm::app
