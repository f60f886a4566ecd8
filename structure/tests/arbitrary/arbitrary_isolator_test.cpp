// The isolator shear spring (kind 8) and macro (kind 9) elements of the
// arbitrary members: a member made of one such element answers as the
// type-5 multi-spring bearing of the same values through a cyclic history
// past yield; the matrix of equal springs has the closed-form shear block;
// the offset transformation of the macro element carries no force under a
// rigid-body motion; linear codes give K1 times the accumulated shear; and
// the elements the set-up cannot run are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "structure/elements/isolator_element.h"
#include "structure/model/model_globals.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using arbitrary_fixture::END_I;
using arbitrary_fixture::END_J;
using arbitrary_fixture::SectionedMember;
using members_fixture::Mat12;
using members_fixture::at;
using members_fixture::m12;

// A lead-rubber-like bearing: GK1 20 kN/cm, GK2 2 kN/cm, QY 30 kN (yield
// deformation 1.5 cm), E 400, A 1000, L 20 cm.
constexpr double GK1 = 20.0, GK2 = 2.0, QY = 30.0, E = 400.0, A = 1000.0, L = 20.0;
constexpr int SPRINGS = 16;

struct Springs : testing::Test {
    void SetUp() override { dyn::Model_type_table.mss_spring_count = SPRINGS; }
    void TearDown() override { dyn::Model_type_table.reset(); }
};

// A member of one isolator element of `kind` with the bearing's values.
SectionedMember bearing_member(int32_t kind, int32_t code = 41)
{
    const double fraction = kind == dyn::INTERNAL_ISOLATOR_MACRO ? 1.0 : 0.0;
    SectionedMember a({kind}, {fraction}, {END_I, END_J}, L);
    const int c = a.section(1, 1);
    a.code(c, code);
    a.slot(c, 1) = GK1;
    a.slot(c, 2) = GK2;
    a.slot(c, 4) = QY;
    a.element.E = E;
    a.element.A = A;
    a.finish();
    return a;
}

// A lead-plug device (category 21): Ck = 1 + γ, Cq = 1 over strains up to
// 10; with Kd 8, Qd 20, Hr 2 and D 50 the modified bilinear law rebuilds
// the springs from them as the amplitude grows.
constexpr double Hr = 2.0, D = 50.0, Kd = 8.0, Qd = 20.0;
dyn::IsolationRecord lead_plug() { return members_fixture::lead_plug_devices(); }

// The same bearing as a type-5 element of law 1 (bilinear) or 2 (modified
// bilinear on the lead-plug device).
struct Type5 {
    dyn::MultiSpringDirections d;
    dyn::IsolatorState s;
    dyn::MemberData member = members_fixture::rigid_member(L);
    dyn::ElementData e;
    dyn::IsolationRecord devices = lead_plug();
    std::array<double, 12> u{};
    explicit Type5(int32_t law = 1)
    {
        dyn::MULTI_SPRING_DIRECTIONS(SPRINGS, d);
        e.E = E, e.A = A, e.G = GK1, e.RIX = GK2, e.RIY = QY;
        e.RIZ = 1.0;   // device 1
        e.ASY = Hr, e.ASZ = D, e.AM1 = Kd, e.AM2 = Qd;
        e.NM_TYPE = law;
        dyn::MULTI_SPRING_PROPERTIES(s.props, d, E, A, L, GK1, GK2, QY, s);
    }
    dyn::MemberMatrix matrix() const
    {
        dyn::MemberMatrix K;
        dyn::ELEMENT_STIFFNESS_T05(s, d, K);
        return K;
    }
    void step(const std::array<double, 12>& du)
    {
        dyn::UPDATE_STATE_T05(member, e, s, Vec1<const double>(du.data(), 12), Vec1<const double>(u.data(), 12), d,
                              devices);
        for (int i = 0; i < 12; ++i) u[std::size_t(i)] += du[std::size_t(i)];
    }
};

