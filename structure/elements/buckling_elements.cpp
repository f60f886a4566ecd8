// structure/elements/buckling_elements.cpp
#include "structure/elements/buckling_elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "structure/elements/hinge_chain.h"
#include "structure/elements/hinge_elements.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/section_fibre.h"
#include "structure/members/section_init.h"
#include "structure/members/section_state.h"
#include "structure/members/subelement_matrices.h"

namespace dyn {

namespace {


// plane: that of a solver's own chain (the shared chain has both).
bool t18_chain(const ModelTypeTable& model_types, const MemberData& member, const ElementData& element,
               ChainWork& w, bool keep, int32_t plane, int& status, const HalfChainForm* form)
{
    return make_chain(w, model_types.segment_count(18), keep, [&](ChainWork& c) {
        if (form) return form->divide18(c, member, plane);
        int division = 0;
        MEMBER_DIVISION_T18(c.map, c.N, c.n, c.MU, element, member, c.kinds, c.lengths, member.rigid_i,
                            member.rigid_j, division);
        return division;
    }, status);
}

// EA of sub-element k: the stored section sum of the fibre segment, E A of
// the element for every other kind.
double axial_rigidity(int32_t kind, const ElementData& element, Vec1<double> record)
{
    if (kind == KIND_SECTION) return stored_section(section_slot(record, 1)).EA;
    return element.E * element.A;
}

// Geometric terms of a sub-element under 8 and 10 (shear springs none).
void geometric(const int& IANAL, int k, int32_t kind, Mat1<double> S, const MemberData& member,
               const MemberModelWords& words, const double& EA, const double& L)
{
    if (IANAL == 7 || IANAL == 9 || kind == KIND_SHEAR_SPRING) return;
    ADD_GEOM_STIFF(words.seg_axial_force(static_cast<std::size_t>(k)), member, S, L);
    ADD_GEOM_STIFF_CHORD(S, words.chord_dy(static_cast<std::size_t>(k)), words.chord_dz(static_cast<std::size_t>(k)),
                         EA, L);
}

// The slenderness of the member in the plane of its buckling.
double slenderness_t18(const MemberData& member, const ElementData& element)
{
    const double L = member.length;
    auto of = [&](double I) { return L / std::sqrt(I / element.A); };
    if (member.plane_axis == 1) return of(element.RIY);
    if (member.plane_axis == 2) return of(element.RIZ);
    return std::max(of(element.RIZ), of(element.RIY));
}

// Sub-element k's material matrix S, c counting the sections as
// TANGENT_SUBELEMENTS_T18 does; between steps a run's own form of the fibre
// segment takes the stored section's place when it gives one.
void tangent_t18(int k, int& c, Mat1<double> S, const MemberData& member, const ElementData& element,
                 const HingeMemberRecords& r, const ChainWork& w, const HalfChainForm* between_steps)
{
    const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
    const Vec1<const double> lengths(w.lengths);
    if (kind != KIND_SECTION || !between_steps || !between_steps->section18) {
        TANGENT_SUBELEMENTS_T18(k, c, kind, S, member, lengths, 0, element, r.entries, r.fibres, r.record, r.states);
        return;
    }
    ++c;
    clear12(S);
    between_steps->section18(S, lengths(static_cast<std::size_t>(k)), member, element, r.entries, r.fibres, r.record,
                             r.states);
}

// The material matrices of the chain under IANAL 8 and 10, without
// geometric terms: the chain adds those from where each piece is.
// between_steps: the run's form when the chain is formed for the tangent
// between steps, null after a step.
ChainPiece piece_t18(int& c, const MemberData& member, const ElementData& element, const HingeMemberRecords& r,
                     const ChainWork& w, const HalfChainForm* between_steps)
{
    return [&c, &member, &element, &r, &w, between_steps](int k, Mat1<double> S) {
        if (k == 1) c = 0;
        tangent_t18(k, c, S, member, element, r, w, between_steps);
    };
}

// The fibre segment on its law within a step: the records its update moves
// (the member's section record, its fibres' state and history records, its
// section code) held at the step's start, so that every trial of the
// step's iterations runs the segment's fibres from there. Only under the
// rules: elsewhere the fibres move on their matrix, and so does the chain.
class SegmentOnLaw {
public:
    SegmentOnLaw(const ControlRecord& control, int IANAL, int m, ChainWork& w, const MemberData& member,
                 MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r)
        : control_(control), IANAL_(IANAL), m_(m), w_(w), member_(member), words_(words), element_(element), r_(r),
          record_(r.record.begin(), r.record.end()), code_(words.section_state(1)),
          sums_(stored_section(section_slot(r.record, 1)))
    {
        each_record([&](std::size_t first, std::size_t count, Vec1<double> a) {
            held_.insert(held_.end(), &a(first), &a(first) + count);
        });
    }

