// presenter/frame/print_pictures.h, namespace dynview
// The print forms of the structure pictures: a title, two columns of
// captions (the load case on the left, the display settings on the right)
// and below them the picture fitted into the rest of the print area, drawn
// with the print twins of the projections and the page's pens.
//
// Caption layout, h the line height of the page, step = trunc(0.9 h),
// (L, T, R, B) the print area and C = L + trunc((R - L) / 2): left labels at
// L with their values at L + 12 h, right captions at C with their values at
// C + 18 h, the first line of each column at T + step and each further line
// one step lower. The area's top then moves down by the longer column's
// lines times step and stays there for the rest of the page.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/print_page.h"
#include "presenter/frame/load_cases.h"
#include "presenter/frame/pictures.h"
#include "presenter/frame/print_frame.h"

namespace dynview {

// What a print form reads besides the scene.
struct PrintContext {
    double time = 0.0;                 // the current time [s]
    LoadCaseSummary loads;             // GET_LOAD_CASES of this print
    int client_width = 0, client_height = 0;   // the window's picture
    int memberListShown = 0;
    std::array<int, 10> memberList{};
    float graphCircleMagnification = 1.0f;
    // The analysis stage whose modes the page shows: the number of the
    // frequency file's table (1 first, 2 second stage), 0 when unknown.
    int mode_stage = 0;
};

// One caption line: a label and its value text (empty when none); the
// columns are written by the kit (appkit/logic/print_page.h).
using appkit::CaptionLine;

// The left column of the load cases: "Time" (when asked), the static loads,
// the waves with their maximum accelerations, the initial displacement with
// its coefficient; file names up to their first blank.
std::vector<CaptionLine> load_case_lines(const LoadCaseSummary& loads, bool with_time, double time,
                                         bool blank_after_name = true);

// Writes a title and the two columns, lowers the area's top and fits the
// picture (SetPrintFrame): returns the print scale and sets `frame`.
float write_captions(appkit::Canvas& c, PrintPageLayout& layout, const std::string& title,
                     const std::vector<CaptionLine>& left, const std::vector<CaptionLine>& right, int client_width,
                     int client_height, FrameRect& frame);

// CDynviewView::PrintResponseFrame  Title by responseKind, the captions,
// the frame outline, the plastic legend when graphKind or memberColouring
// is not 0 with the marks of its graph caption (circles of radius s x
// graphCircleMagnification, or lines), then the displaced frame with its
// layers.
// `scene` gives the model, results, settings and view; its frame and print
// fields are set here. Returns the print scale.
float PrintResponseFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                         const PrintContext& in, int step, std::vector<float>& xy, StationTables& tables,
                         LegendAnchor& anchor);

// CDynviewView::PrintModeDecompositionFrame  The same captions, then
// "+ Practical displacement" and the "Mode number :" lines of the chosen
// modes (five to a line), the outline, the actual frame when arrowKind is
// not 0, the decomposed frame with its layers (no arrows).
float PrintModeDecompositionFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                                  const PrintContext& in, int step, const DecompositionSet& set,
                                  const std::array<int, 20>& mode_numbers, std::vector<float>& xy,
                                  StationTables& tables);

// CDynviewView::PrintModeFrame  "Mode Displacement of Structure", the
// analysis stage of the modes, the mode number, frequency and natural
// period (a mode shape is no state of the run: no time), the direction
// caption; the
// caption block at least four lines high; the mode's frame with the
// straight members. omega the circular frequency [1/s].
float PrintModeFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout, const PrintContext& in,
                     const ModeShape& mode, int mode_number, double omega, std::vector<float>& xy);

// CDynviewView::PrintMaxStressFrame  With "Color printing" the page prints
// in colour. The title and side caption of maxStressKind and maxStressSide,
// the load cases without the time, the limit lines of the limit mode; the
// print frame, then the undeformed frame with its members and the maximum
// stress circles.
float PrintMaxStressFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                          const PrintContext& in, std::vector<float>& xy);

// CDynviewView::PrintMaxDisplacementFrame  With "Color printing" the page
// prints in colour. Title by responseKind; the time and load cases, then
// the range line of the kind with extremes (e, e + 4) of the eight
// MaximumExtremes (none for the absolute displacement), then the initial
// displacement; on the right the maximum window's member list when shown.
// The print frame, both envelope halves (white in colour, else black), the
// current step's frame over them (red of the other line width in colour,
// else 1-pixel black).
float PrintMaxDisplacementFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                                const PrintContext& in, int step, const std::array<float, 8>& extremes,
                                std::vector<float>& xy);

// The files of the option print: the structure file and the static loads
// and waves the case lists (the initial displacement has no line here),
// the accelerations in gal.
using appkit::OptionFiles;

// CDynviewView::PrintOptionFrame  The title naming the frame's shape, the
// files of the case on the left, the option marks asked for on the right;
// the print frame, then the undeformed frame with the option marks.
float PrintOptionFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout, const PrintContext& in,
                       const OptionFiles& files, std::vector<float>& xy);

// ": %s " with a file name field up to its first blank.
using appkit::file_name_value;

// The caption of a graphKind of the response prints (nullptr for a kind
// without one: 0, 8, 9).
const char* graph_caption(int kind);

// The direction caption of the time-response print.
const char* direction_caption(int displacementDirection);

}  // namespace dynview
