// The small dialogs of the view headless through the scripted asker: the
// ranges their OK enforces, what OK and Cancel hand back, the controls of
// the static presenter's forms and the window list of the assignment
// dialog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPoint>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <QCoreApplication>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/ui/dialogs/comment_dialog.h"
#include "statview/ui/dialogs/floor_dialog.h"
#include "statview/ui/dialogs/magnification_dialog.h"
#include "statview/ui/dialogs/mode_number_dialog.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/dialogs/presentation_dialog.h"
#include "statview/ui/dialogs/section_choice_dialog.h"
#include "statview/ui/dialogs/stress_window_dialog.h"
#include "statview/ui/dialogs/window_properties_dialog.h"

namespace {

using namespace statview;

// Switches the global dialog language for one scope and puts the previous one back on leaving it,
// also when an ASSERT returns early. Guards nest: where a Japanese guard is followed by an English
// one in the same scope, they are destroyed in reverse order, so English gives way to Japanese and
// Japanese to the language before the test.
struct LanguageGuard {
    explicit LanguageGuard(ui::Language l) : before(ui::language()) { ui::set_language(l); }
    ~LanguageGuard() { ui::set_language(before); }
    // Filled by the initialiser list, before the constructor body sets the new language; read any
    // later it would hold the new one.
    ui::Language before;
};

TEST(SmallDialogs, RangesOfTheNumberFieldsAcceptTheirEndsAndRefuseBeyond)
{
    struct Case {
        const char* what;
        // A factory rather than a dialog, so that every row starts from a fresh form and no text
        // typed for one row carries over to the next.
        std::function<std::unique_ptr<ui::Dialog>()> make;
        int id;
        const char* text;
        bool refused;
        // The limits expected in the refusal message. The accepted rows carry them too but never
        // compare them.
        long long min, max;
    };
    const auto node = [] { return std::make_unique<CNodedis>(); };
    const auto mode = [] { return std::make_unique<CCprop>(); };
    const auto floor = [] { return std::make_unique<CDIG_floor>(); };
    const Case cases[] = {
        {"node 1", node, 1005, "1", false, 1, 100000},
        {"node 100000", node, 1005, "100000", false, 1, 100000},
        {"node 0", node, 1005, "0", true, 1, 100000},
        {"node 100001", node, 1005, "100001", true, 1, 100000},
        {"mode 1", mode, 1004, "1", false, 1, 100},
        {"mode 100", mode, 1004, "100", false, 1, 100},
        {"mode 0", mode, 1004, "0", true, 1, 100},
        {"mode 101", mode, 1004, "101", true, 1, 100},
        {"storey 1 of 100", floor, 1152, "100", false, 0, 100},
        {"storey 1 of 101", floor, 1152, "101", true, 0, 100},
        {"storey 5 of 101", floor, 1159, "101", true, 0, 100},
        {"grid line 100", floor, 1153, "100", false, 0, 100},
        {"grid line 101", floor, 1153, "101", true, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = c.make();
        ui::ScriptedAsker script;
        // A refused OK raises a message box from inside do_modal, so its answer has to be queued
        // beforehand. Accepted rows queue none.
        if (c.refused) script.answer(ui::IDOK);
        script.answer_dialog([&](ui::Dialog& dlg) {
            dlg.set_text(c.id, c.text);
            dlg.press(ui::IDOK);
            // An accepted OK ends the dialog at once; a refused one leaves it open with the text
            // still to be corrected.
            EXPECT_EQ(dlg.ended(), !c.refused);
            // This result counts only while the dialog is still open. Mode "100" has already ended
            // with IDOK, which do_modal returns; mode "101" is still open, so the IDCANCEL given
            // here closes it.
            return ui::IDCANCEL;
        });
        const int code = d->do_modal();
        EXPECT_EQ(code, c.refused ? ui::IDCANCEL : ui::IDOK);
        if (c.refused) {
            // Comparing the whole vector also proves that there was one message and no more. The
            // text comes from the same helper the dialogs' wording is held to, so the check does
            // not depend on the language in force.
            EXPECT_EQ(script.messages(), std::vector<std::string>{ui::message_integer_range(c.min, c.max)});
        }
    }
}

TEST(SmallDialogs, NodeDialogHandsBackNodeAndDirectionOnOkOnly)
{
    // One dialog object runs twice, which shows what survives a Cancel and what the second opening
    // starts from.
    CNodedis d;
    EXPECT_EQ(d.resource(), 132);
    EXPECT_EQ(d.caption(), "Select of node number for waves");
    EXPECT_FALSE(d.has_control(1074));   // no value-kind group
    {
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& dlg) {
            dlg.set_text(1005, "12");
            dlg.press(1006);   // X
            dlg.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
        // Node 1 and direction 2 are the values from before the run: the 12 and the X entered
        // above were dropped by Cancel.
        EXPECT_EQ(d.node_number(), 1);
        EXPECT_EQ(d.direction(), 2);
    }
    // Set between the two runs, so the next do_modal has to carry the member into field 1005.
    d.set_node(7);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(1005), "7");   // opens with the preset node
        EXPECT_EQ(dlg.checked(1007), 1);  // and the last direction, Z
        dlg.press(1001);                  // Y
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.node_number(), 7);
    // Directions are numbers here: 1 is Y and 2, the value seen after the Cancel, is Z.
    EXPECT_EQ(d.direction(), 1);
}