    static bool applies(int IANAL, const MemberData& member) { return IANAL > 8 && member.member_code(5) != -1; }

    // The records as the step found them.
    void put_back() const
    {
        std::copy(record_.begin(), record_.end(), r_.record.begin());
        std::size_t at = 0;
        each_record([&](std::size_t first, std::size_t count, Vec1<double> a) {
            std::copy(held_.begin() + static_cast<std::ptrdiff_t>(at),
                      held_.begin() + static_cast<std::ptrdiff_t>(at + count), &a(first));
            at += count;
        });
        words_.section_state(1) = code_;
    }

    // Sub-element k's fibres through the step d from its start (its
    // records left where d takes them); moved: what they carry beyond the
    // segment's matrix of the step's start, as forces at its ends.
    void advance(int k, Vec1<const double> d, std::array<double, 12>& moved) const
    {
        put_back();
        SectionForces defect;
        FIBRE_STATE_T18(control_, k, IANAL_, m_, w_.lengths[static_cast<std::size_t>(k - 1)], member_, words_,
                        element_, r_.entries, r_.fibres, r_.record, r_.states, r_.histories, d, &defect);
        SECTION_DEFECT_FORCES(defect, moved);
    }

    // The half chain's view: the deformation over the step as the fibres
    // take it (its stretch with its bow and its curvatures; its chord is
    // the chain's), and the segment's matrix where they are left.
    HalfChainSectionLaw law() const
    {
        return [this](int k, const std::array<double, 12>& step, std::array<double, 12>& moved, Mat1<double> K) {
            std::array<double, 12> d = step;
            d[1] = d[2] = d[7] = d[8] = 0.0;
            advance(k, Vec1<const double>(d.data(), 12), moved);
            tangent(k, w_.matrix_of(k), K);
        };
    }

    // The derivative of the segment's forces where the fibres are left:
    // start, the step's matrix, moved in the modes the fibres take by their
    // tangents' sums beyond the step's (without the axial floor the steps'
    // matrices take: Newton's method on a floored tangent only creeps
    // where the fibres have yielded).
    void tangent(int k, Mat1<const double> start, Mat1<double> K) const
    {
        SectionValues v;
        int area = 0;
        FIBRE_SECTION_SUMS(r_.fibres, r_.entries(1), r_.entries(2), r_.states,
                           slot_state_index(section_slot(r_.record, 1)), 7, v, area);
        // A curvature the plane drops moves no fibre.
        if (member_.plane_axis == 1) v.ESy = sums_.ESy, v.EIyz = sums_.EIyz, v.EIz = sums_.EIz;
        if (member_.plane_axis == 2) v.ESz = sums_.ESz, v.EIyz = sums_.EIyz, v.EIy = sums_.EIy;
        std::copy(start.data(), start.data() + 144, K.data());
        SECTION_CHANGE_MATRIX(K, sums_, v, w_.lengths[static_cast<std::size_t>(k - 1)]);
    }

private:
    template <class F> void each_record(F f) const
    {
        for_fibre_records(r_.fibres, r_.states, r_.histories, r_.entries(1), r_.entries(2),
                          slot_state_index(section_slot(r_.record, 1)), f);
    }

