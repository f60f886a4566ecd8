// Shearmodel's files read by the solvers: the two-storey building saved by
// Shearmodel is read by the dynamic solver's structure, mass, load and
// spring-model readers into the model the sheets described; and a
// two-storey, two-frame shear building saved by Shearmodel and run by
// Modesolve gives the closed-form periods of its two storeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <sstream>

#include "crossprogram/tests/modesolve_run.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "planemodel/core/plane_model.h"
#include "planemodel/core/plane_save.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "structure/casefiles/case_files.h"
#include "builderkit/core/shear_save.h"
#include "builderkit/tests/shear_fixture.h"
#include "structure/model/dynamic_loads.h"
#include "structure/model/mass_damping.h"
#include "structure/model/ro_models.h"
#include "structure/tests/model/model_fixture.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;

// Saves the golden building into a fresh case; its folder.
fs::path saved_golden_case()
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b = smfix::golden_building();
    b.model.nodeLoads[2] = b.model.nodeLoads[0];   // the dynamic load file of the same loads
    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {});
    EXPECT_TRUE(out.saved);
    return dir;
}

// The same files after the plane-frame editor loaded and saved them.
fs::path resaved_by_planemodel()
{
    const fs::path dir = saved_golden_case();
    casehub::Session s = smfix::load_case((dir / "vardosys.xxx").string());
    pm::PlaneModel p;
    pm::LoadReport report;
    pm::load_plane_model(s, p, report);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_TRUE(pm::SAVE_PLANE_MODEL(s, p, {}).saved);
    return dir;
}

class ShearmodelReadBackBy : public testing::TestWithParam<bool> {};

TEST_P(ShearmodelReadBackBy, TheSolverReadsTheSavedBuilding)
{
    const fs::path dir = GetParam() ? resaved_by_planemodel() : saved_golden_case();
    mfix::LogCapture log(dir);
    mfix::SolverModel m;
    mfix::solver_read((dir / "struct.dat").string(), m);
    ASSERT_EQ(m.pre_error, 0);
    ASSERT_EQ(m.error, 0);
    EXPECT_EQ(m.p.node, 6);
    EXPECT_EQ(m.p.nelem, 5);
    EXPECT_EQ(m.p.memb, 5);
    EXPECT_EQ(m.p.nrbound, 6);
    EXPECT_EQ(m.t.n_ro_spring, 2);
    EXPECT_DOUBLE_EQ(m.nodes(6).y, 150.0);
    EXPECT_DOUBLE_EQ(m.nodes(6).z, 650.0);
    EXPECT_EQ(m.nodes(5).dof(1), -21);   // tied to node 2 in X
    EXPECT_EQ(m.nodes(6).dof(1), -31);
    EXPECT_EQ(m.nodes(2).dof(1), 0);
    EXPECT_EQ(m.nodes(2).dof(2), -1);
    EXPECT_DOUBLE_EQ(m.elements(1).E, 50.0);
    EXPECT_EQ(m.elements(2).NM_TYPE, 11);
    EXPECT_EQ(m.elements(5).NM_TYPE, 3);
    EXPECT_DOUBLE_EQ(m.elements(5).place(3), 30.0);   // C1 of the damper
    EXPECT_EQ(m.members(5).node_i, 1);
    EXPECT_EQ(m.members(5).node_j, 2);
    EXPECT_EQ(m.members(5).nm_element, 5);
    EXPECT_EQ(m.members(4).nm_element, 4);

    // The spring models set the initial stiffness of the rule-11 spring
    // from its value 4 (4.5 x 0.7 x 1000) and of the rule-12 spring from
    // rubber area x value 4 (400 x 104).
    mfix::open_unit5(dir, "romodl.dat", read_file(dir / "romodl.dat"));
    Array1<dyn::RoModel> table(2);
    int error = -1;
    dyn::READ_ROMODL(0, table.view(), m.elements.view(), m.p.nelem, error);
    recio::close(5);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(m.elements(2).E, 4.5 * 0.7 * 1000.0, 1e-2);
    EXPECT_NEAR(m.elements(4).E, 400.0 * 104.0, 1e-6);
    EXPECT_DOUBLE_EQ(table(2)(27), 127.0);

    mfix::open_unit5(dir, "mass.dat", read_file(dir / "mass.dat"));
    dyn::Get_mass(error, m.nodes.view(), m.p);
    recio::close(5);
    EXPECT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(m.nodes(3).node_mass(1), 80.0 / 980.0);
    EXPECT_DOUBLE_EQ(m.nodes(5).node_mass(2), 100.0 / 980.0);
    EXPECT_DOUBLE_EQ(m.nodes(4).node_mass(1), 0.0);

    mfix::use_case(dir, {{dyn::KIND_DLOAD1, "dload1.dat"}});
    std::vector<int32_t> load_s{1, 0, 0};
    dyn::LoadPointTable loads;
    dyn::READ_LOAD_POINTS(loads, m.p, Vec1<int32_t>(load_s), error);
    EXPECT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(loads(1, 1, 2), 10.0);
    EXPECT_DOUBLE_EQ(loads(1, 3, 3), 5.0);
    EXPECT_DOUBLE_EQ(loads(1, 1, 3), 0.0);
}

