// modelwork/app/ui/setting_dialogs.cpp, namespace mw::app
#include "modelwork/app/ui/setting_dialogs.h"

#include "modelwork/editing/creation.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace mw::app {

using ui::pick;

// Builds small settings dialogs whose results the caller reads from their members. Each
// constructor lays out numbered controls and registers one exchange function that ties those
// numbers to the members, serving both to show the values and to read them back.
// CreationSettingsDialog alone has further code here: it enables its ratio rows to match the typed
// division count, and its OK also checks the ratios after the exchange has passed.
NumberingDialog::NumberingDialog()
    : ui::Dialog(211, pick("ウィンドウ選択項目の選択", "Display Choice of the Window"))
{
    radio(1030, pick("選択項目なし", "No choice"), true);
    next_row();
    radio(1031, pick("指定番号のグループ表示", "Group of the given number"));
    next_row();
    radio(1032, pick("指定番号の要素表示", "Element of the given number"));
    next_row();
    ok_cancel();
    // Only the first button of the group is named; mode is the position counted from it, so 1032
    // is mode 2. Reordering the radios would change what a stored number means.
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_radio(dx, 1030, mode); });
}

// Two independent radio groups, each starting at the button created with true. scheme counts from
// 1071 and width from 1097, both from 0 to 3.
BackgroundDialog::BackgroundDialog() : ui::Dialog(222, pick("背景色と線太さの設定", "Background and Line Widths"))
{
    begin_group(pick("背景色", "Background"));
    radio(1071, pick("標準色（白）", "Standard (white)"), true);
    next_row();
    radio(1072, pick("寒色（青）", "Cold (blue)"));
    next_row();
    radio(1073, pick("暖色（麻衣色）", "Warm (linen)"));
    next_row();
    radio(1074, pick("暖色", "Warm"));
    end_group();
    begin_group(pick("線の太さ", "Line widths"));
    radio(1097, pick("標準太さ", "Standard"), true);
    next_row();
    radio(1098, pick("細い線", "Thin"));
    next_row();
    radio(1099, pick("太い線", "Thick"));
    next_row();
    radio(1100, pick("特殊", "Special"));
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1071, scheme);
        ui::ddx_radio(dx, 1097, width);
    });
}

// The factors are taken as typed; no range is set for them, unlike the steps of GrowthStepsDialog.
MagnificationsDialog::MagnificationsDialog() : ui::Dialog(229, pick("倍率のﾌﾟﾛﾊﾟﾃｨ", "Magnifications"))
{
    edit(1000, pick("荷重矢印", "Load arrows"));
    next_row();
    edit(1001, pick("主軸矢印", "Principal axes"));
    next_row();
    edit(1002, pick("アイソメ：図形倍率", "Oblique: figure factor"));
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1000, load_arrows);
        ui::ddx_real(dx, 1001, axis_arrows);
        ui::ddx_real(dx, 1002, oblique);
    });
}

// Field 1031 + k, label k and values.steps[k] belong together, so the order of the labels is the
// order of the array.
GrowthStepsDialog::GrowthStepsDialog() : ui::Dialog(213, pick("追加用動的領域の変更", "Growth Steps of the Arrays"))
{
    const char* labels[6][2] = {{"節点：", "Nodes:"},           {"要素：", "Elements:"},
                                {"部材：", "Members:"},         {"特殊断面：", "Special sections:"},
                                {"特殊断面詳細：", "Section parts:"}, {"ＲＯ部材：", "RO members:"}};
    for (int k = 0; k < 6; ++k) {
        edit(1031 + k, pick(labels[k][0], labels[k][1]), 6);
        next_row();
    }
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 6; ++k) {
            ui::ddx_int(dx, 1031 + k, values.steps[std::size_t(k)]);
            // Follows the read of the same field, since the value must be in place before it can
            // be tested: 9 and 1001 are refused, 10 and 1000 pass.
            ui::ddv_range(dx, values.steps[std::size_t(k)], 10, 1000);
        }
    });
}

