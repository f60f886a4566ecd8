// reportgen/app/logic/input_listing.h, namespace rg::app
// The input-data listing as the listing dialog writes it: the ticked
// sections of the structure, mass, fibre, R-O and load files, in the file
// order, into one text file, the sections not ticked read over. Plain code
// over the core's listing routines; the dialog shows the messages it
// returns, in order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reportgen/core/report_model.h"
#include "structure/casefiles/result_case.h"

namespace rg::app {

// The sections, in the dialog's check boxes' order of the listing: comment,
// node coordinates, local coordinates, boundary, elements, members,
// rotations, mass, fibre, R-O, S1, S2, D1, D2, D3.
enum ListingSection : int {
    LIST_COMMENT, LIST_NODES, LIST_LOCAL, LIST_BOUNDARY, LIST_ELEMENTS, LIST_MEMBER, LIST_ROTATION, LIST_MASS,
    LIST_FIBRE, LIST_RO, LIST_S1, LIST_S2, LIST_D1, LIST_D2, LIST_D3, LISTING_SECTIONS,
};
using ListingChoice = std::array<bool, LISTING_SECTIONS>;

// listing_sections_available  Which sections can be ticked: those of files
// the case has for input, and of the structure file's groups the model
// holds (a count of 0 leaves its section out).
ListingChoice listing_sections_available(const dyn::ResultCase& c, const rg::ReportModel& m);

// write_input_listing  Writes the listing of the chosen sections to `path`
// (the file replaced whole). Returns the messages of the steps that failed,
// empty when all went: a listing that does not open stops everything; a
// structure-file step that fails ends the structure file's part (its file
// is closed), the other files still follow.
std::vector<std::string> write_input_listing(const dyn::ResultCase& c, const rg::ReportModel& m,
                                             const rg::ReportInfo& info, const ListingChoice& chosen,
                                             const std::string& path);

}  // namespace rg::app
