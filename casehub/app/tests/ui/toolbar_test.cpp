// Casehub's toolbars in both languages, built by the frame from the
// program's own tables: each button has a picture of its own.
#include <vector>

#include <gtest/gtest.h>

#include "casehub/app/logic/shell_tables.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/toolbar_pictures.h"
#include "platform/ui/tests/ui_test_app.h"

using namespace casehub::app;

namespace {

TEST(CasehubToolbar, EveryButtonHasItsOwnPicture)
{
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        const std::vector<ui::MenuLine> menu = casehub_menu(japanese);
        ui::FrameSpec spec;
        spec.title = INITIAL_TITLE;
        spec.menu = menu;
        spec.toolbar = toolbar_commands(japanese);
        spec.prompts = tool_tips();
        spec.icons = toolbar_icons();
        spec.status_bar = false;
        ui::MainFrame frame(spec);
        ui_test::expect_distinct_toolbar_pictures(frame, spec.toolbar, spec.icons);
    }
}

}  // namespace
