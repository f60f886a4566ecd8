// A new case taken through Modelwork's own frame as a user takes it, and
// the solvers on what it wrote: the wizard's three-dimensional frame of 2 x
// 1 bays and 3 storeys; an RC column, a rolled H beam of the catalogue and
// a timber beam registered; the columns and
// beams of the first frame picked on its grid nodes in the elevation; the
// feet fixed, the floors given their weights and a lateral load; the files
// written by the file output command. Modesolve finds the frame's modes
// and the static solver pushes it over.
#include <gtest/gtest.h>

#include <QComboBox>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crossprogram/tests/modesolve_run.h"
#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/view_registry.h"
#include "modelwork/app/tests/example_case.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/view_editing.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/tests/statdrv_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mw::app;

constexpr float X_SPAN = 600, Y_SPAN = 500, STOREY = 350;

struct NewCaseRound : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        mw::app::test::example_case(dir);
        fs::remove(dir / "struct.dat");   // a case without a model yet
        program.reference_db = (dir / "vardo_db.sqlite").string();
        *program.store = mw::ModelStore{};
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.wire_frame();
        frame->show();
        // The grid-line dialog as the user fills it: the spans and storeys.
        program.grid_lines = [](mw::ModelStore& s, int) {
            for (auto& l : s.grid_x_lines) l.span = X_SPAN;
            for (auto& l : s.grid_y_lines) l.span = Y_SPAN;
            for (auto& l : s.storey_table) l.height = STOREY;
            return true;
        };
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    void run(ModelworkView* v, int id)
    {
        frame->activate(v);
        frame->run_command(id);
    }
    static void press(ModelworkView* v, int x, int y)
    {
        v->on_mouse({ui::MouseEvent::left_down, x, y, ui::MK_LBUTTON, 0});
        v->on_mouse({ui::MouseEvent::left_up, x, y, 0, 0});
    }
    // The grid node of X line x, Y line y and level l (1-based).
    int grid_node(int x, int y, int l) const
    {
        const mw::ModelCounts& c = program.store->counts;
        return ((l - 1) * c.n_y_line + (y - 1)) * c.n_x_line + x;
    }
    void press_grid(ModelworkView* v, int g)
    {
        const mw::GridNodeRecord& r = program.store->grid_nodes[std::size_t(g - 1)];
        press(v, int(r.window[0]), int(r.window[1]));
    }
    int node_at(float x, float y, float z) const
    {
        const mw::ModelStore& s = *program.store;
        for (int n = 1; n <= s.counts.n_node; ++n) {
            const mw::NodeRecord& r = s.node(n);
            if (r.state != -1 && std::abs(r.x - x) < 1e-2f && std::abs(r.y - y) < 1e-2f && std::abs(r.z - z) < 1e-2f)
                return n;
        }
        return 0;
    }
    void press_node(ModelworkView* v, int n)
    {
        v->editing().update_screen_coords();
        const mw::NodeRecord& r = program.store->node(n);
        press(v, int(r.window_x), int(r.window_y));
    }

    fs::path dir;
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

// The wizard: a three-dimensional frame of 2 x 1 bays and 3 storeys.
void answer_wizard(ui::ScriptedAsker& script)
{
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 219);   // the title, left as it is
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 132);
        d.press(1251);
        d.press(1014);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 172);
        d.set_text(1045, "2");
        d.set_text(1046, "1");
        d.set_text(1047, "3");
        d.press(1248);
        return int(ui::IDOK);
    });
}

