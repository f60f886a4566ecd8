// structure/output/node_forces.h, namespace dyn
// After a converged step and the element updates: the step's new motion
// becomes the current motion, and the two nodal force results are formed,
// the restoring forces (sum of the member end forces at every node, nofc_d)
// and the unbalanced forces (restoring forces minus the applied loads plus
// the inertia and damping forces, hing_d).
//
// W, the node force work array, holds three reals per node (x, y, z).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "structure/casefiles/result_case.h"
#include "platform/num/array.h"

namespace dyn {

// ADVANCE_STEP_VECTORS  For every unknown: d = d', v = v', da = a' - a,
// then a = a'. Nothing when n < 1.
void ADVANCE_STEP_VECTORS(const int32_t& n, Vec1<const double> disp_new,
                          Vec1<const double> vel_new, Vec1<const double> acc_new,
                          Vec1<double> disp_n, Vec1<double> vel_n, Vec1<double> acc_n,
                          Vec1<double> dacc);

// SUM_NODE_RESTORING_FORCES  W = 0; then every member adds its end_values
// 1-3 to its i node and 7-9 to its j node.
void SUM_NODE_RESTORING_FORCES(Vec1<double> W, const Array1<MemberData>& members,
                               const int32_t& memb, const Array1<NodeData>& nodes,
                               const int32_t& node);

// WRITE_NODE_FORCE_RECORDS  Nothing when skip != 0 or opened != 1. Else one
// record of three 32-bit reals per node: W turned by the node's axes
// (9 reals per local system in node_axes) where it has a local system.
void WRITE_NODE_FORCE_RECORDS(Vec1<const double> W, const Array1<NodeData>& nodes,
                              Vec1<const double> node_axes, const int32_t& node,
                              const int32_t& opened, const int32_t& unit, const int32_t& skip);

// COPY_NODE_FORCES_DISPLAY  The same values as WRITE_NODE_FORCE_RECORDS,
// three 32-bit reals per node into the window layer's buffer.
void COPY_NODE_FORCES_DISPLAY(Vec1<const double> W, const Array1<NodeData>& nodes,
                              Vec1<const double> node_axes, const int32_t& node,
                              Vec1<float> display);

// The hing_d terms, added to W in this order by the step.
// SUBTRACT_NODAL_LOADS  W(node, k) -= Σc P(c, k, node)·A(c), P the load
// distribution of direction c (LOAD_POINT_TABLE), A the amplitudes; turned
// into the node's own axes where it has a local system.
void SUBTRACT_NODAL_LOADS(const std::array<double, 3>& amplitude, Vec1<double> W,
                          const LoadPointTable& patterns, const int32_t& node,
                          const Array1<NodeData>& nodes, Vec1<const double> node_axes);
// ADD_GROUND_INERTIA_NODES  W(node) += m·a_g (m of the segment), turned into
// the node's own axes where it has a local system.
void ADD_GROUND_INERTIA_NODES(const int32_t& segment, const std::array<double, 3>& a_g,
                              Vec1<double> W, const Array1<NodeData>& nodes, const int32_t& node,
                              Vec1<const double> node_mass, Vec1<const double> node_axes,
                              const ParameterC& parameter);
// ADD_GROUND_INERTIA_MEMBERS  Consistent member masses (load_mass set):
// g = M u with u the ground acceleration at both ends' translations (in an
// end node's own axes where it has a local system); the end translations
// of g go to the end nodes.
void ADD_GROUND_INERTIA_MEMBERS(const std::array<double, 3>& a_g, Vec1<double> W,
                                const Array1<MemberData>& members, const int32_t& memb,
                                const Array1<MemberMatrix>& mass, Vec1<const double> node_axes,
                                const ParameterC& parameter, const int32_t& load_mass);
// ADD_NODE_INERTIA_DAMPING  W(node) += m·(α v + a) at the node's three
// translations (α the mass-proportional factor of the segment); a rigid-floor
// node away from its master takes its own motion from the floor's.
void ADD_NODE_INERTIA_DAMPING(const int32_t& segment, Vec1<double> W,
                              const Array1<NodeData>& nodes, const int32_t& node,
                              Vec1<const double> vel, Vec1<const double> acc,
                              Vec1<const double> node_mass, const NewmarkRecord& newmark,
                              const ParameterC& parameter, Vec1<const double> node_axes);
// ADD_MEMBER_INERTIA_DAMPING  The same with the consistent member masses of
// the members whose element has a distributed mass in the segment.
void ADD_MEMBER_INERTIA_DAMPING(const int32_t& segment, Vec1<double> W,
                                const Array1<MemberData>& members, const int32_t& memb,
                                Vec1<const double> vel, Vec1<const double> acc,
                                const Array1<MemberMatrix>& mass, const NewmarkRecord& newmark,
                                const Array1<ElementData>& elements, const int32_t& load_mass);
// ADD_COUPLED_DAMPING_FORCES  W += C v at the end nodes of every member
// with a damper number (C its damper matrix); nothing when switch is 0.
// A Maxwell-form type-6 damper adds nothing here: its whole force is in its
// end_values, which the restoring forces already hold.
void ADD_COUPLED_DAMPING_FORCES(Vec1<double> W, const Array1<MemberData>& members,
                                const Array1<ElementData>& elements, const int32_t& memb,
                                Vec1<const double> vel, const Array1<MemberMatrix>& damper,
                                const int32_t& coupled);
// ADD_STIFFNESS_DAMPING_FORCES  W += β·K v at the end nodes of every member
// without a damper number (β the stiffness-proportional factor of the
// segment, K its Member_matrix); nothing when β is 0.
void ADD_STIFFNESS_DAMPING_FORCES(const int32_t& segment, Vec1<double> W,
                                  const Array1<MemberData>& members, const int32_t& memb,
                                  Vec1<const double> vel, const Array1<MemberMatrix>& stiffness,
                                  const NewmarkRecord& newmark);

// READ_STEP_RECORD2  The reader of nofc_d (selector 5) and hing_d (6), any
// other selector disp_d, with the status codes of READ_STEP_RECORD
// (node_records.h); an open clears nothing, and at the end of the file the
// step count is not touched. largest  in/out: raised to the largest absolute
// component read (the caller sets it to 0 before a load).
void READ_STEP_RECORD2(const ResultCase& c, const int& selector, std::span<float> array, int& status,
                       const int& step, const int& node_count, float& largest);

}  // namespace dyn
