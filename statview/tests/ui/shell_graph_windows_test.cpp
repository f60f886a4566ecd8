// The graph and section windows of Statview on the pushover results,
// through the program's own frame, command tables and dialogs: a node's
// displacements, a member's forces, the checks that refuse a window (a
// section window on a case without sections among them), and, on the
// portal with fibre columns, the messages a structure window sends to the
// section window paired with it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/text_log.h"
#include "platform/ui/tests/ui_test_app.h"
#include "platform/ui/window.h"
#include "presenter/shell/section_messages.h"
#include "statview/shell/commands.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/dialogs/stress_history_dialog.h"
#include "statview/graphs/stress_waves.h"
#include "statview/ui/graph_windows.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
using Graphs = statview_test::PushoverProgram;
using statview_test::let_it_load;
using StoryShear = statview_test::Frame3StaticProgram;

// The user interface's language for the time of a test, and back.
struct LanguageGuard {
    ui::Language saved = ui::language();
    ~LanguageGuard() { ui::set_language(saved); }
};

TEST_F(Graphs, NodeDisplacementsNeedTheirNodeAndTheDisplacements)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    const int nodes = program.model.model.node_count;
    const auto node_dialog = [](int node) {
        return [node](ui::Dialog& d) {
            static_cast<CNodedis&>(d).set_node(node);
            return ui::IDOK;
        };
    };
    // The range first, then the displacements.
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    script.answer_dialog(node_dialog(nodes + 1));
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    script.answer_dialog(node_dialog(nodes));
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    const std::vector<std::string> refused = {
        "Error! Input node data error. \nnode " + std::to_string(nodes + 1) + ": the structure file struct.dat holds "
            "nodes 1 to " + std::to_string(nodes) + "; a node from 1 to " + std::to_string(nodes) + " was expected",
        "Sorry! System cannot excute this option. \nThe displacements of the load steps are not loaded: open a "
        "Structure Window first."};
    EXPECT_EQ(script.messages(), refused);
    EXPECT_EQ(v->kind(), -1);

    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    // The dialog opens on the node the run pushes (the roof's node 5,
    // along X), not on a support.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1005), "5");
        EXPECT_EQ(d.checked(dynview::IDC_NODE_DIRECTION), 1);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);   // cancelled: the window as it was
    // The node memory presets the dialog and gives up its last node.
    program.node_memory.count = 1;
    program.node_memory.items[0] = nodes;
    script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->title(), "  Node Displacement for Load Steps");
    EXPECT_EQ(v->status_text(), " Displacements for Load Steps (Point No. " + std::to_string(nodes) + "  : X direction)");
    EXPECT_EQ(program.node_memory.count, 0);
    EXPECT_EQ(ChoosePicture(v->state(), false), Picture::wave);
}

