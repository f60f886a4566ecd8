// The builders' close question: its text and buttons, and what each button
// does with the program's save.
#include "appkit/ui/dialogs/close_question.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;

const std::string QUESTION = " !! モデルの変更がファイルに出力されていません。\n出力せずに終了しますか？";

// Save closes once the save wrote everything and keeps the program where
// it did not; Don't save closes without saving; Cancel, or the box closed
// otherwise, keeps the program; nothing unwritten closes unasked.
TEST(CloseQuestion, EachButtonClosesOrKeepsAsItSays)
{
    struct Case {
        const char* name;
        bool unsaved;
        int button;           // 0: the box closed without a button
        bool save_writes;     // the save leaves nothing unwritten
        bool closes;
        int saves;
    };
    const Case cases[] = {
        {"saved already", false, -1, false, true, 0},
        {"save", true, CLOSE_SAVE, true, true, 1},
        {"save refused", true, CLOSE_SAVE, false, false, 1},
        {"don't save", true, CLOSE_DISCARD, false, true, 0},
        {"cancel", true, CLOSE_CANCEL, false, false, 0},
        {"closed", true, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool unsaved = c.unsaved;
        int saves = 0;
        ui::ScriptedAsker script;
        if (c.button >= 0)
            script.answer_dialog([&c](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), CLOSE_QUESTION_DIALOG);
                EXPECT_EQ(d.text(CLOSE_QUESTION_TEXT), QUESTION);
                EXPECT_EQ(d.caption(), ui::app_title());
                for (int id : {CLOSE_SAVE, CLOSE_DISCARD, CLOSE_CANCEL}) EXPECT_TRUE(d.enabled(id)) << id;
                EXPECT_EQ(d.text(CLOSE_SAVE), ui::pick("保存(&S)", "&Save"));
                EXPECT_EQ(d.text(CLOSE_DISCARD), ui::pick("保存しない(&N)", "&Don't save"));
                if (c.button != 0) d.press(c.button);
                return int(ui::IDCANCEL);
            });
        const bool closed = close_after_question(QUESTION, [&unsaved] { return unsaved; },
                                                 [&] {
                                                     ++saves;
                                                     if (c.save_writes) unsaved = false;
                                                 });
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(saves, c.saves);
    }
}

}  // namespace
