// The external-structure commands through their dialogs and file choices,
// driven by the scripted asker: input, join defaults, reference point,
// join, clear and the model's CSV output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modelwork/app/ui/dialogs/external_dialogs.h"
#include "modelwork/app/ui/dialogs/tests/desktop_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using Messages = std::vector<std::string>;

// Gives each test a fresh folder, a model of two nodes and one member, an empty external structure
// and a script of answers. A test queues its answers, runs a command, then compares said() with
// the expected messages, which also empties the script for the next step. The long test carries
// one external structure through input, defaults, reference point, join and clear, so its steps
// cannot be reordered. The other writes the model out and checks the file opened.
struct ExternalCommands : testing::Test {
    void SetUp() override
    {
        ui::set_app_title("Modelwork");
        dir = testkit::scratch();
        s = storefix::with_nodes({{0, 0, 0}, {0, 0, 350}}, 1);
        s.member(1).i_node = 1;
        s.member(1).j_node = 2;
        // A column on two nodes whose foot (node 1) stands on model node 2.
        testkit::write_file(dir / "part.csv",
                            "2,1\n1,0,0,0,2,1,1,1\n2,0,0,350,0,2,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n");
    }
    // The messages of the script since the last call, with their caption.
    Messages said()
    {
        Messages out;
        for (const auto& m : script.shown()) {
            // Dialogs and file choices are recorded in the same list, so they are skipped here.
            if (m.kind != ui::ScriptedAsker::Kind::message) continue;
            EXPECT_EQ(m.caption, "Modelwork") << m.text;
            out.push_back(m.text);
        }
        // Clearing makes the next call report only what came after this one.
        script.clear();
        return out;
    }
    // Queues one OK for each message the next command is expected to show.
    void answer_messages(int n)
    {
        for (int k = 0; k < n; ++k) script.answer(ui::IDOK);
    }

    fs::path dir;
    mw::ModelStore s;
    mw::ExternalStructure x;
    ui::ScriptedAsker script;
};