INSTANTIATE_TEST_SUITE_P(ShearmodelAndPlanemodel, ShearmodelReadBackBy, testing::Bool());

// The example frame with fibre columns as the dynamic solver reads it:
// structure and sections of the example's own files, then of the files
// Planemodel saved after loading them, give the same records and sections.
struct FibreFrame : mfix::SolverModel {
    void run(const fs::path& dir)
    {
        mfix::LogCapture log(dir);
        mfix::solver_read((dir / "struct.dat").string(), *this);
        ASSERT_EQ(pre_error, 0);
        ASSERT_EQ(error, 0) << log.text();
        fibre.allocate_index(t, p);
        mfix::open_unit5(dir, "fiberm.dat", read_file(dir / "fiberm.dat"));
        ASSERT_EQ(section_pass(0), 0) << log.text();
        recio::close(5);
        fibre.allocate_tables(t, n_sections);
        mfix::open_unit5(dir, "fiberm.dat", read_file(dir / "fiberm.dat"));
        ASSERT_EQ(section_pass(1), 0) << log.text();
        recio::close(5);
    }
};

TEST(PlanemodelReadBack, TheDynamicSolverReadsTheSavedFibreFrameAsTheExample)
{
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3-fibre";
    const fs::path hand = testkit::scratch(), saved = testkit::scratch();
    for (const fs::path& dir : {hand, saved})
        for (const auto& e : fs::directory_iterator(example)) fs::copy_file(e.path(), dir / e.path().filename());
    casehub::Session s = smfix::load_case(smfix::write_case(saved, {{"struct", "struct.dat"}, {"fiberm", "fiberm.dat"}}));
    pm::PlaneModel p;
    pm::LoadReport report;
    pm::load_plane_model(s, p, report);
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, p, {}).saved);
    ASSERT_NE(read_file(hand / "struct.dat"), read_file(saved / "struct.dat"));
    FibreFrame a, b;
    ASSERT_NO_FATAL_FAILURE(a.run(hand));
    ASSERT_NO_FATAL_FAILURE(b.run(saved));
    EXPECT_GT(a.n_sections, 0);
    EXPECT_EQ(a.n_sections, b.n_sections);
    EXPECT_EQ(a.p, b.p);
    for (int n = 1; n <= a.p.node; ++n) EXPECT_EQ(a.nodes(n), b.nodes(n)) << n;
    for (int e = 1; e <= a.p.nelem; ++e) {
        EXPECT_EQ(a.elements(e).M_TYPE, b.elements(e).M_TYPE) << e;
        EXPECT_FLOAT_EQ(static_cast<float>(a.elements(e).E), static_cast<float>(b.elements(e).E)) << e;
        EXPECT_EQ(a.elements(e).section_fibre_count, b.elements(e).section_fibre_count) << e;
    }
    EXPECT_EQ(a.fibre.FIBRE_TABLE, b.fibre.FIBRE_TABLE);
}

