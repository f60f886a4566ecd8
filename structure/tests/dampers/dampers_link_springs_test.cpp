// Link springs of types 7, 8 and 9: the direction table of type 8 (matrix
// freedoms and the components its rule runs on, one direction throughout),
// the forces of a rule written here, the type-7 force and work against the
// closed form of a linear spring, and the coupled-damping coefficients.
#include "structure/dampers/link_springs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "structure/hysteresis/shear_trilinear.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

using Vec12 = std::array<double, 12>;
Vec1<double> v12(Vec12& a) { return Vec1<double>(a.data(), 12); }
Vec1<const double> c12(const Vec12& a) { return Vec1<const double>(a.data(), 12); }

dyn::ElementData link(int code, double k, double axial)
{
    dyn::ElementData e;
    e.place(1) = k;
    e.place(2) = 0.3 * k;
    e.place(4) = 1.5;
    e.place(6) = axial;
    e.NM_TYPE = code;
    return e;
}

TEST(LinkSpringT8, DirectionTable)
{
    // code -> the freedoms of the set-up matrix with their stiffness, and the
    // (decade, component) calls of the state update.
    const double k = 40.0, ka = 900.0;
    struct Row { int code; std::map<int, double> diag; std::vector<std::pair<int, int>> calls; };
    const Row rows[] = {
        {0, {{1, k}}, {{0, 1}}},
        {1, {{1, ka}, {2, k}}, {{0, 2}}},
        {2, {{1, ka}, {3, k}}, {{0, 3}}},
        {3, {{1, ka}, {2, k}, {3, k}}, {{0, 2}, {0, 3}}},
        {43, {{1, ka}, {2, k}, {3, k}}, {{4, 2}, {4, 3}}},   // box-type slip on y, then z
        {5, {{1, k}}, {{0, 1}}},                              // digits 4..9 act in x everywhere
        {59, {{1, k}}, {{5, 1}}},
        {21, {{1, ka}, {2, k}}, {{2, 2}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code);
        const dyn::ElementData e = link(r.code, k, ka);
        dyn::LinkSpringState s;
        dyn::MemberMatrix K;
        dyn::ELEM_T8_INIT(s, e, K);
        for (int f = 1; f <= 6; ++f) {
            const double ref = r.diag.count(f) ? r.diag.at(f) : 0.0;
            EXPECT_EQ(K(f, f), ref) << f;
            EXPECT_EQ(K(f + 6, f + 6), ref) << f;
            EXPECT_EQ(K(f, f + 6), -ref) << f;
        }
        std::vector<std::pair<int, int>> calls;
        std::vector<std::pair<double, double>> values;
        Vec12 u{}, du{};
        for (int i = 0; i < 12; ++i) {
            u[i] = 0.1 * (i + 1);
            du[i] = 0.01 * (i + 1) * (i + 1);
        }
        dyn::UPDATE_STATE_T8(s, c12(u), c12(du),
                             [&](int decade, int c, const dyn::ElementData&, double d, double dd, dyn::LinkSpringState&) {
                                 calls.emplace_back(decade, c);
                                 values.emplace_back(d, dd);
                             });
        EXPECT_EQ(calls, r.calls);
        for (std::size_t q = 0; q < calls.size(); ++q) {
            const int c = calls[q].second;
            EXPECT_NEAR(values[q].first, u[c + 5] - u[c - 1], 1e-15);
            EXPECT_NEAR(values[q].second, du[c + 5] - du[c - 1], 1e-15);
        }
        // The stiffness pass repeats the set-up pattern from the current reals.
        dyn::MemberMatrix T;
        dyn::ELEM_T8_STIFFNESS(s, e, T);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) EXPECT_EQ(T(i, j), K(i, j));
    }
}

