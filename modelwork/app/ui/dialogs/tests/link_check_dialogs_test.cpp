// The link check with its result dialog and repair buttons, and the
// renumbering dialog, driven by the scripted asker through their commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/app/ui/dialogs/link_check_dialogs.h"
#include "modelwork/app/ui/dialogs/tests/desktop_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using mw::dialogs::LINK_CHECK_LINES;

// Nodes 2 and 3 at one point, node 4 free; member 3 of zero length.
mw::ModelStore faulty_model()
{
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 5, 5}}, 3);
    // Members 1 and 2 end at different nodes on the same point, so they share both end nodes only
    // once node 3 is merged into node 2.
    const int ends[3][2] = {{1, 2}, {1, 3}, {2, 2}};
    for (int m = 1; m <= 3; ++m) {
        s.member(m).i_node = ends[m - 1][0];
        s.member(m).j_node = ends[m - 1][1];
    }
    return s;
}

// Calls link_check_lines directly, without a dialog: the presence counts decide whether a line can
// give a result at all, and r supplies the number it gives.
TEST(LinkCheckDialog, LinesSayWhatCouldBeChecked)
{
    // Zeroed first, so every count not set below reads as no fault found.
    mw::LinkCheckResult r{};
    r[3] = 12;            // free nodes
    r[4] = r[6] = 1;      // fixed in u and w
    r[11] = 2;            // coincident nodes
    struct Case { mw::LinkCheckPresence presence; std::array<std::string, 8> lines; };
    // The presence counts stand for members, elements, nodes and special sections, in that order.
    // The first case has nodes only, so the three link lines and the free node line cannot be
    // checked, but the boundary line can. The last case has no nodes, which blocks the free node
    // and boundary lines. The last three lines come from r alone in all cases.
    const Case cases[] = {
        {{0, 0, 5, 0},
         {"部材か要素データがないので要素データへのリンクチェックはできません。",
          "部材データがないので節点データへのリンクチェックはできません。",
          "要素か特殊断面データがないので特殊断面データへのリンクチェックはできません。",
          "節点データか部材データがないので自由節点のチェックができません。",
          "u(x): 1  v(y): 0  w(z): 1  θx: 0  θy: 0  θz: 0  ", "長さゼロの部材はありません。", "重複節点は   2 個あります。",
          "重複部材はありません。"}},
        {{3, 2, 5, 1},
         {"部材から要素データへのリンクは適切です。", "部材から節点データへのリンクは適切です。",
          "要素から特殊断面データへのリンクは適切です。", "部材が連結しない自由節点は  12 個あります。",
          "u(x): 1  v(y): 0  w(z): 1  θx: 0  θy: 0  θz: 0  ", "長さゼロの部材はありません。", "重複節点は   2 個あります。",
          "重複部材はありません。"}},
        {{3, 2, 0, 1},
         {"部材から要素データへのリンクは適切です。", "部材から節点データへのリンクは適切です。",
          "要素から特殊断面データへのリンクは適切です。", "節点データか部材データがないので自由節点のチェックができません。",
          "節点データがないので境界条件のチェックができません。", "長さゼロの部材はありません。", "重複節点は   2 個あります。",
          "重複部材はありません。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presence[0]);
        EXPECT_EQ(mw::dialogs::link_check_lines(r, c.presence), c.lines);
    }
    // Only the counts still at zero are filled in, so the lines that said nothing was wrong now
    // give numbers. Counts are right-aligned in four columns: 1 gets three spaces before it and 12
    // gets two. The zero-length count is r[10] and the duplicate member count r[12], shown in l[5]
    // and l[7].
    r[0] = 1, r[1] = 2, r[2] = 3, r[10] = 4, r[12] = 5;
    const auto l = mw::dialogs::link_check_lines(r, {3, 2, 5, 1});
    EXPECT_EQ(l[0], "部材の要素データは   1 個、不適切です。");
    EXPECT_EQ(l[1], "部材の節点データは   2 個、不適切です。");
    EXPECT_EQ(l[2], "要素の特殊断面データは   3 個、不適切です。");
    EXPECT_EQ(l[5], "長さゼロの部材は   4 個あります。");
    EXPECT_EQ(l[7], "重複部材は   5 個あります。");
}

// The repairs act on the model while the dialog is still open, so one callback presses each button
// twice: the first press repairs, the second finds nothing and shows a message.
TEST(LinkCheckDialog, ButtonsRepairOnceAndTheListingOpens)
{
    const fs::path dir = testkit::scratch();
    dlgfix::DesktopOpener opener(dir);
    mw::ModelStore s = faulty_model();
    const std::string folder = dir.string() + "/";
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "構造データのリンクチェック結果");
        // Boxes 1031 to 1034 show the counts of members, elements, nodes and special sections.
        EXPECT_EQ(d.text(1031), "3");
        EXPECT_EQ(d.text(1032), "0");
        EXPECT_EQ(d.text(1033), "4");
        EXPECT_EQ(d.text(1034), "0");
        // Only node 4 is free; node 3 still carries member 2.
        EXPECT_EQ(d.text(1062), "部材が連結しない自由節点は   1 個あります。");
        EXPECT_EQ(d.text(1065), "長さゼロの部材は   1 個あります。");
        // The pair of nodes 2 and 3 counts as one, the node that would be merged away.
        EXPECT_EQ(d.text(1066), "重複節点は   1 個あります。");
        d.press(1014);
        EXPECT_EQ(d.text(1062), " 部材が連結しない自由節点を消去しました。");
        d.press(1014);   // nothing left: said
        d.press(1015);
        // This button reports in 1062 too, replacing the text left by the free node button.
        EXPECT_EQ(d.text(1062), "重複節点及び長さゼロ部材を消去しました。");
        d.press(1015);
        d.press(1396);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    // Two OKs, one for each message raised by a second press.
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    mw::dialogs::run_link_check(script, s, folder);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{" 部材が連結しない自由節点は存在しません。",
                                                           " 重複節点及び長さゼロ部材は存在しません。"}));
    // Entry 0 is the dialog itself, so the first message is entry 1.
    EXPECT_EQ(script.shown()[1].caption, "VARDO");
    EXPECT_EQ(s.node(4).state, -1);   // the free node
    EXPECT_EQ(s.node(3).state, -1);   // merged into node 2
    // Member 2 ran from node 1 to node 3 and follows the merge to node 2.
    EXPECT_EQ(s.member(2).j_node, 2);
    EXPECT_EQ(s.member(3).state, -1);   // zero length
    EXPECT_EQ(opener.opened(), dir.string() + "/MDoutput");
    EXPECT_TRUE(fs::exists(dir / "MDoutput"));
}

