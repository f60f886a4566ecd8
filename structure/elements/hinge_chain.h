// structure/elements/hinge_chain.h, namespace dyn
// The work of one call of a chain member of types 16 to 19 (plastic-hinge
// and buckling members): the chain's map, kinds and lengths, its internal
// band matrix and coupling block (band.h), the matrices of its
// sub-elements, and the condensation of the chain to the member's end
// freedoms. Every call allocates its own and frees it on return, so that a
// member's chain is never kept between calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/num/array.h"

namespace dyn {

struct ElementData;
struct MemberData;
struct MemberModelWords;

struct ChainWork {
    int n = 0;    // sub-elements
    int N = 0;    // internal unknowns
    int MU = 0;   // half band width
    std::vector<int32_t> map, kinds;
    std::vector<double> lengths;
    std::vector<double> band, coupling, work;
    std::vector<double> matrices;        // 144 per sub-element (the state update)
    std::vector<double> du_int, f_int;   // N each (the state update)

    // Arrays for a chain of at most nmax sub-elements; false when memory is
    // refused (the caller reports CODE_ALLOCATION) or nmax < 1.
    bool allocate_chain(int nmax);
    // Blocks for N and MU (and, with keep, the sub-element matrices and the
    // internal vectors), every term 0; false when memory is refused.
    bool allocate_blocks(bool keep);

    // The 12 map entries of sub-element k (rows k - 1 and k).
    std::span<const int32_t> entries_of(int k) const;
    Mat1<double> band_view() { return Mat1<double>(band.data(), static_cast<std::size_t>(MU) + 1, static_cast<std::size_t>(N)); }
    Mat1<double> coupling_view() { return Mat1<double>(coupling.data(), static_cast<std::size_t>(N), 12); }
    Mat1<double> matrix_of(int k) { return Mat1<double>(matrices.data() + 144 * static_cast<std::size_t>(k - 1), 12, 12); }
};

// HalfChainForm  A solver's own half-member chains of types 18 and 19 in
// place of the shared tables (the shared routines run them unchanged
// otherwise). divide18 and divide19 fill n, N, MU, the map, the kinds and
// the lengths of w, whose arrays hold w.n sub-elements (the model table's
// count), laid in plane (HALF_CHAIN_XZ or HALF_CHAIN_XY, division.h), and
// return CHAIN_OK or a division code; segments is the count they take.
// offset lays the initial offset of the set-up, given as its rise at
// mid-length, into the chord words of that chain in its plane. section18,
// when given, forms the type-18 fibre segment's matrix of length L for the
// tangent between steps (the state update after a step keeps the stored
// section sums); entries, fibres, record and states are the member's
// section records (section_fibre.h). segment_terms: under IANAL 8 and 10 the
// tangent gives each piece the geometric terms of its stored axial force
// and chords (ADD_GEOM_STIFF, ADD_GEOM_STIFF_CHORD) and the member is the
// axial spring alone; false: each piece's tangent at the chain's position
// (half_chain_tangent) and the terms of the member's chord
// (member_chord_terms).
struct HalfChainForm {
    int segments = 0;
    int (*divide18)(ChainWork& w, const MemberData& member, int32_t plane) = nullptr;
    int (*divide19)(ChainWork& w, const MemberData& member, int32_t plane) = nullptr;
    void (*offset)(const ChainWork& w, const double& rise, int32_t plane, MemberModelWords& words) = nullptr;
    void (*section18)(Mat1<double> K, const double& L, const MemberData& member, const ElementData& element,
                      Vec1<const int32_t> entries, Vec1<const double> fibres, Vec1<double> record,
                      Vec1<const double> states) = nullptr;
    bool segment_terms = false;
};

// A 12 x 12 scratch matrix of a call.
using Scratch12 = std::array<double, 144>;
inline Mat1<double> view12(Scratch12& s) { return Mat1<double>(s.data(), 12, 12); }
void clear12(Mat1<double> K);

// make_chain  The arrays for nmax sub-elements, the division (divide fills
// n, N, MU, the map, kinds and lengths of w and returns its status), then
// the blocks (keep: also the sub-element matrices and internal vectors).
// false with status: CODE_MEMBER_CHAIN when nmax < 1 or the division
// refuses the chain; CODE_ALLOCATION (logged) when memory is refused.
bool make_chain(ChainWork& w, int nmax, bool keep, const std::function<int(ChainWork&)>& divide, int& status);

// assemble_chain  Sub-element k's 12 x 12 S into the end block E, the band
// and the coupling block of w.
void assemble_chain(ChainWork& w, int k, Mat1<double> S, Mat1<double> E);

// assemble_each  Every sub-element's matrix (sub(k, S) fills S, cleared
// before) assembled into the end block K and the blocks of w.
void assemble_each(ChainWork& w, Mat1<double> K, const std::function<void(int, Mat1<double>)>& sub);

// half_chain_spring  The half chain of an axial member (types 18, 19)
// condensed over its first NE end freedoms, then the axial spring of the
// whole member (AXIAL_SPRING_MATRIX). status as condense_chain.
void half_chain_spring(ChainWork& w, Mat1<double> K, const int& NE, int& status);

// recover_chain  The state update's first half: each sub-element's matrix
// of the step (tangent(k, K_k) fills it) kept and assembled, then the
// internal increments du_int = -Kii⁻¹ Kie du (the internal forces start at
// zero). false with status CODE_MEMBER_SINGULAR when the internal matrix
// cannot be factored: nothing of the member's state is touched then.
bool recover_chain(ChainWork& w, const std::function<void(int, Mat1<double>)>& tangent, Vec1<const double> du,
                   int& status);

// condense_forces  dF -= Kei Kii⁻¹ f_int on the factor left by
// recover_chain.
void condense_forces(ChainWork& w, Vec1<double> dF);

// condense_chain  K(1..NE, 1..NE) := K - Cᵀ B⁻¹ C over the first NE end
// freedoms, with B the chain's internal band matrix (factored here in a copy
// with the pivot tolerance 1e-12) and C its coupling block; the terms
// outside 1..NE are left as they are. N = 0: K unchanged.
// status  out  0 condensed; CODE_MEMBER_SINGULAR when the internal matrix
//              has a pivot at or below the tolerance (a mechanism inside
//              the chain; the band routine logs the row): K unchanged.
void condense_chain(ChainWork& w, Mat1<double> K, const int& NE, int& status);

// gather_chain_disp  The 12 end increments d of sub-element k through its
// map entries: above 0 du_int, below 0 du of that end freedom, 0 nothing.
void gather_chain_disp(const ChainWork& w, const int& k, Vec1<const double> du, Vec1<double> d);

// OFFSET_FACTOR_T18  The initial-offset factor of a type-18 member by its
// slenderness: the first of the thresholds 20, 30, ..., 210 greater than
// lambda gives 0.1 (below 70), 0.2 (80), 0.25 (90), 0.2 (100), 0.15 (110),
// 0.01 (120 to 160), 0.07 (170), 0.05 (180), 0.01 (190 to 210); none gives
// 1e-4. Single-precision values widened to double.
double OFFSET_FACTOR_T18(const double& lambda);

}  // namespace dyn