// The exchange fills values.creation, except for the grid-node check, which is kept beside it in
// values.
CreationSettingsDialog::CreationSettingsDialog()
    : ui::Dialog(214, pick("部材作成用設定項目の変更", "Member Creation Settings"))
{
    check(1012, pick("通過する節点を考慮する", "Consider the nodes passed"));
    next_row();
    check(1013, pick("通り芯節点を検索", "Search grid nodes"));
    next_row();
    check(1014, pick("既登録節点を全てチェック", "Check every registered node"));
    next_row();
    check(1015, pick("分割点をJ　端", "Split point at the J end"));
    next_row();
    edit(1031, pick("はり分割数：", "Beam divisions:"), 4);
    edit(1032, pick("柱分割数：", "Column divisions:"), 4);
    next_row();
    edit(1033, pick("ブレース分割数：", "Brace divisions:"), 4);
    edit(1035, pick("免震部材分割数：", "Isolator divisions:"), 4);
    next_row();
    begin_group(pick("形状初期不整", "Initial imperfection"));
    radio(1393, pick("不整なし", "None"), true);
    radio(1394, pick("断面弱軸", "Weak axis"));
    radio(1395, pick("断面強軸", "Strong axis"));
    next_row();
    edit(1034, pick("形状初期不整量：部材長さ　　１/", "Imperfection: member length  1/"), 8);
    next_row();
    radio(1400, pick("不整量を形状に設定", "In the shape"), true);
    radio(1401, pick("不整量を不整データに設定", "As imperfection data"));
    end_group();
    next_row();
    begin_group(pick("免震部材の分割", "Isolator divisions"));
    // Each row uses two numbers, ratio_id(k) for the ratio and the next one for the element, so
    // the numbers ratio_id gives must not be adjacent.
    for (int k = 0; k < 11; ++k) {
        edit(ratio_id(k) + 1, pick("要素", "Element"), 4);
        edit(ratio_id(k), pick("分割比率", "Ratio"), 6);
        next_row();
    }
    span_next(0);
    label(pick("免震要素を分割して設定する場合、分割比率は合計で「１」となるように、また、要素は「０」が指定した要素名に、"
               "数字が入っている場合は、指定した要素からその値を足し引きした要素番号の要素がセットされる。",
               "The ratios of a divided isolator sum to 1; an element 0 is the element named, another number the "
               "element that many numbers above or below it."));
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        CreationSettings& c = values.creation;
        ui::ddx_check(dx, 1012, c.passing_nodes);
        ui::ddx_check(dx, 1013, values.grid_node_mode);
        ui::ddx_check(dx, 1014, c.check_all_nodes);
        ui::ddx_check(dx, 1015, c.j_end_split);
        ui::ddx_int(dx, 1031, c.beam_divisions);
        ui::ddv_range(dx, c.beam_divisions, 1, 10);
        ui::ddx_int(dx, 1032, c.column_divisions);
        ui::ddv_range(dx, c.column_divisions, 1, 10);
        ui::ddx_int(dx, 1033, c.brace_divisions);
        ui::ddx_real(dx, 1034, c.imperfection_ratio);
        ui::ddx_int(dx, 1035, c.isolator_divisions);
        // The upper limit is the number of ratio rows; a larger count would have no fields or
        // array entries to use.
        ui::ddv_range(dx, c.isolator_divisions, 1, 11);
        ui::ddx_radio(dx, 1393, c.imperfection_axis);
        ui::ddx_radio(dx, 1400, c.imperfection_method);
        // All eleven rows are exchanged whatever the count, so values in disabled rows are kept
        // and reappear when the count is raised again.
        for (int k = 0; k < 11; ++k) {
            ui::ddx_int(dx, ratio_id(k) + 1, c.isolator_elements[std::size_t(k)]);
            ui::ddx_real(dx, ratio_id(k), c.isolator_ratios[std::size_t(k)]);
        }
    });
    on_change(1035, [this] { OnIsolatorDivisions(); });
}

// The base class runs first; after it the rows are enabled for the stored count. shown_divisions_
// has to be set here because OnIsolatorDivisions compares the typed count with it.
bool CreationSettingsDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    shown_divisions_ = values.creation.isolator_divisions;
    enable_ratio_rows(shown_divisions_);
    return ok;
}

