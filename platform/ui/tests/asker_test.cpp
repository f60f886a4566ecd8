// platform/ui/tests/asker_test.cpp
#include "platform/ui/asker.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

TEST(ButtonsOf, EachButtonSetAndItsFirstButton)
{
    struct Case {
        unsigned flags;
        std::vector<int> answers;
    };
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
    script.answer(ui::IDNO);
    EXPECT_EQ(ui::message_box("計算を中止しますか？", ui::MB_YESNO | ui::MB_ICONQUESTION), ui::IDNO);
    // Unscripted: the first button, counted.
    EXPECT_EQ(ui::message_box("Sorry! Memory allocation failure.", ui::MB_OK, "Dynsolve"), ui::IDOK);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].caption, "VARDO");
    EXPECT_EQ(script.shown()[0].text, "計算を中止しますか？");
    EXPECT_EQ(script.shown()[1].caption, "Dynsolve");
    EXPECT_TRUE(script.shown()[0].scripted);
    EXPECT_FALSE(script.shown()[1].scripted);
    EXPECT_EQ(script.unscripted(), 1);
    EXPECT_EQ(script.pending(), 0u);
}

TEST(ScriptedAsker, FilesAndColoursAsScripted)
{
    ui::ScriptedAsker script;
    script.answer_file(std::string("/tmp/波形.dat"));
    script.answer_file(std::nullopt);
    script.answer_colour(ui::rgb(1, 2, 3));
    ui::FileRequest r;
    r.title = "地震波ファイル";
    r.filter = "Wave (*.dat)|*.dat|";
    EXPECT_EQ(ui::asker().file(r), std::string("/tmp/波形.dat"));
    EXPECT_FALSE(ui::asker().file(r).has_value());
    EXPECT_EQ(ui::asker().colour(0), ui::rgb(1, 2, 3));
    ASSERT_EQ(script.file_requests().size(), 2u);
    EXPECT_EQ(script.file_requests()[0].title, "地震波ファイル");
    EXPECT_EQ(script.unscripted(), 0);
}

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
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, ui::ScriptedAsker::Kind::dialog);
    EXPECT_EQ(script.shown()[0].text, "バージョン情報");
    EXPECT_EQ(script.unscripted(), 1);
}

}  // namespace