TEST(SmallDialogs, MagnificationFormNumbersTheWindowValuesFromElevenOFour)
{
    // Has to come before the dialog is constructed, because the form's controls and captions are
    // chosen then; field 1185, used below, exists in the Japanese form and not in the English one.
    const LanguageGuard japanese(ui::Language::japanese);
    appkit::MagnificationValues start = initial_magnifications();
    Cdig_mag d(start);
    EXPECT_EQ(d.resource(), 145);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_FALSE(dlg.enabled(1049));   // no accelerations in static results
        EXPECT_FALSE(dlg.enabled(1045));
        EXPECT_EQ(dlg.text(appkit::IDC_MODE_LABEL), "座屈ﾓｰﾄﾞ");
        EXPECT_EQ(dlg.text(1108), "0");    // section strain starts at 0
        // The five window values get five different numbers, 2 to 6, so that two fields swapped in
        // the exchange would fail the checks below.
        dlg.set_text(1104, "2");           // arrow
        dlg.set_text(1105, "3");           // bending moment
        dlg.set_text(1106, "4");           // shear force
        dlg.set_text(1107, "5");           // section stress
        dlg.set_text(1108, "6");           // section strain
        dlg.set_text(1046, "50");          // displacement
        dlg.set_text(1185, "3");           // load steps a frame
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_EQ(d.do_modal(), ui::IDOK);
    // A reference into the dialog, valid as long as d lives.
    const appkit::MagnificationValues& v = d.values();
    EXPECT_FLOAT_EQ(v.arrow, 2.0f);
    EXPECT_FLOAT_EQ(v.moment, 3.0f);
    EXPECT_FLOAT_EQ(v.shear, 4.0f);
    EXPECT_FLOAT_EQ(v.stress, 5.0f);
    EXPECT_FLOAT_EQ(v.strain, 6.0f);
    EXPECT_FLOAT_EQ(v.displacement, 50.0f);
    EXPECT_EQ(v.steps_per_frame, 3);
}

TEST(SmallDialogs, MagnificationEnglishFormHasNoStepsPerFrame)
{
    const LanguageGuard english(ui::Language::english);
    // No modal run and no asker: the controls, their enabled state and their texts are already
    // there after construction.
    Cdig_mag d(initial_magnifications());
    EXPECT_FALSE(d.has_control(1185));
    // Static results have no accelerations or velocities in English either.
    EXPECT_FALSE(d.enabled(1049));
    EXPECT_FALSE(d.enabled(1045));
    EXPECT_EQ(d.text(appkit::IDC_MODE_LABEL), "Buckling mode");
    EXPECT_EQ(d.caption(), "Magnification of displacements");
}