TEST_F(ExternalCommands, InputDefaultsReferenceJoinAndClear)
{
    // Cancelling the file choice does nothing.
    script.answer_file(std::nullopt);
    EXPECT_FALSE(mw::dialogs::run_input_external_csv(script, x));
    ASSERT_EQ(script.file_requests().size(), 1u);
    // This refers into the script, so it is read before said() clears the script.
    const ui::FileRequest& asked = script.file_requests()[0];
    EXPECT_FALSE(asked.save);   // an existing file to read
    EXPECT_EQ(asked.name, "****.csv");
    EXPECT_EQ(asked.default_ext, "csv");
    EXPECT_EQ(asked.filter, "Input of Struct_Data (*.csv)|*.csv|All files|*.*||");
    EXPECT_TRUE(said().empty());

    script.answer_file((dir / "part.csv").string());
    answer_messages(1);
    EXPECT_TRUE(mw::dialogs::run_input_external_csv(script, x));
    EXPECT_EQ(said(), Messages{"正常にファイルを入力できました。"});
    // Only a message answer is queued: the command must refuse before it reaches the file choice.
    answer_messages(1);   // held already: no file is asked for
    EXPECT_FALSE(mw::dialogs::run_input_external_csv(script, x));
    EXPECT_EQ(said(), Messages{"外部構造データが既に入力されています。上書きしたい場合は、一度、「入力情報の消去」を実行してください。"});

    // Join defaults: storey 1 more for the nodes, group 5 more for the members.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "外部構造の内部結合時の初期データ設定");
        // The seven boxes 2308 to 2314 stand for the seven offsets in order, so typing in the
        // first and last gives {1, 0, 0, 0, 0, 0, 5}.
        for (int id = 2308; id <= 2314; ++id) EXPECT_EQ(d.text(id), "0") << id;
        d.set_text(2308, "1");
        d.set_text(2314, "5");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::dialogs::run_join_defaults(script, x);
    EXPECT_EQ(x.offsets, (mw::JoinOffsets{1, 0, 0, 0, 0, 0, 5}));

    // Reference point: shown as it is; a wrong new one is refused and
    // leaves the old one in place.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(2309), "1");
        EXPECT_EQ(d.text(2310), "2");
        EXPECT_EQ(d.text(2311), "1");
        EXPECT_EQ(d.text(2312), "2");
        // Node 9 does not exist in either two-node structure, so OK is answered with an error.
        d.set_text(2312, "9");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    answer_messages(1);
    mw::dialogs::run_reference_point(script, x, s);
    EXPECT_EQ(said(), Messages{"Error! データ設定に間違いがありました。"});
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(2309), "1");
        EXPECT_EQ(d.text(2310), "2");
        // OK on the unchanged values is accepted without a message, so no message answer is
        // queued.
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::dialogs::run_reference_point(script, x, s);
    EXPECT_TRUE(said().empty());

    // Join: cancelled, a main node past the model refused, then joined.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(2307), "2");
        EXPECT_EQ(d.text(1476), "0");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    answer_messages(1);
    EXPECT_FALSE(mw::dialogs::run_join_external(script, x, s));
    EXPECT_EQ(said(), Messages{"結合処理がキャンセルされました。"});
    // The model has nodes 1 and 2, so 3 is the first number past the end and -1 lies below the
    // range.
    for (const char* main : {"3", "-1"}) {
        script.answer_dialog([main](ui::Dialog& d) {
            d.set_text(2307, main);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        answer_messages(1);
        EXPECT_FALSE(mw::dialogs::run_join_external(script, x, s));
        EXPECT_EQ(said(), Messages{"主結合点が内部構造節点の範囲外となっています。"}) << main;
    }
    // Neither the cancelled nor the refused joins may have added a node.
    EXPECT_EQ(s.counts.n_node, 2);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    answer_messages(2);
    EXPECT_TRUE(mw::dialogs::run_join_external(script, x, s));
    EXPECT_EQ(said(), (Messages{"結合実施。", "正常に結合できました。"}));
    // The part brings two nodes, but its foot merges with model node 2: 2 + 2 - 1 = 3.
    EXPECT_EQ(s.counts.n_node, 3);
    EXPECT_EQ(s.counts.n_member, 2);
    // The part's column is 350 high and now stands on model node 2 at z 350, so its top is at 700.
    EXPECT_FLOAT_EQ(s.node(3).z, 700.0f);
    EXPECT_EQ(s.member(2).i_node, 2);
    EXPECT_EQ(s.member(2).j_node, 3);
    // Group 1 in the part's member row plus the default offset of 5.
    EXPECT_EQ(s.member(2).group, 6);

    answer_messages(2);
    // The first call clears the structure; the second finds nothing held and says so.
    mw::dialogs::run_clear_external(script, x);
    mw::dialogs::run_clear_external(script, x);
    EXPECT_EQ(said(), (Messages{"外部構造の情報が消去されました。", "外部構造の情報が入力されていません。"}));
    answer_messages(1);
    // With the structure cleared, the join must stop before its dialog, for which no answer is
    // queued.
    EXPECT_FALSE(mw::dialogs::run_join_external(script, x, s));
    EXPECT_EQ(said(), Messages{"外部構造の情報が入力されていません。"});
}

TEST_F(ExternalCommands, TheModelIsWrittenAsCsvAndOpened)
{
    // Must exist before the command runs, as it puts its own xdg-open on PATH until the test ends.
    dlgfix::DesktopOpener opener(dir);
    script.answer_file(std::nullopt);
    mw::dialogs::run_output_struct_csv(script, s);
    EXPECT_TRUE(script.file_requests().back().save);
    EXPECT_EQ(script.file_requests().back().filter, "Output of Struct_Data (*.csv)|*.csv|All files|*.*||");
    EXPECT_TRUE(said().empty());

    // The folder "no" is never created, so the file cannot be written and the error is shown.
    script.answer_file((dir / "no" / "model.csv").string());
    answer_messages(1);
    mw::dialogs::run_output_struct_csv(script, s);
    EXPECT_EQ(said(), Messages{"Error! The system can not Iutput this file."});

    const std::string path = (dir / "model.csv").string();
    script.answer_file(path);
    mw::dialogs::run_output_struct_csv(script, s);
    EXPECT_TRUE(said().empty());
    EXPECT_EQ(opener.opened(), path);
    const std::string csv = testkit::read_file(dir / "model.csv");
    // Leading blanks are skipped so that the check does not depend on how the count is padded.
    EXPECT_EQ(csv.substr(csv.find_first_not_of(' '), 2), "2,");   // two nodes
}

}  // namespace