TEST_F(Graphs, MemberWindowsNeedTheMemberResultsAndAMemory)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_MEMBER));
    program.store.spring_loaded = true;   // as Properties of Window leaves it
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_MEMBER_IN_MEMORY));
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY_IN_MEMORY));
    // The history and the chart say where their member results are loaded.
    const std::string not_loaded =
        "Sorry! System cannot excute this option. \nThe member results are not loaded: in a structure window, "
        "choose Properties of Window and show plastic hinges, member colours or a member graph, which loads them; "
        "then try again.";
    const std::vector<std::string> refused = {
        not_loaded,
        not_loaded,
        "Sorry! this option is not available. you should input the members in memory.",
        "Sorry! this option is not available. you should input the members in memory."};
    EXPECT_EQ(script.messages(), refused);
    EXPECT_EQ(v->kind(), -1);
    // A member out of range is refused by the history's checks.
    script.clear();
    script.answer(ui::IDOK);
    script.answer_dialog([&](ui::Dialog& d) {
        static_cast<CDlgstress_sp&>(d).member = program.model.model.member_count + 1;
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Error! Input member data error. "});
    EXPECT_EQ(v->kind(), -1);
}

TEST_F(Graphs, SpringStressHistoryOffersTheGraphsOfAStaticRun)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges: the member results loaded
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.store.spring_loaded);
    script.clear();
    // A frame member (M_TYPE 1) of the pushover: neither a truss nor a spring.
    const auto& model = program.model.model;
    int frame_member = 0;
    for (int m = 1; m <= model.member_count && frame_member == 0; ++m)
        if (model.element_model_type(model.member_element(m)) == 1) frame_member = m;
    ASSERT_GT(frame_member, 0);

    // The dialog as it opens, and the member's left end with graph `button`.
    const auto history = [&](int button, bool ratios) {
        return [&, button, ratios](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 137);
            EXPECT_EQ(d.caption(), ui::pick("断面力の履歴", "Stress of spring"));
            EXPECT_EQ(d.radio_group(IDC_HISTORY_POSITION), (std::vector<int>{1020, 1001, 1007, 1011, 1021}));
            EXPECT_EQ(d.radio_group(IDC_HISTORY_GRAPH), (std::vector<int>{1023, 1013, 1014, 1015, 1016}));
            // The shear graphs by the names their windows and axes give.
            EXPECT_EQ(d.text(1015), "Qy - dv");
            EXPECT_EQ(d.text(1016), "Qz - dw");
            EXPECT_EQ(d.text(IDC_HISTORY_MEMBER), "1");   // the first member, not one that does not exist
            EXPECT_EQ(d.checked(1001), 1);   // the centre
            EXPECT_EQ(d.checked(IDC_HISTORY_GRAPH), 1);
            d.set_text(IDC_HISTORY_MEMBER, std::to_string(frame_member));
            d.press(IDC_HISTORY_POSITION);
            d.press(button);
            if (ratios) d.press(IDC_HISTORY_RATIOS);
            d.press(ui::IDOK);
            return ui::IDCANCEL;
        };
    };
    // The third graph is a truss's axial force, the fourth and fifth a
    // spring's shear forces: a frame member has none of them. Nothing
    // beyond the fifth is offered.
    script.answer(ui::IDOK);
    script.answer_dialog(history(1014, false));
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    script.answer(ui::IDOK);
    script.answer_dialog(history(1016, false));
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"Error! Input member data error.", "Error! Input member data"}));
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
    // The history of its forces, divided by its capacities.
    script.clear();
    script.answer_dialog(history(IDC_HISTORY_GRAPH, true));
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->title(), "  Static Load History of Plastic Function and Member Stress(Φ, Nx/Np, My/Myp and Mz/Mzp)");

    // A storey spring (M_TYPE 8): its shear against its deformation, the
    // window named by the relation it shows, as its printed page is.
    int spring = 0;
    for (int m = 1; m <= model.member_count && spring == 0; ++m)
        if (model.element_model_type(model.member_element(m)) == 8) spring = m;
    ASSERT_GT(spring, 0);
    struct Relation { int button; const char* title; const char* status; };
    const Relation relations[] = {{1015, "  Relationship of Qy and dv", " Relationship of Qy and dv (Member No. "},
                                  {1016, "  Relationship of Qz and dw", " Relationship of Qz and dw (Member No. "}};
    for (const Relation& r : relations) {
        SCOPED_TRACE(r.title);
        script.clear();
        script.answer_dialog([&, button = r.button](ui::Dialog& d) {
            d.set_text(IDC_HISTORY_MEMBER, std::to_string(spring));
            d.press(IDC_HISTORY_POSITION);
            d.press(button);
            d.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(v->kind(), KIND_GRAPH);
        EXPECT_EQ(v->title(), r.title);
        EXPECT_EQ(v->status_text(), r.status + std::to_string(spring) + "  : Left)");
        // The window's maximum: the force of the largest magnitude, with
        // its sign, in kN.
        const StaticStressPicture* picture = stress_picture_of(*v);
        ASSERT_NE(picture, nullptr);
        const dynview::CDynviewwave& g = picture->graph;
        const std::string caption = StaticStressCaption(g);
        const std::string head = r.button == 1015 ? " Maximum Qy :[" : " Maximum Qz :[";
        ASSERT_EQ(caption.rfind(head, 0), 0u) << caption;
        ASSERT_TRUE(caption.ends_with("] kN ")) << caption;
        const double shown = std::stod(caption.substr(head.size()));
        EXPECT_NEAR(std::fabs(shown), g.max_value, 0.006 + 1e-6 * g.max_value) << caption;
        bool found = false;
        for (int k = 0; k < g.point_count; ++k)
            found = found || std::fabs(g.curve()[std::size_t(g.point_count + k)] - shown) < 0.006;
        EXPECT_TRUE(found) << caption;
    }

    // At the dialog's first position, the centre, a storey spring holds no
    // result: its shear relation, one force over the spring, is taken at
    // its left end; its force history there is refused with the positions
    // it holds. A spring from the member memory opens on its left end.
    script.clear();
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1001), 1);   // Center, the dialog's first position
        d.set_text(IDC_HISTORY_MEMBER, std::to_string(spring));
        d.press(1016);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(v->title(), "  Relationship of Qz and dw");
    EXPECT_EQ(v->status_text(), " Relationship of Qz and dw (Member No. " + std::to_string(spring) + "  : Left)");
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(IDC_HISTORY_MEMBER, std::to_string(spring));
        d.press(IDC_HISTORY_GRAPH);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Error! Input member data error. \nmember " +
                                                          std::to_string(spring) +
                                                          " holds results at Left and Right only: choose one of them."});
    script.clear();
    program.member_memory.count = 1;
    program.member_memory.items[0] = spring;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(IDC_HISTORY_POSITION), 1);   // Left
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY_IN_MEMORY));
}

