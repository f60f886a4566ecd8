// The file output command through its dialog, driven by the scripted asker:
// what the boxes take along, the check-all toggle, names typed, the files
// written and the messages shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/app/ui/dialogs/file_output_dialog.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using mw::dialogs::OFFERED_KINDS;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

const char* const DONE = " 正常にファイル出力しました。";

mw::ModelCase output_case(const fs::path& dir)
{
    return storefix::write_case(dir, {{"struct", "struct.dat"}, {"mass", "mass.dat"}, {"info", "info.dat"},
                                      {"fiberm", "fiberm.dat"}, {"sload1", "sload1.dat"},
                                      {"Toku_D", "tokud.dat"}});
}

std::vector<int> checked_boxes(ui::Dialog& d)
{
    std::vector<int> on;
    for (const auto& k : OFFERED_KINDS)
        if (d.checked(k.check) == 1) on.push_back(k.check);
    return on;
}

// OK with no box ticked would write nothing: the dialog says so and stays
// open; Cancel then ends it, and nothing is written.
TEST(FileOutputDialog, NothingCheckedIsRefusedAndWritesNothing)
{
    const fs::path dir = scratch();
    mw::ModelCase c = output_case(dir);
    const std::string ctl = read_file(c.ctl_path);
    mw::ModelStore s;
    storefix::sample_model(s);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        // Every box opens unchecked and every name box closed, with the
        // kind's current name in it.
        EXPECT_TRUE(checked_boxes(d).empty());
        EXPECT_EQ(d.text(1034), "struct.dat");
        EXPECT_FALSE(d.enabled(1034));
        EXPECT_EQ(d.text(1028), "tokud.dat");
        EXPECT_EQ(d.text(1040), "");   // a kind the case does not list
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    const mw::WriteReport report = mw::dialogs::run_file_output(script, c, s);
    EXPECT_EQ(report.result, -1);
    EXPECT_TRUE(report.written.empty());
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"!! 出力するファイルが選ばれていません。出力するファイルにチェックを付けて下さい。",
                                        " ファイル出力をキャンセルしました。"}));
    EXPECT_EQ(script.shown().back().caption, "VARDO");
    EXPECT_EQ(read_file(c.ctl_path), ctl);
    EXPECT_FALSE(fs::exists(dir / "struct.dat"));
}

TEST(FileOutputDialog, TheStructureBoxTakesTheInformationAndAfterDeletionsTheSections)
{
    struct Case { int deleted; std::vector<int> checked; };
    const Case cases[] = {
        {0, {1012, 1024}},
        {3, {1012, 1016, 1024}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.deleted);
        const fs::path dir = scratch();
        mw::ModelCase c = output_case(dir);
        mw::ModelStore s;
        storefix::sample_model(s);
        mw::dialogs::Dig_file_out d(c);
        d.LoadKindNames();
        d.SetNotice(k.deleted);
        ui::ScriptedAsker script;
        script.answer_dialog([&](ui::Dialog& dlg) {
            dlg.press(1012);
            EXPECT_EQ(checked_boxes(dlg), k.checked);
            EXPECT_TRUE(dlg.enabled(1034));
            EXPECT_TRUE(dlg.enabled(1026));
            EXPECT_EQ(dlg.enabled(1041), k.deleted != 0);
            // The boxes that go with it stay ticked while it is: a click
            // on them cannot untick what the structure file needs.
            EXPECT_FALSE(dlg.enabled(1024));
            EXPECT_EQ(dlg.enabled(1016), k.deleted == 0);
            dlg.press(1012);   // and back: all three follow
            EXPECT_TRUE(checked_boxes(dlg).empty());
            EXPECT_FALSE(dlg.enabled(1026));
            EXPECT_TRUE(dlg.enabled(1024));
            EXPECT_TRUE(dlg.enabled(1016));
            dlg.press(1012);
            dlg.press(ui::IDOK);
            return ui::IDOK;
        });
        ASSERT_EQ(script.dialog(d), ui::IDOK);
        EXPECT_EQ(c.output_flag(mw::KIND_INFO), 1);
        EXPECT_EQ(c.output_flag(mw::KIND_FIBERM), k.deleted != 0 ? 1 : 0);
        EXPECT_EQ(c.output_flag(mw::KIND_MASS), 0);
        if (k.deleted == 0)
            EXPECT_EQ(d.notice(), "構造データと情報データは常に同時出力してください。構造データの節点番号などが変更に"
                                  "なった場合、質量、荷重データも同時出力してください。");
        else
            EXPECT_EQ(d.notice(), "削除要素数は[3]です。構造データと特殊断面データを必ず同時に出力してください。");
    }
}

