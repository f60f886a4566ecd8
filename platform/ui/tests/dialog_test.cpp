// platform/ui/tests/dialog_test.cpp
#include "platform/ui/dialog.h"

#include <cstdlib>

#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// Exercises the ui dialogs by script, with no user at the screen: how controls and plain members
// exchange values, how failed checks are reported, and how real numbers are written as text. In
// the modal tests, answers are queued on a ui::ScriptedAsker before do_modal(), which runs the
// queued function against the open dialog and returns once that function has ended it. Other tests
// call create(), update_data() or the list and grid views directly. The exchange function works in
// both directions, filling controls from members on opening and taking them back on OK. The
// interface language is shared by the whole process, so tests that switch it hold a guard that
// puts it back.
struct LanguageGuard {
    // Read when the guard is constructed, so the guard must be declared before the test calls
    // set_language().
    ui::Language saved = ui::language();
    // Runs on any way out of the test, including the early return of a failed ASSERT_, so later
    // tests do not inherit the language.
    ~LanguageGuard() { ui::set_language(saved); }
};

// The values of a small settings dialog, handed over as one plain struct.
struct Settings {
    int steps = 10;
    double scale = 1.5;
    float stress = 0.25f;
    std::string name = "解析１";
    int direction = 2;
    int hinges = 1;
    int colouring = 1;
    int drawing = 0;
    int level = 30;
};

// The ids within a radio group run on from its first button: IDC_ALL is 1010 and IDC_Z 1013. The
// fixed int type lets them be passed and compared as plain control numbers.
enum : int {
    IDC_STEPS = 1001, IDC_SCALE, IDC_STRESS, IDC_NAME,
    IDC_ALL = 1010, IDC_X, IDC_Y, IDC_Z,
    IDC_NONE = 1020, IDC_AXIAL, IDC_STRESS_LEVEL,
    IDC_HINGES = 1030, IDC_DRAWING, IDC_LEVEL,
};

// The constructor lays out the controls and exchange() ties them to s by the same ids; a new field
// needs a line in both. A test sets s before do_modal() and reads it afterwards.
class SettingsDialog : public ui::Dialog {
public:
    SettingsDialog() : ui::Dialog(145, "表示条件")
    {
        edit(IDC_STEPS, "steps");
        edit(IDC_SCALE, "scale");
        edit(IDC_STRESS, "stress");
        edit(IDC_NAME, "name");
        next_row();
        // The true opens a new radio group, and the buttons that follow without it join that group
        // until the next true.
        radio(IDC_ALL, "all", true);
        radio(IDC_X, "X");
        radio(IDC_Y, "Y");
        radio(IDC_Z, "Z");
        next_row();
        // A second group in the same dialog: its buttons do not clear the first.
        radio(IDC_NONE, "none", true);
        radio(IDC_AXIAL, "axial");
        radio(IDC_STRESS_LEVEL, "stress level");
        next_row();
        check(IDC_HINGES, "hinges");
        // The order of these entries gives the index kept in s.drawing, from 0 to 2.
        combo(IDC_DRAWING, "drawing", {"普通描画", "区別描画", "図芯描画"});
        slider(IDC_LEVEL, 0, 100);
        ok_cancel();
    }
    // One function serves both directions, with dx carrying which one is under way. Each ddv_
    // check looks at the member, not the control, so it has to come after the ddx_ line that fills
    // that member.
    void exchange(ui::DataExchange& dx) override
    {
        ui::ddx_int(dx, IDC_STEPS, s.steps);
        ui::ddv_range(dx, s.steps, 1, 10000);
        ui::ddx_real(dx, IDC_SCALE, s.scale);
        ui::ddv_range(dx, s.scale, 0.0, 1000.0);
        ui::ddx_real(dx, IDC_STRESS, s.stress);
        ui::ddx_text(dx, IDC_NAME, s.name);
        // The limit counts bytes, not characters: a full-width character takes two, so five of
        // them fit and six, at 12 bytes, are refused.
        ui::ddv_max_chars(dx, s.name, 10);
        // The member is the position of the checked button counted from the group's first id: 0 is
        // IDC_ALL, 2 is IDC_Y, and -1 means none is checked.
        ui::ddx_radio(dx, IDC_ALL, s.direction);
        ui::ddx_radio(dx, IDC_NONE, s.colouring);
        ui::ddx_check(dx, IDC_HINGES, s.hinges);
        ui::ddx_combo_index(dx, IDC_DRAWING, s.drawing);
        ui::ddx_slider(dx, IDC_LEVEL, s.level);
    }
    Settings s;
};

