// structure/elements/isolator_element.h, namespace dyn
// The multi-shear-spring isolation bearing (element type 5): an elastic
// axial spring and, in the member's y-z plane, n shear springs at equal
// angles, each following the bilinear law (hysteresis-model code 1 and
// every code but 2 and 3), the modified bilinear law (code 2, rebuilt from
// the device tables as its amplitude grows) or the Kikuchi model (code 3;
// rubber_laws.h). The bearing's matrix
// is formed from the springs' current tangents.
//
// Element values (places): 1 E, 2 GK1, 3 A, 4 GK2, 5 QY, 6 device number
// (nearest integer), 7 Hr, 8 D, 9 Kd, 10 Qd; NM_TYPE the law.
// Forces in member axes as every member: state_block 1-3 the i-end section
// forces (N, Qy, Qz), 7-9 the j-end element end forces.
#pragma once

#include <cstdint>

#include "structure/elements/rubber_laws.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

inline constexpr int MSS_MAX_SPRINGS = 32;

// MultiSpringDirections: n springs, spring i along (c(i), s(i)) in member
// y, z; the sums Σ|cos θ| and Σcos²θ.
struct MultiSpringDirections {
    int32_t n = 0;
    Fixed1<double, MSS_MAX_SPRINGS> c, s;
    double sum_abs_cos = 0.0, sum_cos2 = 0.0;
};

// MultiSpringProperties of a bearing: axial stiffness, per spring k1, k2,
// Qy, the yield deformation Qy / k1, and k1 again.
struct MultiSpringProperties {
    double axial_k = 0.0, k1 = 0.0, k2 = 0.0, Qy = 0.0, dy = 0.0, k1_again = 0.0;
};

// The loop record of one spring (bilinear and modified bilinear laws).
struct SpringLoopRecord {
    double upper_force = 0.0, upper_def = 0.0, lower_force = 0.0, lower_def = 0.0;
    double force = 0.0, amplitude = 0.0, tangent = 0.0, amplitude_force = 0.0;
    double k1 = 0.0, k2 = 0.0, Qy = 0.0;
};

// IsolatorState: one per type-5 member (index n_model_type): the bearing's
// properties, each spring's state word (-1 before its first step) and loop.
// spring(i).force and .tangent are the spring's force and tangent under
// every law; the Kikuchi model keeps its loop in kikuchi(i).
struct IsolatorState {
    MultiSpringProperties props;
    Fixed1<int32_t, MSS_MAX_SPRINGS> state;
    Fixed1<SpringLoopRecord, MSS_MAX_SPRINGS> spring;
    Fixed1<KikuchiLoop, MSS_MAX_SPRINGS> kikuchi;
};

// MULTI_SPRING_DIRECTIONS  θi = 2π (i - 1) / n, 2π as the single-precision
// 6.283185; n <= 0 gives sums (0, 0) only; n is held to 32.
void MULTI_SPRING_DIRECTIONS(const int32_t& n, MultiSpringDirections& directions);

// MULTI_SPRING_PROPERTIES  axial = E A / L; k1 = GK1 / Σcos²θ; k2 = GK2 /
// Σcos²θ; Qy = QY / Σ|cos θ|; dy = Qy / k1; the first n state words -1.
// Without springs (n < 1) only the axial stiffness is set.
void MULTI_SPRING_PROPERTIES(MultiSpringProperties& props, const MultiSpringDirections& directions,
                             const double& E, const double& A, const double& L, const double& GK1,
                             const double& GK2, const double& QY, IsolatorState& state);

// MULTI_SPRING_STIFFNESS  Axial ± axial stiffness; the shear block [[Kyy,
// Kyz], [Kyz, Kzz]] = Σ k_i (c_i, s_i)ᵀ(c_i, s_i) with the tangents k on
// freedoms 2, 3 and 8, 9, its negative between the ends; all else 0.
// tangent(i) in  the current tangent of spring i (1..n).
void MULTI_SPRING_STIFFNESS(const MultiSpringDirections& directions, const double& axial_k,
                            Vec1<const double> tangent, MemberMatrix& matrix);

