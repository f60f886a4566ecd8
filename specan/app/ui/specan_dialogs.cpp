// specan/app/ui/specan_dialogs.cpp, namespace sa::app
#include "specan/app/ui/specan_dialogs.h"

#include <QComboBox>

#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace sa::app {

// Builds the settings dialogs control by control and moves their values between the controls and
// plain structs. Each constructor but the last registers an exchange that ties control ids to
// struct fields; update_data(true) reads the controls into the struct and update_data(false)
// writes it back. The struct is held by reference, so it must outlive the dialog, and ids must
// agree between creation and exchange. The Fourier and response dialogs add checks on OK: a
// refusal returns without end(), which keeps the dialog open.
const char* const STOP_MOTION_COLOURS[6] = {"黄色 細", "黄色 太", "赤色 細", "赤色 太", "青色 細", "青色 太"};

namespace {

constexpr const char* SAMPLE_COUNT_WRONG = "!! 使用サンプル数が不適切です。";
constexpr const char* SAMPLE_TIMES_WRONG = "!! ストップモーションの時刻設定が不適切です。";

void refuse(const char* message) { ui::message_box(message, ui::MB_OK, "VARDO"); }

}  // namespace

FourierDialog::FourierDialog(FourierInput& v, QWidget* parent)
    : ui::Dialog(130, "フーリエスペクトルウインドウのデータ設定", parent), v_(v)
{
    begin_group("解析データ数と増分時間");
    edit(1009, "全ステップ数", 10, true);
    next_row();
    edit(1008, "増分時間", 10, true);
    end_group();
    next_row();
    begin_group("解析対象データの設定");
    edit(1006, "解析範囲", 10);
    next_row();
    edit(1005, "STEP from", 10);
    label("SEC.");
    end_group();
    next_row();
    edit(1007, "スペクトルウインドウのバンド幅", 8);
    label("Hz");
    next_row();
    begin_group("スペクトルウインドウの適用");
    radio(1011, "なし", true);
    radio(1012, "Parzen type");
    end_group();
    next_row();
    begin_group("速度、変位を積分する際のフィルターの有無");
    radio(1031, "なし", true);
    radio(1032, "倉田のフィルター");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1009, v_.totalSteps);
        ui::ddx_real(dx, 1008, v_.timeStep);
        ui::ddx_number(dx, 1006, v_.points, MSG_FIELD_POINTS);
        ui::ddx_number(dx, 1005, v_.startTime, MSG_FIELD_START_TIME);
        ui::ddx_number(dx, 1007, v_.bandWidth, MSG_FIELD_BAND_WIDTH);
        ui::ddx_radio(dx, 1011, v_.window);
        ui::ddx_radio(dx, 1031, v_.filter);
    });
}

void FourierDialog::on_ok()
{
    // The exchange writes into the caller's struct before fourier_refusal looks at it, so v_
    // already holds a refused value while the message is up.
    if (!update_data(true)) return;
    if (const std::string m = fourier_refusal(v_); !m.empty()) {
        refuse(m.c_str());
        return;
    }
    end(ui::IDOK);
}

