// The static member families: their tangent against the closed-form beam
// and the offset kinematics of rigid zones, the state update's forces
// against the tangent, the iteration force, the axial-stiffness floor on
// the section's initial stiffness, the type-15 section pairing, the
// buckling members' half chains (their plane, their buckling about the
// weaker axis at the Euler load), and the failures that stop a load step.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "structure/elements/hinge_chain.h"
#include "structure/elements/hinge_dispatch.h"
#include "structure/elements/hinge_tables.h"
#include "structure/members/division.h"
#include "structure/members/section_fibre.h"
#include "structure/tests/members/members_fixture.h"
#include "statsolve/core/members/static_half_chain.h"
#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/tests/law_fixture.h"
#include "statsolve/core/tests/member_families_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using famfix::at;
using famfix::Mat12;
using famfix::Vec12;

// Body length of each chain: the sub-element fractions are single-precision
// constants widened (0.03, 0.47 / 0.03, 0.455); the multi-spring chains'
// sections have no length.
constexpr double F03 = 0.029999999329447746, F47 = 0.4699999988079071, F455 = 0.45500001311302185;
double body(int type)
{
    switch (type) {
    case 11: return 2 * F03 + 2 * F47;
    case 12: return 3 * F03 + 2 * F455;
    default: return 1.0;
    }
}

struct Families : testing::Test {
    void SetUp() override { statsolve::Member_families.reset(); }
};

// An elastic chain member is the elastic beam over its flexible length,
// carried to the nodes through its rigid zones; the tangent is the same at
// every analysis code before any step, and symmetric.
TEST_F(Families, ElasticChainsAreTheBeamThroughTheirRigidZones)
{
    struct Case { int type; double a, b; };
    const Case cases[] = {{11, 0.0, 0.0}, {12, 0.0, 0.0}, {11, 0.3, 0.5}, {12, 0.4, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " rigid " << c.a << " " << c.b);
        famfix::ChainFamily f(c.type, {}, c.a, c.b);
        const double Lb = body(c.type) * 4.0;
        const Mat12 beam = chain_fixture::beam(Lb, f.c.element.E * f.c.A, f.c.element.G * f.c.element.RIX,
                                               f.c.element.E * f.c.Iy, f.c.element.E * f.c.Iz);
        const Mat12 ref = famfix::through_rigid_zones(beam, c.a, c.b);
        for (const std::int32_t code : {7, 8, 9, 10}) {
            int status = -1;
            const Mat12 K = f.tangent(0, code, status);
            ASSERT_EQ(status, 0);
            EXPECT_ALL_NEAR(K, ref, 1e-9);
            for (int i = 1; i <= 12; ++i)
                for (int j = 1; j < i; ++j) EXPECT_NEAR(at(K, i, j), at(K, j, i), 1e-12 * famfix::largest(K));
        }
    }
}

// The state update recovers the chain's internal freedoms on its own and
// condenses the sub-elements' forces: for an elastic increment its forces
// are the tangent times the increment; a zero increment gives zero forces;
// the iteration force of the same increment is the same.
TEST_F(Families, StateForcesFollowTheTangentForEveryChainType)
{
    for (const int type : {11, 12, 13, 14}) {
        for (const std::int32_t code : {9, 10}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " analysis " << code);
            famfix::ChainFamily f(type, {}, 0.2, 0.1);
            int status = -1;
            const Mat12 K = f.tangent(0, code, status);
            ASSERT_EQ(status, 0);
            const Vec12 dU = famfix::small_increment(1e-6);
            Vec12 iteration{};
            const Vec12 U = famfix::small_increment(3e-3);
            statsolve::ELEMENT_FORCE_FAMILY_STATIC(f.control, code, 1, f.c.member, f.c.element, famfix::c12(dU),
                                                   famfix::c12(U), famfix::v12(iteration), f.tables, status);
            ASSERT_EQ(status, 0);
            const Vec12 expected = famfix::times(K, dU);
            double scale = 0.0;
            for (double v : expected) scale = std::max(scale, std::abs(v));
            Vec12 zero{};
            const Vec12 none = f.commit(code, zero, status);
            ASSERT_EQ(status, 0);
            for (double v : none) EXPECT_NEAR(v, 0.0, 1e-12 * scale);
            const Vec12 F = f.commit(code, dU, status);
            ASSERT_EQ(status, 0);
            for (int k = 0; k < 12; ++k) {
                EXPECT_NEAR(F[k], expected[k], 1e-7 * scale) << k + 1;
                EXPECT_NEAR(iteration[k], expected[k], 1e-12 * scale) << k + 1;
            }
        }
    }
}

// An arbitrary member of elastic internal elements in a row is the single
// elastic member over its flexible length; its state forces follow it.
TEST_F(Families, ElasticArbitraryMemberIsTheSingleMember)
{
    using famfix::END_I, famfix::END_J, famfix::NEW;
    famfix::ArbitraryFamily f({END_I, NEW, NEW, END_J}, {1, 1, 1}, {0.2, 0.5, 0.3}, 10.0, 0.5, 1.0);
    const dyn::ElementData& e = f.element;
    const Mat12 ref = famfix::through_rigid_zones(
        chain_fixture::beam(8.5, e.E * e.A, e.G * e.RIX, e.E * e.RIY, e.E * e.RIZ), 0.5, 1.0);
    Mat12 K{};
    int status = -1;
    statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, f.control, 7, 1, f.member, f.element, famfix::m12(K), f.tables,
                                               status);
    ASSERT_EQ(status, 0);
    EXPECT_ALL_NEAR(K, ref, 1e-10);
    Vec12 dU = famfix::small_increment(1e-4), U{}, F{};
    const Vec12 expected = famfix::times(ref, dU);
    bool replace = true;
    int changed = -1;
    statsolve::UPDATE_STATE_FAMILY_STATIC(f.control, 9, 1, f.member, f.element, famfix::v12(dU), famfix::c12(U),
                                          famfix::v12(F), replace, changed, f.tables, status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(replace);
    EXPECT_EQ(changed, 0);
    double scale = 0.0;
    for (double v : expected) scale = std::max(scale, std::abs(v));
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(F[k], expected[k], 1e-9 * scale) << k + 1;
}

// Members the tables cannot serve, and chains whose internal matrix has no
// stiffness, are refused with an output code and a log line naming them;
// nothing of them is changed and the pass keeps the first failure.
TEST_F(Families, MembersThatCannotBeFormedStopTheStep)
{
    members_fixture::Log log;
    {
        famfix::ChainFamily f(11);
        statsolve::MemberFamilyTables none;
        Mat12 K{};
        K.fill(5.0);
        int status = -1;
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, f.control, 9, 7, f.c.member, f.c.element, famfix::m12(K), none,
                                                   status);
        EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_RECORDS);
        EXPECT_EQ(none.step_error, statsolve::CODE_MEMBER_FAMILY_RECORDS);
        EXPECT_EQ(none.failed_member, 7);
        for (double v : K) EXPECT_EQ(v, 0.0);
    }
    {
        // Every stiffness of the chain gone: the elastic segments (E = G =
        // 0) and the sections' stored sums.
        famfix::ChainFamily f(11);
        f.c.element.E = 0.0;
        f.c.element.G = 0.0;
        std::size_t idx = 0;
        while (dyn::FIBRE_TYPES[idx].slot != 11) ++idx;
        std::vector<double>& record = f.chains.sections.work[idx];
        for (int e = 0; e < 2; ++e)
            for (int w = 1; w < 12; ++w) record[static_cast<std::size_t>(12 * e + w)] = 0.0;
        const dyn::MemberModelWords before = f.chains.words(1);
        const std::vector<double> states_before = f.chains.sections.FIBRE_STATE_TABLE;
        int status = -1;
        const Mat12 K = f.tangent(0, 9, status);
        EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_SINGULAR);
        for (double v : K) EXPECT_EQ(v, 0.0);
        const Vec12 F = f.commit(9, famfix::small_increment(1e-6), status);
        EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_SINGULAR);
        for (double v : F) EXPECT_EQ(v, 0.0);
        for (std::size_t k = 1; k <= 10; ++k) {
            EXPECT_EQ(f.chains.words(1).seg_axial_force(k), before.seg_axial_force(k));
            EXPECT_EQ(f.chains.words(1).chord_dy(k), before.chord_dy(k));
            EXPECT_EQ(f.chains.words(1).chord_dz(k), before.chord_dz(k));
        }
        EXPECT_EQ(f.chains.sections.FIBRE_STATE_TABLE, states_before);
        EXPECT_EQ(f.tables.step_error, statsolve::CODE_MEMBER_FAMILY_SINGULAR);
    }
    const std::string text = log.text();
    EXPECT_NE(text.find("部材の断面データがありません"), std::string::npos) << text;
    EXPECT_NE(text.find("部材の内部剛性が特異のため荷重増分を中止します"), std::string::npos) << text;
}

