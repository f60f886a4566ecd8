// The members' forces of an iteration from their laws: the pass on its
// own (the law's increment in place of the tangent's, every state put back)
// and springs of the kinematic trilinear and bilinear rules driven through
// partial reversals by the static driver, against the parallel form of
// elastic-perfectly-plastic springs worked by hand in the law fixture; the
// slip rules' springs in coarse cyclic steps against their rules in fine
// sub-steps.
#include "statsolve/core/driver/law_forces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/members/static_springs.h"
#include "statsolve/core/tests/law_fixture.h"
#include "statsolve/core/tests/loops_fixture.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

using loopfix::Model;

// A type-8 spring along x of code 70 (the trilinear rule in x): K1 100 to
// Q1 1, K2 10 to Q2 2, K3 1; δ1 = 0.01, δ2 = 0.11.
constexpr double K1 = 100.0, K2 = 10.0, K3 = 1.0, Q1 = 1.0, Q2 = 2.0;

Model x_spring()
{
    Model md({8});
    dyn::ElementData& e = md.elements(1);
    e.NM_TYPE = 70;
    const double places[7] = {0.0, K1, K2, K3, Q1, Q2, 500.0};
    for (int k = 1; k <= 6; ++k) e.place(k) = places[k];
    statsolve::ELEM_T8_INIT_STATIC(md.members(1), md.elements(1), md.links(1), md.K(1));
    dyn::to_node_freedoms(md.K(1), md.members(1), 1, md.axes_view(), md.nodes, md.parameter);
    md.control.type_analysis = 9;
    return md;
}

// The pass for a trial increment of the j end in x, from rest: the vector
// holds minus the tangent's force (as ELEMENT_FORCES_ALL_STATIC leaves it)
// and the pass turns it into minus the law's. Past δ1 the law's force is
// Q1 + K2 (d - δ1), the tangent's K1 d; within δ1 both are K1 d.
TEST(SubtractLawDefectsStatic, TurnsTheTangentsForceIntoTheLaws)
{
    fixture::LogCapture log(testkit::scratch());
    struct Row { double d, law; };
    const Row rows[] = {{0.004, K1 * 0.004}, {0.05, Q1 + K2 * (0.05 - 0.01)}, {0.2, Q2 + K3 * (0.2 - 0.11)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d);
        Model md = x_spring();
        const statsolve::IncrementModel im = loopfix::increment_model(md);
        md.disp_step = {r.d, 0.0, 0.0, 0.0, 0.0, 0.0};
        std::vector<double> vector(6, 0.0);
        vector[0] = -K1 * r.d;   // node 2, x: the tangent's force left the vector
        statsolve::SUBTRACT_LAW_DEFECTS_STATIC(im, Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                               Vec1<double>(vector));
        EXPECT_NEAR(vector[0], -r.law, 1e-12);
        for (std::size_t k = 1; k < 6; ++k) EXPECT_EQ(vector[k], 0.0);
    }
}

// What the pass runs on is put back bit for bit: the member's record, its
// spring state and its committed end forces, on the spring's first step
// (whose rule starts there) and past yield alike.
TEST(SubtractLawDefectsStatic, LeavesEveryStateAsItFoundIt)
{
    fixture::LogCapture log(testkit::scratch());
    Model md = x_spring();
    const statsolve::IncrementModel im = loopfix::increment_model(md);
    for (const double d : {0.05, 0.3}) {
        SCOPED_TRACE(d);
        md.disp_step = {d, 0.0, 0.0, 0.0, 0.0, 0.0};
        const dyn::MemberData member = md.members(1);
        const dyn::LinkSpringState spring = md.links(1);
        const std::vector<double> committed = md.end_force;
        std::vector<double> vector(6, 0.0);
        statsolve::SUBTRACT_LAW_DEFECTS_STATIC(im, Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                               Vec1<double>(vector));
        for (int k = 1; k <= 18; ++k) EXPECT_EQ(md.members(1).state_block(k), member.state_block(k)) << k;
        const dyn::LinkSpringState& now = md.links(1);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(now.force(k), spring.force(k));
            EXPECT_EQ(now.force_prev(k), spring.force_prev(k));
        }
        EXPECT_EQ(now.k_first, spring.k_first);
        EXPECT_EQ(now.k_second, spring.k_second);
        EXPECT_EQ(now.word25, spring.word25);
        EXPECT_EQ(now.word26, spring.word26);
        EXPECT_EQ(now.rule_reals, spring.rule_reals);
        EXPECT_EQ(now.shear.memory_words, spring.shear.memory_words);
        EXPECT_EQ(md.end_force, committed);
        // Commit a first increment, so that the second row starts past yield.
        loopfix::commit_member(md, 1, 9);
    }
}

