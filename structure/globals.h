// structure/globals.h, namespace dyn
// reset_structure_globals  Puts every process-wide record of the structure
// model back to its state at program start: the case file table, the control
// images and records, the model records, the isolation and filter records,
// the member tables and the error code. Tests call it before and after each
// case; a program never needs it (a process analyses one case). The records
// of the drivers above are theirs to reset; units of the record I/O layer are
// not records of this library and stay as they are.
#pragma once

#include <cstdint>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"

namespace dyn {

void reset_structure_globals();

// Process-wide instances that only drivers (and tests) reach: a routine
// takes them as parameters of the same names, so one that forgets a
// parameter does not compile against a global.
extern ParameterC Parameter_C;
extern ModelTypeTable Model_type_table;
extern Array1<NodeData> Node_data;
extern Array1<ElementData> Element_data;
extern Array1<MemberData> Member_data;
extern Array1<MemberMatrix> Member_matrix;
extern Array1<NewElementEntry> NEW_ELEMENT_TABLE;
extern Array1<SCompModel> S_COMP_MODEL;
extern DynamicLoadRecord Dynamic_load;
extern Matrix1<double> WAVE_TABLE;          // (3, n_load_dynamic)
extern LoadPointTable LOAD_POINT_TABLE;     // (3, 6, node)
extern Matrix1<double> LOAD_HISTORY_TABLE;  // (3, n_load_point)
extern NewmarkRecord Newmark_P;
// 0 success; otherwise the output code of the failing set-up step.
extern std::int32_t DYN_ERROR_CODE;

}  // namespace dyn