// The floor rests on the section's initial axial stiffness Σ E A, times
// jikuzero_alph unless jikuzero is 1, with the sign of the stiffness kept.
TEST_F(Families, AxialFloorIsTheSectionsInitialStiffness)
{
    members_fixture::Log log;
    struct Case { int jikuzero; double alph, EA, expected; };
    // Two fibres: E 100 A 2 and E 300 A 1, so Σ E A = 500 (the first
    // fibre alone would give 200).
    const Case cases[] = {
        {0, 0.5, 10.0, 10.0},    // off
        {1, 0.5, 10.0, 500.0},   // the whole initial stiffness
        {2, 0.5, 10.0, 250.0},   // its share
        {2, 0.5, -10.0, -250.0}, // sign kept
        {2, 0.5, 300.0, 300.0},  // above the floor
    };
    section_fixture::Sections s;
    const int F = s.add(1, 100.0, 2.0, 0.0, 0.0);
    s.add(1, 300.0, 1.0, 0.0, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jikuzero << " " << c.EA);
        statsolve::ControlRecord control;
        control.jikuzero = c.jikuzero;
        control.jikuzero_alph = c.alph;
        double EA = c.EA;
        const double initial = 500.0, one = 1.0;
        statsolve::AXIAL_STIFF_FLOOR_STATIC(control, EA, initial, one);
        EXPECT_DOUBLE_EQ(EA, c.expected);
        // The section path of the family routines takes the same basis.
        double EA2 = c.EA;
        dyn::SECTION_AXIAL_FLOOR(statsolve::family_control_static(control), EA2, s.F(), F, 2);
        EXPECT_DOUBLE_EQ(EA2, c.expected);
    }
    EXPECT_NE(log.text().find(" 軸力剛性"), std::string::npos);
}

// Tables of one type-15 member whose two sections hold n_i and n_j fibres.
dyn::HingeSectionTables fibre_member_15(int n_i, int n_j)
{
    dyn::HingeSectionTables t;
    std::size_t idx = 0;
    while (dyn::FIBRE_TYPES[idx].slot != 15) ++idx;
    t.fibre.ranges[idx] = {1, n_i, n_i + 1, n_j};
    t.fibre.work[idx].assign(16, 0.0);
    dyn::set_word_pair(t.fibre.work[idx][0], 1, n_i);
    dyn::set_word_pair(t.fibre.work[idx][12], n_i + 1, n_j);
    t.fibre.FIBRE_TABLE.assign(static_cast<std::size_t>(24 * (n_i + n_j)), 0.0);
    t.fibre.FIBRE_STATE_TABLE.assign(static_cast<std::size_t>(14 * (n_i + n_j)), 0.0);
    t.words.assign(1);
    return t;
}

// The type-15 update pairs the fibres of its two sections by order: two
// sections of different counts are refused at set-up (code and log line),
// and the update refuses them without reading the shorter section.
TEST_F(Families, Type15SectionsOfDifferentFibreCountsAreRefused)
{
    members_fixture::Log log;
    struct Case { int n_i, n_j, code; };
    const Case cases[] = {{4, 4, 0}, {4, 3, statsolve::SETUP_CODE_FIBRE_DATA}, {2, 5, statsolve::SETUP_CODE_FIBRE_DATA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n_i << " " << c.n_j);
        dyn::HingeSectionTables t = fibre_member_15(c.n_i, c.n_j);
        Array1<dyn::MemberData> members(1);
        Array1<dyn::ElementData> elements(1);
        members(1) = members_fixture::rigid_member(4.0);
        members(1).element_type = 15;
        members(1).n_model_type = 1;
        members(1).nm_element = 1;
        elements(1).model_ordinal = 1;
        int code = -1;
        statsolve::FIBRE_PAIRING_CHECK_T15_STATIC(t, members, 1, elements, code);
        EXPECT_EQ(code, c.code);
        if (c.code == 0) continue;
        statsolve::MemberFamilyTables tables;
        tables.hinge = &t;
        const std::vector<double> states = t.fibre.FIBRE_STATE_TABLE;
        Vec12 dU = famfix::small_increment(1e-3), U{}, F{};
        bool replace = false;
        int changed = -1, status = -1;
        statsolve::ControlRecord control;
        statsolve::UPDATE_STATE_FAMILY_STATIC(control, 9, 1, members(1), elements(1), famfix::v12(dU),
                                              famfix::c12(U), famfix::v12(F), replace, changed, tables, status);
        EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_RECORDS);
        EXPECT_EQ(t.fibre.FIBRE_STATE_TABLE, states);
    }
    EXPECT_NE(log.text().find("材端断面のファイバー数が異なる部材"), std::string::npos) << log.text();
}

}  // namespace

