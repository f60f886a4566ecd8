// Planemodel's own wiring, headless: a case written by Shearmodel opened
// by the program's start-up, a node picked and its restraint changed, a
// member picked and its group changed, then saved; the solver's layout read
// back from the files. Cancel and delete through the same dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "appkit/tests/logic/recording_canvas.h"
#include "appkit/ui/dialogs/close_question.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "casehub/control_data.h"
#include "casehub/handoff.h"

#include "planemodel/app/logic/division_sketch.h"
#include "planemodel/app/logic/plane_editing.h"
#include "planemodel/app/logic/plane_print.h"
#include "planemodel/app/ui/element_dialogs.h"
#include "planemodel/app/ui/plane_dialogs.h"
#include "planemodel/app/ui/planemodel_view.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/ui/builder_frame.h"
#include "builderkit/core/model_writers.h"
#include "builderkit/core/shear_save.h"
#include "builderkit/app/tests/logic/section_fixture.h"
#include "builderkit/app/tests/logic/view_fixture.h"
#include "builderkit/app/tests/wm/built_programs.h"
#include "builderkit/tests/shear_fixture.h"

using namespace pm::app;
namespace fs = std::filesystem;

namespace {

struct PlanemodelRound : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        const std::string handoff = smfix::write_case(dir);
        casehub::Session s = smfix::load_case(handoff);
        smfix::Building b = smfix::golden_building();
        ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
        frame = std::make_unique<ui::MainFrame>(planemodel_frame_spec());
        frame->resize(800, 700);
        view = open_planemodel_windows(*frame, program);
        const std::vector<std::string> startup = program.start(handoff);
        EXPECT_TRUE(startup.empty());
    }
    ui::MouseEvent click(int node_or_member_x, int y, unsigned keys)
    {
        ui::MouseEvent e;
        e.kind = ui::MouseEvent::right_down;
        e.x = node_or_member_x;
        e.y = y;
        e.keys = keys;
        return e;
    }
    fs::path dir;
    PlaneProgram program;
    std::unique_ptr<ui::MainFrame> frame;
    PlanemodelView* view = nullptr;
};

TEST_F(PlanemodelRound, PickChangeAndSave)
{
    ASSERT_EQ(program.model.m.nNodes, 6);
    const Projected p = view->picture();
    ui::ScriptedAsker asker;
    // Node 3 (the roof of frame 1, at x = 0 like all): free it in Y.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 238);
        EXPECT_EQ(d.combo_index(1115), 1);   // X free
        EXPECT_EQ(d.combo_index(1116), 2);   // Y fixed
        d.set_combo_index(1116, 1);
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "節点を変更しました。"
    const int roof = pick(program.model, p, static_cast<int>(p.x[2]), static_cast<int>(p.y[2]), 1);
    const auto before = program.model.m.nodeRestraint[static_cast<std::size_t>(roof - 1)];
    view->on_mouse(click(static_cast<int>(p.x[roof - 1]), static_cast<int>(p.y[roof - 1]), ui::MK_CONTROL));
    const auto words = program.model.m.nodeRestraint[static_cast<std::size_t>(roof - 1)];
    EXPECT_EQ(words[1], 0);
    for (std::size_t k : {0u, 2u, 3u, 4u, 5u}) EXPECT_EQ(words[k], before[k]) << k;   // the other words kept
    // A member's group: Cancel first changes nothing, then 7.
    const int member =
        pick(program.model, p, static_cast<int>((p.x[0] + p.x[1]) / 2), static_cast<int>((p.y[0] + p.y[1]) / 2), 0);
    ASSERT_GE(member, 1);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 169);
        d.set_text(1312, "9");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1312), "3");
        d.set_text(1312, "7");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "部材を変更しました。"
    const int mx = static_cast<int>((p.x[0] + p.x[1]) / 2), my = static_cast<int>((p.y[0] + p.y[1]) / 2);
    view->on_mouse(click(mx, my, ui::MK_SHIFT));
    view->on_mouse(click(mx, my, ui::MK_SHIFT));
    EXPECT_EQ(program.model.m.memberGroup[static_cast<std::size_t>(member - 1)], 7);

    asker.answer(ui::IDOK);   // one box for the Save, a line per file
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    const std::vector<std::string> expected = {"節点を変更しました。", "部材を変更しました。",
                                               "インフォメーション 書き込み完了\n形状データ 書き込み完了\n"
                                               "R-O,修正Bi 書き込み完了\n質量データ 書き込み完了\n"
                                               "静的荷重No.1 書き込み完了\n静的荷重No.2 書き込み完了\n"
                                               "動的荷重No.1 書き込み完了"};
    EXPECT_EQ(asker.messages(), expected);

    // Loaded again from the files: the changes are there.
    PlaneProgram again;
    EXPECT_TRUE(again.start((dir / "vardosys.xxx").string()).empty());
    EXPECT_EQ(again.model.m.nodeRestraint[static_cast<std::size_t>(roof - 1)][1], 0);
    EXPECT_EQ(again.model.m.memberGroup[static_cast<std::size_t>(member - 1)], 7);
    EXPECT_EQ(again.model.m.nNodes, 6);
}

// Help > About, routed by the frame to the view: the about box, dialog 100.
TEST_F(PlanemodelRound, AboutOpensTheAboutBox)
{
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Planemodel"));
}

// Deleting a node (after a declined confirmation) drops it and its members
// at Save.
TEST_F(PlanemodelRound, ADeletedNodeGoesWithItsMembersAtSave)
{
    ui::ScriptedAsker asker;
    const Projected p = view->picture();
    const int top = pick(program.model, p, static_cast<int>(p.x[5]), static_cast<int>(p.y[5]), 1);
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1441);
        EXPECT_FALSE(d.ended());
        d.press(1441);
        return 0;
    });
    // The confirmation, dialog 158: declined first, then confirmed.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 158);
        EXPECT_EQ(d.text(1148), " この節点を削除していいですか");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return 0;
    });
    view->on_mouse(click(static_cast<int>(p.x[top - 1]), static_cast<int>(p.y[top - 1]), ui::MK_CONTROL));
    EXPECT_TRUE(asker.messages().empty());   // no message box on the way
    EXPECT_EQ(program.model.nodeState[static_cast<std::size_t>(top - 1)], -1);
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    // The Save's box says that the nodes after the deleted one move down,
    // unless it was the last.
    ASSERT_EQ(asker.messages().size(), 1u);
    const std::string moved = "節点 " + std::to_string(top + 1) + " から後は番号を詰めて保存します（節点 " +
                              std::to_string(top + 1) + " は " + std::to_string(top) + " になります）";
    EXPECT_EQ(asker.messages().front().find(moved) != std::string::npos, top < 6) << asker.messages().front();
    PlaneProgram again;
    EXPECT_TRUE(again.start((dir / "vardosys.xxx").string()).empty());
    EXPECT_EQ(again.model.m.nNodes, 5);
    EXPECT_LT(again.model.m.nMembers, 5);
}

