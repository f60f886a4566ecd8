// The member information dialog's moments about the two member axes with
// their own signs: the cantilever under a tip load P up in Y and P down in
// Z bends equally about both axes with moments of one sign, (0, P L, P L)
// at the clamp, whatever the member's axis convention; the result file
// keeps the z moment with its sign reversed, the dialog shows it as it acts.
#include <cmath>
#include <string>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/result_loaders.h"

namespace {

using namespace statview;
using namespace datafix;
using dialogsfix::STEPS;
using MemberMoments = dialogsfix::CantileverWindow;

TEST_F(MemberMoments, BothMomentsOfASkewTipLoadShowOneSign)
{
    write_cantilever(dir, STEPS, {"stsp_s"}, 1);
    const std::string skew = "1\n2 0 " + std::to_string(CANT_P) + " " + std::to_string(-CANT_P) + " 0 0 0\n";
    testkit::write_file(dir / "sload1.dat", skew);
    ASSERT_EQ(run_statrun(dir).code, 0) << testkit::read_file(dir / "SOUTPUT");
    let_results_be_read(dir / "case.ctl", {"stsp_s"});
    program.startup = load();
    ASSERT_EQ(program.startup.status, 0);
    frame = std::make_unique<statview::CMainFrame>(program);
    v = statview::open_new_window(program);
    frame->activate(v);
    ASSERT_TRUE(v->take_slot(KIND_STRUCTURE));
    v->loaded_steps = STEPS;

    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog&) {
        QCoreApplication::processEvents();
        return ui::IDCANCEL;
    });
    ASSERT_EQ(load_structure_result(program, StructureResult::member_results, STEPS), LoadEnd::loaded);
    program.store.spring_loaded = true;
    program.clock.current_step = STEPS;
    v->shown.step = STEPS;   // the window shows the last load step
    double my = 0.0, mz = 0.0, largest_z = 0.0;
    script.answer_dialog([&](ui::Dialog& d) {
        my = std::stod(d.text(1148));          // My at the left end, last step
        mz = std::stod(d.text(1153));          // Mz at the left end
        largest_z = std::stod(d.text(1114));   // largest |Mz| at the left end
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(show_member_info(program, *v, 1));
    const double moment = CANT_P * CANT_L;
    EXPECT_NEAR(std::fabs(my), moment, 0.05 * moment);
    EXPECT_NEAR(mz, my, 1e-3 * moment);
    EXPECT_NEAR(largest_z, moment, 0.05 * moment);
    // The file's item 4 holds the same moment with its sign reversed.
    const std::size_t last = std::size_t(STEPS - 1) * std::size_t(program.model.model.member_count) * 5;
    EXPECT_NEAR(program.store.spring_values[2][last], -mz, 1e-3 * moment);
}

}  // namespace