ResponseDialog::ResponseDialog(ResponseInput& v, QWidget* parent)
    : ui::Dialog(131, "応答スペクトルデータの設定", parent), v_(v)
{
    groups_beside();
    begin_group("応答スペクトルの分解幅の設定");
    label("");   // over the boundaries' names
    label("周期分解幅（秒）");
    label("間隔（秒）");
    // Eleven boundaries enclose ten intervals, so the last row has no second edit. Ids run on
    // without a gap: 1010 to 1020 for T0 to T10, 1021 to 1030 for the intervals; k = 3 gives 1013
    // for T3 and 1024 for the step from T3 to T4.
    for (int k = 0; k < 11; ++k) {
        next_row();
        edit(1010 + k, "T" + std::to_string(k), 8);
        if (k < 10) edit(1021 + k, {}, 8);
    }
    end_group();
    begin_group("解析減衰定数の設定");
    label("減衰係数　(%)");
    for (int k = 0; k < 6; ++k) {
        next_row();
        edit(1031 + k, {}, 8);
    }
    next_row();
    begin_group("分解能の変更");
    check(1037, "長周期用に変更");
    end_group();
    end_group();
    begin_group("アニメーションサンプル処理");
    check(1055, "ストップモーション使用");
    next_row();
    edit(1044, "採用サンプル数", 6);
    next_row();
    edit(1056, "平滑秒数", 6);
    next_row();
    label("サンプル位置(秒)   表示色");
    // The ten times end at 1054, just below the check box 1055 and the smoothing edit 1056, which
    // is why the colour lists start at 1057. They are created empty and get their texts in
    // sample_count_changed.
    for (int k = 0; k < 10; ++k) {
        next_row();
        edit(1045 + k, {}, 8);
        combo(1057 + k, {}, {});
    }
    end_group();
    next_row();
    ok_cancel();

    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 11; ++k)
            ui::ddx_number(dx, 1010 + k, v_.bounds[std::size_t(k)],
                           "エラー：周期分解幅 T" + std::to_string(k) + " は数値を入力して下さい");
        for (int k = 0; k < 10; ++k)
            ui::ddx_number(dx, 1021 + k, v_.steps[std::size_t(k)],
                           "エラー：間隔（秒）T" + std::to_string(k) + "〜T" + std::to_string(k + 1) +
                               " は数値を入力して下さい");
        for (int k = 0; k < 6; ++k)
            ui::ddx_number(dx, 1031 + k, v_.dampingPercent[std::size_t(k)], MSG_FIELD_DAMPING);
        ui::ddx_check(dx, 1037, v_.longPeriod);
        ui::ddx_check(dx, 1055, v_.stopMotion);
        ui::ddx_int(dx, 1044, v_.sampleCount);
        // Zero passes here because it is the normal count without stop motion; on_ok refuses it
        // once the check box is on.
        ui::ddv_range(dx, v_.sampleCount, 0, 10);
        ui::ddx_real(dx, 1056, v_.smoothing);
        for (int k = 0; k < 10; ++k) {
            ui::ddx_real(dx, 1045 + k, v_.times[std::size_t(k)]);
            ui::ddx_combo_index(dx, 1057 + k, v_.colours[std::size_t(k)]);
        }
    });
    on_button(1037, [this] {
        // Reading first puts the new tick into v_.longPeriod, which picks the table, and saves the
        // other edits, which the write-back would otherwise overwrite with old values.
        update_data(true);
        load_period_table(v_, v_.longPeriod);
        update_data(false);
    });
    on_button(1055, [this] {
        update_data(true);
        enable(1044, v_.stopMotion != 0);
        enable(1056, v_.stopMotion != 0);
        update_data(false);
    });
    on_change(1044, [this] { sample_count_changed(); });
}

void ResponseDialog::enable_rows(int count)
{
    for (int k = 0; k < 10; ++k) {
        enable(1045 + k, k < count);
        enable(1057 + k, k < count);
    }
}

bool ResponseDialog::on_init()
{
    // Stop motion starts afresh at each opening, while the period table, dampings and sample times
    // are not reset here. A colour of -1 means none chosen; on_ok turns it into 0.
    v_.sampleCount = 0;
    v_.smoothing = 0.0f;
    v_.stopMotion = 0;
    v_.colours.fill(-1);
    const bool ok = ui::Dialog::on_init();
    enable(1044, false);
    enable(1056, false);
    enable_rows(0);
    return ok;
}

void ResponseDialog::sample_count_changed()
{
    // Only a count that reads: the range check's own message comes with OK.
    const std::optional<long long> count = ui::parse_integer(text(1044));
    // All rows go off first, so an emptied, unreadable or out-of-range count leaves none to type
    // in; a count of 3 then switches on rows 0 to 2.
    enable_rows(0);
    if (!count) return;
    if (*count < 1 || *count > 10) {
        refuse(SAMPLE_COUNT_WRONG);
        return;
    }
    v_.sampleCount = int(*count);
    for (int k = 0; k < v_.sampleCount; ++k) {
        const int id = 1057 + k;
        enable(1045 + k, true);
        enable(id, true);
        // Filled only when empty, so a second change of the count does not add the six texts
        // again. The colour of each row in use goes back to the first one every time.
        if (auto* box = dynamic_cast<QComboBox*>(control(id)); box && box->count() == 0)
            for (const char* c : STOP_MOTION_COLOURS) box->addItem(ui::to_q(c));
        set_combo_index(id, 0);
    }
}