TEST(LinkSpringT8, SetUpDefaultsAndStateWords)
{
    struct Row { int code; double place3, place5; int word; };
    const dyn::ElementData base = link(0, 40.0, 900.0);
    const Row rows[] = {{0, 12.0, 150.0, 0}, {20, 12.0, 150.0, 0}, {10, 0.0, 0.0, 0},
                        {30, 0.0, 0.0, -1}, {63, 0.0, 0.0, -1}, {70, 0.0, 0.0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        dyn::ElementData e = base;
        e.NM_TYPE = r.code;
        dyn::LinkSpringState s;
        dyn::MemberMatrix K;
        dyn::ELEM_T8_INIT(s, e, K);
        EXPECT_EQ(s.values.place(3), r.place3);
        EXPECT_EQ(s.values.place(5), r.place5);
        EXPECT_EQ(e.place(3), 0.0);   // the shared record stays as read
        EXPECT_EQ(s.word25, r.word);
        EXPECT_EQ(s.word26, r.word);
    }
}

TEST(LinkSpringT8, ForcesFollowTheRuleAndCloseTheLoopEnergy)
{
    // An elastic-perfectly-plastic rule written here (yield force Fy), run
    // through a full cycle on y: the end forces of each step are the rule's
    // force at the step start, and the work summed from them is the area of
    // the loop, 4 Fy (umax - Fy/k).
    const double k = 50.0, Fy = 20.0, umax = 1.6;
    const dyn::ElementData e = link(51, k, 1000.0);
    dyn::LinkSpringState s;
    dyn::MemberMatrix K;
    dyn::ELEM_T8_INIT(s, e, K);
    auto rule = [&](int, int c, const dyn::ElementData&, double, double dd, dyn::LinkSpringState& st) {
        const double trial = st.force(c) + k * dd;
        st.force(c) = std::clamp(trial, -Fy, Fy);
        st.k_first = std::abs(trial) >= Fy ? 0.0 : k;
    };
    const int n = 4000;
    double u_prev = 0.0, work = 0.0;
    for (int i = 1; i <= n; ++i) {
        // 0 -> umax first, then the cycle umax -> -umax -> umax, which alone
        // is counted.
        const double t = static_cast<double>(i) / n;
        const double u = t <= 0.2 ? umax * t / 0.2 : umax * std::cos(2.0 * std::numbers::pi * (t - 0.2) / 0.8);
        Vec12 u0{}, du{}, F{}, dF{};
        u0[7] = u_prev;
        du[7] = u - u_prev;
        dyn::UPDATE_STATE_T8(s, c12(u0), c12(du), rule);
        dyn::ELEM_FORCE_T8(s, e, c12(du), true, v12(F), v12(dF));
        EXPECT_NEAR(F[7] + dF[7], s.force(2), std::abs(dF[7]) + 1e-12);
        if (t > 0.2) work += (F[7] + 0.5 * dF[7]) * du[7];
        u_prev = u;
    }
    EXPECT_NEAR(work, 4.0 * Fy * (umax - Fy / k), 0.02 * 4.0 * Fy * umax);
}

TEST(LinkSpringT8, WithoutTheRuleTheSpringStaysLinear)
{
    // Analyses that run no rule keep the set-up stiffness for every decade:
    // the stored force is k u and the work ½ k u².
    for (int code : {1, 31, 63}) {
        SCOPED_TRACE(code);
        const double k = 30.0;
        const dyn::ElementData e = link(code, k, 700.0);
        dyn::LinkSpringState s;
        dyn::MemberMatrix K;
        dyn::ELEM_T8_INIT(s, e, K);
        double work = 0.0, u = 0.0;
        for (int i = 1; i <= 10; ++i) {
            Vec12 du{}, F{}, dF{};
            du[7] = 0.05 * i;
            du[6] = 0.01;   // axial
            dyn::ELEM_FORCE_T8(s, e, c12(du), false, v12(F), v12(dF));
            work += (F[7] + 0.5 * dF[7]) * du[7];
            u += du[7];
            EXPECT_EQ(dF[7], k * du[7]);
            EXPECT_EQ(dF[1], -k * du[7]);
            EXPECT_EQ(dF[6], 700.0 * 0.01);
        }
        EXPECT_NEAR(s.force(2), k * u, 1e-12);
        EXPECT_NEAR(s.force(1), 700.0 * 0.1, 1e-12);
        EXPECT_NEAR(work, 0.5 * k * u * u, 1e-9);
    }
}

TEST(LinkSpringT7, ForceAndWorkOfALinearSpring)
{
    // A member along global x with a spring k in x and y: the stored forces
    // are k Δ (tension positive), the work ½ k Δ² summed over the steps.
    Array1<dyn::NodeData> nodes(2);
    dyn::MemberData md;
    md.node_i = 1;
    md.node_j = 2;
    dyn::MemberMatrix K;
    const double k = 25.0;
    for (int f : {1, 2}) {
        K(f, f) += k; K(f + 6, f + 6) += k; K(f, f + 6) -= k; K(f + 6, f) -= k;
    }
    const std::array<double, 9> I{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Mat1<const double> L(I.data(), 3, 3);
    dyn::LinkSpringState s;
    double energy = 0.0, dx = 0.0, dy = 0.0;
    for (int i = 1; i <= 8; ++i) {
        Vec12 dg{};
        dg[6] = 0.02 * i;
        dg[0] = -0.01;
        dg[7] = 0.03;
        const double old_x = s.force(1);
        dyn::ELEM_FORCE_T7(s, md, K, c12(dg), L, L, nodes, c12(dg), energy);
        dx += dg[6] - dg[0];
        dy += dg[7];
        EXPECT_EQ(s.force_prev(1), old_x);
    }
    EXPECT_NEAR(s.force(1), k * dx, 1e-12);
    EXPECT_NEAR(s.force(2), k * dy, 1e-12);
    EXPECT_NEAR(s.j_force(1), k * dx, 1e-12);
    EXPECT_NEAR(energy, 0.5 * k * (dx * dx + dy * dy), 1e-12);
}

TEST(LinkSpringT7, CoupledDampingGrading)
{
    // weight 980 kN: m = 1. place 3 = 0.05, place 7 = 0.03.
    struct Row { int direction; dyn::LinkGrading g; double x, y, z; };
    const Row rows[] = {
        {1, {0, 0, 2.0, 0.4, 3.0, 0.6}, 2 * 0.05 * 2.0, 0, 0},
        {2, {0, 0, 2.0, 0.4, 3.0, 0.6}, 0, 2 * 0.05 * 2.0, 2 * 0.03 * 3.0},
        {2, {1, 1, 2.0, 0.4, 3.0, 0.6}, 0, 2 * 0.05 * 2.0, 2 * 0.03 * 2.0},   // one member: nothing to grade
        {2, {3, 1, 2.0, 0.4, 3.0, 0.6}, 0, 2 * 0.05 * 2.0 * 0.8, 2 * 0.03 * 2.0 * 0.7},
        {2, {3, 2, 2.0, 0.4, 3.0, 0.6}, 0, 2 * 0.05 * 2.0, 2 * 0.03 * 2.0},
        {1, {3, 3, 2.0, 0.4, 3.0, 0.6}, 2 * 0.05 * 2.0 * 1.2, 0, 0},
        {2, {4, 4, 1.0, 0.3, 0.0, 0.0}, 0, 2 * 0.05 * (1 + 0.3 * 2.0 / 3.0), 2 * 0.03},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "n " << r.g.n << " position " << r.g.position);
        dyn::ElementData e;
        e.place(1) = 980.0;
        e.place(3) = 0.05;
        e.place(7) = 0.03;
        e.NM_TYPE = r.direction;
        dyn::MemberMatrix C;
        dyn::COUPLED_DAMPING_T7(dyn::MemberData{}, e, C, r.g);
        const double ref[3] = {r.x, r.y, r.z};
        for (int f = 1; f <= 3; ++f) {
            EXPECT_NEAR(C(f, f), ref[f - 1], 1e-14) << f;
            EXPECT_NEAR(C(f + 6, f), -ref[f - 1], 1e-14) << f;
            EXPECT_TRUE(std::isfinite(C(f, f)));
        }
    }
}

TEST(LinkSpringT9, AxialCoupledDamping)
{
    fixture::LogCapture log{testkit::scratch()};
    dyn::ElementData e;
    e.place(3) = 1.25;
    dyn::MemberMatrix C;
    C(5, 5) = 9.0;
    dyn::COUPLED_DAMPING_T9(dyn::MemberData{}, e, C);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            const double ref = (i == 1 || i == 7) && (j == 1 || j == 7) ? (i == j ? 1.25 : -1.25) : 0.0;
            EXPECT_EQ(C(i, j), ref) << i << "," << j;
        }
    const std::string text = log.text();
    EXPECT_NE(text.find("連結減衰      1.2500"), std::string::npos);
}