// Open, add a node with its Y fixed and a member from it to node 3 on
// element 1 (a new element whose dialog is cancelled adds neither), save,
// load again.
TEST_F(PlanemodelRound, AddANodeAndAMemberThenSave)
{
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1311), "7");
        EXPECT_EQ(d.combo_index(1116), 1);   // a new node starts free
        d.set_text(1062, "300");
        d.set_text(1167, "650");
        d.set_combo_index(1116, 2);          // Y fixed
        d.set_text(1117, "40");
        d.press(ui::IDOK);
        EXPECT_EQ(d.text(1311), "8");        // ready for the next node
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer(ui::IDOK);   // "節点を追加しました。"
    ASSERT_TRUE(frame->run_command(CMD_NODE_ADDITION));
    ASSERT_EQ(program.model.m.nNodes, 7);
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1107, "3");
        d.set_text(1108, "7");
        d.set_text(1313, "9");
        d.press(ui::IDOK);                   // element 9 is new: its dialog comes first
        EXPECT_EQ(d.text(1311), "6");        // cancelled there: nothing added
        d.set_text(1313, "1");
        d.press(ui::IDOK);
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer(ui::IDOK);   // element 9 is not there: the new one takes the next number
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 240);
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer(ui::IDOK);   // "部材を追加しました。"
    const int elements = program.model.m.nElements;
    ASSERT_TRUE(frame->run_command(CMD_MEMBER_ADDITION));
    EXPECT_EQ(asker.messages(),
              (std::vector<std::string>{"節点を追加しました。",
                                        "要素 9 はまだありません。新しい要素を要素 " + std::to_string(elements + 1) +
                                            " として作ります。",
                                        "部材を追加しました。"}));
    EXPECT_EQ(program.model.m.nElements, elements);
    ASSERT_EQ(program.model.m.nMembers, 6);
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    PlaneProgram again;
    EXPECT_TRUE(again.start((dir / "vardosys.xxx").string()).empty());
    const sm::BuilderModel& m = again.model.m;
    ASSERT_EQ(m.nNodes, 7);
    ASSERT_EQ(m.nMembers, 6);
    EXPECT_EQ(m.nodeXyzFile[6], (std::array<float, 3>{300.0f, 0.0f, 650.0f}));
    EXPECT_EQ(m.nodeRestraint[6], (std::array<int32_t, 6>{0, -1, 0, 0, 0, 0}));
    EXPECT_EQ(m.nodeMass[6][0], 40.0f);
    EXPECT_EQ(m.memberNodes[5], (std::array<int32_t, 2>{3, 7}));
    EXPECT_EQ(m.memberElement[5], 1);
}

// The member search (command 32879) without a criterion lists every live
// member: each is drawn red over the others on the window while its
// dialog is open, Cancel goes on to the next, "END" stops the walk and the
// search dialog comes back with its criteria; a search that finds nothing
// says so and comes back too; Cancel there ends the command.
TEST_F(PlanemodelRound, MemberSearchWalksTheMembersFoundAndComesBack)
{
    view->set_search_pause(0);
    const std::vector<int> all = pm::SEARCH_MEMBERS_BY_CODE_PF(program.model, pm::MemberSearch{});
    ASSERT_EQ(all.size(), 5u);
    const Projected p = view->picture();
    const auto red_at_middle = [this, &p](int member) {
        const auto& ends = program.model.m.memberNodes[std::size_t(member - 1)];
        const int x = int((p.x[std::size_t(ends[0] - 1)] + p.x[std::size_t(ends[1] - 1)]) / 2);
        const int y = int((p.y[std::size_t(ends[0] - 1)] + p.y[std::size_t(ends[1] - 1)]) / 2);
        int red = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) red += view->backing().pixel(x + dx, y + dy) == qRgb(255, 0, 0) ? 1 : 0;
        return red > 0;
    };
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 175);
        d.press(ui::IDOK);   // no criterion: every member
        return 0;
    });
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 169);
        EXPECT_EQ(d.text(1311), "1");
        EXPECT_TRUE(red_at_middle(1));
        EXPECT_FALSE(red_at_middle(2));
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.text(1311), "2");
        EXPECT_TRUE(red_at_middle(2));
        EXPECT_FALSE(red_at_middle(1));
        d.press(3);   // "END"
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 175);   // again, after the walk
        d.set_check(1457, 1);
        d.set_text(1167, "99");         // layer 99: no member
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);             // "データが見つかりません"
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 175);
        EXPECT_EQ(d.text(1167), "99");  // the last criteria
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_MEMBER_SEARCH));
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{MSG_SEARCH_NONE}));
}

// Ten members found are walked without a question; eleven ask first
// (dialog 158 with the count): "ｷｬﾝｾﾙ" there shows nothing at all and
// brings the search dialog back, "OK" walks them.
TEST_F(PlanemodelRound, MemberSearchAsksBeforeWalkingMoreThanTen)
{
    view->set_search_pause(0);
    for (const int total : {10, 11}) {
        SCOPED_TRACE(total);
        while (int(pm::SEARCH_MEMBERS_BY_CODE_PF(program.model, pm::MemberSearch{}).size()) < total) {
            MemberValues v = member_values(program.model, 1);
            ASSERT_TRUE(add_member(program.model, v));
        }
        ui::ScriptedAsker asker;
        const auto search = [&asker] {
            asker.answer_dialog([](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), 175);
                d.press(ui::IDOK);
                return 0;
            });
        };
        int opened = 0;
        const auto end_walk = [&asker, &opened] {
            asker.answer_dialog([&opened](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), 169);
                ++opened;
                d.press(3);   // "END"
                return 0;
            });
        };
        search();
        if (total == 11) {
            asker.answer_dialog([](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), 158);
                EXPECT_EQ(d.text(1148), "検索結果 ： 11 部材\n\n部材の表示変更を行いますか？");
                d.press(ui::IDCANCEL);
                return 0;
            });
            search();
            asker.answer_dialog([](ui::Dialog& d) {
                d.press(ui::IDOK);
                return 0;
            });
        }
        end_walk();
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDCANCEL);
            return 0;
        });
        ASSERT_TRUE(frame->run_command(CMD_MEMBER_SEARCH));
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(asker.messages().empty());
    }
}

// Command 32882 on the six-node building: dialog 248 with the rows of
// nodes 6 down to 2, a value typed under X but stored with Y chosen; a
// value typed after "データ設定" is not stored by "処理終了". Saved and
// loaded again, node 6 carries the Y load and its X load as before.
TEST_F(PlanemodelRound, StaticHorizontalLoadsAreTypedStoredAndSaved)
{
    ASSERT_EQ(program.model.m.nNodes, 6);
    const float x6 = program.model.m.nodeLoads[0][5][0];
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 248);
        EXPECT_EQ(d.text(1441), "  RFL");   // node 6: the level the case's information names
        EXPECT_EQ(d.text(1445), "  2FL");
        EXPECT_TRUE(d.enabled(1086));
        EXPECT_FALSE(d.enabled(1087));   // node 1 has no row
        EXPECT_EQ(d.text(1482), "1");
        d.set_text(1082, "12.5");
        d.press(1044);                   // Y chosen: shown as 2, rows unchanged
        EXPECT_EQ(d.text(1482), "2");
        EXPECT_EQ(d.text(1082), "12.5");
        d.press(1418);                   // stored as the Y loads
        d.set_text(1083, "99");
        d.press(ui::IDOK);               // closes without storing 99
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_STATIC_LOAD_SETTING));
    const auto& l = program.model.m.nodeLoads[0];
    EXPECT_FLOAT_EQ(l[5][1], 12.5f);
    EXPECT_FLOAT_EQ(l[5][0], x6);
    EXPECT_FLOAT_EQ(l[4][1], 0.0f);
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    PlaneProgram again;
    EXPECT_TRUE(again.start((dir / "vardosys.xxx").string()).empty());
    EXPECT_FLOAT_EQ(again.model.m.nodeLoads[0][5][1], 12.5f);
    EXPECT_FLOAT_EQ(again.model.m.nodeLoads[0][5][0], x6);
}

// With fewer than 2 nodes the command refuses.
TEST_F(PlanemodelRound, StaticHorizontalLoadsNeedAModel)
{
    program.model.m.nNodes = 1;
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(CMD_STATIC_LOAD_SETTING));
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], "先に、せん断系要素を設定して下さい");
}