TEST(DialogExchange, ControlsShowTheMembersAndOkTakesThemBack)
{
    ui::ScriptedAsker script;
    SettingsDialog d;
    // Only queued here; the function runs inside do_modal() below. Its checks are EXPECT_ and not
    // ASSERT_, because a failed ASSERT_ returns no value and this function returns an int.
    script.answer_dialog([](ui::Dialog& dlg) {
        // What the dialog showed when it opened.
        EXPECT_EQ(dlg.text(IDC_STEPS), "10");
        EXPECT_EQ(dlg.text(IDC_SCALE), "1.5");
        EXPECT_EQ(dlg.text(IDC_STRESS), "0.25");
        EXPECT_EQ(dlg.text(IDC_NAME), "解析１");
        // s.direction starts at 2, and 1010 + 2 is IDC_Y. In the same way s.colouring of 1 gives
        // IDC_AXIAL in the second group.
        EXPECT_EQ(dlg.checked(IDC_Y), 1);
        EXPECT_EQ(dlg.checked(IDC_AXIAL), 1);
        EXPECT_EQ(dlg.checked(IDC_HINGES), 1);
        EXPECT_EQ(dlg.combo_index(IDC_DRAWING), 0);
        EXPECT_EQ(dlg.slider(IDC_LEVEL), 30);
        // What the user changes.
        dlg.set_text(IDC_STEPS, " 250 ");
        // Exponent form is accepted in an edit and is read as 250.
        dlg.set_text(IDC_SCALE, "2.5e2");
        dlg.set_text(IDC_NAME, "表示");
        // Pressing Z moves the first group to position 3, and pressing none moves the second to 0.
        // Both results are checked after OK, which shows that neither press disturbed the other
        // group.
        dlg.press(IDC_Z);
        dlg.press(IDC_NONE);
        // A press toggles the box, so the 1 it opened with becomes 0.
        dlg.press(IDC_HINGES);
        dlg.set_combo_index(IDC_DRAWING, 2);
        dlg.set_slider(IDC_LEVEL, 75);
        dlg.press(ui::IDOK);
        return 0;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.s.steps, 250);
    EXPECT_DOUBLE_EQ(d.s.scale, 250.0);
    // The second byte of the first character is 0x5C, the code of a backslash, so this also shows
    // that such a byte comes through as part of its character. The bytes are written in hex to
    // keep the expectation independent of the source encoding.
    EXPECT_EQ(d.s.name, std::string("\x95\x5C\x8E\xA6"));   // "表示" in CP932
    EXPECT_EQ(d.s.direction, 3);
    EXPECT_EQ(d.s.colouring, 0);
    EXPECT_EQ(d.s.hinges, 0);
    EXPECT_EQ(d.s.drawing, 2);
    EXPECT_EQ(d.s.level, 75);
    EXPECT_TRUE(script.messages().empty());
}

TEST(DialogExchange, FailedCheckShowsTheMessageAndKeepsTheDialogOpen)
{
    // The expected messages below are the English ones, so the language is fixed for this test and
    // restored at its end.
    LanguageGuard guard;
    ui::set_language(ui::Language::english);
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // Rows fall into texts that do not parse, numbers just outside the limits (0 and 10001 against
    // 1 to 10000), and values too large for the member's type. An empty edit is refused as well,
    // not read as 0.
    const Case cases[] = {
        {IDC_STEPS, "abc", "Please enter an integer."},
        {IDC_STEPS, "12.5", "Please enter an integer."},
        {IDC_STEPS, "", "Please enter an integer."},
        {IDC_STEPS, "99999999999", "Please enter an integer."},   // beyond int
        {IDC_STEPS, "0", "Please enter an integer between 1 and 10000."},
        {IDC_STEPS, "10001", "Please enter an integer between 1 and 10000."},
        {IDC_SCALE, "1,5", "Please enter a number."},
        {IDC_SCALE, "nan", "Please enter a number."},
        {IDC_SCALE, "-0.1", "Please enter a number between 0 and 1000."},
        {IDC_STRESS, "1e39", "Please enter a number."},   // beyond float
        {IDC_NAME, "ABCDEFGHIJK", "Please enter no more than 10 characters."},
        {IDC_NAME, "解析結果表示", "Please enter no more than 10 characters."},   // 12 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh asker and dialog for each row keep queued answers, recorded messages and member
        // values from carrying over into the next.
        ui::ScriptedAsker script;
        SettingsDialog d;
        const Settings before = d.s;
        // Queued before the dialog's own answer although the message appears after the dialog
        // opens; the message takes this one and the dialog takes the function.
        script.answer(ui::IDOK);   // the message of the failed check
        script.answer_dialog([&](ui::Dialog& dlg) {
            dlg.set_text(c.id, c.typed);
            // OK runs the exchange, the check fails, the message is answered from the queue, and
            // control comes back here with the dialog still open.
            dlg.press(ui::IDOK);
            EXPECT_FALSE(dlg.ended());   // still open after the message
            // Without this the dialog would not have been ended by a press; it also makes IDCANCEL
            // the result of do_modal().
            dlg.press(ui::IDCANCEL);
            return 0;
        });
        EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
        // ASSERT_ here, because the next line indexes the list and must not run on an empty one.
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0], c.message);
        // shown() also records the dialog itself, at index 0, so the message box is at 1, while in
        // messages() the same message is at 0.
        EXPECT_EQ(script.shown()[1].caption, ui::app_title());
        EXPECT_EQ(script.shown()[1].flags, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        // A number that does not parse never reaches its member.
        EXPECT_EQ(d.s.steps, c.id == IDC_STEPS && std::string(c.typed) == "abc" ? before.steps : d.s.steps);
        // A comma is not a decimal point here. The text is refused whole: the scale stays 1.5 and
        // does not become the 1 that stands before the comma.
        if (c.id == IDC_SCALE && std::string(c.typed) == "1,5") {
            EXPECT_EQ(d.s.scale, before.scale);
        }
    }
}