// The slip rules of decades 3 to 6 on the y component of a type-8 spring,
// against the same rule driven alone with its parameters by the places the
// decade names (3: 1, 2, 3, 8, 10 and 4, 5; 4: 1, 2, 3, 7, 4, 5, 9 and 8;
// 5: 1, 2, 4; 6: 1 to 5) in 20000 equal sub-steps of each of the spring's
// steps: force, stiffness and state after every step of a cyclic history
// with slip, whose steps pass break points and reverse (the fine path's
// force within 1e-6 of Q2: a sub-step of 1e-5 times a difference of
// tangents below 40 at each break).
TEST(LinkSpringT8, SlipDecadesFollowTheirRulesDrivenAlone)
{
    const double u_path[] = {0.02, 0.05, 0.1, 0.2, 0.1, 0.0, -0.1, -0.25, -0.1, 0.05, 0.15, 0.3, 0.1, -0.3};
    for (const int decade : {3, 4, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "decade " << decade);
        const slipfix::Places p = {0, 40.0, 4.0, 1.0, 1.5, 2.5, 500.0, 0.2, 5.0, 3.0, 30.0};
        const dyn::ElementData e = slipfix::element(10 * decade + 1, p);
        dyn::LinkSpringState s;
        dyn::MemberMatrix K;
        dyn::ELEM_T8_INIT(s, e, K);
        slipfix::SlipDecade alone(decade, p);
        double u_prev = 0.0;
        for (const double u : u_path) {
            Vec12 u0{}, du{};
            u0[7] = u_prev;
            du[7] = u - u_prev;
            dyn::LINK_SPRING_STATE_T8(s, c12(u0), c12(du));
            slipfix::sub_steps(alone, u_prev, u, slipfix::kSub);
            EXPECT_NEAR(s.force(2), alone.F, 2e-3) << "u " << u;
            // A secant's slope follows where the fine path's slip ended.
            EXPECT_NEAR(s.k_first, alone.k, 1e-4 * p[1]) << "u " << u;
            EXPECT_EQ(s.word25, alone.state);
            u_prev = u;
        }
        EXPECT_NE(s.word25, -1);   // the rule has started
    }
}

