// The member stresses of the loaded steps read under the progress dialog,
// and the member information dialog on them, against the cantilever's
// clamped-end moment P L.
#include <cmath>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/ui/info_commands.h"

namespace {

using namespace statview;
using namespace datafix;
using dialogsfix::STEPS;
using MemberStress = dialogsfix::CantileverWindow;

int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

TEST_F(MemberStress, LoadedStressesShowTheClampedEndMoment)
{
    open({"stsp_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    v->loaded_steps = STEPS;
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    ASSERT_EQ(LoadSpringStress(program, *v), 0);
    EXPECT_TRUE(program.store.spring_loaded);
    program.clock.current_step = 2;
    double largest = 0.0, current = 0.0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 149);
        EXPECT_EQ(d.text(1106), "1");
        largest = std::stod(d.text(1110));   // largest |My| at the left end
        current = std::stod(d.text(1148));   // My at the left end, step 2
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(show_member_info(program, *v, 1));
    const double moment = CANT_P * CANT_L;
    EXPECT_NEAR(largest, moment, 0.05 * moment);
    EXPECT_NEAR(std::fabs(current), moment * 2 / STEPS, 0.05 * moment);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(MemberStress, WithoutTheFileOrWithACancelNothingIsLoaded)
{
    open({"disp_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    v->loaded_steps = STEPS;
    EXPECT_EQ(LoadSpringStress(program, *v), 1);
    EXPECT_FALSE(program.store.spring_loaded);
}

TEST_F(MemberStress, ACancelledLoadLeavesTheStressesUnloaded)
{
    open({"stsp_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    v->loaded_steps = STEPS;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(LoadSpringStress(program, *v), 1);
    EXPECT_FALSE(program.store.spring_loaded);
}

}  // namespace
