// The road from a new case, as a newcomer takes it: Casehub makes a case in
// an empty folder through its own new-case command, each program is started
// by Casehub's start command and runs here through its own frame, command
// tables and dialogs, answered by the scripted asker, on the hand-off file
// Casehub wrote, and the case control file's marks and stamps are read back
// after each program ends. The dynamic road: a frame from Modelwork's
// new-model wizard, a wave from Quakegen at its defaults, Dynsolve's
// eigenvalue run and its linear and non-linear time histories, Dynview's
// member information at the last step against the member file, Reportgen's
// eigen table. The newcomer's road: the same programs with every default
// as it comes, from a new case with its title to Reportgen's print in the
// case folder, the wave registered by Quakegen itself and the time history
// run at Casehub's defaults. The static road: a new case's frame through
// Statsolve and Statview. Every default stands as it comes; the user types
// only what no default can know (the frame's size, its section, supports,
// masses and loads, the wave to use).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "appkit/logic/analysis_control.h"
#include "appkit/ui/program_end.h"
#include "casehub/app/ui/casehub_view.h"
#include "casehub/app/ui/new_case_dialog.h"
#include "casehub/case_records.h"
#include "casehub/registry.h"
#include "casehub/session.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/resources.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/structure_scene.h"
#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/generators/new_model.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/case_step_files.h"
#include "presenter/shell/commands.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/ui/quakegen_dialogs.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/resources.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/app/ui/page_frame.h"
#include "reportgen/app/ui/program.h"
#include "statsolve/app/ui/program.h"
#include "statsolve/app/ui/resources.h"
#include "statsolve/app/ui/statsolve_view.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"

namespace fs = std::filesystem;

namespace {

// The frame the user enters in the wizard: 1 x 1 bays of 600 by 500 cm,
// two storeys of 350 cm.
constexpr float X_SPAN = 600, Y_SPAN = 500, STOREY = 350;

// A record of the case control file: its flags (column 3 read, column 66
// write: ' ' permitted, '*' not) and the writer's stamp of its file
// (columns 67 to 84, dashes while nothing wrote it).
struct Record {
    char read = '?', write = '?';
    std::string name, stamp;
    bool stamped() const { return !stamp.empty() && stamp.find_first_not_of("- ") != std::string::npos; }
};

Record record(const fs::path& ctl, const std::string& kind)
{
    std::string padded = kind;
    padded.resize(6, ' ');
    for (const std::string& line : testkit::lines_of(testkit::read_file(ctl)))
        if (line.size() >= 84 && line.compare(5, 6, padded) == 0) {
            Record r;
            r.read = line[2];
            r.write = line[65];
            r.name = line.substr(13, 50);
            r.name.erase(r.name.find_last_not_of(' ') + 1);
            r.stamp = line.substr(66, 18);
            return r;
        }
    ADD_FAILURE() << "no record " << kind << " in " << ctl;
    return {};
}

// The stamps of every record, by kind, to tell which ones a program wrote.
std::vector<std::pair<std::string, std::string>> stamps(const fs::path& ctl)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& line : testkit::lines_of(testkit::read_file(ctl)))
        if (line.size() >= 84 && line.compare(0, 2, "||") == 0)
            out.emplace_back(line.substr(5, 6), line.substr(66, 18));
    return out;
}

// The kinds stamped at `since` (a stamp of the same form, taken before a
// program started) or later; stamps run from the date to the second, so
// they compare as text.
std::vector<std::string> stamped_since(const std::vector<std::pair<std::string, std::string>>& records,
                                       const std::string& since)
{
    std::vector<std::string> out;
    for (const auto& [field, stamp] : records)
        if (stamp.find_first_not_of("- ") != std::string::npos && stamp >= since) {
            std::string kind = field;
            kind.erase(kind.find_last_not_of(' ') + 1);
            out.push_back(kind);
        }
    return out;
}

bool has(const std::vector<std::string>& kinds, const std::string& kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A program has given the case back: no start mark (S_Cont's column 66
// blank), and Casehub still holds it (column 3 '*').
void expect_given_back(const fs::path& ctl)
{
    const Record s = record(ctl, "S_Cont");
    EXPECT_EQ(s.write, ' ') << "the program left its start mark";
    EXPECT_EQ(s.read, '*') << "Casehub no longer holds the case";
}

// Every dialog of a step answered with its defaults as they come.
std::function<int(ui::Dialog&)> as_it_comes(std::vector<int>& resources)
{
    return [&resources](ui::Dialog& d) {
        resources.push_back(d.resource());
        d.press(ui::IDOK);
        return int(ui::IDOK);
    };
}

// ---- Modelwork -------------------------------------------------------------

// Modelwork as Casehub starts it, on the case of the hand-off file, its
// reference catalogue a copy in the case folder: start() shows the frame
// and its start-up windows (the wizard runs there on a case without a
// model, answered by the asker in force) and waits for the first screen;
// save() writes the files of the output dialog's boxes `boxes`, then the
// frame closes and the case goes back.
struct ModelworkRun {
    mw::app::Program program;
    std::unique_ptr<ui::MainFrame> frame;
    std::vector<mw::app::ModelworkView*> views;

    void start(const fs::path& dir)
    {
        using namespace mw::app;
        const fs::path db = dir / "vardo_db.sqlite";
        if (!fs::exists(db))
            fs::copy_file(fs::path(VARDO_BIN_DIR).parent_path() / "share/vardo/vardo_db.sqlite", db);
        program.reference_db = db.string();
        // The model store outlives a Program: a process starts with an empty one.
        *program.store = mw::ModelStore{};
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.wire_frame();
        frame->show();
        program.open_startup_windows();
        for (ui::View* w : frame->views()) views.push_back(static_cast<ModelworkView*>(w));
        for (auto w = views.rbegin(); w != views.rend(); ++w) (void)(*w)->grab();
        ASSERT_TRUE(ui_test::pump_until([&] { return program.start_screen_shown; }));
        ui_test::pump_for(50);
    }
    mw::app::ModelworkView* window(int type) const
    {
        for (mw::app::ModelworkView* w : views)
            if (w->window_type() == type) return w;
        return nullptr;
    }
    void save(std::initializer_list<int> boxes)
    {
        ui::ScriptedAsker script;
        script.answer_dialog([boxes](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 218);
            for (int id : boxes) d.press(id);
            d.press(ui::IDOK);
            return 0;
        });
        script.answer(ui::IDOK);
        frame->run_command(ui::ID_FILE_SAVE);
        EXPECT_EQ(script.messages(), std::vector<std::string>{" 正常にファイル出力しました。"});
        frame->close();
        appkit::release_case_start(program.model_case.ctl_path, "Modelwork");
        (void)recio::try_close(76);
    }
};

// The catalogue's rolled H "H-200x100x5.5x8" registered for the use `use`
// (1224 "はり", 1225 "柱") in the section dialog; `pages` gets its number.
std::function<int(ui::Dialog&)> catalogue_h_section(int use, std::vector<int>* pages = nullptr)
{
    return [use, pages](ui::Dialog& d) {
        if (pages) pages->push_back(d.resource());
        EXPECT_EQ(d.resource(), 191);
        d.set_text(1077, "1");
        d.press(use);
        d.set_combo_index(1053, 2);   // a rolled H of the catalogue
        auto* box = qobject_cast<QComboBox*>(d.control(1054));
        d.set_combo_index(1054, box ? box->findText(ui::to_q("H-200x100x5.5x8")) : -1);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    };
}

// The wizard as the user goes through it: the title as it comes, a
// three-dimensional frame of 1 x 1 bays and 2 storeys, the spans and
// storey heights typed into the grid lines, one rolled H section of the
// catalogue registered for every member.
void answer_wizard(ui::ScriptedAsker& script)
{
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 219);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 132);
        d.press(1251);   // a three-dimensional frame
        d.press(1014);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 172);
        d.set_text(1045, "1");
        d.set_text(1046, "1");
        d.set_text(1047, "2");
        d.press(1248);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 187);
        ui::Grid x = d.grid_view(1069), y = d.grid_view(1070), z = d.grid_view(1071);
        x.set_text(1, 2, "600");
        y.set_text(1, 2, "500");
        for (int row = 1; row + 1 < z.rows(); ++row) z.set_text(row, 3, "350");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        d.press(1051);   // a beam element
        d.press(1051);   // and a column element of the same size: each mode takes one of its kind
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1035);   // steel
        d.press(1261);
        return int(ui::IDOK);
    });
    for (int use : {1224, 1225}) script.answer_dialog(catalogue_h_section(use));   // "はり", "柱"
}

