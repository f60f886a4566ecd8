// presenter/ui/dialogs/wave_dialogs.cpp, namespace dynview
#include "presenter/ui/dialogs/wave_dialogs.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dynview {

// Collects the settings of the node wave, ground displacement, energy and story shear graphs. Each
// constructor lays out its controls and registers an exchange that moves values between them and
// the public fields, with range checks on the numbers that need one. Control numbers have to
// differ only within one dialog: 1284 is both the period box of the filter and the second energy
// curve. The story dialog does more than exchange: it switches its height boxes with the chosen
// vertical axis and checks heights against stories before it closes.
CNodedis::CNodedis() : ui::Dialog(132, ui::pick("波形描画する節点番号の選択", "Select node number for waves"))
{
    label(ui::pick("節点番号", "Node number"));
    edit(IDC_NODE_NUMBER, {}, 8);
    next_row();
    begin_group(ui::pick("方向", "Direction"));
    radio(IDC_NODE_DIRECTION, ui::pick("X方向", "X direction"), true);
    // The value of direction follows the order of the buttons and not their numbers, which run
    // 1006, 1001, 1007. Moving a button would change what a stored direction means.
    radio(1001, ui::pick("Y方向", "Y direction"));
    radio(1007, ui::pick("Z方向", "Z direction"));
    end_group();
    next_row();
    begin_group(ui::pick("表示種類", "Kind of wave"));
    radio(IDC_NODE_RESPONSE, ui::pick("変位", "Displacement"), true);
    radio(1075, ui::pick("速度", "Velocity"));
    radio(1076, ui::pick("相対加速度", "Relative acceleration"));
    radio(1077, ui::pick("絶対加速度", "Absolute acceleration"));
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_NODE_NUMBER, node);
        ui::ddv_range(dx, node, 1, 100000);
        ui::ddx_radio(dx, IDC_NODE_DIRECTION, direction);
        ui::ddx_radio(dx, IDC_NODE_RESPONSE, response);
    });
}

// A frequency of 0 or below has no period and gives 0, which also avoids the division by zero. A
// frequency of 0.6283185 gives 10 seconds.
float cut_period_of(float omega)
{
    return omega > 0.0f ? 6.283185f / omega : 0.0f;
}

// The inverse of cut_period_of for values above 0: 10 seconds give 0.6283185. It has no guard of
// its own, so the period must have passed the filter dialog's range check, which refuses 0.
float cut_omega_of(float period)
{
    return 6.283185f / period;
}

Cdig_filt::Cdig_filt()
    : ui::Dialog(232, ui::pick("地震波形の変位に変換する際のフィルター", "Filter for the Ground Displacement"))
{
    using ui::pick;
    begin_group(pick("注意", "Note"));
    label(pick("地震波による地盤変位は、加速度波形をFFTにより周波数領域に変換した後、\n積分を実行して求めています。\n"
               "その際、フィルターによって周期10秒以上の変位はカットしています。\n"
               "このフイルターの値で結果が変化することをご承知おきください。\n"
               "次のボックスでこのフィルターの値を変更できます。",
               "The ground displacement of an earthquake wave is found by an FFT of the\n"
               "acceleration into the frequency domain and an integration there.\n"
               "A filter cuts the displacements of periods of 10 seconds and longer.\n"
               "The result depends on the value of this filter.\n"
               "The box below changes it."),
          IDC_FILTER_NOTE);
    end_group();
    next_row();
    begin_group(pick("カット周波数の設定", "Cut frequency"));
    label(pick("周期：", "Period:"));
    edit(IDC_CUT_PERIOD, {}, 10);
    label(pick("秒以上をカットする", "sec. and longer are cut"));
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        // The range check must follow this line, as it tests the period just read from the box.
        // The field starts at 0, outside the range, so the caller presets it, or the user has to
        // enter a period before OK is accepted.
        ui::ddx_real(dx, IDC_CUT_PERIOD, period, ui::FLOAT_DIGITS);
        // The period divides the cut frequency: it must lie above 0.
        ui::ddv_range(dx, period, 1.0e-6f, 1.0e6f);
    });
}

Cdig_check_energy::Cdig_check_energy() : ui::Dialog(169, ui::pick("エネルギーの表示選択", "Selection of Energies"))
{
    static const char* const names[6] = {"運動エネルギー", "減衰力の為す仕事", "ひずみエネルギー",
                                         "地震力の為す仕事", "静的外力の為す仕事", "全エネルギー"};
    static const char* const english_names[6] = {"Kinetic energy", "Work of damping force", "Strain energy",
                                                 "Work of earthquake force", "Work of static external force",
                                                 "Total energy"};
    // The index i ties together the label, the control number and curve[i], so the order of both
    // name tables must match the order of the curves. The six boxes take 1283 to 1288, and 1289 is
    // the box of the negative range.
    for (int i = 0; i < 6; ++i) {
        check(IDC_ENERGY_FIRST + i, ui::pick(names[i], english_names[i]));
        next_row();
    }
    check(IDC_ENERGY_NEGATIVE, ui::pick("負の領域を表示する", "Show the negative range"));
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        for (int i = 0; i < 6; ++i) ui::ddx_check(dx, IDC_ENERGY_FIRST + i, curve[i]);
        ui::ddx_check(dx, IDC_ENERGY_NEGATIVE, negative);
    });
}

