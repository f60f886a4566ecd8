// presenter/shell/structure_readers.h, namespace dynview
// The start-up readers of the model beyond what the display model's
// structure reader gives: the arbitrary member models' description file
// ("Scom_M"), the section data file ("sectio") whose entries become display
// elements after the structure file's, the arbitrary items of each element
// and the section each element shows.
#pragma once

#include "presenter/shell/case_access.h"
#include "presenter/shell/result_store.h"

namespace dynview {

inline constexpr int SECTIO_UNIT = 19;
inline constexpr int KIND_SECTIO = 60;
inline constexpr int KIND_SCOM_M = 65;

// READ_ARBITRARY_MODELS  The arbitrary models of the description file into
// the store's tables, each by its own number (row = number - 51): the
// internal element kinds (7 stored as 1, 8 as 6) and length fractions, the
// layout by position along the member (the kind at each position, the
// second position moved behind the last when there are three or more), the
// point kind by the largest position (3 -> kind 3, 4 -> 2, 5 -> 4, else 1)
// and that position as the model's section count (model.arbitrary_sections,
// every count starting at 0),
// the output items and the first of them; arbitrary_fibre_max raised to the
// largest count of fibre (kind 2) items of one model. Every point kind
// starts at 1. The file is read through the structure model's reader of
// it: a file that does not open, or that it refuses (a model number outside
// 51..70, more than 100 internal elements, a kind outside 1..50, a damaged
// record), leaves the tables as they were.
// status  out  0 read; 1 the case lists no such file for input or it does
//              not open; 2 refused.
void READ_ARBITRARY_MODELS(const DynCase& c, DynResultStore& store, int& status);

// The solver's case table (dyn::CaseFileTable) loaded from the presenter's
// case, for the structure model's readers and the load conditions of the
// printed pages that find the case's files through it; false when the case
// control file could not be read.
bool load_solver_case_table(const DynCase& c);

// Layout of one model from its kinds and positions along the member (both
// for internal elements 1..n, positions from 1, 0 for none): the kind at
// each position, the second moved behind the last; returns the largest
// position. layout gets at least ten entries cleared.
int ARBITRARY_LAYOUT(std::span<const std::int32_t> kinds, std::span<const std::int32_t> positions,
                     std::span<std::int32_t> layout);

// READ_SECTIO_HEADER  Opens the section data file on unit 19 and reads its
// head: the entry count S, one integer, the real factor F. The unit stays
// open for READ_SECTIO_RECORDS when S > 0 and is closed otherwise.
// element_count  in/out  plus S.
// entries        out     S; 0 when the case lists no file, it does not open,
//                        its head is missing or malformed, or S is negative
//                        or beyond the display's largest count.
// factor         out     F (unchanged when not read).
void READ_SECTIO_HEADER(const DynCase& c, std::int32_t& element_count, std::int32_t& entries, float& factor);

// READ_SECTIO_RECORDS  The S entries of the section data file from the open
// unit 19, as elements element_count - S + 1 onward, one per entry taken,
// in record order; closes unit 19. Entry: input mode u, member d, kind e,
// reals r1..r6. A kind-11 entry is dropped (it is taken only for a member
// whose element has point kind 11, which no element has). A taken entry
// gives its element type e, family 2 for e = 11 else 1, point kind e for 1..4
// and 1 otherwise, and becomes member d's element; its section values at
// the kind's points by u: 0 one record of seven reals per point (values 4,
// 5, 6) and a closing record of two; 1 anp = 3.1415927 r3 r4 F, ampy = ampz
// = r3 r4 r4 F at every point; 10 anp = r4, ampy = ampz = 1 at points 1, 2;
// 11 anp = r6, ampy = ampz = r5 at points 1, 2. An entry naming a member
// outside 1..M is read and refused (no element). A record that is missing
// or not numbers ends the reading there.
void READ_SECTIO_RECORDS(DynResultStore& store, const std::int32_t& entries, const float& factor);

// Gives the arbitrary-model elements (types 51..70) the point kind of their
// model (1 for a kind outside 1..4) and their section values at its points.
void APPLY_ARBITRARY_POINT_KINDS(DynResultStore& store);

// element_main_section of every element: the last section number of a
// fibre, MS or hinge model (types 11, 15, 21, 31: the second; 12, 22, 32:
// the third), the integer of a type 7 element's extra record, or for an
// arbitrary element item j of its list, j the first output item of its
// model (item 1 when j is 0; 0 for an empty list or j beyond the list); 0
// for the others. Sized to E here.
void ELEMENT_MAIN_SECTIONS(DynResultStore& store);

}  // namespace dynview
