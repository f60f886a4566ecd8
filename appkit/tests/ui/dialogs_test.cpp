// Dialogs 132, 134, 145, 230 and 232-234 headless through the scripted
// asker: what they give back untouched and after the script edits their
// controls.
#include <gtest/gtest.h>

#include "appkit/logic/solid_scene.h"
#include "appkit/ui/dialogs/about_dialog.h"
#include "appkit/ui/dialogs/magnification_dialog.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/dialogs/presentation_dialog.h"
#include "appkit/ui/dialogs/run_dialogs.h"
#include "appkit/ui/dialogs/section_draw_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;

// The about box of the programs that show the free memory: their name, what
// they do, and the machine's free memory in whole millions of bytes.
TEST(Dialogs, AboutBoxNamesTheProgramAndShowsTheFreeMemory)
{
    const AboutText text{"VARDO Probe", "About Probe", "試験の仕事", "Probe work"};
    ui::ScriptedAsker script;
    std::string memory;
    script.answer_dialog([&memory](ui::Dialog& d) {
        memory = d.text(1255);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    show_about(text);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, ui::pick("バージョン情報", "About Probe"));
    EXPECT_NE(memory.find("  M byte"), std::string::npos) << memory;
    EXPECT_EQ(free_memory_text(2'500'000'000ull), "2500  M byte");
}

TEST(Dialogs, NodeDialogUntouchedGivesNodeOneAlongZ)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) { d.press(ui::IDOK); return ui::IDOK; });
    NodeDialog d;
    ASSERT_EQ(ui::asker().dialog(d), ui::IDOK);
    EXPECT_EQ(d.choice().node, 1);
    EXPECT_EQ(d.choice().direction, 3);
    EXPECT_EQ(d.choice().value_kind, 0);

    script.answer_dialog([](ui::Dialog& d2) {
        d2.set_text(1005, "7");
        d2.set_check(1001, 1);   // Y
        d2.press(ui::IDOK);
        return ui::IDOK;
    });
    NodeDialog e;
    ASSERT_EQ(ui::asker().dialog(e), ui::IDOK);
    EXPECT_EQ(e.choice().node, 7);
    EXPECT_EQ(e.choice().direction, 2);
}

TEST(Dialogs, PresentationAndMagnificationRoundTrip)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.set_check(1016, 1);    // stress level
        d.set_check(1170, 1);    // shear forces in Y and Z: graph kind 10
        d.set_text(1099, "0.8");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    PresentationSettings s;
    s.mass_marks = 1;
    PresentationDialog d(presentation_choice(s, {}));
    ASSERT_EQ(ui::asker().dialog(d), ui::IDOK);
    EXPECT_EQ(d.choice().colouring, 2);
    EXPECT_EQ(d.choice().graph_kind, 10);
    EXPECT_FLOAT_EQ(d.choice().level_high, 0.8f);
    EXPECT_EQ(d.choice().mass_marks, 1);

    script.answer_dialog([](ui::Dialog& m) {
        m.set_text(1050, "25");
        m.press(ui::IDOK);
        return ui::IDOK;
    });
    MagnificationDialog m({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0});
    ASSERT_EQ(ui::asker().dialog(m), ui::IDOK);
    EXPECT_FLOAT_EQ(m.values().circle, 25.0f);
    EXPECT_FLOAT_EQ(m.values().displacement, 5.0f);
}

TEST(Dialogs, MemberDrawSlidersStoreAndRepaintOnlyWhileDrawingDirectly)
{
    int repaints = 0;
    MemberDrawDialog d(default_solid_settings().table, 0, 0, [&] { ++repaints; });
    d.create(nullptr);
    // The opening shows the light position (1, 1, 1, 1).
    EXPECT_EQ(d.positions_shown()[0], 177);
    EXPECT_EQ(d.positions_shown()[3], 255);
    // "材質", "鋼管", "環境": slider 1130 to 255 makes entry 1 red 1 and repaints.
    d.press(1011);
    d.set_slider(1130, 255);
    EXPECT_FLOAT_EQ(d.work().material(1).ambient_diffuse[0], 1.0f);
    EXPECT_EQ(repaints, 1);
    // Direct drawing off: the slider changes the edit only; "設定" stores it.
    d.press(1169);
    EXPECT_FALSE(d.live());
    d.set_slider(1132, 255);
    EXPECT_FLOAT_EQ(d.work().material(1).ambient_diffuse[1], 0.0f);
    EXPECT_EQ(repaints, 1);
    d.set_text(1154, "120");
    d.press(1129);
    EXPECT_FLOAT_EQ(d.work().material(1).ambient_diffuse[1], 1.0f);
    EXPECT_FLOAT_EQ(d.work().material(1).shininess, 120.0f);   // stored as typed
    EXPECT_EQ(d.positions_shown()[4], 100);
    d.destroy();
}