// The registration that ends the wizard: an RC column "C1" 50 x 50 of Fc18
// with D22 bars, an H-500x200x10x16 beam "G2" of the catalogue and a
// laminated べいまつ beam "G3" 12 x 30, each an elastic member.
void answer_registration(ui::ScriptedAsker& script)
{
    using namespace mw::members_ui;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        d.press(1051);
        d.press(1078);   // the steel beam's material
        d.press(1051);
        d.press(1078);   // the timber beam's
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    // The column.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1036);
        d.set_combo_index(1075, 0);
        d.set_combo_index(1076, 1);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 184);
        d.set_text(1077, "1");
        d.press(1225);
        d.set_text(1260, "50");
        d.set_text(1261, "50");
        d.set_combo_index(1240, 4);   // D22
        d.set_combo_index(1241, 1);
        d.set_combo_index(1242, 0);
        ui::Grid g = d.grid_view(1290);
        g.set_text(1, 1, "3");
        g.set_text(1, 2, "3");
        g.set_text(2, 3, "2");
        g.set_text(2, 4, "2");
        d.press(1270);
        d.press(1281);
        d.set_text(1285, "10");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    // The steel beam: the catalogue's size chosen in the steel dialog.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1035);
        d.set_combo_index(1003, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 191);
        d.set_text(1077, "2");
        d.set_combo_index(1053, 2);
        auto* box = qobject_cast<QComboBox*>(d.control(1054));
        d.set_combo_index(1054, box ? box->findText(ui::to_q("H-500x200x10x16")) : -1);
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    // The timber beam.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1039);
        d.set_combo_index(1078, 0);   // べいまつ
        d.set_combo_index(1343, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 194);
        d.set_text(1330, "3");
        d.set_text(1328, "12");
        d.set_text(1329, "30");
        d.set_text(1334, "4");
        d.set_text(1347, "1");
        d.press(1337);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 245);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
}