    const ControlRecord& control_;
    int IANAL_, m_;
    ChainWork& w_;
    const MemberData& member_;
    MemberModelWords& words_;
    const ElementData& element_;
    const HingeMemberRecords& r_;
    std::vector<double> record_, held_;
    int32_t code_;
    SectionValues sums_;   // those of the step's matrix
};

// Under the rules without geometric terms the chain is linear but for its
// fibre segment: Newton's method on the internal increments (recovered
// linearly into w.du_int, the step's matrices in w) until the internal
// nodes balance what the sub-elements carry with the segment on its law,
// the Jacobian the chain with the segment's tangent where its fibres are;
// each step as far as the chain's energy falls along it (energy_step: a
// full step can cycle across a kink of a fibre's law). Out: each section
// sub-element's forces beyond its matrix (moved, 12 per sub-element) at the
// increments it leaves in w.du_int, its fibres there; false when the chain
// cannot be factored on the segment's tangents.
bool balance_on_law(ChainWork& w, Vec1<const double> du, const SegmentOnLaw& segment,
                    std::vector<std::array<double, 12>>& moved)
{
    const std::size_t N = static_cast<std::size_t>(w.N);
    moved.assign(static_cast<std::size_t>(w.n), std::array<double, 12>{});
    std::vector<double> X(w.du_int.begin(), w.du_int.begin() + static_cast<std::ptrdiff_t>(N)), r(N), dX(N), trial(N), minus_r(N);
    double largest = 0.0;
    // The chain at internal increments Y: r the forces on its internal
    // freedoms; returns r's largest term.
    const auto evaluate = [&](const std::vector<double>& Y) {
        std::fill(r.begin(), r.end(), 0.0);
        std::array<double, 12> d{};
        largest = 0.0;
        for (int k = 1; k <= w.n; ++k) {
            const std::size_t at = static_cast<std::size_t>(k - 1);
            const std::span<const int32_t> map = w.entries_of(k);
            const Mat1<const double> K = w.matrix_of(k);
            for (std::size_t j = 1; j <= 12; ++j) {
                const int32_t q = map[j - 1];
                d[j - 1] = q > 0 ? Y[static_cast<std::size_t>(q - 1)] : q < 0 ? du(static_cast<std::size_t>(-q)) : 0.0;
            }
            if (w.kinds[at] == KIND_SECTION) segment.advance(k, Vec1<const double>(d.data(), 12), moved[at]);
            for (std::size_t i = 1; i <= 12; ++i) {
                double f = moved[at][i - 1];
                for (std::size_t j = 1; j <= 12; ++j) f += K(i, j) * d[j - 1];
                largest = std::max(largest, std::abs(f));
                if (map[i - 1] > 0) r[static_cast<std::size_t>(map[i - 1] - 1)] += f;
            }
        }
        double top = 0.0;
        for (const double v : r) top = std::max(top, std::abs(v));
        return top;
    };
    const std::array<double, 12> none{};
    Scratch12 Kt{}, ends{};
    const double length = std::accumulate(w.lengths.begin(), w.lengths.begin() + w.n, 0.0);
    double reached = evaluate(X);
    for (int iteration = 0; iteration < 30 && reached > 1e-10 * largest; ++iteration) {
        std::fill(w.band.begin(), w.band.end(), 0.0);
        std::fill(w.coupling.begin(), w.coupling.end(), 0.0);
        for (int k = 1; k <= w.n; ++k) {
            if (w.kinds[static_cast<std::size_t>(k - 1)] == KIND_SECTION) segment.tangent(k, w.matrix_of(k), view12(Kt));
            else std::copy(w.matrix_of(k).data(), w.matrix_of(k).data() + 144, Kt.begin());
            assemble_chain(w, k, view12(Kt), view12(ends));
        }
        for (std::size_t i = 0; i < N; ++i) minus_r[i] = -r[i];
        int error = 0;
        RECOVER_INTERNAL_DISP(w.band, Mat1<const double>(w.coupling.data(), N, 12), Vec1<const double>(minus_r), w.N,
                              w.N, w.MU, w.MU, error, Vec1<const double>(none.data(), 12), Vec1<double>(dX));
        if (error != 0) return false;
        double step = 0.0;
        for (const double v : dX) step = std::max(step, std::abs(v));
        if (energy_step(X, dX, trial, r, N, evaluate, 1e-10 * largest, reached)) {
            X = trial;
        } else {
            for (std::size_t i = 0; i < N; ++i) X[i] += dX[i];
            reached = evaluate(X);
        }
        // A correction that no longer moves the chain leaves the residual
        // at its rounding.
        if (step <= 1e-13 * length) break;
    }
    // What the iterations leave unbalanced stays in the chain's forces.
    std::copy(X.begin(), X.end(), w.du_int.begin());
    return true;
}

}  // namespace

void INIT_ELEMENT_T18(const ControlRecord& control, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, Mat1<double> K,
                      const HingeMemberRecords& r, int& status, const HalfChainForm* form)
{
    ChainWork w;
    clear12(K);
    // A solver's own chain lies in one plane, which the section's set-up
    // decides: it is set up in the x-z plane and laid again in the x-y
    // plane when that is the one the member bows in.
    if (!t18_chain(model_types, member, element, w, false, HALF_CHAIN_XZ, status, form)) return;
    words.reset();
    int axis = 0;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        int section = 0;
        INIT_SUBELEMENTS_T18(control, k, axis, w.kinds[static_cast<std::size_t>(k - 1)], S, member,
                             Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres, r.record, r.states,
                             r.histories, section);
        if (section != CODE_OK && status == 0) status = section;
    });
    if (status != 0) {
        clear12(K);
        return;
    }
    const int32_t plane = half_chain_plane(member, axis);
    words.chain_plane = plane;
    ChainWork laid;
    ChainWork* chain = &w;
    if (form && plane != HALF_CHAIN_XZ) {
        clear12(K);
        if (!t18_chain(model_types, member, element, laid, false, plane, status, form)) return;
        int c = 0;
        assemble_each(laid, K, [&](int k, Mat1<double> S) {
            TANGENT_SUBELEMENTS_T18(k, c, laid.kinds[static_cast<std::size_t>(k - 1)], S, member,
                                    Vec1<const double>(laid.lengths), 0, element, r.entries, r.fibres, r.record,
                                    r.states);
        });
        chain = &laid;
    }
    // The offset is written after the assembly: it enters the matrices of
    // the steps, not the set-up matrix. A zero second moment makes the
    // slenderness infinite and gives the smallest factor.
    const double lambda = slenderness_t18(member, element);
    const double delta = static_cast<double>(0.001f) * member.length * OFFSET_FACTOR_T18(lambda);
    Fixed1<double, 10>& chord = plane == HALF_CHAIN_XY ? words.chord_dy : words.chord_dz;
    chord(1) = delta;
    if (chain->n >= 2) chord(2) = delta / 2;
    half_chain_offset(form, *chain, words);
    half_chain_shape(*chain, words);
    half_chain_spring(*chain, K, 12, status);
}

