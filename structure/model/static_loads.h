// structure/model/static_loads.h, namespace statsolve
// The point loads of the static load cases, "sload1" and "sload2" (kinds 3
// and 4): the static solver's input stage reads them into its load table,
// and the presenter of static results reads them to draw the loads.
#pragma once

#include "structure/model/model_records.h"
#include "structure/model/static_records.h"

namespace statsolve {

// READ_LOAD_POINTS_STATIC  Point loads of the active load cases: case c
// (load_point(c) not 0) from kind c + 2 ("sload1", "sload2"), a count then
// node number and six loads per record; a later record of a node replaces
// an earlier one. Opens and closes unit 5 itself.
// table      out     (3, 6, n_point), sized and cleared here.
// control    in/out  load_point(c) := 0 for a case whose file fails to open.
// code       out     0 read; the open's code (1 not permitted, 2 missing) of
//                    the first case that failed, even when a later case
//                    opens; 3 a malformed or short file, or a node number
//                    outside 1..n_point (logged; the file's later records
//                    are not read).
void READ_LOAD_POINTS_STATIC(dyn::LoadPointTable& table, const ParameterRecord& counts,
                             ControlRecord& control, int& code);

}  // namespace statsolve
