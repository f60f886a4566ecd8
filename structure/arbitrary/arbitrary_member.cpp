// structure/arbitrary/arbitrary_member.cpp
// Compiled without floating-point contraction, as band.cpp: every product
// and sum of the binary128 condensation is rounded on its own.
#include "structure/arbitrary/arbitrary_member.h"

#include <algorithm>
#include <limits>

#include "structure/arbitrary/arbitrary_analogy.h"
#include "structure/arbitrary/arbitrary_fibre.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/arbitrary/arbitrary_rc_spring.h"
#include "structure/arbitrary/arbitrary_wood.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/section_fibre.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// Numbers the definition's pattern (6 (n + 1) entries in map) in place.
// Returns DIVISION_OK or the code of the first fault; N is the count of
// unknowns.
int number_pattern(std::span<int32_t> map, const int n, int& N)
{
    N = 0;
    for (int j = 0; j <= n; ++j) {
        for (int f = 0; f < 6; ++f) {
            int32_t& v = map[static_cast<std::size_t>(6 * j + f)];
            // Unknowns are numbered in node and component order, end nodes included. Other entries
            // of inner nodes change sign, so that a tie becomes negative and cannot be mistaken
            // for an unknown's number; other entries of the end nodes stay as given.
            if (v == 1) {
                v = ++N;
            } else if (j > 0 && j < n) {
                // The one word with no negative is no entry of a pattern.
                if (v == std::numeric_limits<int32_t>::min()) return DIVISION_ENTRY;
                v = -v;
            }
        }
    }
    // Ties, in node and component order: a tie may only name an entry the
    // walk has already settled (a face entry, or an inner one before it), so
    // that no unresolved tie is copied on.
    for (int j = 1; j < n; ++j) {
        for (int f = 0; f < 6; ++f) {
            const std::size_t q = static_cast<std::size_t>(6 * j + f);
            const int32_t v = map[q];
            // A tie is written as ten times the node plus the component, both from 1, so the
            // smallest is 11 and anything from -10 up is no tie. For example 23 is stored as -23
            // and splits into node 2, component 3, which is index 6 * 1 + 2 = 8.
            if (v >= -10) continue;
            const int64_t ref = -static_cast<int64_t>(v);
            const int64_t a = ref / 10, b = ref % 10;
            if (b < 1 || b > 6 || a < 1 || a > n + 1) return DIVISION_REFERENCE;
            const auto p = static_cast<std::size_t>(6 * (a - 1) + (b - 1));
            // This loop never rewrites the end nodes, so a tie may name the far end although it
            // lies later in the map. An inner target must come strictly before q, which also rules
            // out a tie to itself.
            const bool face = p < 6 || p >= static_cast<std::size_t>(6 * n);
            if (!face && p >= q) return DIVISION_REFERENCE;
            map[q] = map[p];
        }
    }
    // Runs after the ties are resolved and covers the end nodes too, whose entries neither walk
    // has checked. What passes is at most N and at least -12.
    for (std::size_t q = 0; q < static_cast<std::size_t>(6 * (n + 1)); ++q)
        if (map[q] < -12 || map[q] > N) return DIVISION_ENTRY;
    return DIVISION_OK;
}

void elastic_kind(const int32_t kind, Mat1<double> K, const MemberData& member, const ElementData& element,
                  const double& L)
{
    // Zeroing comes first because INTERNAL_NONE writes nothing and ISOLATOR_ELASTIC_MATRIX sets
    // only its nonzero entries, or none at all without a length.
    std::fill_n(K.data(), 144, 0.0);
    if (kind == INTERNAL_ISOLATOR_ELASTIC) ISOLATOR_ELASTIC_MATRIX(member, element, K, L);
    else if (kind != INTERNAL_NONE) ELASTIC_SEGMENT_MATRIX(member, element, K, L);
}

// A view on the head of the block, not a copy, so what the analogy routines write there lands in
// the run's own records.
Vec1<double> slot_of(Vec1<double> block) { return block.sub(1, SECTION_SUMS_WORDS); }



// The first FIBRE_RECORD of an element's section.
Vec1<const double> first_component(const ArbitrarySections& t, const InternalSection& r)
{
    // Fibre numbers count from 1: a first fibre of 5 starts 4 * FIBRE_RECORD_WORDS doubles into
    // the table. The range must hold at least one fibre, which the set-up checks before calling.
    return Vec1<const double>(t.fibres.data() + std::size_t(r.range(1) - 1) * FIBRE_RECORD_WORDS, FIBRE_RECORD_WORDS);
}

}  // namespace

