// The member viewer, the section settings inside it, the joint display
// command and the drawing-data commands, driven headless through the
// scripted asker as the view object runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/app/ui/solid/gl_draw_data_commands.h"
#include "modelwork/app/ui/solid/joint_display_dialog.h"
#include "modelwork/app/ui/solid/member_viewer.h"
#include "modelwork/app/ui/solid/solid_window.h"
#include "modelwork/solid/solid_settings.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// Runs the dialogs and commands without a user: each test queues scripted answers, calls the
// command, then checks the view state, the store, the messages or the file requests. Answers are
// used in the order they were queued, so a dialog opened from inside another takes the next one.
// Scripts press controls by number, which ties these tests to the numbers in the dialogs' forms.
mw::SolidViewState solid_view()
{
    mw::SolidViewState st;
    st.solid_display_on = true;
    return st;
}

TEST(MemberViewer, SetStoresOnlyTheSelectedKindAndOkKeepsTheJointSwitch)
{
    mw::SolidViewState st = solid_view();
    // Set to 1 so that a hidden check box handing back 0 would show up after OK.
    st.joint_drawing = 1;
    const mw::SolidDrawSettings before = st.settings;
    mw::MemberViewer viewer;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1009);            // 材質
        d.press(1181);            // T型はり
        // The value typed here is read back below as the first ambient_diffuse component of code
        // 6.
        d.set_text(1131, "0.5");
        d.press(1129);            // 設定
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::run_member_viewer(st, viewer, nullptr), ui::IDOK);
    EXPECT_EQ(st.joint_drawing, 1);
    const int t_beam = mw::material_index_of_code(6);
    EXPECT_FLOAT_EQ(st.settings.colours.material(t_beam).ambient_diffuse[0], 0.5f);
    // The twelve codes other than 6 must still equal the copy taken before the dialog ran.
    for (int code : {1, 2, 3, 4, 5, 8, 9, 10, 11, 16, 100, 0})
        EXPECT_EQ(st.settings.colours.material(mw::material_index_of_code(code)).ambient_diffuse,
                  before.colours.material(mw::material_index_of_code(code)).ambient_diffuse)
            << code;
}

