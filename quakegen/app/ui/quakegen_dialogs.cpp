// quakegen/app/ui/quakegen_dialogs.cpp, namespace qg::app
#include "quakegen/app/ui/quakegen_dialogs.h"

#include <algorithm>

#include <QLineEdit>

#include "platform/ui/asker.h"
#include "quakegen/app/ui/file_choice.h"
#include "quakegen/core/design_spectra.h"
#include "waves/wave_file.h"

namespace qg::app {

namespace {

// Controls of the parameter dialog.
enum : int {
    // The numbers do not follow the order of the buttons on screen: R_OSAKI (1035) comes first and
    // R_ANNAKA (1032) second. A stored choice therefore cannot be turned into an id by adding it
    // to the first id; on_init uses tables for that.
    E_DISTANCE = 1027, E_ALPHA2 = 1009, E_MAGNITUDE = 1026, E_LIMIT = 1010, E_DEPTH = 1011, E_COUNT = 1028,
    C_ALPHA1 = 1052, C_ALPHA2 = 1055, C_ALPHA3 = 1056, E_ALPHA1 = 1012, E_ALPHA3 = 1013,
    R_OR = 1053, R_AND = 1054, R_NO_CORRECTION = 1045, R_CORRECTION = 1046,
    R_RANDOM = 1048, R_DIFFERENCE = 1049, R_RECORD = 1051, E_DAMPING = 1057,
    R_LEVEL1 = 1061, R_LEVEL2 = 1062, R_HORIZONTAL = 1059, R_VERTICAL = 1060, E_ACTIVITY = 1063,
    R_REGION1 = 1064, R_REGION2 = 1065, R_REGION3 = 1066, R_DAMAGE = 1067, R_SAFETY = 1068,
    R_COUNT_FIRST = 1072, R_STEP_FIRST = 1073, R_BOTH = 1074, E_DT = 1071, E_ZONE = 1075,
    R_SEED_AUTO = 1076, R_SEED_GIVEN = 1077, E_SEED = 1078,
    R_OSAKI = 1035, R_ANNAKA = 1032, R_OSAKI_NUCLEAR = 1033, R_BSL = 1034, R_CENTER = 1036, R_ARBITRARY = 1037,
};

}  // namespace

// Lays out the controls, sets a starting enable state, binds fields to v_ and routes the buttons
// that change other controls to handle(). What the values themselves enable is settled later, in
// on_init.
ParameterDialog::ParameterDialog(ParameterInput& values, QWidget* parent)
    : ui::Dialog(130, "パラメータの設定", parent), v_(values)
{
    groups_beside();
    begin_group("スペクトルの選択");
    // The last argument, true, marks the first button of a set, and the exchange below names each
    // set by that button. The stored value is the button's place in its set from 0, so moving a
    // radio() call changes what a stored number means.
    radio(R_OSAKI, "大崎スペクトル（一般建築用）", true);
    next_row();
    radio(R_ANNAKA, "安中スペクトル");
    next_row();
    radio(R_OSAKI_NUCLEAR, "大崎スペクトル（原子力用）");
    next_row();
    radio(R_BSL, "建築基準法");
    next_row();
    radio(R_CENTER, "建築センター");
    next_row();
    radio(R_ARBITRARY, "任意スペクトル");
    end_group();
    begin_group("解析パラメータ");
    radio(R_COUNT_FIRST, "個数優先", true);
    radio(R_STEP_FIRST, "増分時間優先");
    radio(R_BOTH, "両者考慮");
    next_row();
    edit(E_COUNT, "解析データ個数", 8);
    next_row();
    edit(E_DT, "増分時間", 8);
    next_row();
    edit(E_LIMIT, "収束最大回数", 8);
    next_row();
    edit(E_MAGNITUDE, "マグニチュード", 8);
    next_row();
    edit(E_DISTANCE, "震央から現地点までの距離", 8);
    next_row();
    edit(E_DEPTH, "震源深さ", 8);
    end_group();
    next_row();
    groups_beside();
    begin_group("設計用スペクトルの補正");
    radio(R_NO_CORRECTION, "減衰５％補正なし", true);
    next_row();
    radio(R_CORRECTION, "補正（減衰入力）");
    next_row();
    edit(E_DAMPING, "減衰定数", 8);
    end_group();
    begin_group("位相の設定方法");
    radio(R_RANDOM, "乱数使用", true);
    radio(R_DIFFERENCE, "位相差分");
    radio(R_RECORD, "地震位相");
    next_row();
    // A second set inside the same group box: true starts a new count here, so the seed choice is
    // held apart from the phase choice above, in v_.seedMode rather than v_.phaseMethod.
    radio(R_SEED_AUTO, "自動生成", true);
    radio(R_SEED_GIVEN, "種入力");
    next_row();
    edit(E_SEED, "種", 8);
    end_group();
    next_row();
    groups_beside();
    begin_group("地震波");
    radio(R_LEVEL1, "レベル１", true);
    radio(R_LEVEL2, "レベル２");
    next_row();
    radio(R_HORIZONTAL, "水平動", true);
    radio(R_VERTICAL, "上下動");
    next_row();
    radio(R_REGION1, "地域１", true);
    radio(R_REGION2, "地域２");
    radio(R_REGION3, "地域３");
    next_row();
    radio(R_DAMAGE, "損傷限界", true);
    radio(R_SAFETY, "安全限界");
    next_row();
    edit(E_ACTIVITY, "活動度", 8);
    next_row();
    edit(E_ZONE, "地域係数Z", 8);
    end_group();
    begin_group("判定条件の設定");
    check(C_ALPHA1, "最小スペクトル比 α1");
    label("≧");
    edit(E_ALPHA1, {}, 8);
    next_row();
    check(C_ALPHA2, "変動係数 α2");
    label("≦");
    edit(E_ALPHA2, {}, 8);
    next_row();
    check(C_ALPHA3, "平均値の誤差 α3");
    label("≦");
    edit(E_ALPHA3, {}, 8);
    next_row();
    radio(R_OR, "OR仕様", true);
    radio(R_AND, "AND仕様");
    end_group();
    next_row();
    ok_cancel();

    // Starting state only. on_init reworks it from the values, but a spectrumKind outside 0 to 5
    // or a sizePriority outside 0 to 2 is passed over there, and the related fields then stay as
    // they are left here.
    for (int id : {E_COUNT, E_ALPHA2, E_ALPHA3, E_DAMPING, R_HORIZONTAL, R_VERTICAL, R_LEVEL1, R_LEVEL2, E_ACTIVITY,
                   R_REGION1, R_REGION2, R_REGION3, R_DAMAGE, R_SAFETY, E_ZONE})
        enable(id, false);

    // A text that is no number is refused with its field's own message.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_number(dx, E_DISTANCE, v_.distance, MSG_FIELD_DISTANCE);
        ui::ddx_number(dx, E_ALPHA2, v_.alpha2Max, MSG_FIELD_ALPHA2);
        ui::ddx_number(dx, E_MAGNITUDE, v_.magnitude, MSG_FIELD_MAGNITUDE);
        ui::ddx_number(dx, E_LIMIT, v_.iterationLimit, MSG_ITERATION_LIMIT);
        ui::ddx_radio(dx, R_OSAKI, v_.spectrumKind);   // the buttons in the kinds' order
        ui::ddx_number(dx, E_DEPTH, v_.depth, MSG_FIELD_DEPTH);
        ui::ddx_number(dx, E_COUNT, v_.count, MSG_FIELD_COUNT);
        ui::ddx_check(dx, C_ALPHA1, v_.alpha1On);
        ui::ddx_check(dx, C_ALPHA2, v_.alpha2On);
        ui::ddx_check(dx, C_ALPHA3, v_.alpha3On);
        ui::ddx_number(dx, E_ALPHA1, v_.alpha1Min, MSG_FIELD_ALPHA1);
        ui::ddx_number(dx, E_ALPHA3, v_.alpha3Max, MSG_FIELD_ALPHA3);
        // Bound by the first button of the set: 0 is R_OR and 1 is R_AND.
        ui::ddx_radio(dx, R_OR, v_.criteriaMode);
        ui::ddx_radio(dx, R_NO_CORRECTION, v_.dampingCorrection);
        ui::ddx_radio(dx, R_RANDOM, v_.phaseMethod);
        ui::ddx_number(dx, E_DAMPING, v_.dampingPercent, MSG_FIELD_DAMPING);
        ui::ddx_radio(dx, R_LEVEL1, v_.level);
        ui::ddx_radio(dx, R_HORIZONTAL, v_.component);
        ui::ddx_number(dx, E_ACTIVITY, v_.activity, MSG_FIELD_ACTIVITY);
        ui::ddx_radio(dx, R_REGION1, v_.region);
        ui::ddx_radio(dx, R_DAMAGE, v_.limitState);
        ui::ddx_radio(dx, R_COUNT_FIRST, v_.sizePriority);
        ui::ddx_number(dx, E_DT, v_.dt, MSG_FIELD_STEP);
        ui::ddx_number(dx, E_ZONE, v_.zoneFactor, MSG_FIELD_ZONE);
        ui::ddx_radio(dx, R_SEED_AUTO, v_.seedMode);
        ui::ddx_number(dx, E_SEED, v_.seed, MSG_FIELD_SEED);
    });

    // Only buttons that change other controls or values are routed. The rest, such as the regions
    // and phase methods, are simply read by the exchange. The id is captured by value because the
    // loop variable is gone by the time a button is pressed.
    for (int id : {R_OSAKI, R_ANNAKA, R_OSAKI_NUCLEAR, R_BSL, R_CENTER, R_ARBITRARY, R_NO_CORRECTION, R_CORRECTION,
                   C_ALPHA1, C_ALPHA2, C_ALPHA3, R_LEVEL1, R_LEVEL2, R_COUNT_FIRST, R_STEP_FIRST, R_BOTH})
        on_button(id, [this, id] { handle(id); });
}

