// statview/frame/print_pictures.h, namespace statview
// The print forms of Statview's pictures on a page whose furniture is
// drawn (presenter/ui's page frame): the picture's title in the page header,
// a text block of the static analysis (the load factors of the step, the
// input files, the stages of the incremental methods) beside a column of
// what the picture shows, and the picture fitted below them into its print
// frame (SetPrintFrame), clipped to it.
//
// Text block, u the page's line height, L = trunc(0.9 u), (x0, top) the
// print area's top left: line k (from 1) of each column at top + k L; the
// left column's cells at x0 + c u, the right column's at xr + c u with
// xr = x0 + trunc(0.5 (right - x0)). The area's top then moves down by the
// longer column times L.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/frame/print_frame.h"
#include "presenter/frame/stress_chart.h"
#include "statview/frame/step_details.h"
#include "statview/frame/structure_scene.h"

namespace statview {

// One cell of a text line: its column in units u from the column's left.
struct TextCell {
    int column = 0;
    std::string text;
};
using TextLine = std::vector<TextCell>;

// The row format of the displacement-incremental points: the load-step
// picture's, and the panels' and option listing's.
inline constexpr const char* STEP_POINT_ROW = "%3d %3d %3d %5.2f ";
inline constexpr const char* PANEL_POINT_ROW = "%3d     %3d %3d    %5.2f ";

// The left column: with `with_load` the "Load" line of the step's factors,
// with `with_structure` the structure file; the static loads, the initial
// displacement with its coefficient, the load-incremental stages three to
// a line, the displacement-incremental points two to a line.
std::vector<TextLine> load_block(const ScontlDetails& d, bool with_load, bool with_structure,
                                 const char* point_row);

// Writes the title and both columns and fits the picture below them:
// returns the print scale and sets `frame`. `frame_margin`: what the frame
// drawn round the picture adds on either side of it (panel_frame_margin
// for the wide panel frame), kept inside the print area with it.
// The wide panel frame's reach beyond its picture on either side: 2.2
// lines of the page.
int panel_frame_margin(const dynview::PrintPageLayout& layout);
float write_text_block(appkit::Canvas& c, dynview::PrintPageLayout& layout, const std::string& title,
                       const std::vector<TextLine>& left, const std::vector<TextLine>& right, int client_width,
                       int client_height, dynview::FrameRect& frame, int frame_margin = 0);

// What the print forms read besides the scene.
struct PrintInputs {
    ScontlDetails details;
    int client_width = 0, client_height = 0;
    int member_list_on = 0;
    std::array<int, 10> member_list{};
};

// CDynviewView::DrawGraphLegendMarks  The marks of the member-graph legend
// at the anchor: with lines, a black 4-pixel (green of the other line
// width in colour) and a black 2-pixel (blue) line 2u long; with circles,
// black 2-pixel circles of radius r and r / 2.
void DrawGraphLegendMarks(appkit::Canvas& c, const dynview::PrintPageLayout& layout, int graph_kind,
                          const dynview::LegendAnchor& anchor, float r);

// CDynviewView::PrintResponseFrame  "Displacements of Structure", the text
// block, the print frame, the legend strip with its marks when member
// graphs or colours are shown, then the displaced frame of load step
// `step` with its layers and the searched item. Returns the print scale.
float PrintResponseFrame(appkit::Canvas& c, const StatScene& s, dynview::PrintPageLayout& layout,
                         const PrintInputs& in, int step, std::vector<float>& xy, dynview::StationTables& tables);

// CDynviewView::PrintModeFrame  "Buckling mode of structure" with the
// mode's number and critical load factor in the title, and no text block;
// the print frame, the frame displaced by the mode shape times `factor`,
// its straight members and marks.
float PrintModeFrame(appkit::Canvas& c, const StatScene& s, dynview::PrintPageLayout& layout,
                     const PrintInputs& in, std::span<const float> mode, float factor, int mode_number,
                     double load_factor, std::vector<float>& xy);

// The printed title of buckling mode `mode_number`.
std::string BucklingModeTitle(int mode_number, double load_factor);

// The printed form of CDynviewView::DrawUndeformedStructure (a window
// before its first load step): no title, the print frame and the
// undeformed frame with its marks.
float PrintUndeformedStructure(appkit::Canvas& c, const StatScene& s, dynview::PrintPageLayout& layout,
                               const PrintInputs& in, std::vector<float>& xy);

// CDynviewView::PrintOptionFrame  The listing of the input files and
// stages, the marks shown on the right, the print frame's border, the
// undeformed frame with the marks. Colour printing makes the page print in
// colour.
float PrintOptionFrame(appkit::Canvas& c, const StatScene& s, dynview::PrintPageLayout& layout,
                       const PrintInputs& in, std::vector<float>& xy);

// CDynviewView::PrintMemberStressWindow  "Nondimensional Stress and plastic
// function of Member", the text block with the number of members of the
// chart, the panel frame and the chart of `chain` at load step `step`.
float PrintMemberStressWindow(appkit::Canvas& c, const StatScene& s, dynview::PrintPageLayout& layout,
                              const PrintInputs& in, const dynview::ChainSpans& chain, int step);

// What the printed section window lists of its section object, and how it
// prints its picture into the frame with the print scale.
struct SectionPanel {
    int member = 0;
    int position = 0;      // 1 i end, 2 j end, 3 centre
    int expression = 0;    // 1, 2 fibres; 0, 3 the section; 4 springs
    int fibre = 0;
    std::function<void(appkit::Canvas&, const dynview::FrameRect&, float)> print;
};

// CDynviewView::PrintSectionStressStrain  "Stress and Strain of Member's
// Section", the text block with the member, the section position and the
// fibre, the legend strip for a section picture in colour printing, the
// panel frame and the section's own picture clipped to the frame.
float PrintSectionStressStrain(appkit::Canvas& c, dynview::PrintPageLayout& layout, const PrintInputs& in,
                               const SectionPanel& section);

}  // namespace statview
