// presenter/graphs/print_page.h, namespace dynview
// The head every graph print form writes on its page: the load conditions
// of the case in the left half (static load files, earthquake waves with
// their maximum accelerations, the initial displacement with its
// coefficient), the form's own lines in the right half, then the running
// top moved below the longer column and the print frame fitted to the
// window's proportions in what is left of the page.
//
// The page is the printed page's layout (print_area = the page body, its
// top the running top; lineHeight = the print character unit u). Lines
// stand d = int(0.9 u) apart, values 12 u right of their labels.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/frame/load_cases.h"
#include "presenter/frame/print_frame.h"

namespace dynview {

// The fonts of a printed graph page for the unit u: "ＭＳ　明朝" u high for
// titles and tick labels, "Times New Roman" int(0.8 u) high for the head.
ui::Font print_text_font(int u);
ui::Font print_value_font(int u);
int print_line_step(int u);   // d = int(0.9 u)
// The vertical print font: the print text font turned to run upwards.
ui::Font print_vertical_font(int u);
// Width of the graded black print pen k (1..5) of the page's line widths:
// pens 1 and 2 the member width + 1 and + 2, pens 3 to 5 the other width
// + 3 to + 5.
int black_print_pen_width(const PrintPageLayout& page, int k);

// The dashes of printed series k (from 0) of a graph whose series print in
// `colours`: solid for the first series of a colour, then dash, dot,
// dash-dot and dash-dot-dot for the next ones of the same colour (over
// again after five). A black print, all its series black, thus dashes each
// series its own way, and a colour print only the series that repeat a
// colour; the legend's sample takes the same pen as its curve.
ui::PenStyle print_series_dash(std::span<const ui::Colour> colours, int k);
// Selects series k's pen: its colour, `width` and print_series_dash.
void print_series_pen(appkit::Canvas& c, std::span<const ui::Colour> colours, int k, int width);

// The page title at the title position in the print text font.
void PrintPageTitle(appkit::Canvas& c, const PrintPageLayout& page, const std::string& title);

// PrintLoadConditions  The load-condition block at the page's left edge
// from the running top + d down; returns the lines written (0 to 11, one
// more with the time line of the one-step windows, `time` not null).
// A file name is printed up to its first blank.
int PrintLoadConditions(appkit::Canvas& c, const PrintPageLayout& page, const LoadCaseSummary& loads,
                        const float* time = nullptr);

// The form's own column in the right half: (label, value) lines, a value
// with an empty text left out. Returns the lines written.
int PrintRightColumn(appkit::Canvas& c, const PrintPageLayout& page,
                     const std::vector<std::pair<std::string, std::string>>& lines);

// The same lines in the left half, where the load conditions stand on
// the other pages (the mode window's page has none).
int PrintLeftColumn(appkit::Canvas& c, const PrintPageLayout& page,
                    const std::vector<std::pair<std::string, std::string>>& lines);

// Moves the running top below the head (max(L, R) line steps) and fits
// the frame of a client area of client_width x client_height into the rest
// of the page; returns the scale.
float FitBelowHead(PrintPageLayout& page, int left_lines, int right_lines, int client_width, int client_height,
                   appkit::PrintFrame& frame);

}  // namespace dynview