void ParameterDialog::enable_all(std::initializer_list<int> ids, bool on)
{
    for (int id : ids) enable(id, on);
}

// Builds the same dialog and also keeps the address of the state, which makes on_ok test the
// values with parameter_dialog_refusal instead of parameter_refusal. The state must outlive the
// dialog.
ParameterDialog::ParameterDialog(ParameterInput& values, const QuakegenState& state, QWidget* parent)
    : ParameterDialog(values, parent)
{
    state_ = &state;
}

// Calls kind_enables and not kind_handler, because the latter also writes a kind's default count
// or step and would replace the values the dialog was opened with.
bool ParameterDialog::on_init()
{
    // The values in force as they are: only what each of them enables.
    const bool ok = ui::Dialog::on_init();
    // Both tables are in the order of the radio() calls, so the stored choice is the index:
    // spectrumKind 3 gives R_BSL and sizePriority 1 gives R_STEP_FIRST. The range tests keep a
    // value outside the table from indexing it.
    static const int kinds[] = {R_OSAKI, R_ANNAKA, R_OSAKI_NUCLEAR, R_BSL, R_CENTER, R_ARBITRARY};
    if (v_.spectrumKind >= 0 && v_.spectrumKind < 6) kind_enables(kinds[v_.spectrumKind]);
    static const int priorities[] = {R_COUNT_FIRST, R_STEP_FIRST, R_BOTH};
    if (v_.sizePriority >= 0 && v_.sizePriority < 3) handle(priorities[v_.sizePriority]);
    // Must follow kind_enables, which switches E_DAMPING off for every kind. It comes back on when
    // the correction is chosen, except for R_ANNAKA, whose correction buttons are themselves
    // disabled.
    if (v_.spectrumKind != SPECTRUM_ANNAKA) enable(E_DAMPING, v_.dampingCorrection == 1);
    // Each handler reads its box from the control, so this has to come after the base on_init
    // above.
    for (int id : {C_ALPHA1, C_ALPHA2, C_ALPHA3}) handle(id);
    return ok;
}

