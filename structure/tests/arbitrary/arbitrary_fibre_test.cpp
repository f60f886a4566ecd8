// The fibre and multi-spring internal elements of the arbitrary members:
// an arbitrary model laid out as the chain of a type-11 fibre member (or a
// type-13 multi-spring member) on the same sections runs as that member
// does, matrix and forces through a cyclic history past yield; an elastic
// multi-spring element in series with an elastic segment has the series
// stiffness of the closed form; and the state words the fibre element
// reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/elements/chain_member.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_fibre.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/members/section_fibre.h"
#include "structure/tests/elements/elements_chain_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using chain_fixture::ChainMember;
using Row = std::array<int32_t, 6>;
const Row END_I{-1, -2, -3, -4, -5, -6}, END_J{-7, -8, -9, -10, -11, -12}, NEW{1, 1, 1, 1, 1, 1};
// A zero-length section works in u and the two rotations only; v, w and
// torsion are the neighbouring end's (written here as the positive number
// of the end freedom, which an inner row turns into a tie to it).
const Row NEAR_I{1, 2, 3, 4, 1, 1}, NEAR_J{1, 8, 9, 10, 1, 1};

// Fractions of the type-11 chain, single-precision constants widened.
constexpr double F03 = 0.029999999329447746, F47 = 0.4699999988079071;

// The arbitrary twin of a chain member of type 11 or 13: model 51 with the
// chain's kinds, fractions and freedom pattern, its two sections on section
// records of their own (a copy of the member's) and the tables the element
// routines take.
struct Twin {
    ChainMember copy;
    std::vector<dyn::SCompModel> models{1};
    std::vector<double> internal = std::vector<double>(4 * 14, 0.0);
    std::vector<dyn::NewElementEntry> entries = std::vector<dyn::NewElementEntry>(4);
    std::vector<int32_t> ranges;
    std::vector<double> blocks = std::vector<double>(2 * 24, 0.0);
    std::array<int32_t, 5> state_words{};
    dyn::ControlRecord control;
    dyn::ArbitraryModels tables;
    dyn::MemberData member;
    dyn::ElementData element;

    Twin(int type, chain_fixture::Law law) : copy(type, law)
    {
        const bool fibre = type == 11;
        dyn::SCompModel& s = models[0];
        s.n_internal = 4;
        const int32_t section_kind = fibre ? dyn::INTERNAL_FIBRE : dyn::INTERNAL_MULTI_SPRING;
        const int32_t kinds[4] = {section_kind, 1, 1, section_kind};
        const double fractions[4] = {fibre ? F03 : 0.0, fibre ? F47 : 0.5, fibre ? F47 : 0.5, fibre ? F03 : 0.0};
        const Row rows[5] = {END_I, fibre ? NEW : NEAR_I, NEW, fibre ? NEW : NEAR_J, END_J};
        for (int k = 1; k <= 4; ++k) {
            s.internal_kind(k) = kinds[k - 1];
            s.fraction(k) = fractions[k - 1];
        }
        for (int j = 0; j <= 4; ++j)
            for (int f = 1; f <= 6; ++f) s.dof_map(f, j) = rows[j][static_cast<std::size_t>(f - 1)];
        // Sections 1 and 2 at the two ends report to state words 1 and 2.
        s.internal_number(1) = 1;
        s.internal_number(4) = 2;
        for (int e = 1; e <= 2; ++e) {
            ranges.push_back(copy.entries[static_cast<std::size_t>(2 * e - 2)]);
            ranges.push_back(copy.entries[static_cast<std::size_t>(2 * e - 1)]);
            section_fixture::set_slot_index(Vec1<double>(blocks.data() + 24 * (e - 1), 12), ranges[std::size_t(2 * e - 2)]);
        }
        entries[0] = {7, 1};
        entries[3] = {8, 2};
        dyn::set_word_int(internal[0], 1);
        dyn::set_word_int(internal[3 * 14], 2);
        member = copy.member;
        member.element_type = 51;
        member.n_model_type = 1;
        element = copy.element;
        element.new_element_start() = 1;
        element.new_element_count() = 4;
        tables.models = Vec1<dyn::SCompModel>(models);
        tables.internal_states = Vec1<double>(internal);
        dyn::ArbitrarySections& t = tables.sections;
        t.new_elements = Vec1<const dyn::NewElementEntry>(entries.data(), entries.size());
        t.ranges = Vec1<const int32_t>(ranges.data(), ranges.size());
        t.records = Vec1<double>(blocks);
        t.fibres = copy.s.F();
        t.states = copy.s.S();
        t.histories = copy.s.histories();
        t.control = &control;
    }
    Vec1<double> own() { return dyn::member_internal_states(member, 4, Vec1<double>(internal)); }
};