// Two loops in y with a z excursion between them: yield, reversal through
// the band, yield in the other sense, and a diagonal path.
std::vector<std::array<double, 2>> cyclic_history()
{
    std::vector<std::array<double, 2>> h;
    for (int i = 0; i < 6; ++i) h.push_back({0.8, 0.0});
    for (int i = 0; i < 12; ++i) h.push_back({-0.8, 0.0});
    for (int i = 0; i < 5; ++i) h.push_back({0.4, 0.6});
    for (int i = 0; i < 8; ++i) h.push_back({0.5, -0.7});
    return h;
}

TEST_F(Springs, OneElementMemberAnswersAsTheType5BearingThroughACyclicHistory)
{
    struct Case { int32_t kind, code, law; };
    const Case cases[] = {
        {dyn::INTERNAL_ISOLATOR_SHEAR, 41, 1}, {dyn::INTERNAL_ISOLATOR_MACRO, 41, 1},
        {dyn::INTERNAL_ISOLATOR_SHEAR, 42, 2}, {dyn::INTERNAL_ISOLATOR_MACRO, 42, 2},
    };
    const dyn::IsolationRecord devices = lead_plug();
    for (const Case& cs : cases) {
        const int32_t kind = cs.kind;
        SCOPED_TRACE(testing::Message() << "kind " << kind << " law " << cs.code);
        SectionedMember a = bearing_member(kind, cs.code);
        const int only = 1;   // the section's only component
        a.slot(only, 3) = 1.0;
        a.slot(only, 6) = D;
        a.slot(only, 7) = Kd;
        a.slot(only, 8) = Qd;
        a.slot(only, 9) = GK1 / GK2;
        a.slot(only, 10) = Hr;
        a.isolators.devices = &devices;
        Type5 ref(cs.law);
        dyn::MemberMatrix K0;
        ASSERT_EQ(a.init(K0), 0);
        // The translations the bearing shares with the member: its shear
        // (both kinds) and, for the macro element with its own length as
        // the bearing's, the axial spring.
        std::vector<int> rows{2, 3, 8, 9};
        if (kind == dyn::INTERNAL_ISOLATOR_MACRO) rows = {1, 2, 3, 7, 8, 9};
        bool yielded = false;
        for (const auto& d : cyclic_history()) {
            const dyn::MemberMatrix K5 = ref.matrix();
            const Mat12 K = a.stiffness(9);
            for (int r : rows)
                for (int c : rows) EXPECT_NEAR(at(K, r, c), K5(r, c), 1e-9 * GK1) << r << "," << c;
            std::array<double, 12> du{};
            du[7] = d[0];
            du[8] = d[1];
            if (kind == dyn::INTERNAL_ISOLATOR_MACRO) du[6] = -1e-3;
            const std::array<double, 12> F = a.step(9, du);
            const double Fy0 = ref.member.state_block(8), Fz0 = ref.member.state_block(9);
            ref.step(du);
            // The end forces of the step are the bearing's: its springs'
            // shear forces (not the tangent of the step's start times the
            // step, which overshoots where a spring yields) and its axial
            // spring's stiffness times the step.
            const double dFy = ref.member.state_block(8) - Fy0, dFz = ref.member.state_block(9) - Fz0;
            for (int r : rows) {
                double f5 = 0.0;
                if (r == 2 || r == 8) f5 = r == 8 ? dFy : -dFy;
                else if (r == 3 || r == 9) f5 = r == 9 ? dFz : -dFz;
                else
                    for (int c = 1; c <= 12; ++c) f5 += K5(r, c) * du[std::size_t(c - 1)];
                EXPECT_NEAR(F[std::size_t(r - 1)], f5, 1e-9 * QY) << "force row " << r;
            }
            const dyn::IsolatorSubelement& rec = a.isolators.records.at(1);
            EXPECT_NEAR(rec.Fy, ref.member.state_block(8), 1e-9 * QY);
            EXPECT_NEAR(rec.Fz, ref.member.state_block(9), 1e-9 * QY);
            yielded = yielded || std::abs(rec.Fy) > 1.01 * QY;
        }
        EXPECT_TRUE(yielded);   // the history left the elastic band
    }
}