// Modelwork as Casehub starts it, on the case of the hand-off file: the
// wizard, the members of the first frame picked on the grid in the Y
// elevation, the feet fixed, the floors' masses, a lateral load at the
// roof, the files written by the file output command; then the frame
// closes. `roof_node`: the number the files give the roof node above the
// first support.
void run_modelwork(const fs::path& dir, int& roof_node)
{
    using namespace mw::app;
    ModelworkRun m;
    ui::ScriptedAsker script;
    answer_wizard(script);
    m.start(dir);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Program& program = m.program;
    ui::MainFrame& frame = *m.frame;
    const std::vector<ModelworkView*>& v = m.views;
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_x_line, 2);
    ASSERT_EQ(s.counts.n_y_line, 2);
    ASSERT_EQ(s.counts.n_level, 3);
    ASSERT_EQ(s.counts.n_element, 2);
    // The wizard leaves the views adding members on the grid, the section
    // just registered chosen.
    EXPECT_EQ(program.display.GridNodeMode, 1);
    EXPECT_EQ(program.panel.element, 1);

    ASSERT_EQ(v.size(), 4u);
    ModelworkView* elevation = v[2];
    ASSERT_EQ(elevation->window_type(), WINDOW_Y_ELEVATION);
    const auto run = [&](int id) {
        frame.activate(elevation);
        frame.run_command(id);
    };
    const auto press = [&](int x, int y) {
        elevation->on_mouse({ui::MouseEvent::left_down, x, y, ui::MK_LBUTTON, 0});
        elevation->on_mouse({ui::MouseEvent::left_up, x, y, 0, 0});
    };
    const auto press_grid = [&](int x, int l) {
        const int g = (l - 1) * s.counts.n_y_line * s.counts.n_x_line + x;
        const mw::GridNodeRecord& r = s.grid_nodes[std::size_t(g - 1)];
        press(int(r.window[0]), int(r.window[1]));
    };
    const auto node_at = [&](float x, float z) {
        for (int n = 1; n <= s.counts.n_node; ++n) {
            const mw::NodeRecord& r = s.node(n);
            if (r.state != -1 && std::abs(r.x - x) < 1e-2f && std::abs(r.y) < 1e-2f && std::abs(r.z - z) < 1e-2f)
                return n;
        }
        return 0;
    };
    const auto press_node = [&](int n) {
        ASSERT_NE(n, 0);
        elevation->editing().update_screen_coords();
        const mw::NodeRecord& r = s.node(n);
        press(int(r.window_x), int(r.window_y));
    };
    // Each editing mode greets and its end says so.
    for (int k = 0; k < 5; ++k) script.answer(ui::IDOK);
    for (int k = 0; k < 5; ++k) script.answer(ui::IDOK);
    script.answer(ui::IDOK);   // the boundaries switch to the real nodes
    run(ID_Y_FIRST);
    elevation->editing().update_screen_coords();
    run(ID_COLUMN);
    for (int x = 1; x <= 2; ++x)
        for (int l = 1; l <= 2; ++l) {
            press_grid(x, l);
            press_grid(x, l + 1);
        }
    run(ID_END_EDITING);
    run(ID_BEAM);
    for (int l = 2; l <= 3; ++l) {
        press_grid(1, l);
        press_grid(2, l);
    }
    run(ID_END_EDITING);
    ASSERT_GE(s.counts.n_member, 6);

    run(ID_BOUNDARY);
    for (int k = 0; k < 6; ++k) program.panel.fixity[k] = -1;
    for (int x = 0; x < 2; ++x) press_node(node_at(float(x) * X_SPAN, 0));
    run(ID_END_EDITING);
    run(ID_MASS);
    program.panel.weights[0] = program.panel.weights[1] = 100;
    for (int l = 1; l <= 2; ++l)
        for (int x = 0; x < 2; ++x) press_node(node_at(float(x) * X_SPAN, float(l) * STOREY));
    run(ID_END_EDITING);
    run(ID_STATIC_LOAD);
    program.panel.static_loads[0] = 10;
    for (int x = 0; x < 2; ++x) press_node(node_at(float(x) * X_SPAN, 2 * STOREY));
    run(ID_END_EDITING);
    const int roof = node_at(0, 2 * STOREY);
    EXPECT_EQ(s.node(roof).mass[1], 100.0f);
    EXPECT_EQ(s.node(roof).load[0][0], 10.0f);
    EXPECT_NE(s.node(node_at(0, 0)).fixity[0], 0);
    script.clear();

    // The structure, the masses, the static load and the information.
    m.save({1012, 1013, 1018});
    roof_node = node_at(0, 2 * STOREY);
}

