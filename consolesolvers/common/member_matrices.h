// consolesolvers/common/member_matrices.h, namespace con
// 12 x 12 member matrices of the console solvers: elastic beam stiffness
// with shear deformation, shear spring, consistent mass, the turn into the
// end nodes' axes, and their assembly into skyline storage. Degree-of-
// freedom order: translations x, y, z and rotations about x, y, z of end i,
// then of end j, in member axes. Matrices are stored column by column; the
// member arrays hold one 144-term block per member (mat12).
#pragma once

#include <span>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/skyline.h"
#include "platform/num/array.h"

namespace con {

// BEAM_STIFFNESS_CON  Stiffness of a member rigidly connected at both ends,
// in member axes. Each bending plane takes its own shear parameter: bending
// in the x-y plane (translation 2, rotation 6, moment of inertia RIZ) is
// softened by shear along y, phi = 12 E RIZ / (G ASY L²); bending in the x-z
// plane (translation 3, rotation 5, RIY) by shear along z,
// phi = 12 E RIY / (G ASZ L²). A shear area of 0 gives the classical beam in
// that plane. L (member length) and G (with a shear area) must not be 0.
void BEAM_STIFFNESS_CON(const MemberData& member, const ElementData& element, Mat1<double> K);

// SHEAR_SPRING_STIFFNESS_CON  Shear spring (M_TYPE 2): axial spring AKU
// (value 6) and shear stiffness AK_1 (value 1; times L for NM_TYPE 11,
// divided by L for 12) in both transverse directions. Stores the shear
// stiffness in the member and clears both end flags.
void SHEAR_SPRING_STIFFNESS_CON(MemberData& member, const ElementData& element, Mat1<double> K);

// MEMBER_MASS_MATRIX_CON  Consistent mass of a member of mass mu per unit
// length, in member axes. Rotary inertia (from RIX, RIY, RIZ over A) only when
// rotary is exactly 1; A must then not be 0.
void MEMBER_MASS_MATRIX_CON(const double& mu, const MemberData& member, const ElementData& element,
                            Mat1<double> M, const int& rotary);

// TRANSFORM_MEMBER_MATRIX_CON  R = Tᵀ K T with T = diag(Ti, Ti, Tj, Tj); only
// the upper 3 x 3 blocks of K are read, R is symmetric.
void TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double> K, Mat1<const double> Ti,
                                 Mat1<const double> Tj, Mat1<double> R);

// MEMBER_STIFFNESS_MATRICES_CON  Member-axis stiffness of every member:
// shear spring for M_TYPE 2, beam otherwise.
void MEMBER_STIFFNESS_MATRICES_CON(const Array1<ElementData>& elements, Array1<MemberData>& members,
                                   const ParameterRecord& parameter, std::vector<double>& stiffness);

// MEMBER_MATRICES_TO_GLOBAL_CON  Every member stiffness into its end nodes'
// axes, in place; end_axes holds Ti, Tj per member (COMBINE_END_AXES_CON).
void MEMBER_MATRICES_TO_GLOBAL_CON(const ParameterRecord& parameter, std::vector<double>& stiffness,
                                   const std::vector<double>& end_axes);

// MEMBER_MASS_CON  Member-axis mass matrices of pass 1 or 2 (AM1 or AM2 of
// the element). Nothing when load_memb_mass is 0. Every member's matrix is
// cleared first, so a member whose type has no mass matrix (M_TYPE 2 to 10,
// from 21 on, arbitrary) carries a zero matrix. Rotary inertia when
// load_memb_mass is 1.
void MEMBER_MASS_CON(const int& pass, const Array1<ElementData>& elements,
                     const Array1<MemberData>& members, const ParameterRecord& parameter,
                     std::vector<double>& mass, const int& load_memb_mass);

// MEMBER_MASS_MATRICES_CON  The mass matrices of the members whose element
// has a mass for the pass into global form, in place; nothing when
// load_memb_mass is 0.
void MEMBER_MASS_MATRICES_CON(const int& pass, const Array1<ElementData>& elements,
                              const Array1<MemberData>& members, const int& n_member,
                              std::vector<double>& mass, const std::vector<double>& end_axes,
                              const int& load_memb_mass);

// ADD_MEMBER_SKYLINE_CON  s += G over the member's unknowns (upper profile).
void ADD_MEMBER_SKYLINE_CON(Vec1<double> s, const std::array<int32_t, 12>& unknowns,
                            const SkylineLayout& D, Mat1<const double> G);

// ASSEMBLE_MEMBER_MASS_SKYLINE_CON  Adds the global mass matrix of every
// member whose element has a mass for the pass into the skyline mass.
void ASSEMBLE_MEMBER_MASS_SKYLINE_CON(const int& pass, Vec1<double> s,
                                      const Array1<MemberData>& members, const int& n_member,
                                      const std::vector<double>& mass, const SkylineLayout& D,
                                      const Array1<ElementData>& elements);

// ASSEMBLE_MEMBER_STIFFNESS_CON  s += every member stiffness (c = 1).
void ASSEMBLE_MEMBER_STIFFNESS_CON(Vec1<double> s, const Array1<MemberData>& members,
                                   const int& n_member, const std::vector<double>& stiffness,
                                   const SkylineLayout& D);

// ASSEMBLE_MEMBER_STIFFNESS_SCALED_CON  s += c K_m for every member with
// c = beta_dt2 + delta_dt * (bet1_2 in period 1, bet2_2 otherwise): after the
// Rayleigh set-up those places hold the stiffness-proportional coefficients.
void ASSEMBLE_MEMBER_STIFFNESS_SCALED_CON(const int& period, Vec1<double> s,
                                          const Array1<MemberData>& members, const int& n_member,
                                          const std::vector<double>& stiffness,
                                          const NewmarkRecord& p, const SkylineLayout& D);

// The element mass per unit length of a pass (AM1 for pass 1, AM2 otherwise).
inline double element_mass(const ElementData& e, int pass) { return pass == 1 ? e.AM1 : e.AM2; }

}  // namespace con