// n springs of one tangent k at equal angles: Σ k cos² = Σ k sin² = k n/2
// and Σ k cos sin = 0; with k = K1/Σcos² the shear block is K1 I.
TEST_F(Springs, EqualSpringsGiveTheBearingsShearStiffnessInEveryDirection)
{
    for (const int n : {3, 4, 8, 16}) {
        SCOPED_TRACE(testing::Message() << n << " springs");
        dyn::Model_type_table.mss_spring_count = n;
        SectionedMember a = bearing_member(dyn::INTERNAL_ISOLATOR_SHEAR);
        dyn::MemberMatrix K;
        ASSERT_EQ(a.init(K), 0);
        // The spring angles take 2π in single precision (6.283185): the
        // closed form holds to about 1e-7.
        const double tolerance = 1e-6 * GK1;
        EXPECT_NEAR(K(2, 2), GK1, tolerance);
        EXPECT_NEAR(K(3, 3), GK1, tolerance);
        EXPECT_NEAR(K(2, 3), 0.0, tolerance);
        EXPECT_NEAR(K(2, 8), -GK1, tolerance);
        // Axial, torsion and bending of the connection over L/1000.
        EXPECT_NEAR(K(1, 1), E * A / (L / 1000.0), 1e-9 * E * A);
    }
}

// A rigid-body motion of a macro element (translation, rotation about y or
// z about the i end) strains none of its springs once the offsets to the
// spring height are applied.
TEST(IsoStiffOffsetTransform, RigidBodyMotionOfTheMacroElementCarriesNoForce)
{
    dyn::MemberData m = members_fixture::rigid_member(L);
    dyn::ElementData e;
    e.E = E, e.A = A, e.G = 80.0, e.RIX = 5.0, e.RIZ = 7.0;
    dyn::MultiSpringDirections d;
    dyn::MULTI_SPRING_DIRECTIONS(8, d);
    dyn::IsolatorSubelement r;
    dyn::MULTI_SPRING_PROPERTIES(r.springs.props, d, E, A, L, GK1, GK2, QY, r.springs);
    Mat12 K{};
    dyn::MSS_STIFFNESS_SUMS(m12(K), m, e, d, r, L);
    const double no_offset = 0.0, no_force = 0.0;
    dyn::ISO_STIFF_OFFSET_TRANSFORM(m12(K), L / 2.0, no_offset, no_offset, no_force);
    const double t = 1e-3;
    const std::array<std::array<double, 12>, 3> motions = {{
        {0.3, -0.2, 0.1, 0, 0, 0, 0.3, -0.2, 0.1, 0, 0, 0},
        {0, 0, 0, 0, 0, t, 0, L * t, 0, 0, 0, t},       // about z: v = x θ
        {0, 0, 0, 0, t, 0, 0, 0, -L * t, 0, t, 0},      // about y: w = -x θ
    }};
    for (const auto& w : motions) {
        for (int row = 1; row <= 12; ++row) {
            double f = 0.0;
            for (int c = 1; c <= 12; ++c) f += at(K, row, c) * w[std::size_t(c - 1)];
            EXPECT_NEAR(f, 0.0, 1e-9 * E * A / L) << "row " << row;
        }
    }
    // The shear of a rotation about z at the i end alone (the j end held):
    // the springs at mid-height move by θ L/2 against the j end.
    std::array<double, 12> w{};
    w[5] = t;
    double f2 = 0.0;
    for (int c = 1; c <= 12; ++c) f2 += at(K, 2, c) * w[std::size_t(c - 1)];
    EXPECT_NEAR(f2, GK1 * t * L / 2.0, 1e-6 * GK1 * t * L);
}

