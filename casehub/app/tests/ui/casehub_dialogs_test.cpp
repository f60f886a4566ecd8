// The editor and file-set dialogs over their records: values shown and
// taken back, and a value outside its range refused through the asker.
#include "casehub/app/ui/casehub_dialogs.h"

#include "casehub/registry.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace casehub::app;

namespace {
// The fixture has no set-up or tear-down, so a test below that changes the current folder or the
// language saves the old value and puts it back in its own body.
struct Dialogs : testing::Test {};
}  // namespace

// The factor may run from 0 to 2.0. OK on 2.5 raises the range message and leaves the dialog
// running, so the same handler can type 0.5 and press OK again; only that second value is checked
// in the state.
TEST_F(Dialogs, DampingFactorOutsideItsRangeKeepsTheDialogOpen)
{
    const EditorSpec& damp = *find_editor(13);
    EditorState state = initial_state(damp, Form::menu);
    ui::ScriptedAsker asker;
    // The message comes up while the dialog's handler is still running, inside its press of OK, so
    // the answer must be queued before do_modal starts.
    asker.answer(ui::IDOK);   // the range message
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1013, "2.5");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());   // refused: still open
        d.set_text(1013, "0.5");
        d.set_check(1005, 1);
        d.press(ui::IDOK);
        // The press of OK has already ended the dialog, and its result wins: do_modal gives IDOK
        // although the handler returns IDCANCEL. The 99 returned by other handlers here is
        // likewise a value that must not come out of do_modal.
        return ui::IDCANCEL;
    });
    EditorDialog dialog(damp, Form::menu, state);
    EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], ui::message_number_range(0, 2.0));
    EXPECT_FLOAT_EQ(static_cast<float>(state.value(1013)), 0.5f);
}

// The step buttons end a sequence dialog with a direction instead of a dialog id: 1289 gives -1
// and 1291 gives 1 here, and 1290 gives 0 in the tests further down. Leaving with -1 still stores
// the edit, so 1074 goes from 5 to 7 in the state.
TEST_F(Dialogs, SequenceButtonsAndTheCheckAllButton)
{
    const EditorSpec& seigen = *find_editor(9);
    EditorState state = initial_state(seigen, Form::sequence);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1074), "5");
        d.set_text(1074, "7");
        d.press(1289);
        return 99;
    });
    EditorDialog step(seigen, Form::sequence, state);
    EXPECT_EQ(step.do_modal(), -1);
    EXPECT_EQ(state.value(1074), 7);

    const FileSetForm& form = *find_file_set(170);
    FileSetState files;
    // The rows are filled in before the dialog is built on them; the first gets a name so that the
    // test can tell that checking all boxes leaves names alone.
    files.rows.assign(3, RowField{});
    files.rows[0].name = "scontl.dat";
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(CHECK_ALL_BUTTON);
        EXPECT_EQ(d.checked(1030), 1);
        EXPECT_EQ(d.checked(1035), 1);
        d.press(1291);
        return 99;
    });
    FileSetDialog dialog(form, files);
    EXPECT_EQ(dialog.do_modal(), 1);
    // With each flag 0 or 1, a sum of 2 means that both the read and the write box of the row were
    // ticked.
    for (const RowField& r : files.rows) EXPECT_EQ(r.read + r.write, 2);
    EXPECT_EQ(files.rows[0].name, "scontl.dat");
}