double largest(Vec1<const double> v)
{
    double m = 0.0;
    for (std::size_t i = 1; i <= v.size(); ++i) m = std::max(m, std::abs(v(i)));
    return m;
}

// A member bent in double curvature and stretched, forward past yield,
// back through zero and beyond: the arbitrary twin must give the chain
// member's set-up matrix, iteration matrices and end forces at every step.
TEST(ArbitraryFibre, SectionedChainRunsAsTheChainMemberOfItsSections)
{
    // Yield strain 1.5e-3: the end fibres yield in the second step.
    const chain_fixture::Law law{2.0e5, 2.0e3, 300.0};
    const double steps[] = {1, 1, 1, -1, -1, -1, -1, -1, -1, 1, 1};
    for (const int type : {11, 13}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        ChainMember ref(type, law);
        Twin twin(type, law);
        const dyn::ControlRecord control;

        std::array<double, 144> Kr{}, Ka{};
        int status = -1;
        dyn::chain_setup(control, ref.types, ref.member, ref.element, members_fixture::m12(Kr), ref.sections(),
                         ref.words, status);
        ASSERT_EQ(status, 0);
        dyn::MemberMatrix K0;
        dyn::INIT_ELEMENT_T51_70(1, twin.member, twin.element, twin.tables, K0, status);
        ASSERT_EQ(status, 0);
        EXPECT_ALL_NEAR(K0.a, Kr, 1e-10) << "set-up";

        // Increments per step: stretch, rotations of double curvature and
        // the sway that goes with them.
        const double L = ref.member.length;
        // The springs of type 13 take deformations, not strains: their yield
        // deformation 1.5e-3 needs larger steps.
        const double theta = type == 11 ? 1.5e-2 : 4.0e-3;
        std::array<double, 12> D{};
        D[6] = 4.0e-3;
        D[5] = D[11] = theta;
        D[7] = theta * L / 2.0;
        D[4] = -0.5 * theta;
        D[10] = -0.5 * theta;
        std::array<double, 12> Fr_total{}, Fa_total{};
        double softest = K0(1, 1), peak = 0.0;
        bool yielded = false;
        const int32_t IANAL = 9;
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step + 1);
            for (const int source : {0, 1}) {
                dyn::chain_tangent(control, IANAL, source, ref.types, ref.member, ref.element,
                                   members_fixture::m12(Kr), ref.sections(), ref.words, status);
                ASSERT_EQ(status, 0);
                dyn::ELEMENT_STIFFNESS_T51_70(IANAL, twin.member, twin.element, twin.models[0], twin.own(),
                                              Mat1<double>(Ka.data(), 12, 12), status, source, &twin.tables.sections);
                ASSERT_EQ(status, 0);
                EXPECT_ALL_NEAR(Ka, Kr, 1e-9) << "tangent";
                softest = std::min(softest, Ka[0]);
            }
            std::array<double, 12> ur{}, ua{}, Fr{}, Fa{};
            for (std::size_t i = 0; i < 12; ++i) ur[i] = ua[i] = steps[step] * D[i];
            int changed_r = 0;
            int32_t changed_a = 0;
            dyn::chain_update(control, IANAL, 1, ref.types, ref.member, ref.element, ref.sections(), ref.words,
                              Vec1<double>(ur.data(), 12), Vec1<double>(Fr.data(), 12), changed_r, status);
            ASSERT_EQ(status, 0);
            dyn::UPDATE_STATE_T51_70(IANAL, twin.member, twin.element, twin.models[0], twin.own(),
                                     Vec1<double>(ua.data(), 12), Vec1<double>(Fa.data(), 12), changed_a, status,
                                     &twin.tables.sections, Vec1<int32_t>(twin.state_words.data(), 5));
            ASSERT_EQ(status, 0);
            for (std::size_t i = 0; i < 12; ++i) {
                Fr_total[i] += Fr[i];
                Fa_total[i] += Fa[i];
            }
            // The history returns through zero: forces against the peak.
            peak = std::max(peak, largest(Vec1<const double>(Fr_total.data(), 12)));
            for (std::size_t i = 0; i < 12; ++i)
                EXPECT_NEAR(Fa_total[i], Fr_total[i], 1e-9 * peak) << "end forces " << i + 1;
            if (type == 11) {
                EXPECT_EQ(twin.state_words[0], ref.words.section_state(1));
                EXPECT_EQ(twin.state_words[1], ref.words.section_state(2));
                yielded = yielded || twin.state_words[0] != 0;
            }
        }
        // The history went past yield: the sections softened.
        if (type == 11) {
            EXPECT_TRUE(yielded);
        }
        EXPECT_LT(softest, 0.9 * K0(1, 1));
    }
}

