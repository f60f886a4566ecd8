// The controller design dialog driven by the scripted asker on a two-node,
// two-mode case: the lists of the model's sensors and actuators, the mode
// count checked against the eigen run, "モデル設定" sizing the model (q = n =
// 2c), the design-data file written with the sizes shown; a sensor's
// direction and an actuator's angle, group and serial number changed and
// written back on OK; the cases it refuses to open on.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <QTreeWidget>

#include "modelwork/app/ui/control/controller_design_dialog.h"
#include "modelwork/control/tests/control_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;

using ctlfix::two_nodes;
using ctlfix::write_eigen_files;

// Emits the tree's own signal in place of a mouse event, so the dialog's slot runs before this
// returns. Rows count from 0. The ASSERT checks leave only this helper: after a wrong id or row
// the calling test carries on with no row picked.
void double_click(ui::Dialog& d, int id, int row)
{
    auto* w = qobject_cast<QTreeWidget*>(d.control(id));
    ASSERT_NE(w, nullptr);
    ASSERT_LT(row, w->topLevelItemCount());
    Q_EMIT w->itemDoubleClicked(w->topLevelItem(row), 0);
}

// Splits at newlines and drops them, so element i is line i + 1 of the file; a newline at the very
// end adds no empty element.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct ControllerDesignDialog : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void SetUp() override
    {
        // The case maps its file keys to names inside the temporary directory; A_Rdim names the
        // design-data file that the tests look for as RdimMd.act.
        c = storefix::write_case(dir.path(),
                                 {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"A_Rdim", "RdimMd.act"}});
        write_eigen_files(dir.path());
    }
    // The log unit is global to the process and would stay open into the next test. TearDown runs
    // before the fixture's members are destroyed, so the unit is closed while dir still exists.
    void TearDown() override { recio::try_close(mw::ACTIVE_LOG_UNIT); }
};