// Command 32869 on the two-storey building of two X frames: dialog 234
// refuses X without X frames, takes 3; dialog 167 shows the stored names,
// a third X frame named, Cancel back to 234 (nothing of 167 stored) and on
// again; OK stores the name, and Save writes it for the next start.
TEST_F(PlanemodelRound, InformationDataChangesTheFramesAndTheirNames)
{
    using sm::app::BasicInformationDialog;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 234);
        EXPECT_EQ(d.text(1106), "2");
        EXPECT_EQ(d.text(1443), "2");
        EXPECT_TRUE(d.enabled(1443));
        EXPECT_FALSE(d.enabled(1036));   // direction X: no Y count
        EXPECT_FALSE(d.enabled(1002));   // a shear model is not three-dimensional
        d.set_text(1443, "0");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1443, "3");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "フレーム数を設定して下さい。"
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 167);
        EXPECT_EQ(d.text(BasicInformationDialog::frame_name_id(1)), "X1");
        EXPECT_EQ(d.text(BasicInformationDialog::height_id(2)), "350");
        EXPECT_TRUE(d.enabled(BasicInformationDialog::frame_name_id(3)));
        EXPECT_FALSE(d.enabled(BasicInformationDialog::frame_name_id(4)));
        EXPECT_FALSE(d.enabled(BasicInformationDialog::frame_name_y_id(1)));
        d.set_text(BasicInformationDialog::frame_name_id(3), "X3");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1443), "3");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        // Cancel stored nothing: the new frame shows its default name.
        EXPECT_EQ(d.text(BasicInformationDialog::frame_name_id(3)), "03");
        d.set_text(BasicInformationDialog::frame_name_id(3), "X3");
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_INFORMATION_DATA));
    const sm::ShearModelInput& in = program.model.info;
    EXPECT_EQ(in.nFramesX, 3);
    EXPECT_EQ(in.nFramesY, 0);
    EXPECT_EQ(in.nFrames, 3);
    EXPECT_EQ(sm::slot_name(in.frameNamesX, 0), "X1");
    EXPECT_EQ(sm::slot_name(in.frameNamesX, 2), "X3");
    EXPECT_FLOAT_EQ(in.storyHeights[1], 350.0f);
    EXPECT_EQ(asker.messages().size(), 1u);

    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    PlaneProgram again;
    EXPECT_TRUE(again.start((dir / "vardosys.xxx").string()).empty());
    EXPECT_EQ(again.model.info.nFramesX, 3);
    EXPECT_EQ(sm::slot_name(again.model.info.frameNamesX, 2), "X3");
}

// Properties of Window from the popup of a plain right click: dialog 144
// opens with Planemodel's start values (group 0, arrow size 1 without
// presentation data), and choosing static load D1 draws its arrows in red
// over the picture; none before.
TEST_F(PlanemodelRound, PropertiesOfWindowShowsTheLoadArrows)
{
    const auto red_pixels = [&] {
        QImage image(view->client_size().cx, view->client_size().cy, QImage::Format_RGB32);
        {
            ui::DC dc(&image);
            view->on_draw(dc);
        }
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        return red;
    };
    EXPECT_EQ(red_pixels(), 0);
    ui::ScriptedAsker asker;
    asker.answer_popup(CMD_PROPERTIES_OF_WINDOW);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 144);
        EXPECT_EQ(d.text(appkit::IDC_OPTION_GROUP_NUMBER), "0");
        EXPECT_EQ(d.text(appkit::IDC_OPTION_ARROW), "1");
        EXPECT_EQ(d.checked(appkit::OPTION_ORIGIN_RADIOS[0]), 1);
        d.press(appkit::IDC_OPTION_STATIC_LOAD + 1000);   // "静的荷重 ( D1 )"
        d.press(ui::IDOK);
        return 0;
    });
    view->on_mouse(click(10, 10, ui::MK_RBUTTON));
    ASSERT_EQ(asker.popups().size(), 1u);
    EXPECT_EQ(program.window.options.static_load, 1);
    EXPECT_GT(red_pixels(), 20);
}

// A member added on a new element: the element dialog of the elastic beam
// comes first and its OK adds the element, then the member on it; the
// saved files hold both. "要素情報" on an existing member opens the
// dialog of its element's type, whose OK changes the element even when
// the member dialog is then cancelled.
TEST_F(PlanemodelRound, ElementDialogsMakeAndChangeElements)
{
    const int elements = program.model.m.nElements;
    const int members = program.model.m.nMembers;
    ui::ScriptedAsker asker;
    asker.answer_dialog([elements](ui::Dialog& d) {
        d.set_text(1107, "1");
        d.set_text(1108, "2");
        d.set_text(1313, std::to_string(elements + 1));
        d.press(ui::IDOK);
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([elements](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 240);
        EXPECT_EQ(d.text(1311), std::to_string(elements + 1));
        EXPECT_EQ(d.text(1283), "0");   // "y軸回りせん断変形用等価面積"
        EXPECT_FALSE(d.control(1315)->isVisible());
        d.set_text(1277, "20500");
        d.set_text(1279, "120");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "要素を追加しました。"
    asker.answer(ui::IDOK);   // "部材を追加しました。"
    ASSERT_TRUE(frame->run_command(CMD_MEMBER_ADDITION));
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{"要素を追加しました。", "部材を追加しました。"}));
    const sm::BuilderModel& m = program.model.m;
    ASSERT_EQ(m.nElements, elements + 1);
    ASSERT_EQ(m.nMembers, members + 1);
    EXPECT_EQ(m.memberElement[std::size_t(members)], elements + 1);
    EXPECT_EQ(m.elemModelType[std::size_t(elements)], 1);
    EXPECT_FLOAT_EQ(m.elemParams[std::size_t(elements)][0], 20500.0f);
    EXPECT_FLOAT_EQ(m.elemParams[std::size_t(elements)][6], 0.0f);

    // Member 1's element, in the dialog of its type.
    const int e1 = m.memberElement[0];
    const int type = m.elemModelType[std::size_t(e1 - 1)];
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1446);
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([e1, type](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), type == 2 ? 242 : type == 5 ? 247 : type == 6 ? 241 : type >= 11 ? 243 : 240);
        EXPECT_EQ(d.text(1311), std::to_string(e1));
        d.set_text(1300, "77");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "要素を変更しました。"
    {
        MemberDialog d(program.model, 1);
        d.do_modal();
    }
    EXPECT_EQ(asker.messages().back(), "要素を変更しました。");
    EXPECT_FLOAT_EQ(m.elemParams[std::size_t(e1 - 1)][10], 77.0f);

    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    PlaneProgram again;
    EXPECT_TRUE(again.start((dir / "vardosys.xxx").string()).empty());
    ASSERT_EQ(again.model.m.nElements, elements + 1);
    EXPECT_FLOAT_EQ(again.model.m.elemParams[std::size_t(elements)][0], 20500.0f);
}

// The fibre dialog of a member of type 11: the centre section hidden; its
// "詳細" opens the division dialog of the section's shape (a box tube
// here), which stores nothing; a section number outside the sections
// opens none and says which numbers there are.
TEST_F(PlanemodelRound, TheFibreDialogOpensTheDivisionOfItsSections)
{
    pm::PlaneModel& pm = program.model;
    if (pm.fibreHeads.empty()) pm.fibreHeads.resize(1);
    pm.fibreHeads[0][1] = 2.0f;
    pm.nSections = 1;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 243);
        EXPECT_FALSE(d.control(1325)->isVisible());
        EXPECT_FALSE(d.control(1463)->isVisible());
        d.set_text(1323, "1");
        d.set_text(1324, "5");
        d.press(1461);
        d.press(1462);   // section 5: none, and said so
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer(ui::IDOK);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 244);
        // The box tube's sketch beside its fields.
        const auto* sketch = qobject_cast<const QLabel*>(d.control(179));
        EXPECT_NE(sketch, nullptr);
        if (sketch) {
            EXPECT_EQ(sketch->pixmap().size(), QSize(SKETCH_WIDTH, SKETCH_HEIGHT));
        }
        d.set_text(1449, "40");
        d.press(ui::IDOK);
        return 0;
    });
    const sm::BuilderModel before = pm.m;
    ElementDialog d(pm, ElementForm::fibre, 0, false, 11);
    d.do_modal();
    ASSERT_EQ(asker.shown().size(), 3u);
    EXPECT_EQ(asker.shown()[2].text, "fiber要素番号 5 のfiber要素はありません。1 から 1 までの番号を入力して下さい。");
    EXPECT_EQ(pm.m.elemParams, before.elemParams);   // cancelled: the element unchanged
    EXPECT_EQ(pm.m.elemInts, before.elemInts);
}

}  // namespace

