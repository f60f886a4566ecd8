// structure/model/model_globals.h, namespace dyn
// The process-wide model records of a run, defined beside their types.
#pragma once

#include <cstdint>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"

namespace dyn {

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