// Starts from the defaults of FloorForm and replaces what differs. The first member-class button
// keeps its number 1155, and the English caption stays as it is, so both forms share them.
FloorForm static_floor_form()
{
    FloorForm f;
    f.resource = 157;
    f.caption = "層せん断力と層間変位(変形角)の関係";
    f.y_direction = 1043;
    f.member_classes[1] = 1160;
    f.member_classes[2] = 1002;
    f.all_members = "柱＋ブレース＋耐震壁";
    f.drift[0] = 1203;
    f.drift[1] = 1204;
    f.grid_line_range = true;
    f.english_all_members = "Columns + braces + walls";
    return f;
}

CDIG_floor::CDIG_floor(const FloorForm& form)
    : ui::Dialog(form.resource, ui::pick(form.caption, form.english_caption)), form_(form)
{
    // A table is needed because the story boxes are not in one run: the first is 1152, the others
    // 1156 to 1159, with the grid line, direction and member class numbers between them. The
    // height boxes do run on from IDC_HEIGHT_1.
    static const int stories[5] = {IDC_STORY_1, IDC_STORY_2, IDC_STORY_2 + 1, IDC_STORY_2 + 2, IDC_STORY_2 + 3};
    static const char* const story_labels[5] = {"層番号 1：", "層番号 2：", "層番号 3：", "層番号 4：", "層番号 5："};
    static const char* const english_story_labels[5] = {"Story 1:", "Story 2:", "Story 3:", "Story 4:", "Story 5:"};
    const auto t = [](const char* japanese, const char* english) { return ui::pick(japanese, english); };
    for (int k = 0; k < 5; ++k) {
        label(t(story_labels[k], english_story_labels[k]));
        edit(stories[k], {}, 6);
        label(t("層高(cm)", "Height (cm)"));
        edit(IDC_HEIGHT_1 + k, {}, 8);
        next_row();
    }
    label(t("通り芯番号：", "Grid line:"));
    edit(IDC_GRID_LINE, {}, 6);
    span_next(2);
    label(t("全ての通り芯を指定する場合は０とする", "0 for every grid line"));
    next_row();
    begin_group(t("せん断力の方向：", "Direction of shear:"));
    radio(IDC_SHEAR_DIRECTION, t("x方向", "x direction"), true);
    radio(form.y_direction, t("ｙ方向", "y direction"));
    end_group();
    begin_group(t("縦軸選択", "Vertical axis"));
    radio(form.drift[0], t("層間変位", "Story drift"), true);
    radio(form.drift[1], t("層間変形角", "Drift angle"));
    end_group();
    next_row();
    span_next(0);
    begin_group(t("せん断力を計算する部材の種類", "Members that carry the shear"));
    radio(form.member_classes[0], t("柱", "Columns"), true);
    radio(form.member_classes[1], t("ブレース＋耐震壁", "Braces + walls"));
    radio(form.member_classes[2], t(form.all_members, form.english_all_members));
    end_group();
    next_row();
    ok_cancel();
    // The tables of story numbers and the copy form_ outlive the constructor, while the parameter
    // form may be a temporary, so the exchange must not use form.
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 5; ++k) {
            ui::ddx_int(dx, stories[k], values.story[k]);
            // 0 is allowed because it marks an unused row: on_ok asks for no height there.
            ui::ddv_range(dx, values.story[k], 0, 100);
        }
        ui::ddx_int(dx, IDC_GRID_LINE, values.grid_line);
        if (form_.grid_line_range) ui::ddv_range(dx, values.grid_line, 0, 100);
        ui::ddx_radio(dx, IDC_SHEAR_DIRECTION, values.direction);
        ui::ddx_radio(dx, form_.member_classes[0], values.member_class);
        ui::ddx_radio(dx, form_.drift[0], values.drift_angle);
        for (int k = 0; k < 5; ++k) ui::ddx_real(dx, IDC_HEIGHT_1 + k, values.height[k], ui::FLOAT_DIGITS);
    });
    // Both radios get the handler, so the height boxes follow whichever way the axis is switched.
    // The button and the change event may both fire; enable_heights only sets a state, so running
    // it twice does no harm.
    for (const int id : form.drift) {
        on_button(id, [this] { enable_heights(); });
        on_change(id, [this] { enable_heights(); });
    }
}

// The dialog keeps its values between showings, so the height boxes must be set from the stored
// axis at each opening and not only when a radio is clicked.
bool CDIG_floor::on_init()
{
    const bool ok = ui::Dialog::on_init();
    for (int k = 0; k < 5; ++k) enable(IDC_HEIGHT_1 + k, values.drift_angle == 1);
    return ok;
}

// Reads the radio itself, because values.drift_angle changes only when the exchange runs and would
// still hold the former choice while the user is clicking.
void CDIG_floor::enable_heights()
{
    const bool angle = checked(form_.drift[1]) == 1;
    for (int k = 0; k < 5; ++k) enable(IDC_HEIGHT_1 + k, angle);
}

// Reads the controls into values first and then checks the rows together. With the drift angle
// chosen, story 3 with height 0 is refused, while story 0 with height 0 passes as unused. With the
// plain drift chosen the heights are not looked at.
void CDIG_floor::on_ok()
{
    StorySelection before = values;
    if (!update_data(true)) return;
    if (values.drift_angle == 1)
        for (int k = 0; k < 5; ++k)
            if (values.story[k] != 0 && !(values.height[k] > 0.0f)) {
                // The exchange has already overwritten values, so the copy is put back and the
                // refused entries do not reach the graph. The dialog stays open and the boxes are
                // not refilled, so the user can correct what was typed.
                values = before;
                ui::message_box("Error! Input member data error. ");
                return;
            }
    end(ui::IDOK);
}

}  // namespace dynview