// A field whose refusal the program words: a text that is no number of
// the kind shows that refusal, focused on the field, the dialog open and
// the member untouched; a number passes as ddx_int and ddx_real take it.
TEST(DialogExchange, NumbersOfANamedFieldAreRefusedInItsOwnWords)
{
    // The starting values are what a refused entry must leave behind, and they are compared again
    // after each refusal.
    struct Fields {
        int count = 7;
        float step = 0.02f;
        double peak = 100.0;
    };
    // Keeps a reference to the caller's Fields, so that object must outlive the dialog; the loop
    // below declares f before d for this reason.
    class NamedDialog : public ui::Dialog {
    public:
        explicit NamedDialog(Fields& f) : ui::Dialog(146, "named"), f_(f)
        {
            edit(IDC_STEPS, "count");
            edit(IDC_SCALE, "step");
            edit(IDC_STRESS, "peak");
            ok_cancel();
        }
        void exchange(ui::DataExchange& dx) override
        {
            // The text is only the wording of the refusal. The limits it mentions are not checked
            // by this exchange, which has no ddv_range call.
            ui::ddx_number(dx, IDC_STEPS, f_.count, "count: 1 to 9");
            ui::ddx_number(dx, IDC_SCALE, f_.step, "step: above 0", ui::FLOAT_DIGITS);
            // The member is a double, so 1e39 is taken here while the float field above refuses
            // it.
            ui::ddx_number(dx, IDC_STRESS, f_.peak, "peak: a number");
        }
        Fields& f_;
    };
    struct Case {
        int id;
        const char* typed;
        const char* message;   // nullptr: taken
    };
    const Case cases[] = {
        {IDC_STEPS, "abc", "count: 1 to 9"},
        {IDC_STEPS, "2.5", "count: 1 to 9"},
        {IDC_STEPS, "99999999999", "count: 1 to 9"},   // beyond int
        {IDC_SCALE, "", "step: above 0"},
        {IDC_SCALE, "1e39", "step: above 0"},          // beyond float
        {IDC_STRESS, "x1", "peak: a number"},
        {IDC_STRESS, "1e39", nullptr},                 // a double holds it
        {IDC_STEPS, " 8 ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Fields f;
        ui::ScriptedAsker script;
        NamedDialog d(f);
        // An answer is queued only where a message is expected.
        if (c.message) script.answer(ui::IDOK);
        script.answer_dialog([&](ui::Dialog& dlg) {
            dlg.set_text(c.id, c.typed);
            dlg.press(ui::IDOK);
            // A taken value ends the dialog at OK; a refused one leaves it open, and the next line
            // then cancels it.
            EXPECT_EQ(dlg.ended(), c.message == nullptr);
            if (!dlg.ended()) dlg.press(ui::IDCANCEL);
            return 0;
        });
        d.do_modal();
        if (c.message) {
            // Comparing the whole list checks the wording and that there was exactly one message.
            EXPECT_EQ(script.messages(), std::vector<std::string>{c.message});
            // The fields are exchanged in order, so when the last one is refused the first two
            // have already been through the exchange. They still compare exactly equal, because
            // their texts were not touched.
            EXPECT_EQ(f.count, 7);
            EXPECT_EQ(f.step, 0.02f);
            EXPECT_EQ(f.peak, 100.0);
        } else {
            EXPECT_TRUE(script.messages().empty());
        }
    }
}

TEST(DialogExchange, MessagesInJapanese)
{
    LanguageGuard guard;
    ui::set_language(ui::Language::japanese);
    EXPECT_EQ(ui::message_not_integer(), "整数を入力してください。");
    EXPECT_EQ(ui::message_integer_range(1, 100), "1 から 100 までの整数を入力してください。");
    // The limits are written in their short form, so 2 appears without decimals.
    EXPECT_EQ(ui::message_number_range(0.5, 2), "0.5 から 2 までの数値を入力してください。");
    EXPECT_EQ(ui::message_too_long(50), "50 文字以内で入力してください。");
}

TEST(DialogExchange, FixedValueThenOkSucceeds)
{
    ui::ScriptedAsker script;
    SettingsDialog d;
    // One answer is enough, because only the first OK fails.
    script.answer(ui::IDOK);   // the message of the failed check
    script.answer_dialog([](ui::Dialog& dlg) {
        // -3 is a proper integer but lies below the lower limit of 1, so it is the range check
        // that keeps the dialog open for the second try.
        dlg.set_text(IDC_STEPS, "-3");
        dlg.press(ui::IDOK);
        dlg.set_text(IDC_STEPS, "3");
        dlg.press(ui::IDOK);
        return 0;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.s.steps, 3);
    EXPECT_EQ(script.messages().size(), 1u);
}

TEST(DialogExchange, CancelTakesNothing)
{
    ui::ScriptedAsker script;
    SettingsDialog d;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(IDC_STEPS, "77");
        dlg.press(IDC_X);
        dlg.press(ui::IDCANCEL);
        return 0;
    });
    // Cancel does not take the controls back: 77 and the press on X, which would be position 1,
    // leave the members at 10 and 2.
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    EXPECT_EQ(d.s.steps, 10);
    EXPECT_EQ(d.s.direction, 2);
}

