// statsolve/core/members/static_half_chain.h, namespace statsolve
// The static program's chains of the buckling members (element types 18
// and 19): half of the member, from end i to mid-length, in the one plane
// the member bows in (its plane code, else its weaker plane: dyn::
// half_chain_plane), in five sub-elements: four elastic segments, then the
// fibre segment (18) or the hinge of zero length (19) at mid-length. End i
// is held by its axial freedom alone; the inner nodes carry u and the
// plane's lateral freedom and turn (w and θy in the x-z plane, v and θz in
// the x-y plane); at mid-length symmetry holds u and the turn, and the
// lateral freedom is free (18) or that of the node before the hinge (19).
// The shared routines of the member families run these chains when the
// hinge tables name this form (dyn::HingeSectionTables::half_chains); the
// member then acts as an axial spring of half the half chain's condensed
// stiffness, its tangent under geometric terms from each piece's stored
// axial force and chords.
#pragma once

#include <cstdint>

#include "structure/model/static_records.h"
#include "structure/elements/hinge_chain.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"

namespace statsolve {

// Sub-elements of the static half chains (the static model-type table's
// count for types 18 and 19).
inline constexpr int HALF_CHAIN_SEGMENTS = 5;

// MEMBER_DIVISION_T18_STATIC  Kinds 1, 1, 1, 1, 2; lengths 0.12 of the
// clear length Lc = L - rigid_i - rigid_j for the segments and 0.02 for the
// fibre segment (single-precision fractions widened); rows, nodes 0 to 5,
// in the x-z plane (dyn::HALF_CHAIN_XZ, or any plane but x-y):
// (-1 0 0 0 θy 0), four times (u 0 w 0 θy 0), (0 0 w 0 0 0); in the x-y
// plane (dyn::HALF_CHAIN_XY): (-1 0 0 0 0 θz), four times (u v 0 0 0 θz),
// (0 v 0 0 0 0); numbered in order: N = 14. Returns CHAIN_OK, or
// CHAIN_LENGTH_NOT_TABLED (nothing written) when w is not sized for five
// sub-elements.
int MEMBER_DIVISION_T18_STATIC(dyn::ChainWork& w, const dyn::MemberData& member, std::int32_t plane);

// MEMBER_INTEGRATION_POINTS_STATIC  The chain of type 19: four segments of
// 0.125 L (the whole length: the hinge member keeps no rigid zones in its
// chain) and the hinge of length 0; rows as type 18's but the last ties the
// lateral freedom to node 4's (0 0 w4 0 0 0, or 0 v4 0 0 0 0): N = 13.
// Codes as above.
int MEMBER_INTEGRATION_POINTS_STATIC(dyn::ChainWork& w, const dyn::MemberData& member, std::int32_t plane);

// HALF_CHAIN_OFFSET_STATIC  The set-up's initial offset, its rise at
// mid-length, laid in the chain's plane as a quarter sine wave from end i:
// the node at x along the half chain stands rise sin(π x / (2 h)) off the
// chord, h the half chain's length; the chord of the plane (chord_dy in
// the x-y plane, else chord_dz) holds the rise over sub-element k, the
// other stays 0.
void HALF_CHAIN_OFFSET_STATIC(const dyn::ChainWork& w, const double& rise, std::int32_t plane,
                              dyn::MemberModelWords& words);

// FIBRE_SECTION_T18_STATIC  The fibre segment of a type-18 member over
// length L. With control.tangent_update 1 and after_step not 1 (the tangent
// between steps): the section sums formed afresh from its fibres' rule
// tangents (state word 7; a negative tangent counts as 0), the axial
// stiffness raised to the static floor, not stored back; otherwise the sums
// stored in the member's section record.
// entries  in  the element's (first fibre, count) pair of the section.
// fibres, states  in  the FIBRE_RECORD and SPRING_STATE_RECORD tables.
// record   in  the member's section record; slot 1 names the section's
//              first state record.
void FIBRE_SECTION_T18_STATIC(const ControlRecord& control, Mat1<double> K, const double& L,
                              const dyn::MemberData& member, const dyn::ElementData& element,
                              Vec1<const std::int32_t> entries, Vec1<const double> fibres, Vec1<double> record,
                              Vec1<const double> states, const int& after_step);

// The form the static run gives its hinge tables: its chains, its offset,
// between steps FIBRE_SECTION_T18_STATIC with the run's Control, and the
// tangent of each piece's stored axial force and chords.
const dyn::HalfChainForm& half_chain_form_static();

}  // namespace statsolve
