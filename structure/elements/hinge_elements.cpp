// structure/elements/hinge_elements.cpp
#include "structure/elements/hinge_elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "structure/elements/hinge_chain.h"
#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/hinge_members.h"
#include "structure/members/hinge_t19.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_init.h"
#include "structure/members/section_state.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {


// The twins 16 and 17 differ in their division, their hinge order and the
// routines of their hinge sections.
struct Twin {
    decltype(&MEMBER_DIVISION_T16) divide;
    decltype(&INIT_SUBELEMENTS_T16) init;
    decltype(&TANGENT_SUBELEMENTS_T16) tangent;
    decltype(&HINGE_STATE_T16) state;
    int (*block_of)(int);   // hinge counter -> block (range pair, slot)
    int last_block;         // the block a counter beyond the table falls to
};
const Twin T16{MEMBER_DIVISION_T16, INIT_SUBELEMENTS_T16, TANGENT_SUBELEMENTS_T16, HINGE_STATE_T16,
               hinge_entry_t16, 2};
const Twin T17{MEMBER_DIVISION_T17, INIT_SUBELEMENTS_T17, TANGENT_SUBELEMENTS_T17, HINGE_STATE_T17,
               hinge_entry_t17, 3};

// The chain of a type-16/17 member and its blocks; false with status set.
bool twin_chain(const Twin& t, const ModelTypeTable& model_types, const MemberData& member,
                const ElementData& element, ChainWork& w, bool keep, int& status)
{
    const int nmax = model_types.segment_count(static_cast<std::size_t>(member.element_type));
    return make_chain(w, nmax, keep, [&](ChainWork& c) {
        int division = 0;
        t.divide(c.map, c.N, c.n, c.MU, element, member, c.kinds, c.lengths, member.rigid_i, member.rigid_j,
                 member.member_real(3), member.member_real(4), division);
        return division;
    }, status);
}

// The chain of a type-19 member.
// plane: that of a solver's own chain (the shared chain has both).
bool t19_chain(const ModelTypeTable& model_types, const MemberData& member, const ElementData& element,
               ChainWork& w, bool keep, int32_t plane, int& status, const HalfChainForm* form)
{
    return make_chain(w, model_types.segment_count(19), keep, [&](ChainWork& c) {
        if (form) return form->divide19(c, member, plane);
        int division = 0;
        MEMBER_DIVISION_T19(c.map, c.N, c.n, c.MU, element, member, c.kinds, c.lengths, division);
        return division;
    }, status);
}


// Geometric terms of an elastic segment under 8 and 10.
void geometric(const int& IANAL, int k, Mat1<double> S, const MemberData& member, const MemberModelWords& words,
               const double& EA, const double& L)
{
    if (IANAL == 7 || IANAL == 9) return;
    ADD_GEOM_STIFF(words.seg_axial_force(static_cast<std::size_t>(k)), member, S, L);
    ADD_GEOM_STIFF_CHORD(S, words.chord_dy(static_cast<std::size_t>(k)), words.chord_dz(static_cast<std::size_t>(k)),
                         EA, L);
}

void clear_chain_words(MemberModelWords& words)
{
    words.reset();
}

int first_state_of(Vec1<double> record, int block) { return word_int(hinge_slot(record, block)(1)); }

void twin_init(const Twin& t, const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
               const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    ChainWork w;
    clear12(K);
    if (!twin_chain(t, model_types, member, element, w, false, status)) return;
    clear_chain_words(words);
    int c = 0;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        t.init(k, c, w.kinds[static_cast<std::size_t>(k - 1)], S, member, Vec1<const double>(w.lengths), 0,
               element, r.entries, r.fibres, r.record, r.states);
    });
    condense_chain(w, K, 12, status);
    if (status != 0) return;
    RIGID_ZONE_MATRIX(K, member.rigid_i, member.rigid_j);
}

void twin_stiffness(const Twin& t, const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                    const MemberModelWords& words, const ElementData& element, Mat1<double> K, int& status,
                    const HingeMemberRecords& r)
{
    ChainWork w;
    clear12(K);
    if (!twin_chain(t, model_types, member, element, w, false, status)) return;
    const double EA = element.E * element.A;
    int c = 0;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        t.tangent(k, c, kind, S, member, Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres,
                  r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, S, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    });
    condense_chain(w, K, 12, status);
    if (status != 0) return;
    RIGID_ZONE_MATRIX(K, member.rigid_i, member.rigid_j);
}

// Elastic segment after the step: axial force and chords.
void advance_segment(int k, Mat1<const double> Kk, Vec1<const double> d, MemberModelWords& words)
{
    double dN = 0.0;
    MEMBER_AXIAL_FORCE(Kk, d, dN);
    words.chord_dy(static_cast<std::size_t>(k)) += d(8) - d(2);
    words.chord_dz(static_cast<std::size_t>(k)) += d(9) - d(3);
    words.seg_axial_force(static_cast<std::size_t>(k)) += dN;
}