namespace {

int red_ink_near(const ui::Bitmap& page, int x, int y)
{
    int red = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const ui::Colour p = page.pixel(x + dx, y + dy);
            red += ui::red_of(p) > 200 && ui::green_of(p) < 80 && ui::blue_of(p) < 80 ? 1 : 0;
        }
    return red;
}

int red_ink(const ui::Bitmap& page)
{
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const ui::Colour p = page.pixel(x, y);
            red += ui::red_of(p) > 200 && ui::green_of(p) < 80 && ui::blue_of(p) < 80 ? 1 : 0;
        }
    return red;
}

}  // namespace

// The print command's document of the window: one A4 page in black and
// white, red only where the printed elevation puts the arrows of the load
// case Properties of Window chose (none before), at the middle of every
// stroke the page's projection gives; printing leaves the window's choice
// and its screen arrows as they were.
TEST_F(PlanemodelRound, ThePrintedPageCarriesTheLoadArrowsOfTheWindow)
{
    // The file menu's print, print preview and print set-up.
    for (int id : {ui::ID_FILE_PRINT, ui::ID_FILE_PRINT_PREVIEW, ui::ID_FILE_PRINT_SETUP})
        EXPECT_NE(frame->action(id), nullptr) << id;
    ui::PrintableView doc(*view);
    EXPECT_EQ(red_ink(ui::print_to_bitmap(doc, 1190, 1684)), 0);

    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(appkit::IDC_OPTION_STATIC_LOAD + 1000);   // "静的荷重 ( D1 )"
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_PROPERTIES_OF_WINDOW));
    ASSERT_EQ(program.window.options.static_load, 1);

    const ui::Bitmap page = ui::print_to_bitmap(doc, 1190, 1684);
    PlanePage expected;   // what the view's page lists: the listing's length moves the picture
    expected.files = sm::app::option_files(program.session);
    expected.options = program.window.options;
    expected.arrowSize = program.magnifications.arrow;
    expected.window = view->picture().map;
    appkit::test::RecordingCanvas c;
    Projected paper;
    PrintPlanePage(c, 0, 0, 1190, 1684, program.model, expected, program.print, paper);
    const std::vector<appkit::test::Drawn> strokes = c.lines_in(ui::rgb(255, 0, 0));
    ASSERT_FALSE(strokes.empty());
    int inked = 0, long_strokes = 0;
    for (const appkit::test::Drawn& d : strokes) {
        if (std::hypot(d.x2 - d.x1, d.y2 - d.y1) < 6.0) continue;
        ++long_strokes;
        inked += red_ink_near(page, (d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2) > 0 ? 1 : 0;
    }
    EXPECT_GT(long_strokes, 0);
    EXPECT_EQ(inked, long_strokes);
    EXPECT_EQ(program.window.options.static_load, 1);

    const fs::path pdf = dir / "plane.pdf";
    EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    const std::string text = testkit::read_file(pdf);
    const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, box));
    EXPECT_NEAR(std::stod(m[1]), 595.3, 0.5);   // A4 in points
    EXPECT_NEAR(std::stod(m[2]), 841.9, 0.5);
    EXPECT_EQ(program.window.options.static_load, 1);
}

// A modified-bilinear spring of the case opened in dialog 242: the rule
// list shows no entry and keeps rule 11, the hysteresis number shows the
// element's spring record and "詳細" opens dialog 237 on its terms (word 3
// the first, 1.5 + 3 in the case); OK there and in 242 rewrites that record
// only. A number past the records selects the next free one, which the
// Cancel of 242 leaves unreserved.
TEST_F(PlanemodelRound, ModifiedBilinearSpringsKeepTheirRuleAndRecord)
{
    const sm::BuilderModel& m = program.model.m;
    int index = -1;
    for (int e = 0; e < m.nElements; ++e)
        if (m.elemModelType[static_cast<std::size_t>(e)] == 2 && m.elemRule[static_cast<std::size_t>(e)] == 11) index = e;
    ASSERT_GE(index, 0);
    const auto e = static_cast<std::size_t>(index);
    const int record = static_cast<int>(m.elemParams[e][9]);
    const int springs = program.model.nSprings;
    ASSERT_GE(record, 1);
    ASSERT_LE(record, springs);
    const auto& words = program.model.springs[static_cast<std::size_t>(record - 1)];
    ASSERT_FLOAT_EQ(words[3], 4.5f);

    ui::ScriptedAsker asker;
    asker.answer_dialog([record](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 242);
        EXPECT_EQ(d.combo_index(1315), -1);
        EXPECT_EQ(d.text(1286), std::to_string(record));
        EXPECT_TRUE(d.enabled(1286));
        EXPECT_TRUE(d.enabled(1447));
        EXPECT_FALSE(d.enabled(1277));
        d.press(1447);
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 237);
        EXPECT_EQ(d.text(1429), "4.5");
        d.set_text(1429, "7.25");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "要素を変更しました。"
    {
        ElementDialog dialog(program.model, ElementForm::shear, index, false);
        EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    }
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{"要素を変更しました。"}));
    EXPECT_EQ(m.elemRule[e], 11);
    EXPECT_EQ(static_cast<int>(m.elemParams[e][9]), record);
    EXPECT_EQ(m.elemInts[e][0], -record);
    EXPECT_EQ(program.model.nSprings, springs);
    EXPECT_FLOAT_EQ(program.model.springs[static_cast<std::size_t>(record - 1)][3], 7.25f);

    // The next free record from a number past them, then Cancel.
    const auto before = program.model.springs;
    ui::ScriptedAsker again;
    again.answer_dialog([springs](ui::Dialog& d) {
        d.set_text(1286, "99");
        d.press(1447);
        EXPECT_EQ(d.text(1286), std::to_string(springs + 1));
        d.press(ui::IDCANCEL);
        return 0;
    });
    again.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1429), "0.664");   // the initial terms of a new record
        d.press(ui::IDOK);
        return 0;
    });
    {
        ElementDialog dialog(program.model, ElementForm::shear, index, false);
        EXPECT_EQ(dialog.do_modal(), ui::IDCANCEL);
    }
    EXPECT_EQ(program.model.nSprings, springs);
    EXPECT_EQ(program.model.springs, before);
    EXPECT_EQ(static_cast<int>(m.elemParams[e][9]), record);
}

// The structure window painted into an image: ink at every node where the
// elevation's projection puts it (a circle, or a support's red square
// around it), and the window's grey background in the corner of the
// margin.
TEST_F(PlanemodelRound, TheWindowDrawsTheNodesWhereTheProjectionPutsThem)
{
    const ui::Size size = view->client_size();
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view->on_draw(dc);
    }
    const Projected p = view->picture();
    auto ink_near = [&](int x, int y, int r) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (x + dx < 0 || y + dy < 0 || x + dx >= image.width() || y + dy >= image.height()) continue;
                if (image.pixel(x + dx, y + dy) != qRgb(200, 200, 200)) return true;
            }
        return false;
    };
    ASSERT_GT(program.model.m.nNodes, 0);
    for (int n = 1; n <= program.model.m.nNodes; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(ink_near(static_cast<int>(std::lround(p.x[n - 1])), static_cast<int>(std::lround(p.y[n - 1])), 5));
    }
    EXPECT_FALSE(ink_near(5, 5, 2));   // the corner, inside the margin
    EXPECT_EQ(image.pixel(5, 5), qRgb(200, 200, 200));
}