// A multi-spring element of axial springs (stiffness per unit area E) in
// series with an elastic segment: the condensed axial and rotational
// stiffnesses are the series sums 1 / (L / EA + 1 / ΣEA) and
// 1 / (L / EI + 1 / ΣE A y²) of the closed form.
TEST(ArbitraryFibre, ElasticMultiSpringInSeriesWithTheBeam)
{
    const chain_fixture::Law law{3.0e4, 3.0e4, 1.0e30};
    Twin t(13, law);
    dyn::MemberMatrix K;
    int status = -1;
    t.member.rigid_i = t.member.rigid_j = 0.0;
    dyn::INIT_ELEMENT_T51_70(1, t.member, t.element, t.tables, K, status);
    ASSERT_EQ(status, 0);
    const double L = t.member.length;
    double EA = 0.0, EIz = 0.0;
    for (int f = 1; f <= 24; ++f) {
        const double A = dyn::fibre_slot(t.copy.s.F(), f, 12), y = dyn::fibre_slot(t.copy.s.F(), f, 15);
        EA += law.E1 * A;
        EIz += law.E1 * A * y * y;
    }
    const double beam_EA = t.element.E * t.element.A, beam_EI = t.element.E * t.element.RIZ;
    // Two springs, each of ΣEA, in series with the beam.
    const double axial = 1.0 / (L / beam_EA + 2.0 / EA);
    EXPECT_NEAR(K(7, 7), axial, 1e-10 * axial);
    EXPECT_NEAR(K(1, 7), -axial, 1e-10 * axial);
    // A pure couple (end rotations -1 and +1 about z, no sway) carries a
    // uniform moment M through both springs and the beam:
    // 2 = M (2 / kθ + L / EI).
    const double ktheta = EIz;
    std::array<double, 12> u{};
    u[5] = -1.0;
    u[11] = 1.0;
    double M = 0.0;
    for (int c = 1; c <= 12; ++c) M += K(12, c) * u[static_cast<std::size_t>(c - 1)];
    const double couple = 2.0 / (L / beam_EI + 2.0 / ktheta);
    EXPECT_NEAR(M, couple, 1e-9 * couple);
}