void ELEMENT_STIFFNESS_T18(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r, const HalfChainForm* form)
{
    ChainWork w;
    clear12(K);
    if (!t18_chain(model_types, member, element, w, false, words.chain_plane, status, form)) return;
    int c = 0;
    const ChainPiece material = piece_t18(c, member, element, r, w, form);
    const bool positional = (IANAL == 8 || IANAL == 10) && !(form && form->segment_terms);
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        if (positional) return half_chain_tangent(w, words, material, k, S);
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        tangent_t18(k, c, S, member, element, r, w, form);
        geometric(IANAL, k, kind, S, member, words, axial_rigidity(kind, element, r.record),
                  w.lengths[static_cast<std::size_t>(k - 1)]);
    });
    const int NE = 3;
    half_chain_spring(w, K, NE, status);
    if (status == 0 && positional) member_chord_terms(K, member, words);
}

void UPDATE_STATE_T18(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, const HingeMemberRecords& r, Vec1<double> du,
                      Vec1<const double> ut, Vec1<double> dF, int& status, const HalfChainForm* form)
{
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = 0.0;
    ChainWork w;
    if (!t18_chain(model_types, member, element, w, true, words.chain_plane, status, form)) return;
    int c = 0;
    auto tangent = [&](int k, Mat1<double> Kk) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        TANGENT_SUBELEMENTS_T18(k, c, kind, Kk, member, Vec1<const double>(w.lengths), 0, element, r.entries,
                                r.fibres, r.record, r.states);
        geometric(IANAL, k, kind, Kk, member, words, axial_rigidity(kind, element, r.record),
                  w.lengths[static_cast<std::size_t>(k - 1)]);
    };
    double de = 0.0;
    std::optional<SegmentOnLaw> segment;
    if (SegmentOnLaw::applies(IANAL, member)) segment.emplace(control, IANAL, m, w, member, words, element, r);
    if (IANAL == 8 || IANAL == 10) {
        int cs = 0;
        const Fixed1<double, 12> before = words.section_force;
        std::array<double, 12> step{};
        const HalfChainSectionLaw law = segment ? segment->law() : HalfChainSectionLaw{};
        std::array<double, 12> given{};
        for (std::size_t i = 1; i <= 12; ++i) given[i - 1] = du(i);
        bool solved = solve_half_chain(IANAL, member, w, piece_t18(cs, member, element, r, w, nullptr), du, ut, words,
                                       de, dF, Vec1<double>(step.data(), 12), status, segment ? &law : nullptr);
        if (!solved && segment) {
            // A buckled chain whose fibres turn at its equilibrium may not
            // settle on their law: the step then takes the segment's
            // matrix of its start, as a member off the rules does.
            segment->put_back();
            for (std::size_t i = 1; i <= 12; ++i) du(i) = given[i - 1];
            status = 0;
            solved = solve_half_chain(IANAL, member, w, piece_t18(cs, member, element, r, w, nullptr), du, ut, words,
                                      de, dF, Vec1<double>(step.data(), 12), status);
        }
        if (!solved) return;
        MIRROR_END_FORCES(dF);
        words.row_moment(1) += words.section_force(5) - before(5);
        words.row_moment(2) += words.section_force(6) - before(6);
        // The fibres take the segment's stretch with its bow and its
        // curvatures; its chord, axial force and the other segments are up
        // to date. On the law they run once more from the step's start,
        // through the step the chain settled on.
        step[1] = step[2] = step[7] = step[8] = 0.0;
        if (segment) segment->put_back();
        for (int k = 1; k <= w.n; ++k)
            if (w.kinds[static_cast<std::size_t>(k - 1)] == KIND_SECTION)
                FIBRE_STATE_T18(control, k, IANAL, m, w.lengths[static_cast<std::size_t>(k - 1)], member, words,
                                element, r.entries, r.fibres, r.record, r.states, r.histories,
                                Vec1<const double>(step.data(), 12));
        return;
    }
    if (!recover_half_chain(IANAL, member, w, tangent, du, ut, words, de, status)) return;
    std::vector<std::array<double, 12>> moved;
    if (segment) {
        // A chain the segment's tangents cannot factor keeps the step's
        // linear recovery, on the matrices of its start.
        if (!balance_on_law(w, du, *segment, moved)) {
            moved.clear();
            segment->put_back();
            c = 0;
            if (!recover_chain(w, tangent, du, status)) {
                segment->put_back();
                words.elongation -= de;
                return;
            }
        }
        segment->put_back();
    }
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        ASSEMBLE_SUBELEMENT_FORCES_T18(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int), dF,
                                       Vec1<double>(w.f_int), words, kind);
        if (moved.empty() || kind != KIND_SECTION) continue;
        // The section's forces beyond its matrix, where they act.
        const std::array<double, 12>& g = moved[static_cast<std::size_t>(k - 1)];
        const std::span<const int32_t> map = w.entries_of(k);
        for (std::size_t i = 1; i <= 12; ++i) {
            const int32_t q = map[i - 1];
            if (q > 0) w.f_int[static_cast<std::size_t>(q - 1)] += g[i - 1];
            else if (q < 0) dF(static_cast<std::size_t>(-q)) += g[i - 1];
        }
        words.row_moment(1) += g[4];
        words.row_moment(2) += g[5];
    }
    condense_forces(w, dF);
    MIRROR_END_FORCES(dF);

    std::array<double, 12> dk{};
    Vec1<double> d(dk.data(), 12);
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        gather_chain_disp(w, k, du, d);
        if (kind == KIND_SECTION)
            FIBRE_STATE_T18(control, k, IANAL, m, w.lengths[static_cast<std::size_t>(k - 1)], member, words, element,
                            r.entries, r.fibres, r.record, r.states, r.histories, d);
        double dN = 0.0;
        MEMBER_AXIAL_FORCE(w.matrix_of(k), d, dN);
        // A fibre segment's axial force is its fibres'.
        if (!moved.empty()) dN += moved[static_cast<std::size_t>(k - 1)][6];
        words.chord_dy(static_cast<std::size_t>(k)) += d(8) - d(2);
        words.chord_dz(static_cast<std::size_t>(k)) += d(9) - d(3);
        words.seg_axial_force(static_cast<std::size_t>(k)) += dN;
    }
}