// Two openings share one viewer: the first stores draw type 2 with OK, the second only looks at
// the radios and cancels.
TEST(MemberViewer, DrawTypeStaysWithTheViewerAndEachOpeningStartsAtTheLightPosition)
{
    mw::SolidViewState st = solid_view();
    mw::MemberViewer viewer;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1010);   // 背景
        d.press(1171);   // 図芯描画
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::run_member_viewer(st, viewer, nullptr);
    EXPECT_EQ(st.member_draw_type, 2);
    EXPECT_EQ(viewer.member_draw_type, 2);
    // With the view at 0 and the viewer still at 2, a checked 1171 in the second opening can only
    // come from the viewer's own value.
    st.member_draw_type = 0;   // the view's own value changed elsewhere
    int checks[3] = {};
    script.answer_dialog([&checks](ui::Dialog& d) {
        // The first opening was left on item 1010, so 1138 being checked shows that the item is
        // not remembered.
        checks[0] = d.checked(1138);
        checks[1] = d.checked(1171);
        checks[2] = d.checked(1145);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    mw::run_member_viewer(st, viewer, nullptr);
    EXPECT_EQ(checks[0], 1);
    EXPECT_EQ(checks[1], 1);
    EXPECT_EQ(checks[2], 1);
    EXPECT_EQ(st.member_draw_type, 0);   // Cancel stores nothing
}

// The same button is pressed in two openings, first ended with Cancel and then with OK, so the
// answer alone decides what is stored.
TEST(MemberViewer, InitialValuesTakeEffectOnlyWithOk)
{
    mw::SolidViewState st = solid_view();
    const mw::SolidDrawSettings before = st.settings;
    mw::MemberViewer viewer;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1128);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    mw::run_member_viewer(st, viewer, nullptr);
    // After Cancel both values must equal the copy taken at the start, although the working copy
    // had been changed.
    EXPECT_EQ(st.settings.colours.background_colour, before.colours.background_colour);
    EXPECT_EQ(st.settings.colours.solid_light.position, before.colours.solid_light.position);

    script.answer_dialog([](ui::Dialog& d) {
        d.press(1128);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::run_member_viewer(st, viewer, nullptr);
    EXPECT_EQ(st.settings.colours.solid_light.position, (dyn::disp::Rgba{1, 1, 1, 0}));
    // The background's first component starts at 0.52, so 0.784 shows that the initial values
    // reached the view.
    EXPECT_FLOAT_EQ(st.settings.colours.background_colour[0], 0.784f);
    const auto& opening = st.settings.colours.material(mw::material_index_of_code(16));
    EXPECT_FLOAT_EQ(opening.shininess, 50.0f);
    EXPECT_FLOAT_EQ(opening.ambient_diffuse[3], 0.5f);
    // Slots 7 and 8, which no control reaches, keep their start values.
    EXPECT_EQ(st.settings.colours.material(8).ambient_diffuse, before.colours.material(8).ambient_diffuse);
    EXPECT_EQ(st.settings.colours.material(9).specular, before.colours.material(9).specular);
}

// A scale of 1.5 has the whole part 1, which stands at slider position 0, while the edit shows the
// full 1.5. The last check makes sure that OK does not take the rounded slider value back as the
// scale.
TEST(MemberViewer, SectionScaleSliderStandsAtItsWholePart)
{
    mw::SolidViewState st = solid_view();
    st.settings.section_draw_scale = 1.5f;
    mw::MemberViewer viewer;
    ui::ScriptedAsker script;
    int position = -1;
    std::string edit;
    script.answer_dialog([&](ui::Dialog& d) {
        position = d.slider(1183);
        edit = d.text(1699);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::run_member_viewer(st, viewer, nullptr);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(edit, "1.5");
    EXPECT_FLOAT_EQ(st.settings.section_draw_scale, 1.5f);
}

TEST(MemberViewer, WindowDrawsTheWorkingCopyOnlyWhileTheViewerIsOpen)
{
    mw::SolidViewState st = solid_view();
    // Without store and state the window has nothing to paint, but live() still answers, and that
    // is all this test asks of it.
    mw::SolidWindow window(mw::SolidWindowInputs{});
    mw::MemberViewer viewer;
    ui::ScriptedAsker script;
    // Both start values are ones the checks below reject, so a script that never ran would fail
    // the test.
    float live_background = -1.0f;
    bool live_after_off = true;
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1010);                 // 背景
        d.set_slider(1130, 255);       // red 1, drawn at once
        // The source is asked while the dialog is still running, as a frame drawn at that moment
        // would do.
        if (window.live()) live_background = window.live()->colours.background_colour[0];
        d.press(1169);                 // direct drawing off: the view's own again
        live_after_off = window.live() != nullptr;
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    mw::run_member_viewer(st, viewer, &window);
    EXPECT_FLOAT_EQ(live_background, 1.0f);
    EXPECT_FALSE(live_after_off);
    // run_member_viewer has removed the source by now, so live() is null even though the window
    // lives on.
    EXPECT_EQ(window.live(), nullptr);
    EXPECT_FLOAT_EQ(st.settings.colours.background_colour[0], 0.52f);
}

// Runs the section dialog twice with the same input and its own OK. Only the outer dialog's answer
// differs: Cancel must drop the row, OK must store it.
TEST(SectionSettings, DataSetWritesTheRowAndOnlyBothOksKeepIt)
{
    mw::SolidViewState st = solid_view();
    mw::MemberViewer viewer;
    ui::ScriptedAsker script;
    auto outer = [&script](int answer) {
        // `answer` is captured by value because the script runs after this helper has returned.
        script.answer_dialog([answer](ui::Dialog& d) {
            d.press(1170);
            d.press(answer);
            return answer;
        });
    };
    auto sections = [&script] {
        script.answer_dialog([](ui::Dialog& d) {
            d.press(1266);              // せん断部材, row 2
            d.press(1277);              // 角型鋼管
            d.set_text(1135, "12");
            d.set_text(1136, "24");
            d.press(1281);              // データ設定
            d.press(ui::IDOK);
            return ui::IDOK;
        });
    };
    // The outer script is queued first because its dialog opens first; its press of 1170 then
    // opens the section dialog, which takes the second script.
    outer(ui::IDCANCEL);
    sections();
    mw::run_member_viewer(st, viewer, nullptr);
    EXPECT_EQ(st.settings.colours.section_draw_settings[1][0], 0.0f);

    outer(ui::IDOK);
    sections();
    mw::run_member_viewer(st, viewer, nullptr);
    // Row 2 of the dialog is index 1 of the table.
    const auto& row = st.settings.colours.section_draw_settings[1];
    EXPECT_EQ(row[0], 1.0f);
    EXPECT_EQ(row[5], 12.0f);
    EXPECT_EQ(row[6], 24.0f);
    EXPECT_EQ(row[3], 20.0f);   // the pipe's diameter stays
}

// Builds a store with three nodes, all showing a joint, and two grid entries. Grid entries count
// nodes from 1, so the 3 means node_array[2], and 0 stands for no node.
mw::ModelStore three_nodes_on_a_grid()
{
    mw::ModelStore s;
    s.counts.n_node = 3;
    s.node_array.resize(3);
    s.counts.grid_node_state = 2;
    s.grid_nodes.resize(2);
    s.grid_nodes[0].node = 3;
    s.grid_nodes[1].node = 0;
    for (auto& n : s.node_array) n.joint_display = 1;
    return s;
}

// An unclicked dialog reports choice 0, which would clear every node. All nodes start at 1, so
// applying that default by mistake would be seen at once.
TEST(JointDisplay, OkWithoutAChoiceChangesNothing)
{
    mw::ModelStore s = three_nodes_on_a_grid();
    mw::JointDisplayDialog d;
    int invalidated = 0;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::on_joint_display_all(s, d, [&] { ++invalidated; });
    for (const auto& n : s.node_array) EXPECT_EQ(n.joint_display, 1);
    EXPECT_EQ(invalidated, 0);
    EXPECT_TRUE(script.messages().empty());
}

TEST(JointDisplay, GridIntersectionsAndANewOpeningWithoutAChoice)
{
    mw::ModelStore s = three_nodes_on_a_grid();
    mw::JointDisplayDialog d;
    int invalidated = 0;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(2233);
        dlg.press(ui::IDOK);
        return ui::IDOK;
    });
    // Answers the message box that follows a successful change.
    script.answer(ui::IDOK);
    mw::on_joint_display_all(s, d, [&] { ++invalidated; });
    EXPECT_EQ(s.node_array[0].joint_display, 0);
    EXPECT_EQ(s.node_array[1].joint_display, 0);
    // Only the third node is named by a grid entry; the other two lose the 1 they started with.
    EXPECT_EQ(s.node_array[2].joint_display, 1);
    EXPECT_EQ(invalidated, 1);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "接合部表示設定処理を正常終了しました。確認は、骨組透視図を利用してください");
    // Entry 0 is the dialog itself, so the message box is entry 1.
    EXPECT_EQ(script.shown()[1].caption, "VARDO");

    // The next opening shows no choice; Cancel after a click changes nothing.
    int checked = -1;
    script.answer_dialog([&checked](ui::Dialog& dlg) {
        // A sum of 0 means that none of the three radios is checked, though 2233 was clicked in
        // the previous opening of the same dialog object.
        checked = dlg.checked(2231) + dlg.checked(2232) + dlg.checked(2233);
        dlg.press(2232);
        dlg.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    mw::on_joint_display_all(s, d, [&] { ++invalidated; });
    EXPECT_EQ(checked, 0);
    // Had the click on 2232 been applied, this node would be back at 1.
    EXPECT_EQ(s.node_array[0].joint_display, 0);
    EXPECT_EQ(invalidated, 1);
}

TEST(GlDrawDataCommands, SaveOutsideTheSolidDisplayIsRefused)
{
    testkit::TempDir dir;
    mw::SolidViewState st;   // wire display
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    EXPECT_FALSE(mw::on_save_gl_colors(st, dir.folder()));
    ASSERT_EQ(script.messages().size(), 1u);
    // rfind with position 0 tests only for the prefix, here the first line of the message.
    EXPECT_EQ(script.messages()[0].rfind("エラー；透視図ウインドウかもしくはソリッド表示ではありません\n", 0), 0u);
    EXPECT_TRUE(script.file_requests().empty());
    // Loading in that state does nothing at all.
    EXPECT_FALSE(mw::on_load_gl_colors(st, dir.folder()));
    EXPECT_TRUE(script.file_requests().empty());
}

// Saves one view, loads the file into a fresh one and compares, then saves to a path that cannot
// be opened.
TEST(GlDrawDataCommands, SaveAndLoadRoundTheSettingsAndAFailedSaveIsShown)
{
    testkit::TempDir dir;
    mw::SolidViewState st = solid_view();
    // These fractions are exact in a float, so they can be compared for equality after the trip
    // through the text file.
    st.settings.colours.background_colour = {0.25f, 0.5f, 0.75f, 1.0f};
    // A load takes over the section table only when the file was read whole, so finding this 2
    // again also proves a complete read.
    st.settings.colours.section_draw_settings[3][0] = 2.0f;
    ui::ScriptedAsker script;
    const std::string path = dir.file("mine.rgb");
    script.answer_file(path);
    EXPECT_TRUE(mw::on_save_gl_colors(st, dir.folder()));
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(script.file_requests()[0].name, "openglcolor.rgb");
    EXPECT_TRUE(script.file_requests()[0].save);
    const auto lines = testkit::lines_of(testkit::read_file(path));
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines.back(), "   991");

    mw::SolidViewState back = solid_view();
    script.answer_file(path);
    EXPECT_TRUE(mw::on_load_gl_colors(back, dir.folder()));
    EXPECT_EQ(back.settings.colours.background_colour, st.settings.colours.background_colour);
    EXPECT_EQ(back.settings.colours.section_draw_settings[3][0], 2.0f);
    // Neither the save nor the load has shown a message, so the single one counted at the end
    // comes from the failed save.
    EXPECT_TRUE(script.messages().empty());

    // The folder "missing" is never created, so no file can be opened there.
    script.answer_file(dir.file("missing/mine.rgb"));
    script.answer(ui::IDOK);
    EXPECT_FALSE(mw::on_save_gl_colors(st, dir.folder()));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing/mine.rgb")));
}

}  // namespace
