// The element routines of the arbitrary members: a chain of elastic
// internal elements equals the single elastic member it replaces, the
// refusals of the set-up, the second-order terms by analysis code, and the
// state update against the closed form of a bar, back to zero on unloading;
// an analogy hinge in series with an elastic segment bends elastically with
// the series stiffness and stops at its full-plastic moment; an RC spring
// member follows the RC spring routines driven alone, its axial-force
// dependent strengths re-set from the member's axial force.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "structure/beams/condensed_forces.h"
#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/arbitrary/arbitrary_rc_spring.h"
#include "structure/members/hinge_yield.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using Row = std::array<int32_t, 6>;
const Row END_I{-1, -2, -3, -4, -5, -6}, END_J{-7, -8, -9, -10, -11, -12}, NEW{1, 1, 1, 1, 1, 1};

// A model of one type (51), a member of it and the member's internal
// records: by default three elastic elements of 0.2, 0.5 and 0.3 of the
// flexible length with full internal nodes, on a section with shear areas.
struct Arbitrary {
    std::vector<dyn::SCompModel> models{1};
    std::vector<double> states;
    dyn::ElementData element = members_fixture::example_section();
    dyn::MemberData member = members_fixture::rigid_member(10.0);
    dyn::ArbitraryModels tables;

    explicit Arbitrary(std::vector<Row> rows = {END_I, NEW, NEW, END_J}, std::vector<int32_t> kinds = {1, 1, 1},
                       std::vector<double> fractions = {0.2, 0.5, 0.3})
    {
        dyn::SCompModel& s = models[0];
        s.n_internal = static_cast<int32_t>(kinds.size());
        for (int k = 1; k <= s.n_internal; ++k) {
            s.internal_kind(k) = kinds[static_cast<std::size_t>(k - 1)];
            s.fraction(k) = fractions[static_cast<std::size_t>(k - 1)];
        }
        for (int j = 0; j <= s.n_internal; ++j)
            for (int f = 1; f <= 6; ++f) s.dof_map(f, j) = rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(f - 1)];
        element.ASY = 5.0;
        element.ASZ = 6.0;
        element.new_element_count() = s.n_internal;
        member.element_type = 51;
        member.n_model_type = 1;
        member.rigid_i = 0.5;
        member.rigid_j = 1.0;
        states.assign(std::size_t(14) * std::size_t(s.n_internal), 0.0);
        bind();
    }
    void bind()
    {
        tables.models = Vec1<dyn::SCompModel>(models);
        tables.internal_states = Vec1<double>(states);
    }
    int init(dyn::MemberMatrix& K)
    {
        int status = -1;
        dyn::INIT_ELEMENT_T51_70(7, member, element, tables, K, status);
        return status;
    }
    Vec1<double> own() { return dyn::member_internal_states(member, element.new_element_count(), Vec1<double>(states)); }
    double word(int k, int w) const { return states[std::size_t(14) * std::size_t(k - 1) + std::size_t(w)]; }
};

// The single elastic member: type 1's own matrix through the same rigid zones.
dyn::MemberMatrix single_member(const Arbitrary& a)
{
    dyn::MemberMatrix K;
    dyn::INIT_ELEMENT_T01(a.member, a.element, K);
    dyn::RIGID_ZONE_MATRIX(dyn::mat12(K), a.member.rigid_i, a.member.rigid_j);
    return K;
}

double largest(const dyn::MemberMatrix& K)
{
    double m = 0.0;
    for (double v : K.a) m = std::max(m, std::abs(v));
    return m;
}