void twin_update(const Twin& t, const int& IANAL, const int& m, const ModelTypeTable& model_types,
                 const MemberData& member, MemberModelWords& words, const ElementData& element,
                 const HingeMemberRecords& r, Vec1<double> du, Vec1<double> dF, int& status)
{
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = 0.0;
    ChainWork w;
    if (!twin_chain(t, model_types, member, element, w, true, status)) return;
    const double EA = element.E * element.A;
    int c = 0;
    auto tangent = [&](int k, Mat1<double> Kk) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        t.tangent(k, c, kind, Kk, member, Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres,
                  r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, Kk, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    };
    // The chain's ends are the faces of the rigid zones.
    std::array<double, 12> face{};
    for (std::size_t i = 1; i <= 12; ++i) face[i - 1] = du(i);
    Vec1<double> uf(face.data(), 12);
    RIGID_ZONE_DISP(uf, member.rigid_i, member.rigid_j);
    if (!recover_chain(w, tangent, uf, status)) return;
    for (std::size_t i = 1; i <= 12; ++i) du(i) = face[i - 1];

    c = 0;
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        int s = 0;
        if (kind == KIND_SECTION) {
            ++c;
            const int block = t.block_of(c) != 0 ? t.block_of(c) : t.last_block;
            s = first_state_of(r.record, block);
        }
        ASSEMBLE_SUBELEMENT_FORCES_HINGE(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int), dF,
                                         Vec1<double>(w.f_int), kind, 0, r.states, s);
    }
    condense_forces(w, dF);
    RIGID_ZONE_FORCE(dF, member.rigid_i, member.rigid_j);

    c = 0;
    std::array<double, 12> dk{};
    Vec1<double> d(dk.data(), 12);
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        gather_chain_disp(w, k, du, d);
        if (kind == KIND_SECTION) {
            ++c;
            t.state(IANAL, m, c, 0, member, words, r.entries, r.fibres, r.record, r.states, d);
        } else if (kind == KIND_ELASTIC_SEGMENT || kind < 1 || kind > 10) {
            advance_segment(k, w.matrix_of(k), d, words);
        }
    }
}

// ---- a step of a hinge member on its hinges' laws ----
// The chain's recovery is linear over a step on the tangents the hinges
// start it with, and the yield check judges the hinges only at its end. A
// hinge that yields within the step would carry its elastic force beyond
// the surface to the step's end, and a yielded hinge that the check finds
// unloading would have unloaded along its plastic tangent. So the step is
// taken in pieces through the same update: a hinge found unloading takes
// the step again from its start on its elastic spring; a hinge that
// crosses its surface ends its piece there (its forces are linear in the
// piece), is judged yielding, and the rest of the step runs on its
// plastic tangent.

// One hinge of a twin member: its first state record, their count and its
// first material record.
struct TwinHinge {
    int s = 0, count = 0, m = 0, block = 0;
};

// The hinges of blocks 1..blocks.
std::vector<TwinHinge> hinges_of(int blocks, const HingeMemberRecords& r)
{
    std::vector<TwinHinge> out;
    for (int block = 1; block <= blocks; ++block) {
        TwinHinge h;
        h.block = block;
        h.s = first_state_of(r.record, block);
        h.count = r.entries(static_cast<std::size_t>(2 * block));
        h.m = r.entries(static_cast<std::size_t>(2 * block - 1));
        if (h.s >= 1 && h.count >= 3) out.push_back(h);
    }
    return out;
}

// Everything of a twin member that its update advances.
struct TwinStart {
    std::vector<double> record, rows;
    MemberModelWords words;

    void take(const HingeMemberRecords& r, const MemberModelWords& w, const std::vector<TwinHinge>& hinges)
    {
        record.assign(r.record.data(), r.record.data() + r.record.size());
        words = w;
        rows.clear();
        for (const TwinHinge& h : hinges)
            for (int k = 0; k < h.count * SPRING_STATE_RECORD_WORDS; ++k)
                rows.push_back(r.states(static_cast<std::size_t>((h.s - 1) * SPRING_STATE_RECORD_WORDS + k + 1)));
    }
    void put(const HingeMemberRecords& r, MemberModelWords& w, const std::vector<TwinHinge>& hinges) const
    {
        std::copy(record.begin(), record.end(), r.record.data());
        w = words;
        std::size_t at = 0;
        for (const TwinHinge& h : hinges)
            for (int k = 0; k < h.count * SPRING_STATE_RECORD_WORDS; ++k)
                r.states(static_cast<std::size_t>((h.s - 1) * SPRING_STATE_RECORD_WORDS + k + 1)) = rows[at++];
    }
    const double& word(const std::vector<TwinHinge>& hinges, std::size_t i, int record_in, int w) const
    {
        std::size_t at = 0;
        for (std::size_t j = 0; j < i; ++j) at += static_cast<std::size_t>(hinges[j].count * SPRING_STATE_RECORD_WORDS);
        return rows[at + static_cast<std::size_t>(record_in * SPRING_STATE_RECORD_WORDS + w)];
    }
    std::array<double, 3> forces(const std::vector<TwinHinge>& hinges, std::size_t i) const
    {
        return {word(hinges, i, 0, 4), word(hinges, i, 1, 4), word(hinges, i, 2, 4)};
    }
    int32_t state(const std::vector<TwinHinge>& hinges, std::size_t i) const
    {
        int32_t first = 0, second = 0;
        get_word_pair(word(hinges, i, 0, 0), first, second);
        return second;
    }
};

constexpr int HINGE_PIECES = 24;   // pieces of one step at most

// ---- a plastic hinge's piece on its surface ----
// A plastic hinge of several components ends each piece of a step on its
// curved surface (SURFACE_DIRECTIONS): the piece is retaken from its start
// with the directions found, the slot's gradient standing for the
// direction of the take.

using Triple = std::array<double, 3>;

Triple slot_gradient(const HingeMemberRecords& r, const TwinHinge& h)
{
    Vec1<double> slot = hinge_slot(r.record, h.block);
    return {slot(2), slot(3), slot(4)};
}

void set_slot_gradient(const HingeMemberRecords& r, const TwinHinge& h, const Triple& g)
{
    Vec1<double> slot = hinge_slot(r.record, h.block);
    slot(2) = g[0];
    slot(3) = g[1];
    slot(4) = g[2];
}