// Two frames of two storeys in X, floors tied: per floor the mass of both
// frames and the stiffness of both storey springs. With floor masses m1, m2
// and storey stiffnesses k1, k2 the squared circular frequencies are the
// roots of m1 m2 λ² - (m1 k2 + m2 (k1 + k2)) λ + k1 k2 = 0. The building as
// Shearmodel saved it, and the same building loaded by Planemodel, its
// upper storey springs made softer in the editor's element table (P1, the
// first stiffness the shear spring dialog writes) and saved by the editor.
TEST(ShearmodelReadBack, ModesolveGivesTheTwoStoreyClosedForm)
{
    const float w1 = 300.0f, w2 = 200.0f;   // kN per frame
    const float k1 = 400.0f, k2 = 250.0f;   // kN/cm per frame, as built
    struct Case { const char* saved_by; float upper; };
    const Case cases[] = {{"Shearmodel", k2}, {"Planemodel", 120.0f}};
    for (const Case& run : cases) {
        SCOPED_TRACE(run.saved_by);
        const fs::path dir = testkit::scratch();
        const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
        for (const char* f : {"dcontl.dat", "dcalcl.dat", "damp.dat", "deigen.dat", "doutcl.dat", "perscl.dat"})
            fs::copy_file(example / f, dir / f);
        testkit::replace_in(dir / "deigen.dat", "\n       6      50       0", "\n       2      50       1");
        // Two modes of the two unknowns by the full-matrix solver (the block
        // iteration wants more unknowns than vectors).
        const std::string handoff = smfix::write_case(
            dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
                  {"dcontl", "dcontl.dat"}, {"dcalcl", "dcalcl.dat"}, {"damp", "damp.dat"}, {"deigen", "deigen.dat"},
                  {"doutcl", "doutcl.dat"}, {"perscl", "perscl.dat"}, {"mode_d", "mode_d.out"},
                  {"omeg_d", "omeg_d.out"}});
        casehub::Session s = smfix::load_case(handoff);
        smfix::Building b;
        smfix::enter(b, {350.0f, 300.0f}, {w1, w2}, {k1, k2});
        smfix::generate(b);
        ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
        if (run.upper != k2) {
            // The spring of the member whose lower node stands at the first floor.
            pm::PlaneModel p;
            pm::LoadReport report;
            pm::load_plane_model(s, p, report);
            ASSERT_TRUE(report.problems.empty());
            int changed = 0;
            for (int k = 0; k < p.m.nMembers; ++k) {
                const auto& ends = p.m.memberNodes[static_cast<std::size_t>(k)];
                const float low = std::min(p.m.nodeXyzFile[static_cast<std::size_t>(ends[0] - 1)][2],
                                           p.m.nodeXyzFile[static_cast<std::size_t>(ends[1] - 1)][2]);
                const auto e = static_cast<std::size_t>(p.m.memberElement[static_cast<std::size_t>(k)] - 1);
                if (low != 350.0f || p.m.elemModelType[e] != 2) continue;
                ASSERT_FLOAT_EQ(p.m.elemParams[e][0], k2);
                p.m.elemParams[e][0] = run.upper;
                ++changed;
            }
            ASSERT_EQ(changed, 2);
            ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, p, {}).saved);
        }

        const int status = crossfix::run_modesolve(dir);
        ASSERT_EQ(status, 0) << read_file(dir / "EOUTPUT");

        const double m1 = 2.0 * w1 / 980.0, m2 = 2.0 * w2 / 980.0, K1 = 2.0 * k1, K2 = 2.0 * run.upper;
        const double a = m1 * m2, bb = m1 * K2 + m2 * (K1 + K2), c = K1 * K2;
        const double lambda[] = {(bb - std::sqrt(bb * bb - 4 * a * c)) / (2 * a),
                                 (bb + std::sqrt(bb * bb - 4 * a * c)) / (2 * a)};
        std::istringstream in(read_file(dir / "omeg_d.out"));
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        ASSERT_GE(std::stoi(line), 2);
        std::getline(in, line);
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(std::getline(in, line));
            std::istringstream fields(line);
            int mode = 0;
            double omega = 0.0, period = 0.0;
            fields >> mode >> omega >> period;
            EXPECT_EQ(mode, k + 1);
            EXPECT_NEAR(omega, std::sqrt(lambda[k]), 1e-5 * std::sqrt(lambda[k]));
            EXPECT_NEAR(period, 2.0 * std::numbers::pi / std::sqrt(lambda[k]), 1e-5 * period);
        }
    }
}