namespace {

QImage painted(PlanemodelView& view)
{
    QImage image(view.client_size().cx, view.client_size().cy, QImage::Format_RGB32);
    ui::DC dc(&image);
    view.on_draw(dc);
    return image;
}

// The longest run of red (255, 0, 0) pixels along a row: the shaft of the
// longest horizontal load arrow.
int longest_red_run(const QImage& image)
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == qRgb(255, 0, 0) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

bool in_menu(std::span<const ui::MenuLine> menu, int id)
{
    return std::any_of(menu.begin(), menu.end(), [id](const ui::MenuLine& l) { return l.id == id; });
}

}  // namespace

// Where the builders' window commands sit: the menu, popup 133, the
// toolbar (with an icon of its own for the magnification) and their
// handlers in the view, which the frame routes to.
TEST_F(PlanemodelRound, TheWindowCommandsAreInTheMenusAndTheToolbar)
{
    struct Row {
        int id;
        bool menu, popup, toolbar;
    };
    const Row rows[] = {
        {CMD_PROPERTIES_OF_WINDOW, true, true, false}, {CMD_STRUCTURE_WINDOW, true, true, false},
        {CMD_CHANGE_WINDOW_COLOR, true, true, false},  {CMD_COMMENTS_OF_GRAPH, true, true, false},
        {ui::ID_FILE_PRINT_PREVIEW, true, true, false}, {CMD_MAGNIFICATION, false, false, true},
        {CMD_STATIC_LOAD_SETTING, false, false, true},  {CMD_MEMBER_ADDITION, true, false, true},
        {CMD_STRESS_OF_SECTIONS, true, true, false},   {ui::ID_VIEW_TOOLBAR, true, false, false},
        {ui::ID_VIEW_STATUS_BAR, true, false, false},   {ui::ID_APP_ABOUT, true, false, true},
    };
    const std::span<const int> bar = planemodel_toolbar();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(in_menu(planemodel_menu(), r.id), r.menu);
        EXPECT_EQ(in_menu(planemodel_popup(), r.id), r.popup);
        EXPECT_EQ(std::find(bar.begin(), bar.end(), r.id) != bar.end(), r.toolbar);
        EXPECT_NE(frame->action(r.id), nullptr);
    }
    EXPECT_TRUE(ui::check_menu(planemodel_menu()).empty());
    EXPECT_TRUE(ui::check_menu(planemodel_popup()).empty());
    for (int id : {CMD_CHANGE_WINDOW_COLOR, CMD_COMMENTS_OF_GRAPH, CMD_MAGNIFICATION, CMD_STRESS_OF_SECTIONS})
        EXPECT_TRUE(view->commands().has_handler(id)) << id;
    // Every toolbar button its own picture.
    std::vector<ui::Icon> icons;
    for (int id : bar)
        if (id != 0) icons.push_back(ui::icon_for(planemodel_icons(), id));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_NE(icons[i], ui::Icon::none) << bar[i];
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(icons[i], icons[j]);
    }
}

// Change of Window Color: the window is painted on grey (200, 200, 200),
// after the command on white, after a second one on grey again, the
// model drawn over it each time.
TEST_F(PlanemodelRound, ChangeOfWindowColorTogglesTheBackground)
{
    EXPECT_EQ(painted(*view).pixel(2, 2), qRgb(200, 200, 200));
    ASSERT_TRUE(frame->run_command(CMD_CHANGE_WINDOW_COLOR));
    QImage image = painted(*view);
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) == qRgb(0, 0, 200) ? 1 : 0;
    EXPECT_GT(ink, 50);   // the members
    ASSERT_TRUE(frame->run_command(CMD_CHANGE_WINDOW_COLOR));
    EXPECT_EQ(painted(*view).pixel(2, 2), qRgb(200, 200, 200));
}

// Comments of Graph: dialog 160 opens on the print settings in black and
// white; OK keeps the comment, colour printing and line widths, and the
// printed page writes the comment in its comment box (for a page of
// 1160 x 1500: L 87, R 1131, from 1463 - 2 x 75 = 1313 down to 1463),
// empty before. Cancel keeps them.
TEST_F(PlanemodelRound, CommentsOfGraphGoOnThePrintedPage)
{
    const auto ink_in_comment_box = [&] {
        QImage image(1160, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        ui::PrintInfo info;
        info.draw_rect = {0, 0, 1160, 1500};
        {
            ui::DC dc(&image);
            view->on_print(dc, info);
        }
        int ink = 0;
        for (int y = 1316; y < 1460; ++y)
            for (int x = 90; x < 1128; ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    EXPECT_EQ(ink_in_comment_box(), 0);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 160);
        EXPECT_EQ(d.text(1213), "");
        EXPECT_EQ(d.checked(1214), 1);
        d.set_text(1213, "Portal frames, loads of the first design");
        d.press(1001);
        d.set_text(1215, "2");
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_COMMENTS_OF_GRAPH));
    EXPECT_EQ(program.print.comment, "Portal frames, loads of the first design");
    EXPECT_EQ(program.print.colourMode, 1);
    EXPECT_EQ(program.print.memberLineWidth, 2);
    EXPECT_GT(ink_in_comment_box(), 50);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1213), "Portal frames, loads of the first design");
        d.set_text(1213, "");
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_COMMENTS_OF_GRAPH));
    EXPECT_EQ(program.print.comment, "Portal frames, loads of the first design");
    const fs::path pdf = dir / "commented.pdf";
    ui::PrintableView doc(*view);
    EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    EXPECT_GT(fs::file_size(pdf), 0u);
}

// The magnification button: dialog 145 shows the arrow magnification
// (the load arrows' size, 1 here) and its OK redraws the arrows at the new
// size. The longest arrow's shaft is a fifth of the model's largest extent
// times the arrow size, times the picture's scale: measured on the
// painted window before and after (2 pixels for the line ends), in a view
// from far out along y at 0.5 pixels per unit, which shows the x load
// across.
TEST_F(PlanemodelRound, TheMagnificationSizesTheLoadArrows)
{
    program.window.options.static_load = 1;
    const sm::BuilderModel& m = program.model.m;
    std::array<float, 3> lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int n = 0; n < m.nNodes; ++n)
        for (std::size_t a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], m.nodeXyzFile[std::size_t(n)][a]);
            hi[a] = std::max(hi[a], m.nodeXyzFile[std::size_t(n)][a]);
        }
    const std::array<float, 3> centre{(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    const float s = 0.5f;
    view->structure_view() = smfix::front_view(centre, smfix::Across::x, s, view->client_size().cx,
                                               view->client_size().cy);
    const double shaft = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) / 5.0 * s;
    ASSERT_GT(shaft, 20.0);
    EXPECT_NEAR(longest_red_run(painted(*view)), shaft, 2.0);

    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 145);
        EXPECT_EQ(d.text(1103), "1");
        d.set_text(1103, "1.5");
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_MAGNIFICATION));
    EXPECT_FLOAT_EQ(program.magnifications.arrow, 1.5f);
    EXPECT_NEAR(longest_red_run(painted(*view)), 1.5 * shaft, 2.0);

    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1103, "3");
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_MAGNIFICATION));
    EXPECT_FLOAT_EQ(program.magnifications.arrow, 1.5f);
}