// A step of a member whose update, update(done, part, part_force), takes the
// share of the step in part (filled with that share of the whole step, done
// the share already taken before it) on the current tangents and writes
// part's end forces; the member's hinges `hinges`, judged by yield_excess,
// end it on their laws. du: the whole step in, the sum of the pieces' face
// increments out; dF the sum of their forces. returned: the member's check
// returns a hinge it finds yielding onto its surface (type 19's function
// 11), so that a crossing is sought along the path the hinge's elastic
// springs took through the piece's deformation, not towards the returned
// forces. on_surface: a plastic hinge ends each piece on its curved
// surface (above), which the surface pieces find by HINGE_YIELD_EXCESS
// and its gradient; a member whose check has a surface of its own takes
// the rule's own pieces.
template <class Update>
void step_on_hinge_laws(const std::vector<TwinHinge>& hinges, HingeYieldExcess yield_excess, bool returned,
                        bool on_surface, const HingeMemberRecords& r, MemberModelWords& words, Vec1<double> du,
                        Vec1<double> dF, int& status, Update update)
{
    std::array<double, 12> whole{}, faces{}, forces{}, part{}, part_force{};
    for (std::size_t i = 1; i <= 12; ++i) whole[i - 1] = du(i);
    std::vector<bool> turned(hinges.size(), false);
    double left = 1.0;
    // Hinge i on its elastic spring from here.
    auto unload = [&](std::size_t i) {
        set_plastic_state(r.states, hinges[i].s, PLASTIC_ELASTIC);
        words.section_state(static_cast<std::size_t>(hinges[i].block)) = PLASTIC_ELASTIC;
    };
    auto run = [&](double share) {
        for (std::size_t i = 0; i < 12; ++i) part[i] = share * whole[i];
        update(1.0 - left, Vec1<double>(part.data(), 12), Vec1<double>(part_force.data(), 12));
    };
    // Runs the update on share `share` of the whole step and adds what it gives.
    auto piece = [&](double share) {
        run(share);
        if (status != 0) return;
        for (std::size_t i = 0; i < 12; ++i) {
            faces[i] += part[i];
            forces[i] += part_force[i];
        }
    };
    // A piece whose plastic hinges end it on their surfaces (above).
    auto surface_piece = [&](double share) {
        std::vector<SurfaceHinge> plastic;
        for (std::size_t i = 0; i < hinges.size() && on_surface; ++i) {
            if (plastic_state(r.states, hinges[i].s) == PLASTIC_ELASTIC) continue;
            const SurfaceHinge h = SURFACE_HINGE(r.fibres, hinges[i].m, i, hinge_forces(r.states, hinges[i].s),
                                                 slot_gradient(r, hinges[i]));
            if (!h.rule) plastic.push_back(h);
        }
        if (!plastic.empty()) {
            TwinStart start;
            start.take(r, words, hinges);
            auto take = [&](const std::vector<Triple>& g, std::vector<Triple>& F1) {
                for (std::size_t k = 0; k < plastic.size(); ++k) set_slot_gradient(r, hinges[plastic[k].i], g[k]);
                {
                    const QuietLog quiet;
                    run(share);
                }
                F1.clear();
                for (const SurfaceHinge& h : plastic) F1.push_back(hinge_forces(r.states, hinges[h.i].s));
                start.put(r, words, hinges);
                return status == 0;
            };
            std::vector<Triple> directions;
            if (!SURFACE_DIRECTIONS(r.fibres, plastic, take, directions)) return;
            for (std::size_t k = 0; k < plastic.size(); ++k)
                set_slot_gradient(r, hinges[plastic[k].i], directions[k]);
        }
        piece(share);
    };
    for (int p = 0; p < HINGE_PIECES && left > 0.0 && status == 0; ++p) {
        TwinStart start;
        start.take(r, words, hinges);
        {
            const QuietLog quiet;
            run(left);
        }
        if (status != 0) {
            start.put(r, words, hinges);
            return;
        }
        bool reversed = false;
        double share = 1.0;
        std::vector<bool> inward(hinges.size(), false);
        for (std::size_t i = 0; i < hinges.size(); ++i) {
            const int32_t before = start.state(hinges, i), after = plastic_state(r.states, hinges[i].s);
            if (before != PLASTIC_ELASTIC && after == PLASTIC_ELASTIC && !turned[i]) reversed = true;
            if (before == PLASTIC_ELASTIC && after != PLASTIC_ELASTIC) {
                const std::array<double, 3> F0 = start.forces(hinges, i);
                std::array<double, 3> F1 = hinge_forces(r.states, hinges[i].s);
                if (returned)
                    for (int c = 0; c < 3; ++c)
                        F1[static_cast<std::size_t>(c)] =
                            F0[static_cast<std::size_t>(c)] + fibre_slot(r.fibres, hinges[i].m + c, 1) *
                                                                  state_word(r.states, hinges[i].s + c, 1);
                const double crossing = HINGE_SURFACE_SHARE(r.fibres, hinges[i].m, F0, F1, yield_excess);
                // A hinge carried beyond its surface on its second stiffness
                // is still outside it after an unloading step shorter than
                // that excess, and the check finds it yielding; its piece
                // brings it back towards the surface, so it stays on its
                // elastic spring.
                const auto excess = [&](const std::array<double, 3>& F) {
                    return yield_excess(r.fibres, hinges[i].m, F[0], F[1], F[2]);
                };
                if (crossing == 0.0 && excess(F1) < excess(F0)) {
                    inward[i] = true;
                    continue;
                }
                share = std::min(share, crossing);
            }
        }
        start.put(r, words, hinges);
        if (reversed) {
            // The check's verdict is logged as the rule gives it; the step
            // is then taken again with those hinges elastic from its start.
            run(left);
            for (std::size_t i = 0; i < hinges.size(); ++i) {
                const int32_t before = start.state(hinges, i), after = plastic_state(r.states, hinges[i].s);
                if (before != PLASTIC_ELASTIC && after == PLASTIC_ELASTIC) turned[i] = true;
            }
            start.put(r, words, hinges);
            for (std::size_t i = 0; i < hinges.size(); ++i)
                if (turned[i] && start.state(hinges, i) != PLASTIC_ELASTIC) unload(i);
            continue;
        }
        if (share < 1.0) {
            surface_piece(left * share);
            left -= left * share;
        } else {
            surface_piece(left);
            left = 0.0;
        }
        for (std::size_t i = 0; i < hinges.size(); ++i)
            if (inward[i]) unload(i);
    }
    if (left > 0.0 && status == 0) surface_piece(left);
    for (std::size_t i = 1; i <= 12; ++i) {
        du(i) = faces[i - 1];
        dF(i) = forces[i - 1];
    }
}