namespace {

std::size_t layout_of(int slot)
{
    std::size_t idx = 0;
    while (dyn::FIBRE_TYPES[idx].slot != slot) ++idx;
    return idx;
}

// Member 1 of the hinge tables t set up as the static run sets it up (the
// static model-type table, the static half chains of types 18 and 19), and
// the tables made the run's.
statsolve::MemberFamilyTables hinge_run(dyn::HingeSectionTables& t, dyn::ModelTypeTable& types,
                                        const dyn::ElementData& element, const dyn::MemberData& member, int& status)
{
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(types);
    EXPECT_EQ(types.segment_count(18), statsolve::HALF_CHAIN_SEGMENTS);
    EXPECT_EQ(types.segment_count(19), statsolve::HALF_CHAIN_SEGMENTS);
    t.half_chains = &statsolve::half_chain_form_static();
    Mat12 K{};
    dyn::set_up_hinge_family(dyn::ControlRecord{}, types, element, member, 1, famfix::m12(K), t, status);
    statsolve::MemberFamilyTables tables;
    tables.hinge = &t;
    tables.model_types = &types;
    return tables;
}

// One converged increment of member 1 of the run's tables under analysis
// code: its end freedom dof (0 to 11) moves by step from U; U and the
// member's end-force totals advance by it. Returns the increment's forces.
Vec12 push_step(statsolve::MemberFamilyTables& tables, const statsolve::ControlRecord& control, std::int32_t code,
                dyn::MemberData& member, const dyn::ElementData& element, std::size_t dof, double step, Vec12& U,
                Vec12& total, int& status)
{
    Vec12 dU{}, F{};
    dU[dof] = step;
    bool replace = true;
    int changed = -1;
    statsolve::UPDATE_STATE_FAMILY_STATIC(control, code, 1, member, element, famfix::v12(dU), famfix::c12(U),
                                          famfix::v12(F), replace, changed, tables, status);
    U[dof] += step;
    for (std::size_t k = 0; k < 12; ++k) total[k] += F[k];
    return F;
}

// Tables of one plastic-hinge member (type 16: hinges at both ends; 17:
// also at the centre): each hinge three records N, My, Mz of stiffness
// 1e9, second stiffness 1e3 and full-plastic value Np (N, My) or Mp (Mz).
dyn::HingeSectionTables hinge_member(int type, double Np, double Mp)
{
    const std::size_t idx = layout_of(type);
    const dyn::FibreTypeLayout& L = dyn::FIBRE_TYPES[idx];
    dyn::HingeSectionTables t;
    t.fibre.work[idx].assign(static_cast<std::size_t>(L.member_words), 0.0);
    for (int h = 0; h < L.pairs; ++h) {
        t.fibre.ranges[idx].push_back(3 * h + 1);
        t.fibre.ranges[idx].push_back(3);
        dyn::set_word_pair(t.fibre.work[idx][static_cast<std::size_t>(h * L.block_words)], 3 * h + 1, 3);
    }
    const int records = 3 * L.pairs;
    t.fibre.FIBRE_TABLE.assign(static_cast<std::size_t>(24 * records), 0.0);
    t.fibre.FIBRE_STATE_TABLE.assign(static_cast<std::size_t>(14 * records), 0.0);
    Vec1<double> f(t.fibre.FIBRE_TABLE);
    for (int r = 1; r <= records; ++r) {
        dyn::fibre_slot(f, r, 1) = 1e9;
        dyn::fibre_slot(f, r, 2) = 1e3;
        dyn::fibre_slot(f, r, 4) = r % 3 == 0 ? Mp : Np;
    }
    t.words.assign(1);
    return t;
}

// Fibre r of the tables: code 1 of modulus E that does not yield (second
// modulus E / 100, strength 1e9), shear modulus G, area A at (y, z).
void elastic_fibre(dyn::HingeSectionTables& t, int r, double E, double G, double A, double y, double z,
                   double fy = 1.0e9)
{
    Vec1<double> f(t.fibre.FIBRE_TABLE);
    dyn::set_word_int(dyn::fibre_slot(f, r, 0), 1);
    dyn::fibre_slot(f, r, 1) = E;
    dyn::fibre_slot(f, r, 2) = E / 100;
    dyn::fibre_slot(f, r, 4) = fy;
    dyn::fibre_slot(f, r, 11) = G;
    dyn::fibre_slot(f, r, 12) = A;
    dyn::fibre_slot(f, r, 15) = y;
    dyn::fibre_slot(f, r, 16) = z;
}

// A hinge member bent by turning its j end about z (every other end
// freedom held) is elastic at first (4EI/L per radian at the turned end)
// and then holds the full-plastic moment at that end: the moment reaches Mp
// and does not pass it by more than the hinges' second stiffness allows.
TEST_F(Families, HingeMembersReachTheFullPlasticMoment)
{
    for (const int type : {16, 17}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const double Mp = 100.0;
        dyn::HingeSectionTables t = hinge_member(type, 1e9, Mp);
        dyn::ModelTypeTable types;
        dyn::ElementData element = members_fixture::example_section();
        element.model_ordinal = 1;
        dyn::MemberData member = members_fixture::rigid_member(4.0);
        member.element_type = type;
        member.n_model_type = 1;
        int status = -1;
        statsolve::MemberFamilyTables tables = hinge_run(t, types, element, member, status);
        ASSERT_EQ(status, 0);
        statsolve::ControlRecord control;
        control.type_analysis = 9;
        // Steps of a fiftieth of the yield rotation: the event that crosses
        // yield overshoots by at most one step's elastic moment.
        const double step = 5e-6, elastic = 4.0 * element.E * element.RIZ / member.length;
        Vec12 total{}, U{};
        double largest = 0.0;
        for (int i = 0; i < 400; ++i) {
            const Vec12 F = push_step(tables, control, 9, member, element, 11, step, U, total, status);
            ASSERT_EQ(status, 0);
            if (i == 0) {
                EXPECT_NEAR(F[11], elastic * step, 1e-3 * elastic * step);
            }
            largest = std::max(largest, total[11]);
        }
        EXPECT_LT(largest, 1.02 * Mp);
        EXPECT_GT(total[11], 0.98 * Mp);
    }
}

// The element of a strut: E, A and I about both axes, G = E / 2.6.
dyn::ElementData strut_element(double E, double A, double I)
{
    dyn::ElementData element;
    element.E = E; element.G = E / 2.6; element.A = A;
    element.RIX = 2 * I; element.RIY = I; element.RIZ = I;
    element.model_ordinal = 1;
    return element;
}

// The tables of one strut of type 18 whose element has E, A and I about
// both axes, its section four fibres of area A / 4 at (±r, ±r), r² = I / A
// (so the section has I too), of modulus Ef and strength fy.
dyn::ElementData strut_tables(dyn::HingeSectionTables& t, double E, double A, double I, double Ef, double fy)
{
    const std::size_t idx = layout_of(18);
    t.fibre.ranges[idx] = {1, 4};
    t.fibre.work[idx].assign(74, 0.0);
    dyn::set_word_pair(t.fibre.work[idx][0], 1, 4);
    t.fibre.FIBRE_TABLE.assign(4 * 24, 0.0);
    t.fibre.FIBRE_STATE_TABLE.assign(4 * 14, 0.0);
    const dyn::ElementData element = strut_element(E, A, I);
    const double a = std::sqrt(I / A);
    for (int k = 0; k < 4; ++k)
        elastic_fibre(t, k + 1, Ef, element.G, A / 4, k % 2 == 0 ? a : -a, k < 2 ? a : -a, fy);
    // Each fibre's rule history (record r of the short table).
    t.history_short.assign(4 * dyn::FIBRE_HISTORY_SHORT_WORDS, 0.0);
    for (int r = 1; r <= 4; ++r)
        dyn::set_word_pair(dyn::state_word(Vec1<double>(t.fibre.FIBRE_STATE_TABLE), r, 0), r, 0);
    t.words.assign(1);
    return element;
}

dyn::MemberData strut_member(double L, double rigid_i = 0.0, double rigid_j = 0.0)
{
    dyn::MemberData member = members_fixture::rigid_member(L);
    member.element_type = 18;
    member.n_model_type = 1;
    member.rigid_i = rigid_i;
    member.rigid_j = rigid_j;
    return member;
}

// A fibre buckling strut (type 18) of length L whose element has E, A and
// I about both axes, its four fibres of modulus E yielding at fy, set up
// as the static run does. Not to be copied: the run's tables point into
// it.
struct FibreBrace {
    dyn::HingeSectionTables t;
    dyn::ElementData element;
    dyn::MemberData member;
    dyn::ModelTypeTable types;
    statsolve::MemberFamilyTables tables;
    int status = -1;

    FibreBrace(double E, double A, double I, double L, double fy)
        : element(strut_tables(t, E, A, I, E, fy)), member(strut_member(L)) {
        tables = hinge_run(t, types, element, member, status);
    }
    FibreBrace(const FibreBrace&) = delete;
    FibreBrace& operator=(const FibreBrace&) = delete;
};

// A hinge strut (type 19, or a plastic-hinge member of its type `type`)
// of length L whose element has E, A and I about both axes, its hinges'
// full-plastic axial force Np and moments Mp: the records are adjusted
// between construction and set_up(), which sets the member up as the
// static run does. Not to be copied: the run's tables point into it.
struct HingeStrut {
    dyn::HingeSectionTables t;
    dyn::ElementData element;
    dyn::MemberData member;
    dyn::ModelTypeTable types;
    statsolve::MemberFamilyTables tables;
    int status = -1;