void INIT_ELEMENT_T15(const ControlRecord& control, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    clear12(K);
    words.reset();
    INIT_MEMBER_T15(control, 0, K, member.length, member, element, r.entries, r.fibres, r.record, r.states,
                    r.histories, status);
}

void ELEMENT_STIFFNESS_T15(const ControlRecord& control, const int& IANAL, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           const HingeMemberRecords& r)
{
    clear12(K);
    const int stored = 0;
    FIBRE_SECTION_T15(control, 0, K, member.length, member, element, r.entries, r.fibres, r.record, r.states,
                      stored);
    if (IANAL == 7 || IANAL == 9) return;
    ADD_GEOM_STIFF(words.seg_axial_force(1), member, K, member.length);
    ADD_GEOM_STIFF_CHORD(K, words.chord_dy(1), words.chord_dz(1), stored_section(section_slot(r.record, 1)).EA,
                         member.length);
}

bool FIBRE_ELEMENT_ON_LAW(const MemberData& member, const int& IANAL)
{
    return member.element_type == 15 && member.inactive == 0 && (IANAL == 9 || IANAL == 10) &&
           member.member_code(5) != -1;
}

void UPDATE_STATE_T15(const ControlRecord& control, const int& IANAL, const int& m, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<const double> du, Vec1<double> dF, int& changed)
{
    if (FIBRE_ELEMENT_ON_LAW(member, IANAL)) {
        // The matrix of the step, before the fibres and words move.
        std::array<double, 144> k{};
        const Mat1<double> K(k.data(), 12, 12);
        ELEMENT_STIFFNESS_T15(control, IANAL, member, words, element, K, r);
        SectionForces defect[2];
        FIBRE_STATE_T15(control, 1, IANAL, m, 0, member.length, member, words, element, r.entries, r.fibres,
                        r.record, r.states, r.histories, du, control.IRC_NANKA_CL, changed, defect);
        std::array<double, 12> g{};
        FIBRE_ELEMENT_DEFECT_FORCES(defect, member.length, member.plane_axis, g);
        for (std::size_t i = 1; i <= 12; ++i) {
            double f = g[i - 1];
            for (std::size_t j = 1; j <= 12; ++j) f += K(i, j) * du(j);
            dF(i) = f;
        }
        words.seg_axial_force(1) = member.state_block(7) + dF(7);
        words.chord_dy(1) += du(8) - du(2);
        words.chord_dz(1) += du(9) - du(3);
        return;
    }
    FIBRE_STATE_T15(control, 1, IANAL, m, 0, member.length, member, words, element, r.entries, r.fibres, r.record,
                    r.states, r.histories, du, control.IRC_NANKA_CL, changed);
    // The geometric terms of the next steps: the member's axial force (its
    // j-end force, tension positive) and its chords.
    words.seg_axial_force(1) = member.state_block(7);
    words.chord_dy(1) += du(8) - du(2);
    words.chord_dz(1) += du(9) - du(3);
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = member.state_block(i);
}

}  // namespace dyn
