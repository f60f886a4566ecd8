// modelwork/store/info_file.h, namespace mw
// The information file ("info", kind 19): what the builder needs back that
// the solvers do not: storeys and grid lines with their labels, heights and
// spans, the grid origin, the grid zone table and the grid nodes, the grid
// position of every node, the second half of every element record with its
// texts, the section parameters, the floor records and the member models.
// Written with the structure file; read at start-up after it.
#pragma once

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_data.h"

namespace mw {

inline constexpr int KIND_INFO = 19;
inline constexpr int INFO_UNIT = 29;

// WRITE_INFORMATION_DATA: the file on an open unit. Deleted floor records
// are dropped from the store first and the corner lists closed up; member
// models are numbered in the store as the file numbers them. Texts are
// written in their full widths, a NUL as a blank.
void WRITE_INFORMATION_DATA(const int& unit, ModelStore& s);

// The start-up reading of the whole file: the header (READ_INFO_FILE, with
// its defaults: n_level n_storey + 1, span counts the line counts - 1, one
// line in a direction without lines, and the plane-frame flag), the grid
// arrays allocated for it, then the body (READ_INFORMATION_DETAILS) with
// the floor and member-model arrays grown between its two parts.
// report.status  -1 the case does not list the file or it does not open
//                   (the header's defaults hold, grids allocated for them);
//                0  read; an end of file in the first part loads the model
//                   without floors and member models, in the second keeps
//                   what was read;
//                3  refused: a count below 0, or a line naming an element,
//                   member, member model or entry outside the model: the
//                   message names the file and its record; the floors and
//                   member models are dropped.
void load_info_file(const ModelCase& c, ModelStore& s, ReadReport& report);

}  // namespace mw
