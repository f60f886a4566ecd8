// structure/arbitrary/arbitrary_element.cpp
// Compiled without floating-point contraction, as band.cpp.
#include "structure/arbitrary/arbitrary_element.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_globals.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_analogy.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/arbitrary/arbitrary_rc_spring.h"
#include "structure/arbitrary/arbitrary_wood.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/section_fibre.h"
#include "structure/members/subelement_matrices.h"
#include "platform/num/quad.h"

namespace dyn {

namespace {

using Mat12 = std::array<double, 144>;

// One call's chain and blocks; nothing of it outlives the call.
struct Chain {
    int n = 0, N = 0, MU = 0;
    std::vector<int32_t> map, kinds;
    std::vector<double> lengths;
    std::vector<quad> B, C, work;
    std::array<quad, 144> E{};

    std::span<const int32_t> entries(int k) const
    {
        return std::span<const int32_t>(map).subspan(6 * static_cast<std::size_t>(k - 1), 12);
    }
    Mat1<quad> end_block() { return Mat1<quad>(E.data(), 12, 12); }
    Mat1<quad> coupling() { return Mat1<quad>(C.data(), std::size_t(N), 12); }
};

// Divides the member and allocates the cleared blocks; the division status.
int divide(const MemberData& member, const ElementData& element, SCompModel& model, Chain& c)
{
    c.n = element.new_element_count();
    const auto n = static_cast<std::size_t>(std::clamp(c.n, 0, ARBITRARY_MAX_INTERNAL));
    c.map.assign(6 * (n + 1), 0);
    c.kinds.assign(n, 0);
    c.lengths.assign(n, 0.0);
    int status = 0;
    MEMBER_DIVISION_T51_70(c.map, c.N, c.n, c.MU, element, member, model, c.kinds, c.lengths, member.rigid_i,
                           member.rigid_j, status);
    if (status != DIVISION_OK) return status;
    const auto N = static_cast<std::size_t>(c.N);
    c.B.assign((static_cast<std::size_t>(c.MU) + 1) * N, quad(0));
    c.C.assign(12 * N, quad(0));
    c.work.assign(N, quad(0));
    c.E.fill(quad(0));
    return status;
}

void assemble(Chain& c, int k, const Mat12& S)
{
    ASSEMBLE_SUBELEMENT_BAND_16R(k, Mat1<const double>(S.data(), 12, 12), c.map, c.end_block(), c.B,
                                 c.coupling(), c.MU, c.N);
}

double& word(Vec1<double> states, int k, int w)
{
    return states(static_cast<std::size_t>(k - 1) * INTERNAL_STATE_WORDS + w + 1);
}

// The records of a sectioned element k (empty for any other kind, or when
// the tables do not hold them; the set-up has refused such a member).
SectionedElement sectioned_of(const ArbitrarySections* sections, const MemberData& member, const ElementData& element,
                              Vec1<double> states, int32_t kind, int k, bool& found)
{
    SectionedElement s;
    s.tables = sections;
    found = sections && sectioned_kind(kind) && internal_section(*sections, element, states, k, s.records);
    s.record_number = int64_t(member.n_model_type) + k - 1;
    if (found) s.axial_force = word(states, k, IE_AXIAL_FORCE);
    return s;
}

bool isolator_spring(int32_t kind) { return kind == INTERNAL_ISOLATOR_SHEAR || kind == INTERNAL_ISOLATOR_MACRO; }

IsolatorSubelement* isolator_of(const ArbitrarySections* sections, const MemberData& member, int k)
{
    return sections ? isolator_record(sections->isolators, int64_t(member.n_model_type) + k - 1) : nullptr;
}

// The shear springs of kinds 8 and 9 act at the deformed position of the
// bearing, and its axial force works on their offset; the element's own
// axial force (compression positive) is the one that loads it.
void offset_isolator(Mat1<double> K, const MemberData& member, int32_t kind, const IsolatorSubelement& r,
                     double axial_force)
{
    const double h = kind == INTERNAL_ISOLATOR_MACRO ? member.length / 2.0 : 0.0;
    ISO_STIFF_OFFSET_TRANSFORM(K, h, r.acc_y, r.acc_z, -axial_force);
}

bool isolator_chain_kinds(const Chain& c)
{
    return std::any_of(c.kinds.begin(), c.kinds.end(), [](int32_t k) {
        return k == INTERNAL_ISOLATOR_SHEAR || k == INTERNAL_ISOLATOR_MACRO;
    });
}

bool isolator_chain(const Chain& c)
{
    return std::any_of(c.kinds.begin(), c.kinds.end(), [](int32_t k) {
        return k == INTERNAL_ISOLATOR_ELASTIC || k == INTERNAL_ISOLATOR_MACRO;
    });
}

// The tangent chain: each element's current matrix with its second-order
// terms, assembled in chain order. keep: one matrix per element (the state
// update's forces need them), else null.
void tangent_chain(const int32_t IANAL, const MemberData& member, const ElementData& element, Chain& c,
                   Vec1<double> states, const int32_t matrix_source, std::vector<Mat12>* keep,
                   const ArbitrarySections* sections)
{
    const bool isolators = isolator_chain(c);
    Mat12 S{};
    for (int k = 1; k <= c.n; ++k) {
        Mat12& K = keep ? (*keep)[static_cast<std::size_t>(k - 1)] : S;
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        const double L = c.lengths[static_cast<std::size_t>(k - 1)];
        const Mat1<double> Km(K.data(), 12, 12);
        bool found = false;
        const SectionedElement sec = sectioned_of(sections, member, element, states, kind, k, found);
        TANGENT_SUBELEMENTS_T51_70(k, kind, Km, member, c.lengths, element, matrix_source, found ? &sec : nullptr);
        if (isolator_spring(kind) && found) {
            if (const IsolatorSubelement* r = isolator_of(sections, member, k))
                offset_isolator(Km, member, kind, *r, word(states, k, IE_AXIAL_FORCE));
        }
        const bool geometric = isolators ? !isolator_spring(kind)
                                         : (IANAL == 8 || IANAL == 10) && kind <= INTERNAL_MULTI_SPRING;
        if (geometric) {
            // Only the fibre kind has a section EA of its own (real 2 of
            // its block); the other kinds take the element's.
            const double EA = kind == INTERNAL_FIBRE && found ? sec.records.block(3) : element.E * element.A;
            ADD_GEOM_STIFF(word(states, k, IE_AXIAL_FORCE), member, Km, L);
            ADD_GEOM_STIFF_CHORD(Km, word(states, k, IE_CHORD_DV), word(states, k, IE_CHORD_DW), EA, L);
        }
        assemble(c, k, K);
    }
}

// The condensed end block to double, through the rigid zones.
void end_block_to(Chain& c, const MemberData& member, Mat1<double> K)
{
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) K(i, j) = num::to_double(c.E[static_cast<std::size_t>((i - 1) + 12 * (j - 1))]);
    RIGID_ZONE_MATRIX(K, member.rigid_i, member.rigid_j);
}

int condense(Chain& c)
{
    int error = 0;
    TYPICAL_MEMBER_MODEL_16R(c.B, Mat1<const quad>(c.C.data(), std::size_t(c.N), 12), c.end_block(), c.N, c.N,
                             c.MU, c.MU, Vec1<quad>(c.work), error);
    return error;
}

// The end forces of an isolator element whose springs left their tangents
// in the step: the springs' shear force increments less those of the
// tangents they started with, acting where the springs act (h along the
// member, as in the element's matrix) and carried to its two ends.
// g: the element's 12 force increments, added to.
void isolator_force_defect(const MultiSpringDirections& directions, const IsolatorSubelement& before,
                           const IsolatorSubelement& after, const double dy, const double dz, const double h,
                           std::array<double, 12>& g)
{
    double yy = 0.0, yz = 0.0, zz = 0.0;
    isolator_shear_tangents(directions, before, yy, yz, zz);
    const double fy = (after.Fy - before.Fy) - (yy * dy + yz * dz);
    const double fz = (after.Fz - before.Fz) - (yz * dy + zz * dz);
    // Tᵀ of ISO_STIFF_OFFSET_TRANSFORM on the shear forces at the springs.
    g[1] -= fy, g[7] += fy;
    g[2] -= fz, g[8] += fz;
    g[5] -= h * fy, g[11] -= h * fy;
    g[4] += h * fz, g[10] += h * fz;
}

// A zero-length spring element's defect on its six relative displacements
// (j end less i end) as forces at its two ends.
void relative_force_defect(const std::array<double, 6>& r, std::array<double, 12>& g)
{
    for (std::size_t m = 0; m < 6; ++m) {
        g[m] -= r[m];
        g[m + 6] += r[m];
    }
}

// The state routine of a sectioned element k after the step, with its
// twelve increments d; the chords are still those before the step. An
// element whose rules moved its forces off the tangents the step's matrix
// was built from adds that force defect to `defect` and reports true: the
// fibre and multi-spring elements what their fibres (springs) carry beyond
// their sums, as the fibre and multi-spring members of the same sections
// do (an arbitrary chain laid out as such a member runs as it), the spring
// elements (wood, RC, isolator) what their springs' rules moved; springs
// that stay elastic or have no rule add nothing. The analogy hinge's
// forces are the force assembly's by its own rule (its state routine moves
// only its state and gradient), as the plastic-hinge members' are; on
// its law (on_law), the hinge moves its forces itself and adds what they
// move beyond its spring's tangent.
bool advance_sectioned(const int32_t IANAL, const MemberData& member, const ElementData& element,
                       const SCompModel& model, Vec1<double> states, const ArbitrarySections* sections,
                       const Chain& c, const int k, Vec1<const double> d, Vec1<int32_t> state_words,
                       int32_t& changed, const double* axial_before, std::array<double, 12>& defect,
                       const bool on_law = false)
{
    const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
    bool found = false;
    const SectionedElement sec = sectioned_of(sections, member, element, states, kind, k, found);
    if (!found || !sections->control) return false;
    const ArbitrarySections& t = *sections;
    const InternalSection& r = sec.records;
    const int32_t position = model.internal_number(k);
    std::array<double, 6> moved{};
    const Vec1<double> moved_v(moved.data(), 6);
    switch (kind) {
    case INTERNAL_FIBRE:
    case INTERNAL_MULTI_SPRING: {
        SectionForces section;
        if (kind == INTERNAL_FIBRE)
            FIBRE_STATE_T51_70(*t.control, IANAL, c.lengths[static_cast<std::size_t>(k - 1)], member, element,
                               r.range, t.fibres, r.block, t.states, t.histories, d, word(states, k, IE_CHORD_DV),
                               word(states, k, IE_CHORD_DW), position, state_words, changed, &section);
        else
            MULTI_SPRING_STATE(IANAL, member, element, r.range, t.fibres, r.block, t.states, t.histories, d, position,
                               state_words, t.control->IRC_NANKA_CL, &section);
        if (section.N == 0.0 && section.My == 0.0 && section.Mz == 0.0) return false;
        std::array<double, 12> g{};
        SECTION_DEFECT_FORCES(section, g);
        for (std::size_t j = 0; j < 12; ++j) defect[j] += g[j];
        return true;
    }
    case INTERNAL_ANALOGY_HINGE:
        if (r.range(2) < 3) break;
        if (on_law)
            ANALOGY_HINGE_ON_LAW(member, r.range(1), t.fibres, r.block.sub(1, SECTION_SUMS_WORDS), t.states, d,
                                 position, state_words, moved_v);
        else
            ANALOGY_HINGE_STATE(IANAL, member, r.range(1), t.fibres, r.block.sub(1, SECTION_SUMS_WORDS), t.states,
                                d, position, state_words);
        break;
    case INTERNAL_RC_SPRING: {
        RcSpringRecords rc = rc_spring_records(t, r);
        if (!rc_spring_records_valid(rc)) break;
        std::array<double, 6> relative{};
        int32_t stiffness_switch = 0;
        RC_SPRING_STATE(t.control->segment_flag, IANAL, member, rc, d, position, state_words,
                        t.control->IRC_NANKA_CL, stiffness_switch, Vec1<double>(relative.data(), 6),
                        axial_before, moved_v);
        // A column spring that switched to its third stiffness changes the
        // member's matrix for the next iteration.
        if (stiffness_switch != 0) changed = 1;
        break;
    }
    case INTERNAL_ISOLATOR_SHEAR:
    case INTERNAL_ISOLATOR_MACRO:
        if (IsolatorSubelement* rec = isolator_of(sections, member, k)) {
            const ArbitraryIsolators& iso = *t.isolators;
            std::array<double, 6> relative{};
            const Vec1<double> out(relative.data(), 6);
            const IsolatorSubelement before = *rec;
            if (kind == INTERNAL_ISOLATOR_MACRO)
                ISOLATOR_SUBELEMENT_STATE(IANAL, iso.directions, c.lengths[static_cast<std::size_t>(k - 1)], *rec, d,
                                          out, *iso.devices, iso.spring_law);
            else
                ISOLATOR_SUBELEMENT_STATE_PLAIN(IANAL, iso.directions, *rec, d, out, *iso.devices, iso.spring_law);
            const double h = kind == INTERNAL_ISOLATOR_MACRO ? member.length / 2.0 : 0.0;
            isolator_force_defect(iso.directions, before, *rec, relative[1], relative[2], h, defect);
            return true;
        }
        break;
    default: {
        std::array<double, 6> relative{};
        WOOD_SPRING_STATE(IANAL, member, element, r.range, t.fibres, r.block, t.states, t.histories.LONG, d,
                          Vec1<double>(relative.data(), 6), moved_v);
        break;
    }
    }
    if (std::all_of(moved.begin(), moved.end(), [](double v) { return v == 0.0; })) return false;
    relative_force_defect(moved, defect);
    return true;
}

// An internal element's own words after the step with its twelve
// increments d: its axial force by its matrix S (and `axial_defect`, what
// its rule carried beyond it), its chords and end rotations.
void advance_element_words(Vec1<double> states, int k, const Mat12& S, const std::array<double, 12>& d,
                           double axial_defect)
{
    double dN = 0.0;
    MEMBER_AXIAL_FORCE(Mat1<const double>(S.data(), 12, 12), Vec1<const double>(d.data(), 12), dN);
    word(states, k, IE_AXIAL_FORCE) += dN + axial_defect;
    word(states, k, IE_CHORD_DV) += d[7] - d[1];
    word(states, k, IE_CHORD_DW) += d[8] - d[2];
    word(states, k, IE_END_ROTATION) += d[4];
    word(states, k, IE_END_ROTATION + 1) += d[5];
    word(states, k, IE_END_ROTATION + 2) += d[10];
    word(states, k, IE_END_ROTATION + 3) += d[11];
}

// An internal element's twelve increments, gathered through its map
// entries m: the internal increments X rounded to double (m > 0), the end
// increments u (m < 0), 0 (m = 0).
std::array<double, 12> element_increments(std::span<const int32_t> m, const std::vector<quad>& X,
                                          const std::array<double, 12>& u)
{
    std::array<double, 12> d{};
    for (std::size_t j = 0; j < 12; ++j) {
        const int32_t e = m[j];
        if (e > 0) d[j] = num::to_double(X[static_cast<std::size_t>(e - 1)]);
        else if (e < 0) d[j] = u[static_cast<std::size_t>(-e - 1)];
    }
    return d;
}

// The elements' states a chain keeps, held so that its elements can run
// the step again from them: the member's internal records, its state
// words, each sectioned element's section block and its fibres' (springs',
// hinge components') state and history records, and the isolator
// elements' records.
struct HeldElements {
    std::vector<double> states, records;
    std::vector<int32_t> words;
    std::vector<IsolatorSubelement> isolators;
};

// Calls f(first word, count, array) for each record of the chain's
// sectioned elements that their state routines move. The wood and RC
// springs keep their histories in the long records their state records
// name; an isolator element's records are its own (isolator_of).
template <class F>
void for_element_records(const ArbitrarySections& t, const MemberData& member, const ElementData& element,
                         Vec1<double> states, const Chain& c, F f)
{
    for (int k = 1; k <= c.n; ++k) {
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        bool found = false;
        const SectionedElement sec = sectioned_of(&t, member, element, states, kind, k, found);
        if (!found) continue;
        const InternalSection& r = sec.records;
        f(static_cast<std::size_t>(r.block.data() - t.records.data()) + 1, r.block.size(), t.records);
        const int S = slot_state_index(r.block.sub(1, SECTION_SUMS_WORDS)), n = r.range(2);
        if (kind == INTERNAL_FIBRE || kind == INTERNAL_MULTI_SPRING) {
            for_fibre_records(t.fibres, t.states, t.histories, r.range(1), n, S, f);
            continue;
        }
        if (isolator_spring(kind) || S < 1 || n < 1 ||
            static_cast<std::size_t>(S - 1 + n) * SPRING_STATE_RECORD_WORDS > t.states.size())
            continue;
        f(static_cast<std::size_t>(S - 1) * SPRING_STATE_RECORD_WORDS + 1,
          static_cast<std::size_t>(n) * SPRING_STATE_RECORD_WORDS, t.states);
        if (kind != INTERNAL_WOOD_SPRING && kind != INTERNAL_RC_SPRING) continue;
        for (int i = 0; i < n; ++i) {
            const int32_t h = word_int(t.states(static_cast<std::size_t>(S - 1 + i) * SPRING_STATE_RECORD_WORDS + 1));
            if (h >= 1 && static_cast<std::size_t>(h) * FIBRE_HISTORY_LONG_WORDS <= t.histories.LONG.size())
                f(static_cast<std::size_t>(h - 1) * FIBRE_HISTORY_LONG_WORDS + 1, FIBRE_HISTORY_LONG_WORDS,
                  t.histories.LONG);
        }
    }
}

// Calls f(record) for the records of the chain's isolator elements.
template <class F>
void for_isolator_records(const ArbitrarySections& t, const MemberData& member, const Chain& c, F f)
{
    for (int k = 1; k <= c.n; ++k)
        if (isolator_spring(c.kinds[static_cast<std::size_t>(k - 1)]))
            if (IsolatorSubelement* rec = isolator_of(&t, member, k)) f(*rec);
}

// True for a chain with an element of a spring, isolator or hinge law,
// which the state update balances on the laws of all its elements.
bool spring_law_chain(const Chain& c)
{
    return std::any_of(c.kinds.begin(), c.kinds.end(), [](int32_t k) {
        return k == INTERNAL_ANALOGY_HINGE || k == INTERNAL_WOOD_SPRING || k == INTERNAL_RC_SPRING ||
               isolator_spring(k);
    });
}

// An element's own current matrix, as the tangent chain forms it but
// without its second-order terms.
Mat12 element_tangent(const MemberData& member, const ElementData& element, const Chain& c, Vec1<double> states,
                      const ArbitrarySections& t, const int k)
{
    Mat12 K{};
    const Mat1<double> Km(K.data(), 12, 12);
    const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
    bool found = false;
    const SectionedElement sec = sectioned_of(&t, member, element, states, kind, k, found);
    const int32_t rebuild = 1;
    TANGENT_SUBELEMENTS_T51_70(k, kind, Km, member, c.lengths, element, rebuild, found ? &sec : nullptr);
    if (isolator_spring(kind) && found)
        if (const IsolatorSubelement* r = isolator_of(&t, member, k))
            offset_isolator(Km, member, kind, *r, word(states, k, IE_AXIAL_FORCE));
    return K;
}

// True for a chain of elastic, fibre, multi-spring and empty elements only:
// the chains whose elements all run again from held states.
bool sections_only(const Chain& c)
{
    return std::all_of(c.kinds.begin(), c.kinds.end(), [](int32_t k) {
        return k == INTERNAL_ELASTIC || k == INTERNAL_FIBRE || k == INTERNAL_MULTI_SPRING || k == INTERNAL_NONE;
    });
}

// The sums the state update's matrix of a fibre (recomputed from the
// tangents of word 12, floored without the floor's line) or multi-spring
// element (as stored) is built from.
SectionValues element_sums(const ArbitrarySections& t, const SectionedElement& sec, int32_t kind)
{
    const InternalSection& r = sec.records;
    const Vec1<double> slot = r.block.sub(1, SECTION_SUMS_WORDS);
    if (kind != INTERNAL_FIBRE) return stored_section(slot);
    const bool quiet = true;
    return recomputed_section(*t.control, t.fibres, r.range(1), r.range(2), t.states, slot_state_index(slot), quiet);
}

// The chain brought into balance with what its elements' laws carry, by
// Newton's method on the internal increments X, as the chain members'
// state update does (chain_member.h): the residual Σ (S_k d_k) + defect(X)
// at the internal nodes, the elements run again from their held states at
// every iteration, the Jacobian the step's matrices with the sections' sums
// moved to their trial state in the modes the fibres take, and the spring,
// isolator and hinge elements' matrices moved to the ones their trial
// state gives. Their checks write their lines once, for the balanced
// chain. Fe: the end forces of the balanced chain, through the rigid
// zones; defect (when given): what they carry beyond the condensed tangent
// times the increment.
void balance_on_laws(const int32_t IANAL, const MemberData& member, const ElementData& element, SCompModel& model,
                     Vec1<double> states, const Chain& c, const std::vector<Mat12>& S, const std::array<double, 12>& u,
                     std::vector<quad>& X, Vec1<double> Fe, int32_t& changed, const ArbitrarySections& t,
                     Vec1<int32_t> state_words, const double* axial_before, std::array<double, 12>* defect)
{
    const auto N = static_cast<std::size_t>(c.N);
    HeldElements held;
    held.states.assign(states.begin(), states.end());
    held.words.assign(state_words.begin(), state_words.end());
    for_element_records(t, member, element, states, c, [&](std::size_t first, std::size_t count, Vec1<double> a) {
        held.records.insert(held.records.end(), &a(first), &a(first) + count);
    });
    for_isolator_records(t, member, c, [&](IsolatorSubelement& r) { held.isolators.push_back(r); });
    const int32_t held_changed = changed;
    const bool springs = spring_law_chain(c);
    std::vector<Mat12> tangent_start;
    if (springs)
        for (int k = 1; k <= c.n; ++k) tangent_start.push_back(element_tangent(member, element, c, states, t, k));
    auto put_back = [&] {
        std::copy(held.states.begin(), held.states.end(), states.begin());
        std::copy(held.words.begin(), held.words.end(), state_words.begin());
        std::size_t at = 0;
        for_element_records(t, member, element, states, c, [&](std::size_t first, std::size_t count, Vec1<double> a) {
            std::copy(held.records.begin() + static_cast<std::ptrdiff_t>(at),
                      held.records.begin() + static_cast<std::ptrdiff_t>(at + count), &a(first));
            at += count;
        });
        std::size_t i = 0;
        for_isolator_records(t, member, c, [&](IsolatorSubelement& r) { r = held.isolators[i++]; });
        changed = held_changed;
    };
    std::vector<SectionValues> sums_start(static_cast<std::size_t>(c.n));
    for (int k = 1; k <= c.n; ++k) {
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        bool found = false;
        const SectionedElement sec = sectioned_of(&t, member, element, states, kind, k, found);
        if (found) sums_start[static_cast<std::size_t>(k - 1)] = element_sums(t, sec, kind);
    }
    double scale = 1.0;
    for (int j = 1; j <= 12; ++j) scale = std::max(scale, std::abs(member.state_block(j)));
    std::array<double, 12> tangent_forces{}, end_forces{};
    std::vector<double> defect_i(N, 0.0), r(N, 0.0);
    std::array<double, 12> defect_e{};
    bool first = true;
    // The chain at internal increments Y from the held states; returns the
    // residual's largest term.
    auto evaluate = [&](const std::vector<quad>& Y) {
        put_back();
        std::vector<quad> Fi(N, quad(0));
        std::array<quad, 12> Fq{};
        for (int k = 1; k <= c.n; ++k)
            ASSEMBLE_SUBELEMENT_FORCES_16R_B(Mat1<const double>(S[static_cast<std::size_t>(k - 1)].data(), 12, 12),
                                             c.entries(k), Vec1<const double>(u.data(), 12), Vec1<const quad>(Y),
                                             Vec1<quad>(Fq.data(), 12), Vec1<quad>(Fi));
        if (first) {
            // The condensed tangent's forces, which the forces pass gave.
            std::vector<quad> Fc = Fi;
            std::array<quad, 12> Fqc = Fq;
            CONDENSE_MEMBER_FORCES_16R(std::span<const quad>(c.B), Mat1<const quad>(c.C.data(), N, 12), Vec1<quad>(Fc),
                                       Vec1<quad>(Fqc.data(), 12), c.N, c.N, c.MU, c.MU);
            for (std::size_t i = 0; i < 12; ++i) tangent_forces[i] = num::to_double(Fqc[i]);
            first = false;
        }
        std::fill(defect_i.begin(), defect_i.end(), 0.0);
        defect_e.fill(0.0);
        for (int k = 1; k <= c.n; ++k) {
            const std::span<const int32_t> m = c.entries(k);
            const std::array<double, 12> d = element_increments(m, Y, u);
            std::array<double, 12> g{};
            if (advance_sectioned(IANAL, member, element, model, states, &t, c, k, Vec1<const double>(d.data(), 12),
                                  state_words, changed, axial_before, g, true))
                for (std::size_t j = 0; j < 12; ++j) {
                    const int32_t e = m[j];
                    if (e > 0) defect_i[static_cast<std::size_t>(e - 1)] += g[j];
                    else if (e < 0) defect_e[static_cast<std::size_t>(-e - 1)] += g[j];
                }
            advance_element_words(states, k, S[static_cast<std::size_t>(k - 1)], d, g[6]);
        }
        double largest = 0.0;
        for (std::size_t q = 0; q < N; ++q) {
            r[q] = num::to_double(Fi[q]) + defect_i[q];
            largest = std::max(largest, std::abs(r[q]));
        }
        for (std::size_t i = 0; i < 12; ++i) {
            end_forces[i] = num::to_double(Fq[i]) + defect_e[i];
            scale = std::max(scale, std::abs(end_forces[i]));
        }
        return largest;
    };
    // The rounding of the chain's internal sums (as the chain members'):
    // its stiffest term times the largest increment.
    double stiffest = 0.0, reach = 0.0;
    for (const Mat12& Sk : S)
        for (std::size_t j = 0; j < 12; ++j) stiffest = std::max(stiffest, std::abs(Sk[13 * j]));
    for (const double x : u) reach = std::max(reach, std::abs(x));
    for (const quad& x : X) reach = std::max(reach, std::abs(num::to_double(x)));
    const double rounding = SECTION_LAW_ROUNDING * stiffest * reach;
    // The Newton step -J⁻¹ r_at from the sections' present state: the
    // step's matrices, the sections' sums moved to that state in the modes
    // their fibres take. False when the matrix cannot be factored.
    auto newton_step = [&](const std::vector<double>& r_at, std::vector<quad>& dX) {
        Chain j;
        divide(member, element, model, j);
        for (int k = 1; k <= j.n; ++k) {
            Mat12 Jk = S[static_cast<std::size_t>(k - 1)];
            const int32_t kind = j.kinds[static_cast<std::size_t>(k - 1)];
            bool found = false;
            const SectionedElement sec = sectioned_of(&t, member, element, states, kind, k, found);
            if (found && (kind == INTERNAL_FIBRE || kind == INTERNAL_MULTI_SPRING))
                SECTION_CHANGE_MATRIX(Mat1<double>(Jk.data(), 12, 12), sums_start[static_cast<std::size_t>(k - 1)],
                                      element_sums(t, sec, kind),
                                      kind == INTERNAL_FIBRE ? j.lengths[static_cast<std::size_t>(k - 1)] : 1.0);
            else if (springs && sectioned_kind(kind)) {
                const Mat12 now = element_tangent(member, element, c, states, t, k);
                const Mat12& before = tangent_start[static_cast<std::size_t>(k - 1)];
                for (std::size_t q = 0; q < 144; ++q) Jk[q] += now[q] - before[q];
            }
            assemble(j, k, Jk);
        }
        std::vector<quad> minus_r(N);
        for (std::size_t q = 0; q < N; ++q) minus_r[q] = quad(-r_at[q]);
        dX.assign(N, quad(0));
        const std::array<double, 12> none{};
        int error = 0;
        RECOVER_INTERNAL_DISP_16R(j.B, Mat1<const quad>(j.C.data(), N, 12), Vec1<const quad>(minus_r), j.N, j.N, j.MU,
                                  j.MU, error, Vec1<const double>(none.data(), 12), Vec1<quad>(dX));
        return error == 0;
    };
    // The spring and hinge elements' checks log what they find: the trials
    // write nothing, the balanced chain's run writes it once.
    std::optional<QuietLog> quiet;
    if (springs) quiet.emplace();
    double largest = evaluate(X);
    for (int iteration = 1;
         largest > std::max(SECTION_LAW_TOLERANCE * scale, rounding) && iteration < SECTION_LAW_ITERATIONS;
         ++iteration) {
        const std::vector<double> r_at = r;
        std::vector<quad> dX, trial(N);
        double reached = largest;
        bool lower = false;
        // As the chain members': a step downhill on the chain's energy goes
        // to where the energy stops falling; one that is not must lower the
        // residual, halved, and tried again with the tangents beyond a kink.
        // The step's bracket is halved on where its slope leaps: a hinge or
        // spring far stiffer than the rest of its chain unloads from its
        // plastic branch within a sliver of the step.
        const bool factored = newton_step(r_at, dX);
        if (factored)
            lower = energy_step(X, dX, trial, r, N, evaluate, std::max(SECTION_LAW_TOLERANCE * scale, rounding),
                                reached, true);
        for (int side = 0; factored && side < 2 && !lower; ++side) {
            if (side > 0 && !newton_step(r_at, dX)) break;
            quad fraction = quad(1);
            for (int cut = 0; cut <= SECTION_LAW_HALVINGS && !lower; ++cut, fraction = fraction / quad(2)) {
                for (std::size_t q = 0; q < N; ++q) trial[q] = X[q] + fraction * dX[q];
                reached = evaluate(trial);
                lower = reached < largest;
            }
        }
        if (!lower) {
            // No halving lowers the residual: the elements go back to the
            // increments of the lowest residual.
            largest = evaluate(X);
            break;
        }
        X = trial;
        largest = reached;
    }
    if (springs) {
        quiet.reset();
        evaluate(X);
    }
    const Vec1<double> ef(end_forces.data(), 12), tf(tangent_forces.data(), 12);
    RIGID_ZONE_FORCE(ef, member.rigid_i, member.rigid_j);
    RIGID_ZONE_FORCE(tf, member.rigid_i, member.rigid_j);
    for (int i = 1; i <= 12; ++i) Fe(i) = ef(i);
    if (defect)
        for (std::size_t i = 0; i < 12; ++i) (*defect)[i] = end_forces[i] - tangent_forces[i];
}

void refuse(int& status, int code, const int m, const char* what, const int value)
{
    status = code;
    log_format("(A,I8,A,I8)", " エラー：任意静的縮合型モデルの部材：", m, what, value);
}

}  // namespace

