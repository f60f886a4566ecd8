// Choices of coordinates that must not change the motion: a frame turned
// by 90° about the vertical under a ground motion turned by the same
// incidence angle moves as the unturned frame does, turned; and a plane
// frame analysed with the plane's freedoms only moves as in the space
// analysis.
#include <gtest/gtest.h>

#include <cmath>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct Coordinates : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// portal() of the fixture with X and Y exchanged when `in_yz`: the frame then
// stands in the Y-Z plane.
Frame portal_in(bool in_yz)
{
    Frame f = portal(0.002);
    if (!in_yz) return f;
    std::istringstream in(f.structure);
    std::ostringstream out;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n >= 3 && n <= 8) {   // the six node lines: number x y z floor
            std::istringstream l(line);
            double num, x, y, z, floor;
            l >> num >> x >> y >> z >> floor;
            out << num << " " << y << " " << x << " " << z << " " << floor << "\n";
        } else {
            out << line << "\n";
        }
    }
    f.structure = out.str();
    return f;
}

// Runs the portal with consistent member masses and Rayleigh damping; the
// dcalcl data are written again with the plane code and the incidence angle.
struct Outcome {
    std::vector<std::string> disp, absa;
    std::string energy;
};

Outcome run_portal(const fs::path& dir, bool in_yz, int plane, float angle, int analysis)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.analysis = analysis;
    c.steps = 60;
    c.load_mass = 1;
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    const CaseFolder f = write_case(dir, portal_in(in_yz), c);
    const std::vector<int32_t> ints{7, 1, 0, 0, 2, c.iroop, c.load_mass, plane};
    const std::vector<float> reals{12.1f, float(c.steps * double(c.dt)), c.dt, c.ground, 0, 0, 1.0f,
                                   c.eps_v, 0, 0, 0, 0, angle};
    const recio::Result w = casehub::write_control_data((dir / "dcalcl.dat").string(), ints, reals);
    EXPECT_TRUE(w.ok()) << w.message;
    Window win;
    win.setup(f, analysis);
    EXPECT_EQ(win.error, 0);
    win.run(25);
    EXPECT_EQ(win.finished, 1);
    return {records_of(dir / "disp_d.dat"), records_of(dir / "absa_d.dat"), read_file(dir / "engy_d.dat")};
}

TEST_F(Coordinates, TurnedFrameUnderTurnedGroundMotion)
{
    const fs::path dir = scratch();
    for (int analysis : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        const Outcome xz = run_portal(dir / std::to_string(analysis) / "xz", false, 0, 0.0f, analysis);
        const Outcome yz = run_portal(dir / std::to_string(analysis) / "yz", true, 0, 90.0f, analysis);
        ASSERT_EQ(xz.disp.size(), 6u * 60);
        ASSERT_EQ(yz.disp.size(), xz.disp.size());
        ASSERT_EQ(yz.absa.size(), xz.absa.size());
        const double d = peak_of(xz.disp), a = peak_of(xz.absa);
        ASSERT_GT(d, 0.0);
        for (std::size_t r = 0; r < xz.disp.size(); ++r) {
            const auto p = floats_of(xz.disp[r]), q = floats_of(yz.disp[r]);
            // The stored cosine of 90° is about 7.55e-8, not 0: a trace of
            // the ground motion acts out of the turned frame's plane.
            EXPECT_NEAR(q[0], -p[1], 1e-3 * d) << "record " << r;
            EXPECT_NEAR(q[1], p[0], 1e-5 * d) << "record " << r;
            EXPECT_NEAR(q[2], p[2], 1e-5 * d) << "record " << r;
            const auto s = floats_of(xz.absa[r]), t = floats_of(yz.absa[r]);
            EXPECT_NEAR(t[0], -s[1], 1e-3 * a) << "record " << r;
            EXPECT_NEAR(t[1], s[0], 1e-5 * a) << "record " << r;
            EXPECT_NEAR(t[2], s[2], 1e-5 * a) << "record " << r;
        }
        // The energies are scalars: the same lines up to the last digits.
        std::istringstream e1(xz.energy), e2(yz.energy);
        int lines = 0;
        for (std::string l1, l2; std::getline(e1, l1) && std::getline(e2, l2); ++lines)
            for (int k = 1; k < 7; ++k) {
                const double u = std::stod(l1.substr(16 * k, 16)), v = std::stod(l2.substr(16 * k, 16));
                EXPECT_NEAR(u, v, 1e-5 * (std::abs(u) + 1e-3)) << "line " << lines << " kind " << k;
            }
        EXPECT_EQ(lines, 60);
    }
}

TEST_F(Coordinates, PlaneAnalysisMovesAsTheSpaceAnalysis)
{
    const fs::path dir = scratch();
    // out: the direction across the plane, where the space analysis of the
    // turned frame carries the trace of the stored cosine of 90°.
    struct Case { const char* what; bool in_yz; int plane; float angle; int out; };
    for (const Case cs : {Case{"x-z", false, 1, 0.0f, 1}, Case{"y-z", true, 2, 90.0f, 0}}) {
        SCOPED_TRACE(cs.what);
        const Outcome space = run_portal(dir / cs.what / "space", cs.in_yz, 0, cs.angle, 7);
        const Outcome plane = run_portal(dir / cs.what / "plane", cs.in_yz, cs.plane, cs.angle, 7);
        ASSERT_EQ(space.disp.size(), 6u * 60);
        ASSERT_EQ(plane.disp.size(), space.disp.size());
        const double d = peak_of(space.disp);
        ASSERT_GT(d, 0.0);
        for (std::size_t r = 0; r < space.disp.size(); ++r) {
            const auto p = floats_of(space.disp[r]), q = floats_of(plane.disp[r]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(q[k], p[k], (k == cs.out ? 1e-3 : 1e-5) * d) << "record " << r << " dir " << k;
            EXPECT_EQ(q[cs.out], 0.0f) << "record " << r;
        }
    }
}

}  // namespace
