// quakegen/app/ui/soil_dialogs.cpp, namespace qg::app
#include "quakegen/app/ui/soil_dialogs.h"

#include <QLineEdit>

#include "platform/ui/asker.h"
#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/app/logic/soil_structure_input.h"
#include "quakegen/app/ui/file_choice.h"
#include "quakegen/core/soil_curve_file.h"
#include "quakegen/core/soil_file.h"

namespace qg::app {

namespace {

// Runs three soil dialogs: the comment for a file, the table of up to nine curve points and the
// column of up to fifteen layers. Each constructor lays out its controls by numeric id and sets
// one exchange lambda, through which update_data(true) brings the form into the values and
// update_data(false) shows them again. A typical handler reads the form, lets a logic function
// change or refuse the values, then shows the result. The structure dialog opens the curve dialog
// for a user curve, and both open the comment dialog before writing a file.
const char* const CURVE_FILTER = "Soil Curve parameter files (*.dat)|*.dat|All files|*.*||";
const char* const STRUCT_FILTER = "Dialog Soil Struct files (*.dat)|*.dat|All files|*.*||";
const char* const MSG_NO_PATH = " Error! 'lenth_file_name_other' has negative value. ";
const char* const MSG_CURVE_NOT_WRITTEN = "Error! Fail to write the 'soil curve parameter' file ";
const char* const MSG_STRUCT_FORMAT = "Error! Please check the format, 'soil structure' file ";
const char* const MSG_STRUCT_NOT_WRITTEN = "Error! Fail to write the 'soil structure' file ";

// The file a soil dialog reads or writes: chosen, its name checked, the
// full path; nothing (the refusal shown) otherwise.
std::optional<std::string> dialog_file(bool save, const char* filter)
{
    // A cancelled choice returns without a message here, while a refused name shows its reason.
    // Callers need only test for nullopt and return.
    const std::optional<std::string> path = choose_dat_file(save, filter);
    if (!path) return std::nullopt;
    if (const char* m = dialog_file_name_refusal(bare_file_name(*path))) {
        ui::message_box(m);
        return std::nullopt;
    }
    if (path->empty()) {
        ui::message_box(MSG_NO_PATH);
        return std::nullopt;
    }
    return path;
}

// Point controls of the soil curve dialog, points 1..9.
constexpr int STRAIN_IDS[9] = {1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1289};
// The ids do not run on evenly: ratio point 2 is 1275 because 1274 is damping point 1, and point 9
// lies apart at 1290. Look them up by table, never by adding to the first id.
constexpr int RATIO_IDS[9] = {1273, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1290};
constexpr int DAMPING_IDS[9] = {1274, 1282, 1283, 1284, 1285, 1286, 1287, 1288, 1291};

// Ids are unique only within one dialog. 1133 is the clay curve here but the forward direction in
// the structure dialog, and 1264 is the point count here but the reference strain of row 2 there.
enum : int {
    E_POINT_COUNT = 1264, B_DATA_SET = 1296, B_CURVE_FILE_OUT = 1297,
    R_SEED_CLAY = 1133, R_SEED_SAND = 1137, R_NOTICE_CLAY = 1138, R_NOTICE_SAND = 1139, R_FILE_DATA = 1142,
    R_LINEAR = 1140, R_LOG = 1141,
};

// Row controls of the soil structure dialog, rows 1..15, by column.
constexpr int ROWS[11][15] = {
    {1298, 1299, 1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309, 1310, 1311, 1312},
    {1148, 1149, 1150, 1151, 1152, 1153, 1154, 1155, 1156, 1157, 1059, 1060, 1061, 1062, 1107},
    {1168, 1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177, 1178, 1179, 1079, 1080, 1109},
    {1180, 1181, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189, 1130, 1131, 1132, 1136, 1143},
    {1248, 1249, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 1259, 1260, 1261, 1262},
    {1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1242, 1247, 1246, 1245, 1244, 1243},
    {1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1141},
    {1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1142},
    {1190, 1191, 1192, 1193, 1194, 1195, 1196, 1197, 1198, 1199, 1137, 1138, 1139, 1140, 1146},
    {1263, 1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277},
    {1278, 1280, 1281, 1282, 1283, 1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293},
};

// These ids share the structure dialog with those in ROWS, so a new control must avoid both sets.
enum : int {
    E_LAYER_COUNT = 1158, R_LINEAR_METHOD = 1295, R_SHAKE = 1035, R_FDEL = 1036, R_FORWARD = 1133,
    R_INVERSE = 1134, R_OPEN_BASE = 1135, R_WITHIN_BASE = 1033, E_C = 1294, E_SURFACE = 1159,
    E_ITERATIONS = 1316, E_THRESHOLD = 1383, B_FILE_READ = 1313, B_STRUCT_FILE_OUT = 1297,
};

// Copies count C strings for a combo box; count must not exceed the length of the array behind
// first.
std::vector<std::string> texts(const char* const* first, int count)
{
    return std::vector<std::string>(first, first + count);
}

}  // namespace

// Edits the caller's string through a reference, so the string must outlive the dialog. A caller
// that wants Cancel to leave its text alone passes a copy, as SoilCurveDialog::file_out does.
FileCommentDialog::FileCommentDialog(std::string& comment, QWidget* parent)
    : ui::Dialog(144, "ファイルアウト用コメントダイアログ", parent), comment_(comment)
{
    label("ファイルアウト用メモ（１行目のコメント入力）");
    next_row();
    edit(1315, {}, 60);
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_text(dx, 1315, comment_); });
}