// Below the elasto-plastic codes the springs grow linearly: no member's
// force is a law's, and the pass leaves the vector alone.
TEST(SubtractLawDefectsStatic, LinearAndGeometricAnalysesKeepTheTangentsForces)
{
    fixture::LogCapture log(testkit::scratch());
    for (const int code : {7, 8}) {
        SCOPED_TRACE(code);
        Model md = x_spring();
        md.control.type_analysis = code;
        EXPECT_FALSE(statsolve::law_member(md.members(1), code));
        const statsolve::IncrementModel im = loopfix::increment_model(md);
        md.disp_step = {0.3, 0.0, 0.0, 0.0, 0.0, 0.0};
        std::vector<double> vector(6, 0.0);
        statsolve::SUBTRACT_LAW_DEFECTS_STATIC(im, Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                               Vec1<double>(vector));
        for (const double v : vector) EXPECT_EQ(v, 0.0);
    }
    Model md = x_spring();
    md.members(1).inactive = 1;
    EXPECT_FALSE(statsolve::law_member(md.members(1), 9));
}

using namespace drvfix;

struct LawDriver : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
    // A fresh case of the one spring (spring_structure) pushed through the
    // stages at node 2 in the direction of its law; its folder.
    fs::path spring_case(int type, int code, const slipfix::Places& places, const std::vector<DispStage>& stages)
    {
        statsolve::Static_run.reset();
        reset_all();
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = spring_structure(type, code, places);
        const int dof = type == 2 ? 2 : 1;
        c.sload1 = point_load(2, dof, 1.0);
        c.disps = stages;
        for (DispStage& st : c.disps) st.dof = dof;
        write_static_case(dir, c, 3);
        return dir;
    }
};

// Partial reversals: out onto the third branch, back by less than the
// second branch's length, out again, a reversal inside the elastic range
// (less than 2 δ1), then far the other way and back, each stage in steps
// that pass break points inside themselves. Under displacement control
// (a unit load at node 2) the load factor is the spring's force: at every
// step the law's, as the parallel form gives it at the step's deformation.
// The origin-oriented rule (code 27, no third break: its third slope runs
// on) likewise, and in coarse steps, against its curve in closed form: the
// skeleton beyond the largest deformation so far, the line through the
// origin and the skeleton's point there inside it.
TEST_F(LawDriver, TrilinearSpringsFollowTheirLawsThroughPartialReversals)
{
    // The law's force at each step's deformation, the step committed.
    using Law = std::function<double(double)>;
    auto iwan = [](double k2, double q2) -> Law {
        return [law = lawfix::IwanSpring(K1, k2, K3, Q1, q2)](double d) mutable {
            law.commit(d);
            return law.force(d);
        };
    };
    auto origin = []() -> Law {
        return [m = 0.0](double d) mutable {
            m = std::max(m, std::abs(d));
            return springs::shear_origin::law_force(
                d, m, [](double a) { return springs::trilinear(a, K1, Q1, K2, Q2, K3); });
        };
    };
    const std::vector<DispStage> partial = {{15, 2, 1, 0.02},  {5, 2, 1, -0.012}, {5, 2, 1, 0.03},
                                            {3, 2, 1, -0.004}, {7, 2, 1, -0.05},  {2, 2, 1, 0.007},
                                            {10, 2, 1, 0.05}};
    // Steps that pass two breaks from rest, the origin line's far end and
    // the mirrored branch, both of the line's ends, the unloading point.
    const std::vector<DispStage> coarse = {{1, 2, 1, 0.3}, {1, 2, 1, -0.7}, {2, 2, 1, 0.45}, {3, 2, 1, -0.1},
                                           {1, 2, 1, 1.0}};
    struct Row { int type, code; std::function<Law()> law; const std::vector<DispStage>& stages; };
    const Row rows[] = {{8, 70, [&] { return iwan(K2, Q2); }, partial},
                        {2, 21, [&] { return iwan(K2, Q2); }, partial},
                        {2, 24, [&] { return iwan(K1, Q1); }, partial},
                        {2, 27, origin, partial},
                        {2, 27, origin, coarse}};
    for (const Row& r : rows) {
        const std::vector<DispStage>& stages = r.stages;
        SCOPED_TRACE(testing::Message() << "type " << r.type << " code " << r.code);
        const fs::path dir = spring_case(r.type, r.code, {0, K1, K2, K3, Q1, Q2, 500}, stages);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        Law law = r.law();
        double d = 0.0;
        int step = 0;
        for (const DispStage& st : stages)
            for (int k = 0; k < st.steps; ++k) {
                SCOPED_TRACE(testing::Message() << "step " << ++step);
                w.run(1, 1);
                ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
                d += st.amp;
                EXPECT_NEAR(w.s1.back(), law(d), 1e-6 * Q2);
            }
        w.finish();
    }
}

