// Shearmodel's link conversion end to end: the example card files of a
// two-storey, one-bay steel frame and of the same frame in reinforced
// concrete converted, saved by Shearmodel's Save, read by the static and
// dynamic solvers, and pushed laterally by the static solver as Statrun
// runs it, against a plane-frame stiffness calculation written here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <vector>

#include "crossprogram/tests/modesolve_run.h"
#include "crossprogram/tests/static_read.h"
#include "platform/testkit/testkit.h"
#include "builderkit/core/model_writers.h"
#include "builderkit/core/shear_save.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/core/buildlp_convert.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "structure/tests/model/model_fixture.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;

const fs::path EXAMPLES = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "buildlp";

// The frame on line A alone, in the X-Z plane.
sm::LinkSettings frame_a()
{
    sm::LinkSettings s;
    s.direction = 1;
    s.frame = 1;
    return s;
}

// Converts an example and saves it into a fresh case; the case folder.
fs::path converted_and_saved(const sm::LinkSettings& s, sm::SaveOutcome& saved, const char* cards = "steel2.inp")
{
    const fs::path dir = testkit::scratch();
    const sm::ConvertResult r = sm::BUILDLP_CONVERT((EXAMPLES / cards).string(), "", s, smfix::a_time(), {},
                                                    (dir / "_checkfile.out").string(), (dir / "buildlp.out").string());
    EXPECT_EQ(r.code, sm::CONVERT_DONE) << r.error.message;
    casehub::Session session = smfix::load_case(smfix::write_case(dir));
    saved = sm::SAVE_SHEAR_MODEL(session, r.model, r.input, {});
    return dir;
}

// The plane frame by the direct stiffness method, written here: frame
// elements (axial and Euler-Bernoulli bending) over the nodes (x, z), three
// unknowns (u, w, θ) per free node; the feet fixed. Returns u of each node.
struct PlaneFrame {
    struct Bar { int a, b; double EA, EI; };
    std::vector<std::array<double, 2>> at;
    std::vector<bool> fixed;
    std::vector<Bar> bars;

    std::vector<double> sway(const std::vector<double>& px) const
    {
        std::vector<double> f(3 * at.size(), 0.0);
        for (std::size_t i = 0; i < at.size(); ++i) f[3 * i] = px[i];
        const std::vector<double> x = solve(f);
        std::vector<double> u;
        for (std::size_t i = 0; i < at.size(); ++i) u.push_back(x[3 * i]);
        return u;
    }
    // The displacements (u, w, θ per node) under the loads f (3 per node).
    std::vector<double> solve(std::vector<double> f) const
    {
        const std::size_t n = 3 * at.size();
        std::vector<double> K(n * n, 0.0);
        for (const Bar& e : bars) {
            const double dx = at[e.b][0] - at[e.a][0], dz = at[e.b][1] - at[e.a][1];
            const double L = std::hypot(dx, dz), c = dx / L, s = dz / L;
            const double a = e.EA / L, b = 12 * e.EI / (L * L * L), g = 6 * e.EI / (L * L), h = 4 * e.EI / L;
            // Local (axial, transverse, rotation) at both ends.
            const double k[6][6] = {{a, 0, 0, -a, 0, 0},      {0, b, g, 0, -b, g},      {0, g, h, 0, -g, h / 2},
                                    {-a, 0, 0, a, 0, 0},      {0, -b, -g, 0, b, -g},    {0, g, h / 2, 0, -g, h}};
            const double T[6][6] = {{c, s, 0, 0, 0, 0},  {-s, c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                                    {0, 0, 0, c, s, 0},  {0, 0, 0, -s, c, 0}, {0, 0, 0, 0, 0, 1}};
            const std::size_t dof[6] = {3u * e.a, 3u * e.a + 1, 3u * e.a + 2, 3u * e.b, 3u * e.b + 1, 3u * e.b + 2};
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) {
                    double v = 0.0;
                    for (int r = 0; r < 6; ++r)
                        for (int t = 0; t < 6; ++t) v += T[r][p] * k[r][t] * T[t][q];
                    K[dof[p] * n + dof[q]] += v;
                }
        }
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (!fixed[i]) continue;
            for (std::size_t d = 3 * i; d < 3 * i + 3; ++d) {
                for (std::size_t q = 0; q < n; ++q) K[d * n + q] = K[q * n + d] = 0.0;
                K[d * n + d] = 1.0;
                f[d] = 0.0;
            }
        }
        for (std::size_t p = 0; p < n; ++p)   // Gaussian elimination; K is positive definite
            for (std::size_t r = p + 1; r < n; ++r) {
                const double m = K[r * n + p] / K[p * n + p];
                for (std::size_t q = p; q < n; ++q) K[r * n + q] -= m * K[p * n + q];
                f[r] -= m * f[p];
            }
        std::vector<double> x(n, 0.0);
        for (std::size_t p = n; p-- > 0;) {
            double v = f[p];
            for (std::size_t q = p + 1; q < n; ++q) v -= K[p * n + q] * x[q];
            x[p] = v / K[p * n + p];
        }
        return x;
    }
};