// The fields are read into v_ before they are tested, so the refusal sees what was typed. A null
// message means the values are accepted; any other is shown and the dialog stays open for
// correction.
void ParameterDialog::on_ok()
{
    if (!update_data(true)) return;
    if (const char* m = state_ ? parameter_dialog_refusal(*state_, v_) : parameter_refusal(v_)) {
        ui::message_box(m);
        return;
    }
    end(ui::IDOK);
}

// Sets enable states only and changes no value, which is why on_init can use it too. Each kind
// sets the same 21 controls, some on and the rest off, so the result does not depend on the kind
// chosen before. A control added to one case needs an entry in the others as well.
void ParameterDialog::kind_enables(int id)
{
    // Used whole only by the first case. R_BSL and R_CENTER split these controls between on and
    // off, so they write out their own lists.
    const std::initializer_list<int> soil_wave = {R_HORIZONTAL, R_VERTICAL, R_LEVEL1, R_LEVEL2, E_ACTIVITY,
                                                  R_REGION1, R_REGION2, R_REGION3, R_DAMAGE, R_SAFETY};
    switch (id) {
    case R_OSAKI:
    case R_ANNAKA:
    case R_OSAKI_NUCLEAR:
    case R_ARBITRARY:
        enable_all({E_LIMIT, E_MAGNITUDE, E_DEPTH, E_DISTANCE, R_NO_CORRECTION, R_CORRECTION, R_RANDOM,
                    R_DIFFERENCE, R_RECORD}, true);
        enable_all({E_DAMPING, E_ZONE}, false);
        enable_all(soil_wave, false);
        // Has to come after the shared list above, which has just enabled both correction buttons.
        if (id == R_ANNAKA) enable_all({R_NO_CORRECTION, R_CORRECTION}, false);
        return;
    case R_BSL:
        enable_all({E_LIMIT, R_NO_CORRECTION, R_CORRECTION, R_RANDOM, R_DIFFERENCE, R_RECORD, R_DAMAGE, R_SAFETY,
                    E_ZONE}, true);
        enable_all({E_MAGNITUDE, E_DEPTH, E_DISTANCE, E_DAMPING, R_HORIZONTAL, R_VERTICAL, R_LEVEL1, R_LEVEL2,
                    E_ACTIVITY, R_REGION1, R_REGION2, R_REGION3}, false);
        return;
    case R_CENTER:
        enable_all({E_LIMIT, R_NO_CORRECTION, R_CORRECTION, R_RANDOM, R_DIFFERENCE, R_RECORD, R_HORIZONTAL,
                    R_VERTICAL, R_LEVEL1, R_LEVEL2, E_ACTIVITY, R_REGION1, R_REGION2, R_REGION3}, true);
        enable_all({E_MAGNITUDE, E_DEPTH, E_DISTANCE, E_DAMPING, R_DAMAGE, R_SAFETY, E_ZONE}, false);
        return;
    default: return;
    }
}