TEST(InitElementT5170, ElasticInternalElementsEqualTheSingleElasticMember)
{
    struct Case { const char* what; std::vector<Row> rows; std::vector<int32_t> kinds; std::vector<double> fractions; };
    const Case cases[] = {
        {"three segments", {END_I, NEW, NEW, END_J}, {1, 1, 1}, {0.2, 0.5, 0.3}},
        {"one segment, no internal unknown", {END_I, END_J}, {1}, {1.0}},
        // Kind 10 adds nothing; a kind beyond 10 is an elastic segment.
        {"an empty element tied across", {END_I, NEW, {21, 22, 23, 24, 25, 26}, END_J}, {1, 10, 23}, {0.4, 0.0, 0.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arbitrary a(c.rows, c.kinds, c.fractions);
        std::fill(a.states.begin(), a.states.end(), 3.0);
        dyn::MemberMatrix K;
        ASSERT_EQ(a.init(K), 0);
        const dyn::MemberMatrix R = single_member(a);
        for (int col = 1; col <= 12; ++col)
            for (int r = 1; r <= 12; ++r) EXPECT_NEAR(K(r, col), R(r, col), 1e-11 * largest(R)) << r << "," << col;
        // Words 1 to 13 of every internal record start at 0.
        for (int k = 1; k <= a.models[0].n_internal; ++k)
            for (int w = 1; w < 14; ++w) EXPECT_EQ(a.word(k, w), 0.0);
    }
}

TEST(InitElementT5170, RefusalsNameTheMemberAndLeaveNoMatrix)
{
    struct Case {
        const char* what;
        void (*spoil)(Arbitrary&);
        int status;
    };
    const Case cases[] = {
        {"no model of the type", [](Arbitrary& a) { a.member.element_type = 52; }, dyn::CODE_MEMBER_CHAIN},
        {"element count not the model's", [](Arbitrary& a) { a.element.new_element_count() = 2; }, dyn::CODE_MEMBER_CHAIN},
        {"records beyond the table", [](Arbitrary& a) { a.member.n_model_type = 2; }, dyn::CODE_MEMBER_CHAIN},
        {"rigid zones as long as the member", [](Arbitrary& a) { a.member.rigid_j = 9.5; }, dyn::CODE_MEMBER_CHAIN},
        {"a tie to a later node", [](Arbitrary& a) { a.models[0].dof_map(1, 1) = 31; }, dyn::CODE_MEMBER_CHAIN},
        {"a fibre element without section records", [](Arbitrary& a) { a.models[0].internal_kind(2) = 2; },
         dyn::CODE_ARBITRARY_SECTION},
        {"a wood spring without section records", [](Arbitrary& a) { a.models[0].internal_kind(2) = 5; },
         dyn::CODE_ARBITRARY_SECTION},
        {"an analogy hinge without section records", [](Arbitrary& a) { a.models[0].internal_kind(2) = 4; },
         dyn::CODE_ARBITRARY_SECTION},
        {"an RC spring without section records", [](Arbitrary& a) { a.models[0].internal_kind(2) = 6; },
         dyn::CODE_ARBITRARY_SECTION},
        {"an isolator spring without section records", [](Arbitrary& a) { a.models[0].internal_kind(3) = 8; },
         dyn::CODE_ARBITRARY_SECTION},
        {"an isolator macro without section records", [](Arbitrary& a) { a.models[0].internal_kind(3) = 9; },
         dyn::CODE_ARBITRARY_SECTION},
        // Nothing stiffens the unknowns of the middle nodes.
        {"only empty elements", [](Arbitrary& a) { for (int k = 1; k <= 3; ++k) a.models[0].internal_kind(k) = 10; },
         dyn::CODE_ARBITRARY_SINGULAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members_fixture::Log log;
        Arbitrary a;
        c.spoil(a);
        dyn::MemberMatrix K;
        K.a.fill(1.0);
        EXPECT_EQ(a.init(K), c.status);
        EXPECT_EQ(K, dyn::MemberMatrix{});
        const std::string text = log.text();
        EXPECT_NE(text.find(" エラー：任意静的縮合型モデルの部材："), std::string::npos) << text;
        if (c.status == dyn::CODE_ARBITRARY_SINGULAR) {
            EXPECT_NE(text.find(" Stiffness matrix of beams is singular at K ="), std::string::npos);
        }
    }
}

// Which internal elements get the second-order terms of their axial force.
TEST(ElementStiffnessT5170, SecondOrderTermsByAnalysisCodeAndChain)
{
    struct Case { std::vector<int32_t> kinds; int32_t IANAL; bool changes; };
    const Case cases[] = {
        {{1, 1, 1}, 7, false}, {{1, 1, 1}, 8, true}, {{1, 1, 1}, 9, false}, {{1, 1, 1}, 10, true},
        {{1, 11, 1}, 9, false},
        // A chain with an isolator elastic element gets them under any code.
        {{1, 7, 1}, 9, true}, {{1, 7, 1}, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "IANAL " << c.IANAL << " kind2 " << c.kinds[1]);
        Arbitrary a({END_I, NEW, NEW, END_J}, c.kinds);
        dyn::MemberMatrix K0;
        ASSERT_EQ(a.init(K0), 0);
        dyn::MemberMatrix K = K0;
        int status = -1;
        const int32_t source = 0;
        // No axial force and no chord: the set-up matrix whatever the code.
        dyn::ELEMENT_STIFFNESS_T51_70(c.IANAL, a.member, a.element, a.models[0], a.own(), dyn::mat12(K), status, source);
        ASSERT_EQ(status, 0);
        for (int i = 0; i < 144; ++i) EXPECT_NEAR(K.a[std::size_t(i)], K0.a[std::size_t(i)], 1e-9 * largest(K0));
        for (int k = 1; k <= 3; ++k) a.states[std::size_t(14 * (k - 1) + dyn::IE_AXIAL_FORCE)] = -500.0;
        dyn::ELEMENT_STIFFNESS_T51_70(c.IANAL, a.member, a.element, a.models[0], a.own(), dyn::mat12(K), status, source);
        ASSERT_EQ(status, 0);
        // Compression softens the lateral stiffness.
        EXPECT_EQ(K(8, 8) < K0(8, 8) - 1e-6 * K0(8, 8), c.changes) << K(8, 8) << " " << K0(8, 8);
    }
}

// A bar of three segments in series, stretched by d and sheared by v at
// its j end: every segment carries EA d / Lc, and the end forces are the
// condensed matrix times the increments. Unloaded, all returns to zero.
TEST(UpdateStateT5170, BarForcesAndUnloadingToZero)
{
    Arbitrary a;
    a.member.rigid_i = a.member.rigid_j = 0.0;
    dyn::MemberMatrix K;
    ASSERT_EQ(a.init(K), 0);
    const double Lc = 10.0, EA = a.element.E * a.element.A;
    const double d = 1.0e-3, v = 2.0e-3;
    std::array<double, 12> U{}, F{};
    U[6] = d;
    U[7] = v;
    int32_t changed = 0;
    int status = -1;
    dyn::UPDATE_STATE_T51_70(9, a.member, a.element, a.models[0], a.own(), Vec1<double>(U.data(), 12),
                             Vec1<double>(F.data(), 12), changed, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(changed, 0);
    EXPECT_NEAR(F[6], EA * d / Lc, 1e-9 * EA * d / Lc);
    EXPECT_NEAR(F[0], -EA * d / Lc, 1e-9 * EA * d / Lc);
    for (int r = 1; r <= 12; ++r) {
        double Kv = 0.0;
        for (int c = 1; c <= 12; ++c) Kv += K(r, c) * U[std::size_t(c - 1)];
        EXPECT_NEAR(F[std::size_t(r - 1)], Kv, 1e-9 * largest(K) * v);
    }
    double chord = 0.0;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(a.word(k, dyn::IE_AXIAL_FORCE), EA * d / Lc, 1e-9 * EA * d / Lc);
        chord += a.word(k, dyn::IE_CHORD_DV);
        EXPECT_EQ(a.word(k, dyn::IE_CHORD_DW), 0.0);
    }
    EXPECT_NEAR(chord, v, 1e-15);

    std::array<double, 12> back{}, G{};
    for (int i = 0; i < 12; ++i) back[std::size_t(i)] = -U[std::size_t(i)];
    dyn::UPDATE_STATE_T51_70(9, a.member, a.element, a.models[0], a.own(), Vec1<double>(back.data(), 12),
                             Vec1<double>(G.data(), 12), changed, status);
    ASSERT_EQ(status, 0);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[std::size_t(i)] + G[std::size_t(i)], 0.0, 1e-12 * EA * d / Lc);
    for (int k = 1; k <= 3; ++k)
        for (int w = 1; w < 14; ++w) EXPECT_NEAR(a.word(k, w), 0.0, 1e-12 * EA) << "element " << k << " word " << w;

    // No increment: no force, and the sums stay.
    const std::vector<double> before = a.states;
    std::array<double, 12> zero{}, H{};
    H.fill(9.0);
    dyn::UPDATE_STATE_T51_70(9, a.member, a.element, a.models[0], a.own(), Vec1<double>(zero.data(), 12),
                             Vec1<double>(H.data(), 12), changed, status);
    EXPECT_EQ(H, (std::array<double, 12>{}));
    EXPECT_EQ(a.states, before);
}

TEST(UpdateStateT5170, RigidZonesMoveIncrementsAndForces)
{
    Arbitrary a;  // rigid zones 0.5 and 1.0
    dyn::MemberMatrix K;
    ASSERT_EQ(a.init(K), 0);
    std::array<double, 12> U{}, F{};
    U[1] = 1e-3;   // v at the i node
    U[5] = 2e-4;   // rotation about z at the i node
    U[10] = -1e-4; // rotation about y at the j node
    const std::array<double, 12> node = U;
    int32_t changed = 0;
    int status = -1;
    dyn::UPDATE_STATE_T51_70(9, a.member, a.element, a.models[0], a.own(), Vec1<double>(U.data(), 12),
                             Vec1<double>(F.data(), 12), changed, status);
    ASSERT_EQ(status, 0);
    // The node forces are the member matrix (rigid zones in it) times the
    // node increments; the increments come back at the faces.
    for (int r = 1; r <= 12; ++r) {
        double Kv = 0.0;
        for (int c = 1; c <= 12; ++c) Kv += K(r, c) * node[std::size_t(c - 1)];
        EXPECT_NEAR(F[std::size_t(r - 1)], Kv, 1e-9 * largest(K) * 1e-3);
    }
    std::array<double, 12> face = node;
    dyn::RIGID_ZONE_DISP(Vec1<double>(face.data(), 12), 0.5, 1.0);
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(U[std::size_t(i)], face[std::size_t(i)]);
}

TEST(UpdateStateT5170, SingularChainStopsWithoutChangingAnything)
{
    members_fixture::Log log;
    Arbitrary a({END_I, NEW, NEW, END_J}, {10, 10, 10});
    std::array<double, 12> U{}, F{};
    U[6] = 1e-3;
    const std::array<double, 12> given = U;
    std::fill(a.states.begin(), a.states.end(), 2.0);
    const std::vector<double> before = a.states;
    int32_t changed = 0;
    int status = 0;
    dyn::UPDATE_STATE_T51_70(9, a.member, a.element, a.models[0], a.own(), Vec1<double>(U.data(), 12),
                             Vec1<double>(F.data(), 12), changed, status);
    EXPECT_NE(status, 0);
    EXPECT_EQ(U, given);
    EXPECT_EQ(a.states, before);
    EXPECT_NE(log.text().find(" Stiffness matrix of beams is singular at K ="), std::string::npos);
}

// A cantilever-like member: an elastic segment over the whole length from
// the i end, then a zero-length analogy hinge (quadratic, code 12) to the j
// end, which passes shear and torsion through ties. With the i end held and
// v at j held, a rotation θ at the j end meets the segment's 4 EIz/L in
// series with the hinge's kMz until the hinge reaches Mzp; then the hinge
// turns at its least stiffness.
TEST(AnalogyHingeMember, MonotonicBendingReachesTheFullPlasticMomentAndStaysThere)
{
    const double L = 100.0, kN = 1e6, kMy = 1e6, kMz = 1e5, Np = 1e9, Myp = 1e9, Mzp = 50.0;
    const arbitrary_fixture::Row near_j{1, 8, 9, 10, 1, 1};
    arbitrary_fixture::SectionedMember a({dyn::INTERNAL_ELASTIC, dyn::INTERNAL_ANALOGY_HINGE}, {1.0, 0.0},
                                         {arbitrary_fixture::END_I, near_j, arbitrary_fixture::END_J}, L);
    a.element = members_fixture::example_section();
    a.element.new_element_start() = 1;
    a.element.new_element_count() = 2;
    a.models[0].internal_number(2) = 2;
    const int f = a.section(2, 3);
    const double k[3] = {kN, kMy, kMz}, P[3] = {Np, Myp, Mzp};
    for (int c = 0; c < 3; ++c) {
        a.slot(f + c, 1) = k[c];
        a.slot(f + c, 2) = 1.0;
        a.slot(f + c, 4) = P[c];
    }
    a.code(f, 12);
    a.finish();
    members_fixture::Log log;
    dyn::MemberMatrix K0;
    ASSERT_EQ(a.init(K0), 0);

    const double segment = 4.0 * a.element.E * a.element.RIZ / L;
    const double series = 1.0 / (1.0 / segment + 1.0 / kMz);
    const double theta_y = Mzp / series;
    const double dtheta = theta_y / 20.0;
    double M = 0.0;
    int first_plastic = 0;
    for (int s = 1; s <= 40; ++s) {
        std::array<double, 12> du{};
        du[11] = dtheta;
        const std::array<double, 12> F = a.step(9, du);
        M += F[11];
        const double hinge = a.state(f + 2, 4);
        EXPECT_NEAR(hinge, M, 1e-9 * Mzp) << "step " << s;   // the hinge carries the end moment
        const int32_t state = dyn::plastic_state(Vec1<double>(a.states), f);
        if (state != 0 && first_plastic == 0) first_plastic = s;
        if (first_plastic == 0) {
            EXPECT_NEAR(M, series * dtheta * s, 1e-9 * Mzp) << "step " << s;
        }
    }
    // First yield at the step whose elastic moment reaches Mzp (20 steps of
    // θy/20 reach it exactly; rounding may take one more).
    EXPECT_GE(first_plastic, 20);
    EXPECT_LE(first_plastic, 21);
    EXPECT_GE(M, Mzp);
    EXPECT_LE(M, Mzp * (1.0 + 1.0 / 20.0) + 1e-6);   // one elastic step past, then the least stiffness
    EXPECT_EQ(a.words[1], 2);                          // display position 2 shows the plastic hinge
    EXPECT_NE(log.text().find(" 塑性発生"), std::string::npos);
}

// An RC spring element alone between the member ends (no internal
// unknowns): a column spring on v and a compression slip spring on w,
// driven together through a cyclic history, against the same records
// driven by the RC spring routines alone: the same states, and end forces
// that are the springs' own force changes.
TEST(RcSpringMember, FollowsTheRcSpringRoutinesDrivenAlone)
{
    arbitrary_fixture::SectionedMember a({dyn::INTERNAL_RC_SPRING}, {0.0},
                                         {arbitrary_fixture::END_I, arbitrary_fixture::END_J}, 3.0);
    a.models[0].internal_number(1) = 1;
    const int f = a.section(1, 2);
    auto spring = [&](int c, int32_t number, double direction, std::vector<double> slots) {
        a.code(c, number);
        a.slot(c, 1) = direction;
        for (std::size_t q = 0; q < slots.size(); ++q) a.slot(c, int(q) + 2) = slots[q];
    };
    spring(f, 34, 2.0, {100, 10, 1, 1, 2, 3, 0, 0, 0});   // column spring on v: Qc 1, Qy 2, Qu 3
    spring(f + 1, 38, 3.0, {1, 100, 5, 0.5, 40});         // slip on w, clearance 0.5
    a.finish();
    // The reference: a copy of the same records.
    std::vector<double> springs = a.fibres, states = a.states, longh = a.longh, block(a.blocks.begin(), a.blocks.begin() + 12);
    dyn::RcSpringRecords r{f, 2, Vec1<const double>(springs), Vec1<double>(block), Vec1<double>(states),
                           Vec1<double>(longh)};
    const dyn::MemberData ref_member = a.member;
    members_fixture::Mat12 Kref{};
    dyn::DEGRADING_TRILINEAR_INIT(members_fixture::m12(Kref), ref_member, r);
    dyn::MemberMatrix K0;
    ASSERT_EQ(a.init(K0), 0);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_DOUBLE_EQ(K0(i, j), members_fixture::at(Kref, i, j));

    const double v[] = {0.005, 0.01, 0.05, 0.1, -0.1, -0.2, -0.1, 0.3, 0.1, -0.1};
    const double w[] = {-0.2, -0.2, -0.2, 0.1, 0.3, -0.4, -0.1, 0.2, 0.2, -0.3};
    std::array<int32_t, 5> ref_words{};
    int32_t largest_mark = 0;
    int overshooting_steps = 0;
    auto force = [&](int c) { return states[std::size_t(14 * (c - 1) + 4)]; };
    for (std::size_t s = 0; s < std::size(v); ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        std::array<double, 12> du{};
        du[7] = v[s];
        du[8] = w[s];
        members_fixture::Mat12 Kt{};
        dyn::RC_SPRING_MATRIX(members_fixture::m12(Kt), r, 1);
        const std::array<double, 12> F = a.step(9, du);
        const double v0 = force(f), w0 = force(f + 1);
        std::array<double, 6> out{};
        int32_t stiffness_switch = 0;
        dyn::RC_SPRING_STATE(0, 9, ref_member, r, Vec1<const double>(du.data(), 12), 1,
                             Vec1<int32_t>(ref_words.data(), 5), 0, stiffness_switch, Vec1<double>(out.data(), 6));
        // The end forces of the step are the springs' own force changes,
        // not the step's starting matrix times the step, which overshoots
        // where a spring passes a break point or slips.
        std::array<double, 12> f_ref{};
        f_ref[7] = force(f) - v0;
        f_ref[8] = force(f + 1) - w0;
        f_ref[1] = -f_ref[7];
        f_ref[2] = -f_ref[8];
        bool overshoots = false;
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(F[std::size_t(i - 1)], f_ref[std::size_t(i - 1)], 1e-12 * 100) << "row " << i;
            double tangent = 0.0;
            for (int j = 1; j <= 12; ++j) tangent += members_fixture::at(Kt, i, j) * du[std::size_t(j - 1)];
            overshoots = overshoots || std::abs(tangent - f_ref[std::size_t(i - 1)]) > 1e-3;
        }
        if (overshoots) ++overshooting_steps;
        for (std::size_t q = 0; q < states.size(); ++q) EXPECT_DOUBLE_EQ(a.states[q], states[q]) << "state word " << q;
        for (std::size_t q = 0; q < longh.size(); ++q) EXPECT_DOUBLE_EQ(a.longh[q], longh[q]) << "history word " << q;
        EXPECT_EQ(a.words, ref_words);
        largest_mark = std::max(largest_mark, a.words[0]);
        const members_fixture::Mat12 K = a.stiffness(9);
        members_fixture::Mat12 Kr{};
        dyn::RC_SPRING_MATRIX(members_fixture::m12(Kr), r, 0);
        for (std::size_t q = 0; q < 144; ++q) EXPECT_DOUBLE_EQ(K[q], Kr[q]);
    }
    // The history took the column spring past its yield strength, and the
    // tangent would have carried other forces on some of its steps.
    EXPECT_EQ(largest_mark, 2);
    EXPECT_GT(overshooting_steps, 0);
}

// A column spring whose strengths depend on the axial force (Qy = 0.1 N +
// 20, Qc = 0.5 √(2 (N + 2)), Qu = 1.5 Qy) beside an elastic axial spring,
// the member held at a constant axial force N and then driven through a
// lateral cycle, the second segment opening on the first lateral step. As
// in a time step the forces loop advances the member's end forces before
// the state update; the member then follows the same records driven by
// the RC spring routines alone with that N, and its strengths are those
// worked by hand.
TEST(RcSpringMember, StrengthsFollowTheMembersAxialForce)
{
    struct Case { const char* what; double N, Qc, Qy; };
    const Case cases[] = {
        {"no axial force", 0.0, 0.5 * 2.0, 20.0},                 // √(2 x 2) = 2
        {"compression 30", 30.0, 0.5 * 8.0, 0.1 * 30.0 + 20.0},   // √(2 x 32) = 8
        {"tension 5, beyond the tension term 2", -5.0, 0.0, 0.1 * -5.0 + 20.0},
    };
    constexpr double EA = 1024.0;   // the axial spring: N / EA is exact
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arbitrary_fixture::SectionedMember a({dyn::INTERNAL_RC_SPRING}, {0.0},
                                             {arbitrary_fixture::END_I, arbitrary_fixture::END_J}, 3.0);
        a.models[0].internal_number(1) = 1;
        a.member.node_i = 1;
        a.member.node_j = 2;
        const int f = a.section(1, 2);
        auto spring = [&](int q, int32_t number, double direction, std::vector<double> slots) {
            a.code(q, number);
            a.slot(q, 1) = direction;
            for (std::size_t k = 0; k < slots.size(); ++k) a.slot(q, int(k) + 2) = slots[k];
        };
        spring(f, 20, 1.0, {EA});
        spring(f + 1, 34, 2.0, {1000, 100, 1, 0.5, 20, 1.5, 0, 0.1, 2});
        a.finish();
        std::vector<double> springs = a.fibres, states = a.states, longh = a.longh,
                            block(a.blocks.begin(), a.blocks.begin() + 12);
        dyn::RcSpringRecords r{f, 2, Vec1<const double>(springs), Vec1<double>(block), Vec1<double>(states),
                               Vec1<double>(longh)};
        dyn::MemberData ref_member = a.member;
        ref_member.state_block(1) = -c.N;   // tension positive
        members_fixture::Mat12 Kref{};
        dyn::DEGRADING_TRILINEAR_INIT(members_fixture::m12(Kref), ref_member, r);
        dyn::MemberMatrix Kg;
        ASSERT_EQ(a.init(Kg), 0);

        Array1<dyn::NodeData> nodes(2);
        std::array<double, 18> axes{};
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < 3; ++i) axes[std::size_t(9 * e + 4 * i)] = 1.0;
        // Step 0 shortens the member to N; the lateral steps pass Qy both ways.
        const double v[] = {0.0, 0.002, 0.01, 0.05, 0.2, 0.2, -0.3, -0.4, -0.2, 0.5, -0.1};
        std::array<int32_t, 5> ref_words{};
        int32_t largest_mark = 0;
        for (std::size_t s = 0; s < std::size(v); ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s);
            std::array<double, 12> du{};
            if (s == 0) du[6] = -c.N / EA;
            du[7] = v[s];
            const int32_t segment2 = s == 1 ? 1 : 0;
            a.control.segment_flag = segment2;
            std::array<double, 12> df{};
            dyn::ELEMENT_FORCES_T51_70(a.member, a.element, Kg, Vec1<const double>(du.data(), 12),
                                       Mat1<const double>(axes.data(), 3, 3), Mat1<const double>(axes.data() + 9, 3, 3),
                                       nodes, Vec1<double>(df.data(), 12));
            a.step(9, du);
            std::array<double, 6> out{};
            int32_t stiffness_switch = 0;
            dyn::RC_SPRING_STATE(segment2, 9, ref_member, r, Vec1<const double>(du.data(), 12), 1,
                                 Vec1<int32_t>(ref_words.data(), 5), 0, stiffness_switch, Vec1<double>(out.data(), 6));
            // The member's axial force and its element's own agree and
            // stay N through the lateral cycle.
            EXPECT_EQ(a.member.state_block(1), -c.N);
            EXPECT_EQ(a.internal[std::size_t(dyn::IE_AXIAL_FORCE)], -c.N);
            for (std::size_t q = 0; q < states.size(); ++q) EXPECT_DOUBLE_EQ(a.states[q], states[q]) << "state word " << q;
            for (std::size_t q = 0; q < longh.size(); ++q) EXPECT_DOUBLE_EQ(a.longh[q], longh[q]) << "history word " << q;
            EXPECT_EQ(a.words, ref_words);
            largest_mark = std::max(largest_mark, a.words[0]);
            if (s == 1) {
                EXPECT_EQ(a.state(f + 1, 6), c.N);
                EXPECT_DOUBLE_EQ(a.state(f + 1, 2), c.Qc);
                EXPECT_DOUBLE_EQ(a.state(f + 1, 3), c.Qy);
                EXPECT_DOUBLE_EQ(a.state(f + 1, 5), 1.5 * c.Qy);
            }
            const members_fixture::Mat12 K = a.stiffness(9);
            for (int i = 1; i <= 12; ++i)
                for (int j = 1; j <= 12; ++j) Kg(i, j) = members_fixture::at(K, i, j);
        }
        EXPECT_EQ(largest_mark, 2);
        for (std::size_t q = 0; q < states.size(); ++q) EXPECT_TRUE(std::isfinite(a.states[q])) << "state word " << q;
    }
}

}  // namespace