void twin_update_on_law(const Twin& t, const int& IANAL, const int& m, const ModelTypeTable& model_types,
                        const MemberData& member, MemberModelWords& words, const ElementData& element,
                        const HingeMemberRecords& r, Vec1<double> du, Vec1<double> dF, int& status)
{
    if (IANAL < 9 || member.member_code(5) == -1) {
        twin_update(t, IANAL, m, model_types, member, words, element, r, du, dF, status);
        return;
    }
    step_on_hinge_laws(hinges_of(t.last_block, r), HINGE_YIELD_EXCESS, false, true, r, words, du, dF, status,
                       [&](double, Vec1<double> part, Vec1<double> part_force) {
                           twin_update(t, IANAL, m, model_types, member, words, element, r, part, part_force,
                                       status);
                       });
}

}  // namespace

double half_chain_elongation(const int& IANAL, const double& Lc, Vec1<double> du, Vec1<const double> ut)
{
    double de = du(7) - du(1);
    if (IANAL == 8 || IANAL == 10)
        de += ((du(8) - du(2)) * (ut(8) - ut(2)) + (du(9) - du(3)) * (ut(9) - ut(3))) / Lc;
    du(1) = -de / 2;
    du(2) = du(3) = du(7) = du(8) = du(9) = 0.0;
    return de;
}

bool recover_half_chain(const int& IANAL, const MemberData& member, ChainWork& w,
                        const std::function<void(int, Mat1<double>)>& tangent, Vec1<double> du,
                        Vec1<const double> ut, MemberModelWords& words, double& de, int& status)
{
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    std::array<double, 12> half{};
    for (std::size_t i = 1; i <= 12; ++i) half[i - 1] = du(i);
    Vec1<double> uh(half.data(), 12);
    de = half_chain_elongation(IANAL, Lc, uh, ut);
    if (!recover_chain(w, tangent, uh, status)) return false;
    for (std::size_t i = 1; i <= 12; ++i) du(i) = half[i - 1];
    words.elongation += de;
    return true;
}

namespace {

constexpr std::size_t CHAIN_WORDS = 24;   // entries of chain_disp and chain_shape

bool elastic_piece(int32_t kind) { return kind == KIND_ELASTIC_SEGMENT || kind < 1 || kind > 10; }

// Sub-element k's 12 totals: internal freedoms from U, the i-end
// translation along the member from end_axial, every other end freedom 0
// (the half chain's loading holds them).
void gather_totals(const ChainWork& w, int k, const double* U, double end_axial, Vec1<double> d)
{
    const std::span<const int32_t> m = w.entries_of(k);
    for (std::size_t i = 1; i <= 12; ++i) {
        const int32_t e = m[i - 1];
        d(i) = e > 0 ? U[e - 1] : e == -1 ? end_axial : 0.0;
    }
}

// The chain at one position: each sub-element's forces (the section
// sub-element linear over the step from its start) and, with tangent, the
// band and coupling blocks of w assembled from the tangents.
struct ChainPosition {
    std::vector<double> residual;   // N: forces on the internal freedoms
    std::array<double, 3> end{};    // forces on the i-end translations
    std::vector<double> axial;      // N_k of every sub-element
    std::array<double, 12> section{};        // the section's material forces
    std::array<double, 12> section_step{};   // the section's deformation over the step
    double largest = 0.0;           // largest force term, the scale of the residual
    double energy = 0.0;            // the chain's strain energy (the section's over the step)
    std::vector<double> dense;      // with the tangent: the N x N internal matrix
};

// A direction of negative curvature of the symmetric N x N matrix A, from
// its LDLᵀ factors without pivoting: the first pivot d_j <= 0 (relative to
// the diagonal) gives x with Lᵀ x = e_j and xᵀ A x = d_j. False when every
// pivot is positive: A is positive definite.
bool negative_curvature(const std::vector<double>& A, int N, std::vector<double>& x)
{
    const std::size_t n = static_cast<std::size_t>(N);
    std::vector<double> L(n * n, 0.0), D(n, 0.0);
    double scale = 0.0;
    for (std::size_t i = 0; i < n; ++i) scale = std::max(scale, std::abs(A[i + n * i]));
    for (std::size_t j = 0; j < n; ++j) {
        double d = A[j + n * j];
        for (std::size_t k = 0; k < j; ++k) d -= L[j + n * k] * L[j + n * k] * D[k];
        if (d <= 1e-12 * scale) {
            x.assign(n, 0.0);
            x[j] = 1.0;
            for (std::size_t i = j; i-- > 0;) {
                double v = 0.0;
                for (std::size_t k = i + 1; k <= j; ++k) v -= L[k + n * i] * x[k];
                x[i] = v;
            }
            return true;
        }
        D[j] = d;
        for (std::size_t i = j + 1; i < n; ++i) {
            double v = A[i + n * j];
            for (std::size_t k = 0; k < j; ++k) v -= L[i + n * k] * L[j + n * k] * D[k];
            L[i + n * j] = v / d;
        }
    }
    return false;
}

struct HalfChain {
    ChainWork& w;
    const MemberModelWords& words;
    // Start of the step: internal totals and the i-end translation.
    std::vector<double> U0;
    double end0 = 0.0;
    // The section's law; null: linear over the step.
    const HalfChainSectionLaw* law = nullptr;