TEST(FileOutputDialog, CheckAllTogglesThirteenBoxesAndLeavesTheArbitrarySections)
{
    const fs::path dir = scratch();
    mw::ModelCase c = output_case(dir);
    mw::dialogs::Dig_file_out d(c);
    d.LoadKindNames();
    d.SetNotice(0);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(1027);
        dlg.press(mw::dialogs::IDC_CHECK_ALL);
        std::vector<int> all;
        for (const auto& k : OFFERED_KINDS) all.push_back(k.check);
        EXPECT_EQ(checked_boxes(dlg), all);   // 1027 was checked by hand
        dlg.press(1027);
        dlg.press(mw::dialogs::IDC_CHECK_ALL);
        EXPECT_EQ(checked_boxes(dlg), std::vector<int>{});
        dlg.press(mw::dialogs::IDC_CHECK_ALL);
        EXPECT_EQ(checked_boxes(dlg).size(), 13u);
        EXPECT_EQ(dlg.checked(1027), 0);
        EXPECT_TRUE(dlg.enabled(1025));
        EXPECT_FALSE(dlg.enabled(1028));
        dlg.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
}

TEST(FileOutputDialog, CheckedKindsAreWrittenUnderTheNamesTyped)
{
    const fs::path dir = scratch();
    mw::ModelCase c = output_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    s.element(3).state = -1;   // used by member 5: revived by the compaction
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_NE(d.text(mw::dialogs::IDC_NOTICE).find("[1]"), std::string::npos);
        d.press(1012);
        d.press(1013);
        d.set_text(1033, "  mass_2.dat  ");
        d.set_text(1039, "never.dat");   // its box stays unchecked
        // The model settings file only takes its name, cut to 60 bytes
        // without splitting a double-byte character.
        d.press(1023);
        d.set_text(1025, std::string(59, 'm') + "模型.dat");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    const mw::WriteReport report = mw::dialogs::run_file_output(script, c, s);
    ASSERT_EQ(report.result, 0) << report.message;
    EXPECT_EQ(script.messages(), std::vector<std::string>{DONE});
    for (const char* name : {"struct.dat", "info.dat", "mass_2.dat"}) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(c.output_flag(mw::KIND_FIBERM), 1);   // along with the structure; no sections to hold
    EXPECT_FALSE(fs::exists(dir / "mass.dat"));
    EXPECT_FALSE(fs::exists(dir / "never.dat"));
    EXPECT_EQ(c.name(mw::KIND_MASS), "mass_2.dat");
    EXPECT_EQ(c.name(3), "sload1.dat");
    EXPECT_EQ(c.name(65), std::string(59, 'm'));
    EXPECT_EQ(report.not_written, std::vector<int>{65});
    EXPECT_EQ(s.element(3).state, 0);
    // The case control file names the mass file written and stamps it.
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    EXPECT_EQ(again.name(mw::KIND_MASS), "mass_2.dat");
    EXPECT_EQ(again.note(mw::KIND_INFO).substr(8, 2), " /");
}