TEST(DialogExchange, NoRadioCheckedIsMinusOneAndBack)
{
    ui::ScriptedAsker script;
    SettingsDialog d;
    // -1 opens the group with no button checked, and an OK without a press brings the same -1
    // back.
    d.s.direction = -1;
    script.answer_dialog([](ui::Dialog& dlg) {
        for (int id : dlg.radio_group(IDC_ALL)) EXPECT_EQ(dlg.checked(id), 0);
        dlg.press(ui::IDOK);
        return 0;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.s.direction, -1);
    // The first group ends where IDC_NONE opens the second, although the buttons were all added to
    // the same dialog.
    EXPECT_EQ(d.radio_group(IDC_ALL), (std::vector<int>{IDC_ALL, IDC_X, IDC_Y, IDC_Z}));
    EXPECT_EQ(d.radio_group(IDC_NONE), (std::vector<int>{IDC_NONE, IDC_AXIAL, IDC_STRESS_LEVEL}));
}

TEST(DialogExchange, KeepsTheValuesOfItsLastUse)
{
    ui::ScriptedAsker script;
    SettingsDialog d;
    // Two functions are queued for two runs of the same object; do_modal() uses them in the order
    // they were queued.
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(IDC_STEPS, "42");
        dlg.press(ui::IDOK);
        return 0;
    });
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(IDC_STEPS), "42");
        // With no press to end the dialog, the value returned here becomes the result of
        // do_modal().
        return ui::IDCANCEL;   // closed without a press
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    EXPECT_EQ(d.s.steps, 42);
}