TEST(Dialogs, StopTimeEditOpensWithItsBoxAndAResumeRefusesATimeAlreadyReached)
{
    ui::ScriptedAsker script;
    // Dialog 234 at 1.5 s: the edit starts closed and opens with the box;
    // 1.5 itself is refused with the box ticked and kept open, 2.0 taken.
    script.answer(ui::IDOK);   // the refusal
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.enabled(1032));
        d.press(1031);
        EXPECT_TRUE(d.enabled(1032));
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1032, "2.0");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return ui::IDOK;
    });
    RunDialog resume(234, "計算の再開", "計算を再開します。", false);
    resume.stop_time = resume.lower = 1.5;
    ASSERT_EQ(ui::asker().dialog(resume), ui::IDOK);
    EXPECT_EQ(resume.stop_set, 1);
    EXPECT_DOUBLE_EQ(resume.stop_time, 2.0);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "解析中断時刻が不適切です");
    EXPECT_EQ(script.shown()[1].caption, "VARDO");

    // With the box clear any value is taken, and the box closes the edit again.
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1031);
        d.press(1031);
        EXPECT_FALSE(d.enabled(1032));
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    RunDialog again(234, "計算の再開", "計算を再開します。", false);
    again.stop_time = again.lower = 1.5;
    ASSERT_EQ(ui::asker().dialog(again), ui::IDOK);
    EXPECT_EQ(again.stop_set, 0);
    EXPECT_TRUE(script.messages().empty());

    // Dialog 232 takes any stop time; it has a Cancel button.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.has_control(ui::IDCANCEL));
        d.press(1031);
        d.set_text(1032, "0.0");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    RunDialog run(232, "本計算実施確認", "予備計算が正常終了しました。", true);
    ASSERT_EQ(ui::asker().dialog(run), ui::IDOK);
    EXPECT_EQ(run.stop_set, 1);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace

namespace {

using namespace appkit;

// A program's own stop field (a load step in edit 1001 under box 1002) and
// count field (edit 1001 of dialog 233) work the same way as the time.
TEST(Dialogs, StopStepAndCountFieldsAreTheProgramsOwn)
{
    const StopField step_field{1002, "解析途中で振動固有値解析を実施", 1001, "解析ステップ番号", "", true,
                               "解析中断ステップが不適切です"};
    ui::ScriptedAsker script;
    // Opened at step 40 with the box ticked: 40 is refused and the dialog
    // stays open, 41 is taken.
    script.answer(ui::IDOK);   // the refusal
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.has_control(1032));
        EXPECT_FALSE(d.enabled(1001));
        d.press(1002);
        d.set_text(1001, "40");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1001, "41");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return ui::IDOK;
    });
    RunDialog resume(234, "本計算実施確認", "計算を再開します。", false, step_field);
    resume.stop_step = resume.lower_step = 40;
    ASSERT_EQ(ui::asker().dialog(resume), ui::IDOK);
    EXPECT_EQ(resume.stop_set, 1);
    EXPECT_EQ(resume.stop_step, 41);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "解析中断ステップが不適切です");

    // With the box clear any step is taken.
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1001, "3");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    RunDialog clear(234, "本計算実施確認", "計算を再開します。", false, step_field);
    clear.stop_step = clear.lower_step = 40;
    ASSERT_EQ(ui::asker().dialog(clear), ui::IDOK);
    EXPECT_EQ(clear.stop_set, 0);
    EXPECT_TRUE(script.messages().empty());

    // Dialog 233 with a thread count: shown as given, taken back as typed.
    const CountField threads{1001, "並列スレッド数の設定"};
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1001), "2");
        EXPECT_EQ(d.text(1148), "予備計算を実施します。");
        d.set_text(1001, "4");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    TextDialog setup(233, "予備計算確認及び並列スレッド数設定", "予備計算を実施します。", &threads);
    setup.count = 2;
    ASSERT_EQ(ui::asker().dialog(setup), ui::IDOK);
    EXPECT_EQ(setup.count, 4);
}

}  // namespace