    HingeStrut(double E, double A, double I, double L, double Np = 1e9, int type = 19, double Mp = 1e9)
        : t(hinge_member(type, Np, Mp)), element(strut_element(E, A, I)), member(strut_member(L)) {
        member.element_type = type;
    }
    HingeStrut(const HingeStrut&) = delete;
    HingeStrut& operator=(const HingeStrut&) = delete;
    void set_up() { tables = hinge_run(t, types, element, member, status); }
};

// The static chains of the buckling members: five sub-elements over half
// the member in the plane it bows in (x-z: u, w, θy; x-y: u, v, θz), end i
// held by its axial freedom, symmetry at mid-length; a work area of another
// size is refused.
TEST(StaticHalfChains, FiveSubElementsOverHalfTheMember)
{
    using Row = std::array<std::int32_t, 6>;
    const dyn::MemberData member = strut_member(400.0, 30.0, 20.0);
    const double Lc = 350.0, f12 = 0.11999999731779099, f02 = 0.019999999552965164;
    struct Case {
        const char* name;
        int (*divide)(dyn::ChainWork&, const dyn::MemberData&, std::int32_t);
        std::array<double, 5> lengths;
        std::int32_t last, N, MU;
    };
    const Case cases[] = {
        {"type 18", statsolve::MEMBER_DIVISION_T18_STATIC, {f12 * Lc, f12 * Lc, f12 * Lc, f12 * Lc, f02 * Lc}, 14,
         14, 5},
        {"type 19", statsolve::MEMBER_INTEGRATION_POINTS_STATIC, {50.0, 50.0, 50.0, 50.0, 0.0}, 12, 13, 5},
    };
    // (u, lateral, turn) of nodes 0 to 4, then the mid-length lateral.
    const std::int32_t nodes[5][3] = {{-1, 0, 1}, {2, 3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12, 13}};
    struct Plane { std::int32_t code; std::size_t lateral, turn; };
    const Plane planes[] = {{dyn::HALF_CHAIN_XZ, 2, 4}, {dyn::HALF_CHAIN_XY, 1, 5}};
    for (const Case& c : cases)
        for (const Plane& p : planes) {
            SCOPED_TRACE(testing::Message() << c.name << ", plane " << p.code);
            dyn::ChainWork w;
            ASSERT_TRUE(w.allocate_chain(5));
            w.n = 5;
            ASSERT_EQ(c.divide(w, member, p.code), dyn::CHAIN_OK);
            EXPECT_EQ(w.N, c.N);
            EXPECT_EQ(w.MU, c.MU);
            for (std::size_t k = 0; k < 5; ++k) {
                EXPECT_EQ(w.kinds[k], k < 4 ? dyn::KIND_ELASTIC_SEGMENT : dyn::KIND_SECTION);
                EXPECT_DOUBLE_EQ(w.lengths[k], c.lengths[k]);
            }
            for (std::size_t r = 0; r <= 5; ++r) {
                Row expected{};
                if (r < 5) {
                    expected[0] = nodes[r][0];
                    expected[p.lateral] = nodes[r][1];
                    expected[p.turn] = nodes[r][2];
                } else {
                    expected[p.lateral] = c.last;
                }
                for (std::size_t d = 0; d < 6; ++d) EXPECT_EQ(w.map[6 * r + d], expected[d]) << r << "," << d;
            }
            dyn::ChainWork three;
            ASSERT_TRUE(three.allocate_chain(3));
            three.n = 3;
            EXPECT_EQ(c.divide(three, member, p.code), dyn::CHAIN_LENGTH_NOT_TABLED);
        }
}

// The strut's axial spring under the analyses without geometric terms (7
// and 9, elastic) is its parts in series, by hand: the half chain over the
// clear length, four segments of 0.12 Lc at E A and the fibre segment of
// 0.02 Lc at Ef A, and the member half the half chain's stiffness; the
// fibre segment's Ef A follows the fibres' rule tangents when asked.
TEST_F(Families, BraceAxialSpringIsItsFivePartsInSeries)
{
    const double E = 2.0e4, Ef = 3.0 * E, A = 10.0, I = 100.0, L = 400.0;
    const double Lc = L - 30.0 - 20.0;
    const double flexibility = 4.0 * 0.11999999731779099 * Lc / (E * A) + 0.019999999552965164 * Lc / (Ef * A);
    const double k = 0.5 / flexibility;
    dyn::HingeSectionTables t;
    const dyn::ElementData element = strut_tables(t, E, A, I, Ef, 1.0e9);
    dyn::ModelTypeTable types;
    const dyn::MemberData member = strut_member(L, 30.0, 20.0);
    int status = -1;
    statsolve::MemberFamilyTables tables = hinge_run(t, types, element, member, status);
    ASSERT_EQ(status, 0);
    statsolve::ControlRecord control;
    for (const std::int32_t code : {7, 9}) {
        SCOPED_TRACE(code);
        Mat12 K{};
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, code, 1, member, element, famfix::m12(K), tables,
                                                   status);
        ASSERT_EQ(status, 0);
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) {
                const bool axial = (r == 1 || r == 7) && (c == 1 || c == 7);
                const double expected = axial ? (r == c ? k : -k) : 0.0;
                EXPECT_NEAR(at(K, r, c), expected, 1e-10 * k) << r << "," << c;
            }
    }
    // Between steps, with Control's fresh-tangent switch on (tangent_update
    // 1), the fibre segment sums its section from the fibres' rule tangents,
    // a negative tangent counting as 0: two opposite fibres of a quarter of
    // the area at Ef / 4 and the other two softened below 0 leave Ef A / 8
    // (the section stays centred), which the axial floor (jikuzero 2: half
    // the section's initial Ef A) may raise. With the switch off the
    // section record's sums stand.
    const auto spring = [&](double EAf) {
        return 0.5 / (4.0 * 0.11999999731779099 * Lc / (E * A) + 0.019999999552965164 * Lc / EAf);
    };
    const double rule_tangent[4] = {Ef / 4, -Ef, -Ef / 2, Ef / 4};   // fibres at (a, a), (-a, a), (a, -a), (-a, -a)
    for (int r = 1; r <= 4; ++r)
        dyn::state_word(Vec1<double>(t.fibre.FIBRE_STATE_TABLE), r, 7) = rule_tangent[r - 1];
    struct Row { int tangent_update, jikuzero; double alpha, EAf; };
    const Row rows[] = {
        {0, 0, 0.0, Ef * A},         // the stored sums of the set-up
        {1, 0, 0.0, Ef * A / 8},     // (Ef/4 + Ef/4 + 0 + 0) A/4
        {1, 2, 0.5, Ef * A / 2},     // raised to half the initial Ef A
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tangent_update " << row.tangent_update << " jikuzero " << row.jikuzero);
        statsolve::Control.reset();
        statsolve::Control.tangent_update = row.tangent_update;
        statsolve::Control.jikuzero = row.jikuzero;
        statsolve::Control.jikuzero_alph = row.alpha;
        Mat12 K{};
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, statsolve::Control, 7, 1, member, element, famfix::m12(K),
                                                   tables, status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(at(K, 1, 1), spring(row.EAf), 1e-10 * spring(row.EAf));
        EXPECT_NEAR(at(K, 1, 7), -spring(row.EAf), 1e-10 * spring(row.EAf));
    }
    statsolve::Control.reset();
}

