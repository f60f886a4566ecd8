// The static member loops on small models written here: forces against the
// member matrix times the increments, the rigid-floor master form against
// kinematics written out in the test, the energy of a linear member against
// ½ uᵀ K u, and the tangent and state dispatch by element type.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/setup/element_setup.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/tests/loops_fixture.h"

namespace {

using dyn::ElementData;
using dyn::MemberData;
using dyn::MemberMatrix;
using loopfix::Model;
using loopfix::some_increments;

TEST(ElementForcesAllStatic, SubtractsMatrixProductsAndPassesOverTypesWithoutForces)
{
    // Types along a chain; 1, 0 and every two-node type whose matrix is
    // assembled (2 to 5, 7, 8, 9, the Voigt damper) add forces.
    struct Case { int type; double damper_switch; bool adds; };
    const Case cases[] = {{1, 0, true}, {0, 0, true}, {3, 0, true}, {2, 0, true}, {8, 0, true},
                          {6, 0.5, true}, {6, 0.4, false}, {7, 0, true}, {9, 0, true}, {10, 0, false},
                          {20, 0, false}, {35, 0, false}, {75, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " switch " << c.damper_switch);
        Model md({1, c.type, 1});
        md.build_matrices();
        md.elements(1).AMPZ = c.damper_switch;
        md.disp_step = some_increments(md.n_eq, 0.1);
        std::vector<double> v(md.n_eq, 1.0), ref(md.n_eq, 1.0);
        for (int m = 1; m <= 3; ++m) {
            if (m == 2 && !c.adds) continue;
            for (int r = 1; r <= 12; ++r) {
                const int p = md.members(m).end_unknown(r);
                if (p <= 0) continue;
                for (int s = 1; s <= 12; ++s) {
                    const int q = md.members(m).end_unknown(s);
                    if (q > 0) ref[p - 1] -= md.K(m)(r, s) * md.disp_step[q - 1];
                }
            }
        }
        int status = -1;
        statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 3, md.elements,
                                             Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                             md.axes_view(), Vec1<double>(v), status);
        ASSERT_EQ(status, 0);
        for (int i = 0; i < md.n_eq; ++i) EXPECT_NEAR(v[i], ref[i], 1e-9 * (1 + std::abs(ref[i]))) << i;
    }
}

// The member force product against the row-by-row sums it stands for, to
// the last bit: terms of magnitudes 1e-3 to 1e3 of either sign, whose sums
// change with their order.
TEST(ElementForceT01Static, EqualsTheRowByRowSumsToTheBit)
{
    MemberMatrix K;
    std::array<double, 12> d{}, f{};
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            K(r, c) = double((7 * r + 13 * c) % 17 - 8) * std::pow(10.0, double((r + 2 * c) % 7 - 3)) / 3.0;
    for (int j = 0; j < 12; ++j) d[std::size_t(j)] = double((5 * j) % 11 - 5) * std::pow(10.0, double(j % 5 - 2)) / 7.0;
    statsolve::ELEMENT_FORCE_T01_STATIC(K, Vec1<const double>(d.data(), 12), Vec1<double>(f.data(), 12));
    for (int i = 1; i <= 12; ++i) {
        double row = 0.0;
        for (int j = 1; j <= 12; ++j) row += K(i, j) * d[std::size_t(j - 1)];
        EXPECT_EQ(f[std::size_t(i - 1)], row) << "row " << i;
    }
}

TEST(ElementForcesAllStatic, InactiveMembersAndNoMembersChangeNothing)
{
    Model md({1, 1});
    md.build_matrices();
    md.disp_step = some_increments(md.n_eq, 0.1);
    md.members(1).inactive = 1;
    md.members(2).inactive = 1;
    md.members(2).member_code(5) = -1;
    std::vector<double> v(md.n_eq, 2.0);
    int status = -1;
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 2, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(v), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(v, std::vector<double>(md.n_eq, 2.0));
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 0, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(v), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(v, std::vector<double>(md.n_eq, 2.0));
}