// The soil curve dialog.

int SoilCurveDialog::strain_id(int k) { return STRAIN_IDS[k - 1]; }
int SoilCurveDialog::ratio_id(int k) { return RATIO_IDS[k - 1]; }
int SoilCurveDialog::damping_id(int k) { return DAMPING_IDS[k - 1]; }

// Works directly on the caller's values: whatever update_data(true) reads lands there at once,
// whether the dialog later ends with OK or Cancel.
SoilCurveDialog::SoilCurveDialog(SoilCurveInput& values, QWidget* parent)
    : ui::Dialog(140, "G/Ｇmax～γ β～γ曲線の表形式のデータセットダイアログ", parent), v_(values)
{
    edit(E_POINT_COUNT, "サンプリングポイントの個数設定　：　", 4);
    label("≦9");
    next_row();
    span_next(0);
    begin_group("せん断ひずみのスケール");
    radio(R_LINEAR, "liner_scale", true);
    radio(R_LOG, "log_scale");
    end_group();
    next_row();
    span_next(0);
    begin_group("参照曲線");
    radio(R_SEED_CLAY, "Seed, Idriss : 粘性土", true);
    radio(R_SEED_SAND, "Seed, Idriss : 砂質土");
    radio(R_NOTICE_CLAY, "告示1457号 ： 粘性土");
    next_row();
    radio(R_NOTICE_SAND, "告示1457号 ： 砂質土");
    radio(R_FILE_DATA, "ファイルデータ参照");
    end_group();
    next_row();
    span_next(0);
    begin_group("試供点");
    label({});
    for (int k = 1; k <= 9; ++k) label(std::to_string(k));
    next_row();
    label("せん断ひずみγ（％）");
    for (int k = 1; k <= 9; ++k) edit(strain_id(k), {}, 10);
    next_row();
    label("せん断弾性率G/Gmax");
    for (int k = 1; k <= 9; ++k) edit(ratio_id(k), {}, 8);
    next_row();
    label("材料減衰β");
    for (int k = 1; k <= 9; ++k) edit(damping_id(k), {}, 8);
    end_group();
    next_row();
    button(B_DATA_SET, "データセット");
    button(B_CURVE_FILE_OUT, "ファイルアウト");
    next_row();
    ok_cancel();

    // All nine points cross in both directions whatever the point count is, so the values beyond n
    // stay in v_ while their fields are disabled.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, E_POINT_COUNT, v_.n);
        for (int k = 1; k <= 9; ++k) {
            ui::ddx_real(dx, strain_id(k), v_.strain[k - 1]);
            ui::ddx_real(dx, ratio_id(k), v_.ratio[k - 1]);
            ui::ddx_real(dx, damping_id(k), v_.damping[k - 1]);
        }
        // A radio group is exchanged through the id of its first button, the one created with
        // true, and v_ receives which button of the group is chosen.
        ui::ddx_radio(dx, R_SEED_CLAY, v_.referenceCurve);
        ui::ddx_radio(dx, R_LINEAR, v_.scale);
    });
    on_change(E_POINT_COUNT, [this] { point_count_changed(); });
    on_button(B_DATA_SET, [this] { data_set(); });
    on_button(B_CURVE_FILE_OUT, [this] { file_out(); });
    // The four published curves share one handler that learns the choice from the form. The file
    // button belongs to the same group but needs its own, as it must ask for a path first.
    for (int id : {R_SEED_CLAY, R_SEED_SAND, R_NOTICE_CLAY, R_NOTICE_SAND}) on_button(id, [this] { reference_curve(); });
    on_button(R_FILE_DATA, [this] { file_data(); });
    on_button(R_LINEAR, [this] { linear_scale(); });
    on_button(R_LOG, [this] { log_scale(); });
}