// A building as Shearmodel saves it, on the eigenvalue control data a new
// case starts with (more modes than the building has storeys, by the
// subspace method, whose block iteration wants more unknowns than its
// vectors): Save fits the control data to the model, and the dynamic
// solver's eigenvalue run goes through to its end. Five equal storeys of
// mass m and stiffness k, fixed at the base: ω_j² = 4 (k / m)
// sin²((2j - 1) π / (2 (2n + 1))), n = 5.
TEST(ShearmodelReadBack, TheDynamicEigenRunTakesTheControlDataSaveLeaves)
{
    const int n = 5;
    const float w = 200.0f, k = 300.0f;   // kN and kN/cm per storey
    const fs::path dir = testkit::scratch();
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const char* f : {"dcontl.dat", "dcalcl.dat", "damp.dat", "deigen.dat", "doutcl.dat", "perscl.dat"})
        fs::copy_file(example / f, dir / f);
    // The example's six modes by the subspace method (method index 0).
    ASSERT_NE(read_file(dir / "deigen.dat").find("\n       6      50       0"), std::string::npos);
    const std::string handoff = smfix::write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
              {"dcontl", "dcontl.dat"}, {"dcalcl", "dcalcl.dat"}, {"damp", "damp.dat"}, {"deigen", "deigen.dat"},
              {"doutcl", "doutcl.dat"}, {"perscl", "perscl.dat"}, {"mode_d", "mode_d.out"},
              {"omeg_d", "omeg_d.out"}});
    casehub::Session s = smfix::load_case(handoff);
    smfix::Building b;
    smfix::enter(b, std::vector<float>(n, 300.0f), std::vector<float>(n, w), std::vector<float>(n, k), 1);
    smfix::generate(b);
    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {});
    ASSERT_TRUE(out.saved);
    EXPECT_NE(sm::save_message(out).find("固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ 書き込み完了"), std::string::npos);
    // Five modes by the generalized Jacobi method; the rest as it was.
    EXPECT_NE(read_file(dir / "deigen.dat").find("\n       5      50       2       0       0       0"),
              std::string::npos)
        << read_file(dir / "deigen.dat");

    // The solver finds the case through the hand-off file in TMP.
    testkit::EnvGuard env{"TMP", "TEMP"};
    testkit::EnvGuard::set("TMP", dir.string());
    testkit::EnvGuard::set("TEMP", dir.string());
    dyn::SET_PROJECT_FOLDER(text::fixed((dir / "case.ctl").string(), dyn::PATH_WIDTH));
    int32_t code = 6, finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
    ASSERT_EQ(result, dyn::EIGEN_OK) << read_file(dir / "EOUTPUT");
    EXPECT_EQ(finished, 1);

    std::istringstream in(read_file(dir / "omeg_d.out"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    ASSERT_EQ(std::stoi(line), n);
    std::getline(in, line);
    const double m = w / 980.0;
    for (int j = 1; j <= n; ++j) {
        ASSERT_TRUE(std::getline(in, line));
        std::istringstream fields(line);
        int number = 0;
        double omega = 0.0;
        fields >> number >> omega;
        const double sine = std::sin((2 * j - 1) * std::numbers::pi / (2.0 * (2 * n + 1)));
        const double reference = std::sqrt(4.0 * k / m) * sine;
        EXPECT_EQ(number, j);
        EXPECT_NEAR(omega, reference, 1e-4 * reference) << "mode " << j;
    }
}

}  // namespace
