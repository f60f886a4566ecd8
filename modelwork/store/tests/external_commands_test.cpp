// The external-structure commands as the menu runs them: what is enabled
// when, the messages of each outcome, and a join made through them.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/store/external_commands.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::scratch;
using testkit::write_file;

using Messages = std::vector<std::string>;

// Runs the external-structure commands one after another against a small two-node store and a
// single external structure, x, whose held data decides which commands are enabled. The order of
// calls carries the first test: refused inputs come while x is still empty, the good input fills
// it, then the reference point, the join and the clearing work on what it holds. Each step
// compares the message list, which is empty for a cancelled input. The second test writes the
// store out as CSV and checks the path handed back for opening.
TEST(ExternalCommands, InputJoinClearAndTheMenuStates)
{
    const fs::path dir = scratch();
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {0, 0, 350}}, 1);
    s.member(1).i_node = 1;
    s.member(1).j_node = 2;
    mw::ExternalStructure x;
    EXPECT_TRUE(mw::external_command_enabled(mw::CMD_INPUT_EXTERNAL_CSV, x, s));
    EXPECT_FALSE(mw::external_command_enabled(mw::CMD_JOIN_EXTERNAL, x, s));
    EXPECT_TRUE(mw::external_command_enabled(mw::CMD_OUTPUT_STRUCT_CSV, x, s));

    EXPECT_EQ(mw::join_external(x, s, 2).messages, Messages{"外部構造の情報が入力されていません。"});
    EXPECT_TRUE(mw::input_external_csv(x, std::nullopt).messages.empty());   // cancelled
    // The header gives two nodes and no members, and one zero count is enough to refuse the file.
    write_file(dir / "zero.csv", "2,0\n");
    EXPECT_EQ(mw::input_external_csv(x, (dir / "zero.csv").string()).messages,
              Messages{"エラー! 節点数あるいは部材数がゼロとなっています"});
    // Both node lines carry number 1, at different coordinates, so the number alone makes them
    // duplicates.
    write_file(dir / "twice.csv", "2,1\n1,0,0,0,0,1,1,1\n1,0,0,9,0,1,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n");
    EXPECT_EQ(mw::input_external_csv(x, (dir / "twice.csv").string()).messages,
              Messages{"重複節点があります。ファイルの中身を調査してください"});
    EXPECT_FALSE(mw::external_command_enabled(mw::CMD_JOIN_EXTERNAL, x, s));   // a failed input holds nothing

    write_file(dir / "part.csv", "2,1\n1,0,0,0,2,1,1,1\n2,0,0,350,0,2,1,1\n1,1,2,1,1,0,0,0,0,1,0.\n");
    mw::CommandOutcome in = mw::input_external_csv(x, (dir / "part.csv").string());
    EXPECT_TRUE(in.done);
    EXPECT_EQ(in.messages, Messages{"正常にファイルを入力できました。"});
    EXPECT_FALSE(mw::external_command_enabled(mw::CMD_INPUT_EXTERNAL_CSV, x, s));
    for (int cmd : {mw::CMD_EXTERNAL_JOIN_DEFAULTS, mw::CMD_EXTERNAL_REFERENCE, mw::CMD_JOIN_EXTERNAL, mw::CMD_CLEAR_EXTERNAL})
        EXPECT_TRUE(mw::external_command_enabled(cmd, x, s)) << cmd;
    // One message comes back, and the data already held stays for the steps below.
    EXPECT_EQ(mw::input_external_csv(x, (dir / "part.csv").string()).messages.size(), 1u);   // already held

    const auto ref = mw::reference_point_proposal(x, s);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->current_ext, 1);
    EXPECT_EQ(ref->current_model, 2);
    mw::ReferencePoint bad = *ref;
    // The model has nodes 1 and 2, so 9 is out of range. The change is made on a copy because the
    // untouched proposal is set further down.
    bad.new_model = 9;
    EXPECT_EQ(mw::set_reference_point(x, s, bad).messages, Messages{"Error! データ設定に間違いがありました。"});
    const auto kept = mw::reference_point_proposal(x, s);   // the refused move changed nothing
    EXPECT_EQ(kept->current_ext, 1);
    EXPECT_EQ(kept->current_model, 2);
    EXPECT_TRUE(mw::set_reference_point(x, s, *ref).done);

    mw::CommandOutcome refused;
    const auto proposal = mw::join_proposal(x, s, refused);
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->main_number, 2);
    EXPECT_EQ(mw::join_external(x, s, std::nullopt).messages, Messages{"結合処理がキャンセルされました。"});
    EXPECT_TRUE(x.loaded);   // cancelling keeps it
    // 3 is one past the model's two nodes. It would be a valid number after the join, so the range
    // is that of the model before it.
    EXPECT_EQ(mw::join_external(x, s, 3).messages, Messages{"主結合点が内部構造節点の範囲外となっています。"});
    const mw::CommandOutcome joined = mw::join_external(x, s, proposal->main_number);
    EXPECT_TRUE(joined.done);
    EXPECT_EQ(joined.messages, (Messages{"結合実施。", "正常に結合できました。"}));
    // External node 1 falls on model node 2, so 2 + 2 - 1 = 3 nodes remain. The external node at
    // height 350 lands at 350 + 350 = 700 as node 3, and the joined member starts at the shared
    // node 2.
    EXPECT_EQ(s.counts.n_node, 3);
    EXPECT_EQ(s.node(3).z, 700.0f);
    EXPECT_EQ(s.member(2).i_node, 2);

    // The join leaves the external data held, so the first clearing still finds something and the
    // second does not.
    EXPECT_EQ(mw::clear_external(x).messages, Messages{"外部構造の情報が消去されました。"});
    EXPECT_EQ(mw::clear_external(x).messages, Messages{"外部構造の情報が入力されていません。"});
    EXPECT_TRUE(mw::external_command_enabled(mw::CMD_INPUT_EXTERNAL_CSV, x, s));
}

TEST(ExternalCommands, OutputOfTheModel)
{
    const fs::path dir = scratch();
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {0, 0, 350}}, 1);
    s.member(1).i_node = 1;
    s.member(1).j_node = 2;
    const mw::CommandOutcome ok = mw::output_struct_csv(s, (dir / "model.csv").string());
    EXPECT_TRUE(ok.done);
    EXPECT_EQ(ok.open_path, (dir / "model.csv").string());
    EXPECT_TRUE(fs::exists(dir / "model.csv"));
    // The folder no/such was never made, so the file cannot be opened for writing.
    const mw::CommandOutcome bad = mw::output_struct_csv(s, (dir / "no/such/model.csv").string());
    EXPECT_EQ(bad.messages, Messages{"Error! The system can not Iutput this file."});
    EXPECT_TRUE(bad.open_path.empty());
    EXPECT_TRUE(mw::output_struct_csv(s, std::nullopt).messages.empty());
}

}  // namespace