// Starts with all 27 point fields disabled and the chosen reference curve filled in. The base
// on_init comes first and its result is returned unchanged.
bool SoilCurveDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    for (int k = 1; k <= 9; ++k)
        for (int id : {strain_id(k), ratio_id(k), damping_id(k)}) enable(id, false);
    apply_reference_curve(v_);
    update_data(false);
    return ok;
}

// Disables every point before reading the count, so an unreadable or refused count leaves the
// whole table locked. With n = 5 points 1 to 5 are enabled again, 15 fields in all, and 6 to 9
// stay disabled.
void SoilCurveDialog::point_count_changed()
{
    for (int k = 1; k <= 9; ++k)
        for (int id : {strain_id(k), ratio_id(k), damping_id(k)}) enable(id, false);
    if (!update_data(true)) return;
    if (const char* m = curve_point_count_refusal(v_.n)) {
        ui::message_box(m);
        return;
    }
    for (int k = 1; k <= v_.n; ++k)
        for (int id : {strain_id(k), ratio_id(k), damping_id(k)}) enable(id, true);
}

// The form is read first because apply_reference_curve works from the choice in v_. The count is
// handled again at the end, so the enabled fields follow the new table.
void SoilCurveDialog::reference_curve()
{
    if (!update_data(true)) return;
    apply_reference_curve(v_);
    update_data(false);
    point_count_changed();
}

// Shows a message only when soil_curve_data_set returns text; an empty string means there is
// nothing to report. The fields are not written back.
void SoilCurveDialog::data_set()
{
    if (!update_data(true)) return;
    if (const std::string m = soil_curve_data_set(v_); !m.empty()) ui::message_box(m);
}

// Both scale handlers read the fields before converting, so the conversion works on what is typed
// now rather than on the values of the last exchange.
void SoilCurveDialog::log_scale()
{
    if (!update_data(true)) return;
    soil_curve_to_log(v_);
    update_data(false);
}

void SoilCurveDialog::linear_scale()
{
    if (!update_data(true)) return;
    soil_curve_to_linear(v_);
    update_data(false);
}

void SoilCurveDialog::file_data()
{
    const std::optional<std::string> path = dialog_file(false, CURVE_FILTER);
    if (!path) return;
    SoilCurveTable read;
    // result starts at 1, so the read counts as failed unless READ_SOIL_CURVE sets it to 0. The
    // table is read into a local, and a failed read leaves v_ and the form as they were.
    int result = 1, flag = 0;
    READ_SOIL_CURVE(result, int(path->size()), *path, flag, read);
    if (result != 0) {
        ui::message_box(MSG_CURVE_FILE_FORMAT);
        return;
    }
    if (!update_data(true)) return;
    soil_curve_from_file(v_, read, flag);
    update_data(false);
    point_count_changed();
}