    // The deformation of sub-element k at the start of the step.
    std::array<double, 12> start_deformation(int k) const
    {
        std::array<double, 12> d{}, d0{}, e{}, g{};
        gather_totals(w, k, U0.data(), end0, Vec1<double>(d.data(), 12));
        gather_totals(w, k, words.chain_shape.data(), 0.0, Vec1<double>(d0.data(), 12));
        bowed_deformation(w.lengths[static_cast<std::size_t>(k - 1)], Vec1<const double>(d.data(), 12),
                          Vec1<const double>(d0.data(), 12), e.data(), g.data());
        return e;
    }

    ChainPosition at(const std::vector<double>& U, double end_axial, bool tangent)
    {
        ChainPosition p;
        p.residual.assign(static_cast<std::size_t>(w.N), 0.0);
        p.axial.assign(static_cast<std::size_t>(w.n), 0.0);
        const std::size_t n = static_cast<std::size_t>(w.N);
        if (tangent) {
            std::fill(w.band.begin(), w.band.end(), 0.0);
            std::fill(w.coupling.begin(), w.coupling.end(), 0.0);
            p.dense.assign(n * n, 0.0);
        }
        Scratch12 ends{}, T{}, Kt{};
        std::array<double, 12> d{}, d0{}, e{}, g{}, s{}, f{};
        for (int k = 1; k <= w.n; ++k) {
            const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
            const double L = w.lengths[static_cast<std::size_t>(k - 1)];
            Mat1<double> Kk = w.matrix_of(k);
            gather_totals(w, k, U.data(), end_axial, Vec1<double>(d.data(), 12));
            gather_totals(w, k, words.chain_shape.data(), 0.0, Vec1<double>(d0.data(), 12));
            bowed_deformation(L, Vec1<const double>(d.data(), 12), Vec1<const double>(d0.data(), 12), e.data(),
                              g.data());
            Mat1<const double> material = Kk;
            if (elastic_piece(kind)) {
                double q = 0.0;
                for (std::size_t r = 1; r <= 12; ++r) {
                    double v = 0.0;
                    for (std::size_t c = 1; c <= 12; ++c) v += Kk(r, c) * e[c - 1];
                    s[r - 1] = v;
                    q += e[r - 1] * v;
                }
                p.energy += 0.5 * q;
            } else {
                // From where the section started the step: linear over it,
                // or on the section's law, which moves its forces by moved
                // beyond the linear ones and leaves its tangent in Kt.
                const std::array<double, 12> e0 = start_deformation(k);
                p.section_step = e;
                for (std::size_t r = 0; r < 12; ++r) p.section_step[r] -= e0[r];
                std::array<double, 12> moved{};
                if (law) {
                    (*law)(k, p.section_step, moved, view12(Kt));
                    material = view12(Kt);
                }
                for (std::size_t r = 1; r <= 12; ++r) {
                    double q = 0.0;
                    for (std::size_t c = 1; c <= 12; ++c) q += Kk(r, c) * p.section_step[c - 1];
                    q += moved[r - 1];
                    s[r - 1] = words.section_force(r) + q;
                    p.energy += (words.section_force(r) + 0.5 * q) * p.section_step[r - 1];
                }
                p.section = s;
            }
            p.axial[static_cast<std::size_t>(k - 1)] = s[6];
            bowed_forces(material, L, g.data(), s.data(), f.data(), tangent ? T.data() : nullptr);
            const std::span<const int32_t> m = w.entries_of(k);
            for (std::size_t i = 0; i < 12; ++i) {
                p.largest = std::max(p.largest, std::abs(f[i]));
                if (m[i] > 0) p.residual[static_cast<std::size_t>(m[i] - 1)] += f[i];
                else if (m[i] < 0 && m[i] >= -3) p.end[static_cast<std::size_t>(-m[i] - 1)] += f[i];
            }
            if (tangent) {
                assemble_chain(w, k, view12(T), view12(ends));
                for (std::size_t j = 0; j < 12; ++j)
                    for (std::size_t i = 0; i < 12; ++i)
                        if (m[i] > 0 && m[j] > 0)
                            p.dense[static_cast<std::size_t>(m[i] - 1) + n * static_cast<std::size_t>(m[j] - 1)] +=
                                T[i + 12 * j];
            }
        }
        return p;
    }

    // A massless chain rests only where its energy is least: from an
    // equilibrium that is not stable (a straight strut past its buckling
    // load) it is pushed along a direction of falling stiffness, both ways
    // and ever further, and settles again; the stable equilibrium of least
    // energy found is taken. U is left as it was when none is found.
    void stabilise(std::vector<double>& U, double end_axial)
    {
        std::vector<double> x;
        if (!negative_curvature(at(U, end_axial, true).dense, w.N, x)) return;
        double top = 0.0;
        for (double v : x) top = std::max(top, std::abs(v));
        if (!(top > 0.0)) return;
        const double Lc = 2.0 * std::accumulate(w.lengths.begin(), w.lengths.begin() + w.n, 0.0);
        std::vector<double> best;
        double least = 0.0;
        for (const double reach : {1e-3, 1e-2, 3e-2, 1e-1}) {
            for (const double sign : {1.0, -1.0}) {
                std::vector<double> V = U;
                for (std::size_t i = 0; i < V.size(); ++i) V[i] += sign * reach * Lc * x[i] / top;
                bool singular = false;
                if (!settle(V, end_axial, singular)) continue;
                const ChainPosition p = at(V, end_axial, true);
                std::vector<double> y;
                if (negative_curvature(p.dense, w.N, y)) continue;
                if (best.empty() || p.energy < least) {
                    best = V;
                    least = p.energy;
                }
            }
            if (!best.empty()) break;
        }
        if (!best.empty()) U = best;
    }