// The pushover's members have no sections: a section window of either
// kind is refused with the reason, and the window stays as it was.
TEST_F(Graphs, ACaseWithoutSectionsSaysSoForItsSectionWindows)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    for (int command : {ID_NEW_SECTION_WINDOW, ID_NEW_STRESS_STRAIN_WINDOW}) {
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(command));
    }
    const std::string no_sections = "Sorry! This case has no sections to show: none of its members is a fibre, "
                                    "plastic-hinge or arbitrary member with section results.";
    EXPECT_EQ(script.messages(), (std::vector<std::string>{no_sections, no_sections}));
    EXPECT_EQ(v->kind(), -1);
    EXPECT_EQ(program.sections.stress.count, 0);
    EXPECT_EQ(program.sections.strain.count, 0);
}

using FibreGraphs = statview_test::PushoverFibreProgram;

TEST_F(FibreGraphs, SectionWindowsTakeThePairedWindowsMessages)
{
    ui::ScriptedAsker script;
    CDynviewView* section = open_new_window(program);
    frame->activate(section);
    ASSERT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
    EXPECT_EQ(section->kind(), KIND_SECTION);
    EXPECT_EQ(section->title(), "  Stress and Strain of Member's Section No.0");
    EXPECT_EQ(program.sections.stress.count, 1);
    EXPECT_EQ(program.sections.stress.slot[0], section->slot());
    EXPECT_TRUE(section->fibre_stress_setting);

    // A picked fibre: member 7, point class 1, point 12, position 2. The
    // portal has six members: the window says member 7 has no sections.
    const auto [w1, l1] = dynview::EncodeSectionPoint(7, 1, 12, 2);
    script.answer(ui::IDOK);
    EXPECT_EQ(ui::send_message(section->handle(), WM_SECTION_MEMBER, w1, l1), 0);
    EXPECT_EQ(script.messages(), std::vector<std::string>{" 断面応力:部材番号 7 \nこの部材には表示要素は存在しません。"});
    script.clear();
    EXPECT_EQ(section->section.member, 7);
    EXPECT_EQ(section->section.point, 12);
    EXPECT_EQ(section->section.point_class, 1);
    EXPECT_EQ(section->section.position, 2);
    // Ctrl in the structure window: position 1 with arrows in 3-D (no
    // section data to show them).
    script.answer(ui::IDOK);
    EXPECT_EQ(ui::send_message(section->handle(), WM_SECTION_POSITION, 1, 3), 0);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Sorry! No section data"});
    script.clear();
    EXPECT_EQ(section->section.position, 1);
    EXPECT_EQ(section->section.section_item, 3);
    // A stress-strain window's method: without the strains only the history.
    EXPECT_EQ(ui::send_message(section->handle(), WM_SECTION_VIEW, 2, 0), 0);
    EXPECT_EQ(section->section.fibre_display_mode, 1);

    // The stress-strain list is apart from the section list.
    CDynviewView* strain = open_new_window(program);
    frame->activate(strain);
    ASSERT_TRUE(frame->run_command(ID_NEW_STRESS_STRAIN_WINDOW));
    EXPECT_EQ(program.sections.strain.count, 1);
    EXPECT_EQ(strain->title(), "  Stress and Strain of Member's Fibers No.0");
    EXPECT_EQ(strain->picture_kind, 3);

    // A full list refuses the next window with a message, the window as it was.
    program.sections.stress.count = dynview::SectionWindowTable::CAPACITY;
    CDynviewView* more = open_new_window(program);
    frame->activate(more);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(more->kind(), -1);
}