// Stress of sections: a case without section results says so and keeps
// the elevation; with them (the hand-laid stbm_d, fiberm and dcalcl of
// Shearmodel's section tests: members 7 and 9) dialog 165 lists their
// members, and the j end of member 7 makes the window a section window
// with the blank caption, the status text of its section and the
// rectangle's concrete cells (0, 0, 220) in the picture. Structure Window
// brings the elevation back on its grey background.
TEST_F(PlanemodelRound, StressOfSectionsMakesTheWindowASectionWindow)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
    ASSERT_EQ(asker.messages(), (std::vector<std::string>{"Sorry! No section data."}));
    EXPECT_FALSE(view->is_section_window());

    const fs::path results = testkit::scratch();
    const std::string with_results = smfix::write_case(
        results, {{"info", "info.dat"},     {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
                  {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"}, {"fiberm", "fiberm.dat"},
                  {"stbm_d", "stbm_d.dat"}, {"dcalcl", "dcalcl.dat"}});
    {
        casehub::Session s = smfix::load_case(with_results);
        smfix::Building b = smfix::golden_building();
        ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    }
    smfix::write_stbm(results / "stbm_d.dat", 3);
    ASSERT_TRUE(smfix::write_fiberm(results / "fiberm.dat"));
    std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
    std::array<float, 13> reals{};
    reals[0] = 12.0f, reals[1] = 0.04f, reals[2] = 0.01f;
    ASSERT_TRUE(casehub::write_control_data((results / "dcalcl.dat").string(), ints, reals).ok());
    program = PlaneProgram{};
    program.start(with_results);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 165);
        EXPECT_EQ(d.text(1227), "7");
        EXPECT_EQ(d.text(1228), "9");
        EXPECT_EQ(d.text(1229), "0");
        d.press(1239);
        d.press(1237);
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
    EXPECT_TRUE(view->is_section_window());
    EXPECT_EQ(view->title(), " ");
    EXPECT_EQ(frame->status_text(0), " Number of Member : 7   j end of member  ");
    QImage image = painted(*view);
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) blue += image.pixel(x, y) == qRgb(0, 0, 220) ? 1 : 0;
    EXPECT_GT(blue, 100);

    ASSERT_TRUE(frame->run_command(CMD_STRUCTURE_WINDOW));
    EXPECT_FALSE(view->is_section_window());
    EXPECT_EQ(painted(*view).pixel(2, 2), qRgb(200, 200, 200));
}

// The elevation tells how its nodes and members are opened: the hint stands
// in the status bar at the start and again after a section window.
TEST_F(PlanemodelRound, TheStatusBarTellsHowToPick)
{
    view->on_activate(true);
    EXPECT_EQ(frame->status_text(0), pick_hint());
    EXPECT_NE(pick_hint().find("Shift"), std::string::npos);
    EXPECT_NE(pick_hint().find("Ctrl"), std::string::npos);
    frame->set_status_text(0, "");
    ASSERT_TRUE(frame->run_command(CMD_STRUCTURE_WINDOW));
    EXPECT_EQ(frame->status_text(0), pick_hint());
}

// The case's frames stand side by side in the y-z plane. In the picture
// the window opens with, a Ctrl + right click on each node opens that
// node, whichever frame it stands in; the left button then turns the
// picture (Shift), zooms it (Ctrl) and scales it (no key) by the mouse's
// way, the status bar's second pane following the mouse, and the picks
// follow the turned picture.
TEST_F(PlanemodelRound, TheMouseTurnsZoomsAndScalesThePictureAndPicksWhatItShows)
{
    const auto node_under_mouse = [this](int n) {
        const Projected p = view->picture();
        ui::ScriptedAsker asker;
        std::string opened;
        asker.answer_dialog([&opened](ui::Dialog& d) {
            opened = d.text(1311);
            d.press(ui::IDCANCEL);
            return 0;
        });
        view->on_mouse(click(int(std::lround(p.x[std::size_t(n - 1)])), int(std::lround(p.y[std::size_t(n - 1)])),
                             ui::MK_CONTROL));
        return opened;
    };
    const int nodes = program.model.m.nNodes;
    for (int n = 1; n <= nodes; ++n) EXPECT_EQ(node_under_mouse(n), std::to_string(n));

    const auto mouse = [this](ui::MouseEvent::Kind kind, int x, int y, unsigned keys) {
        ui::MouseEvent e;
        e.kind = kind, e.x = x, e.y = y, e.keys = keys;
        view->on_mouse(e);
    };
    const auto span = [this] {
        const Projected p = view->picture();
        return std::hypot(p.x[5] - p.x[0], p.y[5] - p.y[0]);
    };
    mouse(ui::MouseEvent::move, 123, 45, 0);
    EXPECT_EQ(frame->status_text(1), "x = 123  y = 45");
    EXPECT_EQ(frame->status_text(0), pick_hint());

    struct Drag { unsigned keys; int dx, dy; };
    const Drag drags[] = {{ui::MK_SHIFT, -40, -30}, {ui::MK_CONTROL, 30, 0}, {0, 60, 60}, {0, -60, -60}};
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.keys);
        const Projected before = view->picture();
        const double wide = span();
        mouse(ui::MouseEvent::left_down, 300, 300, d.keys | ui::MK_LBUTTON);
        mouse(ui::MouseEvent::move, 300 + d.dx / 2, 300 + d.dy / 2, d.keys | ui::MK_LBUTTON);
        mouse(ui::MouseEvent::move, 300 + d.dx, 300 + d.dy, d.keys | ui::MK_LBUTTON);
        mouse(ui::MouseEvent::left_up, 300 + d.dx, 300 + d.dy, d.keys);
        EXPECT_EQ(frame->status_text(1), "x = " + std::to_string(300 + d.dx) + "  y = " + std::to_string(300 + d.dy));
        const Projected after = view->picture();
        EXPECT_GT(std::hypot(after.x[5] - before.x[5], after.y[5] - before.y[5]), 2.0);
        if (d.keys == 0 && d.dx > 0) {
            EXPECT_GT(span(), 1.2 * wide);   // to the lower right: larger
        }
        if (d.keys == 0 && d.dx < 0) {
            EXPECT_LT(span(), wide / 1.2);
        }
        // A move without the button changes nothing.
        mouse(ui::MouseEvent::move, 10, 10, 0);
        EXPECT_EQ(view->picture().x, after.x);
    }
    for (int n = 1; n <= nodes; ++n) EXPECT_EQ(node_under_mouse(n), std::to_string(n));
    // Structure Window gives the opening picture again.
    const Projected turned = view->picture();
    ASSERT_TRUE(frame->run_command(CMD_STRUCTURE_WINDOW));
    EXPECT_NE(view->picture().x, turned.x);
}

// A changed member naming an element past the count is refused with a
// message and keeps its element; its "要素情報" refuses the same way rather
// than changing a slot Save never writes.
TEST_F(PlanemodelRound, AChangedMemberMustNameAnElementOfTheModel)
{
    const int elements = program.model.m.nElements;
    ui::ScriptedAsker asker;
    asker.answer_dialog([elements](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 169);
        d.set_text(1313, std::to_string(elements + 1));
        d.press(1446);       // the element dialog: refused, none opens
        d.press(ui::IDOK);   // refused, the dialog stays
        EXPECT_FALSE(d.ended());
        d.set_text(1312, "8");
        d.set_text(1313, std::to_string(elements));
        d.press(ui::IDOK);
        return 0;
    });
    for (int k = 0; k < 3; ++k) asker.answer(ui::IDOK);
    MemberDialog dialog(program.model, 1);
    EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{MSG_NO_ELEMENT, MSG_NO_ELEMENT, "部材を変更しました。"}));
    EXPECT_EQ(program.model.m.nElements, elements);
    EXPECT_EQ(program.model.m.memberElement[0], elements);
    EXPECT_EQ(program.model.m.memberGroup[0], 8);
}

// New Window opens a further elevation of the same model, Cascade and Tile
// arrange the windows, and an edit in one is drawn in every one.
TEST_F(PlanemodelRound, NewWindowCascadeAndTile)
{
    for (int id : std::initializer_list<int>{CMD_NEW_WINDOW, ui::ID_WINDOW_CASCADE, ui::ID_WINDOW_TILE_HORZ}) {
        SCOPED_TRACE(id);
        ASSERT_NE(frame->action(id), nullptr);
        EXPECT_TRUE(frame->command_state(id).enabled);
    }
    ASSERT_TRUE(frame->run_command(CMD_NEW_WINDOW));
    ASSERT_EQ(frame->views().size(), 2u);
    auto* second = dynamic_cast<PlanemodelView*>(frame->active_view());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, view);
    EXPECT_EQ(&second->program(), &program);
    EXPECT_EQ(second->title(), "   Option Window");
    EXPECT_TRUE(frame->run_command(ui::ID_WINDOW_CASCADE));
    EXPECT_TRUE(frame->run_command(ui::ID_WINDOW_TILE_HORZ));
    // The second window shows the model's nodes where its own projection
    // puts them: not the empty picture.
    const QImage image = painted(*second);
    const Projected p = second->picture();
    ASSERT_FALSE(p.x.empty());
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