void SoilCurveDialog::file_out()
{
    // The comment is edited in a copy, so Cancel keeps the stored one. Cancel does not stop the
    // writing here: the file is then written with an empty comment.
    std::string comment = v_.comment;
    FileCommentDialog c(comment, this);
    const bool commented = c.do_modal() == ui::IDOK;
    if (commented) v_.comment = comment;
    const std::optional<std::string> path = dialog_file(true, CURVE_FILTER);
    if (!path) return;
    if (!update_data(true)) return;
    int status = -1;
    WRITE_SOIL_CURVE(int(path->size()), *path, v_.logFlag, commented ? v_.comment : std::string(),
                     soil_curve_file_record(v_), status);
    // A failed write is explained by the count when that is out of range: n = 10 gives the point
    // count message, n = 5 the general one.
    if (status != 0) ui::message_box(v_.n < 1 || v_.n > 9 ? MSG_CURVE_POINT_COUNT : MSG_CURVE_NOT_WRITTEN);
}

// The dialog closes with OK only when dataSet is not 0; otherwise the message is shown and it
// stays open.
void SoilCurveDialog::on_ok()
{
    if (!update_data(true)) return;
    if (v_.dataSet == 0) {
        ui::message_box(MSG_CURVE_NOT_SET);
        return;
    }
    end(ui::IDOK);
}

// The soil structure dialog.

int SoilStructureDialog::row_id(Column column, int k) { return ROWS[column][k - 1]; }

