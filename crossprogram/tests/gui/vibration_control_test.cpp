// Vibration-control elements added in Modelwork and read by the dynamic
// solver. A tuned mass damper designed on the example frame's own modes, as
// a user designs it: Modesolve's eigenvalue run on the case, Modelwork
// started on it, an element of the TMD class added through the element
// registration with the design dialog's three steps, and the structure
// written by the file output command. The dynamic solver's Get_structure
// reads the element as designed: the damper's weight, spring and damping
// ratio from the closed-form tuning for a harmonic force (f = 1/(1 + μ),
// ζ = √(3μ / (8 (1 + μ)))) on the modal mass worked here from mode_d and the
// mass file. A typed velocity damper and connecting damper likewise; and
// the active controller's reduced-order model from the same modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "crossprogram/tests/modesolve_run.h"
#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/example_case.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/control/control_design.h"
#include "modelwork/control/design_readers.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;
using namespace mw::app;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

void write_handoff(const fs::path& dir, int mode)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", mode, (dir / "frame3.ctl").string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
}

struct DesignsOnTheExample : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = testkit::scratch();
        mw::app::test::example_case(dir);
        write_handoff(dir, 6);
        ASSERT_EQ(crossfix::run_modesolve(dir), 0) << testkit::read_file(dir / "EOUTPUT");
        write_handoff(dir, 1);
        program.reference_db = (dir / "vardo_db.sqlite").string();
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        for (CatalogueTable& t : program.catalogues.tables) {
            if (t.name == "材料　鉄") t.rows = {{"1", "SN400B", "20500", "23.5", "7900", "0.3", "77"}};
            if (t.name == "モデル") {
                t.rows.clear();
                for (int r = 0; r < 20; ++r) t.rows.push_back({std::to_string(r + 1), "モデル", std::to_string(r)});
            }
        }
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.wire_frame();
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    // The registration's "追加" and OK, the material dialog's steel and
    // model row `choice`.
    static void add_element(ui::ScriptedAsker& script, int choice)
    {
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 185);
            d.press(1051);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer_dialog([choice](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 189);
            d.press(1035);
            d.set_combo_index(1079, choice);
            d.press(1261);
            return int(ui::IDOK);
        });
    }
    // The structure written by the file output command and read by the
    // dynamic solver's Get_structure.
    void save_and_read(ui::ScriptedAsker& script, mfix::SolverModel& dyn)
    {
        script.answer_dialog([](ui::Dialog& d) {
            d.press(1012);
            d.press(ui::IDOK);
            return 0;
        });
        script.answer(ui::IDOK);
        frame->run_command(ui::ID_FILE_SAVE);
        ASSERT_EQ(script.messages().back(), " 正常にファイル出力しました。");
        mfix::solver_read((dir / "struct.dat").string(), dyn);
        ASSERT_EQ(dyn.pre_error, 0);
        ASSERT_EQ(dyn.error, 0);
    }
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
    ModelworkView* view = nullptr;
};

TEST_F(DesignsOnTheExample, DesignedOnTheModesRegisteredAndReadByTheSolver)
{
    // Mode 1 from the files: ω from the last table of omeg_d, the shape
    // from that segment's block of mode_d, behind the blocks of the first
    // table's modes (as the design tools read them), the masses the
    // second-stage weights / 980.
    const std::vector<std::string> omeg = lines_of(testkit::read_file(dir / "omeg_d.out"));
    std::size_t last = 0;
    for (std::size_t i = 0; i + 1 < omeg.size(); ++i)
        if (omeg[i].size() >= 12 && omeg[i].find('.') == std::string::npos &&
            omeg[i].find_first_not_of(" 0123456789") == std::string::npos)
            last = i;
    double omega = 0;
    {
        std::istringstream in(omeg[last + 2]);
        int mode = 0;
        in >> mode >> omega;
        ASSERT_EQ(mode, 1);
    }
    std::map<int, double> mass;
    const std::vector<std::string> mass_lines = lines_of(testkit::read_file(dir / "mass.dat"));
    for (std::size_t i = 1; i < mass_lines.size(); ++i) {
        std::istringstream in(mass_lines[i]);
        int node = 0;
        double w1 = 0, w2 = 0;
        if (in >> node >> w1 >> w2) mass[node] = w2 / 980.0;
    }
    ASSERT_GT(last, 0u);   // two segments, two tables
    const int first_modes = std::atoi(omeg[0].substr(0, 6).c_str());
    std::map<int, double> x;   // mode 1 of the last segment in x
    int block = 0;
    for (const std::string& l : lines_of(testkit::read_file(dir / "mode_d.out"))) {
        if (l.find("MODE") != std::string::npos) {
            if (++block > first_modes + 1) break;
            continue;
        }
        int node = 0;
        double u = 0;
        if (block == first_modes + 1 && std::sscanf(l.c_str(), "%5d%10lf", &node, &u) == 2) x[node] = u;
    }
    int top = 0;
    for (const auto& [node, u] : x)
        if (mass.count(node) && (top == 0 || std::abs(u) > std::abs(x[top]))) top = node;
    ASSERT_NE(top, 0);
    double M = 0;
    for (const auto& [node, m] : mass) M += m * (x[node] / x[top]) * (x[node] / x[top]);
    const double mu = 0.01, f = 1 / (1 + mu), m = mu * M, wd = f * omega;
    const double k = wd * wd * m, zeta = std::sqrt(3 * mu / (8 * (1 + mu)));

    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    add_element(script, 13);
    std::string modal_mass;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 508);
        d.set_text(2227, "A1");
        d.set_text(2236, "1");
        d.set_text(2237, std::to_string(top));
        d.set_text(2285, std::to_string(top));
        d.press(1300);   // frame input
        modal_mass = d.text(2266);
        d.press(2234);   // a TMD
        d.press(2270);   // its design into row 1
        d.press(1670);   // design
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_FALSE(modal_mass.empty());
    EXPECT_NEAR(std::stod(modal_mass), M, 1e-4 * M);
    ASSERT_EQ(program.store->counts.n_element, before + 1);

    mfix::SolverModel dyn;
    save_and_read(script, dyn);
    if (HasFatalFailure()) return;
    ASSERT_EQ(dyn.p.nelem, before + 1);
    const dyn::ElementData& e = dyn.elements(before + 1);
    EXPECT_EQ(e.NM_TYPE, 1);   // the axial type
    EXPECT_NEAR(e.place(1), 980 * m, 1e-4 * 980 * m);
    EXPECT_NEAR(e.place(2), 1000 * k, 1e-4 * 1000 * k);
    // Both damping values are the damper's damping ratio.
    EXPECT_NEAR(e.place(3), zeta, 1e-6);
    EXPECT_NEAR(e.place(4), zeta, 1e-6);
}