// The method captions follow the matrix type, and the starting-vector fields follow both the type
// and the method. The gating is worked out on a click, not at the opening, which is why 1344
// starts enabled even with the second method stored.
TEST_F(Dialogs, EigenvalueProblemNamesTheMethodsAndGatesTheStartingVectors)
{
    const EditorSpec& deigen = *find_editor(14);
    EditorState state = initial_state(deigen, Form::sequence);   // MCK before any use
    state.values[1287] = 1;   // second method
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1347), "アーノルディ法");
        EXPECT_EQ(d.text(1349), "QZ法");
        EXPECT_TRUE(d.enabled(1344));   // opens enabled whatever the method
        d.set_text(1075, "12");
        d.press(1342);                  // MK
        EXPECT_EQ(d.text(1347), "サブスペース法");
        EXPECT_EQ(d.text(1075), "12");  // the edited count survives the click
        EXPECT_FALSE(d.enabled(1345));  // second method: no starting vectors
        d.press(1287);
        EXPECT_TRUE(d.enabled(1345));
        d.press(1008);
        EXPECT_FALSE(d.enabled(1346));
        // The first method is chosen again before MCK is clicked, so that the disabled 1344
        // afterwards is due to MCK and not to the second method.
        d.press(1287);
        d.press(1343);                  // MCK
        EXPECT_EQ(d.text(1348), "双ランチョス法");
        EXPECT_FALSE(d.enabled(1344));
        d.press(1290);
        return 99;
    });
    EditorDialog dialog(deigen, Form::sequence, state);
    EXPECT_EQ(dialog.do_modal(), 0);
    EXPECT_EQ(state.value(1075), 12);
    // A radio group is stored under the id of its first button, as an index from 0: the last type
    // clicked was 1343, one after 1342, hence 1. The method ended on 1287, the first of its group,
    // hence 0.
    EXPECT_EQ(state.value(1342), 1);
    EXPECT_EQ(state.value(1287), 0);
}

TEST_F(Dialogs, OutputIntervalNoteAndMemberReset)
{
    const EditorSpec& soutcl = *find_editor(10);
    EditorState state = initial_state(soutcl, Form::menu);
    state.values[1066] = 5;   // opening with 5 shows no note
    // The two member values start away from 0 so that the reset by 1339 shows; 1068 is edited
    // before that press to prove that the reset leaves other fields alone.
    state.values[1275] = 3;
    state.values[1284] = 4;
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the note on the interval
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1066, "1");
        d.set_text(1066, "10");
        d.set_text(1068, "300");
        d.press(1339);
        EXPECT_EQ(d.text(1275), "0");
        EXPECT_EQ(d.text(1284), "0");
        EXPECT_EQ(d.text(1068), "300");
        d.press(ui::IDOK);
        return 99;
    });
    EditorDialog dialog(soutcl, Form::menu, state);
    EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    ASSERT_EQ(asker.shown().size(), 2u);   // the dialog and one note
    // Dialogs and message boxes share one list in the order they open, so the note raised from
    // inside the dialog is entry 1, after the dialog itself.
    EXPECT_EQ(asker.shown()[1].caption, "VARDO");
    EXPECT_EQ(asker.shown()[1].text,
              " 注意：各段階のステップで、この出力間隔で割り切れない場合は、解析ステップ数を切り捨てます。");
    EXPECT_EQ(state.value(1066), 10);
    EXPECT_EQ(state.value(1275), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(state.value(1068)), 300.0f);
}

TEST_F(Dialogs, AnimationScaleAndSlider)
{
    const EditorSpec& perscl = *find_editor(17);
    EditorState state = initial_state(perscl, Form::menu);
    // The slider stands at the scale times 100, rounded: in binary floating point 0.29 * 100 comes
    // out just below 29, and cutting off the fraction would give 28.
    state.values[1181] = 0.29;
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the range message
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.slider(1317), 29);
        d.set_slider(1317, 37);
        EXPECT_EQ(d.text(1181), "0.37");
        EXPECT_EQ(d.slider(1317), 37);
        d.set_text(1181, "1.5");
        // A scale of 1.5 would be position 150, but the slider stops at 100. That limit must not
        // run back into the text field, or the typed value would turn into 1.00.
        EXPECT_EQ(d.slider(1317), 100);
        EXPECT_EQ(d.text(1181), "1.5");   // the typed scale stays
        d.press(ui::IDOK);
        return 99;
    });
    EditorDialog dialog(perscl, Form::menu, state);
    // Unlike the damping factor, a scale that draws the range message does not hold the dialog
    // open: OK ends it and 1.5 is stored.
    EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    EXPECT_EQ(asker.messages().at(0), "範囲外です。再入力してください");
    EXPECT_FLOAT_EQ(static_cast<float>(state.value(1181)), 1.5f);
}