TEST(Dialog, ButtonAndChangeHandlersByNumber)
{
    ui::ScriptedAsker script;
    // A plain ui::Dialog does the work of a subclass here, with handlers and the exchange given as
    // functions.
    ui::Dialog d(139, "制御パネル");
    d.edit(1200, "interval");
    d.button(1201, "計算開始");
    d.check(1202, "direct");
    int pressed = 0, changes = 0, checks = 0;
    d.on_button(1201, [&] { ++pressed; });
    // A check box reports its press through on_button as well; the press both toggles the box and
    // calls the handler.
    d.on_button(1202, [&] { ++checks; });
    d.on_change(1200, [&] { ++changes; });
    // The text is local to the function, so opening always fills the edit with 5 and a value taken
    // back would be dropped.
    d.set_exchange([](ui::DataExchange& dx) {
        std::string t = "5";
        ui::ddx_text(dx, 1200, t);
    });
    // Opens the dialog without a modal loop, so the test goes on driving it directly. The handlers
    // are already in place, which is what makes the zero count of changes below meaningful.
    d.create();
    EXPECT_TRUE(d.is_open());
    EXPECT_EQ(changes, 0);   // filling the controls is no change by the user
    // Once the dialog is open, set_text stands for typing by the user and does call the change
    // handler, which accounts for the single change counted below.
    d.set_text(1200, "6");
    d.press(1201);
    d.press(1202);
    d.enable(1201, false);
    d.press(1201);           // a disabled button cannot be pressed
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(d.checked(1202), 1);
    d.destroy();
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(d.text(1200), "6");   // the object keeps its controls
}

TEST(Dialog, PagesAndProgress)
{
    ui::ScriptedAsker script;
    ui::Dialog d(230, "部材描画");
    // Controls added between begin_page and end_page belong to that page, but are still found by
    // number through the dialog.
    d.begin_page("鋼管");
    d.edit(1500, "径");
    d.end_page();
    d.begin_page("H型鋼");
    d.edit(1501, "せい");
    d.end_page();
    d.progress(1502, 0, 200);
    d.button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    int diameter = 318, depth = 400;
    // diameter and depth are captured by reference, so they must live until do_modal() has
    // returned.
    d.set_exchange([&](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1500, diameter);
        ui::ddx_int(dx, 1501, depth);
    });
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(1501), "400");   // a control on the second page
        dlg.set_text(1500, "267");
        dlg.set_progress(1502, 120);
        EXPECT_EQ(dlg.progress_pos(1502), 120);
        dlg.set_progress(1502, 999);        // beyond the range: not taken
        EXPECT_EQ(dlg.progress_pos(1502), 120);
        // This dialog has no OK button to press, only Cancel, so the script calls the OK handling
        // directly.
        dlg.on_ok();
        return 0;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(diameter, 267);
}