TEST(SmallDialogs, PresentationAndMaximumStressInTheStaticForms)
{
    struct Case { ui::Language language; const char* displacement; const char* all; };
    const Case cases[] = {{ui::Language::japanese, "変位", "全て"}, {ui::Language::english, "Displacement", "All"}};
    for (const Case& c : cases) {
        // Made anew in each pass and declared ahead of the dialogs, so both forms are built in the
        // row's language and the old language returns before the next row.
        const LanguageGuard language(c.language);
        const CDlg_Pstruct presentation;
        // The group holds a single button: displacement is the one quantity the static form
        // offers.
        EXPECT_EQ(presentation.radio_group(IDC_SHOWN_QUANTITY), std::vector<int>{IDC_SHOWN_QUANTITY});
        EXPECT_EQ(presentation.text(IDC_SHOWN_QUANTITY), c.displacement);
        const CDIG_stmax maximum;
        EXPECT_EQ(maximum.resource(), 147);
        EXPECT_EQ(maximum.text(1084), c.all);
    }
}

TEST(SmallDialogs, CommentDialogTakesTheCommentFromElevenFortyNine)
{
    CDIG_coment d;
    EXPECT_EQ(d.resource(), 154);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(1149, "荷重 1");
        // Control numbers have a meaning only within their own dialog: 1001 is colour printing
        // here and the Y direction in the node dialog.
        dlg.press(1001);   // colour printing
        // The two widths differ, so a mix-up of members and other lines would show.
        dlg.set_text(1215, "3");
        dlg.set_text(1216, "2");
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.fields.comment, "荷重 1");
    EXPECT_EQ(d.fields.colour_printing, 1);
    EXPECT_EQ(d.fields.members_line_width, 3);
    EXPECT_EQ(d.fields.other_line_width, 2);
}