// What a click on a spectrum kind does: first the enables, then the kind's own count or step. The
// nested handle() call ends at once, since the size buttons only switch E_COUNT and E_DT.
void ParameterDialog::kind_handler(int id)
{
    kind_enables(id);
    // An arbitrary spectrum brings no defaults: count, step and priority stay as they are.
    if (id == R_ARBITRARY) return;
    // Takes in what has been typed before the defaults are set, because update_data(false) at the
    // end rewrites the fields from v_ and would otherwise undo unsaved typing. If a field does not
    // read, the enables have changed but no default is applied.
    if (!update_data(true)) return;
    switch (id) {
    case R_OSAKI:
    case R_ANNAKA:
    case R_OSAKI_NUCLEAR:
        v_.sizePriority = 0;
        v_.count = 4096;
        handle(R_COUNT_FIRST);
        break;
    case R_BSL:
        v_.sizePriority = 1;
        v_.dt = 0.005f;
        handle(R_STEP_FIRST);
        break;
    case R_CENTER:
        v_.sizePriority = 0;
        // The level is the one just read from the buttons and counts from 0, so 1 is R_LEVEL2 and
        // gives 8192 points; R_LEVEL1 gives 4096.
        v_.count = v_.level == 1 ? 8192 : 4096;
        handle(R_COUNT_FIRST);
        break;
    default: return;
    }
    update_data(false);
}