    // Newton's method from U towards the i end at end_axial; false when the
    // residual does not fall within the iterations or a pivot vanishes.
    bool settle(std::vector<double>& U, double end_axial, bool& singular)
    {
        const double length = std::accumulate(w.lengths.begin(), w.lengths.begin() + w.n, 0.0);
        const std::vector<double> zero(12, 0.0);
        for (int iteration = 0; iteration < 30; ++iteration) {
            ChainPosition p = at(U, end_axial, true);
            double r = 0.0;
            for (double v : p.residual) r = std::max(r, std::abs(v));
            if (r <= 1e-10 * p.largest || r == 0.0) return true;
            std::vector<double> rhs(p.residual.size()), X(p.residual.size());
            for (std::size_t i = 0; i < rhs.size(); ++i) rhs[i] = -p.residual[i];
            int error = 0;
            RECOVER_INTERNAL_DISP(w.band, Mat1<const double>(w.coupling.data(), static_cast<std::size_t>(w.N), 12),
                                  Vec1<const double>(rhs), w.N, w.N, w.MU, w.MU, error,
                                  Vec1<const double>(zero.data(), 12), Vec1<double>(X));
            if (error != 0) {
                singular = true;
                return false;
            }
            double step = 0.0;
            for (std::size_t i = 0; i < U.size(); ++i) step = std::max(step, std::abs(X[i]));
            // On the section's law the full step can cycle across a kink of
            // a fibre's law (a reversal, a yield): the step goes as far as
            // the chain's energy falls along it, where it falls at all.
            bool stepped = false;
            if (law) {
                std::vector<double> trial(U.size());
                double reached = 0.0;
                const auto evaluate = [&](const std::vector<double>& V) {
                    p = at(V, end_axial, false);
                    double largest = 0.0;
                    for (double v : p.residual) largest = std::max(largest, std::abs(v));
                    return largest;
                };
                stepped = energy_step(U, X, trial, p.residual, p.residual.size(), evaluate, 1e-10 * p.largest, reached);
                if (stepped) U = trial;
            }
            if (!stepped)
                for (std::size_t i = 0; i < U.size(); ++i) U[i] += X[i];
            // Forces that are small beside the terms they are made of stop
            // falling at their rounding: a correction that no longer moves
            // the chain (a part in 1e13 of its length) ends the iteration.
            if (step <= 1e-13 * length) return true;
        }
        return false;
    }
};

}  // namespace

void half_chain_shape(const ChainWork& w, MemberModelWords& words)
{
    words.chain_shape = Fixed1<double, 24>{};
    words.section_force = Fixed1<double, 12>{};
    double v = 0.0, z = 0.0;
    for (int r = 0; r <= w.n; ++r) {
        if (r >= 1) {
            v += words.chord_dy(static_cast<std::size_t>(r));
            z += words.chord_dz(static_cast<std::size_t>(r));
        }
        // The mean slope of the segments of some length beside row r.
        double sy = 0.0, sz = 0.0;
        int count = 0;
        for (int k = r; k <= r + 1; ++k) {
            if (k < 1 || k > w.n) continue;
            const double L = w.lengths[static_cast<std::size_t>(k - 1)];
            if (!(L > 0.0)) continue;
            sy += words.chord_dy(static_cast<std::size_t>(k)) / L;
            sz += words.chord_dz(static_cast<std::size_t>(k)) / L;
            ++count;
        }
        if (count > 0) {
            sy /= count;
            sz /= count;
        }
        const double values[6] = {0.0, v, z, 0.0, -sz, sy};
        for (std::size_t i = 1; i < 6; ++i) {
            const int32_t e = w.map[6 * static_cast<std::size_t>(r) + i];
            if (e > 0 && static_cast<std::size_t>(e) <= CHAIN_WORDS) words.chain_shape(static_cast<std::size_t>(e)) = values[i];
        }
    }
    words.chain_disp = words.chain_shape;
}

void half_chain_offset(const HalfChainForm* form, const ChainWork& w, MemberModelWords& words)
{
    if (!form) return;
    double rise = 0.0;
    for (std::size_t k = 1; k <= words.chord_dz.size(); ++k) rise += words.chord_dy(k) + words.chord_dz(k);
    words.chord_dy = Fixed1<double, 10>{};
    words.chord_dz = Fixed1<double, 10>{};
    form->offset(w, rise, words.chain_plane, words);
}

void half_chain_tangent(const ChainWork& w, const MemberModelWords& words, const ChainPiece& matrix, int k,
                        Mat1<double> K)
{
    clear12(K);
    matrix(k, K);
    const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
    const double L = w.lengths[static_cast<std::size_t>(k - 1)];
    std::array<double, 12> d{}, d0{}, e{}, g{}, s{}, f{};
    Scratch12 Km{}, T{};
    std::copy(K.data(), K.data() + 144, Km.begin());
    gather_totals(w, k, words.chain_disp.data(), -words.elongation / 2, Vec1<double>(d.data(), 12));
    gather_totals(w, k, words.chain_shape.data(), 0.0, Vec1<double>(d0.data(), 12));
    bowed_deformation(L, Vec1<const double>(d.data(), 12), Vec1<const double>(d0.data(), 12), e.data(), g.data());
    for (std::size_t r = 1; r <= 12; ++r) {
        if (!elastic_piece(kind)) {
            s[r - 1] = words.section_force(r);
            continue;
        }
        double v = 0.0;
        for (std::size_t c = 1; c <= 12; ++c) v += Km[(r - 1) + 12 * (c - 1)] * e[c - 1];
        s[r - 1] = v;
    }
    bowed_forces(view12(Km), L, g.data(), s.data(), f.data(), T.data());
    std::copy(T.begin(), T.end(), K.data());
}

