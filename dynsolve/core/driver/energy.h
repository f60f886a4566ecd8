// dynsolve/core/driver/energy.h, namespace dyn
// The run's state apart from the step vectors: clearing before the first
// step, and the energy balance, which is summed from rates over nodes and
// members at each step and integrated over time by the trapezoidal rule.
// The balance is computed only when the run writes engy_d.
#pragma once

#include <cstdint>

#include <array>

#include "structure/control/newmark_record.h"
#include "structure/elements/element_energy.h"
#include "dynsolve/core/driver/driver_state.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// ---- set-up ---------------------------------------------------------------
// COPY_MEMBER_MATRICES  count member matrices of 144 reals, source to
// destination; nothing when count <= 0.
void COPY_MEMBER_MATRICES(Vec1<const double> source, Vec1<double> destination,
                          const int32_t& count);
// CLEAR_STEP_VECTORS  disp_n, vel_n, acc_n, dacc to zero over n_unknown
// entries: the time history starts at rest.
void CLEAR_STEP_VECTORS(Vec1<double> disp_n, Vec1<double> vel_n, Vec1<double> acc_n,
                        Vec1<double> dacc, const int32_t& n_unknown);
void CLEAR_NODE_MAXIMA(Vec1<double> node_maxima, const int32_t& node);        // 24 per node
void CLEAR_MEMBER_MAXIMA(Vec1<double> member_maxima, const int32_t& memb);    // 36 per member
void CLEAR_NODE_FORCE_SUM(Vec1<double> node_force_sum, const int32_t& node);  // 3 per node
void CLEAR_ENERGY_RECORD(EnergyRecord& record);

// ---- per step -------------------------------------------------------------
// The rate routines add the current-step values of the step with velocity
// vel (vel_new) in analysis segment s. α(s), β(s): the mass- and
// stiffness-proportional factors of the segment in Newmark_P.
//
// NODE_ENERGY_RATES  load += Σj (f1 P1(j) + f2 P2(j) + f3 P3(j))·v(j)
// (load_pattern: 3 per unknown, direction fastest); for every node with mass
// m of the segment and global velocity u (turned by its local system, or
// from its floor's motion for a rigid-floor slave): ground += m g·u,
// kinetic += ½ m u·u, damping += α m u·u.
void NODE_ENERGY_RATES(const int32_t& s, double& kinetic, double& damping, double& ground,
                       double& load, const ParameterC& parameter, Vec1<const double> vel,
                       const Array1<NodeData>& nodes, const int32_t& node,
                       Vec1<const double> node_axes, const std::array<double, 3>& ground_acc,
                       Vec1<const double> node_mass, const NewmarkRecord& newmark,
                       const double& f1, const double& f2, const double& f3,
                       Vec1<const double> load_pattern, const int32_t& n_unknown);
// MEMBER_MASS_ENERGY_RATES  For every member whose element has a distributed
// mass in the segment, M its consistent mass matrix (global axes) and v its
// twelve end velocities: q = vᵀ M v, kinetic += ½ q, damping += α q,
// ground += vᵀ M g, g the ground acceleration at the end translations (turned
// into an end node's own axes where it has a local system).
void MEMBER_MASS_ENERGY_RATES(const int32_t& s, double& kinetic, double& damping, double& ground,
                              const ParameterC& parameter, Vec1<const double> vel,
                              const Array1<NodeData>& nodes, const int32_t& node,
                              Vec1<const double> node_axes, const std::array<double, 3>& ground_acc,
                              const Array1<MemberMatrix>& mass, const NewmarkRecord& newmark,
                              const Array1<ElementData>& elements,
                              const Array1<MemberData>& members, const int32_t& memb);
// COUPLED_DAMPING_RATE  damping += vᵀ C v for every member with a damper
// number, C = damper(nm_damp), except the Maxwell-form dampers (type 6,
// element place 13 rounding to 0): their whole work joins the element
// energy with their force, and their matrix is only the step's dashpot.
void COUPLED_DAMPING_RATE(double& damping, const Array1<MemberData>& members,
                          const Array1<ElementData>& elements, const int32_t& memb,
                          const Array1<MemberMatrix>& damper, Vec1<const double> vel);
// STIFFNESS_DAMPING_RATE  damping += β vᵀ K v for every member without a
// damper number, K its Member_matrix (the initial stiffness); nothing when
// β is 0.
void STIFFNESS_DAMPING_RATE(const int32_t& s, double& damping, const Array1<MemberData>& members,
                            const int32_t& memb, const Array1<MemberMatrix>& stiffness,
                            const NewmarkRecord& newmark, Vec1<const double> vel);

// INTEGRATE_ENERGY  Closes the step: integrates the current rates into the
// totals (trapezoidal rule, c = dt/2), forms the balance, shifts current to
// previous and clears the current values; when skip = 0 writes one line on
// the engy_d unit: t and totals 1 to 6 (E16.8 each). Does nothing at all
// when engy_d (slot 14) is not open.
//
// flags, units  in  the RESULT_SLOT opened flags and units, 29 entries each.
void INTEGRATE_ENERGY(const double& t, const double& dt, Vec1<const int32_t> flags,
                      Vec1<const int32_t> units, const int32_t& skip, EnergyRecord& record);

}  // namespace dyn