// The newcomer's frame: the wizard as it comes (its title, the plane frame
// its structure page starts on, the grid lines at the spans and heights
// they start at), the user typing only the frame's size (2 spans, 3
// storeys) and one catalogue
// H section for its beams and columns; then, on the frame the wizard leaves
// shown, the columns and beams picked on the grid, the feet fixed, the
// first-stage weight at every floor node (the second stage left at what it
// starts at), a lateral load at the roof, each typed into the panel of its
// mode as it comes; the files written. `roof_node`: the roof node above
// the first support.
void run_modelwork_as_it_comes(const fs::path& dir, int& roof_node)
{
    using namespace mw::app;
    ModelworkRun m;
    ui::ScriptedAsker script;
    std::vector<int> pages;
    script.answer_dialog(as_it_comes(pages));   // the title
    script.answer_dialog([&pages](ui::Dialog& d) {
        pages.push_back(d.resource());
        d.press(1014);   // "次へ" on the kind it starts on
        return int(ui::IDOK);
    });
    script.answer_dialog([&pages](ui::Dialog& d) {
        pages.push_back(d.resource());
        EXPECT_EQ(d.checked(1241), 1) << "the X-Z plane";
        d.set_text(1042, "2");   // spans
        d.set_text(1044, "3");   // storeys
        d.press(1253);
        return int(ui::IDOK);
    });
    script.answer_dialog(as_it_comes(pages));   // the grid lines as they start
    script.answer_dialog([&pages](ui::Dialog& d) {
        pages.push_back(d.resource());
        d.press(1051);   // a beam element
        d.press(1051);   // and a column element: each mode takes one of its kind
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([&pages](ui::Dialog& d) {
        pages.push_back(d.resource());
        d.press(1035);   // steel
        d.press(1261);
        return int(ui::IDOK);
    });
    for (int use : {1224, 1225}) script.answer_dialog(catalogue_h_section(use, &pages));   // "はり", "柱"
    m.start(dir);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Program& program = m.program;
    ui::MainFrame& frame = *m.frame;
    EXPECT_EQ(pages, (std::vector<int>{219, 132, 186, 187, 185, 189, 191, 191}));
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    script.clear();
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_x_line, 3);
    ASSERT_EQ(s.counts.n_y_line, 1);
    ASSERT_EQ(s.counts.n_level, 4);
    ASSERT_EQ(s.counts.n_element, 2);

    ModelworkView* front = m.window(WINDOW_Y_ELEVATION);
    ASSERT_NE(front, nullptr);
    frame.activate(front);
    const auto click = [&](int x, int y) {
        front->on_mouse({ui::MouseEvent::left_down, x, y, ui::MK_LBUTTON, 0});
        front->on_mouse({ui::MouseEvent::left_up, x, y, 0, 0});
    };
    const auto click_grid = [&](int x_line, int level) {
        front->editing().update_screen_coords();
        for (const mw::GridNodeRecord& g : s.grid_nodes)
            if (g.x_line == x_line && g.level == level && g.y_line == 1) return click(int(g.window[0]), int(g.window[1]));
        ADD_FAILURE() << "no grid node " << x_line << " " << level;
    };
    const auto node_at = [&](float x, float z) {
        for (int n = 1; n <= s.counts.n_node; ++n) {
            const mw::NodeRecord& r = s.node(n);
            if (r.state != -1 && std::abs(r.x - x) < 1e-2f && std::abs(r.z - z) < 1e-2f) return n;
        }
        return 0;
    };
    const auto click_node = [&](int n) {
        ASSERT_NE(n, 0);
        front->editing().update_screen_coords();
        click(int(s.node(n).window_x), int(s.node(n).window_y));
    };
    // Each mode greets (the supports' mode also says it shows the nodes
    // themselves); nothing else may be said.
    const auto mode = [&](int id, int greetings = 1) {
        for (int k = 0; k < greetings; ++k) script.answer(ui::IDOK);
        frame.run_command(id);
        script.clear();
    };
    const auto panel_value = [&](int row, const char* text) { program.bars->panel().grid_view(1073).set_text(row, 1, text); };
    mode(ID_COLUMN);
    for (int x = 1; x <= 3; ++x)
        for (int level = 1; level <= 3; ++level) {
            click_grid(x, level);
            click_grid(x, level + 1);
        }
    mode(ID_BEAM);
    for (int level = 2; level <= 4; ++level)
        for (int x = 1; x <= 2; ++x) {
            click_grid(x, level);
            click_grid(x + 1, level);
        }
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_GE(s.counts.n_member, 15);
    mode(ID_BOUNDARY, 2);
    for (int row = 2; row <= 7; ++row) panel_value(row, "-1");   // u v w and the rotations restrained
    for (int x = 0; x < 3; ++x) click_node(node_at(float(x) * mw::NEW_FRAME_SPAN, 0));
    mode(ID_MASS);
    panel_value(1, "100");   // the first stage's weight; the second's as it starts
    for (int level = 1; level <= 3; ++level)
        for (int x = 0; x < 3; ++x) click_node(node_at(float(x) * mw::NEW_FRAME_SPAN, float(level) * mw::NEW_FRAME_STOREY_HEIGHT));
    mode(ID_STATIC_LOAD);
    panel_value(2, "10");   // No.1:Px
    for (int x = 0; x < 3; ++x) click_node(node_at(float(x) * mw::NEW_FRAME_SPAN, 3 * mw::NEW_FRAME_STOREY_HEIGHT));
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    const int roof = node_at(0, 3 * mw::NEW_FRAME_STOREY_HEIGHT);
    EXPECT_EQ(s.node(roof).mass[0], 100.0f);
    EXPECT_EQ(s.node(roof).mass[1], 0.0f);
    EXPECT_EQ(s.node(roof).load[0][0], 10.0f);

    // The structure (with its information), the masses and the static load.
    m.save({1012, 1013, 1018});
    roof_node = roof;
}

// Modelwork started again on the newcomer's frame, where the eigen run's
// refusal sends the user: the mass mode with both stages' weights typed
// into its panel (100 each) at every floor node, the masses written.
void run_modelwork_second_stage(const fs::path& dir)
{
    using namespace mw::app;
    ModelworkRun m;
    ui::ScriptedAsker script;
    m.start(dir);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    Program& program = m.program;
    ui::MainFrame& frame = *m.frame;
    mw::ModelStore& s = *program.store;
    ModelworkView* front = m.window(WINDOW_Y_ELEVATION);
    ASSERT_NE(front, nullptr);
    frame.activate(front);
    script.answer(ui::IDOK);   // the mode's greeting
    script.answer(ui::IDOK);   // it shows the nodes themselves
    frame.run_command(ID_MASS);
    script.clear();
    program.bars->panel().grid_view(1073).set_text(1, 1, "100");
    program.bars->panel().grid_view(1073).set_text(2, 1, "100");
    int floors = 0;
    for (int n = 1; n <= s.counts.n_node; ++n) {
        const mw::NodeRecord& r = s.node(n);
        const float line = r.x / mw::NEW_FRAME_SPAN;
        const bool on_a_column = std::abs(line - std::round(line)) < 1e-4f;
        if (r.state == -1 || r.z < 1.0f || !on_a_column) continue;
        front->editing().update_screen_coords();
        front->on_mouse({ui::MouseEvent::left_down, int(r.window_x), int(r.window_y), ui::MK_LBUTTON, 0});
        front->on_mouse({ui::MouseEvent::left_up, int(r.window_x), int(r.window_y), 0, 0});
        EXPECT_EQ(s.node(n).mass[1], 100.0f) << n;
        ++floors;
    }
    EXPECT_EQ(floors, 9);
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    m.save({1013});   // the masses
}

// ---- Quakegen --------------------------------------------------------------

// Quakegen as Casehub starts it (it needs no case): the parameters as they
// come, the generation to its end, the wave written to `wave` and not
// registered in the case (its box cleared: the case takes the wave through
// Casehub's own calculation data).
void run_quakegen(const fs::path& wave)
{
    using namespace qg::app;
    ui::MainFrame frame(quakegen_frame_spec());
    auto* view = new QuakegenView;
    frame.set_view(view);
    frame.resize(1200, 820);
    frame.show();
    ui::ScriptedAsker script;
    std::vector<int> dialogs;
    script.answer_dialog(as_it_comes(dialogs));   // the parameters
    view->commands().run(ID_PARAMETER_SETTING);
    view->commands().run(ID_GENERATION_START);
    view->wait_generation();
    ASSERT_TRUE(view->state().waveReady);
    script.answer_dialog([&dialogs](ui::Dialog& d) {   // the output data
        EXPECT_EQ(d.checked(OutputDialog::REGISTER), 1) << "started from a case";
        d.press(OutputDialog::REGISTER);
        return as_it_comes(dialogs)(d);
    });
    script.answer_file(wave.string());
    view->commands().run(ID_WAVE_OUTPUT);
    EXPECT_EQ(dialogs, (std::vector<int>{130, 132}));
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    frame.close();
}

// Quakegen at its defaults: the generation started as it comes, the wave
// saved under the name and in the folder the save dialog proposes and
// registered in the case of the hand-off file through the output dialog's
// check box 1401, ticked as the dialog opens on it. `saved`: the file
// written; `said`: the box of the registration.
void run_quakegen_registered(const fs::path& ctl, fs::path& saved, std::string& said)
{
    using namespace qg::app;
    ui::MainFrame frame(quakegen_frame_spec());
    auto* view = new QuakegenView;
    frame.set_view(view);
    frame.resize(1200, 820);
    frame.show();
    ui::ScriptedAsker script;
    view->commands().run(ID_GENERATION_START);
    view->wait_generation();
    ASSERT_TRUE(view->state().waveReady) << (script.messages().empty() ? "" : script.messages().front());
    script.answer_dialog([&ctl](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 132);
        EXPECT_EQ(d.text(OutputDialog::CASE_FILE), ctl.string());
        EXPECT_EQ(d.checked(OutputDialog::REGISTER), 1);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    // The name and folder proposed: the case's wave kind, beside the case
    // (its "earth" folder does not exist).
    saved = ctl.parent_path() / "xeathf.dat";
    script.answer_file(saved.string());
    script.answer(ui::IDOK);   // what the case now reads
    view->commands().run(ID_WAVE_OUTPUT);
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(fs::path(script.file_requests()[0].folder), ctl.parent_path().string() + "/");
    EXPECT_EQ(script.file_requests()[0].name, "xeathf.dat");
    ASSERT_EQ(script.messages().size(), 1u);
    said = script.messages()[0];
    frame.close();
}

// ---- Dynsolve --------------------------------------------------------------

// Dynsolve as Casehub starts it: the analysis of the hand-off file started
// from its first window, its questions answered by the asker in force, run on the
// worker to its end; then the frame closes.
void run_dynsolve()
{
    using namespace dyn::app;
    Program program;
    program.startup = load_startup_case();
    ASSERT_EQ(program.startup.status, 0) << program.startup.message;
    ui::MainFrame frame(frame_spec());
    program.frame = &frame;
    program.start();
    frame.set_view_factory([&program] { return new DynsolveView(program); });
    frame.on_close([&program] { return program.control->can_close(); });
    auto* first = static_cast<DynsolveView*>(frame.add_child(new DynsolveView(program), " New Window"));
    first->structure().open();
    frame.show();
    first->commands().run(appkit::ID_START_ANALYSIS);
    EXPECT_TRUE(ui_test::pump_until([&] { return program.control->state() == 0; }, 120000));
    frame.close();
    appkit::release_case_start(program.startup.control_path, "Dynsolve");
    (void)recio::try_close(76);
}

// ---- the member file --------------------------------------------------------

// The records of stsp_d as the solver writes them, read apart from every
// reader of the suite: each a length word, a code, seven reals and the
// length word again; per stored step two records (the ends) per member.
std::vector<std::array<float, 7>> member_records(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::array<float, 7>> out;
    for (;;) {
        std::int32_t head = 0, code = 0, tail = 0;
        std::array<float, 7> v{};
        if (!in.read(reinterpret_cast<char*>(&head), 4)) break;
        EXPECT_EQ(head, 32);
        in.read(reinterpret_cast<char*>(&code), 4);
        in.read(reinterpret_cast<char*>(v.data()), 28);
        in.read(reinterpret_cast<char*>(&tail), 4);
        if (!in || tail != head) {
            ADD_FAILURE() << "damaged record in " << file;
            break;
        }
        out.push_back(v);
    }
    return out;
}

// ---- Dynview ---------------------------------------------------------------

// The progress dialog of a load, let run to its end.
int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

// What Dynview showed of a member: its number, the step, the six forces of
// its information dialog, with the counts of the results.
struct MemberShown {
    int member = 0, step = 0, stored_steps = 0, members = 0;
    std::vector<float> values;
};

// Dynview as Casehub starts it: a structure window of the results, the
// member-end results loaded through the window's properties, the animation
// run to its end, the information of the member picked at (x, y) at that
// step.
void run_dynview(int x, int y, MemberShown& shown)
{
    using namespace dynview;
    Program program;
    program.startup = load_startup_case();
    program.files = case_step_files(program.startup);
    ASSERT_EQ(program.startup.status, 0) << (program.startup.messages.empty() ? "" : program.startup.messages[0]);
    EXPECT_TRUE(program.startup.messages.empty()) << program.startup.messages.front();
    CMainFrame frame(program);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    v->resize(650, 440);
    frame.activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame.run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges: the member-end results
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame.run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    ASSERT_TRUE(frame.run_command(ID_DYNAMIC_START));
    EXPECT_TRUE(ui_test::pump_until([&] { return program.clock.running == 0; }, 60000));
    shown.step = program.clock.current_step;
    shown.stored_steps = program.store.stored_step_count;
    shown.members = program.store.member_count;
    // The member under the mouse, picked with Shift and the right button.
    script.answer_dialog([&shown](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 151);
        shown.member = std::atoi(d.text(1106).c_str());
        for (int id : {1134, 1141, 1142, 1131, 1132, 1133}) shown.values.push_back(std::stof(d.text(id)));
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, x, y, ui::MK_SHIFT, 0});
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    frame.close();
    int status = 0;
    std::string message;
    close_startup_case(program.startup, status, message);
    EXPECT_EQ(status, 0) << message;
    appkit::release_case_start(program.startup.c.session.control_path, "Dynview");
}

// ---- Reportgen -------------------------------------------------------------

// The period of mode `mode` as omeg_d's last table lists it.
double period_of(const fs::path& omeg, int mode)
{
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(omeg));
    const std::size_t modes = std::size_t(std::stoi(lines.at(0).substr(0, 6)));
    std::istringstream row(lines.at(lines.size() - modes + std::size_t(mode) - 1));
    double number = 0, f = 0, T = 0;
    row >> number >> f >> T;
    return T;
}