// Switching between black-and-white and colour printing leaves the width
// fields, the colour button's place and OK where they were: the dialog
// does not lay itself out again under the mouse.
TEST(SmallDialogs, CommentDialogKeepsItsFieldsInPlaceAcrossPrintingKinds)
{
    CDIG_coment d;
    ui::ScriptedAsker script;
    std::vector<QPoint> before, after;
    script.answer_dialog([&](ui::Dialog& dlg) {
        // The controls need a real layout before their positions can be compared.
        dlg.show();
        const auto places = [&dlg] {
            // Applies a pending layout now, and the event loop pass below delivers what it has
            // posted. Without both, a move caused by the button press could still be waiting when
            // the second set of positions is read.
            if (dlg.layout()) dlg.layout()->activate();
            QCoreApplication::processEvents();
            std::vector<QPoint> at;
            // The casts give the braced list one element type, which the range-for needs.
            for (int id : {1215, 1216, int(ui::IDOK), int(ui::IDCANCEL)})
                at.push_back(dlg.control(id)->mapTo(&dlg, QPoint(0, 0)));
            // The dialog's size goes in as a fifth point, so growing or shrinking counts as a move
            // as well.
            at.push_back(QPoint(dlg.width(), dlg.height()));
            return at;
        };
        before = places();
        dlg.press(1001);   // colour printing
        after = places();
        dlg.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    d.do_modal();
    // Four controls and the size. This also proves that the callback ran; otherwise two empty
    // vectors would compare equal.
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(after, before);
}

TEST(SmallDialogs, FloorDialogReadsItsOwnRadioNumbers)
{
    CDIG_floor d;
    EXPECT_EQ(d.resource(), 157);
    // No language guard in this test, so the expected caption is picked by whatever language is in
    // force.
    EXPECT_EQ(d.caption(), ui::pick("層せん断力と層間変位(変形角)の関係", "Relationships of Shear force and displacements"));
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(1156, "2");
        dlg.press(1043);   // y direction
        dlg.press(1002);   // columns, braces and walls
        dlg.press(1203);   // storey drift
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_EQ(d.do_modal(), ui::IDOK);
    // Field 1156 belongs to story[1], the second entry counted from 0.
    EXPECT_EQ(d.values.story[1], 2);
    EXPECT_EQ(d.values.direction, 1);
    EXPECT_EQ(d.values.member_class, 2);
    EXPECT_EQ(d.values.drift_angle, 0);
}

TEST(SmallDialogs, SectionChoiceKeepsTheLastChoiceAndIsWholeInEnglish)
{
    const LanguageGuard japanese(ui::Language::japanese);
    dynview::SectionChoice kept;
    // One member for each of the ten rows; the last, 20, is looked for again when the dialog
    // reopens.
    kept.members = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    {
        CDig_sec d(kept);
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& dlg) {
            EXPECT_FALSE(dlg.enabled(1082));   // position number only with "位置指定："
            dlg.press(1042);
            EXPECT_TRUE(dlg.enabled(1082));
            dlg.set_text(1082, "2");
            dlg.press(1253);                   // tenth member
            dlg.press(1151);                   // 3-D section stress
            dlg.press(1197);                   // stress-strain window set-up
            dlg.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        ASSERT_EQ(d.do_modal(), ui::IDOK);
        // Copied out because d is destroyed at the end of this block, while the next two dialogs
        // open from this choice.
        kept = d.choice();
    }
    // The radio choices come back as indexes from 0: the tenth member is row 9, and the
    // stress-strain set-up is window 2 where the section window is 1.
    EXPECT_EQ(kept.position, 3);
    EXPECT_EQ(kept.position_number, 2);
    EXPECT_EQ(kept.row, 9);
    EXPECT_EQ(kept.display, 3);
    EXPECT_EQ(kept.window, 2);
    CDig_sec again(kept);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.checked(1042), 1);
        EXPECT_EQ(dlg.checked(1151), 1);
        EXPECT_EQ(dlg.checked(1197), 1);
        // Field 1252 shows the member of the tenth row, members[9].
        EXPECT_EQ(dlg.text(1252), "20");
        dlg.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(again.do_modal(), ui::IDCANCEL);

    // The English form holds every field of the Japanese one, in English.
    const LanguageGuard english(ui::Language::english);
    CDig_sec english_form(kept);
    EXPECT_EQ(english_form.caption(), "Expression of Member's Stress");
    for (int id : {1042, 1082, 1252, 1253, 1254, 1255, 1195, 1196, 1197}) EXPECT_TRUE(english_form.has_control(id)) << id;
    EXPECT_EQ(english_form.text(1042), "Given position:");
    EXPECT_EQ(english_form.text(1254), "Spring element");
    EXPECT_EQ(english_form.text(1196), "Section Window");
    // Gathers labels, button texts and group titles, so a string left untranslated is caught
    // without knowing its control number. Kana, kanji and the half- and full-width forms lie at
    // 0x3000 or above, Latin letters far below: "位" is 0x4F4D, "E" is 0x45.
    std::vector<QString> texts;
    for (const QLabel* l : english_form.findChildren<QLabel*>()) texts.push_back(l->text());
    for (const QAbstractButton* b : english_form.findChildren<QAbstractButton*>()) texts.push_back(b->text());
    for (const QGroupBox* g : english_form.findChildren<QGroupBox*>()) texts.push_back(g->title());
    for (const QString& text : texts)
        for (const QChar ch : text) EXPECT_LT(ch.unicode(), 0x3000) << text.toStdString();
    ui::ScriptedAsker english_script;
    english_script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.checked(1042), 1);
        EXPECT_EQ(dlg.text(1082), "2");
        EXPECT_EQ(dlg.checked(1197), 1);
        // Replaces the remembered window choice 2 by 1; the position number, untouched, must still
        // come back as 2.
        dlg.press(1196);
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_EQ(english_form.do_modal(), ui::IDOK);
    EXPECT_EQ(english_form.choice().window, 1);
    EXPECT_EQ(english_form.choice().position_number, 2);
}

// A section-window list of four entries whose registry slots 11..14 are
// alive as `alive` says.
struct WindowList {
    dynview::SectionWindowTable table;
    std::vector<bool> alive;
    explicit WindowList(std::vector<bool> live) : alive(std::move(live))
    {
        for (int i = 0; i < int(alive.size()); ++i) {
            // Slots start at 11 so that a registry slot mistaken for a list entry cannot pass
            // unnoticed: entry 2 has slot 13.
            table.slot[std::size_t(i)] = 11 + i;
            table.label[std::size_t(i)] = "断面表示画面 " + std::to_string(i + 1) + "      ";
        }
        table.count = int(alive.size());
    }
    // Stands in for the registry's kind lookup, where -1 means a closed window. The slot must be
    // one given out above, since it is turned back into an index without a check.
    int kind(int slot) const { return alive[std::size_t(slot - 11)] ? 6 : -1; }
};