SoilStructureDialog::SoilStructureDialog(SoilDialogValues& values, QWidget* parent)
    : ui::Dialog(139, "土質パラメータ設定ダイアログ", parent), v_(values)
{
    edit(E_LAYER_COUNT, "表層地盤枚数：", 4);
    label("≦15");
    next_row();
    span_next(0);
    // One method a row: the third's long caption stands whole in either
    // language.
    begin_group("解析方法");
    radio(R_LINEAR_METHOD, "線形解析（LINER）", true);
    next_row();
    radio(R_SHAKE, "等価線形化弾塑性解析（SHAKE）");
    next_row();
    radio(R_FDEL, "周波数特性を考慮した等価ひずみによる等価線形化法（FDEL）");
    end_group();
    next_row();
    span_next(0);
    begin_group("解析方向");
    radio(R_FORWARD, "順解析（最下層→対象層上面）", true);
    radio(R_INVERSE, "逆解析（対象層上面→最下層）");
    end_group();
    next_row();
    span_next(0);
    begin_group("最下層の境界の設定");
    radio(R_OPEN_BASE, "解放境界面", true);
    radio(R_WITHIN_BASE, "内部境界面");
    end_group();
    next_row();
    edit(E_C, "γeff = C・γmax ： C = ", 6);
    label("（通常 0.6～1.0）");
    edit(E_ITERATIONS, "等価線形化法使用時における反復回数", 6);
    edit(E_THRESHOLD, "収束閾値", 8);
    next_row();
    span_next(0);
    begin_group("地盤データ");
    for (const char* heading : {"対象層", "地表面深度(m)", "Ｎ値", "土質タイプ・堆積年代", "S波速度 (m/sec)",
                                "体積重量(kN/m3)", "散乱減衰(1/sec)", "材料減衰 ", "G/Ｇmax～γ曲線 β～γ曲線",
                                "基準ひずみ (%)", " 減衰 最大値"})
        label(heading);
    next_row();
    label({});
    edit(E_SURFACE, {}, 7);
    // Each layer adds one form row, and its controls must follow the order of the headings above.
    // The target buttons form a single group across all rows, which only row 1 starts.
    for (int k = 1; k <= SOIL_MAX_LAYERS; ++k) {
        next_row();
        radio(row_id(TARGET, k), "No. " + std::to_string(k), k == 1);
        edit(row_id(DEPTH, k), {}, 7);
        edit(row_id(N_VALUE, k), {}, 3);
        // 20 and 7 must match the lengths of the two text tables. The exchange stores the chosen
        // index in the layer, so reordering a table changes what a stored number means.
        combo(row_id(SOIL_TYPE, k), {}, texts(SOIL_TYPE_TEXTS, 20));
        edit(row_id(VS, k), {}, 7);
        edit(row_id(UNIT_WEIGHT, k), {}, 7);
        edit(row_id(ALPHA, k), {}, 6);
        edit(row_id(BETA, k), {}, 6);
        combo(row_id(CURVE, k), {}, texts(SOIL_CURVE_KIND_TEXTS, 7));
        edit(row_id(GAMMA_R, k), {}, 6);
        edit(row_id(HMAX, k), {}, 6);
    }
    end_group();
    next_row();
    button(B_FILE_READ, "ファイル参照");
    button(B_STRUCT_FILE_OUT, "ファイルアウト");
    next_row();
    ok_cancel();

    set_exchange([this](ui::DataExchange& dx) {
        SoilStructureInput& c = v_.column;
        ui::ddx_int(dx, E_LAYER_COUNT, c.layerCount);
        ui::ddx_radio(dx, R_LINEAR_METHOD, c.method);
        ui::ddx_radio(dx, R_FORWARD, c.direction);
        ui::ddx_radio(dx, R_OPEN_BASE, c.baseBoundary);
        ui::ddx_real(dx, E_C, c.C);
        ui::ddx_radio(dx, row_id(TARGET, 1), c.targetLayer);
        ui::ddx_real(dx, E_SURFACE, c.surfaceDepth);
        ui::ddx_int(dx, E_ITERATIONS, c.iterationLimit);
        ui::ddx_real(dx, E_THRESHOLD, c.threshold);
        // Every row is exchanged, also those below the layer count, so their values survive when
        // the count is lowered and raised again; only the curve kinds are reset by
        // layer_count_changed.
        for (int k = 1; k <= SOIL_MAX_LAYERS; ++k) {
            SoilLayerFileRecord& l = c.layers[std::size_t(k - 1)];
            ui::ddx_real(dx, row_id(DEPTH, k), l.depth);
            ui::ddx_int(dx, row_id(N_VALUE, k), l.N);
            ui::ddx_combo_index(dx, row_id(SOIL_TYPE, k), l.soilType);
            ui::ddx_real(dx, row_id(VS, k), l.Vs);
            ui::ddx_real(dx, row_id(UNIT_WEIGHT, k), l.unitWeight);
            ui::ddx_real(dx, row_id(ALPHA, k), l.alpha);
            ui::ddx_real(dx, row_id(BETA, k), l.beta);
            ui::ddx_combo_index(dx, row_id(CURVE, k), l.curveKind);
            ui::ddx_real(dx, row_id(GAMMA_R, k), l.gammaR);
            ui::ddx_real(dx, row_id(HMAX, k), l.hmax);
        }
    });
    // Typing in the count field resets the curve kinds, unlike the call from file_read, which must
    // keep the kinds it has just loaded.
    on_change(E_LAYER_COUNT, [this] { layer_count_changed(true); });
    on_button(R_LINEAR_METHOD, [this] { method_changed(SOIL_LINEAR); });
    on_button(R_SHAKE, [this] { method_changed(SOIL_SHAKE); });
    on_button(R_FDEL, [this] { method_changed(SOIL_FDEL); });
    for (int k = 1; k <= SOIL_MAX_LAYERS; ++k) {
        on_change(row_id(N_VALUE, k), [this, k] { vs_estimate(k, false); });
        on_change(row_id(SOIL_TYPE, k), [this, k] { soil_type_changed(k); });
        on_change(row_id(CURVE, k), [this, k] { curve_kind_changed(k); });
        // The depth field reacts when editing ends, not at each keystroke, so a half-typed depth
        // starts no estimate. The cast gives null for a control that is not a line edit, and then
        // nothing is connected. Passing this as context drops the connection with the dialog.
        if (auto* e = qobject_cast<QLineEdit*>(control(row_id(DEPTH, k))))
            QObject::connect(e, &QLineEdit::editingFinished, this, [this, k] { vs_estimate(k, true); });
    }
    on_button(B_FILE_READ, [this] { file_read(); });
    on_button(B_STRUCT_FILE_OUT, [this] { file_out(); });
}