void ResponseDialog::on_ok()
{
    if (!update_data(true)) return;
    if (const char* m = damping_refusal(v_.dampingPercent)) {
        refuse(m);
        return;
    }
    if (const std::string m = response_table_refusal(v_); !m.empty()) {
        refuse(m.c_str());
        return;
    }
    // Cleared before copying, so slots past acceptedCount hold zero and no sample of an earlier OK
    // survives.
    v_.acceptedTimes.fill(0.0f);
    v_.acceptedColours.fill(0);
    if (!v_.stopMotion) {
        v_.acceptedCount = 0;
        end(ui::IDOK);
        return;
    }
    if (v_.sampleCount < 1 || v_.sampleCount > 10) {
        refuse(SAMPLE_COUNT_WRONG);
        return;
    }
    // Starting below zero lets the first sample stand at 0 s. Times must then strictly rise: 0, 2,
    // 5 is accepted, 0, 2, 2 is refused at the third.
    float previous = -1.0f;
    for (int k = 0; k < v_.sampleCount; ++k) {
        const float t = v_.times[std::size_t(k)];
        // The lists are not editable, so each has a colour chosen.
        if (t <= previous) {
            refuse(SAMPLE_TIMES_WRONG);
            return;
        }
        previous = t;
    }
    v_.acceptedCount = v_.sampleCount;
    for (int k = 0; k < v_.sampleCount; ++k) {
        v_.acceptedTimes[std::size_t(k)] = v_.times[std::size_t(k)];
        v_.acceptedColours[std::size_t(k)] = std::max(0, v_.colours[std::size_t(k)]);
    }
    end(ui::IDOK);
}

GraphDialog::GraphDialog(GraphInput& v, QWidget* parent) : ui::Dialog(133, "グラフの変更", parent), v_(v)
{
    begin_group("地震波形");
    radio(1028, "加速度", true);
    radio(1029, "速度");
    radio(1030, "変位");
    end_group();
    next_row();
    begin_group("スペクトルグラフの選択");
    radio(1015, "周期表現", true);
    radio(1016, "振動数表現");
    next_row();
    edit(1018, "表示最大振動数", 8);
    label("Hz");
    end_group();
    next_row();
    begin_group("応答スペクトル横軸");
    // The ids are not consecutive (1047, then 1012) and the exchange names just the first, so the
    // order of these two calls matters. The view loads the value from linearPeriodAxis.
    radio(1047, "対数表示", true);
    radio(1012, "通常表示");
    end_group();
    next_row();
    begin_group("目盛変更（０：自動スケール）");
    edit(1021, "フーリエスペクトルの最大値", 10);
    next_row();
    edit(1022, "加速度応答スペクトルの最大値", 10);
    next_row();
    edit(1023, "速度応答スペクトルの最大値", 10);
    next_row();
    edit(1024, "変位応答スペクトルの最大値", 10);
    end_group();
    next_row();
    begin_group("規準化応答スペクトルに変更");
    check(1025, "加速度応答スペクトル");
    check(1026, "速度応答スペクトル");
    check(1027, "変位応答スペクトル");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1028, v_.waveKind);
        ui::ddx_radio(dx, 1015, v_.fourierAxis);
        ui::ddx_real(dx, 1018, v_.maxFrequency);
        ui::ddx_radio(dx, 1047, v_.responseAxis);
        for (int k = 0; k < 4; ++k) ui::ddx_real(dx, 1021 + k, v_.axisMax[std::size_t(k)]);
        ui::ddx_check(dx, 1025, v_.normaliseAcc);
        ui::ddx_check(dx, 1026, v_.normaliseVel);
        ui::ddx_check(dx, 1027, v_.normaliseDisp);
    });
}

CsvDialog::CsvDialog(CsvInput& v, QWidget* parent) : ui::Dialog(134, "ファイル出力データセット", parent), v_(v)
{
    begin_group("コメント入力");
    multiline_edit(1030, 40, 4);
    end_group();
    next_row();
    begin_group("出力パラメータ");
    edit(1033, "増分時間", 10, true);
    label("秒");
    next_row();
    edit(1034, "サンプル個数", 10, true);
    end_group();
    next_row();
    ok_cancel();
    // Only the comment matters on the way back: the view fills the other two fields just before
    // opening and writes the file from the document's own step and count.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1030, v_.comment);
        ui::ddx_real(dx, 1033, v_.timeStep);
        ui::ddx_int(dx, 1034, v_.count);
    });
}

AnimationStartDialog::AnimationStartDialog(QWidget* parent) : ui::Dialog(135, "アニメーションスタート", parent)
{
    label("応答スペクトルのアニメーションを開始します。");
    next_row();
    ok_cancel();
}

}  // namespace sa::app