// Walks through one session in a fixed order: the two buttons pressed too early, the mode count,
// the sizing, the file, the edits, then OK. The expected messages follow that order, so moving a
// step changes the list.
TEST_F(ControllerDesignDialog, SizesTheModelWritesItAndStoresTheChanges)
{
    mw::ModelStore s = two_nodes();
    ui::ScriptedAsker script;
    // One answer for each of the five messages expected below.
    for (int k = 0; k < 5; ++k) script.answer(ui::IDOK);
    std::vector<std::string> sensor_rows, actuator_row;
    std::string c_text, q_text, max_modes, nodes;
    // Starts at -1 so that a script that never ran can't pass for an empty list.
    int mode_rows = -1;
    script.answer_dialog([&](ui::Dialog& g) {
        const ui::ListView sensors = g.list_view(2363), actuators = g.list_view(2364);
        for (int r = 0; r < sensors.item_count(); ++r)
            sensor_rows.push_back(sensors.item_text(r, 0) + " " + sensors.item_text(r, 1) + " " + sensors.item_text(r, 2));
        for (int col = 0; col < 11; ++col) actuator_row.push_back(actuators.item_text(0, col));
        max_modes = g.text(2371);
        nodes = g.text(2351);
        g.press(2317);                  // before the model settings
        g.press(2358);                  // no modes yet
        // Setting the text is enough to run the check: the third message appears with no button
        // pressed. The valid count that follows fills the mode list, which is read before 2358 is
        // pressed.
        g.set_text(2350, "3");          // beyond the run's two modes
        g.set_text(2350, "2");
        mode_rows = g.list_view(2365).item_count();
        g.press(2358);
        c_text = g.text(2353);
        q_text = g.text(2356);
        g.press(2317);
        // Sensor 2 from x to z; the actuator's angle, group and serial.
        double_click(g, 2363, 1);
        // The combo index is the direction's index in the node's sensor array: 0 is x, 2 is z.
        g.set_combo_index(2349, 2);
        g.press(2361);
        double_click(g, 2364, 0);
        g.set_text(2370, "15");
        g.set_text(2373, "2");
        g.set_text(2374, "1");
        g.press(2362);
        g.press(ui::IDOK);
        // Reached after OK has already ended the dialog; the IDOK result asserted below shows that
        // this value doesn't replace it.
        return int(ui::IDCANCEL);
    });
    mw::control_ui::CDIG_MAKACT d(script, c, s);
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    EXPECT_EQ(sensor_rows, (std::vector<std::string>{"1 X方向 変位", "2 X方向 速度"}));
    // Read before any edit: the last three columns are the angle, group and serial number, all
    // still zero.
    EXPECT_EQ(actuator_row, (std::vector<std::string>{"1", "AMD", "0", "0", "0", "1", "2", "u方向", "   0.00", "0", "0"}));
    EXPECT_EQ(max_modes, "2");
    EXPECT_EQ(nodes, "2");
    EXPECT_EQ(mode_rows, 2);
    EXPECT_EQ(c_text, "2");
    EXPECT_EQ(q_text, "4");
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "低次元モデルの設定が行われていません。\n適切なパラメータを設定した後、低次元モデル作成してください。",
                                     "使用モード数が設定されていません。",
                                     "エラー：採用モード数が解析された最大モード数を超えています。",
                                     "低次元化モデルの情報設定が終了しました",
                                     " !! 解析用制御器データが正常に出力されました。",
                                 }));
    // The file carries the sizes shown: code 11, c 2, s 2, m 1, q 4, brace type 0.
    const std::vector<std::string> file = lines_of(testkit::read_file(dir.path() / "RdimMd.act"));
    // Stops here on a short file, since the checks below index up to the fifteenth line.
    ASSERT_GT(file.size(), 20u);
    EXPECT_EQ(file[0].substr(0, 23), "Active_control_Model_1,");
    EXPECT_EQ(file[2], " 11,  2,  2,  1,  4,  0");
    EXPECT_EQ(file[14], "     -100.000000,        0.000000");
    // Written back on OK.
    EXPECT_EQ(s.node_array[1].sensor[0], 0);
    // The kind moves with the direction: sensor 2 measured velocity, kind 2, in x, so x is cleared
    // and z takes the 2. The node index is one less than the sensor's number in the list.
    EXPECT_EQ(s.node_array[1].sensor[2], 2);
    EXPECT_EQ(s.node_array[0].sensor[0], 1);
    EXPECT_EQ(s.member_array[0].stress_output, 1);   // the kind untouched
    EXPECT_EQ(s.member_array[0].word7, 1);
    EXPECT_FLOAT_EQ(s.member_array[0].rotation, 15.0f);
    // The member record keeps an actuator's numbers in fields named for other uses: the group
    // typed as 2 comes back in elastic, the serial number 1 in rigid_zone[0] as a float.
    EXPECT_EQ(s.member_array[0].elastic, 2);
    EXPECT_FLOAT_EQ(s.member_array[0].rigid_zone[0], 1.0f);
}

// Pressing 2313 gives an actuator with serial 0 a number within its group, here 1 as the only one
// in group 3, and reports it. The list shows the new number at once, while the store gets it only
// on OK.
TEST_F(ControllerDesignDialog, ActiveBraceNumbersItsGroups)
{
    mw::ModelStore s = two_nodes();
    s.member_array[0].elastic = 3;   // group 3, serial 0
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    std::string serial;
    script.answer_dialog([&](ui::Dialog& g) {
        g.press(2313);
        serial = g.list_view(2364).item_text(0, 10);
        // Only one answer is queued and one message expected, so a second report here would fail
        // the test.
        g.press(2313);                  // numbered now: no message
        return int(ui::IDCANCEL);
    });
    mw::control_ui::CDIG_MAKACT d(script, c, s);
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    EXPECT_EQ(serial, "1");
    EXPECT_EQ(d.model_code(), 13);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].substr(0, 12), "アクティブブ");
    EXPECT_FLOAT_EQ(s.member_array[0].rigid_zone[0], 0.0f);   // Cancel: the model untouched
}