// The trilinear rule (decade 0, x) after the force pass: monotonic loading
// follows the skeleton k1 to Q1, k2 = place 2 beyond (place 3 defaults to
// place 2, so the third branch is the second): F = Q1 + k2 (u - Q1/k1).
// Decade 7 runs the same rule before the force pass from the forces it
// advances itself, to the same skeleton.
TEST(LinkSpringT8, TrilinearDecadesFollowTheSkeleton)
{
    const double k = 40.0, k2 = 0.3 * k, Q1 = 1.5;
    for (const int code : {0, 70}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        dyn::ElementData e = link(code, k, 0.0);
        if (code == 70) e.place(3) = k2, e.place(5) = 150.0;
        dyn::LinkSpringState s;
        dyn::MemberMatrix K;
        dyn::ELEM_T8_INIT(s, e, K);
        ASSERT_EQ(dyn::link_rule_after_forces(s.values), code == 0);
        double u_prev = 0.0;
        for (int i = 1; i <= 20; ++i) {
            const double u = 0.01 * i;
            Vec12 u0{}, du{}, F{}, dF{};
            u0[6] = u_prev;
            du[6] = u - u_prev;
            if (code == 0) {
                dyn::ELEM_FORCE_T8(s, s.values, c12(du), true, v12(F), v12(dF));
                dyn::LINK_SPRING_STATE_T8(s, c12(u0), c12(du));
            } else {
                dyn::LINK_SPRING_STATE_T8(s, c12(u0), c12(du));
                dyn::ELEM_FORCE_T8(s, s.values, c12(du), true, v12(F), v12(dF));
            }
            const double ref = u <= Q1 / k ? k * u : Q1 + k2 * (u - Q1 / k);
            EXPECT_NEAR(s.force(1), ref, 1e-12) << "u " << u;
            u_prev = u;
        }
        EXPECT_DOUBLE_EQ(s.k_first, k2);
    }
}

}  // namespace
