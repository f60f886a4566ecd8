// quakegen/app/logic/report_lines.h, namespace qg::app
// The text of the printed report: the fitting (page 0) with the
// spectrum's name, the print comment (three lines at most) and the
// parameter block of the spectrum kind; the soil column (page 1) with its
// layer table; the surface motion (page 2). Formatted from the state as
// the pages print them.
#pragma once
#include <string>
#include <vector>

namespace qg::app {

struct QuakegenState;

// The caption of the print comment; the comment's own lines (indented)
// fill the box right of it, three lines high.
inline constexpr const char* COMMENT_CAPTION = "・コメント：";

struct ReportLine {
    int line = 0;            // the line of the page, from 0
    bool indented = false;   // the comment's lines stand right of their caption
    std::string text;        // CP932
    int column = -1;         // a cell of the layer table: column 0..5 (A..F)
};

// The heading of every page's band: the fitting and its spectrum for a
// generated wave; for a read wave, which has no fitting, the wave's name.
std::string report_heading(const QuakegenState& s);
// Whether page 0 prints graph `graph` (0..4): every graph of a generated
// wave, only those with data of a read wave (no target, envelope or
// fitted spectrum to frame).
bool report_prints_graph(const QuakegenState& s, int graph);

// The lines of page 0 in order; a criterion that is not checked prints its
// reached value and its bound as 0. A read wave (not generated) prints its
// name, samples and peaks instead: it has no fitting to report.
std::vector<ReportLine> fitting_report_lines(const QuakegenState& s);

// The lines of page 1: the title lines, the comment, the layer count (line
// 5), the table's two header rows (lines 7 and 8) and one row per layer
// from line 9; the last layer's thickness is "  ∞ " (the base).
inline constexpr int SOIL_TABLE_LINE = 6;   // the rule above the header
std::vector<ReportLine> soil_report_lines(const QuakegenState& s);

// The lines of page 2: the base motion, the parameters (the α2 bound 0
// when that criterion is off), the envelope, the comment and the maxima
// (line 11); a read wave's base motion is named by its file, without
// parameters or envelope.
inline constexpr int SURFACE_LAST_LINE = 11;
std::vector<ReportLine> surface_report_lines(const QuakegenState& s);

}  // namespace qg::app