// The refusal comes when the edit is applied with 2362, not at OK: the row keeps its old group 0,
// and OK then closes without another message and stores that 0.
TEST_F(ControllerDesignDialog, NegativeGroupNumbersAreRefused)
{
    mw::ModelStore s = two_nodes();
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    std::string group;
    script.answer_dialog([&](ui::Dialog& g) {
        double_click(g, 2364, 0);
        g.set_text(2373, "-2");
        g.press(2362);
        group = g.list_view(2364).item_text(0, 9);
        g.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    mw::control_ui::CDIG_MAKACT d(script, c, s);
    EXPECT_EQ(script.dialog(d), ui::IDOK);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"!! グループ番号と通し番号は0以上にしてください。"}));
    EXPECT_EQ(group, "0");
    EXPECT_EQ(s.member_array[0].elastic, 0);
}

// A run that fails says how, and only a written file is reported as
// written: the mode file gone after the dialog opened, then the design-data
// file's place taken by a folder, then a run that writes.
TEST_F(ControllerDesignDialog, EachFailureOfTheModelIsShownAsItself)
{
    mw::ModelStore s = two_nodes();
    ui::ScriptedAsker script;
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    const fs::path file = dir.path() / "RdimMd.act";
    // Starts true so that the check below fails if the script never reaches the assignment.
    bool written_after_failures = true;
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2350, "2");
        g.press(2358);
        // Removed only after the sizing has succeeded, so the failure belongs to 2317, which needs
        // the mode file again when it writes.
        fs::remove(dir.path() / "mode_d.dat");
        g.press(2317);
        write_eigen_files(dir.path());
        // A folder of the same name can't be opened as an output file. The eigen files are
        // restored first, leaving this as the only cause of failure.
        fs::create_directory(file);
        g.press(2317);
        // Taken between the runs, because the third one puts a regular file at this path.
        written_after_failures = fs::is_regular_file(file);
        fs::remove(file);
        g.press(2317);
        return int(ui::IDCANCEL);
    });
    mw::control_ui::CDIG_MAKACT d(script, c, s);
    script.dialog(d);
    EXPECT_FALSE(written_after_failures);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "低次元化モデルの情報設定が終了しました",
                                     " !! エラー：振動モードファイルがオープンできませんでした\n処理を中止します",
                                     " !! エラー：出力用ファイルがオープンできませんでした\n処理を中止します",
                                     " !! 解析用制御器データが正常に出力されました。",
                                 }));
}

// Both cases share one directory, so each sets up the eigen files it needs instead of relying on
// what the case before left.
TEST_F(ControllerDesignDialog, RefusesToOpen)
{
    struct Case { const char* what; bool eigen, actuator; std::vector<std::string> messages; };
    const std::string no_run = " !! 固有値解析が実施されていません。\n先に、ソルバーで一般固有値解析を実施し、固有周期と振動モードを求めてください。";
    const Case cases[] = {
        {"no eigenvalue run", false, true,
         {no_run + "\n\nダイアログは表示されずに終了します。", no_run + "\nダイアログは表示されずに終了します。"}},
        {"no actuator", true, false,
         {" !! センサー位置あるいは制御器位置が設定されていません。両者を設定した後、低次元化モデルを設計してください。\n"
          "ダイアログは表示されずに終了します。"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (!k.eigen) {
            fs::remove(dir.path() / "omeg_d.dat");
            fs::remove(dir.path() / "mode_d.dat");
        } else {
            write_eigen_files(dir.path());
        }
        mw::ModelStore s = two_nodes(k.actuator);
        ui::ScriptedAsker script;
        for (std::size_t m = 0; m < k.messages.size(); ++m) script.answer(ui::IDOK);
        // Would return IDOK if the dialog opened, so the IDCANCEL expected below can only come
        // from the refusal.
        script.answer_dialog([](ui::Dialog&) { return int(ui::IDOK); });
        mw::control_ui::CDIG_MAKACT d(script, c, s);
        EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
        EXPECT_EQ(script.messages(), k.messages);
        // TearDown runs once, after the whole loop, so the unit is closed here for the next case's
        // dialog.
        recio::try_close(mw::ACTIVE_LOG_UNIT);
    }
}

}  // namespace