// The saved case's lateral loads (static load 2) times `factor` applied in
// one step by the static solver as Statrun runs it, in a case folder of its
// own; the gravity loads (static load 1) are left out.
statsolve::ConsoleRunResult pushed(const fs::path& dir, double factor)
{
    const fs::path run = testkit::scratch();
    drvfix::StaticCase c;
    c.structure = read_file(dir / "struct.dat");
    c.sload2 = read_file(dir / "sload2.dat");
    c.loads = {{1, 0.0, factor}};
    if (fs::exists(dir / "fiberm.dat")) {
        fs::copy_file(dir / "fiberm.dat", run / "fiberm.dat");
        c.extra = {{"fiberm", "fiberm.dat"}};
    }
    drvfix::write_static_case(run, c, 3);
    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(1);
    EXPECT_EQ(r.code, 0) << read_file(run / "SOUTPUT");
    EXPECT_NEAR(r.s2, factor, 1e-6 * factor);   // a single-precision factor
    return r;
}

// The frame of the examples: columns at x 0 and 600, storeys of 350, the
// feet fixed; EA and EI of the columns and of the girders.
PlaneFrame portal(double EAc, double EIc, double EAg, double EIg)
{
    PlaneFrame f;
    f.at = {{0, 0}, {600, 0}, {0, 350}, {600, 350}, {0, 700}, {600, 700}};
    f.fixed = {true, true, false, false, false, false};
    f.bars = {{0, 2, EAc, EIc}, {1, 3, EAc, EIc}, {2, 4, EAc, EIc}, {3, 5, EAc, EIc}, {2, 3, EAg, EIg}, {4, 5, EAg, EIg}};
    return f;
}

// The top sway of the portal under the converted loads: 20 at the 2F
// column tops, 10 at the RF ones, times `factor`.
double top_sway(const PlaneFrame& f, double factor)
{
    const std::vector<double> u = f.sway({0, 0, 20 * factor, 20 * factor, 10 * factor, 10 * factor});
    return std::max(std::abs(u[4]), std::abs(u[5]));
}