// The damping factor of mode `mode` as omeg_d's last table lists it.
double damping_of(const fs::path& omeg, int mode)
{
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(omeg));
    const std::size_t modes = std::size_t(std::stoi(lines.at(0).substr(0, 6)));
    std::istringstream row(lines.at(lines.size() - modes + std::size_t(mode) - 1));
    double number = 0, f = 0, T = 0, h = 0;
    row >> number >> f >> T >> h;
    return h;
}

// The eigen table chosen in Reportgen's report menu, its modes as they
// come, to the print preview.
void open_eigen_table(rg::app::ReportgenView& view, ui::ScriptedAsker& script)
{
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(rg::app::BUTTON_EIGEN_TABLE));
        d.press(rg::app::BUTTON_EIGEN_TABLE);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1003);   // the modes as they come
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(view.open_menu());
}

// Reportgen as Casehub starts it: the eigen table from its report menu to
// the print preview; then the menu ends and the case goes back.
void run_reportgen(std::vector<std::vector<rg::app::PageText>>& pages, std::vector<int>& previews)
{
    using namespace rg::app;
    ui::ScriptedAsker script;
    ReportgenProgram program;
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ReportgenView& view = program.view();
    view.skip_first_menu();
    view.record(&pages);
    open_eigen_table(view, script);
    previews = script.preview_pages();
    EXPECT_TRUE(program.finish());
    appkit::release_case_start(program.report_case().session.control_path, "Reportgen");
}