// Cal_MSS_dat  The spring directions of the model's mss_spring_count into
// the table's mss_directions (c, s pairs, then the two sums) and into
// directions; with `isolators` the properties of every active type-5
// member into isolator(n_model_type).
void Cal_MSS_dat(ModelTypeTable& Model_type_table, MultiSpringDirections& directions, const bool& isolators,
                 const Array1<MemberData>& Member_data, const Array1<ElementData>& Element_data,
                 const ParameterC& Parameter_C, Array1<IsolatorState>& isolator);

// INIT_ELEMENT_T05  The bearing's initial matrix: every spring at k1 =
// GK1 / Σcos²θ, axial E A / L.
void INIT_ELEMENT_T05(const MemberData& member, const ElementData& element,
                      const MultiSpringDirections& directions, MemberMatrix& matrix);

// ELEMENT_STIFFNESS_T05  MULTI_SPRING_STIFFNESS with the springs' current
// tangents (k1 before a spring's first step).
void ELEMENT_STIFFNESS_T05(const IsolatorState& state, const MultiSpringDirections& directions,
                           MemberMatrix& matrix);

// BILINEAR_LOOP_STEP  One step du of one spring on its bilinear loop: the
// elastic band between the upper and lower edges (force, deformation) on k1,
// the second branch k2 beyond them (state 1 upward, 2 downward, 0 in the
// band). With Ft = force + tangent du: from the band a step that reaches
// an edge yields (force = edge + (Ft - edge) k2 / tangent, tangent k2); on a
// yielding branch a step in its sense goes on, force = Ft. A step against
// it is a reversal: the step's start becomes the near band edge, the far
// one 2 Qy away on the k1 line, and the step unloads on k1 from there
// (force + k1 du, tangent k1, state 0); one that passes the far edge in the
// same step goes on along the second branch beyond it.
// k1, k2, Qy  in      the loop's stiffnesses and yield force (> 0).
// x0          in      the deformation at the step's start (the reversal's).
// loop        in/out  force, tangent and the band edges.
// state       in/out  0, 1 or 2 as above.
void BILINEAR_LOOP_STEP(const double& k1, const double& k2, const double& Qy, const double& du, const double& x0,
                        SpringLoopRecord& loop, int32_t& state);

// ISOLATOR_SPRING_STATES  Every spring of one bearing after a converged
// step: du = Δy c + Δz s, x_start = y c + z s; the law of `model` (2
// modified bilinear with its device rebuild, 3 the Kikuchi model, any other
// bilinear).
// dy, dz, y, z  in  j-end minus i-end translations in member y and z: the
//                   step's increments and the totals at its start.
// devices        in  the device tables (model 2).
void ISOLATOR_SPRING_STATES(const int32_t& model, IsolatorState& state, const double& dy, const double& dz,
                            const double& y, const double& z, const MultiSpringDirections& directions,
                            const IsolationRecord& devices, const double& Hr, const double& D, const int& device,
                            const double& Kd, const double& Qd, const double& ratio);

// UPDATE_STATE_T05  ISOLATOR_SPRING_STATES with the member-axes increments
// du and displacements d at the step start and the element's values, then
// the bearing's shear forces Σ F_i (c_i, s_i) into state_block 2, 3 and 8,
// 9: the forces the springs reached.
void UPDATE_STATE_T05(MemberData& member, const ElementData& element, IsolatorState& state,
                      Vec1<const double> du, Vec1<const double> d, const MultiSpringDirections& directions,
                      const IsolationRecord& devices);

// ELEMENT_FORCES_T05  df = Kg dg carried to the floor masters and into
// member axes; energy += Σ over x, y, z (F - df_i/2)(du_j - du_i); the
// section forces state_block 1-3 decrease by df 1-3, 7-9 follow.
void ELEMENT_FORCES_T05(MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                        Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                        Vec1<const double> du, double& energy);

}  // namespace dyn