ArbitraryModels arbitrary_models_over(Vec1<SCompModel> models, FibreSectionTables& T,
                                      const FibreHistories& histories, Vec1<double> own_states,
                                      Vec1<const NewElementEntry> new_elements, const ControlRecord* control)
{
    const bool read = !T.INTERNAL_ELEMENT_RECORD.empty() && T.INTERNAL_ELEMENT_RECORD.size() >= own_states.size();
    ArbitraryModels a{models, read ? Vec1<double>(T.INTERNAL_ELEMENT_RECORD) : own_states, 0, {}, {}};
    a.sections.new_elements = new_elements;
    a.sections.ranges = Vec1<const int32_t>(T.ARB_SECTION_RANGES);
    a.sections.records = Vec1<double>(T.ARB_SECTION_RECORD);
    a.sections.fibres = Vec1<double>(T.FIBRE_TABLE);
    a.sections.states = Vec1<double>(T.FIBRE_STATE_TABLE);
    a.sections.histories = histories;
    a.sections.control = control;
    return a;
}

bool models_need_sections(Vec1<const SCompModel> models)
{
    for (std::size_t q = 1; q <= models.size(); ++q) {
        const SCompModel& model = models(q);
        for (int k = 1; k <= std::min(model.n_internal, int32_t(SCompModel::kMaxInternal)); ++k)
            if (sectioned_kind(model.internal_kind(k))) return true;
    }
    return false;
}

