// platform/ui/tests/asker_test.cpp
#include "platform/ui/asker.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// Puts questions through the ui layer with a ScriptedAsker in the user's place, and checks the
// answers returned, the record kept and the faults raised. A script becomes the current asker when
// built, so it must exist before the question is asked, and it reports leftover answers when it is
// destroyed, so its scope decides when that fault comes. The fault reporter is shared by the whole
// program; the ScriptFaults fixture replaces it with one that collects the texts and puts the
// former one back.
TEST(ButtonsOf, EachButtonSetAndItsFirstButton)
{
    struct Case {
        unsigned flags;
        std::vector<int> answers;
    };
    // Two of the cases add an icon flag, to show that it leaves the button set unchanged.
    const Case cases[] = {
        {ui::MB_OK | ui::MB_ICONEXCLAMATION, {ui::IDOK}},
        {ui::MB_OKCANCEL, {ui::IDOK, ui::IDCANCEL}},
        {ui::MB_ABORTRETRYIGNORE, {ui::IDABORT, ui::IDRETRY, ui::IDIGNORE}},
        {ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION, {ui::IDYES, ui::IDNO, ui::IDCANCEL}},
        {ui::MB_YESNO, {ui::IDYES, ui::IDNO}},
        {ui::MB_RETRYCANCEL, {ui::IDRETRY, ui::IDCANCEL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(ui::buttons_of(c.flags), c.answers);
        EXPECT_EQ(ui::first_button(c.flags), c.answers.front());
    }
}

TEST(ScriptedAsker, AnswersInOrderAndRecordsWhatWasShown)
{
    ui::set_app_title("VARDO");
    ui::ScriptedAsker script;
    // IDNO is not the first button of MB_YESNO, so the fallback for an unscripted box could not
    // pass for this answer.
    script.answer(ui::IDNO);
    EXPECT_EQ(ui::message_box("計算を中止しますか？", ui::MB_YESNO | ui::MB_ICONQUESTION), ui::IDNO);
    // Unscripted: the first button, counted, and the test fails.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(ui::message_box("Sorry! Memory allocation failure.", ui::MB_OK, "Dynsolve"), ui::IDOK),
        "no scripted answer for the message box \"Sorry! Memory allocation failure.\"");
    // Stops the test here if the count is wrong, as the lines below index both entries.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].caption, "VARDO");
    EXPECT_EQ(script.shown()[0].text, "計算を中止しますか？");
    EXPECT_EQ(script.shown()[1].caption, "Dynsolve");
    EXPECT_TRUE(script.shown()[0].scripted);
    EXPECT_FALSE(script.shown()[1].scripted);
    EXPECT_EQ(script.unscripted(), 1);
    // Nothing may be left over, or the script's end would raise a fault of its own.
    EXPECT_EQ(script.pending(), 0u);
}

TEST(ScriptedAsker, FilesAndColoursAsScripted)
{
    ui::ScriptedAsker script;
    script.answer_file(std::string("/tmp/波形.dat"));
    // An empty answer is a cancelled file dialog. It is scripted like any other, so unscripted()
    // stays 0 below.
    script.answer_file(std::nullopt);
    script.answer_colour(ui::rgb(1, 2, 3));
    ui::FileRequest r;
    r.title = "地震波ファイル";
    r.filter = "Wave (*.dat)|*.dat|";
    // Files come back in the order they were queued: first the path, then the cancel.
    EXPECT_EQ(ui::asker().file(r), std::string("/tmp/波形.dat"));
    EXPECT_FALSE(ui::asker().file(r).has_value());
    EXPECT_EQ(ui::asker().colour(0), ui::rgb(1, 2, 3));
    ASSERT_EQ(script.file_requests().size(), 2u);
    EXPECT_EQ(script.file_requests()[0].title, "地震波ファイル");
    EXPECT_EQ(script.unscripted(), 0);
}

// Compares addresses only: each script takes over from the asker before it and restores that one
// at its end, so nested scripts unwind in turn.
TEST(ScriptedAsker, InstalledForItsLifetimeOnly)
{
    ui::Asker* outer = &ui::asker();
    {
        ui::ScriptedAsker a;
        EXPECT_EQ(&ui::asker(), &a);
        {
            ui::ScriptedAsker b;
            EXPECT_EQ(&ui::asker(), &b);
        }
        EXPECT_EQ(&ui::asker(), &a);
    }
    EXPECT_EQ(&ui::asker(), outer);
}

TEST(ScriptedAsker, UnscriptedDialogIsCancelled)
{
    ui::ScriptedAsker script;
    ui::Dialog d(100, "バージョン情報");
    d.ok_cancel();
    // The macro wants exactly one failure holding this text. The inner EXPECT_EQ must therefore
    // pass, which proves the IDCANCEL, while the fault supplies the one failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(d.do_modal(), ui::IDCANCEL), "no scripted answer for the dialog");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, ui::ScriptedAsker::Kind::dialog);
    EXPECT_EQ(script.shown()[0].text, "バージョン情報");
    EXPECT_EQ(script.unscripted(), 1);
}

// A script's faults, caught by a reporter of the test's own in place of the
// one that fails the running test.
struct ScriptFaults : testing::Test {
    // Static because record has no fixture object to reach; the list thus outlives a test and
    // SetUp must clear it.
    static std::vector<std::string>& faults()
    {
        static std::vector<std::string> list;
        return list;
    }
    static void record(const std::string& what) { faults().push_back(what); }
    void SetUp() override
    {
        faults().clear();
        before_ = ui::set_script_fault(&record);
    }
    // Without this, later tests would go on recording into the list, and AFaultFailsTheRunningTest
    // would see no failure.
    void TearDown() override { ui::set_script_fault(before_); }
    ui::ScriptFault before_ = nullptr;
};

TEST_F(ScriptFaults, EachQuestionWithoutAnAnswerIsReportedWhenAsked)
{
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* fault;
    };
    ui::Dialog dialog(100, "節点指定");
    dialog.ok_cancel();
    ui::FileRequest request;
    request.title = "地震波ファイル";
    ui::PopupRequest menu;
    // The item's number is 7, so the 0 expected from the unscripted menu cannot be mistaken for
    // choosing it.
    menu.items.push_back({ui::MenuKind::item, 7, "A"});
    // Each case pairs a question with its fallback and its fault: the first button for a message
    // box, cancel for a dialog, no value for a file or colour, 0 for a menu.
    const Case cases[] = {
        {"message", [] { EXPECT_EQ(ui::message_box("Stop?", ui::MB_YESNO), ui::IDYES); },
         "no scripted answer for the message box \"Stop?\""},
        {"dialog", [&] { EXPECT_EQ(ui::asker().dialog(dialog), ui::IDCANCEL); },
         "no scripted answer for the dialog \"節点指定\""},
        {"file", [&] { EXPECT_FALSE(ui::asker().file(request)); },
         "no scripted answer for the file dialog \"地震波ファイル\""},
        {"colour", [] { EXPECT_FALSE(ui::asker().colour(0)); }, "no scripted answer for the colour dialog"},
        {"popup", [&] { EXPECT_EQ(ui::asker().popup(menu), 0); },
         "no scripted answer for the popup menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faults().clear();
        // A new script for each case starts unscripted() from 0, so the count of 1 belongs to this
        // question alone.
        ui::ScriptedAsker script;
        c.ask();
        // Read while the script still lives, so the fault must have come from the asking and not
        // from the script's end.
        ASSERT_EQ(faults().size(), 1u);
        EXPECT_EQ(faults()[0], c.fault);
        EXPECT_EQ(script.unscripted(), 1);
    }
}

TEST_F(ScriptFaults, AnswersLeftUnusedAreReportedWhenTheScriptGoes)
{
    {
        // Four answers are queued and one is used, leaving one message box, one file and one print
        // dialog when the block closes.
        ui::ScriptedAsker script;
        script.answer(ui::IDYES);
        script.answer(ui::IDNO);
        script.answer_file(std::string("a.dat"));
        script.answer_print(true);
        EXPECT_EQ(ui::message_box("Stop?", ui::MB_YESNO), ui::IDYES);
        EXPECT_TRUE(faults().empty());   // nothing said while answers may still be used
    }
    // The leftovers of all kinds are gathered into a single fault.
    ASSERT_EQ(faults().size(), 1u);
    EXPECT_EQ(faults()[0], "scripted answers left unused: 1 message box(es) 1 file dialog(s) 1 print dialog(s)");

    // Every answer used, and a preview (which asks nothing): no fault.
    faults().clear();
    {
        ui::ScriptedAsker script;
        // The answer works the dialog as a user would, by pressing OK, and returns the result
        // do_modal is to give.
        script.answer_dialog([](ui::Dialog& d) { d.press(ui::IDOK); return ui::IDOK; });
        ui::Dialog d(100, "節点指定");
        d.ok_cancel();
        EXPECT_EQ(d.do_modal(), ui::IDOK);
    }
    EXPECT_TRUE(faults().empty());
}

// The test programs' own reporter fails the running test.
TEST(ScriptedAsker, AFaultFailsTheRunningTest)
{
    // The script sits inside the macro's block so that its destructor, which raises the fault,
    // runs while failures are being caught.
    EXPECT_NONFATAL_FAILURE(
        {
            ui::ScriptedAsker script;
            script.answer_colour(ui::rgb(1, 2, 3));
        },
        "scripted answers left unused: 1 colour dialog(s)");
    // Here the question itself raises the fault; with no answer queued, the script's end adds no
    // second one.
    EXPECT_NONFATAL_FAILURE(
        {
            ui::ScriptedAsker script;
            (void)ui::asker().file({});
        },
        "no scripted answer for the file dialog");
}

// Without a reporter a fault stops the program, naming itself.
TEST(ScriptedAskerDeathTest, WithoutAReporterAFaultAborts)
{
    // This style runs the test program anew for the child instead of going on from a bare fork,
    // which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so removing the reporter there leaves the one in this
    // process in place.
    EXPECT_DEATH(
        {
            ui::set_script_fault(nullptr);
            ui::ScriptedAsker script;
            script.answer(ui::IDOK);
        },
        "scripted answers left unused: 1 message box");
}

}  // namespace
