// Modelwork's settings and display dialogs run from a model window: the
// values each receives, what OK stores, what Cancel leaves, and the outside
// section tool that is not there.
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <filesystem>

#include <memory>
#include <string>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/setting_commands.h"
#include "modelwork/store/model_case.h"
#include "platform/testkit/testkit.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/setting_dialogs.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct SettingCommands : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        view = program.new_view();
        view->commands().run(ID_WHOLE_PLAN);
    }
    ModelworkView* view = nullptr;
};

// The J-end split box is stored as the user leaves it, unticked too.
TEST_F(SettingCommands, CreationSettingsStoreTheBoxesAsShown)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1015), 1);
        EXPECT_EQ(d.text(1031), "3");
        d.set_check(1015, 0);
        d.set_text(1031, "4");
        d.press(ui::IDOK);
        return 0;
    });
    view->commands().run(ID_CREATION_SETTINGS);
    EXPECT_EQ(program.creation.j_end_split, 0);
    EXPECT_EQ(program.creation.beam_divisions, 4);
    EXPECT_TRUE(script.messages().empty());
}

// Only the rows of the divisions typed are open; OK sums their ratios in
// single precision and refuses a sum outside 0.99999 .. 1.0000001.
TEST_F(SettingCommands, IsolatorDivisionRatiosMustSumToOne)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // the count out of range
    script.answer(ui::IDOK);   // the sum refused
    script.answer(ui::IDOK);   // the range check of OK
    script.answer_dialog([](ui::Dialog& d) {
        const int ratio = CreationSettingsDialog::ratio_id(0);
        EXPECT_TRUE(d.enabled(ratio));
        EXPECT_TRUE(d.enabled(ratio + 1));
        EXPECT_FALSE(d.enabled(CreationSettingsDialog::ratio_id(1)));
        d.set_text(1035, "3");
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(d.enabled(CreationSettingsDialog::ratio_id(k))) << k;
        EXPECT_FALSE(d.enabled(CreationSettingsDialog::ratio_id(3)));
        d.set_text(1035, "12");
        EXPECT_TRUE(d.enabled(CreationSettingsDialog::ratio_id(2)));
        d.press(ui::IDOK);   // 12 fails the range check
        EXPECT_FALSE(d.ended());
        d.set_text(1035, "3");
        const char* ratios[3] = {"0.3", "0.3", "0.39999"};
        for (int k = 0; k < 3; ++k) d.set_text(CreationSettingsDialog::ratio_id(k), ratios[k]);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(CreationSettingsDialog::ratio_id(2), "0.4");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return 0;
    });
    view->commands().run(ID_CREATION_SETTINGS);
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(script.messages()[0], ui::pick("!! 免震部材の分割数が制限条件を超えています。\n 再設定してください",
                                             "!! The isolator divisions are out of range.\n Set them again."));
    EXPECT_EQ(script.messages()[2], ui::pick("!! 免震部材の分割率の合計が「１」になっていません。\n 再設定してください",
                                             "!! The isolator division ratios do not sum to 1.\n Set them again."));
    EXPECT_EQ(program.creation.isolator_divisions, 3);
    EXPECT_FLOAT_EQ(program.creation.isolator_ratios[2], 0.4f);
}

TEST_F(SettingCommands, GrowthStepsOutsideTenToAThousandAreRefusedInTheDialog)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // the range message
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1031, "5");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1031, "2000");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1031, "1000");
        d.press(ui::IDOK);
        return 0;
    });
    view->commands().run(ID_GROWTH_STEPS);
    EXPECT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(program.store->counts.growth_step[mw::SLOT_NODE], 1000);
}

TEST_F(SettingCommands, BackgroundCancelChangesNothingAndSaysSo)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    script.answer(ui::IDOK);
    view->commands().run(ID_BACKGROUND);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " !! 処理をキャンセルします");
    EXPECT_EQ(program.display.BackgroundScheme, 3);

    script.answer_dialog([](ui::Dialog& d) {
        d.press(1072);
        d.press(1100);
        d.press(ui::IDOK);
        return 0;
    });
    view->commands().run(ID_BACKGROUND);
    EXPECT_EQ(program.display.BackgroundScheme, 1);
    EXPECT_EQ(program.display.LineWidthChoice, 3);
    EXPECT_EQ(program.store->counts.SymbolLineWidth, 4);
}

