// dynsolve/core/eigen/midcourse.h, namespace dyn
// The natural modes of a stopped time history in its current state: K the
// current tangent stiffness of the members, M the lumped nodal masses of
// analysis segment 2, the solver chosen by deigen (0 block iteration, any
// other value Lanczos; no dense path), one mode table stamped with the
// analysis time on the time-history log and T_Eign. Its matrices are its
// own: nothing the time history relies on changes.
#pragma once

#include <cstdint>
#include <span>

#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// Output codes of the mid-course analysis (0 on success).
enum MidcourseCode : int32_t {
    MIDCOURSE_DEIGEN = 1,    // deigen not read (the reader logs why)
    MIDCOURSE_NO_MODES = 3,  // NMODE 0
    MIDCOURSE_SOLVER = 4,    // the solver failed, did not converge or missed a mode
    MIDCOURSE_COMPLEX = 5,   // deigen asks for the complex analysis
};

// MIDCOURSE_EIGEN
// analysis_code     in      not read.
// finished          out     1 after a successful run; unchanged otherwise.
// output_code       out     MidcourseCode on failure; untouched on success
//                           (the caller clears it).
// Parameter_C, Node_data, Member_data  in  the time history's model.
// node_masses       in      2 per node (segment 1, segment 2).
// D                 in      the time-step loop's skyline addresses.
// tangents          in      the current member matrices in global axes.
// node_axes         in      9 per local system.
// opened, units     in      the run's result slots; T_Eign is written when
//                           its slot is open.
// time              in      the analysis time reached [s].
void MIDCOURSE_EIGEN(const int32_t& analysis_code, int32_t& finished, int32_t& output_code,
                     const ParameterC& Parameter_C, const Array1<NodeData>& Node_data,
                     Vec1<const double> node_masses, const Array1<MemberData>& Member_data,
                     const SkylineLayout& D, const Array1<MemberMatrix>& tangents,
                     Vec1<const double> node_axes, Vec1<const int32_t> opened, Vec1<const int32_t> units,
                     const double& time);

}  // namespace dyn
