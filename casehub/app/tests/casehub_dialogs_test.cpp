// The editor and file-set dialogs over their records: values shown and
// taken back, and a value outside its range refused through the asker.
#include "casehub/app/casehub_dialogs.h"

#include "platform/ui/asker.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace casehub::app;

namespace {
// Runs the dialogs without a user: each test queues its answers in a ScriptedAsker, a lambda works
// the controls while do_modal runs, and the state is checked afterwards. Qt needs its application
// object before a widget is built, so the suite makes one first; argc and argv are static because
// QApplication keeps referring to them.
struct Dialogs : testing::Test {
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "casehub_dialogs_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};
}  // namespace

TEST_F(Dialogs, DampingFactorOutsideItsRangeKeepsTheDialogOpen)
{
    const EditorSpec& damp = *find_editor(13);
    EditorState state = initial_state(damp, Form::menu);
    ui::ScriptedAsker asker;
    // Queued ahead of do_modal because the first press of IDOK, with 2.5 against a limit of 2.0,
    // brings up the range message in the middle of the dialog's run.
    asker.answer(ui::IDOK);   // the range message
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1013, "2.5");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());   // refused: still open
        d.set_text(1013, "0.5");
        d.set_check(1005, 1);
        d.press(ui::IDOK);
        // The accepted second press has already settled the result, so do_modal is expected to
        // give IDOK and not this value.
        return ui::IDCANCEL;
    });
    EditorDialog dialog(damp, Form::menu, state);
    EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], ui::message_number_range(0, 2.0));
    EXPECT_FLOAT_EQ(static_cast<float>(state.value(1013)), 0.5f);
}

TEST_F(Dialogs, SequenceButtonsAndTheCheckAllButton)
{
    const EditorSpec& seigen = *find_editor(9);
    EditorState state = initial_state(seigen, Form::sequence);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1074), "5");
        d.set_text(1074, "7");
        d.press(1289);
        // Likewise not the result: pressing 1289 makes do_modal return -1, a step back.
        return 99;
    });
    EditorDialog step(seigen, Form::sequence, state);
    EXPECT_EQ(step.do_modal(), -1);
    EXPECT_EQ(state.value(1074), 7);

    const FileSetForm& form = *find_file_set(170);
    FileSetState files;
    files.rows.assign(3, RowField{});
    files.rows[0].name = "scontl.dat";
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(CHECK_ALL_BUTTON);
        EXPECT_EQ(d.checked(1030), 1);
        EXPECT_EQ(d.checked(1035), 1);
        d.press(1291);
        return 99;
    });
    FileSetDialog dialog(form, files);
    EXPECT_EQ(dialog.do_modal(), 1);
    // A sum of 2 means that the row has both its read and its write mark.
    for (const RowField& r : files.rows) EXPECT_EQ(r.read + r.write, 2);
    EXPECT_EQ(files.rows[0].name, "scontl.dat");
}
