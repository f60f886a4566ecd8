// structure/eigen/eigen_assembly.h, namespace dyn
// The stiffness K and mass M of the eigen runs and the products every
// solver and mode table takes with them. Storage: skyline (see
// skyline/skyline.h; D = the diagonal addresses, D[0] = 0) or, for a
// lumped mass, a plain vector of n terms. Mass form flag: 0 diagonal, any
// other value skyline. Unknown numbers <= 0 carry nothing and are skipped.
// Callers clear K and M (CLEAR_VEC) before assembling; these only add.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// MULT_MASS_VEC  y = M x for n unknowns; D read only in the skyline form,
// where the product is that of the full symmetric matrix.
void MULT_MASS_VEC(const int& mass_form, Vec1<const double> M, Vec1<const double> x, Vec1<double> y,
                   const SkylineLayout& D, const int& n);

// MULT_SKYLINE_VEC  y = K x, K in skyline form.
void MULT_SKYLINE_VEC(Vec1<const double> K, Vec1<const double> x, Vec1<double> y,
                      const SkylineLayout& D, const int& n);

// True when every pair of the member's end unknowns lies inside the profile
// of D (row >= the first row of its column), so that an assembly writes
// only stored terms.
bool member_in_profile(const Fixed1<int32_t, 12>& dof, const SkylineLayout& D);

// ASSEMBLE_ELEM_VECTORS  Adds every member's 12 x 12 matrix into S.
// refused  out  members whose unknowns reach outside the profile; they are
//               left out (the log names each) and the caller stops.
void ASSEMBLE_ELEM_VECTORS(Vec1<double> S, const Array1<MemberData>& Member_data, const int& memb,
                           const Array1<MemberMatrix>& matrices, const SkylineLayout& D, int& refused);

// ASSEMBLE_NODE_MASS_EIGEN  Adds the nodal masses of `segment` (1 or 2) to
// M: on u, v, w; with skyline != 0 a rigid-floor node also gets m (a² + b²)
// on θz and the couplings m a (u, θz) and m b (v, θz), the floor offsets
// (a, b) of the node.
// node_masses  in   2 per node (segment 1, segment 2).
// refused      out  couplings outside the profile, left out (logged).
void ASSEMBLE_NODE_MASS_EIGEN(const int& segment, Vec1<double> M, const Array1<NodeData>& Node_data,
                              const int& node, Vec1<const double> node_masses, const SkylineLayout& D,
                              const int& skyline, int& refused);

// ASSEMBLE_MEMBER_MASS_EIGEN  Adds the mass matrices of the members whose
// element has a distributed mass in `segment` (AM1 for 1, AM2 for 2).
// refused  out  as for ASSEMBLE_ELEM_VECTORS.
void ASSEMBLE_MEMBER_MASS_EIGEN(const int& segment, Vec1<double> M, const Array1<MemberData>& Member_data,
                                const int& memb, const Array1<MemberMatrix>& mass_matrices,
                                const SkylineLayout& D, const Array1<ElementData>& Element_data,
                                int& refused);

// LUMPED_MASS_MIDCOURSE  Adds each node's segment-2 mass to its u, v, w
// unknowns of the diagonal M.
void LUMPED_MASS_MIDCOURSE(Vec1<double> M, const Array1<NodeData>& Node_data, const int& node,
                           Vec1<const double> node_masses);

// The first `modes` eigenvalues and their vectors (n terms each, stored one
// after the other) are finite numbers. A mode that is not is no mode: the
// caller stops the run as a failed solution before anything takes it; the
// log line " エラー：固有値または固有ベクトルが有限の数値でない。" is written here.
bool finite_modes(const std::vector<double>& lambda, const std::vector<double>& vectors, int modes, int n);

}  // namespace dyn
