// Command 32997 from a model window of Modelwork started on the example
// case with two natural modes beside it: the controller design dialog
// lists the model's sensors and actuator, sizes the model on two modes,
// writes the design-data file into the case folder (its stiffness term
// -ω² of the frequency table written here) and stores the sensors back on
// OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/control/control_design.h"
#include "modelwork/control/design_readers.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;
namespace fs = std::filesystem;

struct ControllerDesignCommand : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        mw::ModelCase& c = program.model_case;
        const int nodes = program.store->counts.n_node;
        mw::app::test::write_two_modes(program);
        c.flag_a[std::size_t(mw::KIND_A_RDIM - 1)] = 1;
        c.flag_b[std::size_t(mw::KIND_A_RDIM - 1)] = 1;
        c.name(mw::KIND_A_RDIM) = "RdimMd.act";
        // Sensors on the last two nodes, the first member an AMD.
        mw::ModelStore& s = *program.store;
        s.node_array[std::size_t(nodes - 1)].sensor[0] = 1;
        s.node_array[std::size_t(nodes - 2)].sensor[1] = 3;
        mw::MemberRecord& m = s.member_array[0];
        m.element = 0;
        m.group = 99;
        m.stress_output = 1;
        m.word7 = 1;
        view = program.new_view();
        frame->activate(view);
    }
    void TearDown() override
    {
        recio::try_close(mw::ACTIVE_LOG_UNIT);
        ProgramOnExample::TearDown();
    }
    fs::path folder() const { return fs::path(program.model_case.folder); }
    ModelworkView* view = nullptr;
};

TEST_F(ControllerDesignCommand, DesignsOnTheExampleAndStoresOnOk)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    int sensors = 0, actuators = 0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 515);
        sensors = d.list_view(2363).item_count();
        actuators = d.list_view(2364).item_count();
        d.set_text(2350, "2");
        d.press(2358);
        d.press(2317);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_REDUCED_MODEL);
    EXPECT_EQ(sensors, 2);
    EXPECT_EQ(actuators, 1);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"低次元化モデルの情報設定が終了しました",
                                                           " !! 解析用制御器データが正常に出力されました。"}));
    std::istringstream file(testkit::read_file(folder() / "RdimMd.act"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(file, l);) lines.push_back(l);
    ASSERT_GT(lines.size(), 16u);
    EXPECT_EQ(lines[2], " 11,  2,  2,  1,  4,  0");
    EXPECT_EQ(lines[14], "      -16.000000,        0.000000");
    EXPECT_EQ(lines[15], "        0.000000,      -81.000000");
    const int nodes = program.store->counts.n_node;
    EXPECT_EQ(program.store->node_array[std::size_t(nodes - 1)].sensor[0], 1);
    EXPECT_EQ(program.store->node_array[std::size_t(nodes - 2)].sensor[1], 3);
}

}  // namespace
