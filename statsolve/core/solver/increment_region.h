// statsolve/core/solver/increment_region.h, namespace statsolve
// The member work of the region that commits a converged load increment,
// in one parallel region of n_threads threads:
//   1. one thread: CAL_STRESS_ONE_STATIC for members 1..count (energy_sum);
//   2. one thread: UPDATE_ELEMENT_STATES_STATIC for members 1..count (the
//      arbitrary members' spring force defects add their work to
//      energy_sum); a member of state_update_own_member is updated in
//      step 1 right after its own stress pass instead, which gives the
//      same results: no stress pass reads what its update writes;
//   3. one thread: disp_total += disp_step, complete before step 4 starts,
//      so that every member of the tangent pass sees the same totals
//      whatever the thread count;
//   4. sections side by side: the driver's output (given as a callable,
//      which must not write the member records, the member matrices or
//      disp_total), and ELEMENT_STIFFNESS_ALL_STATIC for every member whose
//      exclusion mark is not -1.
// Each step ends with a barrier; the region is closed before return.
#pragma once

#include <functional>

#include "statsolve/core/solver/element_loops.h"

namespace statsolve {

// The model a region works on: the records of the static core.
struct IncrementModel {
    const ControlRecord* control = nullptr;
    const ParameterRecord* parameter = nullptr;
    const Array1<dyn::NodeData>* nodes = nullptr;
    const Array1<dyn::ElementData>* elements = nullptr;
    Array1<dyn::MemberData>* members = nullptr;
    Array1<dyn::MemberMatrix>* member_matrix = nullptr;
    Array1<dyn::LinkSpringState>* link_state = nullptr;
    dyn::SpringFamilyStates* two_node = nullptr;   // required when the model has types 3, 4, 5, 7 or 9
    Vec1<const double> member_end_axes;
    Mat1<double> end_force_committed;   // 12 x count
    int count = 0;
};

// COMMIT_INCREMENT_STATIC  Steps 1-4 above.
// disp_total  in/out  the totals of the last converged increment; out: plus
//                     disp_step.
// energy_sum  out     the increment's strain energy (set to 0 first).
// status      out     0; 1 a beam's clear length is not positive (its slot
//                     cleared; the driver ends the run); CODE_TWO_NODE_STATES
//                     the model's two-node states are missing (log line;
//                     nothing done, disp_total unchanged).
void COMMIT_INCREMENT_STATIC(const IncrementModel& model, Vec1<double> disp_total, Vec1<const double> disp_step,
                             const int& n_equations, double& energy_sum, const std::function<void()>& output,
                             const int& n_threads, int& status);

}  // namespace statsolve