// Reaction to one button, called by clicks and also directly by on_init and kind_handler to bring
// the enables in line with a value set in code.
void ParameterDialog::handle(int id)
{
    switch (id) {
    case R_OSAKI:
    case R_ANNAKA:
    case R_OSAKI_NUCLEAR:
    case R_BSL:
    case R_CENTER:
    case R_ARBITRARY: kind_handler(id); return;
    case R_NO_CORRECTION: enable(E_DAMPING, false); return;
    case R_CORRECTION: enable(E_DAMPING, true); return;
    // Asks the control and not v_, because a click alone does not run the exchange and v_ may
    // still hold the earlier state.
    case C_ALPHA1: enable(E_ALPHA1, checked(C_ALPHA1) == 1); return;
    case C_ALPHA2: enable(E_ALPHA2, checked(C_ALPHA2) == 1); return;
    case C_ALPHA3: enable(E_ALPHA3, checked(C_ALPHA3) == 1); return;
    // A click on a level replaces the count, typed or not, and returns to count priority: R_LEVEL1
    // gives 2048 and R_LEVEL2 gives 8192. As in kind_handler, fields are read first and written
    // back last so that other typing survives.
    case R_LEVEL1:
    case R_LEVEL2:
        if (!update_data(true)) return;
        v_.sizePriority = 0;
        v_.count = id == R_LEVEL1 ? 2048 : 8192;
        handle(R_COUNT_FIRST);
        update_data(false);
        return;
    case R_COUNT_FIRST:
        enable(E_COUNT, true);
        enable(E_DT, false);
        return;
    case R_STEP_FIRST:
        enable(E_COUNT, false);
        enable(E_DT, true);
        return;
    case R_BOTH:
        enable(E_COUNT, true);
        enable(E_DT, true);
        return;
    default: return;
    }
}

OutputDialog::OutputDialog(OutputValues& values, QWidget* parent)
    : ui::Dialog(132, "出力データの設定", parent), v_(values)
{
    // Pairs of groups side by side, so that the dialog fits a laptop's
    // screen without scrolling to its registration.
    groups_beside();
    begin_group("解析データ");
    edit(1033, "dt:", 10, true);
    next_row();
    edit(1034, "NN:", 10, true);
    end_group();
    begin_group("ファイル出力のためのデータ");
    edit(1035, "dt:", 10);
    next_row();
    edit(1036, "NN:", 10);
    end_group();
    if (!v_.note.empty()) {
        next_row();
        span_next(0);
        label(v_.note);
    }
    next_row();
    span_next(0);
    begin_group("ファイルの第一行目に出力されるコメント");
    multiline_edit(1030, 50, 2);
    end_group();
    next_row();
    groups_beside();
    begin_group("出力する地震波");
    radio(1031, "基盤の地震波", true);
    edit(1039, {}, 10, true);
    next_row();
    radio(1032, "対象層の地震波");
    edit(1040, {}, 10, true);
    next_row();
    span_next(0);
    // Left empty here; show_peaks fills it through its id whenever the step or count changes.
    label({}, PEAK_NOTE);
    end_group();
    begin_group("振幅の調整");
    radio(1041, "なし", true);
    radio(1042, "あり");
    next_row();
    edit(1043, "最大加速度", 10);
    end_group();
    next_row();
    span_next(0);
    begin_group("重ね合わせ");
    check(1318, "重ね合わせを行う");
    next_row();
    edit(1319, "開始時刻", 10);
    edit(1320, "最大加速度", 10);
    next_row();
    button(1321, "ファイル参照");
    edit(1322, "ファイル名称", 30, true);
    end_group();
    next_row();
    span_next(0);
    begin_group("解析ケースへの登録");
    check(REGISTER, "書き出した地震波を解析ケースの X 方向の地震波（xeathf）として登録する");
    next_row();
    button(CASE_CHOICE, "解析ケース参照");
    edit(CASE_FILE, "解析ケースのファイル", 40);
    end_group();
    next_row();
    ok_cancel();
    // Field 1322 is switched off here and not enabled again in this class: it displays the name of
    // the file picked with button 1321, while 1319 to 1321 follow the superposition box.
    for (int id : {1043, 1319, 1320, 1321, 1322}) enable(id, false);
    on_button(CASE_CHOICE, [this] { choose_case_file(); });
    on_button(1041, [this] { enable(1043, false); });
    on_button(1042, [this] { enable(1043, true); });
    on_button(1318, [this] { superpose_switched(); });
    on_button(1321, [this] { choose_superpose_file(); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1033, v_.analysisStep);
        ui::ddx_number(dx, 1035, v_.in.outputStep, MSG_FIELD_OUTPUT_STEP);
        ui::ddx_int(dx, 1034, v_.analysisCount);
        ui::ddx_number(dx, 1036, v_.in.outputCount, MSG_FIELD_OUTPUT_COUNT);
        ui::ddx_text(dx, 1030, v_.in.comment);
        ui::ddx_radio(dx, 1031, v_.in.waveChoice);
        ui::ddx_real(dx, 1039, v_.bedrockPeak);
        ui::ddx_real(dx, 1040, v_.layerPeak);
        ui::ddx_number(dx, 1043, v_.in.targetPeak, MSG_FIELD_OUTPUT_PEAK);
        ui::ddx_radio(dx, 1041, v_.in.adjust);
        ui::ddx_number(dx, 1319, v_.in.superposeStart, MSG_FIELD_SUPERPOSE_START);
        ui::ddx_number(dx, 1320, v_.in.superposePeak, MSG_FIELD_SUPERPOSE_PEAK);
        ui::ddx_text(dx, 1322, v_.in.superposeShownName);
        ui::ddx_check(dx, 1318, v_.in.superpose);
        ui::ddx_check(dx, REGISTER, v_.registerWave);
        ui::ddx_text(dx, CASE_FILE, v_.caseFile);
    });
    on_change(1035, [this] { show_peaks(); });
    on_change(1036, [this] { show_peaks(); });
}

