// Dialogs 139, 143, 146, 235 and the about box headless through the scripted
// asker: what they give back untouched and after the script edits their
// controls.
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dynsolve/app/ui/dialogs/about_dialog.h"
#include "dynsolve/app/ui/dialogs/control_limits_dialog.h"
#include "dynsolve/app/ui/dialogs/control_panel.h"
#include "dynsolve/app/ui/dialogs/erase_info_dialog.h"
#include "dynsolve/app/ui/dialogs/semiactive_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dyn::app;


// Dialog 143: a refused batch delay changes nothing and says why; a batch
// force and a single delay on the double-clicked row reach the rows given
// back; OK untouched gives the rows back as they came.
TEST(Dialogs, ControlLimitsBatchAndSingleChanges)
{
    // The second row enters with a delay of two steps, 0.02 s at the 0.01 s step given to the
    // dialog, so a lost or overwritten row shows up in the checks.
    const std::vector<LimitController> rows{{1, 1, 0, 0, 0.0f, 0.0f}, {2, 1, 2, 1, 0.02f, 3.0f}};
    const std::vector<LimitActuator> acts{{1, 1, 3, 4, 10.0f}, {2, 1, 5, 6, 20.0f}};
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) { d.press(ui::IDOK); return ui::IDOK; });
    ControlLimitsDialog same(rows, acts, 0.01f);
    ASSERT_EQ(ui::asker().dialog(same), ui::IDOK);
    EXPECT_EQ(same.controllers()[1].delay_steps, 2);
    EXPECT_EQ(same.controllers()[1].loss_time, 3.0f);
    EXPECT_EQ(same.actuators()[1].limit, 20.0f);

    // Answers the box that the refused batch delay raises while the dialog is still running, so it
    // has to be queued before the dialog opens.
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        auto& c = static_cast<ControlLimitsDialog&>(d);
        d.set_text(1053, "1");   // continuous delay with no steps: refused
        d.set_text(1037, "0");
        // Applies the delay to the whole list. With type 1 and zero steps it is refused; had it
        // gone through, the second row would no longer hold its 2 steps at the end.
        d.press(1039);
        d.set_text(1038, "75");
        d.press(1040);
        // Stands for the double click. The row must be chosen before the single values are typed,
        // since pressing 1045 writes them to the chosen row.
        c.choose_controller_row(0);
        d.set_text(1054, "2");
        d.set_text(1041, "3");
        d.set_text(1052, "1.5");
        d.press(1045);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ControlLimitsDialog d(rows, acts, 0.01f);
    ASSERT_EQ(ui::asker().dialog(d), ui::IDOK);
    // Exactly one message: the batch force and the single change pass without a word.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find("遅延ステップ数がゼロ"), std::string::npos);
    EXPECT_EQ(d.actuators()[0].limit, 75.0f);
    EXPECT_EQ(d.actuators()[1].limit, 75.0f);
    EXPECT_EQ(d.controllers()[0].delay_type, 2);
    EXPECT_EQ(d.controllers()[0].delay_steps, 3);
    // The dialog derives the time from the steps: 3 x 0.01 s = 0.03 s. No delay time is typed in.
    EXPECT_FLOAT_EQ(d.controllers()[0].delay_time, 0.03f);
    EXPECT_EQ(d.controllers()[0].loss_time, 1.5f);
    EXPECT_EQ(d.controllers()[1].delay_steps, 2);   // the other row as it came
}

