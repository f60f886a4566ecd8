// A shear spring's forces read alike from both time-history solvers: one
// storey, a mass on a type-2 shear spring (k = 4π², T = 1 s) under a
// constant ground acceleration small enough to keep the spring elastic.
// The dynamic core (as Dynsolve's window drives it) and Stepsolve each run
// the case; Dynview, through its own frame, loads each run's member results
// and its Information of Member shows, at every stored step, the spring's
// shear k·u with u the storey drift the run's disp_d holds, and no moment
// where the spring carries none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "crossprogram/tests/gui/both_solvers.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/structure_scene.h"
#include "dynview/ui/window_parts.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using namespace drv::spring_storey;

using both_solvers::Solver;

// A dialog field as a number (it shows six significant digits).
double field(const ui::Dialog& d, int id) { return std::strtod(d.text(id).c_str(), nullptr); }

TEST(ShearSpringForces, DynviewShowsTheSpringShearOfEitherSolversRun)
{
    std::vector<double> shown_shear[2];   // per solver, the shear shown at each stored step
    for (const Solver solver : {Solver::DynamicCore, Solver::Stepsolve}) {
        const bool core = solver == Solver::DynamicCore;
        SCOPED_TRACE(core ? "dynamic core" : "Stepsolve");
        drv::reset_all();
        const fs::path dir = testkit::scratch() / (core ? "core" : "stepsolve");
        fs::create_directories(dir);
        drv::Controls c;
        c.ground = 10.0f;   // drift at most 2·10/k = 0.51 cm, below the yield at 1 cm
        c.steps = 40;
        c.IWSTP = 8;
        drv::CaseFolder f;
        ASSERT_NO_FATAL_FAILURE(both_solvers::solve(solver, dir, storey(2), c, f));

        // The storey drift of each stored step: node 2's x (node 1 is fixed).
        const auto disp = drv::records_of(dir / "disp_d.dat");
        const int stored = c.steps / c.IWSTP;
        ASSERT_EQ(disp.size(), 2u * std::size_t(stored));
        double largest = 0.0;
        for (int r = 1; r <= stored; ++r)
            largest = std::max(largest, double(std::abs(drv::floats_of(disp[std::size_t(2 * r - 1)])[0])));
        ASSERT_GT(largest, 0.05);
        ASSERT_LT(largest, 0.9);   // elastic throughout

        dynview_test::let_results_be_read(dir / "case.ctl", {"||disp_d||", "||stsp_d||"});
        dynview_test::CaseProgram p(dir);
        ui::ScriptedAsker script;
        dynview::CDynviewView* v = dynview::open_new_window(p.program);
        p.frame->activate(v);
        script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(p.frame->run_command(dynview::ID_STRUCTURE_WINDOW));
        script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(dynview::load_member_results(p.program));
        for (int r = 1; r <= stored; ++r) {
            SCOPED_TRACE(testing::Message() << "stored step " << r);
            ASSERT_TRUE(p.frame->run_command(dynview::ID_STEP_FORWARD));
            const double u = drv::floats_of(disp[std::size_t(2 * r - 1)])[0];
            bool shown = false;
            script.answer_dialog([&](ui::Dialog& d) {
                shown = true;
                EXPECT_EQ(d.text(1145), "2");   // the shear spring's code
                // Rows N, y and z at the i end: the shear along the member's
                // z (the global X of the drift) is k times the drift, the
                // force the spring holds against the floor's motion; no
                // shear along y, and the axial spring nearly idle (the
                // member's axes, built in single precision, lean 10⁻⁵ rad).
                const double tolerance = 2e-5 * k1 * largest;
                EXPECT_NEAR(std::abs(field(d, 1135)), k1 * std::abs(u), tolerance) << d.text(1135);
                EXPECT_NEAR(field(d, 1131), 0.0, tolerance) << d.text(1131);
                EXPECT_LT(std::abs(field(d, 1134)), 1e-3 * std::abs(field(d, 1135))) << d.text(1134);
                // The j end's record holds the same end's forces.
                EXPECT_EQ(d.text(1137), d.text(1135));
                shown_shear[core ? 0 : 1].push_back(field(d, 1135));
                return ui::IDOK;
            });
            ASSERT_TRUE(dynview::ShowMemberInfo(p.program, 1, dynview::store_member_values(p.program.store)));
            EXPECT_TRUE(shown);
        }
    }
    // Both solvers' runs show the same shear, sign and all.
    ASSERT_EQ(shown_shear[0].size(), shown_shear[1].size());
    for (std::size_t r = 0; r < shown_shear[0].size(); ++r)
        EXPECT_NEAR(shown_shear[1][r], shown_shear[0][r], 1e-5 * std::abs(shown_shear[0][r]) + 1e-9) << "record " << r + 1;
}

}  // namespace
