// Dynsolve's own wiring on the example case: the main frame of the
// program's own tables, the one Program its views share, commands run by
// number on a view, every question answered by the scripted asker.
#include <gtest/gtest.h>

#include <memory>

#include "dynsolve/app/tests/example_case.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/resources.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dyn::app;

struct DynsolveProgram : testing::Test {
    void SetUp() override
    {
        const auto dir = testkit::scratch();
        dyn::app::test::example_case(dir, 7);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << program.startup.message;
        ui::FrameSpec spec;
        spec.mdi = true;
        spec.title = "VARDO Dynsolve";
        spec.menu = menu_128();
        spec.child_menu = menu_129();
        spec.prompts = prompts();
        spec.toolbar = toolbar_128();
        frame = std::make_unique<ui::MainFrame>(spec);
        program.frame = frame.get();
        program.start();
        frame->set_view_factory([this] { return new DynsolveView(program); });
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    DynsolveView* new_view()
    {
        return static_cast<DynsolveView*>(frame->add_child(new DynsolveView(program), " New Window"));
    }

    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

TEST_F(DynsolveProgram, StructureWindowsTakeSlotsInTurn)
{
    ui::ScriptedAsker script;
    DynsolveView* a = new_view();
    DynsolveView* b = new_view();
    EXPECT_EQ(a->slot(), 0);
    a->commands().run(ID_STRUCTURE_WINDOW);
    b->commands().run(ID_STRUCTURE_WINDOW);
    EXPECT_EQ(a->slot(), 1);
    EXPECT_EQ(b->slot(), 2);
    EXPECT_EQ(program.registry.kind(1), KIND_STRUCTURE);
    EXPECT_EQ(program.registry.subkind(1), 1);
    EXPECT_EQ(a->title(), "  Structure Window");
    EXPECT_TRUE(program.buffers.snapshot().node_on);   // the wireframe follows the nodes
    EXPECT_TRUE(script.shown().empty());
}

// Command 32793: refused before a structure window has switched the node
// buffer on; a node outside the model's 24 is named an error; node 24 along
// Y makes the window a graph.
TEST_F(DynsolveProgram, NodeWaveNeedsAStructureWindowAndANodeOfTheModel)
{
    ui::ScriptedAsker script;
    DynsolveView* v = new_view();
    script.answer(ui::IDOK);
    v->commands().run(ID_NODE_WAVE);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Sorry! Now system cannot excute this option. ");
    EXPECT_EQ(script.shown()[0].caption, "VARDO");

    new_view()->commands().run(ID_STRUCTURE_WINDOW);
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "25");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    v->commands().run(ID_NODE_WAVE);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Error! Input node data error. ");
    EXPECT_EQ(v->slot(), 0);

    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "24");
        d.set_check(1001, 1);   // Y
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    v->commands().run(ID_NODE_WAVE);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_GT(v->slot(), 0);
    EXPECT_EQ(program.registry.kind(v->slot()), KIND_GRAPH);
    EXPECT_EQ(v->title(), "  Displacement Wave of Node");
}

// Command 32787 makes one panel, never a second; its data set takes the
// drawing interval and method, and a new analysis type before the start.
TEST_F(DynsolveProgram, OneControlPanelWhoseSettingsTheProgramTakes)
{
    ui::ScriptedAsker script;
    DynsolveView* v = new_view();
    v->commands().run(ID_CONTROL_PANEL);
    ControlPanel* panel = program.panel.get();
    ASSERT_NE(panel, nullptr);
    v->commands().run(ID_CONTROL_PANEL);
    EXPECT_EQ(program.panel.get(), panel);
    EXPECT_EQ(panel->values().analysis_type, 1);   // the case's type 7, less 6

    EXPECT_TRUE(program.take_panel_settings(1, 5, 1));
    EXPECT_EQ(program.control->chunk_steps, 5);
    EXPECT_EQ(program.control->implicit_method, 1);
    EXPECT_TRUE(program.take_panel_settings(0, 5, 1));
    EXPECT_EQ(program.analysis_type, 6);   // the analysis made again for type 6
    EXPECT_EQ(program.control->chunk_steps, 5);   // the panel's settings kept
    EXPECT_EQ(program.control->implicit_method, 1);
    EXPECT_TRUE(script.shown().empty());
}

}  // namespace