// The example's frame: a box column BX-300*12 (D 30, t 1.2 cm), girders
// H-400*200*8*13 (strong axis in the plane), E 2100 t/cm², storeys of 350,
// a bay of 600. The axial forces 30 and 10 of the cards leave 20 on the
// first storey's columns and 10 on the second's, the lateral loads of the
// converted model at the column tops.
TEST(BuildlpFrame, TheStaticSolverPushesTheConvertedFrameAsTheHandCalculation)
{
    sm::SaveOutcome saved;
    const fs::path dir = converted_and_saved(frame_a(), saved);
    ASSERT_TRUE(saved.saved);
    for (const sm::SaveStep& s : saved.steps) EXPECT_EQ(s.status, sm::WRITE_DONE) << s.kind;

    const double E = 2100.0, D = 30.0, t = 1.2, H = 40.0, B = 20.0, tw = 0.8, tf = 1.3;
    const double Ac = D * D - (D - 2 * t) * (D - 2 * t), Ic = (std::pow(D, 4) - std::pow(D - 2 * t, 4)) / 12;
    const double Ag = 2 * B * tf + (H - 2 * tf) * tw;
    const double Ig = (B * std::pow(H, 3) - (B - tw) * std::pow(H - 2 * tf, 3)) / 12;
    const double top = top_sway(portal(E * Ac, E * Ic, E * Ag, E * Ig), 1.0);
    // Rigid girders would give 2 storeys of 2 x 12 E Ic / h³ each.
    ASSERT_GT(top, 2 * 30.0 / (24 * E * Ic / std::pow(350.0, 3)));

    const statsolve::ConsoleRunResult r = pushed(dir, 1.0);
    ASSERT_EQ(r.code, 0);
    EXPECT_NEAR(r.max_disp, top, 1e-6 * top);
    EXPECT_EQ(r.max_node, 10);   // the top of the leeward column
}

// With fibre girders and columns the saved fibre file holds one girder
// section (the three positions of G1 are alike) of nW + 2 nF + 2 = 14
// fibres and one box section of 4 + 2 bx + 2 by = 28, which both solvers
// read, each element pointing at its own section, each section's fibre
// areas summing to the textbook area.
TEST(BuildlpFrame, BothSolversReadTheFibreSectionsOfTheConvertedFrame)
{
    sm::LinkSettings s = frame_a();
    s.modelGirderX = s.modelColumn = 1;
    sm::SaveOutcome saved;
    const fs::path dir = converted_and_saved(s, saved);
    ASSERT_TRUE(saved.saved);
    bool fibres_written = false;
    for (const sm::SaveStep& step : saved.steps) {
        EXPECT_EQ(step.status, sm::WRITE_DONE) << step.kind;
        fibres_written = fibres_written || step.kind == sm::KIND_FIBERM;
    }
    ASSERT_TRUE(fibres_written);

    const double D = 30.0, t = 1.2, H = 40.0, B = 20.0, tw = 0.8, tf = 1.3;
    const double Ac = D * D - (D - 2 * t) * (D - 2 * t), Ag = 2 * B * tf + (H - 2 * tf) * tw;

    crossfix::StaticRead st;
    ASSERT_NO_FATAL_FAILURE(st.run(dir));
    EXPECT_EQ(st.sections_read, 2);

    mfix::SolverModel dy;
    {
        mfix::LogCapture log(dir);
        mfix::solver_read((dir / "struct.dat").string(), dy);
        ASSERT_EQ(dy.error, 0) << log.text();
        dy.fibre.allocate_index(dy.t, dy.p);
        mfix::open_unit5(dir, "fiberm.dat", read_file(dir / "fiberm.dat"));
        ASSERT_EQ(dy.section_pass(0), 0) << log.text();
        recio::close(5);
        dy.fibre.allocate_tables(dy.t, dy.n_sections);
        mfix::open_unit5(dir, "fiberm.dat", read_file(dir / "fiberm.dat"));
        ASSERT_EQ(dy.section_pass(1), 0) << log.text();
        recio::close(5);
    }
    EXPECT_EQ(dy.n_sections, 2);
    for (mfix::SolverModel* m : {static_cast<mfix::SolverModel*>(&st), &dy}) {
        ASSERT_EQ(m->p.nelem, 10);
        for (int e = 1; e <= 10; ++e) {
            SCOPED_TRACE(e);
            // Elements 1, 3 (girder ends), 4, 6 and 7..10 (columns) are
            // fibre elements; 2 and 5, the girders' centre records, elastic.
            const bool centre = e == 2 || e == 5;
            EXPECT_EQ(m->elements(e).M_TYPE == 1, centre);
            if (centre) continue;
            EXPECT_EQ(m->elements(e).N_SECTION(1), e <= 6 ? 1 : 2);
            EXPECT_EQ(m->elements(e).section_fibre_count(1), e <= 6 ? 14 : 28);
        }
        double girder = 0.0, column = 0.0;
        for (int f = 1; f <= 42; ++f) {
            ASSERT_EQ(dyn::fibre_code(Vec1<const double>(m->fibre.FIBRE_TABLE), f), 1);
            (f <= 14 ? girder : column) += dyn::fibre_slot(Vec1<double>(m->fibre.FIBRE_TABLE), f, 12);
        }
        EXPECT_NEAR(girder, Ag, 1e-4 * Ag);
        EXPECT_NEAR(column, Ac, 1e-4 * Ac);
    }
}