TEST_F(Dialogs, DampingTypeGatesTheSecondMode)
{
    const EditorSpec& damp = *find_editor(13);
    EditorState state = initial_state(damp, Form::menu);   // Rayleigh
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(1014));
        EXPECT_FALSE(d.enabled(1009));   // the generalized type
        // The second-mode fields must follow every click on a type, not just the type at the
        // opening: 1006 disables 1012 and 1019, and 1008 enables 1012 again.
        d.press(1006);
        EXPECT_FALSE(d.enabled(1012));
        EXPECT_FALSE(d.enabled(1019));
        d.press(1008);
        EXPECT_TRUE(d.enabled(1012));
        d.press(1007);
        d.press(ui::IDOK);
        return 99;
    });
    EditorDialog dialog(damp, Form::menu, state);
    EXPECT_EQ(dialog.do_modal(), ui::IDOK);
    EXPECT_EQ(state.value(1006), 1);   // stiffness proportional: index 1
}

TEST_F(Dialogs, WaveButtonPutsTheChosenFileIntoItsRow)
{
    // The trailing slash makes the folder a complete prefix of the picked path, so what remains
    // for the row is the relative name "waves/el_centro.dat".
    const std::string folder = std::filesystem::temp_directory_path().string() + "/";
    const std::filesystem::path before = std::filesystem::current_path();
    casehub::CTL_SET_CASE_FOLDER(folder, static_cast<int>(folder.size()));
    const FileSetForm& form = *find_file_set(164);
    FileSetState files;
    files.rows.assign(shown_rows(form).size(), RowField{});
    // The write flag is set beforehand to show that a pick replaces only the name of row 5 and
    // leaves its flags as they were.
    files.rows[5].write = 1;
    ui::ScriptedAsker asker;
    asker.answer_file(folder + "waves/el_centro.dat");
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1053, "typed.dat");   // taken into the record before the pick
        d.press(1286);
        EXPECT_EQ(d.text(1072), "waves/el_centro.dat");
        EXPECT_EQ(d.text(1053), "typed.dat");
        EXPECT_EQ(d.checked(1074), 0);   // the read box is not set by a pick
        d.press(1290);
        return 99;
    });
    FileSetDialog dialog(form, files);
    EXPECT_EQ(dialog.do_modal(), 0);
    EXPECT_EQ(files.rows[5].name, "waves/el_centro.dat");
    EXPECT_EQ(files.rows[5].write, 1);
    ASSERT_EQ(asker.file_requests().size(), 1u);
    EXPECT_EQ(asker.file_requests()[0].filter, "地震波ﾌｧｲﾙ(*.dat)|*.dat||");
    std::filesystem::current_path(before);
}

// The structure file check in its standard form and in the three forms that
// open a data sequence: each row carries the label its form gives it, read
// from the dialog's own controls (the sequence forms are Japanese only).
TEST_F(Dialogs, StructureFileFormsLabelTheirRows)
{
    struct Case {
        int dialog;
        const char* structure;   // the read box of kind 1 "struct", 1002
        const char* fibre;       // the read box of kind 54 "fiberm", 1022
    };
    // Form 130 alone has its own caption for 1002, and form 169 alone has its own for 1022, so
    // neither label can be taken from another form in the table.
    const Case cases[] = {
        {130, "構造ﾃﾞｰﾀﾌｧｲﾙ", "ばね・ファイバー"},
        {169, "形状ﾃﾞｰﾀﾌｧｲﾙ", "特殊断面"},
        {171, "形状ﾃﾞｰﾀﾌｧｲﾙ", "ばね・ファイバー"},
        {172, "形状ﾃﾞｰﾀﾌｧｲﾙ", "ばね・ファイバー"},
    };
    const ui::Language before = ui::language();
    // The expected labels are Japanese, and form 130 also exists in English, so the language has
    // to be set before the dialogs are built.
    ui::set_language(ui::Language::japanese);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const FileSetForm& form = *find_file_set(c.dialog);
        FileSetState files;
        files.rows.assign(shown_rows(form).size(), RowField{});
        ui::ScriptedAsker asker;
        std::string structure, fibre, mass;
        // The captions are copied out while the dialog is up and compared after it has closed; no
        // button is pressed.
        asker.answer_dialog([&](ui::Dialog& d) {
            structure = d.text(1002);
            fibre = d.text(1022);
            mass = d.text(1003);
            return ui::IDCANCEL;
        });
        FileSetDialog dialog(form, files);
        dialog.do_modal();
        EXPECT_EQ(structure, c.structure);
        EXPECT_EQ(fibre, c.fibre);
        EXPECT_EQ(mass, "質量ﾃﾞｰﾀﾌｧｲﾙ");   // the same in every form
    }
    ui::set_language(before);
}
