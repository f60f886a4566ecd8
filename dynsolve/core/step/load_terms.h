// dynsolve/core/step/load_terms.h, namespace dyn
// The excitation and mass-proportional damping of a step's right-hand side:
// the ground acceleration and nodal load-history lookups, the incidence
// angle, the inertia loads of the ground motion on nodal and member masses,
// the nodal load patterns and the Rayleigh mass damping of the predicted
// velocity. All signs as the step equation wants them (rhs of M a = ...).
#pragma once

#include <cstdint>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// GROUND_ACCELERATION  Ground acceleration of direction d (1..3) at time t:
// 0 when the wave is off, its step is 0 or t <= t1; a ramp to the first
// sample over the first step after t1; linear between samples k and k + 1
// (sample k at t1 + k dt); the last sample held after the end.
// WAVE_TABLE  in  (3, n_load_dynamic).
double GROUND_ACCELERATION(const double& t, const int& d, const Matrix1<double>& WAVE_TABLE,
                           const DynamicLoadRecord& Dynamic_load, const double& t1);

// LOAD_HISTORY_VALUE  The same lookup for the nodal load history of
// direction d, sample k at k dt_load_point(d), switch load_s(d), from t = 0.
double LOAD_HISTORY_VALUE(const double& t, const int& d, const Matrix1<double>& LOAD_HISTORY_TABLE,
                          const DynamicLoadRecord& Dynamic_load);

// ROTATE_GROUND_MOTION  (g_x, g_y) turned by the incidence angle in place.
void ROTATE_GROUND_MOTION(double& g_x, double& g_y, const double& AN_KAKUDO_COS,
                          const double& AN_KAKUDO_SIN);

// GROUND_LOAD_NODE_MASS  rhs minus the inertia m g of every node mass of
// the segment, in the node's own axes where it has a local system; a
// rigid-floor slave also loads the floor rotation with a g_x m + b g_y m.
void GROUND_LOAD_NODE_MASS(const int& segment, const double& g_x, const double& g_y, const double& g_z,
                           Vec1<double> rhs, const Array1<NodeData>& Node_data, const int& node,
                           Vec1<const double> NODE_MASS_COPY, Vec1<const double> NODE_AXES,
                           const ParameterC& Parameter_C);

// GROUND_LOAD_MEMBER_MASS  rhs minus M r for every member mass record (node
// freedoms, as MASS_MATRICES_TO_GLOBAL leaves it): r is the ground motion as
// the member's end freedoms see it, the global (g_x, g_y, g_z) at a plain
// end and its components in the node's own axes at an end whose node has a
// local system; rotations 0 (a rigid floor does not turn under a ground
// translation). Nothing when load_mass is 0.
void GROUND_LOAD_MEMBER_MASS(const Array1<NodeData>& Node_data, const double& g_x, const double& g_y,
                             const double& g_z, Vec1<double> rhs, const Array1<MemberData>& Member_data,
                             const int& memb, const Array1<MemberMatrix>& MEMBER_MASS_MATRIX,
                             Vec1<const double> NODE_AXES, const ParameterC& Parameter_C,
                             const DynamicLoadRecord& Dynamic_load);

// ADD_NODAL_LOAD  rhs(i) += P(1,i) f_1 + P(2,i) f_2 + P(3,i) f_3 over the
// n unknowns, P = load_pattern (3 reals per unknown).
void ADD_NODAL_LOAD(const double& f_1, const double& f_2, const double& f_3, Vec1<double> rhs,
                    const int& n, Vec1<const double> load_pattern);

// MASS_DAMPING_NODE  rhs minus α m v_pred of every node mass (α = alf1_1 or
// alf2_1), with the eccentric mass of rigid-floor slaves.
void MASS_DAMPING_NODE(const int& segment, Vec1<double> rhs, const Array1<NodeData>& Node_data,
                       const int& node, Vec1<const double> vel_pred, Vec1<const double> NODE_MASS_COPY,
                       const NewmarkRecord& Newmark_P, const ParameterC& Parameter_C);

// MASS_DAMPING_MEMBER  rhs minus α M v_pred of every built member mass.
void MASS_DAMPING_MEMBER(const int& segment, Vec1<double> rhs, const Array1<MemberData>& Member_data,
                         const int& memb, Vec1<const double> vel_pred,
                         const Array1<MemberMatrix>& MEMBER_MASS_MATRIX, const NewmarkRecord& Newmark_P,
                         const Array1<ElementData>& Element_data, const int32_t& load_mass);

}  // namespace dyn