void member_chord_terms(Mat1<double> K, const MemberData& member, const MemberModelWords& words)
{
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    if (!(Lc > 0.0)) return;
    ADD_GEOM_STIFF_CHORD(K, words.member_chord(1), words.member_chord(2), K(1, 1) * Lc, Lc);
    const double g = words.member_force / Lc;
    for (const std::size_t a : {std::size_t(2), std::size_t(3)}) {
        K(a, a) += g;
        K(a + 6, a + 6) += g;
        K(a, a + 6) -= g;
        K(a + 6, a) -= g;
    }
}

bool solve_half_chain(const int& IANAL, const MemberData& member, ChainWork& w,
                      const ChainPiece& matrix, Vec1<double> du, Vec1<const double> ut, MemberModelWords& words,
                      double& de, Vec1<double> dF, Vec1<double> section_step, int& status,
                      const HalfChainSectionLaw* law)
{
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = section_step(i) = 0.0;
    if (w.N > static_cast<int>(CHAIN_WORDS)) {
        status = CODE_MEMBER_CHAIN;
        return false;
    }
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    // The member's chord before and after the step; its elongation is
    // that of its ends' distance, e = u_j - u_i + |c|² / (2 Lc), taken
    // between the two positions so that it never drifts from them.
    const double cy0 = ut(8) - ut(2), cz0 = ut(9) - ut(3);
    const double cy1 = cy0 + du(8) - du(2), cz1 = cz0 + du(9) - du(3);
    const double stretch = du(7) - du(1);
    half_chain_elongation(IANAL, Lc, du, ut);
    de = stretch + (cy1 * cy1 + cz1 * cz1 - cy0 * cy0 - cz0 * cz0) / (2.0 * Lc);
    du(1) = -de / 2;
    for (int k = 1; k <= w.n; ++k) {
        Mat1<double> Kk = w.matrix_of(k);
        clear12(Kk);
        matrix(k, Kk);
    }
    HalfChain chain{w, words, {}, -words.elongation / 2, law};
    chain.U0.assign(words.chain_disp.data(), words.chain_disp.data() + w.N);
    const double end1 = -(words.elongation + de) / 2;
    const ChainPosition before = chain.at(chain.U0, chain.end0, false);

    // The whole step at once, else in ever finer parts, each part starting
    // from the equilibrium the last one reached.
    std::vector<double> U;
    bool settled = false, singular = false;
    for (int parts = 1; parts <= 64 && !settled && !singular; parts *= 2) {
        U = chain.U0;
        settled = true;
        for (int p = 1; p <= parts && settled; ++p) {
            const double end = chain.end0 + (end1 - chain.end0) * p / parts;
            settled = chain.settle(U, end, singular);
            if (settled) chain.stabilise(U, end);
        }
    }
    if (!settled) {
        status = CODE_MEMBER_SINGULAR;
        return false;
    }
    const ChainPosition after = chain.at(U, end1, false);
    // The member's end forces: its axial force along the chord of its ends
    // (the i end's share; the caller mirrors it to the j end), the forces
    // whose work is that of its elongation.
    const double N0 = words.member_force, N1 = -after.end[0];
    dF(1) = -(N1 - N0);
    dF(2) = -(N1 * cy1 - N0 * cy0) / Lc;
    dF(3) = -(N1 * cz1 - N0 * cz0) / Lc;
    words.member_force = N1;
    words.member_chord(1) = cy1;
    words.member_chord(2) = cz1;
    for (int e = 1; e <= w.N; ++e)
        w.du_int[static_cast<std::size_t>(e - 1)] = U[static_cast<std::size_t>(e - 1)] - chain.U0[static_cast<std::size_t>(e - 1)];

    words.elongation += de;
    for (int k = 1; k <= w.n; ++k) {
        std::array<double, 12> d{};
        gather_chain_disp(w, k, du, Vec1<double>(d.data(), 12));
        words.seg_axial_force(static_cast<std::size_t>(k)) = after.axial[static_cast<std::size_t>(k - 1)];
        words.chord_dy(static_cast<std::size_t>(k)) += d[7] - d[1];
        words.chord_dz(static_cast<std::size_t>(k)) += d[8] - d[2];
    }
    for (std::size_t i = 1; i <= 12; ++i) {
        words.section_force(i) = after.section[i - 1];
        section_step(i) = after.section_step[i - 1];
    }
    for (int e = 1; e <= w.N; ++e) words.chain_disp(static_cast<std::size_t>(e)) = U[static_cast<std::size_t>(e - 1)];
    return true;
}

void INIT_ELEMENT_T16(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    twin_init(T16, model_types, member, words, element, K, r, status);
}

void INIT_ELEMENT_T17(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    twin_init(T17, model_types, member, words, element, K, r, status);
}

void ELEMENT_STIFFNESS_T16(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r)
{
    twin_stiffness(T16, IANAL, model_types, member, words, element, K, status, r);
}

void ELEMENT_STIFFNESS_T17(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r)
{
    twin_stiffness(T17, IANAL, model_types, member, words, element, K, status, r);
}

void UPDATE_STATE_T16(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double>, Vec1<double> dF, int& status)
{
    twin_update_on_law(T16, IANAL, m, model_types, member, words, element, r, du, dF, status);
}

void UPDATE_STATE_T17(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double>, Vec1<double> dF, int& status)
{
    twin_update_on_law(T17, IANAL, m, model_types, member, words, element, r, du, dF, status);
}