// Reportgen's print as it comes: the eigen table chosen in its menu and
// printed (Ctrl+P) to a PDF file of the name the print proposes, where its
// file dialog starts. `pdf`: the file proposed; `folder`: where the dialog
// started.
void run_reportgen_print(std::string& pdf, std::string& folder)
{
    using namespace rg::app;
    ui::ScriptedAsker script;
    ReportgenProgram program;
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ReportgenView& view = program.view();
    view.skip_first_menu();
    open_eigen_table(view, script);
    pdf = ui::proposed_pdf(report_document_name(PAGE_EIGEN_TABLE));
    script.answer_file(pdf);
    EXPECT_EQ(view.print_page(), 1);
    ASSERT_FALSE(script.file_requests().empty());
    folder = script.file_requests().back().folder;
    EXPECT_TRUE(program.finish());
    appkit::release_case_start(program.report_case().session.control_path, "Reportgen");
}

// ---- Statsolve and Statview --------------------------------------------------

// Statsolve as Casehub starts it: the analysis of the hand-off file from
// its first window, the start confirmed as it comes, run to its end; the
// frame closes and the case registry goes back.
void run_statsolve(std::vector<std::string>& messages)
{
    using namespace statsolve::app;
    Program program;
    program.load();
    EXPECT_TRUE(program.startup.messages.empty()) << program.startup.messages.front();
    ui::MainFrame frame(frame_spec());
    program.frame = &frame;
    program.start();
    frame.set_view_factory([&program] { return new StatsolveView(program); });
    frame.on_close([&program] { return program.may_close(); });
    auto* first = static_cast<StatsolveView*>(frame.add_child(new StatsolveView(program), " New Window"));
    first->structure().open();
    frame.show();
    ui::ScriptedAsker script;
    std::vector<int> dialogs;
    script.answer_dialog(as_it_comes(dialogs));
    script.answer_dialog(as_it_comes(dialogs));
    script.answer(ui::IDOK);   // the end
    first->commands().run(ID_START_ANALYSIS);
    EXPECT_TRUE(ui_test::pump_until(
        [&] { return program.run.ANALYSIS_STATE == STATE_IDLE && !program.driver->busy(); }, 120000));
    EXPECT_EQ(dialogs, (std::vector<int>{233, 232}));
    messages = script.messages();
    frame.close();
    program.save_registry();
    appkit::release_case_start(program.startup.control_path, "Statsolve");
    (void)recio::try_close(76);
}

