// Print preview from Dynview's File menu on the example's results: the
// frame's preview command runs the active window's own printed page (the
// graph page with the case's load conditions, the structure page), every
// question answered by the scripted asker.
#include <gtest/gtest.h>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/graph_window.h"

namespace {

using namespace dynview;

struct PrintPreview : dynview_test::ExampleProgram {};

TEST_F(PrintPreview, FileMenuPreviewDrawsTheActiveWindowsPage)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    v->resize(640, 420);
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
    auto* graph = dynamic_cast<GraphWindow*>(v->content());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->printed_loads().flags[3], 0);   // nothing printed yet

    ASSERT_TRUE(frame->run_command(ui::ID_FILE_PRINT_PREVIEW));
    ASSERT_EQ(script.preview_pages(), std::vector<int>{1});
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().back().kind, ui::ScriptedAsker::Kind::preview);
    // The page the preview drew is Dynview's graph page: it read the case's
    // load conditions (the X wave with its maximum acceleration) for its head.
    EXPECT_EQ(graph->printed_loads().flags[3], 1);
    EXPECT_FLOAT_EQ(graph->printed_loads().values[3], program.store.wave_max_acceleration[0]);

    // The structure window previews its framed page as well.
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(v->kind(), KIND_STRUCTURE);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(script.preview_pages(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