// Dialog 235: untouched it gives the rows back; a wrong type number is
// answered with a message; a double click, a type and its constant reset,
// and set reach the chosen row only.
TEST(Dialogs, SemiActiveChoiceTypeAndSet)
{
    SemiActiveRow amd, sa;
    amd.setting = {1, 0, 0, 1};
    sa.setting = {2, 1, 4, 0};
    // Eight different values, so that a coefficient moved or overwritten in any place is seen.
    sa.coefficients = {1, 2, 3, 4, 5, 6, 7, 8};
    sa.type_code = 0;
    const std::vector<LimitController> list{{1, 1, 0, 0, 0.0f, 0.0f}, {2, 1, 0, 0, 0.0f, 0.0f}};
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) { d.press(ui::IDOK); return ui::IDOK; });
    SemiActiveDialog same(list, {amd, sa}, 0.01f);
    ASSERT_EQ(ui::asker().dialog(same), ui::IDOK);
    EXPECT_EQ(same.rows()[1].coefficients, sa.coefficients);
    EXPECT_EQ(same.rows()[1].type_code, 0);

    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        auto& s = static_cast<SemiActiveDialog&>(d);
        s.choose_row(1);
        EXPECT_EQ(d.text(1061), "選択データを表示しました");
        EXPECT_EQ(d.text(1063), "双線形評価関数");
        // The dialog counts types from 1 while the row's code counts from 0: code 0 shows as "1",
        // and typing "3" below comes back as code 2.
        EXPECT_EQ(d.text(1058), "1");
        // The number is checked as the text changes, not at OK, so the message comes up here and
        // uses the queued answer.
        d.set_text(1058, "9");   // refused with the message
        d.set_text(1058, "3");
        EXPECT_EQ(d.text(1057), "SRβ型非線形制御");
        // Resets the constants to those of the type just entered; 1048 then sets them into the
        // chosen row. The first, third, fifth and seventh coefficients stay as they came, and the
        // others take the type's constants.
        d.press(1060);
        d.press(1048);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    SemiActiveDialog d(list, {amd, sa}, 0.01f);
    ASSERT_EQ(ui::asker().dialog(d), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "入力値が間違っています。記入しなおしてください");
    EXPECT_EQ(d.rows()[1].type_code, 2);
    // MR coefficients kept; the constants of type 3: 0, 0.55, 0, 10000.
    EXPECT_EQ(d.rows()[1].coefficients, (std::array<float, 8>{1, 0, 3, 0.55f, 5, 0, 7, 10000}));
    EXPECT_EQ(d.rows()[0].coefficients, (std::array<float, 8>{}));
}

// Each flag says whether a file was to be erased, and the number after it how that went: 0 erased,
// 1 not there. A file not asked for gets no line.
TEST(Dialogs, EraseInfoMessages)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(erase_info_messages(true, 0, false, 1), V{"制限情報ファイルが消去されました"});
    EXPECT_EQ(erase_info_messages(true, 1, true, 0),
              (V{"制限情報ファイルは存在しません", "セミアクティブ免震制御器情報ファイルが消去されました"}));
    // The closing line that nothing was erased comes when neither file went; in the case above,
    // one erased file is enough to leave it out.
    EXPECT_EQ(erase_info_messages(true, 1, true, 1),
              (V{"制限情報ファイルは存在しません", "セミアクティブ免震制御器情報ファイルは存在しません",
                 "消去処理を行いませんでした"}));
    EXPECT_EQ(erase_info_messages(false, 1, false, 1), V{"消去処理を行いませんでした"});

    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        // Only the second file is ticked, so the checks also show that the box for the limits
        // starts clear.
        d.set_check(1059, 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    EraseInfoDialog d;
    ASSERT_EQ(ui::asker().dialog(d), ui::IDOK);
    EXPECT_FALSE(d.erase_limits());
    EXPECT_TRUE(d.erase_semiactive());
}

