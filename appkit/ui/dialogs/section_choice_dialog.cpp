// appkit/ui/dialogs/section_choice_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/section_choice_dialog.h"

#include "platform/ui/commands.h"

namespace appkit {

// Builds the choice of a member, a position in it and the picture to draw, on a copy of the
// caller's SectionChoice. The form supplies control ids and texts and decides between the full and
// the short layout. Clicks on the position buttons open or close the position number box, and
// on_init sets its state for the position passed in. The exchange follows the same layout, and
// choice() returns the edited copy.
CDig_sec::CDig_sec(const SectionChoice& in, const SectionChoiceForm& form)
    : ui::Dialog(165, form.caption_english ? ui::pick("断面応力表示の選択", form.caption_english) : "断面応力表示の選択"),
      c_(in), f_(form)
{
    // A form with an English caption speaks English under an English user
    // interface, with every field of its Japanese form; one without is
    // Japanese only. A short form leaves out the tenth row, the given
    // position, the spring and the window choice.
    const bool english = form.caption_english && ui::language() != ui::Language::japanese;
    // Used in place of ui::pick because the language also depends on the form: without an English
    // caption the texts stay Japanese under any user interface.
    const auto t = [english](const char* japanese, const char* in_english) { return english ? in_english : japanese; };
    const bool full = !form.short_always;
    const int rows = full ? 10 : 9;
    begin_group(t("部材選択", "Member"));
    for (int k = 0; k < rows; ++k) {
        // The label counts from 1 and the stored row from 0, so the button marked 3 gives row 2.
        radio(form.row_buttons[std::size_t(k)], std::to_string(k + 1), k == 0);
        edit(form.member_boxes[std::size_t(k)], t("部材番号", "Member No."), 8, true);
        next_row();
    }
    end_group();
    next_row();
    begin_group(t("表示位置選択", "Position"));
    radio(1236, t("I 端位置", "I end"), true);
    radio(1237, t("J 端位置", "J end"));
    radio(1238, t("中央位置", "Centre"));
    if (full) {
        // Added fourth, this button has index 3, the position that on_init tests for.
        radio(form.given_position, t(form.given_position_text, "Given position:"));
        edit(1082, {}, 4);
    }
    end_group();
    next_row();
    edit(1251, t("ファイバー番号", "Fibre No."), 6);
    next_row();
    begin_group(t("表示選択", "Expression"));
    radio(form.displays[0], t("断面応力", "Section stress"), true);
    radio(form.displays[1], t("ファイバー履歴", "Fibre history"));
    radio(form.displays[2], t("ファイバー応力ー歪", "Fibre stress-strain"));
    radio(form.displays[3], t("断面応力（立体）", "Section stress (3-D)"));
    // The spring comes last, so leaving it out does not renumber the other four pictures.
    if (full) radio(form.displays[4], t(form.spring_text, "Spring element"));
    end_group();
    next_row();
    if (full) {
        begin_group(t("特殊モデル：バネ要素", "Special model: spring element"));
        edit(form.spring, t("バネ番号", "Spring No."), 6);
        end_group();
        next_row();
        begin_group(t("表示種別選択", "Window"));
        radio(form.windows[0], t("通常応力描画", "Stresses in this window"), true);
        radio(form.windows[1], t("断面表示画面設定", "Section Window"));
        radio(form.windows[2], t("応力ー歪表示画面設定", "Stress-Strain Window"));
        end_group();
        next_row();
    }
    ok_cancel();
    // The position number is typed only while the given position is chosen.
    for (const int id : {1236, 1237, 1238}) on_button(id, [this] { enable(1082, false); });
    if (full) on_button(form.given_position, [this] { enable(1082, true); });
    // The lambda takes rows and full by value and the ids from f_, as the form argument may be a
    // temporary.
    set_exchange([this, rows, full](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1236, c_.position);
        for (int k = 0; k < rows; ++k)
            ui::ddx_int(dx, f_.member_boxes[std::size_t(k)], c_.members[std::size_t(k)]);
        ui::ddx_radio(dx, f_.row_buttons[0], c_.row);
        ui::ddx_int(dx, 1251, c_.fibre);
        ui::ddx_radio(dx, f_.displays[0], c_.display);
        // The controls below exist in the full form alone. In the short form their members, like
        // members[9], come back as they were passed in.
        if (!full) return;
        ui::ddx_int(dx, 1082, c_.position_number);
        ui::ddx_int(dx, f_.spring, c_.spring);
        ui::ddx_radio(dx, f_.windows[0], c_.window);
    });
}

bool CDig_sec::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The short form has no such box, hence the test before it is enabled.
    if (has_control(1082)) enable(1082, c_.position == 3);
    return ok;
}

}  // namespace appkit
