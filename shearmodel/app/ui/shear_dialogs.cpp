/*
 * Lays out three dialogs in their constructors and ties their control numbers to values held by
 * reference, so what an exchange stores lands directly in the caller's object. A number therefore
 * has to agree between constructor, exchange and, for the loads, on_init. The load dialog goes
 * further than its values: its own button writes them into the model while the dialog stays open.
 */
#include "shearmodel/app/ui/shear_dialogs.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "builderkit/app/ui/builder_dialogs.h"

namespace sm::app {

// ---- 234 -----------------------------------------------------------------
BasicDataDialog::BasicDataDialog(BasicData& values) : ui::Dialog(234, "せん断型モデル基本データ"), v_(values)
{
    begin_group("規模");
    edit(1106, "階数", 6);
    next_row();
    edit(1035, "フレーム数", 6);
    end_group();
    next_row();
    begin_group("解析方向");
    radio(1042, "Ｘ方向", true);
    radio(1001, "Ｙ方向");
    end_group();
    next_row();
    ok_cancel();
}

// Each range check follows the transfer of its value because it tests the field, not the control;
// put first, it would test the previous number. The lower bound of 1 rejects a model with 0 frames
// or 0 stories.
void BasicDataDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1035, v_.frames);
    ui::ddv_range(dx, v_.frames, 1, MAX_FRAMES);
    ui::ddx_int(dx, 1106, v_.stories);
    ui::ddv_range(dx, v_.stories, 1, MAX_STORIES);
    ui::ddx_radio(dx, 1042, v_.direction);
}

// ---- 239 -----------------------------------------------------------------
StaticLoadDialog::StaticLoadDialog(std::array<float, LOAD_ENTRIES>& values, BuilderModel& model,
                                   const ShearModelInput& input, int direction)
    : ui::Dialog(239, "静的水平荷重"), v_(values), model_(model), input_(input), direction_(direction)
{
    span_next(0);
    note(*this, "せん断系モデルの静的水平荷重（Sload No.1ファイル）");
    next_row();
    begin_group("静的水平荷重の設定");
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Entries count down the columns: the first row holds 1, 11, 21 and 31, the last ends
            // with 40. Entry 11 has label 1451 and field 1092; exchange() and on_init() rely on
            // the same two offsets.
            const int i = 10 * c + r + 1;
            label("Static", 1440 + i);
            edit(1081 + i, {}, 8);
        }
        next_row();
    }
    end_group();
    next_row();
    button(1418, "データ設定");
    button(ui::IDOK, "処理終了");
    button(ui::IDCANCEL, ui::pick("ｷｬﾝｾﾙ", "Cancel"));
    // The fields must be read into v_ before the model takes them. The model changes at once, so
    // leaving with Cancel afterwards does not take the loads back.
    on_button(1418, [this] {
        update_data(true);
        set_static_loads(model_, direction_, v_);
    });
}

// Control 1082 belongs to v_[0]. Values of entries that on_init() disabled travel as well.
void StaticLoadDialog::exchange(ui::DataExchange& dx)
{
    for (int i = 1; i <= LOAD_ENTRIES; ++i) ui::ddx_real(dx, 1081 + i, v_[static_cast<std::size_t>(i - 1)]);
}

bool StaticLoadDialog::on_init()
{
    ui::Dialog::on_init();
    // Entries beyond the count for this model stay visible but disabled, with the neutral label.
    const int entries = load_entries(model_.nNodes);
    for (int i = 1; i <= LOAD_ENTRIES; ++i) {
        const bool on = i <= entries;
        enable(1081 + i, on);
        enable(1440 + i, on);
        set_text(1440 + i, on ? load_label(input_, model_.nNodes, i) : std::string("Static"));
    }
    return true;
}

// ---- 169 -----------------------------------------------------------------
MemberInformationDialog::MemberInformationDialog(MemberInformation& info) : ui::Dialog(169, "部材情報"), v_(info)
{
    begin_group("部材情報");
    edit(1311, "部材番号", 6, true);
    next_row();
    edit(1107, "節点番号", 6, true);
    note(*this, "--");
    edit(1108, {}, 6, true);
    next_row();
    edit(1110, "端部状態", 6, true);
    note(*this, "--");
    edit(1111, {}, 6, true);
    next_row();
    edit(1312, "ｸﾞﾙｰﾌﾟ番号", 6, true);
    edit(1313, "要素番号", 6, true);
    next_row();
    edit(1146, "層", 6, true);
    edit(1062, "Ｘ軸", 6, true);
    edit(1148, "Ｙ軸", 6, true);
    next_row();
    edit(1109, "部材ﾀｲﾌﾟ", 18, true);
    edit(1145, "解析", 8, true);
    end_group();
    next_row();
    button(ui::IDOK, "OK");
    enable(1110, false);
    enable(1111, false);
    enable(1145, false);
}

void MemberInformationDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1311, v_.member);
    ui::ddx_int(dx, 1107, v_.nodeI);
    ui::ddx_int(dx, 1108, v_.nodeJ);
    ui::ddx_text(dx, 1110, v_.endI);
    ui::ddx_text(dx, 1111, v_.endJ);
    ui::ddx_int(dx, 1312, v_.group);
    ui::ddx_int(dx, 1313, v_.element);
    ui::ddx_int(dx, 1146, v_.story);
    ui::ddx_int(dx, 1062, v_.xAxis);
    ui::ddx_int(dx, 1148, v_.yAxis);
    ui::ddx_text(dx, 1109, v_.kind);
    ui::ddx_text(dx, 1145, v_.analysis);
}

}  // namespace sm::app