// The combo lists live windows only, so its rows and the list's entries are numbered differently.
// With the first of four closed, rows 0, 1, 2 are entries 1, 2, 3: remembered entry 2 opens as row
// 1, and OK must report 2 again.
TEST(SmallDialogs, AssignmentDialogShowsSelectedTheWindowItsOkReports)
{
    struct Case {
        const char* what;
        std::vector<bool> alive;
        // Mode 0 falls back to the first live window when the remembered one is closed or missing.
        // Mode 1, strains, does not: with none remembered it takes entry 0, and if the entry it
        // wants is closed nothing is selected.
        int mode, remembered;
        int row_shown;      // -1 nothing selected
        int entry_on_ok;    // the list entry OK reports
    };
    const Case cases[] = {
        {"all alive, remembered third", {true, true, true, true}, 0, 2, 2, 2},
        {"first closed, remembered third", {false, true, true, true}, 0, 2, 1, 2},
        {"remembered closed: first live", {false, true, false, true}, 0, 2, 0, 1},
        {"none remembered: first live", {false, true, true, true}, 0, -1, 0, 1},
        {"strains, remembered fourth", {false, true, true, true}, 1, 3, 2, 3},
        {"strains, none remembered: entry 0", {true, true}, 1, -1, 0, 0},
        {"strains, entry 0 closed: none", {false, true}, 1, -1, -1, -1},
        {"strains, remembered closed: none", {true, false}, 1, 1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowList w(c.alive);
        dynview::StressWindowChoice in;
        in.sort = c.mode;
        in.window = c.remembered;
        in.member = 5;
        // The lookup holds w by reference; w is declared first and so outlives the dialog.
        CDIG_D_STRESS d(in, w.table, [&w](int slot) { return w.kind(slot); });
        EXPECT_EQ(d.resource(), 162);
        // The row the dialog says it opened with and the row really selected in the combo have to
        // agree.
        EXPECT_EQ(d.opened_row(), c.row_shown);
        EXPECT_EQ(d.combo_index(1196), c.row_shown);
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& dlg) {
            dlg.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        ASSERT_EQ(d.do_modal(), ui::IDOK);
        // OK was pressed without touching the combo, so this is the shown row translated back to
        // its entry, or -1 where nothing was selected.
        EXPECT_EQ(d.choice().window, c.entry_on_ok);
    }
}

TEST(SmallDialogs, AssignmentDialogWithNoLiveWindowListsNothing)
{
    const WindowList w({false, false});
    dynview::StressWindowChoice in;
    CDIG_D_STRESS d(in, w.table, [&w](int slot) { return w.kind(slot); });
    // With nothing live there is no first window to fall back on, so even mode 0 ends with no
    // selection.
    EXPECT_EQ(d.opened_row(), -1);
    EXPECT_EQ(d.combo_index(1196), -1);
    EXPECT_EQ(d.text(1201), "0");
}

TEST(SmallDialogs, WindowPropertiesRoundTrip)
{
    Cprop_win d;
    // The value before any run, as the fields are initialised.
    EXPECT_FLOAT_EQ(d.fields.arrow_size, 1.0f);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(1040, "3");
        dlg.press(1011);   // boundary shown
        dlg.press(1042);   // S2
        dlg.press(1070);   // Y origin: typed in
        dlg.set_text(1068, "2.5");
        dlg.press(1015);   // search a member
        dlg.set_text(1102, "44");
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.fields.group, 3);
    EXPECT_EQ(d.fields.boundary, 1);
    EXPECT_EQ(d.fields.static_load, 2);
    EXPECT_EQ(d.fields.origin_mode[1], 2);
    // The two arrays are not indexed alike: the Y mode sits in origin_mode[1], while the number
    // typed in 1068 arrives in origin[2].
    EXPECT_FLOAT_EQ(d.fields.origin[2], 2.5f);
    // Kind 2 is the member search chosen with 1015; the number typed in 1102 travels separately,
    // in search_number.
    EXPECT_EQ(d.fields.search_kind, 2);
    EXPECT_EQ(d.fields.search_number, 44);
}

}  // namespace