// show_peaks reads the text of fields 1035 and 1036, so it runs after the base on_init.
bool OutputDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    enable(1043, v_.in.adjust == 1);
    for (int id : {1319, 1320, 1321}) enable(id, v_.in.superpose == 1);
    show_peaks();
    return ok;
}

// Works out the peaks of both waves for the typed output step and count, and shows them with a
// note. It writes its own fields directly instead of running the exchange, so the field being
// typed in is not rewritten. Without a state there is no wave to measure and nothing changes.
void OutputDialog::show_peaks()
{
    if (!v_.state) return;
    // The fields as typed, without the exchange's messages: a step or count
    // being typed shows no peak until it reads.
    const std::optional<double> step = ui::parse_real(text(1035));
    const std::optional<long long> count = ui::parse_integer(text(1036));
    // Step and count must both read, or both become 0: "0.01" with "4096" gives dt 0.01 and n
    // 4096, but "0.01" with "0" gives 0 and 0. The count is tested as a long long, before it is
    // narrowed to int.
    const bool readable = step && count && *count >= 1 && *count <= WAVE_LONGEST;
    const float dt = readable ? float(*step) : 0.0f;
    const int n = readable ? int(*count) : 0;
    // The second argument picks the wave, 0 for the bedrock and 1 for the target layer. The peaks
    // are kept in v_ as well as shown, because the exchange covers fields 1039 and 1040 too.
    v_.bedrockPeak = output_peak(*v_.state, 0, dt, n);
    v_.layerPeak = output_peak(*v_.state, 1, dt, n);
    set_text(1039, ui::real_text(v_.bedrockPeak, ui::FLOAT_DIGITS));
    set_text(1040, ui::real_text(v_.layerPeak, ui::FLOAT_DIGITS));
    std::string note = output_peak_note(v_.analysisBedrockPeak, v_.bedrockPeak);
    // The line break is added only when a bedrock note stands before it, so a layer note alone
    // starts on the first line, and with neither note the label is cleared.
    if (const std::string layer = output_peak_note(v_.analysisLayerPeak, v_.layerPeak); !layer.empty())
        note += (note.empty() ? "" : "\n") + std::string("対象層: ") + layer;
    set_text(PEAK_NOTE, note);
}

// The exchange brings the box's new state into v_ before it is tested. If another field does not
// read, the enables stay as they were.
void OutputDialog::superpose_switched()
{
    if (!update_data(true)) return;
    for (int id : {1319, 1320, 1321}) enable(id, v_.in.superpose == 1);
}

void OutputDialog::choose_superpose_file()
{
    const std::optional<std::string> path =
        choose_dat_file(false, "Earthquake files (*.dat)|*.dat|All files|*.*||");
    if (!path) return;
    if (const char* m = chosen_path_refusal(*path)) {
        ui::message_box(m);
        ui::message_box("エラー：重ね合わせ用の地震波ファイルが開けません");
        return;
    }
    // Reads the typed fields before the path is stored, so that update_data(false) below does not
    // put old values over them. The full path has no field of its own; only the bare name is
    // shown, in 1322.
    if (!update_data(true)) return;
    v_.in.superposePath = *path;
    v_.in.superposeShownName = bare_file_name(*path);
    update_data(false);
}

