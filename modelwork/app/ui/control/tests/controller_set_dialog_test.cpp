// The four control-device dialogs driven by the scripted asker: caption,
// the element number it will get (read-only), an empty or too long code
// refused with the dialog kept open, and the name of prefix and code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>

#include "modelwork/app/ui/control/controller_set_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::control_ui;

// Runs the four device dialogs through one shared script, then checks that cancelling leaves the
// name empty. Answers are queued before script.dialog() opens a dialog, and the queued lambda then
// plays the user while it is open. Results are read from the dialog object after it returns.
TEST(ControllerSetDialog, EachDeviceNamesItsElement)
{
    struct Case {
        int number_id, code_id;
        const char* caption;
        const char* name;
    };
    const Case cases[] = {{2318, 2319, "(AMD)アクティブマスダンパーの設計", "AT1"},
                          {2329, 2330, "セミアクティブ免振", "AM1"},
                          {2320, 2321, "アクティブブレースモデル", "AB1"},
                          {2327, 2328, "アクティブ連結制振", "AR1"}};
    ui::ScriptedAsker script;
    Act_AMD amd(script, 5);
    ActMenshin isolation(script, 5);
    ActBrace brace(script, 5);
    ActRENKETU connected(script, 5);
    ControllerSetDialog* dialogs[] = {&amd, &isolation, &brace, &connected};
    for (std::size_t k = 0; k < 4; ++k) {
        const Case& c = cases[k];
        ControllerSetDialog& d = *dialogs[k];
        // One answer for each of the two refusal messages this dialog raises.
        script.answer(ui::IDOK);
        script.answer(ui::IDOK);
        bool stayed = false, number_locked = false;
        std::string number;
        script.answer_dialog([&](ui::Dialog& g) {
            number = g.text(c.number_id);
            // The cast gives null for any other kind of control, so number_locked stays false and
            // the check below fails without a crash.
            auto* e = qobject_cast<QLineEdit*>(g.control(c.number_id));
            number_locked = e && e->isReadOnly();
            g.press(ui::IDOK);                  // no code
            g.set_text(c.code_id, "1234567");   // one too many for the name
            g.press(ui::IDOK);
            // Read after both refusals, so it is false if either of them had closed the dialog.
            stayed = !g.ended();
            g.set_text(c.code_id, "1");
            g.press(ui::IDOK);
            // Not the result expected below: the accepted OK has already ended the dialog, so IDOK
            // comes back.
            return int(ui::IDCANCEL);
        });
        EXPECT_EQ(script.dialog(d), ui::IDOK);
        EXPECT_EQ(d.caption(), c.caption);
        EXPECT_EQ(number, "5");
        EXPECT_TRUE(number_locked);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(d.name(), c.name);
    }
    // The shared script collects messages across the loop: 4 dialogs x 2 refusals = 8, in order.
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     " !! 符号は必ず記入してください。", " !! 符号は６文字以内にしてください。",
                                     " !! 符号は必ず記入してください。", " !! 符号は６文字以内にしてください。",
                                     " !! 符号は必ず記入してください。", " !! 符号は６文字以内にしてください。",
                                     " !! 符号は必ず記入してください。", " !! 符号は６文字以内にしてください。"}));
}

TEST(ControllerSetDialog, CancelNamesNothing)
{
    ui::ScriptedAsker script;
    ActBrace d(script, 1);
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2321, "X");
        // No button ended this dialog, so here the returned value is its result and the typed X
        // never reaches name().
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    EXPECT_TRUE(d.name().empty());
}

}  // namespace