// Axial compression N couples the shear to the rotations by N, and the
// offsets by half the accumulated shear couple the axial spring to them.
TEST(IsoStiffOffsetTransform, AxialForceAndShearOffsetTerms)
{
    Mat12 K{}, K0{};
    dyn::MemberData m = members_fixture::rigid_member(L);
    dyn::ElementData e;
    e.E = E, e.A = A;
    dyn::MultiSpringDirections d;
    dyn::MULTI_SPRING_DIRECTIONS(4, d);
    dyn::IsolatorSubelement r;
    dyn::MULTI_SPRING_PROPERTIES(r.springs.props, d, E, A, L, GK1, GK2, QY, r.springs);
    dyn::MSS_STIFFNESS_SUMS(m12(K0), m, e, d, r, L);
    K = K0;
    const double N = 500.0, py = 2.0, pz = -1.0;
    dyn::ISO_STIFF_OFFSET_TRANSFORM(m12(K), 0.0, py, pz, N);
    const double ka = E * A / L;
    EXPECT_NEAR(at(K, 2, 6), -N, 1e-9);
    EXPECT_NEAR(at(K, 3, 5), N, 1e-9);
    EXPECT_NEAR(at(K, 8, 12), N, 1e-9);
    EXPECT_NEAR(at(K, 9, 11), -N, 1e-9);
    // Axial spring between u_i + (pz/2) θy_i - (py/2) θz_i and
    // u_j - (pz/2) θy_j + (py/2) θz_j.
    EXPECT_NEAR(at(K, 1, 5), ka * pz / 2.0, 1e-9 * ka);
    EXPECT_NEAR(at(K, 6, 6), ka * py * py / 4.0, 1e-9 * ka);
    EXPECT_NEAR(at(K, 5, 11), ka * pz * pz / 4.0, 1e-9 * ka);
    EXPECT_NEAR(at(K, 2, 2), at(K0, 2, 2), 1e-12 * GK1);
}

// Under linear codes the springs keep their start: the shear forces are K1
// times the accumulated shear deformations, however far they go.
TEST_F(Springs, LinearCodesGiveK1TimesTheAccumulatedShear)
{
    for (const int32_t IANAL : {7, 8}) {
        SectionedMember a = bearing_member(dyn::INTERNAL_ISOLATOR_SHEAR);
        dyn::MemberMatrix K;
        ASSERT_EQ(a.init(K), 0);
        double y = 0.0, z = 0.0;
        for (const auto& d : cyclic_history()) {
            std::array<double, 12> du{};
            du[7] = d[0];
            du[8] = d[1];
            du[1] = -0.25 * d[0];
            a.step(IANAL, du);
            y += d[0] - du[1];
            z += d[1];
            const dyn::IsolatorSubelement& rec = a.isolators.records.at(1);
            EXPECT_DOUBLE_EQ(rec.Fy, GK1 * rec.acc_y);
            EXPECT_DOUBLE_EQ(rec.Fz, GK1 * rec.acc_z);
            EXPECT_NEAR(rec.acc_y, y, 1e-12);
            EXPECT_NEAR(rec.acc_z, z, 1e-12);
        }
        const Mat12 Kt = a.stiffness(IANAL);
        EXPECT_NEAR(at(Kt, 2, 2), GK1, 1e-12 * GK1);
    }
}

// The shear spring has no length: its shear increments are the plain end
// differences whatever the end rotations; the macro element's are less
// half its length times the rotations.
TEST_F(Springs, TheShearSpringTakesThePlainEndDifferences)
{
    SectionedMember a = bearing_member(dyn::INTERNAL_ISOLATOR_SHEAR);
    dyn::MemberMatrix K;
    ASSERT_EQ(a.init(K), 0);
    // End increments: translations y 0.3 / 1.1, z -0.2 / 0.4, axial 0 /
    // 0.05; rotations about x, y, z 0.01, 0.02, 0.03 at i and 0.04, -0.06,
    // 0.09 at j.
    const std::array<double, 12> w{0.0, 0.3, -0.2, 0.01, 0.02, 0.03, 0.05, 1.1, 0.4, 0.04, -0.06, 0.09};
    const double ell = 8.0;
    const dyn::IsolationRecord devices = lead_plug();
    struct Case {
        bool plain;
        double dy, dz;   // hand values
    };
    const Case cases[] = {
        {true, 0.8, 0.6},
        {false, 0.8 - 0.06 * ell / 2.0, 0.6 - (-0.08) * ell / 2.0},
    };
    for (const Case& c : cases) {
        dyn::IsolatorSubelement rec = a.isolators.records.at(1);
        std::array<double, 6> out{};
        for (const int32_t IANAL : {8, 9}) {
            rec = a.isolators.records.at(1);
            if (c.plain)
                dyn::ISOLATOR_SUBELEMENT_STATE_PLAIN(IANAL, a.isolators.directions, rec,
                                                     Vec1<const double>(w.data(), 12), Vec1<double>(out.data(), 6),
                                                     devices);
            else
                dyn::ISOLATOR_SUBELEMENT_STATE(IANAL, a.isolators.directions, ell, rec,
                                               Vec1<const double>(w.data(), 12), Vec1<double>(out.data(), 6), devices);
            EXPECT_NEAR(out[0], 0.05, 1e-15);
            EXPECT_NEAR(out[1], c.dy, 1e-14);
            EXPECT_NEAR(out[2], c.dz, 1e-14);
            EXPECT_NEAR(out[3], 0.03, 1e-15);
            EXPECT_NEAR(out[4], -0.08, 1e-15);
            EXPECT_NEAR(out[5], 0.06, 1e-15);
            EXPECT_NEAR(rec.acc_y, c.dy, 1e-14);
            EXPECT_NEAR(rec.acc_z, c.dz, 1e-14);
            if (IANAL == 8) {
                EXPECT_DOUBLE_EQ(rec.Fy, GK1 * rec.acc_y);
            } else {
                // Below the yield deformation (1.5) every spring is still on
                // k1: the bearing's force is GK1 times the deformation, as
                // nearly as the single-precision 2π of the directions allows.
                EXPECT_NEAR(rec.Fy, GK1 * c.dy, 1e-6 * GK1);
                EXPECT_NEAR(rec.Fz, GK1 * c.dz, 1e-6 * GK1);
            }
        }
    }
}