TEST(FileOutputDialog, CancelAndFailureAreSaid)
{
    const fs::path dir = scratch();
    mw::ModelCase c = output_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1012);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    EXPECT_EQ(mw::dialogs::run_file_output(script, c, s).result, -1);
    EXPECT_EQ(script.messages(), std::vector<std::string>{" ファイル出力をキャンセルしました。"});
    EXPECT_FALSE(fs::exists(dir / "struct.dat"));

    fs::create_directory(dir / "mass.dat");   // a folder where the file should go
    const std::string ctl = read_file(c.ctl_path);
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1012);
        d.press(1013);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    EXPECT_EQ(mw::dialogs::run_file_output(script, c, s).result, 1);
    ASSERT_EQ(script.messages().size(), 1u);
    const std::string said = script.messages()[0];
    EXPECT_EQ(said.rfind(" !! ファイルは正常に出力できませんでした。\n", 0), 0u) << said;
    EXPECT_NE(said.find("mass.dat"), std::string::npos);
    // Which files cannot be saved, and what to check.
    EXPECT_NE(said.find("ファイル名：mass.dat\n\n以上のファイルは保存出来ません。"), std::string::npos) << said;
    EXPECT_NE(said.find("ﾌｧｲﾙ名を確認して下さい。"), std::string::npos) << said;
    EXPECT_EQ(said.find("ファイル名：struct.dat"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(dir / "struct.dat"));   // written before the failure
    EXPECT_EQ(read_file(c.ctl_path), ctl);
}

// A structure the solvers cannot analyse is named before it is written:
// members without an element (not the actuator of group 99) and nodes no
// member ends at. No cancels the output; Yes writes it all the same.
TEST(FileOutputDialog, MembersWithoutElementAndNodesWithoutMemberAreNamedFirst)
{
    const fs::path dir = scratch();
    mw::ModelCase c = output_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    s.member(4).element = 0;     // a beam without element
    s.element(1).state = -1;     // still used by member 1: the output revives it
    s.counts.n_node = 5;         // a node no member ends at
    s.node(5).x = 900.0f;
    const mw::OutputDefects d = mw::output_defects(s);
    EXPECT_EQ(d.members_without_element, (std::vector<int>{4}));
    EXPECT_EQ(d.unconnected_nodes, (std::vector<int>{5}));
    const std::string warning = mw::dialogs::output_defects_warning(d);
    EXPECT_EQ(warning, " !! 構造データに解析できない部材・節点があります。\n要素が設定されていない部材（1）：4\n"
                       "部材が接続されていない節点（1）：5\nこのままファイル出力しますか？");
    auto structure_only = [](ui::Dialog& dialog) {
        dialog.press(1012);
        dialog.press(ui::IDOK);
        return ui::IDOK;
    };
    ui::ScriptedAsker script;
    script.answer_dialog(structure_only);
    script.answer(ui::IDNO);
    script.answer(ui::IDOK);
    EXPECT_EQ(mw::dialogs::run_file_output(script, c, s).result, -1);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{warning, " ファイル出力をキャンセルしました。"}));
    EXPECT_EQ(script.shown()[1].caption, "警告");
    EXPECT_FALSE(fs::exists(dir / "struct.dat"));
    EXPECT_EQ(s.counts.n_node, 5);   // nothing compacted either

    script.clear();
    script.answer_dialog(structure_only);
    script.answer(ui::IDYES);
    script.answer(ui::IDOK);
    EXPECT_EQ(mw::dialogs::run_file_output(script, c, s).result, 0);
    EXPECT_EQ(script.messages().back(), DONE);
    EXPECT_TRUE(fs::exists(dir / "struct.dat"));
}

TEST(FileOutputDialog, LongListsNameTheFirstTwentyAndCountTheRest)
{
    mw::OutputDefects d;
    for (int m = 1; m <= 23; ++m) d.members_without_element.push_back(m);
    const std::string w = mw::dialogs::output_defects_warning(d);
    EXPECT_NE(w.find("（23）：1, 2, 3"), std::string::npos) << w;
    EXPECT_NE(w.find(", 20 ほか3\n"), std::string::npos) << w;
    EXPECT_EQ(w.find("部材が接続されていない節点"), std::string::npos);
    EXPECT_TRUE(mw::dialogs::output_defects_warning({}).empty());
}

}  // namespace