// The hinge strut (type 19) likewise: four segments of 0.125 L at E A and
// the hinge's axial spring, of stiffness kN, in series.
TEST_F(Families, HingeStrutAxialSpringIsItsPartsInSeries)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0, kN = 2.0e3;
    const double k = 0.5 / (0.5 * L / (E * A) + 1.0 / kN);
    HingeStrut strut(E, A, I, L);
    dyn::fibre_slot(Vec1<double>(strut.t.fibre.FIBRE_TABLE), 1, 1) = kN;
    strut.set_up();
    ASSERT_EQ(strut.status, 0);
    statsolve::ControlRecord control;
    Mat12 K{};
    statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, 9, 1, strut.member, strut.element, famfix::m12(K),
                                               strut.tables, strut.status);
    ASSERT_EQ(strut.status, 0);
    EXPECT_NEAR(at(K, 1, 1), k, 1e-10 * k);
    EXPECT_NEAR(at(K, 7, 7), k, 1e-10 * k);
    EXPECT_NEAR(at(K, 1, 7), -k, 1e-10 * k);
}

// The hinge strut (type 19) of an elasto-plastic analysis (9) pulled,
// pushed and pulled again in steps of 0.7 of its yield elongation: its
// hinge sees the axial force alone, so the strut is the bilinear spring of
// its parts in series, elastic to the hinge's yield force and then on the
// hinge's least tangent fN; every step ends on that spring, the steps that
// cross the yield force and those that reverse included, and the hinge,
// in series with the rest, carries the member's force. Function 11 of the
// type-19 check yields on its cap, at 0.9506 + 0.044142 of Np, on the
// pulled side as on the pushed one.
TEST_F(Families, HingeStrutEndsEveryStepOnItsHingeLaw)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0, kN = 1.0e9, fN = 1.0, Np = 300.0;
    const double k = 0.5 / (0.5 * L / (E * A) + 1.0 / kN), kp = 0.5 / (0.5 * L / (E * A) + 1.0 / fN);
    // Legs of steps: +4, -8, +8 go to 2.8 ey, back to -2.8 ey and up to 2.8 ey.
    const std::vector<std::pair<int, double>> legs{{4, 1.0}, {8, -1.0}, {8, 1.0}};
    const struct Row {
        int code;
        double share;   // of Np where the hinge yields
    } rows[] = {{12, 1.0}, {13, 1.0}, {11, 0.9506000280380249 + std::sqrt(0.0019485161972987997)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "function " << row.code);
        const double Ny = row.share * Np, ey = Ny / k, step = 0.7 * ey;
        HingeStrut strut(E, A, I, L, Np);
        Vec1<double> f(strut.t.fibre.FIBRE_TABLE);
        dyn::fibre_slot(f, 1, 1) = kN;
        dyn::fibre_slot(f, 1, 2) = fN;
        dyn::set_word_int(dyn::fibre_slot(f, 1, 0), row.code);
        strut.set_up();
        ASSERT_EQ(strut.status, 0);
        const int s = dyn::word_int(strut.t.fibre.work[layout_of(19)][0]);
        statsolve::ControlRecord control;
        control.type_analysis = 9;
        Vec12 U{}, total{};
        std::vector<double> turns;
        double e = 0.0;
        for (const auto& [count, sign] : legs) {
            for (int i = 1; i <= count; ++i) {
                push_step(strut.tables, control, 9, strut.member, strut.element, 6, sign * step, U, total,
                          strut.status);
                ASSERT_EQ(strut.status, 0);
                e += sign * step;
                EXPECT_NEAR(total[6], lawfix::fixed_surface_spring(k, kp, Ny, turns, e), 1e-9 * Ny)
                    << "at " << e / ey << " ey";
                EXPECT_NEAR(total[0], -total[6], 1e-9 * Ny);
                EXPECT_NEAR(dyn::state_word(Vec1<double>(strut.t.fibre.FIBRE_STATE_TABLE), s, 4), total[6],
                            1e-9 * Ny)
                    << "hinge at " << e / ey << " ey";
            }
            turns.push_back(e);
        }
    }
}

// A hinge carried beyond its surface on its second stiffness fN unloads on
// its elastic spring however short the step: after a step shorter than its
// excess over the surface it is still outside it, where the check takes it
// for yielding. The hinge strut (type 19, functions 12 and 13, axial) and
// the plastic-hinge member (type 16, hinges at both ends, function 12,
// axial and turned about z at its j end, every other end freedom held),
// their hinges of stiffness kN of the order of the rest's (1e4) or far
// stiffer (1e8, 1e10), go the path of short unloading steps (loaded to
// +3 y, unloaded by steps from 1e-7 y up, pushed to -3 y and back; y the
// yield displacement): the end force is the closed form's at every step,
// the bilinear spring of the member's elastic stiffness k elastic between
// the fixed surfaces and on kp beyond them, and the ends balance. Axially
// both hinges yield at once (k: E A over L and the two hinges in series;
// kp: the same with fN); turned, the j hinge alone yields, the i end's
// moment staying at the carried-over share, so that k is the turned end's
// stiffness of the beam with a spring kN at each end and kp the same with
// the j end's spring fN. The bound adds to 1e-9 of the capacity the
// hinge's stiffness times the rounding to double of deformations of the
// size of the end displacement.
TEST_F(Families, HingeBeyondItsSurfaceUnloadsOnItsElasticSpringInShortSteps)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0, Np = 300.0, Mp = 100.0;
    const struct Row {
        int type, code;
        std::size_t dof;   // 6: the j end's axial translation; 11: its turn about z
        double fN;         // its excess over the surface at +3 y passes the short steps' 1.0101e-3 y
    } rows[] = {{19, 12, 6, 1.0}, {19, 13, 6, 1.0}, {16, 12, 6, 1.0}, {16, 12, 11, 200.0}};
    for (const Row& row : rows)
        for (const double kN : {1e4, 1e8, 1e10}) {
            SCOPED_TRACE(testing::Message() << "type " << row.type << " function " << row.code << " freedom "
                                            << row.dof << " kN " << kN);
            HingeStrut strut(E, A, I, L, Np, row.type, Mp);
            Vec1<double> f(strut.t.fibre.FIBRE_TABLE);
            for (int r = 1; r <= static_cast<int>(strut.t.fibre.FIBRE_TABLE.size() / 24); ++r) {
                dyn::fibre_slot(f, r, 1) = kN;
                dyn::fibre_slot(f, r, 2) = row.fN;
                if (r % 3 == 1) dyn::set_word_int(dyn::fibre_slot(f, r, 0), row.code);
            }
            strut.set_up();
            ASSERT_EQ(strut.status, 0);
            double k = 0.0, kp = 0.0, capacity = 0.0, carried = 0.0;
            if (row.dof == 6) {
                k = 1.0 / (L / (E * A) + 2.0 / kN);
                kp = 1.0 / (L / (E * A) + 2.0 / row.fN);
                capacity = Np;
            } else {
                // End flexibilities of the beam, L / 3EI and L / 6EI, and a spring at each end.
                const double a = L / (3.0 * E * I) + 1.0 / kN, b = L / (6.0 * E * I);
                k = 1.0 / (a - b * b / a);
                kp = 1.0 / (1.0 / k - 1.0 / kN + 1.0 / row.fN);
                capacity = Mp;
                carried = b / a;
            }
            const double y = capacity / k;
            const std::vector<double> path = members_fixture::short_unloading_path();
            statsolve::ControlRecord control;
            control.type_analysis = 9;
            Vec12 U{}, total{};
            std::vector<double> turns;
            double e = 0.0, last = 0.0, worst = 0.0;
            int steps = 0;
            const double bound =
                1e-9 * capacity + 16.0 * kN * std::numeric_limits<double>::epsilon() * 3.0 * y;
            for (const double share : path) {
                const double d = share * y;
                if (steps > 0 && (d > 0) != (last > 0)) turns.push_back(e);
                push_step(strut.tables, control, 9, strut.member, strut.element, row.dof, d, U, total, strut.status);
                ASSERT_EQ(strut.status, 0);
                e += d;
                last = d;
                ++steps;
                const double exact = lawfix::fixed_surface_spring(k, kp, capacity, turns, e);
                worst = std::max(worst, std::abs(total[row.dof] - exact));
                EXPECT_NEAR(total[row.dof], exact, bound) << "step " << steps << " of " << share << " y";
                if (row.dof == 6) {
                    EXPECT_NEAR(total[0], -total[6], bound) << "step " << steps;
                } else {
                    EXPECT_NEAR(std::abs(total[5]), carried * std::abs(total[11]), bound) << "step " << steps;
                }
            }
            std::cout << "type " << row.type << " function " << row.code << " freedom " << row.dof << " kN " << kN
                      << ": largest departure " << worst / capacity << " of the capacity\n";
        }
}

