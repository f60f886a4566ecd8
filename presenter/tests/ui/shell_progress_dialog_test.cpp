// The progress dialog as the program runs it: the load starts when the
// dialog shows, reads each step once and in order, and a close of the
// dialog stops it after the current step, ending with Cancel.
#include <gtest/gtest.h>

#include <vector>

#include <QCoreApplication>

#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/dialogs/progress_dialog.h"

namespace {

using namespace dynview;

struct StepFile {
    std::vector<int> reads;
    int closes = 0;
    int steps = 1000;   // the file ends after this many
    StepReader reader()
    {
        return [this](int& status, int index) {
            if (status == -1) {
                ++closes;
                return;
            }
            if (index >= steps) status = -1;
            else reads.push_back(index);
        };
    }
};

// The user's part: lets the dialog's posted load run.
int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;   // what a dialog still open at the end would give
}

TEST(ProgressDialog, ReadsEachStepOnceAndEndsWithOk)
{
    ui::ScriptedAsker script;
    StepFile file;
    CProgressDlg dlg(0, 120, file.reader());
    script.answer_dialog(let_it_load);
    EXPECT_EQ(dlg.do_modal(), ui::IDOK);
    ASSERT_EQ(file.reads.size(), 120u);
    for (int i = 0; i < 120; ++i) ASSERT_EQ(file.reads[std::size_t(i)], i);
    EXPECT_EQ(file.closes, 1);
    EXPECT_EQ(dlg.loaded_step_count(), 120);
    EXPECT_EQ(dlg.progress_pos(IDC_PROGRESS_BAR), 100);
    EXPECT_EQ(script.shown().front().text, "Progress of the file inputting");
}

TEST(ProgressDialog, ShortFileEndsTheLoadQuietly)
{
    ui::ScriptedAsker script;
    StepFile file;
    file.steps = 40;
    CProgressDlg dlg(2, 100, file.reader());
    script.answer_dialog(let_it_load);
    EXPECT_EQ(dlg.do_modal(), ui::IDOK);
    EXPECT_EQ(dlg.loaded_step_count(), 40);
    EXPECT_EQ(file.closes, 1);
    EXPECT_EQ(script.messages().size(), 0u);
}

// Closing the dialog while step k is read: k + 1 steps read and counted,
// none beyond, the file closed, and the caller told by Cancel.
TEST(ProgressDialog, CloseAtStepKLeavesTheStepsReadAndNoMore)
{
    for (int k : {0, 29, 98}) {
        SCOPED_TRACE(k);
        ui::ScriptedAsker script;
        StepFile file;
        CProgressDlg* shown = nullptr;
        const StepReader read = file.reader();
        CProgressDlg dlg(0, 100, [&](int& status, int index) {
            read(status, index);
            if (status == 1 && index == k) shown->reject();   // the close box, as step k comes in
        });
        shown = &dlg;
        script.answer_dialog(let_it_load);
        EXPECT_EQ(dlg.do_modal(), ui::IDCANCEL);
        EXPECT_TRUE(dlg.cancelled());
        EXPECT_EQ(dlg.loaded_step_count(), k + 1);
        EXPECT_EQ(int(file.reads.size()), k + 1);
        EXPECT_EQ(file.closes, 1);
    }
}

}  // namespace