void MEMBER_DIVISION_T51_70(std::span<int32_t> map, int& N, const int& n, int& MU, const ElementData&,
                            const MemberData& member, SCompModel& model, std::span<int32_t> kinds,
                            std::span<double> lengths, const double& RDI, const double& RDJ, int& status)
{
    N = 0;
    MU = 0;
    status = DIVISION_OK;
    if (n < 1 || n > ARBITRARY_MAX_INTERNAL || n != model.n_internal) {
        status = DIVISION_COUNT;
        return;
    }
    const auto rows = static_cast<std::size_t>(6 * (n + 1));
    if (map.size() < rows || kinds.size() < static_cast<std::size_t>(n) ||
        lengths.size() < static_cast<std::size_t>(n)) {
        status = DIVISION_ARRAYS;
        return;
    }
    // Fractions apply to the length left between RDI and RDJ: a member of 300 with 20 and 30 taken
    // off leaves 250, and a fraction of 0.1 gives 25.
    const double flexible = member.length - RDI - RDJ;
    for (int k = 1; k <= n; ++k) {
        kinds[static_cast<std::size_t>(k - 1)] = model.internal_kind(k);
        lengths[static_cast<std::size_t>(k - 1)] = model.fraction(k) * flexible;
    }
    std::copy_n(model.dof_map_words.begin(), rows, map.begin());
    // The model already holds a numbered map, so it is used as copied. Numbering it twice would
    // spoil it: only the unknown numbered 1 would still read as free, and the negative inner
    // entries would turn positive.
    if (model.model_switch == 1) {
        N = model.words(1);
        MU = model.words(2);
        return;
    }
    int count = 0;
    status = number_pattern(map, n, count);
    // On a fault N and MU stay 0 and the model keeps its definition, but the caller's map may be
    // partly renumbered and must not be used.
    if (status != DIVISION_OK) return;
    int band = 0;
    MEMBER_DOF_BANDWIDTH(map, n, band);
    N = count;
    MU = band;
    // The numbered map, its counts and the switch are kept together so that later calls can skip
    // the work. The first call for a model writes to it and so must not overlap another call on
    // the same model.
    std::copy_n(map.begin(), rows, model.dof_map_words.begin());
    model.words(1) = N;
    model.words(2) = MU;
    model.model_switch = 1;
}

void ISOLATOR_ELASTIC_MATRIX(const MemberData&, const ElementData& element, Mat1<double> K, const double& L)
{
    // Leaves K untouched for a zero, negative or NaN length; the caller has zeroed it.
    if (!(L > 0.0)) return;
    // Second moments and the torsion constant come in a unit 10⁴ times the
    // area's.
    const double scale = 10000.0;
    const double E = element.E, G = element.G, A = element.A;
    const double J = scale * element.RIX, Iy = scale * element.RIY, Iz = scale * element.RIZ;
    // Unlike an assembling routine this assigns both mirrored entries, so earlier contents of the
    // places it names are lost.
    auto pair = [&](int r, int c, double v) {
        K(r, c) = v;
        K(c, r) = v;
    };
    const double a = E * A / L, t = G * J / L;
    pair(1, 1, a), pair(7, 7, a), pair(1, 7, -a);
    pair(4, 4, t), pair(10, 10, t), pair(4, 10, -t);
    // With E Iz = 8 after scaling and L = 2: z3 = 12, z2 = 12, z1 = 4, so K(6,6) is 16 and K(6,12)
    // is 8. The bending terms in the other plane have the same sizes but opposite signs in the
    // coupling of shear and rotation.
    const double z3 = 12.0 * E * Iz / (L * L * L), z2 = 6.0 * E * Iz / (L * L), z1 = E * Iz / L;
    pair(2, 2, z3), pair(8, 8, z3), pair(2, 8, -z3);
    pair(2, 6, z2), pair(2, 12, z2), pair(6, 8, -z2), pair(8, 12, -z2);
    pair(6, 6, 4.0 * z1), pair(12, 12, 4.0 * z1), pair(6, 12, 2.0 * z1);
    const double y3 = 12.0 * E * Iy / (L * L * L), y2 = 6.0 * E * Iy / (L * L), y1 = E * Iy / L;
    pair(3, 3, y3), pair(9, 9, y3), pair(3, 9, -y3);
    pair(3, 5, -y2), pair(3, 11, -y2), pair(5, 9, y2), pair(9, 11, y2);
    pair(5, 5, 4.0 * y1), pair(11, 11, 4.0 * y1), pair(5, 11, 2.0 * y1);
}