// Statview as Casehub starts it: a structure window of the load steps,
// stepped to the last; the X displacement of `node` there as the window
// holds it and as the step file's reader gives it apart.
void run_statview(int node, float& shown, float& read_apart)
{
    using namespace statview;
    Program program;
    program.startup = load_startup_case();
    EXPECT_TRUE(program.startup.messages.empty()) << program.startup.messages.front();
    CMainFrame frame(program);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame.activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame.run_command(ID_STRUCTURE_WINDOW));
    const int steps = program.model.n_result_steps;
    ASSERT_GT(steps, 0);
    for (int k = 0; k < steps; ++k) frame.run_command(ID_STEP_FORWARD);
    EXPECT_EQ(program.clock.current_step, steps);
    const int nodes = program.model.model.node_count;
    const std::size_t at = (std::size_t(steps - 1) * std::size_t(nodes) + std::size_t(node - 1)) * NODE_VALUES;
    shown = program.store.step_disp.at(at);
    std::vector<float> disp(step_array_size(steps, nodes, NODE_VALUES), 0.0f);
    int state = 0;
    std::int32_t complete = 0;
    READ_STEP_RECORD_STATIC(program.startup.c, 1, disp, state, 0, nodes, complete);
    for (int k = 0; k < steps && state != -1; ++k) {
        state = 1;
        READ_STEP_RECORD_STATIC(program.startup.c, 1, disp, state, k, nodes, complete);
    }
    state = -1;
    READ_STEP_RECORD_STATIC(program.startup.c, 1, disp, state, 0, nodes, complete);
    read_apart = disp.at(at);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    frame.close();
    int status = 0;
    std::string message;
    close_startup_case(program.startup, status, message);
    appkit::release_case_start(program.startup.c.session.control_path, "Statview");
}

// ---- the roads --------------------------------------------------------------

// Each road in either language of the build.
struct Road : testing::TestWithParam<ui::Language> {
    void SetUp() override
    {
        ui::set_language(GetParam());
        dir = testkit::scratch();
        // The hand-off file goes to the case folder, where the programs look.
        testkit::EnvGuard::set("TMP", dir.string());
        testkit::EnvGuard::set("TEMP", dir.string());
        ui::FrameSpec spec;
        spec.status_bar = false;
        frame = std::make_unique<ui::MainFrame>(spec);
        view = new ui::View;
        frame->set_view(view);
        hub = std::make_unique<casehub::app::CasehubView>(*frame);
        hub->route(view->commands());
        hub->set_starter([this](const std::string& program, const std::vector<std::string>&) {
            started.push_back(program);
            if (starts.count(program)) starts[program]();
            return casehub::StartAttempt{true, ""};
        });
    }
    void TearDown() override
    {
        hub->release_held();
        hub.reset();
        frame.reset();
        casehub::reset_globals();
        fs::current_path(home);
        ui::set_language(language);
    }

