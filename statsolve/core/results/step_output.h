// statsolve/core/results/step_output.h, namespace statsolve
// What a converged static load step leaves behind beside the member
// forces: the largest node displacement so far, the node displacements in
// "disp_s" and "shar_s" with their table in the message log, and the work
// totals of "engy_s".
//
// flags, units: the entries of OPEN_RESULT_FILES_STATIC (entry i for kind
// 20 + i; flag 1 = open): disp_s entry 2, engy_s entry 8, shar_s entry 9,
// pd_s entry 11.
// skip: the driver's flag, not 0 for every divided step of a load step but
// the last, so that each load step is written once.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// WRITE_PD_RECORD_STATIC  Unless skip, with pd_s (entry 11) open: its
// record of the increment, 0.0, 0.0, load_factor_s1, load_factor_s2
// (4E14.6).
void WRITE_PD_RECORD_STATIC(const double& load_factor_s1, const double& load_factor_s2,
                            Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip);

// MAX_NODE_DISP_STATIC  Over nodes 1..n_point and their equations e (1..size of U) in
// the order u v w θx θy θz: when |U(e)| is not below max_disp, max_disp =
// |U(e)| and max_node = the node (so among equal values the last node
// wins). Restrained freedoms never count.
void MAX_NODE_DISP_STATIC(const int& n_point, const Array1<dyn::NodeData>& nodes, Vec1<const double> U,
                          double& max_disp, int& max_node);

// Step_work: per group (1 the members' work, 2 and 3 the work of static load
// cases 1 and 2) the previous increment, the current increment and the
// total.
struct StepWork {
    Fixed1<double, 9> v;   // group g: v(3g - 2) previous, v(3g - 1) current, v(3g) total
    double& previous(int g) { return v(3 * g - 2); }
    double& current(int g) { return v(3 * g - 1); }
    double& total(int g) { return v(3 * g); }
    void reset() { *this = StepWork{}; }
};

// CLEAR_STEP_WORK  All nine values 0.
void CLEAR_STEP_WORK(StepWork& step_work);

// LOAD_WORK_INCREMENTS  With engy_s open: current2 = Σ P1(e) λ1 ΔU(e) when
// load_point(1) != 0 and n > 0, else 0; current3 likewise for case 2.
// load_vec: three reals per equation, case fastest. engy_s closed: nothing.
void LOAD_WORK_INCREMENTS(Vec1<const std::int32_t> flags, const ControlRecord& control, const int& n,
                          double& current2, double& current3, const double& lambda1, const double& lambda2,
                          Vec1<const double> load_vec, Vec1<const double> dU);

// WRITE_STEP_WORK  With engy_s open: each total += current, previous =
// current, current = 0; then, unless skip, the line of the step (step, λ1,
// λ2 and the three totals, 6E16.8). engy_s closed: nothing, totals kept.
void WRITE_STEP_WORK(const int& step, const double& lambda1, const double& lambda2,
                     Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip,
                     StepWork& step_work);

// WRITE_NODE_DISPLACEMENTS_STATIC  Unless skip: per node three R4 (its
// translations, turned into global axes at a node with its own axes, else
// corrected by the floor rotation at a rigid-floor slave) to disp_s; per
// member its twelve end displacements in member axes (floor slaves
// corrected) to shar_s; and with log_switch 1 the table of the message
// log: "  節点番号" and the column heads, then per node its number and six
// values (I10,12E16.8). In the table a node with its own axes shows
// translations and rotations turned into global axes alike; a floor slave
// its six values with u and v corrected.
// node_axes: 9 reals per local system; member_end_axes: 18 per member.
void WRITE_NODE_DISPLACEMENTS_STATIC(const Array1<dyn::NodeData>& nodes, const Array1<dyn::MemberData>& members,
                                     const int& n_point, const int& n_member, const ParameterRecord& parameter,
                                     Vec1<const double> U, Vec1<const double> node_axes,
                                     Vec1<const double> member_end_axes, Vec1<const std::int32_t> flags,
                                     Vec1<const std::int32_t> units, const int& skip, const int& log_switch);

}  // namespace statsolve