void TYPICAL_MEMBER_MODEL_16R(std::span<quad> B, Mat1<const quad> C, Mat1<quad> E, const int& N, const int&,
                              const int& MU, const int& MB, Vec1<quad> work, int& error)
{
    error = 0;
    // Condenses the N inner unknowns out of the 12 end freedoms: E becomes E - Cᵀ B⁻¹ C. Without
    // unknowns E is already the answer. When error is set E has not been touched, while B is
    // working storage and is overwritten.
    if (N == 0) return;
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    // No coupling between unknowns, so B is diagonal and needs no factorisation. Its diagonal
    // entries lie MB + 1 apart. With N = 1, B = 4, C(1,1) = 2 and C(1,7) = -2, E(1,1) falls by 1
    // and E(1,7) rises by 1.
    if (MU == 0) {
        CHECK_DIAGONAL_PIVOTS(std::span<const quad>(B.data(), B.size()), N, MB, error);
        if (error != 0) return;
        for (int k = 1; k <= N; ++k) {
            quad& d = B[stride * static_cast<std::size_t>(k - 1)];
            d = quad(1) / d;
        }
        for (int i = 1; i <= 12; ++i) {
            // Only one triangle is summed and then mirrored, so E comes out exactly symmetric
            // whatever the rounding.
            for (int j = i; j <= 12; ++j) {
                quad sum = 0;
                for (int k = 1; k <= N; ++k)
                    sum = sum + (B[stride * static_cast<std::size_t>(k - 1)] * C(k, i)) * C(k, j);
                E(i, j) = E(i, j) - sum;
                E(j, i) = E(i, j);
            }
        }
        return;
    }
    quad tolerance = BAND_PIVOT_TOLERANCE_16R;
    BAND_DECOMP_16R(B, N, MB, MU, tolerance, work, error);
    if (error != 0) return;
    const std::span<const quad> factor(B.data(), B.size());
    for (int j = 1; j <= 12; ++j) {
        // work goes in as column j of C and comes back as the solution for it, so it must be
        // refilled for each column and hold at least N values.
        for (int k = 1; k <= N; ++k) work(k) = C(k, j);
        BAND_SOLVE_16R(factor, N, MB, MU, work);
        for (int i = j; i <= 12; ++i) {
            quad sum = 0;
            for (int k = 1; k <= N; ++k) sum = sum + C(k, i) * work(k);
            E(i, j) = E(i, j) - sum;
            E(j, i) = E(i, j);
        }
    }
}

bool internal_kind_built(const int32_t&)
{
    return true;
}