// Picks the case file in which the written wave is to be registered. Choosing one also ticks the
// registration box; cancelling or an empty path leaves both as they were.
void OutputDialog::choose_case_file()
{
    if (!update_data(true)) return;
    ui::FileRequest r;
    r.filter = "解析ケース (*.ctl)|*.ctl||";
    r.default_ext = "ctl";
    // Opens the file dialog where the current case lies: "cases/a/run.ctl" gives the folder
    // "cases/a/", slash included. A name without a slash sets no folder.
    const std::size_t slash = v_.caseFile.rfind('/');
    if (slash != std::string::npos) r.folder = v_.caseFile.substr(0, slash + 1);
    r.name = bare_file_name(v_.caseFile);
    const std::optional<std::string> path = ui::asker().file(r);
    if (!path || path->empty()) return;
    v_.caseFile = *path;
    v_.registerWave = 1;
    update_data(false);
}

// Three tests in order: the fields must read, output_refusal must return an empty text, and a
// registration must have a case file. The first failure keeps the dialog open. A case file without
// the box ticked is accepted.
void OutputDialog::on_ok()
{
    if (!update_data(true)) return;
    if (const std::string m = output_refusal(v_.in); !m.empty()) {
        ui::message_box(m);
        return;
    }
    if (v_.registerWave == 1 && v_.caseFile.empty()) {
        ui::message_box("エラー：地震波を登録する解析ケースのファイル（*.ctl）を選んで下さい");
        return;
    }
    end(ui::IDOK);
}

CommentDialog::CommentDialog(std::string& comment, QWidget* parent)
    : ui::Dialog(133, "印刷用コメント", parent), comment_(comment)
{
    begin_group("コメント入力");
    multiline_edit(1038, 50, 4);
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_text(dx, 1038, comment_); });
}

namespace {

const char* const TARGET_FILTER = "Target Spectl files (*.dat)|*.dat|All files|*.*||";

}  // namespace

// Rows count from 1. Row 1 has an id of its own, and rows 2 to 15 run from 1331 to 1344, just
// above 1329, the total time field, and just below the first ordinate.
int DesignSpectrumDialog::period_id(int i) { return i == 1 ? 1361 : 1329 + i; }
// Rows 1 to 14 run from 1345 to 1358. Row 15 steps aside to 1362, because 1344 + 15 would be 1359,
// the id of the file output button.
int DesignSpectrumDialog::ordinate_id(int i) { return i == 15 ? 1362 : 1344 + i; }

DesignSpectrumDialog::DesignSpectrumDialog(DesignSpectrumInput& values, QWidget* parent)
    : ui::Dialog(145, "設計用スペクトルの設定", parent), v_(values)
{
    edit(1324, "設計用スペクトルのタイトル（日本語１５文字以内）", 32);
    next_row();
    edit(1038, "コメント", 60);
    next_row();
    edit(1326, "スペクトル個数", 4);
    next_row();
    begin_group("スペクトル");
    label({});
    label("周期 (sec)");
    label("スペクトル値");
    for (int i = 1; i <= DESIGN_SPECTRUM_ROWS; ++i) {
        next_row();
        label(std::to_string(i));
        edit(period_id(i), {}, 10);
        edit(ordinate_id(i), {}, 10);
    }
    end_group();
    begin_group("包絡線");
    edit(1327, "主揺動開始時刻", 8);
    next_row();
    edit(1328, "主揺動終了時刻", 8);
    next_row();
    edit(1329, "地震加速度全時間", 8);
    next_row();
    radio(1133, "速度スペクトル使用", true);
    next_row();
    radio(1134, "加速度スペクトル使用");
    next_row();
    button(1360, "ファイル入力");
    next_row();
    button(1359, "ファイル出力");
    end_group();
    next_row();
    button(ui::IDOK, "戻る");
    for (int i = 1; i <= DESIGN_SPECTRUM_ROWS; ++i) {
        enable(period_id(i), false);
        enable(ordinate_id(i), false);
    }
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1324, v_.title);
        ui::ddx_text(dx, 1038, v_.comment);
        ui::ddx_int(dx, 1326, v_.count);
        // Checks the count just read, so it must follow the ddx_int of field 1326. While the count
        // is out of range, update_data(true) fails and the methods that depend on it stop or treat
        // the count as 0.
        ui::ddv_range(dx, v_.count, 0, DESIGN_SPECTRUM_ROWS);
        for (int i = 1; i <= DESIGN_SPECTRUM_ROWS; ++i) {
            // Rows count from 1 and the arrays from 0: row 15 is period[14] and ordinate[14].
            ui::ddx_real(dx, period_id(i), v_.period[i - 1]);
            ui::ddx_real(dx, ordinate_id(i), v_.ordinate[i - 1]);
        }
        ui::ddx_real(dx, 1327, v_.tb);
        ui::ddx_real(dx, 1328, v_.tc);
        ui::ddx_real(dx, 1329, v_.td);
        ui::ddx_radio(dx, 1133, v_.quantityChoice);
    });
    on_change(1326, [this] { count_changed(); });
    // Also reacts when editing ends by Enter or by leaving the field. The cast gives null for any
    // other kind of widget, and then only on_change applies. With this as the context object, Qt
    // drops the connection when the dialog is destroyed.
    if (auto* e = qobject_cast<QLineEdit*>(control(1326)))
        QObject::connect(e, &QLineEdit::editingFinished, this, [this] { count_changed(); });
    on_button(1360, [this] { file_input(); });
    on_button(1359, [this] { file_output(); });
}