// The example's members carry no group numbers; its two elements step.
TEST_F(SettingCommands, NumberingChoiceSaysWhatTheModelLacksAndElementsStep)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1030), 1);
        d.press(1031);
        d.press(ui::IDOK);
        return 0;
    });
    script.answer(ui::IDOK);
    view->commands().run(ID_NUMBERING_CHOICE);
    EXPECT_EQ(program.display.NumberingMode, 1);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " !! グループ情報がセットされていません。");

    script.answer_dialog([](ui::Dialog& d) {
        d.press(1032);
        d.press(ui::IDOK);
        return 0;
    });
    view->commands().run(ID_NUMBERING_CHOICE);
    EXPECT_EQ(program.display.MaxSelectableNumber, 2);
    view->commands().run(ID_NUMBER_UP);
    view->commands().run(ID_NUMBER_UP);
    EXPECT_EQ(program.display.SelectedNumber, 2);
    script.answer(ui::IDOK);
    view->commands().run(ID_NUMBER_UP);
    EXPECT_EQ(script.messages().back(), " !! 既に最大要素番号に達しています。");
}

// No section tool ships with the suite: the start fails with its message
// and nothing is read back; with "データを出力しない。" nothing is written.
TEST_F(SettingCommands, SectionToolThatIsNotThereIsReportedAndNothingIsReadBack)
{
    ui::ScriptedAsker script;
    std::vector<std::string> labels;
    std::string start;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 227);
        for (QLabel* l : d.findChildren<QLabel*>()) labels.push_back(ui::from_q(l->text()).value_or(""));
        start = d.text(ui::IDOK);
        d.press(1103);
        d.press(ui::IDOK);
        return 0;
    });
    script.answer(ui::IDOK);
    const int sections = program.store->counts.n_fiber_section;
    view->commands().run(ID_SECTION_TOOL);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], section_tool_missing_text());
    EXPECT_EQ(program.store->counts.n_fiber_section, sections);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(program.model_case.folder) / "fiberm.dat"));
    // The dialog says that the update goes through the file, and starts it.
    EXPECT_EQ(start, ui::pick("更新開始", "Start Update"));
    EXPECT_NE(std::find(labels.begin(), labels.end(),
                        ui::pick("特殊断面データの更新はファイルを介しておこないます。現在の状態とファイルが異なる場合は"
                                 "ファイルにデータを出力してください。",
                                 "The special sections are updated through their file. Where the model differs from "
                                 "the file, write the data to the file.")),
              labels.end());

    script.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    view->commands().run(ID_SECTION_TOOL);   // cancelled: nothing more shown
    EXPECT_EQ(script.messages().size(), 1u);
}

}  // namespace

namespace {

// A section tool on PATH that, after a moment, leaves its own file in place
// of the case's special-section file: the sections are read back once it
// has ended, not when the command returns.
TEST_F(SettingCommands, SectionsAreReadBackOnlyOnceTheToolHasEnded)
{
    namespace fs = std::filesystem;
    const fs::path folder(program.model_case.folder);
    testkit::replace_in(program.model_case.ctl_path, "||*||fiberm||", "|| ||fiberm||");
    ASSERT_TRUE(mw::load_model_case(program.model_case.ctl_path, program.model_case).ok());
    // The file the tool will leave: one section written by the builder.
    mw::ModelStore& s = *program.store;
    s.fiber_section_array[0].values[0] = 1.0f;
    s.fiber_section_array[0].values[1] = 1.0f;
    s.fiber_section_array[0].values[2] = 45.0f;
    s.fiber_part_array[0].values[0] = 1.0f;
    s.counts.n_fiber_section = 1;
    s.counts.n_fiber_part = 1;
    int result = -1;
    std::string why;
    WRITE_SPECIAL_SECTIONS_FOR_TOOL(result, program.model_case, s, why);
    ASSERT_EQ(result, 0) << why;
    fs::rename(folder / "fiberm.dat", folder / "from_tool.dat");
    s.counts.n_fiber_section = s.counts.n_fiber_part = 0;

    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    testkit::write_file(bin / "Toolcove", "#!/bin/sh\nsleep 0.3\ncp \"" + (folder / "from_tool.dat").string() + "\" \"$1\"\n");
    fs::permissions(bin / "Toolcove", fs::perms::owner_all);
    testkit::EnvGuard env{"PATH"};
    testkit::EnvGuard::set("PATH", bin.string() + ":/usr/bin:/bin");

    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1103);   // the file is not written first
        d.press(ui::IDOK);
        return 0;
    });
    view->commands().run(ID_SECTION_TOOL);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(s.counts.n_fiber_section, 0);   // the tool is still at work
    ASSERT_TRUE(ui_test::pump_until([&] { return s.counts.n_fiber_section == 1; }));
    EXPECT_FLOAT_EQ(s.fiber_section_array[0].values[2], 45.0f);
}

}  // namespace