TEST_F(NewCaseRound, FromTheWizardToTheSolversResults)
{
    ui::ScriptedAsker script;
    answer_wizard(script);
    answer_registration(script);
    program.open_startup_windows();
    std::vector<ModelworkView*> v;
    for (ui::View* w : frame->views()) v.push_back(static_cast<ModelworkView*>(w));
    for (auto w = v.rbegin(); w != v.rend(); ++w) (void)(*w)->grab();
    ASSERT_TRUE(ui_test::pump_until([this] { return program.start_screen_shown; }));
    ui_test::pump_for(50);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_x_line, 3);
    ASSERT_EQ(s.counts.n_y_line, 2);
    ASSERT_EQ(s.counts.n_level, 4);
    ASSERT_EQ(s.counts.n_element, 3);
    EXPECT_STREQ(s.element(1).name, "C1");
    EXPECT_STREQ(s.element(2).name, "G2");
    // The catalogue's area of H-500x200x10x16 (its plates and fillets).
    EXPECT_NEAR(s.element(2).section[2], 112.3, 1e-3);
    EXPECT_STREQ(s.element(3).label, "べいまつ");
    EXPECT_EQ(s.element(3).section[0], 1000.0f);

    // The first frame in the Y elevation, picked on its grid nodes: the
    // columns of element 1 line by line, the beams of element 2 level by
    // level, each beam in one piece.
    ModelworkView* elevation = v[2];
    ASSERT_EQ(elevation->window_type(), WINDOW_Y_ELEVATION);
    run(elevation, ID_Y_FIRST);
    if (program.display.GridNodeMode != 1) run(elevation, ID_GRID_NODE_MODE);
    program.switches.RegistrationMessageFlag = 1;   // the modes' own messages off
    program.creation.beam_divisions = 1;
    program.creation.column_divisions = 1;
    elevation->editing().update_screen_coords();
    run(elevation, ID_COLUMN);
    program.panel.element = 1;
    for (int x = 1; x <= 3; ++x)
        for (int l = 1; l <= 3; ++l) {
            press_grid(elevation, grid_node(x, 1, l));
            press_grid(elevation, grid_node(x, 1, l + 1));
        }
    run(elevation, ID_END_EDITING);
    run(elevation, ID_BEAM);
    program.panel.element = 2;
    for (int l = 2; l <= 4; ++l)
        for (int x = 1; x <= 2; ++x) {
            press_grid(elevation, grid_node(x, 1, l));
            press_grid(elevation, grid_node(x + 1, 1, l));
        }
    run(elevation, ID_END_EDITING);
    ASSERT_EQ(s.counts.n_member, 9 + 6);
    ASSERT_EQ(s.counts.n_node, 12);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(s.member(k).element, k <= 9 ? 1 : 2) << k;

    // The feet fixed, the floors' nodes given 100 kN for both analyses and
    // the top ones a static lateral load of 10 kN, each picked as a node.
    run(elevation, ID_GRID_NODE_MODE);
    ASSERT_EQ(program.display.GridNodeMode, 0);
    // Boundaries are set on real nodes: the mode shows them and says so.
    script.answer(ui::IDOK);
    run(elevation, ID_BOUNDARY);
    EXPECT_EQ(script.messages().back(), " 表示モードを変更しました。");
    for (int k = 0; k < 6; ++k) program.panel.fixity[k] = -1;
    for (int x = 0; x < 3; ++x) press_node(elevation, node_at(x * X_SPAN, 0, 0));
    run(elevation, ID_END_EDITING);
    run(elevation, ID_MASS);
    program.panel.weights[0] = program.panel.weights[1] = 100;
    for (int l = 1; l <= 3; ++l)
        for (int x = 0; x < 3; ++x) press_node(elevation, node_at(x * X_SPAN, 0, l * STOREY));
    run(elevation, ID_END_EDITING);
    run(elevation, ID_STATIC_LOAD);
    program.panel.load_set = 0;
    program.panel.static_loads[0] = 10;
    for (int x = 0; x < 3; ++x) press_node(elevation, node_at(x * X_SPAN, 0, 3 * STOREY));
    run(elevation, ID_END_EDITING);
    const int top = node_at(0, 0, 3 * STOREY);
    ASSERT_NE(top, 0);
    EXPECT_EQ(s.node(top).mass[1], 100.0f);
    EXPECT_EQ(s.node(top).load[0][0], 10.0f);
    EXPECT_NE(s.node(node_at(0, 0, 0)).fixity[0], 0);

    // The structure, the masses, the static load and the models written.
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 218);
        for (int id : {1012, 1013, 1018}) d.press(id);
        d.press(ui::IDOK);
        return 0;
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    ASSERT_EQ(script.messages(), std::vector<std::string>{" 正常にファイル出力しました。"});

    // Modesolve on the case, started as the case manager starts it with the
    // eigenvalue analysis in the hand-off file: the frame's modes.
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 6, (dir / "frame3.ctl").string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    ASSERT_EQ(crossfix::run_modesolve(dir), 0) << testkit::read_file(dir / "EOUTPUT");
    const std::string omeg = testkit::read_file(dir / "omeg_d.out");
    ASSERT_FALSE(omeg.empty()) << testkit::read_file(dir / "EOUTPUT") << [&]{std::string o; for (auto& e: fs::directory_iterator(dir)) o += e.path().filename().string()+" "+std::to_string(fs::is_regular_file(e)?fs::file_size(e):0)+"\n"; return o;}();
    int32_t modes = 0, nodes = 0;
    ASSERT_TRUE(recio::try_read_string(omeg.substr(0, omeg.find('\n')), "(2I6)", modes, nodes).ok());
    EXPECT_GE(modes, 3);
    EXPECT_EQ(nodes, 12);

    // The static solver on the structure and its load as written.
    const fs::path run_dir = testkit::scratch();
    drvfix::StaticCase c;
    c.structure = testkit::read_file(dir / "struct.dat");
    c.sload1 = testkit::read_file(dir / "sload1.dat");
    ASSERT_FALSE(c.sload1.empty());
    c.loads = {{1, 1.0, 0.0}};
    drvfix::write_static_case(run_dir, c, 3);
    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(1);
    ASSERT_EQ(r.code, 0) << testkit::read_file(run_dir / "SOUTPUT");
    EXPECT_GT(r.max_disp, 0.0);
}

}  // namespace
