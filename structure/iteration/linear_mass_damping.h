// structure/iteration/linear_mass_damping.h, namespace dyn
// The mass-proportional damping terms of the linear step's load: the damping
// force of the nodal masses and of the consistent member masses at the
// predicted velocity v + (1 - delta)·dt·a, subtracted from the step load.
// (The implicit share of the same damping sits in the effective matrix.)
#pragma once

#include <cstdint>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// LOAD_NODE_MASS_DAMPING  R(q) -= m·(α v(q) + α(1 - delta)dt a(q)) at the
// translations of every node, m its mass of the segment (node_mass: two per
// node), α the mass factor of the segment. A rigid-floor slave has its
// floor's motion made its own and its force carried back to the floor
// (rotation term included); a node with a local system is treated like a
// plain node (its unknowns already are in its own axes).
void LOAD_NODE_MASS_DAMPING(const int32_t& segment, Vec1<double> R,
                            const Array1<NodeData>& nodes, const int32_t& node,
                            Vec1<const double> vel, Vec1<const double> acc,
                            Vec1<const double> node_mass, const NewmarkRecord& newmark,
                            const ParameterC& parameter);

// LOAD_MEMBER_MASS_DAMPING  R -= M u at the member's end unknowns, M its
// consistent mass matrix (global axes), u = α v + α(1 - delta)dt a, for every
// member whose element has a distributed mass in the segment. Nothing when
// load_mass is 0.
void LOAD_MEMBER_MASS_DAMPING(const int32_t& segment, Vec1<double> R,
                              const Array1<MemberData>& members, const int32_t& memb,
                              Vec1<const double> vel, Vec1<const double> acc,
                              const Array1<MemberMatrix>& mass, const NewmarkRecord& newmark,
                              const Array1<ElementData>& elements, const int32_t& load_mass);

}  // namespace dyn