// End j of member 1 is a rigid-floor slave: its forces reach the right-hand
// side in master form exactly once, Mz += a Fx + b Fy over the slave's own
// forces K (R d), with R the slave kinematics ux += a θz, uy += b θz.
TEST(ElementForcesAllStatic, RigidFloorSlaveEndForcesInMasterFormOnce)
{
    Model md({1});
    md.parameter.rigid_floor_flag = 1;
    md.nodes(2).floor_group = 1;
    const double a = 35.0, b = -12.0;
    md.nodes(2).floor_offset(1) = a;
    md.nodes(2).floor_offset(2) = b;
    dyn::MemberMatrix local;
    int status = 0;
    statsolve::ELASTIC_BEAM_STIFF_STATIC(md.members(1), md.elements(1), dyn::mat12(local), status);
    md.build_matrices();
    md.disp_step = some_increments(6, 0.05);
    std::array<double, 12> u{};
    for (int k = 1; k <= 6; ++k) u[6 + k - 1] = md.disp_step[k - 1];
    u[6] += a * u[11];
    u[7] += b * u[11];
    std::array<double, 12> f{};
    for (int r = 1; r <= 12; ++r)
        for (int s = 1; s <= 12; ++s) f[r - 1] += local(r, s) * u[s - 1];
    f[11] += a * f[6] + b * f[7];
    std::vector<double> v(6, 0.0);
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 1, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(v), status);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(v[k - 1], -f[6 + k - 1], 1e-9 * (1 + std::abs(f[6 + k - 1]))) << k;
}

// A linear member loaded in one step from rest stores ½ uᵀ K u, and its
// section forces become K u (end i negated).
TEST(CalStressOneStatic, EnergyOfALinearMemberIsHalfUKU)
{
    Model md({1, 12});
    md.build_matrices();
    md.disp_step = some_increments(md.n_eq, 0.02);
    double energy = 0.0, ref = 0.0;
    for (int m = 1; m <= 2; ++m) {
        statsolve::CAL_STRESS_ONE_STATIC(m, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                         Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node, energy);
        std::array<double, 12> u{};
        for (int k = 1; k <= 12; ++k) {
            const int e = md.members(m).end_unknown(k);
            u[k - 1] = e > 0 ? md.disp_step[e - 1] : 0.0;
        }
        for (int r = 1; r <= 12; ++r) {
            double f = 0.0;
            for (int s = 1; s <= 12; ++s) f += md.K(m)(r, s) * u[s - 1];
            ref += 0.5 * u[r - 1] * f;
            const double section = r <= 6 ? -md.members(m).state_block(r) : md.members(m).state_block(r);
            EXPECT_NEAR(section, f, 1e-9 * (1 + std::abs(f)));
        }
    }
    EXPECT_NEAR(energy, ref, 1e-10 * ref);
    // Code 12 has a centre section: the mean of its two ends.
    for (int k = 1; k <= 6; ++k)
        EXPECT_DOUBLE_EQ(md.members(2).state_block(12 + k),
                         (md.members(2).state_block(k) + md.members(2).state_block(6 + k)) * 0.5);
    // A second step of zero increments adds no force and no energy.
    const auto before = md.members(1).state_block;
    std::fill(md.disp_step.begin(), md.disp_step.end(), 0.0);
    const double e0 = energy;
    statsolve::CAL_STRESS_ONE_STATIC(1, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                     Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node, energy);
    EXPECT_EQ(md.members(1).state_block, before);
    EXPECT_EQ(energy, e0);
}

TEST(CalStressOneStatic, LinkSpringForcesFollowItsStiffness)
{
    Model md({8});
    md.elements(1).NM_TYPE = 3;     // y and z springs, linear axial place 6
    md.elements(1).place(1) = 40.0;
    md.elements(1).place(6) = 500.0;
    fixture::LogCapture log(testkit::scratch());
    statsolve::ELEM_T8_INIT_STATIC(md.members(1), md.elements(1), md.links(1), md.K(1));
    dyn::to_node_freedoms(md.K(1), md.members(1), 1, md.axes_view(), md.nodes, md.parameter);
    md.disp_step = {0.01, 0.02, -0.03, 0.0, 0.0, 0.0};
    double energy = 0.0;
    statsolve::CAL_STRESS_ONE_STATIC(1, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                     Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node, energy);
    const double F[3] = {500.0 * 0.01, 40.0 * 0.02, -40.0 * 0.03};
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(md.members(1).state_block(k), F[k - 1], 1e-12);
    EXPECT_NEAR(energy, 0.5 * (F[0] * 0.01 + F[1] * 0.02 - F[2] * 0.03), 1e-12);
    // Below the elasto-plastic analyses the spring stays linear.
    statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 8, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(md.links(1).force(k), F[k - 1], 1e-12);
        EXPECT_NEAR(md.committed()(k, 1), -F[k - 1], 1e-12);
        EXPECT_NEAR(md.committed()(k + 6, 1), F[k - 1], 1e-12);
    }
}

