// The member information dialog on the member results of the loaded
// steps, against the cantilever's clamped-end moment P L, and the member's
// number alone while those results are not loaded.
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
#include "statview/ui/result_loaders.h"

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
    ASSERT_EQ(load_structure_result(program, StructureResult::member_results, STEPS), LoadEnd::loaded);
    program.store.spring_loaded = true;
    v->shown.step = 2;   // the window shows load step 2
    double largest = 0.0, current = 0.0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 149);
        EXPECT_EQ(d.text(1106), "1");
        largest = std::stod(d.text(1110));   // the My of largest magnitude at the left end
        current = std::stod(d.text(1148));   // My at the left end, step 2
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(show_member_info(program, *v, 1));
    const double moment = CANT_P * CANT_L;
    EXPECT_NEAR(std::fabs(largest), moment, 0.05 * moment);
    EXPECT_NEAR(std::fabs(current), moment * 2 / STEPS, 0.05 * moment);
    // The load grows in one sense: the largest moment keeps the sign of
    // every step's.
    EXPECT_EQ(std::signbit(largest), std::signbit(current));
    EXPECT_TRUE(script.messages().empty());
}

// Before the member results are loaded a pick answers the member's number
// and how the results are loaded.
TEST_F(MemberStress, UnloadedResultsShowTheMemberNumberAndWhatLoadsThem)
{
    open({"stsp_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    EXPECT_FALSE(show_member_info(program, *v, 1));
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{" Number of Member x: 1 \nThe member results are not loaded: in a structure "
                                       "window, choose Properties of Window and show plastic hinges, member colours "
                                       "or a member graph, which loads them; then try again."});
}

}  // namespace