void init3_static(dyn::ShearSpringState& s, const dyn::ElementData& e)
{
    statsolve::SHEAR_RULE_INIT_3_STATIC(1, dyn::own_spring_params(s, e), s);
}
void step3_static(dyn::ShearSpringState& s, double dx, double x) { statsolve::SHEAR_RULE_SSLIP3_STEP_STATIC(s, 1, dx, x); }

// The slip rules of the link springs (x: decades 2 to 6) and the shear
// springs (y: the S-shaped slip codes 25 and 26) as the driver's cases
// take them, and the same rules called directly (slip_alone_fixture.h).
// The type-8 set-up gives decade 2 a third stiffness of place 2.
struct SlipSpring {
    int type, code;
    slipfix::Places places;
    std::function<slipfix::Spring()> alone;
};
std::vector<SlipSpring> slip_springs()
{
    using namespace slipfix;
    const Places sslip_link = {0, 100, 10, 1, 10, 0, 500};
    return {
        {8, 20, sslip_link, [] { return s_slip_alone(100, 10, 10, 10); }},
        {8, 30, kSlipSTri, [] { return slip_decade_alone(3, kSlipSTri); }},
        {8, 40, kSlipBox, [] { return slip_decade_alone(4, kSlipBox); }},
        {8, 50, kSlipBi, [] { return slip_decade_alone(5, kSlipBi); }},
        {8, 60, kSlipTri, [] { return slip_decade_alone(6, kSlipTri); }},
        {2, 25, kSslip, [] { return s_slip_alone(100, 10, 1, 10); }},
        {2, 26, kSslip3, [] { return s_slip3_alone(kSslip3, init3_static, step3_static); }},
    };
}

// The slip rules of the link springs (x: decades 2 to 6) and the shear
// springs (y: the S-shaped slip codes 25 and 26) through a cyclic history
// in steps of up to 3.5 first-break deformations that reverse on yielded
// and slipping branches and pass several breaks each: under displacement
// control the load factor is the spring's force, at every step the rule's
// own called directly in 20000 equal sub-steps of every step
// (slip_alone_fixture.h, whose fine path is within 4e-5 of the peak of its
// law), here to 2e-4 of the peak: the iterations' convergence test leaves
// up to 6e-5 of it at the reversing steps, which iterate from a soft
// tangent onto a stiff branch.
TEST_F(LawDriver, SlipSpringsEndEveryStepOnTheirLaws)
{
    using namespace slipfix;
    // The fixture's history in the ten stages a case holds, each leg in
    // equal steps of up to kStep: legs of sixteenths in powers of two of
    // steps, so that the case's single-precision increments are exact.
    const double targets[] = {0.625, -0.4375, 1.375, -1.375, 0.1875, 2.625, -0.6875, 3.0, -3.0, 3.25};
    std::vector<DispStage> stages;
    std::vector<double> ends;   // the deformations the driver reaches, step by step
    double x = 0.0;
    for (const double t : targets) {
        int n = 1;
        while (std::abs(t - x) / n > kStep) n *= 2;
        stages.push_back({n, 2, 1, (t - x) / n});
        for (int k = 1; k <= n; ++k) ends.push_back(x + (t - x) * k / n);
        x = t;
    }
    for (const SlipSpring& r : slip_springs()) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " code " << r.code);
        const fs::path dir = spring_case(r.type, r.code, r.places, stages);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        const std::vector<double> law = forces(r.alone(), ends, kSub);
        double peak = 0.0;
        for (const double f : law) peak = std::max(peak, std::abs(f));
        for (std::size_t i = 0; i < ends.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1 << " at " << ends[i]);
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            EXPECT_NEAR(w.s1.back(), law[i], 2e-4 * peak);
        }
        w.finish();
    }
}