TEST(UpdateElementStatesStatic, DecadeZeroEndForcesFromSectionForces)
{
    const double s[12] = {10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    struct Case { int type; std::array<double, 12> F; bool changes; };
    const Case cases[] = {
        {1, {-10, -2, -3, -4, -5, -6, 7, 8, 9, 11, 12, 13}, true},
        {2, {-10, -2, -3, 0, 0, 0, 10, 2, 3, 0, 0, 0}, true},
        // The truss keeps its j-end forces in the j-end block.
        {3, {-10, -2, -3, 0, 0, 0, 7, 8, 9, 0, 0, 0}, true},
        {4, {-10, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0}, true},
        {7, {-10, -2, -3, 0, 0, 0, 7, 8, 9, 0, 0, 0}, true},
        // The coupling spring's force is in the tangent, so it is committed.
        {9, {-10, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0}, true},
        {6, {}, false}, {10, {}, false}, {20, {}, false}, {33, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Model md({c.type});
        // Member axes turned: x global = member y (a column), to see the image.
        double* A = md.axes.data();
        std::fill(A, A + 18, 0.0);
        for (int e = 0; e < 2; ++e) { A[9 * e + 3] = 1.0; A[9 * e + 1] = -1.0; A[9 * e + 8] = 1.0; }
        for (int k = 1; k <= 12; ++k) md.members(1).state_block(k) = s[k - 1];
        // A shear spring's section forces mirror its spring state.
        if (c.type == 2)
            for (int k = 1; k <= 3; ++k) md.links(1).force(k) = s[k - 1];
        std::fill(md.end_force.begin(), md.end_force.end(), 99.0);
        statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 7, md.nodes, md.members, md.elements,
                                                Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                                md.axes_view(), md.committed(), md.links, md.two_node);
        for (int e = 0; e < 4; ++e) {
            // Global = Λᵀ f with Λ rows (0 1 0), (-1 0 0), (0 0 1).
            const double fx = c.F[3 * e], fy = c.F[3 * e + 1], fz = c.F[3 * e + 2];
            const double g[3] = {-fy, fx, fz};
            for (int k = 0; k < 3; ++k)
                EXPECT_DOUBLE_EQ(md.committed()(3 * e + k + 1, 1), c.changes ? g[k] : 99.0);
        }
    }
}

TEST(UpdateElementStatesStatic, InactiveMemberKeepsEverything)
{
    Model md({1});
    md.members(1).inactive = 1;
    md.members(1).state_block(7) = 5.0;
    md.members(1).stiffness_changed = 1;
    std::fill(md.end_force.begin(), md.end_force.end(), 3.0);
    const MemberData before = md.members(1);
    statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 9, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    EXPECT_EQ(md.members(1), before);
    EXPECT_EQ(md.end_force, std::vector<double>(12, 3.0));
}

TEST(ElementStiffnessAllStatic, DispatchByTypeAndAnalysis)
{
    struct Case { int type, analysis; const char* expect; };  // keep, zero, elastic, geometric, spring
    const Case cases[] = {
        {1, 7, "elastic"}, {1, 9, "keep"}, {1, 8, "geometric"}, {1, 10, "geometric"}, {0, 7, "elastic"},
        {6, 9, "keep"}, {7, 10, "keep"}, {8, 8, "keep"}, {8, 9, "spring"}, {10, 9, "zero"}, {20, 9, "zero"},
        {45, 9, "zero"}, {80, 9, "zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.analysis);
        Model md({c.type});
        md.elements(1).NM_TYPE = 1;
        md.elements(1).place(1) = 40.0;  // the beam's E as well; a spring's k
        md.links(1).values = md.elements(1);
        md.links(1).k_first = 25.0;     // a softened y spring
        md.members(1).state_block(7) = 300.0;  // axial force of the last increment
        md.disp_total = some_increments(6, 0.5);
        md.K(1).a.fill(7.0);
        int status = -1;
        // The mark of a changed slot: set by a pass that stores other terms
        // than the slot's, left clear by one that keeps the slot or stores
        // the very terms it holds (the same pass again).
        const auto pass = [&] {
            statsolve::Tangent_stores.changed = 0;
            statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, c.analysis, md.nodes, md.parameter, md.K,
                                                    md.members, md.elements, Vec1<const double>(md.disp_total),
                                                    md.axes_view(), md.links, md.two_node, status);
            return statsolve::Tangent_stores.changed;
        };
        const std::string e = c.expect;
        EXPECT_EQ(pass(), e == "keep" ? 0 : 1);
        EXPECT_EQ(status, 0);
        const MemberMatrix first = md.K(1);
        EXPECT_EQ(pass(), 0);
        EXPECT_EQ(std::memcmp(md.K(1).a.data(), first.a.data(), sizeof first.a), 0);
        statsolve::Tangent_stores.reset();
        MemberMatrix elastic;
        int s = 0;
        statsolve::ELASTIC_BEAM_STIFF_STATIC(md.members(1), md.elements(1), dyn::mat12(elastic), s);
        if (e == "keep") {
            EXPECT_EQ(md.K(1).a[5], 7.0);
        } else if (e == "zero") {
            for (double x : md.K(1).a) EXPECT_EQ(x, 0.0);
        } else if (e == "elastic") {
            EXPECT_EQ(md.K(1), elastic);
        } else if (e == "spring") {
            EXPECT_EQ(md.K(1)(8, 8), 25.0);
            EXPECT_EQ(md.K(1)(2, 8), -25.0);
        } else {
            // N / Lc on the transverse translations, chord terms on u-v and u-w.
            const double N = 300.0, Lc = 200.0;
            const double chord_v = md.disp_total[1], chord_w = md.disp_total[2];
            const double EA = md.elements(1).E * md.elements(1).A;
            EXPECT_NEAR(md.K(1)(7, 8) - elastic(7, 8), EA * chord_v / (Lc * Lc), 1e-9);
            EXPECT_NEAR(md.K(1)(7, 9) - elastic(7, 9), EA * chord_w / (Lc * Lc), 1e-9);
            EXPECT_GT(md.K(1)(8, 8) - elastic(8, 8), N / Lc);  // 6N/5Lc plus the chord's
            for (int r = 1; r <= 12; ++r)
                for (int q = 1; q <= 12; ++q) EXPECT_NEAR(md.K(1)(r, q), md.K(1)(q, r), 1e-9);
        }
    }
}

TEST(ElementStiffnessAllStatic, InactiveMemberGetsAZeroSlot)
{
    Model md({1});
    md.members(1).inactive = 1;
    md.K(1).a.fill(7.0);
    int status = -1;
    statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, 7, md.nodes, md.parameter, md.K, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), md.axes_view(), md.links, md.two_node, status);
    for (double x : md.K(1).a) EXPECT_EQ(x, 0.0);
}