// Relationships of Shear force and displacements on the shear frame,
// under an English user interface: the dialog speaks English, and the
// window names the units of its maximum and axes. The first storey's
// columns carry the whole lateral load at the last step, 6 x (10 + 20 +
// 30) kN.
// A run pushed by its loads names no node to follow: the node dialogs
// offer the node and direction of the largest displacement of the load
// steps once a structure window has loaded them (found here in disp_s),
// before that the first translation of a node that is not held (the
// example's supports are nodes 1 to 6), never node 1, a support, in Z.
TEST_F(StoryShear, NodeDialogOffersTheLargestDisplacementOfARunPushedByItsLoads)
{
    ASSERT_EQ(program.model.pushed_node, 0);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    std::vector<std::pair<std::string, int>> offered;
    const auto look = [&offered](ui::Dialog& d) {
        offered.emplace_back(d.text(1005), static_cast<CNodedis&>(d).direction());
        return ui::IDCANCEL;
    };
    script.answer_dialog(look);
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog(look);
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    // disp_s: a record of three reals (u, v, w) per node, 24 nodes a step.
    const std::vector<std::string> records = testkit::file_records(statview_test::frame3_static_results() / "disp_s.out");
    ASSERT_FALSE(records.empty());
    float largest = 0.0f;
    std::pair<int, int> at{0, 0};
    for (std::size_t r = 0; r < records.size(); ++r) {
        ASSERT_EQ(records[r].size(), 12u);
        for (int k = 0; k < 3; ++k) {
            float x = 0.0f;
            std::memcpy(&x, records[r].data() + 4 * k, 4);
            if (std::fabs(x) > largest) largest = std::fabs(x), at = {int(r % 24) + 1, k};
        }
    }
    ASSERT_GT(largest, 0.0f);
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, int>>{{"7", 0}, {std::to_string(at.first), at.second}}));
}

TEST_F(StoryShear, StoryShearSpeaksEnglishAndNamesItsUnits)
{
    const LanguageGuard guard;
    ui::set_language(ui::Language::english);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges: the member results loaded
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.store.spring_loaded);
    script.clear();
    std::vector<std::string> texts;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 157);
        texts.push_back(d.caption());
        for (const QLabel* l : d.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
        for (const QRadioButton* b : d.findChildren<QRadioButton*>()) texts.push_back(b->text().toStdString());
        d.press(ui::IDOK);   // storey 1, every grid line, x, columns
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR));
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(v->kind(), KIND_GRAPH);
    const auto has = [&](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("Relationships of Shear force and displacements"));
    EXPECT_TRUE(has("Story 1:"));
    EXPECT_TRUE(has("Columns + braces + walls"));
    for (const std::string& t : texts)
        for (const QChar ch : QString::fromStdString(t)) EXPECT_LT(ch.unicode(), 0x3000) << t;

    ui::text_log::start();
    // The first load step repaints the graph under its marker.
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    std::vector<std::string> drawn;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&v->backing())) drawn.push_back(e.text);
    ui::text_log::stop();
    const auto shown = [&](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
    EXPECT_TRUE(shown("Maximum Shear force:[    360] kN")) << testing::PrintToString(drawn);
    EXPECT_TRUE(shown("Qy(kN)"));
    EXPECT_TRUE(shown("dv(cm)"));
}

}  // namespace