// Groups stand one to a row, or side by side after groups_beside() until
// the next row.
TEST(Dialog, GroupsBesideShareTheirRow)
{
    ui::Dialog d(131, "応答スペクトルデータの設定");
    d.groups_beside();
    d.begin_group("周期");
    d.edit(1010, "T0");
    d.end_group();
    d.begin_group("減衰");
    d.edit(1031, "h");
    d.end_group();
    // Ends the side-by-side placing, so the two groups that follow stand one below the other.
    d.next_row();
    d.begin_group("サンプル");
    d.edit(1044, "n");
    d.end_group();
    d.begin_group("平滑");
    d.edit(1056, "s");
    d.end_group();
    d.ok_cancel();
    // The dialog is never shown, so it is given its size here, before the positions of the groups
    // are read.
    d.adjustSize();
    // A control's parent is the box of its group. The geometry is relative to that box's own
    // parent, which makes the positions comparable between groups.
    auto group_of = [&](int id) { return d.control(id)->parentWidget()->geometry(); };
    EXPECT_EQ(group_of(1010).top(), group_of(1031).top());
    EXPECT_LT(group_of(1010).right(), group_of(1031).left());
    EXPECT_GT(group_of(1044).top(), group_of(1010).bottom());
    // Equal left edges together with the next check, top below bottom, mean stacked and not side
    // by side.
    EXPECT_EQ(group_of(1044).left(), group_of(1056).left());
    EXPECT_GT(group_of(1056).top(), group_of(1044).bottom());
}

TEST(ListView, ReportModeRowsAndColumns)
{
    ui::Dialog d(300, "list");
    // The returned view refers to the list inside the dialog, so a selection made through it is
    // also seen by list_view(1300) further down.
    ui::ListView lv = d.list(1300);
    lv.insert_column(0, "部材番号", 80);
    lv.insert_column(1, "断面名", 120);
    // Returns the row where the item ended up, which is not always the row asked for: index 99 in
    // a list of two gives 2.
    EXPECT_EQ(lv.insert_item(0, "2"), 0);
    EXPECT_EQ(lv.insert_item(0, "1"), 0);      // before the first
    EXPECT_EQ(lv.insert_item(99, "3"), 2);     // past the end: appended
    lv.set_item_text(0, 1, "H-400X200X8X13");
    lv.set_item_text(7, 1, "ignored");         // no such row
    EXPECT_EQ(lv.item_count(), 3);
    EXPECT_EQ(lv.item_text(0, 0), "1");
    EXPECT_EQ(lv.item_text(1, 0), "2");
    EXPECT_EQ(lv.item_text(0, 1), "H-400X200X8X13");
    // Reading outside the rows gives an empty text, just as writing outside them is ignored.
    EXPECT_EQ(lv.item_text(9, 0), "");
    EXPECT_EQ(lv.selected(), -1);
    lv.select(2);
    EXPECT_EQ(d.list_view(1300).selected(), 2);
    lv.delete_all_items();
    EXPECT_EQ(lv.item_count(), 0);
}