// The same springs from rest in short equal steps (0.00025, 0.0004,
// 0.0007: the step the driver under displacement control adds each time)
// out to a peak, back through the slip and to the peak again, where the
// rests of the springs' steps past a break lie below what a step's shares
// resolve: the run ends, and every step's load factor is the rule's own
// driven in sub-steps of 5e-7 at most to 2e-5 of the peak (the fine path's
// own error is up to 1.1e-5, the box-type slip's).
TEST_F(LawDriver, SlipSpringsReturningToTheirPeaksInShortStepsEndOnTheirLaws)
{
    using namespace slipfix;
    for (const Return& ret : kReturns)
        for (const double h : kShortSteps) {
            // The case holds its step in single precision.
            const StepPath path = return_to_peak(static_cast<float>(h), ret);
            std::vector<DispStage> stages;
            for (std::size_t l = 0; l < path.legs.size(); ++l) stages.push_back({path.legs[l], 2, 1, path.signs[l] * h});
            for (const SlipSpring& r : slip_springs()) {
                SCOPED_TRACE(testing::Message() << "type " << r.type << " code " << r.code << ", peak " << ret.P
                                                << " back " << ret.back << ", steps of " << h);
                const fs::path dir = spring_case(r.type, r.code, r.places, stages);
                Window w(3);
                w.setup();
                ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
                const std::vector<double> law = fine_forces(r.alone(), path.ends, 5e-7);
                double peak = 0.0, apart = 0.0;
                for (const double f : law) peak = std::max(peak, std::abs(f));
                for (std::size_t i = 0; i < path.ends.size(); ++i) {
                    w.run(1, 1);
                    ASSERT_EQ(w.error, 0) << "step " << i + 1 << "\n" << read_file(dir / "SOUTPUT");
                    apart = std::max(apart, std::abs(w.s1.back() - law[i]));
                    ASSERT_NEAR(w.s1.back(), law[i], 2e-5 * peak) << "step " << i + 1 << " at " << path.ends[i];
                }
                w.finish();
                std::cout << "type " << r.type << " code " << r.code << ", peak " << ret.P << " back " << ret.back
                          << ", steps of " << h << ": " << path.ends.size() << " steps, apart " << apart / peak
                          << " of the peak\n";
            }
        }
}

// A fibre buckling member (type 18) from the fixed node 1 to node 2 (400
// cm along x), node 2 free along it, pulled under displacement control in
// steps of 0.7 of its yield elongation ey to 4.2 ey and back to 0 through
// the reversal, without and with geometric terms (hand-off types 3 and 4,
// codes 9 and 10): the load factor is its axial force, which is the closed
// form of its half chain's parts in series, four elastic segments of 0.12
// of its length and the fibre segment of 0.02 whose four bilinear fibres
// harden kinematically at Ef / 100. Its fibres lie far out (I = 1e5), so
// that the compression that ends the history is far below buckling; the
// bow the set-up lays in (4 mm) straightens under the force by less than
// 1e-6 of Ny, the tolerance.
TEST_F(LawDriver, FibreBraceFollowsItsSeriesLawThroughTheReversal)
{
    const double E = 2.0e4, A = 10.0, a = 100.0, I = A * a * a, L = 400.0, fy = 30.0;
    const double seg = 4.0 * 0.11999999731779099 * L / (E * A), sec = 0.019999999552965164 * L;
    const double k = 0.5 / (seg + sec / (E * A)), k_after = 0.5 / (seg + sec / (0.01 * E * A));
    const double Ny = A * fy, ey = Ny / k;
    std::ostringstream sections;
    sections.precision(17);
    sections << "1\n1 4 1";
    for (int c = 2; c <= 20; ++c) sections << " 0";
    sections << "\n";
    int n = 0;
    for (const double y : {-a, a})
        for (const double z : {-a, a})
            sections << ++n << " 1 " << A / 4 << " " << y << " " << z << " " << E << " " << E / 100 << " " << fy
                     << " " << E / 2.6 << " 0 0\n";
    std::ostringstream structure;
    structure.precision(17);
    structure << "1\nfibre brace\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
              << "2 0 -1 -1 -1 -1 -1\n13 " << E << " " << E / 2.6 << " " << A << " 0 " << I << " " << I
              << " 0 0 0 0 200 50 50 1\n1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    const std::vector<DispStage> stages = {{6, 2, 1, 0.7 * ey}, {6, 2, 1, -0.7 * ey}};
    for (const int handoff : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "hand-off type " << handoff);
        statsolve::Static_run.reset();
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", sections.str());
        StaticCase c;
        c.structure = structure.str();
        c.sload1 = point_load(2, 1, 1.0);
        c.disps = stages;
        c.extra = {{"fiberm", "fiberm.dat"}};
        write_static_case(dir, c, handoff);
        Window w(handoff);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        // Kinematic bilinear: k, then k_after, with an elastic range of 2 Ny.
        lawfix::IwanSpring law(k, k, k_after, Ny, Ny);
        double e = 0.0;
        int step = 0;
        for (const DispStage& st : stages)
            for (int s = 0; s < st.steps; ++s) {
                SCOPED_TRACE(testing::Message() << "step " << ++step);
                w.run(1, 1);
                ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
                e += st.amp;
                law.commit(e);
                EXPECT_NEAR(w.s1.back(), law.force(e), 1e-6 * Ny) << "e / ey " << e / ey;
            }
        w.finish();
    }
}

}  // namespace