bool SoilStructureDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // No handler of this dialog enables the surface depth or the inverse direction again, so both
    // stay fixed while it is open.
    enable(E_SURFACE, false);
    enable(R_INVERSE, false);
    enable(E_C, v_.column.method != SOIL_LINEAR);
    for (int k = 1; k <= SOIL_MAX_LAYERS; ++k)
        for (Column c : {GAMMA_R, HMAX}) enable(row_id(c, k), false);
    // Runs last, as it enables the rows for the current count and, for a method other than linear,
    // resets the curve kinds.
    layer_count_changed(true);
    return ok;
}

// Opens rows 1 to n and locks the rest. With n = 4, rows 1 to 4 can be edited but only 1 to 3 can
// be the target; n = 0 locks everything. The method is taken from v_, so it must have been
// exchanged before the call.
void SoilStructureDialog::enable_rows(int n)
{
    const bool curves = v_.column.method != SOIL_LINEAR;
    for (int k = 1; k <= SOIL_MAX_LAYERS; ++k) {
        const bool on = k <= n;
        for (Column c : {DEPTH, N_VALUE, SOIL_TYPE, VS, UNIT_WEIGHT, ALPHA, BETA}) enable(row_id(c, k), on);
        enable(row_id(CURVE, k), on && curves);
        // The target is a layer above the base.
        enable(row_id(TARGET, k), k < n);
    }
}

// Locks all rows before reading, so an unreadable or out-of-range count leaves them locked until
// it is corrected. reset_kinds is false after a file has been loaded.
void SoilStructureDialog::layer_count_changed(bool reset_kinds)
{
    enable_rows(0);
    if (!update_data(true)) return;
    const int n = v_.column.layerCount;
    // The range is checked before the count is used, because rows are looked up in tables of 15.
    if (n < 1 || n > SOIL_MAX_LAYERS) {
        ui::message_box(MSG_SOIL_LAYER_COUNT);
        return;
    }
    enable_rows(n);
    if (reset_kinds && v_.column.method != SOIL_LINEAR) {
        reset_curve_kinds(v_.column);
        // The reset takes back any hyperbolic choice, so the two fields that belong to it are
        // locked as well.
        for (int k = 1; k <= n; ++k)
            for (Column c : {GAMMA_R, HMAX}) enable(row_id(c, k), false);
        update_data(false);
    }
}

// Takes the method from the button that was pressed and switches the constant C and the curve
// lists of rows 1 to n with it. The kinds themselves are left as they are. An invalid count
// returns quietly, since the count field's own handler reports it.
void SoilStructureDialog::method_changed(int method)
{
    enable(E_C, method != SOIL_LINEAR);
    if (!update_data(true)) return;
    const int n = v_.column.layerCount;
    if (n < 1 || n > SOIL_MAX_LAYERS) return;
    for (int k = 1; k <= n; ++k) enable(row_id(CURVE, k), method != SOIL_LINEAR);
}

// Called with depth_field true from the depth field and false from the N value. After a refusal
// the form is not written back, so the typed values stay for correction.
void SoilStructureDialog::vs_estimate(int k, bool depth_field)
{
    if (!update_data(true)) return;
    if (const char* m = estimate_layer_vs(v_.column, k, depth_field)) {
        ui::message_box(m);
        return;
    }
    update_data(false);
}

void SoilStructureDialog::soil_type_changed(int k)
{
    if (!update_data(true)) return;
    apply_soil_type(v_.column, k);
    update_data(false);
}

// The second exchange shows what the choice changed in the layer, including what a user curve
// dialog brought back.
void SoilStructureDialog::curve_kind_changed(int k)
{
    if (!update_data(true)) return;
    apply_curve_kind(k, false);
    update_data(false);
}