TEST(Dialogs, ControlPanelDataSetIsTakenOnlyWhenTheProgramAllows)
{
    PanelValues start;
    start.analysis_type = 1;
    start.kind_name = analysis_kind_name(1);
    // The callback holds this by reference, so changing it later turns the same panel from
    // refusing to accepting.
    bool allow = false;
    std::vector<PanelValues> taken;
    ControlPanel panel(start, [&](const PanelValues& v) {
        if (allow) taken.push_back(v);
        return allow;
    });
    panel.create(nullptr);
    panel.set_check(1002, 1);     // eigenvalue analysis
    panel.set_text(1014, "20");
    panel.press(1020);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(panel.values().analysis_type, 1);   // still what the analysis uses
    // The interval was not set in the start values: 10 is their default, and the refused 20 has
    // not replaced it.
    EXPECT_EQ(panel.values().drawing_interval, 10);
    EXPECT_EQ(panel.values().message, ui::pick("現在計算中です。計算を停止した後このコマンド実行してください。",
                                               "The analysis is computing. Stop it before running this command."));

    allow = true;
    // Both entries are made again, so the test does not depend on what a refusal leaves in the
    // controls.
    panel.set_check(1002, 1);
    panel.set_text(1014, "20");
    panel.press(1020);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].analysis_type, 0);
    EXPECT_EQ(taken[0].drawing_interval, 20);
    EXPECT_EQ(panel.values().message, "data set ok");
    EXPECT_EQ(panel.values().kind_name, ui::language() == ui::Language::japanese ? "固有値解析" : "Eigenvalue analysis");
    // Escape keeps the panel.
    panel.on_cancel();
    EXPECT_FALSE(panel.ended());

    panel.refresh(1.25, 3, 0);
    // Three decimals, right-aligned in eight characters. The refresh also clears the "data set ok"
    // left by the data set.
    EXPECT_EQ(panel.values().current_time, "   1.250");
    EXPECT_EQ(panel.values().message, "");
    panel.destroy();
}

}  // namespace

namespace {

TEST(Dialogs, ControllerAndActuatorListsAlignRight)
{
    using namespace dyn::app;
    const std::vector<LimitController> rows{{1, 1, 0, 0, 0.0f, 0.0f}};
    const std::vector<LimitActuator> acts{{1, 1, 3, 4, 10.0f}};
    ui::ScriptedAsker script;
    // Counts the columns looked at: an empty list is skipped below, and without the count the test
    // would pass having checked nothing.
    int checked = 0;
    script.answer_dialog([&checked](ui::Dialog& d) {
        for (int id : {1043, 1044}) {
            const QTreeWidgetItem* item = d.list_view(id).widget()->topLevelItem(0);
            if (!item) continue;
            for (int col = 0; col < item->columnCount(); ++col) {
                // The mask drops the vertical part of the alignment, which Qt keeps in the same
                // value.
                EXPECT_EQ(int(Qt::Alignment(item->textAlignment(col)) & Qt::AlignHorizontal_Mask), int(Qt::AlignRight))
                    << id << " column " << col;
                ++checked;
            }
        }
        return ui::IDCANCEL;
    });
    ControlLimitsDialog d(rows, acts, 0.01f);
    ui::asker().dialog(d);
    EXPECT_EQ(checked, 7 + 6);
}

}  // namespace

namespace {

TEST(Dialogs, AboutBoxShowsTheFreeMemoryInWholeMillions)
{
    using namespace dyn::app;
    struct Case { std::uint64_t bytes; const char* text; };
    // Millions are cut off, not rounded: 999999 bytes give 0. The last case is beyond what 32 bits
    // hold.
    const Case cases[] = {{0, "0  M byte"}, {999999, "0  M byte"}, {1000000, "1  M byte"},
                          {16'999'999'999ull, "16999  M byte"}};
    for (const Case& c : cases) EXPECT_EQ(free_memory_text(c.bytes), c.text);
    AboutDialog known(ABOUT_TEXT, 2'500'000'000ull);
    EXPECT_EQ(known.text(1255), "2500  M byte");
    // An unknown amount leaves the field empty, unlike a known amount of 0, which reads "0  M
    // byte".
    AboutDialog unknown(ABOUT_TEXT, std::nullopt);
    EXPECT_EQ(unknown.text(1255), "");
}

}  // namespace