TEST(ElementStiffnessChangedStatic, EveryFlaggedMemberIsVisited)
{
    fixture::LogCapture log(testkit::scratch());
    // A changed beam first must not end the pass before the code-20 member.
    Model md({1, 20, 20});
    for (int m = 1; m <= 3; ++m) {
        md.members(m).stiffness_changed = 1;
        md.K(m).a.fill(7.0);
    }
    md.members(3).member_code(5) = -1;  // excluded: left alone
    statsolve::ELEMENT_STIFFNESS_CHANGED_STATIC(md.control, 9, md.nodes, md.parameter, md.K, md.members, 3,
                                                md.axes_view());
    EXPECT_EQ(md.K(1).a[0], 7.0);
    for (double x : md.K(2).a) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(md.K(3).a[0], 7.0);
    // At 7 only the log line.
    md.K(2).a.fill(7.0);
    statsolve::ELEMENT_STIFFNESS_CHANGED_STATIC(md.control, 7, md.nodes, md.parameter, md.K, md.members, 3,
                                                md.axes_view());
    EXPECT_EQ(md.K(2).a[0], 7.0);
    EXPECT_NE(log.text().find(" 接線剛性の計算"), std::string::npos);
}

// The whole-model parallel forms equal the member-by-member passes.
TEST(ParallelMemberPasses, EqualTheSerialPasses)
{
    Model serial({1, 1, 12, 1, 6, 1, 1});
    serial.control.type_analysis = 8;
    serial.build_matrices();
    serial.disp_total = some_increments(serial.n_eq, 0.2);
    serial.disp_step = some_increments(serial.n_eq, 0.03);
    serial.members(4).member_code(5) = -1;   // excluded from the tangent pass
    Model parallel = serial;
    double e_serial = 0.0, e_parallel = 0.0;
    for (int m = 1; m <= serial.n_members; ++m)
        statsolve::CAL_STRESS_ONE_STATIC(m, serial.members, serial.nodes, serial.elements,
                                         Vec1<const double>(serial.disp_total), Vec1<const double>(serial.disp_step),
                                         serial.axes_view(), serial.K, serial.links, serial.two_node, e_serial);
    statsolve::CAL_STRESS_PA(parallel.n_members, parallel.members, parallel.nodes, parallel.elements,
                             Vec1<const double>(parallel.disp_total), Vec1<const double>(parallel.disp_step),
                             parallel.axes_view(), parallel.K, parallel.links, parallel.two_node, e_parallel);
    EXPECT_REAL_NEAR(e_parallel, e_serial, 1e-12);
    int status = -1;
    for (int m = 1; m <= serial.n_members; ++m) {
        if (serial.members(m).member_code(5) == -1) continue;
        statsolve::ELEMENT_STIFFNESS_ALL_STATIC(m, serial.control, 8, serial.nodes, serial.parameter, serial.K,
                                                serial.members, serial.elements, Vec1<const double>(serial.disp_total),
                                                serial.axes_view(), serial.links, serial.two_node, status);
    }
    parallel.K(4).a.fill(3.0);
    serial.K(4).a.fill(3.0);
    statsolve::GET_NONLINEAR_STIFF_PA(parallel.control, 8, parallel.nodes, parallel.parameter, parallel.K,
                                      parallel.members, parallel.n_members, parallel.elements,
                                      Vec1<const double>(parallel.disp_total), parallel.axes_view(), parallel.links, parallel.two_node,
                                      status);
    // Member 3 (type 12) has no section tables in this model: it keeps its
    // slot in both passes, and the parallel pass reports it.
    EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_RECORDS);
    statsolve::Member_families.reset();
    for (int m = 1; m <= serial.n_members; ++m) {
        EXPECT_EQ(parallel.members(m), serial.members(m));
        EXPECT_EQ(parallel.K(m), serial.K(m));
    }
}

TEST(StaticLoopsBuilt, TypesTheLoopsCarry)
{
    EXPECT_TRUE(statsolve::static_loops_built(1, 0, 10));
    EXPECT_TRUE(statsolve::static_loops_built(8, 45, 8));
    EXPECT_TRUE(statsolve::static_loops_built(8, 45, 9));   // slip rules too
    EXPECT_TRUE(statsolve::static_loops_built(8, 71, 9));
    EXPECT_TRUE(statsolve::static_loops_built(8, 23, 9));
    EXPECT_TRUE(statsolve::static_loops_built(2, 0, 7));
    EXPECT_TRUE(statsolve::static_loops_built(12, 0, 7));
    EXPECT_TRUE(statsolve::static_loops_built(55, 0, 7));
    EXPECT_TRUE(statsolve::static_loops_built(15, 0, 10));
    EXPECT_TRUE(statsolve::static_loops_built(20, 0, 9));
    EXPECT_TRUE(statsolve::static_loops_built(6, 0, 9));
    for (int type : {3, 4, 5, 7, 9}) EXPECT_TRUE(statsolve::static_loops_built(type, 0, 10)) << type;
}

}  // namespace