namespace {

// The plane frame of the round trip: two bays of 600 cm, two storeys of
// 350 cm; nodes 1-3 the supports, 4-6 the first floor, 7-9 the roof. Every
// node holds y, z and the three rotations; a floor moves as one in x (its
// second and third nodes tied to the first), so that the frame is a
// two-mass shear chain whose columns bend fixed at both ends.
constexpr float WEIGHT = 300.0f;              // kN per floor node
constexpr float E = 20500.0f, I = 20000.0f;   // kN/cm², cm⁴ of the columns
constexpr float H = 350.0f;

struct NodeEntry { float x, z; int xState, sameNode; };
constexpr NodeEntry NODES[9] = {
    {0, 0, 2, 0},     {600, 0, 2, 0},   {1200, 0, 2, 0},
    {0, 350, 1, 0},   {600, 350, 0, 4}, {1200, 350, 0, 4},
    {0, 700, 1, 0},   {600, 700, 0, 7}, {1200, 700, 0, 7},
};
constexpr int X_STATE = 1115;
constexpr int OTHER_STATES[5] = {1116, 1119, 1120, 1121, 1122};

// The element page's values: E, G, A, J, Iy, Iz.
void type_section(ui::Dialog& d)
{
    EXPECT_EQ(d.resource(), 240);
    const std::pair<int, const char*> values[] = {{1277, "20500"}, {1278, "7900"}, {1279, "100"},
                                                  {1280, "1000"},  {1281, "20000"}, {1282, "20000"}};
    for (const auto& [id, text] : values) d.set_text(id, text);
    d.press(ui::IDOK);
}

// A label of the dialog shows exactly `text`.
bool has_label(const ui::Dialog& d, const std::string& text)
{
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == ui::to_q(text)) return true;
    return false;
}

}  // namespace

// A new case: nine nodes, two elements through the element page and ten
// members entered through the program's commands and dialogs. Saved with
// the floors' beams alone, every node stays (the supports no member uses
// yet among them); with the columns, saved again and closed (Exit asks
// nothing once saved); opened again, where the node, member and element
// dialogs show what was entered. Modesolve's first period on the saved
// files against the exact two-mass eigenproblem; one column's group
// changed through its dialog and saved: only its line changes.
TEST(PlanemodelRoundTrip, ATwoBayTwoStoreyFrameGoesRoundTheFiles)
{
    const fs::path dir = testkit::scratch();
    const std::string handoff = smfix::write_eigen_case(dir, 2);
    std::string structure;
    {
        PlaneProgram program;
        ui::MainFrame frame(planemodel_frame_spec());
        frame.resize(800, 700);
        open_planemodel_windows(frame, program);
        EXPECT_TRUE(program.start(handoff).empty());
        ui::ScriptedAsker asker;
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_TRUE(has_label(d, "重量(kN)"));
            EXPECT_TRUE(has_label(d, "第１段階重量"));
            for (const NodeEntry& n : NODES) {
                d.set_text(1062, text::c_format("%g", double(n.x)));
                d.set_text(1167, text::c_format("%g", double(n.z)));
                d.set_combo_index(X_STATE, n.xState);
                d.set_text(1438, std::to_string(n.sameNode));
                if (n.xState == 0) d.set_combo_index(1123, 1);   // "1:x"
                for (int id : OTHER_STATES) d.set_combo_index(id, 2);
                const char* weight = n.z > 0 ? "300" : "0";
                d.set_text(1117, weight);
                d.set_text(1118, weight);
                d.press(ui::IDOK);
            }
            d.press(ui::IDCANCEL);
            return 0;
        });
        for (int k = 0; k < 9; ++k) asker.answer(ui::IDOK);   // "節点を追加しました。"
        ASSERT_TRUE(frame.run_command(CMD_NODE_ADDITION));
        ASSERT_EQ(program.model.m.nNodes, 9);

        // The beams on element 1, made by the first member's OK.
        asker.answer_dialog([](ui::Dialog& d) {
            for (const auto& [i, j] : {std::pair{4, 5}, {5, 6}, {7, 8}, {8, 9}}) {
                d.set_text(1107, std::to_string(i));
                d.set_text(1108, std::to_string(j));
                d.set_combo_index(1147, 1);   // "01:X方向梁"
                d.set_text(1313, "1");
                d.press(ui::IDOK);
            }
            d.press(ui::IDCANCEL);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            type_section(d);
            return 0;
        });
        asker.answer(ui::IDOK);   // "要素を追加しました。"
        for (int k = 0; k < 4; ++k) asker.answer(ui::IDOK);   // "部材を追加しました。"
        ASSERT_TRUE(frame.run_command(CMD_MEMBER_ADDITION));
        asker.answer(ui::IDOK);
        ASSERT_TRUE(frame.run_command(ui::ID_FILE_SAVE));
        EXPECT_EQ(asker.messages().back().find("部材"), std::string::npos) << asker.messages().back();
        ASSERT_EQ(program.model.m.nNodes, 9);   // the supports stay, numbered as entered
        // A new case's structure file is headed by the case's title, as
        // typed in the case manager.
        const std::vector<std::string> first = testkit::lines_of(testkit::read_file(dir / "struct.dat"));
        ASSERT_GT(first.size(), 3u);
        EXPECT_EQ(first[0], "   1");
        EXPECT_EQ(text::rtrim(first[1]), "Two storey shear building");
        EXPECT_EQ(first[2], "       9       1       4       9       0       0");

        // The columns on element 2, made on the element page ("要素情報").
        asker.answer_dialog([](ui::Dialog& d) {
            d.set_text(1313, "2");
            d.press(1446);
            EXPECT_EQ(d.text(1313), "2");
            for (const auto& [i, j] : {std::pair{1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}}) {
                d.set_text(1107, std::to_string(i));
                d.set_text(1108, std::to_string(j));
                d.press(ui::IDOK);
            }
            d.press(ui::IDCANCEL);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(1311), "2");
            EXPECT_EQ(d.text(1279), "0");   // a new element, not element 1's values
            type_section(d);
            return 0;
        });
        asker.answer(ui::IDOK);
        for (int k = 0; k < 6; ++k) asker.answer(ui::IDOK);
        ASSERT_TRUE(frame.run_command(CMD_MEMBER_ADDITION));
        EXPECT_TRUE(program.has_unwritten_edits());
        asker.answer(ui::IDOK);
        ASSERT_TRUE(frame.run_command(ui::ID_FILE_SAVE));
        EXPECT_FALSE(program.has_unwritten_edits());
        const std::size_t shown = asker.messages().size();
        ASSERT_TRUE(frame.run_command(ui::ID_APP_EXIT));
        EXPECT_TRUE(frame.closed());
        EXPECT_EQ(asker.messages().size(), shown);   // nothing asked
        structure = testkit::read_file(dir / "struct.dat");
    }
    // Two elements of their own values, ten members on them.
    const std::vector<std::string> lines = testkit::lines_of(structure);
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[2], "       9       2      10       9       0       0");

    // The exact eigenproblem of the two masses: storey stiffness k of three
    // columns 12 E I / H³, K = k [2 -1; -1 1], M = m I with m = 3 W / 980:
    // λ1 = (k / m) (3 - √5) / 2.
    const double k = 3.0 * 12.0 * E * I / (H * H * H), m = 3.0 * WEIGHT / 980.0;
    const double lambda1 = k / m * (3.0 - std::sqrt(5.0)) / 2.0;
    EXPECT_NEAR(bkwm::first_period(dir), 2.0 * std::numbers::pi / std::sqrt(lambda1), 1e-3);

    PlaneProgram program;
    ui::MainFrame frame(planemodel_frame_spec());
    frame.resize(800, 700);
    PlanemodelView* view = open_planemodel_windows(frame, program);
    EXPECT_TRUE(program.start(handoff).empty());
    ASSERT_EQ(program.model.m.nNodes, 9);
    const Projected p = view->picture();
    auto right_click = [&](float x, float y, unsigned keys) {
        ui::MouseEvent e;
        e.kind = ui::MouseEvent::right_down;
        e.x = static_cast<int>(x);
        e.y = static_cast<int>(y);
        e.keys = keys;
        view->on_mouse(e);
    };
    ui::ScriptedAsker asker;
    // Node 5 (the first floor's middle, tied to node 4 in x).
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 238);
        EXPECT_EQ(d.text(1311), "5");
        EXPECT_EQ(d.text(1062), "600");
        EXPECT_EQ(d.text(1167), "350");
        EXPECT_EQ(d.combo_index(X_STATE), 0);
        EXPECT_EQ(d.text(1438), "4");
        EXPECT_EQ(d.combo_index(1123), 1);
        for (int id : OTHER_STATES) EXPECT_EQ(d.combo_index(id), 2) << id;
        EXPECT_EQ(d.text(1117), "300");
        EXPECT_EQ(d.text(1118), "300");
        d.press(ui::IDCANCEL);
        return 0;
    });
    right_click(p.x[4], p.y[4], ui::MK_CONTROL);
    // Member 7 (the column from node 2 to node 5), its element page, then
    // its group changed.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 169);
        EXPECT_EQ(d.text(1311), "7");
        EXPECT_EQ(d.text(1107), "2");
        EXPECT_EQ(d.text(1108), "5");
        EXPECT_EQ(d.text(1313), "2");
        EXPECT_EQ(d.combo_index(1147), 3);   // "-1:柱"
        EXPECT_EQ(d.text(1312), "1");
        d.press(1446);
        d.set_text(1312, "5");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 240);
        EXPECT_EQ(d.text(1311), "2");
        const std::pair<int, const char*> values[] = {{1277, "20500"}, {1278, "7900"}, {1279, "100"},
                                                      {1280, "1000"},  {1281, "20000"}, {1282, "20000"},
                                                      {1283, "0"},     {1308, "0"}};
        for (const auto& [id, text] : values) EXPECT_EQ(d.text(id), text) << id;
        EXPECT_TRUE(has_label(d, "ｉ端部せん断剛性(kN/cm2)"));
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer(ui::IDOK);   // "部材を変更しました。"
    right_click((p.x[1] + p.x[4]) / 2, (p.y[1] + p.y[4]) / 2, ui::MK_SHIFT);
    ASSERT_EQ(program.model.m.memberGroup[6], 5);
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame.run_command(ui::ID_FILE_SAVE));
    const std::string after = testkit::read_file(dir / "struct.dat");
    const std::vector<std::size_t> changed = smfix::changed_lines(structure, after);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(testkit::lines_of(after)[changed[0]].substr(0, 8), "       7");
}