// Follows a layer's curve kind: the two hyperbolic fields open only for that kind, and the curve
// dialog opens when the logic function returns true. loading is true while a file is read, and the
// curve is then first filled from the table in the layer's record.
void SoilStructureDialog::apply_curve_kind(int k, bool loading)
{
    SoilStructureInput& c = v_.column;
    const int kind = c.layers[std::size_t(k - 1)].curveKind;
    // A negative kind means no entry is chosen, and the fields keep their state.
    if (kind < 0) return;
    for (Column col : {GAMMA_R, HMAX}) enable(row_id(col, k), kind == CURVE_HYPERBOLIC);
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    if (!qg::app::apply_curve_kind(c, k)) return;
    SoilCurveInput& curve = v_.curves[std::size_t(k - 1)];
    if (loading) soil_curve_from_table(curve, c.layers[std::size_t(k - 1)].curve);
    SoilCurveDialog d(curve, this);
    // The dialog edits curves[k - 1] itself; on Cancel the column is told through a null pointer
    // that no curve was accepted.
    user_curve_done(c, k, d.do_modal() == ui::IDOK ? &curve : nullptr);
}

void SoilStructureDialog::file_read()
{
    const std::optional<std::string> path = dialog_file(false, STRUCT_FILTER);
    if (!path) return;
    // The form is read before the file's values go in, because the later update_data(false)
    // rewrites every field; without this step, a C or threshold typed since the last exchange
    // would fall back to its older value.
    if (!update_data(true)) return;
    int result = 1, method = 0, count = 0;
    SoilLayerFile records{};
    READ_SOIL_STRUCT(result, int(path->size()), *path, method, count, records);
    if (result != 0) {
        ui::message_box(MSG_STRUCT_FORMAT);
        return;
    }
    SoilStructureInput& c = v_.column;
    soil_input_from_file(c, method, count, records);
    // The loaded values must be on the form before layer_count_changed, which reads the form back
    // into v_; in the other order the old fields would overwrite the file's data.
    update_data(false);
    enable(E_C, method != SOIL_LINEAR);
    layer_count_changed(false);
    // The user curves open one after the other, pre-filled in log scale.
    for (int k = 1; k <= count; ++k) {
        const int kind = c.layers[std::size_t(k - 1)].curveKind;
        for (Column col : {GAMMA_R, HMAX}) enable(row_id(col, k), kind == CURVE_HYPERBOLIC);
        if (kind == CURVE_USER) apply_curve_kind(k, true);
    }
    update_data(false);
}

void SoilStructureDialog::file_out()
{
    FileCommentDialog d(v_.comment, this);
    // Cancelling the comment ends the whole command here, whereas the curve dialog goes on and
    // writes an empty comment.
    if (d.do_modal() != ui::IDOK) return;
    const std::optional<std::string> path = dialog_file(true, STRUCT_FILTER);
    if (!path) return;
    if (!update_data(true)) return;
    const SoilStructureInput& c = v_.column;
    // status starts at -1, so only an explicit 0 from WRITE_SOIL_STRUCT counts as written. A
    // failure is put down to the layer count when that is outside 1 to 15.
    int status = -1;
    WRITE_SOIL_STRUCT(int(path->size()), *path, v_.comment, c.method, c.layerCount, c.layers, status);
    if (status != 0)
        ui::message_box(c.layerCount < 1 || c.layerCount > SOIL_MAX_LAYERS ? MSG_SOIL_LAYER_COUNT
                                                                           : MSG_STRUCT_NOT_WRITTEN);
}

// The whole column is checked at once; any refusal text keeps the dialog open, and only an empty
// string lets it end with OK.
void SoilStructureDialog::on_ok()
{
    if (!update_data(true)) return;
    if (const std::string m = soil_input_refusal(v_.column); !m.empty()) {
        ui::message_box(m);
        return;
    }
    end(ui::IDOK);
}

}  // namespace qg::app
