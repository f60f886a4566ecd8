// structure/arbitrary/arbitrary_member.h, namespace dyn
// The arbitrary members (element types 51 to 70): members whose chain of
// internal elements comes from a model definition of the "Scom_M" file
// (S_COMP_MODEL, record model - 50) instead of fixed tables. Every member of
// a type shares the definition's kinds, length fractions and freedom
// pattern; its own length, rigid zones and states scale and drive them.
//
// The chain uses the MEMBER_DOF_MAP and the three blocks of band.h, rows
// 0..n of the map; the blocks are binary128 (`quad`) from the assembly to
// the condensed 12 x 12, which alone goes back to double. This file group is
// built without floating-point contraction.
#pragma once

#include <cstdint>
#include <span>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "platform/num/quad.h"

namespace dyn {

// INTERNAL_ELEMENT_KIND of an internal element. Any value outside 1..10 is
// an elastic segment.
inline constexpr int32_t INTERNAL_ELASTIC = 1;
inline constexpr int32_t INTERNAL_FIBRE = 2;
inline constexpr int32_t INTERNAL_MULTI_SPRING = 3;
inline constexpr int32_t INTERNAL_ANALOGY_HINGE = 4;
inline constexpr int32_t INTERNAL_WOOD_SPRING = 5;
inline constexpr int32_t INTERNAL_RC_SPRING = 6;
inline constexpr int32_t INTERNAL_ISOLATOR_ELASTIC = 7;
inline constexpr int32_t INTERNAL_ISOLATOR_SHEAR = 8;
inline constexpr int32_t INTERNAL_ISOLATOR_MACRO = 9;
inline constexpr int32_t INTERNAL_NONE = 10;

// The largest chain a definition may hold.
inline constexpr int ARBITRARY_MAX_INTERNAL = SCompModel::kMaxInternal;

// Status of MEMBER_DIVISION_T51_70. The definition comes from a file: it is
// checked before anything is numbered, so that no map entry can name a
// freedom outside the blocks or a position outside the map.
inline constexpr int DIVISION_OK = 0;
inline constexpr int DIVISION_COUNT = 1;      // n outside 1..100, or not the definition's n
inline constexpr int DIVISION_REFERENCE = 2;  // a tie 10a + b to no earlier entry of the map
inline constexpr int DIVISION_ENTRY = 3;      // an entry that is no unknown, end freedom or 0
inline constexpr int DIVISION_ARRAYS = 4;     // map, kinds or lengths too short for n

// MEMBER_DIVISION_T51_70  The member's chain from its model definition.
// Kinds and the map are the definition's; lengths(k) = fraction k times the
// flexible length L - RDI - RDJ (fractions are not tested). The pattern is
// numbered on the first call for a definition and kept in it (division flag
// model_switch = 1, N in words(1), MU in words(2), the numbered map over the
// pattern), so that every later member of the model copies the same map:
//   - a face-row (node 0 or n) entry 1 is the next internal unknown, other
//     entries stay (-1..-12 member end freedoms, 0 none);
//   - an inner-row entry 1 is the next unknown, any other value v becomes -v;
//   - then, inner rows in order, an entry -(10a + b) (below -10) takes the
//     value of component b (1..6) of chain node a (1 = the i-end face),
//     which must be an entry before it.
//
// map      out  6 (n + 1) entries.
// N, MU    out  internal unknowns and half band width.
// n        in   the element's count of internal elements; must equal the
//               definition's n_internal.
// element  in   not read.
// member   in   length.
// model    in/out  the definition; numbered here on first use.
// kinds, lengths  out  n entries each.
// RDI, RDJ in   rigid-zone lengths.
// status   out  DIVISION_OK, or one of the codes above: nothing is written
//               into the definition, N = MU = 0, and the set-up names the
//               member on the log.
void MEMBER_DIVISION_T51_70(std::span<int32_t> map, int& N, const int& n, int& MU,
                            const ElementData& element, const MemberData& member, SCompModel& model,
                            std::span<int32_t> kinds, std::span<double> lengths, const double& RDI,
                            const double& RDJ, int& status);

// ISOLATOR_ELASTIC_MATRIX  Elastic beam without shear deformation of length
// L from E, G, A and J, Iy, Iz each multiplied by 10000 (isolator sections
// give their second moments in a unit 10⁴ times larger than the area's).
// L <= 0 writes nothing.
void ISOLATOR_ELASTIC_MATRIX(const MemberData& member, const ElementData& element, Mat1<double> K,
                             const double& L);

// TYPICAL_MEMBER_MODEL_16R  E := E - Cᵀ K_ii⁻¹ C in binary128, K_ii held in
// B (band.h storage). MU = 0: the diagonal is inverted in place and each
// (i, j >= i) of E loses Σ (B(0,k) C(k,i)) C(k,j), mirrored to the lower
// triangle. MU > 0: BAND_DECOMP_16R with 1e-12 (single precision, widened)
// and one BAND_SOLVE_16R per end column, E(i >= j, j) -= Σ C(k,i) x(k),
// mirrored to the upper triangle.
//
// B, C, E     in/out  blocks (E both triangles).
// N, LDC, MU, MB  in  sizes; N = 0: E unchanged, error 0.
// work        out     N terms.
// error       out     0 condensed;
//                     1 a pivot (band) or diagonal term (MU = 0) of
//                       magnitude <= 1e-12: the log gets " Stiffness matrix
//                       of beams is singular at K =" and the row; E keeps
//                       the assembled, uncondensed block, which is no
//                       member matrix: the caller stops.
//                     3 sizes the decomposition refuses (band.h).
void TYPICAL_MEMBER_MODEL_16R(std::span<quad> B, Mat1<const quad> C, Mat1<quad> E, const int& N,
                              const int& LDC, const int& MU, const int& MB, Vec1<quad> work,
                              int& error);

// True when the kind's matrix and state routines are part of this build:
// every kind is (1 to 10, and any value outside them as an elastic segment).
bool internal_kind_built(const int32_t& kind);

struct SectionedElement;

// Set-up refusals of INIT_SUBELEMENTS_T51_70 besides 1 (records missing)
// and CODE_SECTION_AREA.
inline constexpr int INIT_ANALOGY_COMPONENTS = 2;  // a hinge section of fewer than 3 components
inline constexpr int INIT_ISOLATOR_SPRINGS = 3;    // no spring directions, or K1 <= 0
inline constexpr int INIT_ISOLATOR_DEVICE = 4;     // law 42 or 43 naming a device the file lacks
inline constexpr int INIT_ISOLATOR_LENGTH = 5;     // an isolator macro element of no length

// INIT_SUBELEMENTS_T51_70  The initial matrix of internal element k: K is
// zeroed, then filled by its kind: ELASTIC_SEGMENT_MATRIX (1 and any value
// outside 1..10), FIBRE_ELEMENT_INIT (2), MULTI_SPRING_INIT (3),
// ANALOGY_MATRIX_INIT (4), WOOD_SPRING_INIT (5), DEGRADING_TRILINEAR_INIT
// (6), ISOLATOR_ELASTIC_MATRIX (7), MSS_MODEL_INIT (8 without, 9 with its
// own length as the axial length; the element's isolator record restarted
// in sectioned->tables->isolators under sectioned->record_number), nothing
// (10).
// sectioned  in   the element's records; kinds 2 to 6, 8 and 9 without
//                 them leave K zero and report 1.
// status     out  when not null: 0 set up; CODE_SECTION_AREA a fibre
//                 element of no area (logged); 1 records missing, or a wood
//                 spring of no direction 1 to 6 or no history record, or an
//                 RC spring whose records leave their tables; one of the
//                 INIT_ codes above. K is zero after any refusal.
void INIT_SUBELEMENTS_T51_70(const int& k, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, std::span<const double> lengths,
                             const ElementData& element, const SectionedElement* sectioned = nullptr,
                             int* status = nullptr);
// TANGENT_SUBELEMENTS_T51_70  The current matrix of internal element k: the
// same routines, FIBRE_ELEMENT_MATRIX (2; matrix_source passed on as its
// recompute switch), MULTI_SPRING_MATRIX (3), ANALOGY_MATRIX (4),
// WOOD_SPRING_MATRIX (5), RC_SPRING_MATRIX (6; matrix_source as its
// recompute switch) and MSS_STIFFNESS_SUMS (8, 9) for the sectioned kinds,
// from the state their last update left. The rigid arms and axial coupling
// of kinds 8 and 9 are the element routines' (ISO_STIFF_OFFSET_TRANSFORM).
void TANGENT_SUBELEMENTS_T51_70(const int& k, const int32_t& kind, Mat1<double> K,
                                const MemberData& member, std::span<const double> lengths,
                                const ElementData& element, const int32_t& matrix_source,
                                const SectionedElement* sectioned = nullptr);

}  // namespace dyn
