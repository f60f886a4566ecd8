// structure/model/ro_models.h, namespace dyn
// The spring model file (kind 53 "romodl"): the hysteresis parameters of the
// shear springs of M_TYPE 2 whose rule is modified bilinear (NM_TYPE 11) or
// modified Ramberg-Osgood (NM_TYPE 12), one model of 27 values per spring.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"

namespace dyn {

using RoModel = Fixed1<double, 27>;

// READ_ROMODL  Reads the models from unit 5 (opened by the caller), through
// the file's one reader (casehub/ro_model_file.h), and sets
// the initial stiffness E of every such spring from its model's value 4:
// rule 11 E = v4 x 0.7f x 1000.00027048414; rule 12 E = (ninth real) x v4.
// Model k belongs to the k-th M_TYPE 2 record with rule 11 or 12.
//
// unused          in      not read.
// RO_MODEL_TABLE  out     n_ro_spring records; models beyond its size are
//                         read and dropped.
// Element_data    in/out  E of the springs; M_TYPE holds the slot (2).
// nelem           in      element records.
// error           out     0 set; 1 a malformed value or a model count of 0 or
//                         less; 2 an end of file, fewer models than springs,
//                         or a spring whose model is beyond the table: output
//                         code 36. Springs set before the failure keep E.
void READ_ROMODL(const int& unused, Vec1<RoModel> RO_MODEL_TABLE, Vec1<ElementData> Element_data,
                 const int& nelem, int& error);

}  // namespace dyn