TEST_F(Springs, ElementsTheSetUpCannotRunAreRefused)
{
    struct Case {
        const char* what;
        int32_t kind, code;
        double K1;
        double fraction;
    };
    const Case cases[] = {
        {"no first stiffness", dyn::INTERNAL_ISOLATOR_SHEAR, 41, 0.0, 0.0},
        {"modified bilinear law on a device the file lacks", dyn::INTERNAL_ISOLATOR_SHEAR, 42, GK1, 0.0},
        {"Kikuchi law on a device the file lacks", dyn::INTERNAL_ISOLATOR_MACRO, 43, GK1, 1.0},
        {"a macro element of no length", dyn::INTERNAL_ISOLATOR_MACRO, 41, GK1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members_fixture::Log log;
        SectionedMember a({c.kind}, {c.fraction}, {END_I, END_J}, L);
        const int f = a.section(1, 1);
        a.code(f, c.code);
        a.slot(f, 1) = c.K1;
        a.slot(f, 3) = 3.0;   // device 3; the isolation file holds none
        a.element.E = E;
        a.element.A = A;
        a.finish();
        dyn::IsolationRecord none;
        a.isolators.devices = &none;
        dyn::MemberMatrix K;
        K.a.fill(1.0);
        EXPECT_EQ(a.init(K), dyn::CODE_ARBITRARY_ISOLATOR);
        EXPECT_EQ(K, dyn::MemberMatrix{});
        EXPECT_NE(log.text().find(" エラー：任意静的縮合型モデルの部材："), std::string::npos);
    }
}

// The axial force that couples the shear to the rotations is the element's
// own: a compression step of δ on a macro element (axial E A/ℓ) adds
// N = E A δ/ℓ to its matrix, and a member whose element has carried no
// axial force has none.
TEST_F(Springs, TheAxialCouplingTakesTheElementsOwnAxialForce)
{
    SectionedMember a = bearing_member(dyn::INTERNAL_ISOLATOR_MACRO);
    dyn::MemberMatrix K0;
    ASSERT_EQ(a.init(K0), 0);
    const Mat12 before = a.stiffness(9);
    EXPECT_EQ(at(before, 2, 6), at(before, 6, 2));
    const double delta = 0.01;
    std::array<double, 12> du{};
    du[6] = -delta;
    a.step(9, du);
    const Mat12 after = a.stiffness(9);
    const double N = E * A / L * delta;
    EXPECT_NEAR(at(after, 2, 6) - at(before, 2, 6), -N, 1e-9 * N);
    EXPECT_NEAR(at(after, 3, 5) - at(before, 3, 5), N, 1e-9 * N);
    EXPECT_NEAR(at(after, 8, 12) - at(before, 8, 12), N, 1e-9 * N);
    EXPECT_NEAR(at(after, 9, 11) - at(before, 9, 11), -N, 1e-9 * N);
}

}  // namespace
