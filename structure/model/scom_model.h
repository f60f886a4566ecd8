// structure/model/scom_model.h, namespace dyn
// The static-condensation model file (kind 65 "Scom_M"): the definitions of
// the arbitrary member models 51..70, each a chain of internal elements
// condensed to the member's twelve end freedoms.
#pragma once

#include "structure/model/model_records.h"

namespace dyn {

// READ_SCOM_M  Reads kind 65 on unit 5 (opened and closed here).
// pass              in      1 count pass: only the largest model number;
//                           any other value: data pass into the records.
// max_index         out     largest model number - 50 (the records needed);
//                           0 for a file that defines no model.
// S_COMP_MODEL      out     data pass: record e - 50 of each model e read;
//                           records of numbers the file skips are untouched.
// Model_type_table  in/out  data pass: slot e registered for each model e
//                           (model_type e, segment_count n_internal).
// error             out     0 read; 1 the file is not permitted or failed to
//                           open; 2 a malformed value or an end of file; 3 a
//                           model number outside 51..70 or beyond the largest
//                           number (or the records allocated), more than 100
//                           internal elements or an internal kind outside
//                           1..50. Nothing is stored for the refused model.
void READ_SCOM_M(const int& pass, int& max_index, Vec1<SCompModel> S_COMP_MODEL,
                 ModelTypeTable& Model_type_table, int& error);

// STATION_KIND_OF_LARGEST_POSITION  The result-station kind of an arbitrary
// model's members from the largest result position its internal elements
// name (internal_number): 3 gives kind 3 (three stations, the ends and the
// centre), 4 kind 2 (four), 5 kind 4 (five), any other value kind 1 (the
// two ends). The result files of the members hold one record per station,
// so every reader of them takes the kind from here.
int STATION_KIND_OF_LARGEST_POSITION(int largest);

}  // namespace dyn