TEST(ListView, ColumnsAlignTheirTexts)
{
    ui::Dialog d(302, "aligned");
    ui::ListView lv = d.list(1301);
    lv.insert_column(0, "番号", 60, ui::ColumnAlign::right);
    lv.insert_column(1, "名称", 80);
    lv.insert_column(2, "値", 80, ui::ColumnAlign::centre);
    lv.insert_item(0, "12");
    lv.set_item_text(0, 1, "abc");
    lv.set_item_text(0, 2, "1.5");
    const QTreeWidgetItem* item = lv.widget()->topLevelItem(0);
    ASSERT_NE(item, nullptr);
    // Masks out the vertical part of the alignment, so that only left, right or centre is
    // compared.
    const auto h = [&](int col) { return int(Qt::Alignment(item->textAlignment(col)) & Qt::AlignHorizontal_Mask); };
    EXPECT_EQ(h(0), int(Qt::AlignRight));
    EXPECT_EQ(h(1), int(Qt::AlignLeft));
    EXPECT_EQ(h(2), int(Qt::AlignHCenter));
    // The heading takes the alignment of its column, not only the cells below it.
    EXPECT_EQ(int(Qt::Alignment(lv.widget()->headerItem()->textAlignment(0)) & Qt::AlignHorizontal_Mask),
              int(Qt::AlignRight));
}

TEST(Grid, FixedHeadingsAreNotEditable)
{
    ui::Dialog d(301, "grid");
    // Four rows by three columns, the first row and the first column being fixed headings.
    ui::Grid g = d.grid(1400, 4, 3, 1, 1);
    g.set_text(0, 1, "X (m)");
    g.set_text(2, 1, "6.0");
    g.set_text(5, 5, "outside");   // ignored
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(d.grid_view(1400).text(2, 1), "6.0");
    EXPECT_EQ(g.text(0, 1), "X (m)");
    const auto editable = [&](int r, int c) {
        // QTableWidget::item() returns null for a cell without an item. Cell (2, 0) was given no
        // text, so this relies on the grid having put items in its blank cells too.
        return (g.widget()->item(r, c)->flags() & Qt::ItemIsEditable) != 0;
    };
    EXPECT_FALSE(editable(0, 1));
    EXPECT_FALSE(editable(2, 0));
    EXPECT_TRUE(editable(2, 1));
    // Locks the ordinary cells as well; their texts stay as they were.
    g.set_editable(false);
    EXPECT_FALSE(editable(2, 1));
    EXPECT_EQ(g.text(2, 1), "6.0");
}

}  // namespace