TEST(RenumberDialog, OptionsInTheirOrderAndTheMessages)
{
    mw::dialogs::RenumberChoice c;
    c.node_order = 2;
    c.remove_deleted_nodes = 1;
    c.remove_free_nodes = 0;
    c.remove_deleted_members = 1;
    c.sort_members = 1;
    c.sort_nodes = 0;
    c.member_kind_order = 1;
    c.member_order = 3;
    // The eight options follow the order of the assignments above: node order first, member order
    // last.
    EXPECT_EQ(mw::dialogs::renumber_options(c), (mw::RenumberOptions{2, 1, 0, 1, 1, 0, 1, 3}));

    mw::ModelStore s = faulty_model();
    // With member 3 marked deleted, members 1 and 2 still use nodes 1, 2 and 3, so node 4 remains
    // the only free one.
    s.member(3).state = -1;
    mw::dialogs::RenumberChoice kept;
    ui::ScriptedAsker script;
    // Cancel changes nothing.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1014);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    EXPECT_FALSE(mw::dialogs::run_renumber(script, s, kept));
    EXPECT_EQ(script.messages().back(), " !! 処理をキャンセルします");
    // The box ticked before Cancel is dropped, unlike a choice confirmed with OK.
    EXPECT_EQ(kept.remove_deleted_members, 0);
    EXPECT_EQ(s.counts.n_member, 3);
    // Sorting nodes that stand on no grid line is refused.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1016);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    EXPECT_FALSE(mw::dialogs::run_renumber(script, s, kept));
    EXPECT_EQ(script.messages().back(), " !! 通り芯節点に情報が設定されていません。\n処理をキャンセルします");
    // The choice is kept once OK is pressed, even though the renumbering was then refused; the
    // next dialog therefore opens with 1016 ticked.
    EXPECT_EQ(kept.sort_nodes, 1);
    EXPECT_EQ(s.counts.n_node, 4);
    // Removing the deleted member and the free node (flagged, then removed
    // with the deleted nodes); the dialog opens with the last choice.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1016), 1);
        EXPECT_EQ(d.checked(1072), 1);
        // Unticks the node sort, which would otherwise be refused again.
        d.press(1016);
        d.press(1012);
        d.press(1013);
        d.press(1014);
        d.press(1075);   // the fourth node order
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    EXPECT_TRUE(mw::dialogs::run_renumber(script, s, kept));
    EXPECT_EQ(script.messages().back(), " !!処理は正常終了です");
    EXPECT_EQ(script.shown().back().caption, "VARDO");
    // The node order is an index counted from radio 1072, so 1075 gives 3.
    EXPECT_EQ(kept.node_order, 3);
    EXPECT_EQ(s.counts.n_member, 2);
    // Only free node 4 goes. Nodes 2 and 3 lie on one point but both stay, since renumbering does
    // not merge them.
    EXPECT_EQ(s.counts.n_node, 3);
}

}  // namespace
