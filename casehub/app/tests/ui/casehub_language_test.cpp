// Casehub in English: the menu, the toolbar's tool tips and every dialog
// with an English form (the menu forms of the editors, the standard file-set
// forms) carry no Japanese caption; the sequence forms, which exist in
// Japanese only, stay Japanese. Tall editors scroll within a small screen,
// and the file-set forms stand in their group boxes in the screen order of
// their language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QScrollArea>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "casehub/app/logic/editor_tables.h"
#include "casehub/app/logic/file_sets.h"
#include "casehub/app/logic/shell_tables.h"
#include "casehub/app/ui/casehub_dialogs.h"
#include "casehub/app/ui/casehub_view.h"
#include "casehub/registry.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/japanese_text.h"
#include "platform/ui/tests/ui_test_app.h"

using namespace casehub::app;

namespace {

struct English : testing::Test {
    void SetUp() override
    {
        before = ui::language();
        ui::set_language(ui::Language::english);
    }
    void TearDown() override { ui::set_language(before); }
    ui::Language before = ui::Language::english;
};

// The frame as the program builds it in English.
std::unique_ptr<ui::MainFrame> english_frame()
{
    static const std::vector<ui::MenuLine> menu = casehub_menu(false);
    ui::FrameSpec spec;
    spec.title = INITIAL_TITLE;
    spec.menu = menu;
    spec.toolbar = toolbar_commands(false);
    spec.prompts = tool_tips();
    spec.status_bar = false;
    auto frame = std::make_unique<ui::MainFrame>(spec);
    frame->set_view(new ui::View);
    return frame;
}

TEST_F(English, MenuToolTipsAndDialogsHaveNoJapaneseCaption)
{
    std::vector<std::string> japanese;
    const auto note = [&japanese](const std::string& where, std::vector<std::string> texts) {
        for (std::string& t : texts) japanese.push_back(where + ": " + t);
    };
    note("frame", ui_test::japanese_texts(*english_frame()));
    for (int id : toolbar_commands(false))
        for (const ui::CommandText& t : tool_tips())
            if (t.id == id && ui_test::contains_japanese(ui::pick(t.japanese, t.english)))
                japanese.push_back("tool tip " + std::to_string(id));

    for (const EditorSpec& spec : editor_specs()) {
        EditorState state = initial_state(spec, Form::menu);
        EditorDialog d(spec, Form::menu, state);
        note(spec.name, ui_test::japanese_texts(d));
    }
    for (const FileSetForm& form : file_set_forms()) {
        if (form.sequence || !form.caption_en) continue;   // Japanese only
        FileSetState state;
        state.rows.resize(shown_rows(form).size());
        FileSetDialog d(form, state);
        note(form.caption_en, ui_test::japanese_texts(d));
    }
    for (const std::string& t : japanese) ADD_FAILURE() << "Japanese caption in the English build: " << t;

    // A sequence form keeps its Japanese captions in the English build.
    const EditorSpec& seigen = *find_editor(9);
    EditorState state = initial_state(seigen, Form::sequence);
    EditorDialog step(seigen, Form::sequence, state);
    EXPECT_EQ(step.caption(), seigen.caption_ja);
    EXPECT_FALSE(ui_test::japanese_texts(step).empty());
}

// The static analysis control editor is taller than a 768-pixel screen: its
// controls scroll inside a dialog that fits, OK and Cancel below them in
// view, never scrolled away; so do the step buttons of its sequence form.
TEST_F(English, TallEditorScrollsWithinTheScreen)
{
    const EditorSpec& scontl = *find_editor(8);
    EditorState state = initial_state(scontl, Form::menu);
    EditorDialog d(scontl, Form::menu, state);
    EXPECT_LE(d.sizeHint().width(), ui::SCREEN_FIT_WIDTH);
    EXPECT_LE(d.sizeHint().height(), ui::SCREEN_FIT_HEIGHT);
    auto* area = ui::dialog_body(d);
    ASSERT_NE(area, nullptr);
    for (int id : {int(ui::IDOK), int(ui::IDCANCEL)}) {
        ASSERT_NE(d.control(id), nullptr);
        EXPECT_FALSE(area->widget()->isAncestorOf(d.control(id))) << id;
    }
    EXPECT_TRUE(area->widget()->isAncestorOf(d.control(scontl.slot_specs.front().control)));
    EditorState steps = initial_state(scontl, Form::sequence);
    EditorDialog step(scontl, Form::sequence, steps);
    ASSERT_NE(ui::dialog_body(step), nullptr);
    for (int id : {scontl.back_id, scontl.ok_id, scontl.next_id})
        EXPECT_FALSE(ui::dialog_body(step)->widget()->isAncestorOf(step.control(id))) << id;

    // A small editor keeps its plain layout.
    const EditorSpec& seigen = *find_editor(9);
    EditorState small = initial_state(seigen, Form::menu);
    EditorDialog s(seigen, Form::menu, small);
    EXPECT_EQ(s.findChild<QScrollArea*>(), nullptr);
}

// The group boxes of the file-set forms, and the screen order of the result
// forms (the English structure form lacks the rows and the group that have
// no English caption): the static results put row 12 above row 11 in Japanese only; the
// dynamic results move row 12 below row 15 in both languages and, in
// Japanese, node displacement above unbalanced force and the fibre strains
// above the maxima.
TEST_F(English, FileSetGroupsAndScreenOrder)
{
    struct Case {
        int dialog;
        std::vector<std::string> groups_en;
    };
    const Case cases[] = {
        {130, {"Structure data files", "Static load fliles", "Dynamic load files"}},
        {133, {"Static Control Data"}},
        {139, {"Dynamic control data", "Earthquake files"}},
        {141, {"Result data of static analysis"}},
        {143, {"Result data of dynamic analysis"}},
        {140, {"Presentation Control Data"}},
    };
    for (const Case& c : cases) {
        const FileSetForm& form = *find_file_set(c.dialog);
        FileSetState state;
        state.rows.resize(shown_rows(form).size());
        FileSetDialog d(form, state);
        std::vector<std::string> titles;
        for (const QGroupBox* g : d.findChildren<QGroupBox*>())
            titles.push_back(ui::from_q(g->title()).value_or(""));
        EXPECT_EQ(titles, c.groups_en) << c.dialog;
    }

    const auto kinds = [](int dialog, bool japanese) {
        std::vector<int> out;
        for (const FileRow* r : screen_rows(*find_file_set(dialog), japanese)) out.push_back(r->kind);
        return out;
    };
    EXPECT_EQ(kinds(141, true), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 31, 33, 34, 35}));
    EXPECT_EQ(kinds(173, true), kinds(141, true));
    EXPECT_EQ(kinds(141, false), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
    EXPECT_EQ(kinds(143, true),
              (std::vector<int>{36, 38, 37, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 67, 47, 51, 69, 70}));
    EXPECT_EQ(kinds(168, true), kinds(143, true));
    EXPECT_EQ(kinds(143, false),
              (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 47, 51, 67, 69, 70}));
    // Reading and storing keep the stored order whatever the screen shows.
    std::vector<int> stored;
    for (const FileRow* r : shown_rows(*find_file_set(143))) stored.push_back(r->kind);
    EXPECT_EQ(stored, (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 67, 69, 70}));
}

}  // namespace