    // Casehub's new case `name` with the analyses' control files generated
    // and each editor left as it comes; `title` typed into the new-case box,
    // whose generation of the control files is then left as it comes.
    void new_case(const std::string& name, const std::string& title = {})
    {
        ctl = dir / name;
        ui::ScriptedAsker script;
        script.answer_file(ctl.string());
        script.answer(ui::IDOK);   // the path
        script.answer_dialog([&title](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 183);
            if (title.empty()) {
                d.set_check(1352, 1);
            } else {
                EXPECT_EQ(d.checked(1352), 1) << "the control files are generated as it comes";
                d.set_text(casehub::app::NEW_CASE_TITLE, title);
            }
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        std::vector<int> editors;
        for (int k = 0; k < 9; ++k) script.answer_dialog(as_it_comes(editors));
        for (int k = 0; k < 8; ++k) script.answer(ui::IDOK);   // each file is new
        view->commands().run(ui::ID_FILE_NEW);
        EXPECT_EQ(editors, (std::vector<int>{157, 153, 151, 156, 131, 155, 154, 150, 158}));
        ASSERT_TRUE(fs::exists(ctl));
        expect_given_back(ctl);
    }

    // Casehub's start command `id`, the program it starts run here by
    // `starts`; refused starts would show a box.
    void start(int id, const std::string& program)
    {
        started.clear();
        since = casehub::date_time_stamp().substr(0, 18);
        {
            ui::ScriptedAsker quiet;
            view->commands().run(id);
            EXPECT_TRUE(quiet.shown().empty()) << quiet.shown().front().text;
        }
        ASSERT_EQ(started, std::vector<std::string>{program});
        expect_given_back(ctl);
    }
    // The kinds the last program started stamped.
    std::vector<std::string> written() const { return stamped_since(stamps(ctl), since); }

    // Dynsolve's eigenvalue run as Casehub starts it: its start and end
    // boxes answered; what they said.
    std::vector<std::string> eigen_run()
    {
        std::vector<std::string> said;
        starts["Dynsolve"] = [&said] {
            ui::ScriptedAsker script;
            script.answer(ui::IDOK);   // the start
            script.answer(ui::IDOK);   // the end, with the periods
            run_dynsolve();
            said = script.messages();
        };
        start(32774, "Dynsolve");
        return said;
    }
    // Dynsolve's time history `command` as Casehub starts it: the
    // preliminary and the main calculation confirmed as they come, the end
    // said, the results stamped.
    void time_history(int command)
    {
        std::vector<std::string> messages;
        std::vector<int> dialogs;
        starts["Dynsolve"] = [&] {
            ui::ScriptedAsker script;
            script.answer_dialog(as_it_comes(dialogs));
            script.answer_dialog(as_it_comes(dialogs));
            script.answer(ui::IDOK);
            run_dynsolve();
            messages = script.messages();
        };
        start(command, "Dynsolve");
        EXPECT_EQ(dialogs, (std::vector<int>{233, 232}));
        EXPECT_EQ(messages, std::vector<std::string>{ui::pick("動的解析は正常終了しました。",
                                                              "The dynamic analysis ended normally.")});
        const std::vector<std::string> kinds = written();
        for (const char* kind : {"disp_d", "stsp_d", "acc_d", "vel_d", "max_d"}) EXPECT_TRUE(has(kinds, kind)) << kind;
    }

    ui::Language language = ui::language();
    fs::path home = fs::current_path();
    fs::path dir, ctl;
    testkit::EnvGuard env{"TMP", "TEMP"};
    std::unique_ptr<ui::MainFrame> frame;
    ui::View* view = nullptr;
    std::unique_ptr<casehub::app::CasehubView> hub;
    std::map<std::string, std::function<void()>> starts;
    std::vector<std::string> started;
    std::string since;
    int roof = 0;
};

TEST_P(Road, DynamicCaseFromTheWizardToTheReport)
{
    new_case("road.ctl");
    // A new case reads and writes what its analyses need and asks for no
    // load file it does not have.
    for (const char* kind : {"sload2", "dload1", "dload2", "dload3"}) EXPECT_EQ(record(ctl, kind).read, '*') << kind;
    for (const char* kind : {"mode_d", "omeg_d", "disp_d", "stsp_d", "acc_d", "vel_d"}) {
        EXPECT_EQ(record(ctl, kind).read, ' ') << kind;
        EXPECT_EQ(record(ctl, kind).write, ' ') << kind;
    }

    starts["Modelwork"] = [this] { run_modelwork(dir, roof); };
    start(32860, "Modelwork");
    // The files written are stamped (the structure file's record keeps the
    // stamp it had: Modelwork writes back only its name).
    const std::vector<std::string> model_kinds = written();
    for (const char* kind : {"mass", "sload1", "info"}) EXPECT_TRUE(has(model_kinds, kind)) << kind;
    for (const char* kind : {"struct", "mass", "sload1", "info"}) {
        EXPECT_TRUE(fs::exists(dir / record(ctl, kind).name)) << kind;
        EXPECT_EQ(record(ctl, kind).read, ' ') << kind;
    }

    const fs::path wave = dir / "wave.dat";
    starts["Quakegen"] = [wave] { run_quakegen(wave); };
    start(32851, "Quakegen");
    ASSERT_TRUE(fs::exists(wave));

    // The wave taken for the X direction in the calculation parameters:
    // the run covers it (16384 values at 0.005 s), as a registration by
    // Quakegen does; the frame of two grid lines each way stays
    // three-dimensional.
    {
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 155);
            d.set_check(1080, 1);   // used
            d.set_check(1086, 1);   // read
            d.set_text(1089, "wave.dat");
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer(ui::IDOK);   // what the run follows
        view->commands().run(32791);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0], ui::language() == ui::Language::japanese
                                            ? "第２段階の解析時間を地震波の長さ 81.92 秒としました。"
                                            : "The second stage now lasts 81.92 s, the length of the wave.");
    }
    EXPECT_EQ(record(ctl, "xeathf").read, ' ');
    EXPECT_EQ(record(ctl, "xeathf").name, "wave.dat");

    // The eigenvalue run: the periods at its end, the modes written.
    const std::vector<std::string> eigen_messages = eigen_run();
    ASSERT_EQ(eigen_messages.size(), 2u);
    char period[32];
    std::snprintf(period, sizeof period, "%12.4f", period_of(dir / record(ctl, "omeg_d").name, 1));
    EXPECT_NE(eigen_messages[1].find(period), std::string::npos) << eigen_messages[1];
    const std::vector<std::string> eigen_kinds = written();
    for (const char* kind : {"mode_d", "omeg_d"}) EXPECT_TRUE(has(eigen_kinds, kind)) << kind;

    // The time histories, linear and non-linear: the preliminary and the
    // main calculation confirmed as they come, the end said.
    for (int command : {32800, 32801}) {
        SCOPED_TRACE(command);
        time_history(command);
    }
    // The wave moved the frame.
    const std::vector<std::array<float, 7>> members = member_records(dir / record(ctl, "stsp_d").name);
    ASSERT_FALSE(members.empty());
    float largest = 0;
    for (const auto& r : members)
        for (float x : r) largest = std::max(largest, std::abs(x));
    EXPECT_GT(largest, 0.0f);

    // Dynview: the member picked in the middle of the window at the last
    // step, as the member file holds it.
    MemberShown shown;
    starts["Dynview"] = [&shown] { run_dynview(325, 220, shown); };
    start(32778, "Dynview");
    ASSERT_GT(shown.members, 0);
    ASSERT_GE(shown.member, 1);
    ASSERT_LE(shown.member, shown.members);
    ASSERT_EQ(shown.values.size(), 6u);
    EXPECT_EQ(shown.step, shown.stored_steps);
    ASSERT_EQ(members.size(), std::size_t(shown.stored_steps) * std::size_t(shown.members) * 2);
    const std::size_t first =
        (std::size_t(shown.step - 1) * std::size_t(shown.members) + std::size_t(shown.member - 1)) * 2;
    int nonzero = 0;
    for (float v : shown.values) {
        bool held = false;
        for (std::size_t r = first; r < first + 2; ++r)
            for (float x : members[r]) held = held || std::abs(x - v) <= 1e-5f * std::abs(x) + 1e-6f;
        EXPECT_TRUE(held) << v << " is no value of member " << shown.member << "'s records at step " << shown.step;
        nonzero += v != 0.0f;
    }
    EXPECT_GE(nonzero, 2);

    // Reportgen: the eigen table, mode 1's period as omeg_d lists it.
    std::vector<std::vector<rg::app::PageText>> pages;
    std::vector<int> previews;
    starts["Reportgen"] = [&] { run_reportgen(pages, previews); };
    start(32833, "Reportgen");
    EXPECT_EQ(previews, std::vector<int>{1});
    ASSERT_EQ(pages.size(), 1u);
    char cell[32];
    std::snprintf(cell, sizeof cell, "%8.4f", period_of(dir / record(ctl, "omeg_d").name, 1));
    bool listed = false;
    for (const rg::app::PageText& t : pages[0]) listed = listed || t.text == cell;
    EXPECT_TRUE(listed) << cell;
}

