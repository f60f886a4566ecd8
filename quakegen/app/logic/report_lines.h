// quakegen/app/logic/report_lines.h, namespace qg::app
// The text of the printed fitting report (page 0): the spectrum's name, the
// print comment (three lines at most), and the parameter block of the
// spectrum kind, formatted from the state as the page prints them.
#pragma once
#include <string>
#include <vector>

namespace qg::app {

struct QuakegenState;

struct ReportLine {
    int line = 0;            // the line of the page, from 0
    bool indented = false;   // the comment's lines stand right of their caption
    std::string text;        // CP932
};

// The lines of page 0 in order; a criterion that is not checked prints its
// reached value and its bound as 0.
std::vector<ReportLine> fitting_report_lines(const QuakegenState& s);

}  // namespace qg::app
