// structure/model/dynamic_loads.h, namespace dyn
// The loads of a time-history run: ground accelerations in up to three
// directions (X, Y, up-down) from the earthquake wave files (kinds 57-59),
// rescaled to the peaks of the control data, and nodal loads whose
// distribution comes from the load files (kinds 5-7) and whose course in
// time follows the static loading stage.
#pragma once

#include <cstdint>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"

namespace dyn {

// ECHO_DYNAMIC_LOAD  Fills the switches of Dynamic_load from the control
// data, clears its widths and counts and echoes it under
// " 構造体：Dynamic_load".
// Dynamic_load  out  the record.
// load_s        in   3 static-load switches (1: a load curve).
// load_d        in   3 ground-motion switches (non-zero: a wave).
// amp_load_d    in   3 target peak accelerations [gal].
// load_mass     in   consistent-mass switch of the ground-motion loads.
void ECHO_DYNAMIC_LOAD(DynamicLoadRecord& Dynamic_load, Vec1<const int32_t> load_s,
                       Vec1<const int32_t> load_d, Vec1<const double> amp_load_d, const int& load_mass);

// READ_EARTHQUAKE_WAVES  Reads the wave files of the directions whose
// load_d is not 0 (file: a title line; N and dt; N accelerations in gal).
// pass          in      1 count pass: dt_load_dynamic(i) and n_load_dynamic
//                       (the longest wave); 2 data pass into WAVE_TABLE.
// WAVE_TABLE    out     pass 2: (3, n_load_dynamic); row i of a wave holds
//                       its N samples scaled so that the largest absolute
//                       value is amp_load_d(i), then zeros. A wave of zeros
//                       stays zero; a file that no longer opens gives a row
//                       of zeros. Rows of directions that are off are not
//                       touched.
// Dynamic_load  in/out  load_d, amp_load_d in; widths and count out (pass 1);
//                       pass 1 clears load_d(i) of a file that fails to open.
// error         out     0 read; 1 a wave file fails to open in pass 1 (the
//                       directions after it are not read), or is malformed or
//                       short (pass 1 already refuses an N beyond the values
//                       the file holds, since the table is reserved from it),
//                       holds samples with a time step that is not positive,
//                       or has more samples than the table holds (pass 2):
//                       output code 21. Logged.
void READ_EARTHQUAKE_WAVES(const int& pass, Mat1<double> WAVE_TABLE, DynamicLoadRecord& Dynamic_load,
                           int& error);

// READ_LOAD_POINTS  Reads the nodal load distribution of each direction whose
// load_s is not 0 (file: a count P, then P entries of a node and six loads).
// LOAD_POINT_TABLE  out     (3, 6, node), cleared first; a later entry for a
//                           node replaces an earlier one.
// Parameter_C       in      node.
// load_s            in/out  3 switches; a direction whose file fails to open
//                           is switched off.
// error             out     0 read; the open's error (1 not permitted, 2
//                           missing) of the first direction that failed, even
//                           when a later one opens; 3 a malformed or short
//                           file: output code 22. A node outside 1..node is
//                           logged ("errer load point number:") and dropped.
void READ_LOAD_POINTS(LoadPointTable& LOAD_POINT_TABLE, const ParameterC& Parameter_C,
                      Vec1<int32_t> load_s, int& error);

// READ_NODAL_LOAD_HISTORY  The per-step load factors of the static loading
// stage for the directions whose load_s is 1.
// pass                in      1: dt_load_point(i) = dt and n_load_point = the
//                             first dynamic step (t1/dt + 1); 2: the factors.
// LOAD_HISTORY_TABLE  out     pass 2: (3, n_load_point); rows of other
//                             directions are not touched.
// Dynamic_load        in/out  load_s in; widths and count out (pass 1).
// error               out     0; 1 (pass 2) the table is smaller than
//                             n_load_point or a curve needs more steps than
//                             it holds: output code 23.
// Newmark_P           in      dt, t1, first_dynamic_step.
// times, values       in      30 breakpoint times and values, direction-major.
// shape_codes         in      30 breakpoint shape codes.
void READ_NODAL_LOAD_HISTORY(const int& pass, Mat1<double> LOAD_HISTORY_TABLE,
                             DynamicLoadRecord& Dynamic_load, int& error, const NewmarkRecord& Newmark_P,
                             Vec1<const double> times, Vec1<const double> values,
                             Vec1<const int32_t> shape_codes);

}  // namespace dyn