void INIT_ELEMENT_T19(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status,
                      const HalfChainForm* form)
{
    ChainWork w;
    clear12(K);
    // A solver's own chain lies in the plane the member bows in: its plane
    // code, else the plane of the element's smaller second moment (the
    // hinge's axis flag names its stiffer axis, which the shared chain,
    // free in both planes, only takes for its offset).
    const int32_t plane = form ? half_chain_plane(member, element.RIZ < element.RIY ? 2 : 1) : HALF_CHAIN_XZ;
    if (!t19_chain(model_types, member, element, w, false, plane, status, form)) return;
    clear_chain_words(words);
    words.chain_plane = plane;
    // The shared chain's offset follows the hinge's flag; a chain without a
    // hinge keeps the plane of the first flag.
    int axis = 1;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        INIT_SUBELEMENTS_T19(k, axis, w.kinds[static_cast<std::size_t>(k - 1)], S, member,
                             Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres, r.record, r.states);
    });
    INITIAL_DEFLECTION_T19(member, element, axis, words);
    half_chain_offset(form, w, words);
    half_chain_shape(w, words);
    half_chain_spring(w, K, 12, status);
}

void ELEMENT_STIFFNESS_T19(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r, const HalfChainForm* form)
{
    ChainWork w;
    clear12(K);
    if (!t19_chain(model_types, member, element, w, false, words.chain_plane, status, form)) return;
    const double EA = element.E * element.A;
    int axis = 1;
    const ChainPiece material = [&](int k, Mat1<double> S) {
        TANGENT_SUBELEMENTS_T19(k, axis, w.kinds[static_cast<std::size_t>(k - 1)], S, member,
                                Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres, r.record, r.states);
    };
    const bool positional = (IANAL == 8 || IANAL == 10) && !(form && form->segment_terms);
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        if (positional) return half_chain_tangent(w, words, material, k, S);
        material(k, S);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, S, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    });
    // The chain touches the i-end translations only.
    const int NE = 3;
    half_chain_spring(w, K, NE, status);
    if (status == 0 && positional) member_chord_terms(K, member, words);
}

namespace {

void t19_update(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r, Vec1<double> du,
                Vec1<const double> ut, Vec1<double> dF, int& status, const HalfChainForm* form)
{
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = 0.0;
    ChainWork w;
    if (!t19_chain(model_types, member, element, w, true, words.chain_plane, status, form)) return;
    const double EA = element.E * element.A;
    int axis = 1;
    auto tangent = [&](int k, Mat1<double> Kk) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        TANGENT_SUBELEMENTS_T19(k, axis, kind, Kk, member, Vec1<const double>(w.lengths), 0, element, r.entries,
                                r.fibres, r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, Kk, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    };
    double de = 0.0;
    const int s = first_state_of(r.record, 1);
    const bool large = IANAL == 8 || IANAL == 10;
    if (large) {
        const ChainPiece material = [&](int k, Mat1<double> S) {
            TANGENT_SUBELEMENTS_T19(k, axis, w.kinds[static_cast<std::size_t>(k - 1)], S, member,
                                    Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres, r.record,
                                    r.states);
        };
        std::array<double, 12> step{};
        if (!solve_half_chain(IANAL, member, w, material, du, ut, words, de, dF,
                              Vec1<double>(step.data(), 12), status))
            return;
        // The hinge's own forces and moments advance with its tangent; the
        // chain's end forces are already those of its new position.
        std::array<double, 12> fe{};
        std::vector<double> fi(static_cast<std::size_t>(w.N), 0.0);
        for (int k = 1; k <= w.n; ++k)
            if (w.kinds[static_cast<std::size_t>(k - 1)] == KIND_SECTION)
                ASSEMBLE_SUBELEMENT_FORCES_T19(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int),
                                               Vec1<double>(fe.data(), 12), Vec1<double>(fi), KIND_SECTION,
                                               r.record, r.states, s, words);
    } else {
        if (!recover_half_chain(IANAL, member, w, tangent, du, ut, words, de, status)) return;
        for (int k = 1; k <= w.n; ++k)
            ASSEMBLE_SUBELEMENT_FORCES_T19(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int), dF,
                                           Vec1<double>(w.f_int), w.kinds[static_cast<std::size_t>(k - 1)],
                                           r.record, r.states, s, words);
        condense_forces(w, dF);
    }
    MIRROR_END_FORCES(dF);

    std::array<double, 12> dk{};
    Vec1<double> d(dk.data(), 12);
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        gather_chain_disp(w, k, du, d);
        if (kind == KIND_SECTION)
            HINGE_STATE_T19(IANAL, m, 0, 0, member, words, element, r.entries, r.fibres, r.record, r.states, d, de);
        else if (!large && (kind == KIND_ELASTIC_SEGMENT || kind < 1 || kind > 10))
            advance_segment(k, w.matrix_of(k), d, words);
    }
}

}  // namespace

void UPDATE_STATE_T19(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double> ut, Vec1<double> dF, int& status,
                      const HalfChainForm* form)
{
    // Under geometric non-linearity (10) the hinge's forces bend away from
    // a straight path through the step, and a piece that ends with the
    // hinge on its plastic tangent past the chain's limit load sends the
    // chain's Newton to another equilibrium; those steps keep one pass.
    if (IANAL != 9 || member.member_code(5) == -1) {
        t19_update(IANAL, m, model_types, member, words, element, r, du, ut, dF, status, form);
        return;
    }
    // Each piece starts where the pieces before it left the member's ends.
    std::array<double, 12> whole{}, at{};
    for (std::size_t i = 1; i <= 12; ++i) whole[i - 1] = du(i);
    step_on_hinge_laws(hinges_of(1, r), HINGE_YIELD_EXCESS_T19, true, false, r, words, du, dF, status,
                       [&](double done, Vec1<double> part, Vec1<double> part_force) {
                           for (std::size_t i = 1; i <= 12; ++i) at[i - 1] = ut(i) + done * whole[i - 1];
                           t19_update(IANAL, m, model_types, member, words, element, r, part,
                                      Vec1<const double>(at.data(), 12), part_force, status, form);
                       });
}

}  // namespace dyn