// The RC example with fibre girders (RC-40*70, 4-4-D25) and columns
// (RC-60*60, 4-4-12-D25): both solvers read a 4 x 4 concrete grid of
// B x D and the bars of n ab each; a push at a thousandth of the loads
// (the concrete uncracked) sways the frame between the hand values of the
// concrete grid alone (its midpoint rule: B D³ (1 - 1/4²) / 12) and of the
// whole outline with every bar at the faces.
TEST(BuildlpFrame, TheRcExampleIsReadAndPushedWithinItsHandBounds)
{
    sm::LinkSettings s = frame_a();
    s.modelGirderX = s.modelColumn = 1;
    sm::SaveOutcome saved;
    const fs::path dir = converted_and_saved(s, saved, "rc2.inp");
    ASSERT_TRUE(saved.saved);
    for (const sm::SaveStep& step : saved.steps) EXPECT_EQ(step.status, sm::WRITE_DONE) << step.kind;

    const double ab = 5.07;   // D25, cm²
    crossfix::StaticRead st;
    ASSERT_NO_FATAL_FAILURE(st.run(dir));
    EXPECT_EQ(st.sections_read, 2);
    // Girder: 16 concrete fibres and 4 of two bars each; column: 16 and 8.
    double concrete[2] = {0, 0}, bars[2] = {0, 0};
    for (int f = 1; f <= 44; ++f) {
        const int code = dyn::fibre_code(Vec1<const double>(st.fibre.FIBRE_TABLE), f);
        (code == 3 ? concrete : bars)[f <= 20 ? 0 : 1] += dyn::fibre_slot(Vec1<double>(st.fibre.FIBRE_TABLE), f, 12);
    }
    EXPECT_NEAR(concrete[0], 40.0 * 70.0, 1e-3);
    EXPECT_NEAR(concrete[1], 60.0 * 60.0, 1e-3);
    EXPECT_NEAR(bars[0], 8 * ab, 1e-3);
    EXPECT_NEAR(bars[1], 12 * ab, 1e-3);

    const double Ec = 210.0 * std::sqrt(240.0 / 200.0), Es = 2100.0;
    const double Ig = 40.0 * std::pow(70.0, 3) / 12, Ic = std::pow(60.0, 4) / 12;
    const double grid = 1.0 - 1.0 / 16;
    const PlaneFrame soft = portal(Ec * 3600, Ec * Ic * grid, Ec * 2800, Ec * Ig * grid);
    const PlaneFrame stiff = portal(Ec * 3600 + Es * 12 * ab, Ec * Ic + Es * 12 * ab * 30 * 30,
                                    Ec * 2800 + Es * 8 * ab, Ec * Ig + Es * 8 * ab * 35 * 35);
    const double factor = 0.001;
    const statsolve::ConsoleRunResult r = pushed(dir, factor);
    ASSERT_EQ(r.code, 0);
    EXPECT_GT(r.max_disp, top_sway(stiff, factor));
    EXPECT_LT(r.max_disp, top_sway(soft, factor));
}