// The example frame with masses on two roof nodes alone, 6 unknowns with a
// mass (their three translations), on a case that asks the new case's five
// modes of the block iteration: 10 vectors, more than the masses carry, so
// Modesolve stops on the files as they stand and says why. Planemodel's
// Save fits the count (as Shearmodel's does) to 6 / 2 = 3 modes, and
// Modesolve then finds them.
TEST(PlanemodelEigen, SaveAsksNoMoreModesThanTheFramesMassesGive)
{
    const fs::path dir = testkit::scratch();
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const auto& e : fs::directory_iterator(example)) fs::copy_file(e.path(), dir / e.path().filename());
    testkit::write_file(dir / "mass.dat", "2\n19 150.0 180.0\n20 150.0 180.0\n");
    testkit::replace_in(dir / "deigen.dat", "\n       6      50       0", "\n       5      50       0");
    // The information file Save writes, which the example does not list.
    testkit::replace_in(dir / "frame3.ctl", "||*||info  ||info.dat                                          ||*",
                        "|| ||info  ||info.dat                                          || ");
    const std::string handoff = (dir / "vardosys.xxx").string();
    ASSERT_TRUE(casehub::write_handoff_file(handoff, 6, (dir / "frame3.ctl").string()).ok());
    EXPECT_NE(bkwm::run_built("Modesolve", dir), 0);
    EXPECT_NE(testkit::read_file(dir / "EOUTPUT").find("OF MASS DEGREES OF FREEDOM   10   6"), std::string::npos);

    PlaneProgram program;
    ui::MainFrame frame(planemodel_frame_spec());
    frame.resize(800, 700);
    open_planemodel_windows(frame, program);
    (void)program.start(handoff);   // the example's kinds it may not write, named
    ASSERT_EQ(program.model.m.nNodes, 24);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame.run_command(ui::ID_FILE_SAVE));
    ASSERT_FALSE(asker.messages().empty());
    EXPECT_NE(asker.messages().back().find("固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ 書き込み完了"), std::string::npos)
        << asker.messages().back();
    std::array<std::int32_t, 7> ints{};
    std::array<float, 3> reals{};
    ASSERT_TRUE(casehub::read_control_data((dir / "deigen.dat").string(), ints, reals, 31).result);
    EXPECT_EQ(ints[1], 3);
    EXPECT_EQ(ints[3], 0);   // the method as the case chose it
    EXPECT_GT(bkwm::first_period(dir), 0.0);
    EXPECT_EQ(testkit::lines_of(testkit::read_file(dir / "omeg_d.out"))[0].substr(0, 6), "     3");
}

// The fibre element page's "詳細" for a typed fibre element number the
// model has no section of says so and what to type, as the member
// dialog's element number says what it makes; the page stays open.
TEST_F(PlanemodelRound, TheFibrePageNamesATypedNumberOfNoSection)
{
    ASSERT_EQ(program.model.nSections, 0);
    ElementDialog page(program.model, ElementForm::fibre, 0, false, 11);
    page.begin_modal();
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    page.set_text(1324, "2");
    page.press(1462);
    EXPECT_EQ(asker.messages(),
              std::vector<std::string>{"fiber要素番号 2 のfiber要素はありません。このモデルにはfiber要素がまだありません。"});
    EXPECT_FALSE(page.ended());
}

// Exit over an edit the files do not hold: the close question's Save runs
// Planemodel's Save, whose box says what it wrote, and the program ends
// with the edit in the structure file; Don't save ends without writing.
TEST_F(PlanemodelRound, TheCloseQuestionSavesOrEndsWithoutWriting)
{
    struct Case { int button; bool written; };
    for (const Case& c : {Case{appkit::CLOSE_SAVE, true}, Case{appkit::CLOSE_DISCARD, false}}) {
        SCOPED_TRACE(c.button);
        PlaneProgram run;
        ui::MainFrame f(planemodel_frame_spec());
        open_planemodel_windows(f, run);
        (void)run.start((dir / "vardosys.xxx").string());
        const std::string before = testkit::read_file(dir / "struct.dat");
        run.model.m.memberGroup[0] += 10;   // member 1's group, as its dialog sets it
        ASSERT_TRUE(run.has_unwritten_edits());
        ui::ScriptedAsker asker;
        asker.answer_dialog([&c](ui::Dialog& d) {
            EXPECT_EQ(d.text(appkit::CLOSE_QUESTION_TEXT), sm::app::ASK_UNSAVED_EXIT);
            d.press(c.button);
            return int(ui::IDCANCEL);
        });
        if (c.written) asker.answer(ui::IDOK);   // the Save's box, a line per file
        ASSERT_TRUE(f.run_command(ui::ID_APP_EXIT));
        EXPECT_TRUE(f.closed());
        const std::string after = testkit::read_file(dir / "struct.dat");
        if (!c.written) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_NE(after, before);
        PlaneProgram again;
        (void)again.start((dir / "vardosys.xxx").string());
        EXPECT_EQ(again.model.m.memberGroup[0], run.model.m.memberGroup[0]);
    }
}