void INIT_SUBELEMENTS_T51_70(const int& k, const int32_t& kind, Mat1<double> K, const MemberData& member,
                             std::span<const double> lengths, const ElementData& element,
                             const SectionedElement* sectioned, int* status)
{
    int st = 0;
    const double L = lengths[static_cast<std::size_t>(k - 1)];
    if (!sectioned_kind(kind)) {
        elastic_kind(kind, K, member, element, L);
    } else if (!sectioned || !sectioned->tables || !sectioned->tables->control) {
        std::fill_n(K.data(), 144, 0.0);
        st = 1;
    } else {
        std::fill_n(K.data(), 144, 0.0);
        const ArbitrarySections& t = *sectioned->tables;
        const InternalSection& r = sectioned->records;
        switch (kind) {
        case INTERNAL_FIBRE:
            FIBRE_ELEMENT_INIT(*t.control, K, L, member, element, r.range, t.fibres, r.block, t.states, t.histories, st);
            break;
        case INTERNAL_MULTI_SPRING:
            MULTI_SPRING_INIT(K, L, member, element, r.range, t.fibres, r.block, t.states, t.histories);
            break;
        case INTERNAL_ANALOGY_HINGE:
            if (r.range(2) < 3) {
                st = INIT_ANALOGY_COMPONENTS;
                break;
            }
            ANALOGY_MATRIX_INIT(K, r.range(1), r.range(2), t.fibres, slot_of(r.block), t.states);
            break;
        case INTERNAL_RC_SPRING: {
            RcSpringRecords rc = rc_spring_records(t, r);
            if (!rc_spring_records_valid(rc)) {
                st = 1;
                break;
            }
            DEGRADING_TRILINEAR_INIT(K, member, rc);
            break;
        }
        case INTERNAL_ISOLATOR_SHEAR:
        case INTERNAL_ISOLATOR_MACRO: {
            if (!t.isolators || r.range(2) < 1) {
                st = 1;
                break;
            }
            ArbitraryIsolators& iso = *t.isolators;
            // Only the macro element passes its own length. MSS_MODEL_INIT reads 0 as the shear
            // spring, so a macro element without a positive length is refused here instead of
            // being set up as the other kind.
            const double own = kind == INTERNAL_ISOLATOR_MACRO ? L : 0.0;
            if (kind == INTERNAL_ISOLATOR_MACRO && !(own > 0.0)) {
                st = INIT_ISOLATOR_LENGTH;
                break;
            }
            int iso_status = 0;
            IsolatorSubelement record;
            MSS_MODEL_INIT(K, member, element, iso.directions, first_component(t, r), *iso.devices, own, record,
                           iso_status);
            if (iso_status != ISOLATOR_OK) {
                st = iso_status == ISOLATOR_NO_DEVICE ? INIT_ISOLATOR_DEVICE : INIT_ISOLATOR_SPRINGS;
                break;
            }
            // Stored only after a successful set-up, replacing any earlier record under this
            // number. The assignment may insert into the shared map, so this path must not run in
            // parallel.
            iso.records[sectioned->record_number] = record;
            break;
        }
        default:
            // Of the kinds sectioned_kind accepts, only the wood spring has no case of its own, so
            // a new sectioned kind needs a case here and in TANGENT_SUBELEMENTS_T51_70 or it would
            // be run as wood.
            WOOD_SPRING_INIT(K, element, r.range, t.fibres, r.block, t.states, t.histories.LONG, st);
            break;
        }
    }
    if (status) *status = st;
}

void TANGENT_SUBELEMENTS_T51_70(const int& k, const int32_t& kind, Mat1<double> K, const MemberData& member,
                                std::span<const double> lengths, const ElementData& element,
                                const int32_t& matrix_source, const SectionedElement* sectioned)
{
    const double L = lengths[static_cast<std::size_t>(k - 1)];
    if (!sectioned_kind(kind)) {
        elastic_kind(kind, K, member, element, L);
        return;
    }
    // There is no status to return here, so an element whose records are absent or fail the checks
    // below keeps a zero matrix.
    std::fill_n(K.data(), 144, 0.0);
    if (!sectioned || !sectioned->tables || !sectioned->tables->control) return;
    const ArbitrarySections& t = *sectioned->tables;
    const InternalSection& r = sectioned->records;
    switch (kind) {
    case INTERNAL_FIBRE:
        FIBRE_ELEMENT_MATRIX(*t.control, K, L, member, element, r.range, t.fibres, r.block, t.states, matrix_source);
        break;
    case INTERNAL_MULTI_SPRING:
        MULTI_SPRING_MATRIX(K, L, member, element, r.range, t.fibres, r.block, t.states);
        break;
    case INTERNAL_ANALOGY_HINGE:
        if (r.range(2) >= 3) ANALOGY_MATRIX(K, r.range(1), t.fibres, slot_of(r.block), t.states);
        break;
    case INTERNAL_RC_SPRING: {
        const RcSpringRecords rc = rc_spring_records(t, r);
        if (rc_spring_records_valid(rc)) RC_SPRING_MATRIX(K, rc, matrix_source);
        break;
    }
    case INTERNAL_ISOLATOR_SHEAR:
    case INTERNAL_ISOLATOR_MACRO:
        // Null when the set-up stored no record for this number. The shear block follows the
        // tangents left by the last state update, and matrix_source has no effect on isolators.
        if (const IsolatorSubelement* rec = isolator_record(t.isolators, sectioned->record_number)) {
            const double own = kind == INTERNAL_ISOLATOR_MACRO ? L : 0.0;
            MSS_STIFFNESS_SUMS(K, member, element, t.isolators->directions, *rec, own);
        }
        break;
    default:
        WOOD_SPRING_MATRIX(K, r.range, t.fibres, r.block, t.states);
        break;
    }
}

}  // namespace dyn