// The hinge strut (type 19) of an element with second moments I and 4 I,
// its hinge stiff in every component, shortened under geometric
// non-linearity: it buckles in the plane of the smaller second moment, at
// the Euler load π²EI/L², and bows in that plane only; once with the smaller
// moment about z (the bow in x-y), once about y (in x-z).
TEST_F(Families, HingeStrutBucklesInThePlaneOfItsSmallerSecondMoment)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0;
    const double Pcr = std::numbers::pi * std::numbers::pi * E * I / (L * L);
    for (const bool weak_z : {true, false}) {
        SCOPED_TRACE(weak_z ? "smaller about z" : "smaller about y");
        HingeStrut strut(E, A, I, L);
        (weak_z ? strut.element.RIY : strut.element.RIZ) = 4.0 * I;
        strut.set_up();
        ASSERT_EQ(strut.status, 0);
        statsolve::ControlRecord control;
        control.type_analysis = 8;
        Vec12 U{}, total{};
        double largest = 0.0;
        for (int i = 0; i < 400; ++i) {
            push_step(strut.tables, control, 8, strut.member, strut.element, 6, -1e-3, U, total, strut.status);
            ASSERT_EQ(strut.status, 0);
            largest = std::max(largest, -total[6]);
        }
        EXPECT_LT(largest, 1.02 * Pcr);
        EXPECT_NEAR(-total[6], Pcr, 0.02 * Pcr);
        const dyn::MemberModelWords& words = strut.t.words(1);
        double across_y = 0.0, across_z = 0.0;
        for (std::size_t j = 1; j <= 5; ++j) {
            across_y += words.chord_dy(j);
            across_z += words.chord_dz(j);
        }
        EXPECT_GT(std::abs(weak_z ? across_y : across_z), 1e-3 * L);
        EXPECT_EQ(weak_z ? across_z : across_y, 0.0);
    }
}

// The strut's axial spring, its parts in series over the half chain (four
// elastic segments of 0.12 L at E A, the fibre segment of 0.02 L): k while
// its fibres (Ef = E) are elastic, k_after once they yield at fy and go on
// at E / 100; the yield force A fy and the elongation ey it is reached at.
struct BraceSpring { double k, k_after, Ny, ey; };
BraceSpring brace_spring(double E, double A, double L, double fy)
{
    const double seg = 4.0 * 0.11999999731779099 * L / (E * A), sec = 0.019999999552965164 * L;
    const double k = 0.5 / (seg + sec / (E * A)), k_after = 0.5 / (seg + sec / (0.01 * E * A));
    return {k, k_after, A * fy, A * fy / k};
}

// Pulled in an elasto-plastic analysis (9), the strut is elastic at the
// stiffness of its parts until its fibres reach fy: its force then stands
// at the yield load A fy and rises only with the fibres' second modulus
// (Ef / 100 over the fibre segment, in series with the elastic segments).
TEST_F(Families, BraceYieldsAtItsYieldLoad)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0, fy = 30.0;
    const auto [k, k_after, Ny, ey] = brace_spring(E, A, L, fy);
    FibreBrace b(E, A, I, L, fy);
    ASSERT_EQ(b.status, 0);
    statsolve::ControlRecord control;
    control.type_analysis = 9;
    const int steps = 300;
    const double de = 3.0 * ey / steps;
    Vec12 U{}, total{};
    for (int i = 1; i <= steps; ++i) {
        push_step(b.tables, control, 9, b.member, b.element, 6, de, U, total, b.status);
        ASSERT_EQ(b.status, 0);
        const double e = i * de;
        const double expected = e <= ey ? k * e : Ny + k_after * (e - ey);
        // The step that passes fy may carry its elastic part beyond it.
        EXPECT_NEAR(total[6], expected, e <= ey ? 1e-9 * Ny : k * de) << "step " << i;
        EXPECT_NEAR(total[0], -total[6], 1e-9 * Ny);
    }
}

// The strut pulled in coarse steps (0.7 of its yield elongation) past
// yield to 4.2 ey and back through the reversal ends every step on its
// series law, at the elasto-plastic codes with and without geometric terms:
// the closed form of four elastic segments in series with the fibre segment
// whose fibres are bilinear with kinematic hardening (Ef / 100), so that the
// reversal unloads elastically over twice the yield force and then yields
// again on the second branch. The strut is laid straight (its set-up
// offset cleared: the closed form has no bow to straighten) and its second
// moment is large, so that the compression that ends the history is far
// below buckling.
TEST_F(Families, BraceFollowsItsSeriesLawInCoarseStepsThroughTheReversal)
{
    const double E = 2.0e4, A = 10.0, I = 1.0e5, L = 400.0, fy = 30.0;
    const auto [k, k_after, Ny, ey] = brace_spring(E, A, L, fy);
    const double history[] = {0.7, 1.4, 2.1, 2.8, 3.5, 4.2, 3.5, 2.8, 2.1, 1.4, 0.7, 0.0};
    for (const std::int32_t code : {9, 10}) {
        SCOPED_TRACE(testing::Message() << "analysis " << code);
        FibreBrace b(E, A, I, L, fy);
        ASSERT_EQ(b.status, 0);
        dyn::MemberModelWords& words = b.t.words(1);
        words.chord_dy = {};
        words.chord_dz = {};
        words.chain_shape = {};
        words.chain_disp = {};
        statsolve::ControlRecord control;
        control.type_analysis = code;
        // Kinematic bilinear: k, then k_after, with an elastic range of 2 Ny.
        lawfix::IwanSpring law(k, k, k_after, Ny, Ny);
        Vec12 U{}, total{};
        for (const double x : history) {
            const double e = x * ey;
            push_step(b.tables, control, code, b.member, b.element, 6, e - U[6], U, total, b.status);
            ASSERT_EQ(b.status, 0);
            law.commit(e);
            EXPECT_NEAR(total[6], law.force(e), 1e-9 * Ny) << "e / ey " << x;
            EXPECT_NEAR(total[0], -total[6], 1e-9 * Ny) << "e / ey " << x;
        }
    }
}