Vec1<double> member_internal_states(const MemberData& member, const int& n, Vec1<double> internal_states)
{
    const int64_t first = member.n_model_type;
    if (first < 1 || n < 1) return {};
    const int64_t last_word = (first - 1 + n) * int64_t(INTERNAL_STATE_WORDS);
    if (last_word > static_cast<int64_t>(internal_states.size())) return {};
    return internal_states.sub(static_cast<std::size_t>((first - 1) * INTERNAL_STATE_WORDS) + 1,
                               static_cast<std::size_t>(n) * INTERNAL_STATE_WORDS);
}

void INIT_ELEMENT_T51_70(const int& m, const MemberData& member, const ElementData& element,
                         ArbitraryModels& arbitrary, MemberMatrix& K, int& status)
{
    status = 0;
    K.reset();
    const int e = member.element_type - 50;
    if (e < 1 || static_cast<std::size_t>(e) > arbitrary.models.size() || arbitrary.models(e).n_internal < 1)
        return refuse(status, CODE_MEMBER_CHAIN, m, "　モデル定義がない。要素タイプ：", member.element_type);
    SCompModel& model = arbitrary.models(e);
    const int n = element.new_element_count();
    if (n != model.n_internal)
        return refuse(status, CODE_MEMBER_CHAIN, m, "　内部要素数がモデル定義と異なる：", n);
    const Vec1<double> states = member_internal_states(member, n, arbitrary.internal_states);
    if (states.size() == 0)
        return refuse(status, CODE_MEMBER_CHAIN, m, "　内部要素の記録が範囲外。先頭：", member.n_model_type);
    const double flexible = member.length - member.rigid_i - member.rigid_j;
    if (!(flexible > 0.0))
        return refuse(status, CODE_MEMBER_CHAIN, m, "　剛域を除く長さがない。要素タイプ：", member.element_type);

    Chain c;
    if (const int d = divide(member, element, model, c); d != DIVISION_OK)
        return refuse(status, CODE_MEMBER_CHAIN, m, "　自由度パターンが不正。コード：", d);
    for (int k = 1; k <= n; ++k) {
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        if (!sectioned_kind(kind)) continue;
        bool found = false;
        sectioned_of(&arbitrary.sections, member, element, states, kind, k, found);
        if (!found || !arbitrary.sections.control)
            return refuse(status, CODE_ARBITRARY_SECTION, m, "　断面の記録がない内部要素：", k);
        if (kind == INTERNAL_FIBRE && !(c.lengths[static_cast<std::size_t>(k - 1)] > 0.0))
            return refuse(status, CODE_ARBITRARY_SECTION, m, "　長さのないファイバー要素：", k);
    }
    if (isolator_chain_kinds(c) && arbitrary.sections.isolators) {
        ArbitraryIsolators& iso = *arbitrary.sections.isolators;
        MULTI_SPRING_DIRECTIONS(iso.spring_count > 0 ? iso.spring_count : Model_type_table.mss_spring_count,
                                iso.directions);
    }
    for (int k = 1; k <= n; ++k)
        for (int w = 1; w < INTERNAL_STATE_WORDS; ++w) word(states, k, w) = 0.0;
    Mat12 S{};
    for (int k = 1; k <= n; ++k) {
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        bool found = false;
        const SectionedElement sec = sectioned_of(&arbitrary.sections, member, element, states, kind, k, found);
        int st = 0;
        INIT_SUBELEMENTS_T51_70(k, kind, Mat1<double>(S.data(), 12, 12), member, c.lengths, element,
                                found ? &sec : nullptr, &st);
        if (st == CODE_SECTION_AREA) {
            status = st;
            K.reset();
            return;
        }
        switch (st) {
        case 0: break;
        case INIT_ANALOGY_COMPONENTS:
            return refuse(status, CODE_ARBITRARY_SECTION, m, "　成分が３つない塑性ヒンジの内部要素：", k);
        case INIT_ISOLATOR_SPRINGS:
            return refuse(status, CODE_ARBITRARY_ISOLATOR, m, "　せん断バネまたは初期剛性のない免震要素：", k);
        case INIT_ISOLATOR_DEVICE:
            return refuse(status, CODE_ARBITRARY_ISOLATOR, m, "　免震データにない装置番号の免震要素：", k);
        case INIT_ISOLATOR_LENGTH:
            return refuse(status, CODE_ARBITRARY_ISOLATOR, m, "　長さのない免震マクロ要素：", k);
        default:
            if (kind == INTERNAL_WOOD_SPRING)
                return refuse(status, CODE_ARBITRARY_SECTION, m, "　方向が１～６でない木造バネの内部要素：", k);
            return refuse(status, CODE_ARBITRARY_SECTION, m, "　記録が表の範囲外の内部要素：", k);
        }
        assemble(c, k, S);
    }
    if (const int error = condense(c); error != 0)
        return refuse(status, CODE_ARBITRARY_SINGULAR, m, "　内部剛性行列が特異。コード：", error);
    end_block_to(c, member, mat12(K));
}