// The state words of a fibre element: share of yielded fibres, a display
// position outside 1 to 5 reports nothing, an elastic analysis resets.
TEST(ArbitraryFibre, FibreStateWordsByShareAndPosition)
{
    struct Case { int32_t IANAL; double strain; int32_t word; int32_t expected; };
    const Case cases[] = {
        {9, 1.0e-3, 1, 0},     // below yield (1.5e-3)
        {9, 2.0e-3, 1, 2},     // every fibre yields
        {9, 2.0e-3, 3, 2},     // the centre word
        {9, 2.0e-3, 0, -7},    // no word: the old value stays
        {9, 2.0e-3, 6, -7},
        {7, 2.0e-3, 1, 0},     // elastic analysis: no rule, share 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "IANAL " << c.IANAL << " word " << c.word << " strain " << c.strain);
        Twin t(11, chain_fixture::Law{2.0e5, 2.0e3, 300.0});
        dyn::MemberMatrix K;
        int status = -1;
        dyn::INIT_ELEMENT_T51_70(1, t.member, t.element, t.tables, K, status);
        ASSERT_EQ(status, 0);
        std::array<int32_t, 5> words;
        words.fill(-7);
        dyn::InternalSection r;
        ASSERT_TRUE(dyn::internal_section(t.tables.sections, t.element, t.own(), 1, r));
        const double Lk = 0.5;
        std::array<double, 12> d{};
        d[6] = c.strain * Lk;
        int32_t changed = 0;
        dyn::FIBRE_STATE_T51_70(t.control, c.IANAL, Lk, t.member, t.element, r.range, t.copy.s.F(), r.block,
                                t.copy.s.S(), t.copy.s.histories(), Vec1<const double>(d.data(), 12), 0.0, 0.0, c.word,
                                Vec1<int32_t>(words.data(), 5), changed);
        if (c.word >= 1 && c.word <= 5) {
            EXPECT_EQ(words[static_cast<std::size_t>(c.word - 1)], c.expected);
        } else {
            for (int32_t w : words) EXPECT_EQ(w, -7);
        }
        // The block's accumulated strain and the axial stiffness of the
        // fibres' new tangents.
        EXPECT_DOUBLE_EQ(r.block(10), c.strain);
        const double E = c.IANAL > 8 && c.strain > 1.5e-3 ? 2.0e3 : 2.0e5;
        EXPECT_NEAR(r.block(3), E * t.copy.A, 1e-9 * E * t.copy.A);
    }
}

// One fibre element of four like fibres of code 19 (E 2e5, yield stresses
// +300 and -300) or code 1, run straight through FIBRE_STATE_T51_70.
struct Element {
    section_fixture::Sections s;
    std::array<double, 24> block{};
    std::array<int32_t, 2> range{};
    dyn::ControlRecord control;
    dyn::MemberData member;
    dyn::ElementData element;
    std::array<int32_t, 5> words{};

    explicit Element(int32_t code)
    {
        range[0] = s.rectangle(code, 2.0e5, 8.0e4, 0.2, 0.2, 2, 2);
        range[1] = 4;
        for (int f = 1; f <= 4; ++f) {
            dyn::fibre_slot(s.F(), f, 2) = 2.0e3;    // second stiffness in tension
            dyn::fibre_slot(s.F(), f, 3) = 2.0e3;    // code 19: in compression
            dyn::fibre_slot(s.F(), f, 4) = 300.0;
            dyn::fibre_slot(s.F(), f, 7) = -300.0;
        }
        section_fixture::set_slot_index(Vec1<double>(block.data(), 12), range[0]);
        std::array<double, 144> K{};
        int status = -1;
        dyn::FIBRE_ELEMENT_INIT(control, members_fixture::m12(K), 1.0, member, element,
                                Vec1<const int32_t>(range.data(), 2), s.F(), Vec1<double>(block.data(), 12), s.S(),
                                s.histories(), status);
        EXPECT_EQ(status, 0);
    }
    void step(int32_t IANAL, std::array<double, 12> d, double cv = 0.0, double cw = 0.0, double L = 1.0)
    {
        int32_t changed = 0;
        dyn::FIBRE_STATE_T51_70(control, IANAL, L, member, element, Vec1<const int32_t>(range.data(), 2), s.F(),
                                Vec1<double>(block.data(), 24), s.S(), s.histories(),
                                Vec1<const double>(d.data(), 12), cv, cw, 1, Vec1<int32_t>(words.data(), 5),
                                changed);
    }
};