// An elastic strut (type 18, the half-member chain with its fibre section
// at mid-length) shortened under geometric non-linearity: its axial force
// rises to the Euler load π²EI/L² of the pin-ended member and does not pass
// it; its tangent has lost most of its axial stiffness there.
TEST_F(Families, BraceBucklesAtTheEulerLoad)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0;
    FibreBrace b(E, A, I, L, 1.0e9);
    ASSERT_EQ(b.status, 0);
    statsolve::ControlRecord control;
    control.type_analysis = 8;
    const double Pcr = std::numbers::pi * std::numbers::pi * E * I / (L * L);
    Vec12 U{}, total{};
    double largest = 0.0;
    for (int i = 0; i < 400; ++i) {
        push_step(b.tables, control, 8, b.member, b.element, 6, -1e-3, U, total, b.status);
        ASSERT_EQ(b.status, 0);
        largest = std::max(largest, -total[6]);
    }
    EXPECT_LT(largest, 1.01 * Pcr);
    EXPECT_GT(-total[6], 0.95 * Pcr);
    Mat12 Kt{};
    statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, 8, 1, b.member, b.element, famfix::m12(Kt), b.tables,
                                               b.status);
    ASSERT_EQ(b.status, 0);
    EXPECT_LT(at(Kt, 1, 1), 0.2 * E * A / L);

    // The iteration force of the axial spring: a transverse increment dv
    // of a chord already turned by v/L lengthens it by dv v / L at codes 8
    // and 10, and not at 7 and 9.
    const double v = 2.0, dv = 0.01;
    Vec12 dU{}, Ut{}, dF{};
    dU[7] = dv;
    Ut[7] = v;
    for (const std::int32_t code : {7, 8, 9, 10}) {
        SCOPED_TRACE(code);
        statsolve::ELEMENT_FORCE_FAMILY_STATIC(control, code, 1, b.member, b.element, famfix::c12(dU), famfix::c12(Ut),
                                               famfix::v12(dF), b.tables, b.status);
        ASSERT_EQ(b.status, 0);
        Mat12 Kc{};
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, code, 1, b.member, b.element, famfix::m12(Kc), b.tables,
                                                   b.status);
        const double stretch = (code == 8 || code == 10) ? dv * v / L : 0.0;
        EXPECT_NEAR(dF[6], at(Kc, 7, 7) * stretch, 1e-9 * std::abs(at(Kc, 7, 7)) * dv);
        EXPECT_NEAR(dF[0], -dF[6], 1e-12 * std::abs(at(Kc, 7, 7)) * dv);
    }
}

// A strut whose j end has moved across it by v (a converged increment)
// and moves across by dv more in an iteration: its chord turns, and the
// iteration force is that of the elongation dv v / L on the axial spring,
// counted once, with nothing across the member, at codes 8 and 10.
TEST_F(Families, TurnedStrutIterationForceCountsItsChordOnce)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0, v = 2.0, dv = 0.01;
    for (const std::int32_t code : {8, 10}) {
        SCOPED_TRACE(code);
        FibreBrace b(E, A, I, L, 1.0e9);
        ASSERT_EQ(b.status, 0);
        statsolve::ControlRecord control;
        control.type_analysis = code;
        Vec12 U{}, total{};
        push_step(b.tables, control, code, b.member, b.element, 7, v, U, total, b.status);
        ASSERT_EQ(b.status, 0);
        Mat12 K{};
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, code, 1, b.member, b.element, famfix::m12(K), b.tables,
                                                   b.status);
        ASSERT_EQ(b.status, 0);
        Vec12 dU{}, dF{};
        dU[7] = dv;
        statsolve::ELEMENT_FORCE_FAMILY_STATIC(control, code, 1, b.member, b.element, famfix::c12(dU), famfix::c12(U),
                                               famfix::v12(dF), b.tables, b.status);
        ASSERT_EQ(b.status, 0);
        const double expected = at(K, 7, 7) * dv * v / L;
        ASSERT_GT(std::abs(expected), 0.0);
        EXPECT_NEAR(dF[6], expected, 1e-9 * std::abs(expected));
        EXPECT_NEAR(dF[0], -expected, 1e-9 * std::abs(expected));
        for (const std::size_t across : {1u, 2u, 7u, 8u}) EXPECT_EQ(dF[across], 0.0) << across + 1;
    }
}

// The tables of an H-section strut of type 18: two flanges of two fibres
// (area A / 3 each flange) at y = ±b, z = ±h, and a web of two fibres of
// A / 6 at y = 0, z = ±h / 2; its element has the section's area and second
// moments (Iy = Σ A z², Iz = Σ A y²). swap: the web along y instead, so
// that the weak axis is y.
dyn::ElementData h_strut_tables(dyn::HingeSectionTables& t, double E, double A, double b, double h, bool swap)
{
    const std::size_t idx = layout_of(18);
    t.fibre.ranges[idx] = {1, 6};
    t.fibre.work[idx].assign(74, 0.0);
    dyn::set_word_pair(t.fibre.work[idx][0], 1, 6);
    t.fibre.FIBRE_TABLE.assign(6 * 24, 0.0);
    t.fibre.FIBRE_STATE_TABLE.assign(6 * 14, 0.0);
    struct Fibre { double a, y, z; };
    const Fibre fibres[6] = {{A / 6, b, h},  {A / 6, -b, h},      {A / 6, b, -h},
                             {A / 6, -b, -h}, {A / 6, 0.0, h / 2}, {A / 6, 0.0, -h / 2}};
    double Iy = 0.0, Iz = 0.0;
    for (int k = 0; k < 6; ++k) {
        const double y = swap ? fibres[k].z : fibres[k].y, z = swap ? fibres[k].y : fibres[k].z;
        elastic_fibre(t, k + 1, E, E / 2.6, fibres[k].a, y, z);
        Iy += fibres[k].a * z * z;
        Iz += fibres[k].a * y * y;
    }
    t.history_short.assign(6 * dyn::FIBRE_HISTORY_SHORT_WORDS, 0.0);
    for (int r = 1; r <= 6; ++r)
        dyn::set_word_pair(dyn::state_word(Vec1<double>(t.fibre.FIBRE_STATE_TABLE), r, 0), r, 0);
    t.words.assign(1);
    dyn::ElementData element = strut_element(E, A, 1.0);
    element.RIY = Iy;
    element.RIZ = Iz;
    element.RIX = Iy + Iz;
    return element;
}

