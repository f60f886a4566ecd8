// platform/ui/tests/about_box.h
// A check the programs' own tests share: the About command of a program's
// frame (Help, and the toolbar) is enabled, and run through the frame's
// command routing it opens the program's about box: a dialog of its own
// resource number, or a message box, whose texts come back.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"

namespace ui_test {

// The caption of the about dialog the command showed ("" when it showed
// none, a failure); the dialog is closed with its OK.
inline std::string about_dialog_caption(ui::MainFrame& frame, int resource = 100)
{
    EXPECT_TRUE(frame.command_state(ui::ID_APP_ABOUT).enabled);
    ui::ScriptedAsker script;
    int shown = 0;
    script.answer_dialog([&shown](ui::Dialog& d) {
        shown = d.resource();
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    EXPECT_TRUE(frame.run_command(ui::ID_APP_ABOUT));
    EXPECT_EQ(shown, resource);
    return script.shown().empty() ? std::string() : script.shown().front().text;
}

// The text of the about message box the command showed ("" when none).
inline std::string about_message_text(ui::MainFrame& frame)
{
    EXPECT_TRUE(frame.command_state(ui::ID_APP_ABOUT).enabled);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame.run_command(ui::ID_APP_ABOUT));
    return script.messages().empty() ? std::string() : script.messages().front();
}

}  // namespace ui_test