std::array<double, 12> stretch(double e)
{
    std::array<double, 12> d{};
    d[6] = e;
    return d;
}

// Code 19 runs its own rule in the fibre element and counts as yielded
// only beyond tension yielding (rule states 2 and 3): compression yield
// marks the element, tension yield does not.
TEST(ArbitraryFibre, CodeNineteenFibresCountBeyondTensionYield)
{
    struct Case { double strain; int32_t word; double tangent; };
    const Case cases[] = {{3.0e-3, 0, 2.0e3}, {-3.0e-3, 2, 2.0e3}, {0.5e-3, 0, 2.0e5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strain);
        Element e(19);
        e.step(9, stretch(0.0));   // the rule's first call only starts it
        e.step(9, stretch(c.strain));
        e.step(9, stretch(c.strain));
        EXPECT_EQ(e.words[0], c.word);
        EXPECT_NEAR(e.s.state(1, 7), c.tangent, 1e-9 * c.tangent);
    }
}

// IANAL 8 and 10 add the chord strain ((v_j - v_i) cy + (w_j - w_i) cz) / L²
// to the axial strain; 7 and 9 do not. Only 9 and 10 run the rules.
TEST(ArbitraryFibre, ChordStrainUnderGeometricAnalyses)
{
    const double L = 2.0, cy = 0.03, cz = -0.01;
    std::array<double, 12> d{};
    d[6] = 1.0e-4;
    d[1] = 0.01, d[7] = 0.03;   // v_j - v_i = 0.02
    d[2] = 0.02, d[8] = -0.02;  // w_j - w_i = -0.04
    const double chord = (0.02 * cy + (-0.04) * cz) / (L * L);
    struct Case { int32_t IANAL; bool with_chord; };
    for (const Case c : {Case{7, false}, Case{8, true}, Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.IANAL);
        Element e(1);
        e.step(c.IANAL, d, cy, cz, L);
        const double strain = 1.0e-4 / L + (c.with_chord ? chord : 0.0);
        EXPECT_NEAR(e.block[9], strain, 1e-15);
        EXPECT_NEAR(e.s.state(1, 4), 2.0e5 * strain, 1e-9);
        EXPECT_NEAR(e.s.state(1, 1), strain, 1e-15);
    }
}

// Fibres softened below the floor: the element's axial stiffness is the
// floor E1 A1 of its first fibre (times the factor unless JIKUZERO is 1),
// with the log line; without the switch the soft sum stays.
TEST(ArbitraryFibre, AxialStiffnessFloor)
{
    struct Case { int32_t JIKUZERO; double alpha; double EA; bool logged; };
    const double E1A1 = 2.0e5 * 0.01;
    const Case cases[] = {{0, 0.0, 2.0e3 * 0.04, false}, {1, 0.0, E1A1, true}, {2, 0.5, 0.5 * E1A1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JIKUZERO);
        members_fixture::Log log;
        Element e(1);
        e.control.JIKUZERO = c.JIKUZERO;
        e.control.G_JIKUZERO_ALPH = c.alpha;
        e.step(9, stretch(3.0e-3));
        EXPECT_NEAR(e.block[2], c.EA, 1e-9 * c.EA);
        EXPECT_EQ(log.text().find(" 軸力剛性") != std::string::npos, c.logged);
    }
}

}  // namespace