bool DesignSpectrumDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The stored count may lie outside the table, for instance after a long file was loaded: 20
    // enables all the rows, and a negative count none.
    const int n = std::clamp(v_.count, 0, DESIGN_SPECTRUM_ROWS);
    for (int i = 1; i <= DESIGN_SPECTRUM_ROWS; ++i) {
        enable(period_id(i), i <= n);
        enable(ordinate_id(i), i <= n);
    }
    return ok;
}

// Enables as many rows as the count says: 3 leaves rows 1 to 3 open. If the exchange fails, the
// count is taken as 0 and every row is closed until the fields read again.
void DesignSpectrumDialog::count_changed()
{
    const bool exchanged = update_data(true);
    const int n = exchanged ? v_.count : 0;
    for (int i = 1; i <= DESIGN_SPECTRUM_ROWS; ++i) {
        enable(period_id(i), n >= i);
        enable(ordinate_id(i), n >= i);
    }
}

void DesignSpectrumDialog::file_input()
{
    const std::optional<std::string> path = choose_dat_file(false, TARGET_FILTER);
    if (!path) {
        ui::message_box(MSG_CANCELLED);
        return;
    }
    if (const char* m = dialog_file_name_refusal(*path)) {
        ui::message_box(m);
        return;
    }
    if (!update_data(true)) return;
    // Read into a local first, so a file that is refused leaves the spectrum in v_ and the rows on
    // screen untouched.
    ArbitrarySpectrum file;
    if (const char* m = ReadTargetSpectrum(file, *path)) {
        ui::message_box(m);
        return;
    }
    design_spectrum_from_file(v_, file);
    update_data(false);
    // A file of more than 15 points: the rows hold its first 15 and the
    // count field says what the table cannot hold.
    const int n = std::min(v_.count, DESIGN_SPECTRUM_ROWS);
    for (int i = 1; i <= DESIGN_SPECTRUM_ROWS; ++i) {
        enable(period_id(i), n >= i);
        enable(ordinate_id(i), n >= i);
    }
    // Run for its range check alone. The field now shows the file's count, say 20, and reading it
    // back fails the upper limit, which reports the excess; the result is not needed.
    if (v_.count > DESIGN_SPECTRUM_ROWS) update_data(true);
}

// The values are tested before a path is asked for, so no file is chosen for a spectrum that would
// be refused.
void DesignSpectrumDialog::file_output()
{
    if (!update_data(true)) return;
    if (const char* m = design_spectrum_refusal(v_)) {
        ui::message_box(m);
        return;
    }
    const std::optional<std::string> path = choose_dat_file(true, TARGET_FILTER);
    if (!path) {
        ui::message_box(MSG_CANCELLED);
        return;
    }
    if (const char* m = dialog_file_name_refusal(*path)) {
        ui::message_box(m);
        return;
    }
    // The writer's return value is itself the text to show, so a message appears whatever the
    // outcome.
    ui::message_box(write_design_spectrum(v_, *path));
}

}  // namespace qg::app