// The newcomer's road, every default as it comes: a new case with its
// title, the wizard's plane frame with the first-stage weight only and its
// supports and load set through the modes that follow the wizard, Quakegen's
// wave at its defaults saved and registered through its own output dialog,
// the eigenvalue run and the linear time history at Casehub's defaults,
// Dynview's member at the last step, Reportgen's eigen table printed to a
// PDF file in the case folder. Each step is named, so that a failure says
// where the road stops.
TEST_P(Road, NewcomersFrameAtTheDefaultsFromTheNewCaseToThePrint)
{
    const std::string title = "Newcomer's frame";
    {
        SCOPED_TRACE("step 1: Casehub's new case");
        new_case("newcomer.ctl", title);
        ASSERT_FALSE(HasFatalFailure());
        casehub::Session s;
        ASSERT_TRUE(s.load(ctl.string()).result);
        EXPECT_EQ(std::string(text::rtrim(s.title)), title);
    }
    {
        SCOPED_TRACE("step 2: Modelwork's wizard and modes");
        starts["Modelwork"] = [this] { run_modelwork_as_it_comes(dir, roof); };
        start(32860, "Modelwork");
        ASSERT_FALSE(HasFatalFailure());
        for (const char* kind : {"struct", "mass", "sload1", "info"}) EXPECT_TRUE(has(written(), kind)) << kind;
    }
    fs::path wave;
    {
        SCOPED_TRACE("step 3: Quakegen's wave, saved and registered");
        std::string said;
        starts["Quakegen"] = [&] { run_quakegen_registered(ctl, wave, said); };
        start(32851, "Quakegen");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(fs::exists(wave));
        EXPECT_NE(said.find("xeathf"), std::string::npos) << said;
        EXPECT_EQ(record(ctl, "xeathf").read, ' ');
        EXPECT_EQ(record(ctl, "xeathf").name, "xeathf.dat");
        // The calculation data follow the case: the wave used, the run as
        // long as the wave, the plane frame analysed in its plane.
        std::array<std::int32_t, 8> I{};
        std::array<float, 13> R{};
        casehub::Session s;
        ASSERT_TRUE(s.load(ctl.string()).result);
        ASSERT_EQ(s.read_control(12, I, R).status, casehub::ControlStatus::read);
        std::ifstream in(wave);
        std::string head;
        std::getline(in, head);
        int n = 0;
        float dt = 0;
        in >> n >> dt;
        EXPECT_EQ(I[1], 1);
        EXPECT_EQ(I[7], 1) << "the X-Z plane";
        EXPECT_FLOAT_EQ(R[1], float(double(n) * double(dt)));
    }
    {
        SCOPED_TRACE("step 4: Dynsolve's eigenvalue run on the first-stage weight only");
        const std::vector<std::string> eigen_messages = eigen_run();
        ASSERT_FALSE(HasFatalFailure());
        // Refused before the run: the box names the empty mass set and
        // where it is filled.
        ASSERT_EQ(eigen_messages.size(), 2u);
        EXPECT_NE(eigen_messages[1].find(ui::pick("第2段階の質量がない", "second-stage mass set is empty")),
                  std::string::npos)
            << eigen_messages[1];
        EXPECT_NE(eigen_messages[1].find("Modelwork"), std::string::npos) << eigen_messages[1];
        EXPECT_FALSE(has(written(), "omeg_d"));
    }
    {
        SCOPED_TRACE("step 5: the second-stage weight in Modelwork, where the box sends the user");
        starts["Modelwork"] = [this] { run_modelwork_second_stage(dir); };
        start(32860, "Modelwork");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(has(written(), "mass"));
    }
    {
        SCOPED_TRACE("step 6: Dynsolve's eigenvalue run");
        const std::vector<std::string> eigen_messages = eigen_run();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(eigen_messages.size(), 2u);
        ASSERT_FALSE(testkit::read_file(dir / record(ctl, "omeg_d").name).empty()) << "no periods: " << eigen_messages[1];
        char period[32];
        std::snprintf(period, sizeof period, "%12.4f", period_of(dir / record(ctl, "omeg_d").name, 1));
        EXPECT_NE(eigen_messages[1].find(period), std::string::npos) << eigen_messages[1];
        for (const char* kind : {"mode_d", "omeg_d"}) EXPECT_TRUE(has(written(), kind)) << kind;
        // The plane frame's modes are its own plane's: Rayleigh damping
        // through modes 1 and 2 gives the first one its 2 %.
        EXPECT_NEAR(damping_of(dir / record(ctl, "omeg_d").name, 1), 0.02, 1e-6);
    }
    {
        SCOPED_TRACE("step 7: Dynsolve's linear time history at Casehub's defaults");
        time_history(32800);
        ASSERT_FALSE(HasFatalFailure());
    }
    {
        SCOPED_TRACE("step 8: Dynview's member at the last step");
        MemberShown shown;
        starts["Dynview"] = [&shown] { run_dynview(325, 220, shown); };
        start(32778, "Dynview");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GT(shown.stored_steps, 0);
        EXPECT_EQ(shown.step, shown.stored_steps);
        ASSERT_EQ(shown.values.size(), 6u);
        // The run covered the wave: its stored steps, every 10th step of
        // 0.005 s, reach the end of the first stage and the wave after it.
        std::array<std::int32_t, 8> I{};
        std::array<float, 13> R{};
        std::array<std::int32_t, 33> J{};
        std::array<float, 64> Q{};
        casehub::Session s;
        ASSERT_TRUE(s.load(ctl.string()).result);
        ASSERT_EQ(s.read_control(12, I, R).status, casehub::ControlStatus::read);
        ASSERT_EQ(s.read_control(11, J, Q).status, casehub::ControlStatus::read);
        const double stored_seconds = double(shown.stored_steps) * 10 * R[2];
        EXPECT_GE(stored_seconds, double(Q[2]) + double(R[1]) - 10 * R[2]);
    }
    {
        SCOPED_TRACE("step 9: Reportgen's print");
        std::string pdf, folder;
        starts["Reportgen"] = [&] { run_reportgen_print(pdf, folder); };
        start(32833, "Reportgen");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(fs::path(folder), fs::path(dir.string() + "/"));
        EXPECT_EQ(fs::path(pdf).parent_path(), dir);
        // The proposed name is the report's title in the suite's own bytes;
        // the file system holds it in the user's.
        EXPECT_TRUE(fs::exists(text::os_path(pdf))) << text::os_path(pdf);
    }
}

TEST_P(Road, StaticCaseFromTheWizardToTheStructureWindow)
{
    new_case("static.ctl");
    for (const char* kind : {"scontl", "disp_s", "nofc_s"}) EXPECT_EQ(record(ctl, kind).read, ' ') << kind;
    starts["Modelwork"] = [this] { run_modelwork(dir, roof); };
    start(32860, "Modelwork");

    std::vector<std::string> messages;
    starts["Statsolve"] = [&messages] { run_statsolve(messages); };
    start(32773, "Statsolve");
    EXPECT_EQ(messages,
              std::vector<std::string>{ui::pick("静的解析は正常終了しました。", "The static analysis ended normally.")});
    const std::vector<std::string> kinds = written();
    EXPECT_TRUE(has(kinds, "disp_s"));

    // The roof's lateral load moved the roof.
    float shown = 0, read_apart = 0;
    starts["Statview"] = [&] { run_statview(roof, shown, read_apart); };
    start(32777, "Statview");
    EXPECT_NE(shown, 0.0f);
    EXPECT_EQ(shown, read_apart);
}

INSTANTIATE_TEST_SUITE_P(EitherLanguage, Road, testing::Values(ui::Language::japanese, ui::Language::english),
                         [](const testing::TestParamInfo<ui::Language>& p) {
                             return p.param == ui::Language::japanese ? "Japanese" : "English";
                         });

}  // namespace