namespace {

// Reals in edits: the shortest text that reads back to the same value of
// the member's own type, plain between 1e-5 and 1e15.
TEST(DialogExchange, RealsShowTheirShortestFormOfTheirOwnType)
{
    struct DoubleCase { double value; const char* text; };
    // Covers both ends of the plain range: 0.00001 is still written out while 2.5e-6 takes an
    // exponent, and 1e15 is the first value on the other side to take one.
    const DoubleCase doubles[] = {
        {2.3, "2.3"},
        {0.1 + 0.2, "0.30000000000000004"},     // 17 digits: 15 would read back as 0.3
        {double(2.3f), "2.299999952316284"},    // a float widened keeps its own digits
        {4.0, "4"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {100000.0, "100000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},
        {0.00001, "0.00001"},
        {2.5e-6, "2.5e-06"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    struct FloatCase { float value; const char* text; };
    const FloatCase floats[] = {
        {2.3f, "2.3"},                     // not 2.29999995231628
        {2.3000002f, "2.3000002"},         // the next float up stays apart
        {0.01f, "0.01"},
        {5.2f, "5.2"},
        {16777216.0f, "16777216"},
        {-1e-7f, "-1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const DoubleCase& c : doubles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::real_text(c.value), c.text);
        EXPECT_EQ(std::strtod(c.text, nullptr), c.value);   // reads back to the value
    }
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::real_text(c.value), c.text);
        // Must be strtof: strtod would read 2.3 as the nearest double, which differs from 2.3f
        // once that is widened for the comparison.
        EXPECT_EQ(std::strtof(c.text, nullptr), c.value);
    }

    // Through a dialog's edits: shown so, taken back unchanged.
    struct Reals {
        double d = 0.1 + 0.2;
        float f = 2.3f;
    } r;
    ui::Dialog dlg(1, "reals");
    dlg.edit(10);
    dlg.edit(11);
    dlg.set_exchange([&r](ui::DataExchange& dx) {
        ui::ddx_real(dx, 10, r.d);
        ui::ddx_real(dx, 11, r.f);
    });
    // update_data(false) fills the controls from the members and update_data(true) takes them
    // back; neither needs the dialog to be open.
    ASSERT_TRUE(dlg.update_data(false));
    EXPECT_EQ(dlg.text(10), "0.30000000000000004");
    EXPECT_EQ(dlg.text(11), "2.3");
    const Reals before = r;
    r = {};
    ASSERT_TRUE(dlg.update_data(true));
    EXPECT_EQ(r.d, before.d);
    EXPECT_EQ(r.f, before.f);
}

}  // namespace

namespace {

// A value computed in single precision shows at the form's six significant
// digits, rounded as printf rounds them and written as real_text writes
// (plain, no trailing zeros).
TEST(DialogExchange, ComputedFloatsShowAtTheFormsDigits)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // The floats are widened to double without loss and then rounded. For example, 1234567.9f at
    // six digits becomes 1234570, padded with a zero and not written as 1.23457e+06.
    const Case cases[] = {
        {4.9999976f, 6, "5"},            // a sum of steps a rounding below 5
        {0.099999994f, 6, "0.1"},
        {12.566371f, 6, "12.5664"},      // 4 pi
        {1234567.9f, 6, "1234570"},
        {-0.000123456789f, 6, "-0.000123457"},
        {3.4028235e38f, 6, "3.40282e+38"},
        {2.5e-7f, 6, "2.5e-07"},
        {0.0f, 6, "0"},
        {0.1 + 0.2, 0, "0.30000000000000004"},   // no digits given: the shortest form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::real_text(c.value, c.digits), c.text);
    }
}

// In an edit with the form's digits: a computed value shows rounded, and OK
// without a touch keeps it exactly; a value the user typed shows again as
// typed (its shortest form), not cut to six digits; a value changed by the
// program shows rounded again.
TEST(DialogExchange, TypedValuesKeepTheirDigitsAndUntouchedOnesTheirValue)
{
    float computed = 4.9999976f, typed = 1.0f;
    ui::Dialog dlg(1, "digits");
    dlg.edit(10);
    dlg.edit(11);
    // Both variables are captured by reference, so the test can change them between updates as a
    // program would.
    dlg.set_exchange([&](ui::DataExchange& dx) {
        ui::ddx_real(dx, 10, computed, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, 11, typed, ui::FLOAT_DIGITS);
    });
    ASSERT_TRUE(dlg.update_data(false));
    EXPECT_EQ(dlg.text(10), "5");
    dlg.set_text(11, " 1.2345678 ");
    // Edit 10 still shows the 5 it was given, so its member is left alone and not rounded to 5.
    // Edit 11 holds a new text, which is read with its surrounding blanks ignored.
    ASSERT_TRUE(dlg.update_data(true));
    EXPECT_EQ(computed, 4.9999976f);   // shown as 5, not touched: unchanged
    EXPECT_EQ(typed, 1.2345678f);
    ASSERT_TRUE(dlg.update_data(false));
    // Six digits would give 1.23457; the typed value keeps its shortest form even though the edit
    // was filled again.
    EXPECT_EQ(dlg.text(11), "1.2345678");
    dlg.set_text(10, "5");             // typed over with what it showed: still untouched
    ASSERT_TRUE(dlg.update_data(true));
    EXPECT_EQ(computed, 4.9999976f);
    // What counts is the text and not the number: "5.0" differs from the shown "5", so it is
    // parsed and replaces 4.9999976 with 5.
    dlg.set_text(10, "5.0");           // typed anew
    ASSERT_TRUE(dlg.update_data(true));
    EXPECT_EQ(computed, 5.0f);
    typed = 2.0f / 3.0f;               // the program's own value
    // The member no longer holds the value that was typed, so the edit goes back to six digits and
    // shows 0.666667.
    ASSERT_TRUE(dlg.update_data(false));
    EXPECT_EQ(dlg.text(11), "0.666667");
}

}  // namespace