void ELEMENT_STIFFNESS_T51_70(const int32_t& IANAL, const MemberData& member, const ElementData& element,
                              SCompModel& model, Vec1<double> states, Mat1<double> K, int& status,
                              const int32_t& matrix_source, const ArbitrarySections* sections)
{
    Chain c;
    status = divide(member, element, model, c);
    if (status != DIVISION_OK || states.size() < static_cast<std::size_t>(c.n) * INTERNAL_STATE_WORDS) {
        status = 10 + std::max(status, DIVISION_ARRAYS);
        return;
    }
    tangent_chain(IANAL, member, element, c, states, matrix_source, nullptr, sections);
    status = condense(c);
    if (status != 0) return;
    end_block_to(c, member, K);
}

void UPDATE_STATE_T51_70(const int32_t& IANAL, const MemberData& member, const ElementData& element,
                         SCompModel& model, Vec1<double> states, Vec1<double> Ue, Vec1<double> Fe,
                         int32_t& changed, int& status, const ArbitrarySections* sections,
                         Vec1<int32_t> state_words, const double* axial_before, std::array<double, 12>* defect)
{
    if (defect) defect->fill(0.0);
    Chain c;
    status = divide(member, element, model, c);
    if (status != DIVISION_OK || states.size() < static_cast<std::size_t>(c.n) * INTERNAL_STATE_WORDS) {
        status = 10 + std::max(status, DIVISION_ARRAYS);
        return;
    }
    std::vector<Mat12> S(static_cast<std::size_t>(c.n));
    const int32_t rebuild = 1;
    tangent_chain(IANAL, member, element, c, states, rebuild, &S, sections);

    // Ue is moved only once the solve has succeeded, so that a refused
    // member leaves everything as it found it.
    std::array<double, 12> u{};
    for (int i = 1; i <= 12; ++i) u[static_cast<std::size_t>(i - 1)] = Ue(i);
    const Vec1<double> uf(u.data(), 12);
    RIGID_ZONE_DISP(uf, member.rigid_i, member.rigid_j);

    const auto N = static_cast<std::size_t>(c.N);
    std::vector<quad> X(N, quad(0)), Fi(N, quad(0));
    std::array<quad, 12> Fq{};
    const Mat1<const quad> C(c.C.data(), N, 12);
    RECOVER_INTERNAL_DISP_16R(c.B, C, Vec1<const quad>(Fi), c.N, c.N, c.MU, c.MU, status,
                              Vec1<const double>(u.data(), 12), Vec1<quad>(X));
    if (status != 0) return;
    if (IANAL > 8 && member.member_code(5) != -1 && (sections_only(c) || spring_law_chain(c)) && sections &&
        sections->control) {
        balance_on_laws(IANAL, member, element, model, states, c, S, u, X, Fe, changed, *sections, state_words,
                        axial_before, defect);
        for (int i = 1; i <= 12; ++i) Ue(i) = u[static_cast<std::size_t>(i - 1)];
        return;
    }

    for (int k = 1; k <= c.n; ++k) {
        // An analogy hinge carries its component forces in its state
        // records; every other kind keeps its forces elsewhere.
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        Vec1<double> records;
        int32_t hinge = 0;
        if (kind == INTERNAL_ANALOGY_HINGE) {
            bool found = false;
            const SectionedElement sec = sectioned_of(sections, member, element, states, kind, k, found);
            if (found && sec.records.range(2) >= 3) {
                records = sections->states;
                hinge = slot_state_index(sec.records.block.sub(1, SECTION_SUMS_WORDS));
            }
        }
        ASSEMBLE_SUBELEMENT_FORCES_16R(Mat1<const double>(S[static_cast<std::size_t>(k - 1)].data(), 12, 12),
                                       c.entries(k), Vec1<const double>(u.data(), 12), Vec1<const quad>(X),
                                       Vec1<quad>(Fq.data(), 12), Vec1<quad>(Fi), kind, records, hinge);
    }
    CONDENSE_MEMBER_FORCES_16R(std::span<const quad>(c.B), C, Vec1<quad>(Fi), Vec1<quad>(Fq.data(), 12), c.N, c.N,
                               c.MU, c.MU);
    for (int i = 1; i <= 12; ++i) {
        Fe(i) = num::to_double(Fq[static_cast<std::size_t>(i - 1)]);
        Ue(i) = u[static_cast<std::size_t>(i - 1)];
    }
    RIGID_ZONE_FORCE(Fe, member.rigid_i, member.rigid_j);

    // Force defects of the springs that left their tangents: at the internal
    // nodes they are balanced through the chain (F_e -= Cᵀ B⁻¹ F_i, the
    // condensation of the forces above), at the ends they add.
    std::vector<quad> defect_i(N, quad(0));
    std::array<quad, 12> defect_e{};
    bool defects = false;
    for (int k = 1; k <= c.n; ++k) {
        const std::span<const int32_t> m = c.entries(k);
        std::array<double, 12> d = element_increments(m, X, u);
        std::array<double, 12> g{};
        if (advance_sectioned(IANAL, member, element, model, states, sections, c, k,
                              Vec1<const double>(d.data(), 12), state_words, changed, axial_before, g)) {
            defects = true;
            for (std::size_t j = 0; j < 12; ++j) {
                const int32_t e = m[j];
                if (e > 0) defect_i[static_cast<std::size_t>(e - 1)] += quad(g[j]);
                else if (e < 0) defect_e[static_cast<std::size_t>(-e - 1)] += quad(g[j]);
            }
        }
        advance_element_words(states, k, S[static_cast<std::size_t>(k - 1)], d, 0.0);
    }
    if (defects) {
        CONDENSE_MEMBER_FORCES_16R(std::span<const quad>(c.B), C, Vec1<quad>(defect_i), Vec1<quad>(defect_e.data(), 12),
                                   c.N, c.N, c.MU, c.MU);
        std::array<double, 12> g{};
        for (std::size_t i = 0; i < 12; ++i) g[i] = num::to_double(defect_e[i]);
        const Vec1<double> gv(g.data(), 12);
        RIGID_ZONE_FORCE(gv, member.rigid_i, member.rigid_j);
        for (int i = 1; i <= 12; ++i) Fe(i) += gv(i);
        if (defect) *defect = g;
    }
}

const double* axial_before_of(const ArbitraryModels& arbitrary, const int& m)
{
    if (m < 1 || static_cast<std::size_t>(m) > arbitrary.axial_before.size()) return nullptr;
    return &arbitrary.axial_before(static_cast<std::size_t>(m));
}

}  // namespace dyn