// A new case in English: the confirmation of the control file speaks
// English, and so does the box of the open command on that case.
TEST_F(English, NewCaseConfirmationAndOpenBoxSpeakEnglish)
{
    const std::filesystem::path dir = testkit::scratch();
    ui::FrameSpec spec;
    spec.status_bar = false;
    ui::MainFrame frame(spec);
    auto* view = new ui::View;
    frame.set_view(view);
    CasehubView hub(frame);
    hub.route(view->commands());
    const std::string ctl = (dir / "new.ctl").string();
    std::vector<std::string> japanese;
    {
        ui::ScriptedAsker script;
        script.answer_file(ctl);
        script.answer(ui::IDOK);   // the path
        script.answer_dialog([&japanese](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 183);
            japanese = ui_test::japanese_texts(d);
            if (ui_test::contains_japanese(d.caption())) japanese.push_back(d.caption());
            return int(ui::IDCANCEL);
        });
        view->commands().run(ui::ID_FILE_NEW);
    }
    EXPECT_TRUE(japanese.empty()) << japanese.front();
    hub.release_held();
    {
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        ASSERT_TRUE(hub.open_case(ctl));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_FALSE(ui_test::contains_japanese(script.messages()[0])) << script.messages()[0];
    }
    hub.release_held();
    casehub::reset_globals();
}