namespace {

using namespace appkit;

// Dialog 231 with a program's own form: seven models and the shapes pipe,
// square pipe, H, rectangle and "その他" (index 4). An H stores B, D, TW,
// TF in words 5, 6, 7, 8 and shows them again when its model is chosen
// anew; "その他" stores only its index.
TEST(Dialogs, SectionDrawingWithAProgramsOwnModelsAndShapes)
{
    SectionForm form;
    form.models.resize(7);
    form.shapes = {"鋼管", "角型鋼管", "H型鋼", "矩形", "その他"};
    form.other_shape = 4;
    SectionDrawDialog d(form);
    d.set_table(default_solid_settings().table.section_draw_settings);
    d.create(nullptr);
    EXPECT_TRUE(d.has_control(1271));
    EXPECT_FALSE(d.has_control(1272));
    EXPECT_TRUE(d.has_control(1280));
    EXPECT_FALSE(d.has_control(1282));

    d.press(1267);   // "トラス部材", row 2
    d.press(1278);   // H
    d.set_text(1135, "200");
    d.set_text(1136, "400");
    d.set_text(1137, "12");
    d.set_text(1138, "8");
    d.press(1281);
    const auto& row = d.table()[2];
    EXPECT_FLOAT_EQ(row[0], 2.0f);
    EXPECT_FLOAT_EQ(row[5], 200.0f);
    EXPECT_FLOAT_EQ(row[6], 400.0f);
    EXPECT_FLOAT_EQ(row[7], 8.0f);    // TW
    EXPECT_FLOAT_EQ(row[8], 12.0f);   // TF

    d.press(1265);
    d.press(1267);
    EXPECT_EQ(d.text(1100), "B:");
    EXPECT_EQ(d.text(1102), "TF:");
    EXPECT_EQ(d.text(1103), "TW:");
    EXPECT_EQ(d.text(1137), "12");

    d.press(1280);   // "その他"
    EXPECT_FALSE(d.enabled(1135));
    EXPECT_EQ(d.text(1100), " ");
    d.press(1281);
    EXPECT_FLOAT_EQ(d.table()[2][0], 4.0f);
    EXPECT_FLOAT_EQ(d.table()[2][5], 200.0f);
    d.destroy();
}

}  // namespace

// The animation speed of a presenter: 2 times real time at 25 frames a
// second over results 0.01 s apart is a frame every 0.08 s, 80 ms and 8
// steps; a rate of 0 is a data error and leaves the speed as it was.
TEST(Dialogs, MagnificationAnimationSpeedFromSynchronisedDisplay)
{
    struct Case { const char* speed; const char* fps; int interval, steps; bool error; };
    const Case cases[] = {
        {"2.0", "25", 80, 8, false},
        {"1", "10", 100, 10, false},     // 0.1 s a frame, 10 steps of 0.01 s
        {"0.5", "30", 16, 2, false},     // 16.67 ms truncated; 1.667 steps rounded
        {"2.0", "0", 40, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " x " << c.fps);
        ui::ScriptedAsker script;
        MagnificationValues start{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 40};
        start.steps_per_frame = 3;
        MagnificationDialog m(start, 0.01f);
        script.answer_dialog([&](ui::Dialog& d) {
            // The synchronised display starts off, its values disabled.
            EXPECT_EQ(d.checked(1285), 0);
            EXPECT_FALSE(d.enabled(1287));
            EXPECT_EQ(d.text(1291), "0.01");
            d.press(1285);
            EXPECT_TRUE(d.enabled(1288));
            d.set_text(1287, c.speed);
            d.set_text(1286, c.fps);
            d.press(1288);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        if (c.error) script.answer(ui::IDOK);
        ASSERT_EQ(ui::asker().dialog(m), ui::IDOK);
        EXPECT_EQ(m.values().redraw_interval_ms, c.interval);
        EXPECT_EQ(m.values().steps_per_frame, c.steps);
        EXPECT_EQ(script.messages().size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(script.messages()[0], "データに誤りがあります。適切なデータを設定してください。");
        }
    }
}
