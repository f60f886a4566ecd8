// display/structure_display.h, namespace dyn::disp
// The structure file (kind 1 "struct") and the initial imperfection file
// (kind 16 "inidis") read into the display model, in two calls around the
// allocation: READ_STRUCT_COUNTS opens the file on unit 5 and reads up to the
// counts line; READ_STRUCTURE_DISPLAY reads the rest (nodes, local systems,
// boundary records, elements, members, rotations), centres the model,
// applies the imperfection, computes the member axes and turns rigid zones
// into fractions of the member length.
//
// Records are free-format. Failures become one line on the display log and
// loading goes on, as each routine says; nothing stops the load. Every
// number a record gives for a node, member or element is checked against
// its table before it is used: a node record or a rotation that names one
// outside is skipped, an element outside is taken as none, a member whose
// ends lie outside the nodes is a wrong record, as a coordinate, a rigid
// zone or an angle that is not finite is. A group of records that fails (nodes, local systems and
// boundaries; elements; members and rotations) ends the reading of the
// file there: the records after it would be read out of step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/display_case.h"
#include "display/display_model.h"
#include "display/static_display_model.h"

namespace dyn::disp {

inline constexpr int STRUCT_UNIT = 5;
inline constexpr int INIDIS_UNIT = 59;
// Largest count of any table the display accepts from a file: beyond it a
// count is a damaged file, not a model, and would ask for gigabytes.
inline constexpr std::int32_t MAX_DISPLAY_COUNT = 10'000'000;

// Section positions of a layout kind (2, 4, 3, 5), 0 outside 1..4.
int section_position_count(int layout_kind);

// READ_STRUCT_COUNTS  Opens the structure file on unit 5, skips its titles
// and reads the counts line. On a failure the counts are not written and
// unit 5 is closed: " Structure file is unreadable state " when the file
// does not open, a line naming the fault when the titles or counts cannot be
// read or a count is negative or above MAX_DISPLAY_COUNT.
void READ_STRUCT_COUNTS(const DisplayCase& c, int& n, int& e, int& m, int& b, int& l, int& r);

// SKIP_STRUCT_TITLES  From the current position of unit 5: the title count T,
// then T lines. status 0 read; 1 end of file or a malformed count (logged).
void SKIP_STRUCT_TITLES(int& status);

// READ_STRUCT_COUNTS_LINE  The counts line: N, E, M, B, L, R free-format; a
// line of five values gives R = 0. status 0 read, outputs written; 1 the line
// is missing, holds fewer than five integers, or a count is negative or
// above MAX_DISPLAY_COUNT (logged; outputs unchanged).
void READ_STRUCT_COUNTS_LINE(int& n, int& e, int& m, int& b, int& l, int& r, int& status);

// READ_STRUCTURE_DISPLAY  Reads from the current position of unit 5 to the
// end of the member rotations into `model` (allocated from its counts) and
// closes unit 5.
// origin_options          in  1 no option, 2 centre, per axis x, y, z.
// imperfection_switch     in  0: the inidis file is never opened.
// imperfection_amplitude  in  factor of the inidis offsets.
// fault                   out when given: "" when every record was read,
//                             else the log line of the first failure and,
//                             after a line end, its file, record and what
//                             was expected, for a message to the user.
void READ_STRUCTURE_DISPLAY(const DisplayCase& c, DisplayModel& model, const std::array<int, 3>& origin_options,
                            const int& imperfection_switch, const float& imperfection_amplitude,
                            std::string* fault = nullptr);

// READ_ELEMENTS_DISPLAY  The E element records on unit 5 (called by
// READ_STRUCTURE_DISPLAY): model type, class, layout kind, section number
// and capacities (Np, Mpy, Mpz, 1 when not positive) at the kind's positions;
// default rigid zones (two floats per element, from 0) into `rigid`.
// Section number: the extra record's as the type gives it, 0 for a type
// without one. A type outside 1..100 gets layout kind 1. An arbitrary model's
// list holds at most MAX_ELEMENT_LIST numbers (a longer or negative count is
// a malformed record). End of file or a malformed record logs its line and
// ends the pass.
inline constexpr int MAX_ELEMENT_LIST = 1000;
void READ_ELEMENTS_DISPLAY(DisplayModel& model, std::vector<float>& rigid);

// READ_SOLVER_DISPLAY_MODEL  The static programs' read of the same records,
// from the same position of unit 5, into a StaticDisplayModel (sized from
// its counts when it is not yet), closing unit 5. What differs:
// - section_no of types 11, 15, 21, 31, 12, 22, 32 is the sub-record's first
//   integer (the fibre section); section_refs keeps the sub-record's
//   integers (for type 7 its one integer in slot 1), or for types 51..70 the
//   list's place in arb_list (slot 1 from 1) and length (slot 2);
//   elem_model_no the record's closing integer;
// - an arbitrary model's list is held in STATIC_ELEMENT_LIST numbers: a
//   longer one is read whole and its section chosen from the first 100;
// - a member whose record gives no rigid zones keeps zero ones;
// - member_code, member_output and member_length are kept.
// axis_keep  in  per axis x, y, z: 1 the axis is not centred.
// Elements 1..element_count are read; the section-file entries behind
// them stay cleared.
// centres  out  per axis, the offset the centring took off the coordinates
//               as read, before the initial imperfection (0 where the axis
//               is kept), for levels that must move with the nodes.
// rolls    out  when given: per member (from 0) its principal-axis
//               rotation in degrees as the file gives it, 0 where none, for
//               a program that builds the members' axes by its own rule.
inline constexpr std::size_t STATIC_ELEMENT_LIST = 100;
// READ_ARBITRARY_ITEM_LISTS  A second pass over the structure file: the
// item lists of the arbitrary-model elements (types 51..70), whole and in
// element order, into model.arb_list (sized from arb_list_length by the
// first pass; a list beyond it is cut there). Unit 5 is opened and closed
// here.
// status  out  0 read; 1 the case lists no structure file for input, or its
//              head or a record before the end of the element records is
//              missing or malformed (logged; what was read stays); 2 the
//              file does not open.
void READ_ARBITRARY_ITEM_LISTS(const DisplayCase& c, StaticDisplayModel& model, int& status);
void READ_SOLVER_DISPLAY_MODEL(const DisplayCase& c, StaticDisplayModel& model, const std::array<int, 3>& axis_keep,
                               const int& init_imperfection, const float& amp_imperfection,
                               std::string* fault = nullptr, std::array<float, 3>* centres = nullptr,
                               std::vector<float>* rolls = nullptr);

}  // namespace dyn::disp