// Enables the first n rows and disables the rest: n = 3 leaves rows 0 to 2 open and closes 3 to
// 10.
void CreationSettingsDialog::enable_ratio_rows(int n)
{
    for (int k = 0; k < 11; ++k) {
        enable(ratio_id(k), k < n);
        enable(ratio_id(k) + 1, k < n);
    }
}

// The rows of the divisions typed are the ones to fill; a count out of
// range is said at once and OK's range check refuses it again.
void CreationSettingsDialog::OnIsolatorDivisions()
{
    // An empty or unreadable field, as while the user is retyping, leaves the rows as they are.
    // Decimals are dropped, so 3.7 counts as 3.
    const auto typed = ui::parse_real(text(1035));
    if (!typed) return;
    const int n = int(*typed);
    if (n == shown_divisions_) return;
    // Stored before the range test so that a further change giving the same bad count returns
    // above without a second message. After a refusal the rows keep their last enabling.
    shown_divisions_ = n;
    if (n <= 0 || n > 11) {
        ui::message_box(pick("!! 免震部材の分割数が制限条件を超えています。\n 再設定してください",
                             "!! The isolator divisions are out of range.\n Set them again."));
        return;
    }
    enable_ratio_rows(n);
}

// update_data comes first because it reads the fields and applies the ranges, so the ratio check
// gets a count from 1 to 11. When the ratios are refused the dialog stays open, but values already
// holds the new input, so it counts only once the dialog has ended with IDOK.
void CreationSettingsDialog::on_ok()
{
    if (!update_data(true)) return;
    const CreationSettings& c = values.creation;
    // The count goes along because the array always has eleven entries: with 3 divisions, 0.25,
    // 0.5 and 0.25 add up to 1.
    if (!part_ratios_valid(c.isolator_ratios, c.isolator_divisions)) {
        ui::message_box(pick("!! 免震部材の分割率の合計が「１」になっていません。\n 再設定してください",
                             "!! The isolator division ratios do not sum to 1.\n Set them again."));
        return;
    }
    end(ui::IDOK);
}

// boxes[k] belongs to check 1249 + k: entries 0 to 2 are the displacements in x, y and z, and 3 to
// 5 the rotations about the same axes.
SameDofDialog::SameDofDialog() : ui::Dialog(235, pick("節点自由度の他節点への同一視", "Same Displacement of Nodes"))
{
    const char* labels[6][2] = {{"ｘ方向変位", "x displacement"}, {"y方向変位", "y displacement"},
                                {"z方向変位", "z displacement"}, {"ｘ軸回転", "x rotation"},
                                {"y軸回転", "y rotation"},       {"z軸回転", "z rotation"}};
    for (int k = 0; k < 6; ++k) {
        check(1249 + k, pick(labels[k][0], labels[k][1]));
        next_row();
    }
    label(pick("他節点と同一視する場合は、チェックしてください。", "Check what the node is to share with the other node."));
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 6; ++k) ui::ddx_check(dx, 1249 + k, boxes[std::size_t(k)]);
    });
}

SectionDataDialog::SectionDataDialog() : ui::Dialog(227, pick("特殊断面データの更新", "Update of Special Sections"))
{
    begin_group(pick("注意", "Note"));
    label(pick("特殊断面データの更新はファイルを介しておこないます。現在の状態とファイルが異なる場合はファイルにデータを出力"
               "してください。",
               "The special sections are updated through their file. Where the model differs from the file, write the "
               "data to the file."));
    end_group();
    next_row();
    radio(1102, pick("特殊断面ファイルにデータを出力する。", "Write the data to the special-section file."), true);
    next_row();
    radio(1103, pick("データを出力しない。", "Do not write the data."));
    next_row();
    // The buttons are made one by one instead of with ok_cancel so that OK can carry its own
    // caption; they keep the IDOK and IDCANCEL numbers.
    button(ui::IDOK, pick("更新開始", "Start Update"));
    button(ui::IDCANCEL, pick("ｷｬﾝｾﾙ", "Cancel"));
    // choice is 0 for writing the file, the first radio, and 1 for leaving it; the dialog only
    // records this and writes nothing itself.
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_radio(dx, 1102, choice); });
}

}  // namespace mw::app