// A Maxwell damper and a connecting damper typed in (main m1 = 300, k1 =
// 5000, sub m2 = 100, k2 = 1000, ground acceleration, points P1 and Q1:
// k0 = k1 (μ - 2)(κ - μ) / (2 (1 + μ)²) = 312.5 with μ = 1/3, κ = 1/5) reach
// the solver: the damper's stiffness and coefficients, the coupling
// spring's stiffness where its set-up takes it (the second value).
TEST_F(DesignsOnTheExample, DampersReachTheSolver)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    add_element(script, 12);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 506);
        d.set_text(2227, "D1");
        d.set_text(2230, "50");
        d.set_text(2231, "4");
        d.set_text(2233, "20");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    add_element(script, 15);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 520);
        d.set_text(1159, "300");
        d.set_text(1157, "5000");
        d.set_text(1161, "100");
        d.set_text(1160, "1000");
        d.press(1670);
        d.set_text(2326, "C1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_EQ(program.store->counts.n_element, before + 2);
    mfix::SolverModel dyn;
    save_and_read(script, dyn);
    if (HasFatalFailure()) return;
    ASSERT_EQ(dyn.p.nelem, before + 2);
    const dyn::ElementData& damper = dyn.elements(before + 1);
    EXPECT_EQ(damper.NM_TYPE, 1);   // along the member axis
    EXPECT_DOUBLE_EQ(damper.place(2), 50.0);
    EXPECT_DOUBLE_EQ(damper.place(3), 4.0);
    EXPECT_DOUBLE_EQ(damper.place(6), 20.0);
    EXPECT_DOUBLE_EQ(damper.place(7), 5.0);
    const dyn::ElementData& link = dyn.elements(before + 2);
    EXPECT_EQ(link.NM_TYPE, 1);
    EXPECT_DOUBLE_EQ(link.place(1), 0.0);
    EXPECT_NEAR(link.place(2), 312.5, 1e-4);
    EXPECT_GT(link.place(3), 0.0);
}

// The active controller's reduced-order model made from the same modes
// through command 32997: sensors on the two heaviest nodes, member 1 an
// AMD, two modes adopted; the design-data file's stiffness term is -ω² of
// the frequency table's last segment, row by row.
TEST_F(DesignsOnTheExample, ActiveControllerModelFromTheModes)
{
    mw::ModelCase& c = program.model_case;
    for (int kind : {mw::KIND_MODE_D, mw::KIND_OMEG_D, mw::KIND_A_RDIM}) {
        c.flag_a[std::size_t(kind - 1)] = 1;
        c.flag_b[std::size_t(kind - 1)] = 1;
    }
    mw::ModelStore& s = *program.store;
    const int nodes = s.counts.n_node;
    s.node_array[std::size_t(nodes - 1)].sensor[0] = 1;
    s.node_array[std::size_t(nodes - 2)].sensor[1] = 3;
    mw::MemberRecord& m = s.member_array[0];
    m.element = 0;
    m.group = 99;
    m.stress_output = 1;
    m.word7 = 1;

    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 515);
        d.set_text(2350, "2");
        d.press(2358);
        d.press(2317);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_REDUCED_MODEL);
    (void)recio::try_close(mw::ACTIVE_LOG_UNIT);
    ASSERT_EQ(script.messages(), (std::vector<std::string>{"低次元化モデルの情報設定が終了しました",
                                                           " !! 解析用制御器データが正常に出力されました。"}));

    const std::vector<std::string> omeg = lines_of(testkit::read_file(dir / "omeg_d.out"));
    std::size_t last = 0;
    for (std::size_t i = 0; i + 1 < omeg.size(); ++i)
        if (omeg[i].size() >= 12 && omeg[i].find('.') == std::string::npos &&
            omeg[i].find_first_not_of(" 0123456789") == std::string::npos)
            last = i;
    const std::vector<std::string> file = lines_of(testkit::read_file(dir / "RdimMd.act"));
    ASSERT_GT(file.size(), 16u);
    EXPECT_EQ(file[2], " 11,  2,  2,  1,  4,  0");
    ASSERT_EQ(file[13], "d1:Kc(cxc),    2");
    for (std::size_t k = 0; k < 2; ++k) {
        std::istringstream in(omeg[last + 2 + k]);
        int mode = 0;
        double omega = 0;
        in >> mode >> omega;
        ASSERT_EQ(mode, int(k) + 1);
        double kc[2] = {};
        ASSERT_EQ(std::sscanf(file[14 + k].c_str(), "%lf,%lf", &kc[0], &kc[1]), 2);
        EXPECT_NEAR(kc[k], -omega * omega, 1e-5 * omega * omega + 1e-6) << k;
        EXPECT_EQ(kc[1 - k], 0.0);
    }
}

}  // namespace
