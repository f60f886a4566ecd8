// Statview's main frame as the program builds it: Help > About, routed by
// the frame with no result window and with one, opens the about box.
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/commands.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;

TEST(StatviewFrame, AboutOpensTheAboutBox)
{
    Program program;
    auto frame = std::make_unique<CMainFrame>(program);
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Statview"));
    open_new_window(program);
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Statview"));
}

}  // namespace