// The dynamic side: the converted steel frame saved with its masses (the
// axial forces 20 and 10 at the column tops, 1 at every other node, as
// weights) and run by Modesolve, which puts a node's mass on each of its
// free translations. Its first circular frequency is that of the plane
// frame written here with the girders in their three pieces: the
// flexibility F of the free translations (a unit load on each in turn),
// M = W / 980 on them, and ω² = 1 / the largest eigenvalue of F M (power
// iteration).
TEST(BuildlpFrame, ModesolveGivesTheFirstPeriodOfThePlaneFrame)
{
    sm::SaveOutcome saved;
    const fs::path dir = converted_and_saved(frame_a(), saved);
    ASSERT_TRUE(saved.saved);

    const double E = 2100.0, D = 30.0, t = 1.2, H = 40.0, B = 20.0, tw = 0.8, tf = 1.3;
    const double Ac = D * D - (D - 2 * t) * (D - 2 * t), Ic = (std::pow(D, 4) - std::pow(D - 2 * t, 4)) / 12;
    const double Ag = 2 * B * tf + (H - 2 * tf) * tw;
    const double Ig = (B * std::pow(H, 3) - (B - tw) * std::pow(H - 2 * tf, 3)) / 12;
    PlaneFrame f;
    f.at = {{0, 0},     {600, 0},   {0, 350},   {200, 350}, {400, 350},
            {600, 350}, {0, 700},   {200, 700}, {400, 700}, {600, 700}};
    f.fixed = {true, true, false, false, false, false, false, false, false, false};
    f.bars = {{0, 2, E * Ac, E * Ic}, {2, 6, E * Ac, E * Ic}, {1, 5, E * Ac, E * Ic}, {5, 9, E * Ac, E * Ic}};
    for (int a : {2, 3, 4, 6, 7, 8}) f.bars.push_back({a, a + 1, E * Ag, E * Ig});
    const std::vector<double> weight = {0, 0, 20, 1, 1, 20, 10, 1, 1, 10};
    // The translations u, w of the free nodes, three unknowns per node.
    std::vector<std::size_t> dof;
    for (std::size_t i = 2; i < weight.size(); ++i) dof.insert(dof.end(), {3 * i, 3 * i + 1});
    const std::size_t n = dof.size();
    std::vector<std::vector<double>> F(n, std::vector<double>(n, 0.0));
    for (std::size_t c = 0; c < n; ++c) {
        std::vector<double> p(3 * weight.size(), 0.0);
        p[dof[c]] = 1.0;
        const std::vector<double> x = f.solve(p);
        for (std::size_t r = 0; r < n; ++r) F[r][c] = x[dof[r]];
    }
    std::vector<double> x(n, 1.0);
    double lambda = 0.0;
    for (int it = 0; it < 2000; ++it) {
        std::vector<double> y(n, 0.0);
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t c = 0; c < n; ++c) y[r] += F[r][c] * weight[dof[c] / 3] / 980.0 * x[c];
        double norm = 0.0;
        for (double v : y) norm = std::max(norm, std::abs(v));
        lambda = norm;
        for (std::size_t r = 0; r < n; ++r) x[r] = y[r] / norm;
    }
    const double omega = 1.0 / std::sqrt(lambda);

    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const char* name : {"dcontl.dat", "dcalcl.dat", "damp.dat", "deigen.dat", "doutcl.dat", "perscl.dat"})
        fs::copy_file(example / name, dir / name);
    // The example's block iteration (the full-matrix solver takes no
    // massless unknowns: the rotations here).
    smfix::write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"mass", "mass.dat"}, {"dcontl", "dcontl.dat"},
              {"dcalcl", "dcalcl.dat"}, {"damp", "damp.dat"}, {"deigen", "deigen.dat"}, {"doutcl", "doutcl.dat"},
              {"perscl", "perscl.dat"}, {"mode_d", "mode_d.out"}, {"omeg_d", "omeg_d.out"}});
    const int status = crossfix::run_modesolve(dir);
    ASSERT_EQ(status, 0) << read_file(dir / "EOUTPUT");
    std::istringstream in(read_file(dir / "omeg_d.out"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    std::getline(in, line);
    ASSERT_TRUE(std::getline(in, line));
    std::istringstream fields(line);
    int mode = 0;
    double w = 0.0, period = 0.0;
    fields >> mode >> w >> period;
    EXPECT_EQ(mode, 1);
    EXPECT_NEAR(w, omega, 1e-6 * omega);
    EXPECT_NEAR(period, 2 * std::numbers::pi / omega, 1e-6 * period);
}

}  // namespace