// An H-section strut (type 18) of second moments in the ratio 2 : 9,
// shortened under geometric non-linearity, buckles about its weak axis:
// its axial force rises to the Euler load π²EI/L² of the weak axis and
// holds it there (shortened to twice the elastic shortening at that load),
// far below the strong axis's; it bows in the plane of its weak axis only.
// Its plane code, where it names one, takes the chain to that plane
// instead. Each case once with the web along z (weak axis z, the bow in
// x-y) and once along y (weak axis y, the bow in x-z).
TEST_F(Families, HSectionStrutBucklesAboutItsWeakAxis)
{
    const double E = 2.0e4, A = 12.0, b = 5.0, h = 10.0, L = 600.0;
    struct Case { const char* name; bool swap; std::int32_t plane_code; bool bows_in_y; };
    const Case cases[] = {
        {"web along z", false, 0, true},
        {"web along y", true, 0, false},
        {"web along z, plane code x-z", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dyn::HingeSectionTables t;
        const dyn::ElementData element = h_strut_tables(t, E, A, b, h, c.swap);
        const double I_weak = std::min(element.RIY, element.RIZ), I_strong = std::max(element.RIY, element.RIZ);
        ASSERT_NEAR(I_strong / I_weak, 4.5, 1e-12);
        // The plane the chain keeps: the weak axis's, or the plane code's.
        const double I_plane = c.plane_code == 1 ? element.RIY : I_weak;
        const double Pcr = std::numbers::pi * std::numbers::pi * E * I_plane / (L * L);
        dyn::ModelTypeTable types;
        dyn::MemberData member = strut_member(L);
        member.plane_axis = c.plane_code;
        int status = -1;
        statsolve::MemberFamilyTables tables = hinge_run(t, types, element, member, status);
        ASSERT_EQ(status, 0);
        statsolve::ControlRecord control;
        control.type_analysis = 8;
        const int steps = 400;
        const double shortening = 2.0 * Pcr * L / (E * A), du = shortening / steps;
        Vec12 U{}, total{};
        double largest = 0.0;
        // The tangent of each piece's stored axial force and chords follows
        // the chain's equilibrium, which the state update finds by itself:
        // the force of a step lies between the tangents at its two ends
        // (up to a thousandth of the elastic spring), as the spring softens.
        const double k = 0.5 / (4.0 * 0.11999999731779099 * L / (E * A) + 0.019999999552965164 * L / (E * A));
        Mat12 Kt{};
        statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, 8, 1, member, element, famfix::m12(Kt), tables, status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(at(Kt, 1, 1), k, 1e-3 * k);
        for (int i = 0; i < steps; ++i) {
            const double before = at(Kt, 1, 1);
            const Vec12 F = push_step(tables, control, 8, member, element, 6, -du, U, total, status);
            ASSERT_EQ(status, 0);
            statsolve::ELEMENT_STIFFNESS_FAMILY_STATIC(0, control, 8, 1, member, element, famfix::m12(Kt), tables,
                                                       status);
            ASSERT_EQ(status, 0);
            const double after = at(Kt, 1, 1), secant = -F[6] / du;
            EXPECT_LE(after, before + 1e-3 * k) << "step " << i;
            EXPECT_LE(secant, before + 1e-3 * k) << "step " << i;
            EXPECT_GE(secant, after - 1e-3 * k) << "step " << i;
            largest = std::max(largest, -total[6]);
        }
        EXPECT_LT(largest, 1.02 * Pcr);
        EXPECT_NEAR(-total[6], Pcr, 0.02 * Pcr);
        EXPECT_LT(at(Kt, 1, 1), 0.2 * E * A / L);
        // The bow lies in the plane of the chain, nothing across it.
        const dyn::MemberModelWords& words = t.words(1);
        double across_y = 0.0, across_z = 0.0;
        for (std::size_t j = 1; j <= 5; ++j) {
            across_y += words.chord_dy(j);
            across_z += words.chord_dz(j);
        }
        const double bow = c.bows_in_y ? across_y : across_z, other = c.bows_in_y ? across_z : across_y;
        EXPECT_GT(std::abs(bow), 1e-3 * L);
        EXPECT_EQ(other, 0.0);
    }
}

}  // namespace

namespace {

// A type-15 member of length L whose two sections each hold four elastic
// fibres (E, area 1, at y = ±1, z = ±2), set up through the shared set-up.
struct FibreElement15 {
    dyn::HingeSectionTables t = fibre_member_15(4, 4);
    dyn::ModelTypeTable types;
    dyn::ElementData element = members_fixture::example_section();
    dyn::MemberData member = members_fixture::rigid_member(5.0);
    statsolve::MemberFamilyTables tables;
    statsolve::ControlRecord control;
    static constexpr double y[4] = {1.0, -1.0, 1.0, -1.0}, z[4] = {2.0, 2.0, -2.0, -2.0};

    FibreElement15()
    {
        for (int r = 1; r <= 8; ++r) elastic_fibre(t, r, 2.0e4, 8.0e3, 1.0, y[(r - 1) % 4], z[(r - 1) % 4]);
        t.history_short.assign(8 * dyn::FIBRE_HISTORY_SHORT_WORDS, 0.0);
        for (int r = 1; r <= 8; ++r)
            dyn::set_word_pair(dyn::state_word(Vec1<double>(t.fibre.FIBRE_STATE_TABLE), r, 0), r, 0);
        element.model_ordinal = 1;
        member.element_type = 15;
        member.n_model_type = 1;
        int status = -1;
        tables = hinge_run(t, types, element, member, status);
        EXPECT_EQ(status, 0);
    }
    double strain(int r) { return dyn::state_word(Vec1<double>(t.fibre.FIBRE_STATE_TABLE), r, 1); }
};

// The strains of the type-15 sections follow the slope-deflection field of
// the member: an axial increment strains every fibre alike; a rotation θy
// at end i bends the i-end section by -4θ/L·z and the j-end one by 2θ/L·z.
// Under the rules the update gives the step's end-force increment (it is
// added to the committed forces), of elastic fibres the beam's: E A δ / L
// at both ends, 4 E I θ / L and 2 E I θ / L (E A = 4 E, E I = 4 E z² = 16 E).
TEST_F(Families, Type15FibreStrainsFollowTheEndIncrements)
{
    struct Case {
        const char* what; int freedom; double value; double ey_i, ey_j, e0;
        int f1, f2; double F1, F2;
    };
    const double L = 5.0, theta = 1e-4, delta = 2e-4, E = 2.0e4;
    const Case cases[] = {
        {"axial", 7, delta, 0.0, 0.0, delta / L, 1, 7, -4.0 * E * delta / L, 4.0 * E * delta / L},
        {"rotation about y at i", 5, theta, -4.0 * theta / L, 2.0 * theta / L, 0.0, 5, 11,
         4.0 * 16.0 * E * theta / L, 2.0 * 16.0 * E * theta / L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FibreElement15 s;
        Vec12 dU{}, U{}, F{};
        dU[static_cast<std::size_t>(c.freedom - 1)] = c.value;
        bool replace = false;
        int changed = -1, status = -1;
        s.control.tangent_update = 1;
        statsolve::UPDATE_STATE_FAMILY_STATIC(s.control, 9, 1, s.member, s.element, famfix::v12(dU),
                                              famfix::c12(U), famfix::v12(F), replace, changed, s.tables, status);
        ASSERT_EQ(status, 0);
        EXPECT_FALSE(replace);
        EXPECT_NEAR(F[std::size_t(c.f1 - 1)], c.F1, 1e-12 * std::abs(c.F1));
        EXPECT_NEAR(F[std::size_t(c.f2 - 1)], c.F2, 1e-12 * std::abs(c.F1));
        // Type 15 is marked for the changed-members pass whenever the run
        // asks for that pass.
        EXPECT_EQ(changed, 1);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(s.strain(k + 1), c.e0 + c.ey_i * FibreElement15::z[k], 1e-15) << k;
            EXPECT_NEAR(s.strain(k + 5), c.e0 + c.ey_j * FibreElement15::z[k], 1e-15) << k;
        }
    }
}

}  // namespace

namespace {

// Past yield the tangent of the committed state predicts the state
// update's forces of a small further increment in the same direction:
// bilinear fibres stay on their branch, so the finite difference and the
// tangent agree up to rounding.
TEST_F(Families, TangentPredictsTheNextIncrementPastYield)
{
    chain_fixture::Law law;
    law.fy = 200.0;   // yield strain 1e-3
    for (const int type : {11, 12}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        famfix::ChainFamily f(type, law);
        Vec12 big{};
        big[11] = 0.01;   // θz at j: outer fibres strained well past yield
        big[6] = 2e-4;
        int status = -1;
        f.commit(9, big, status);
        ASSERT_EQ(status, 0);
        const Mat12 K = f.tangent(0, 9, status);
        ASSERT_EQ(status, 0);
        Vec12 small{};
        small[11] = 1e-6;
        small[6] = 2e-8;
        const Vec12 expected = famfix::times(K, small);
        const Vec12 F = f.commit(9, small, status);
        ASSERT_EQ(status, 0);
        double scale = 0.0;
        for (double v : expected) scale = std::max(scale, std::abs(v));
        for (int k = 0; k < 12; ++k) EXPECT_NEAR(F[k], expected[k], 1e-6 * scale) << k + 1;
        // The yielded tangent is softer in bending than the elastic one.
        famfix::ChainFamily fresh(type, law);
        const Mat12 K0 = fresh.tangent(0, 9, status);
        EXPECT_LT(at(K, 12, 12), 0.9 * at(K0, 12, 12));
    }
}

}  // namespace
