// dynview/ui/dialogs/response_dialogs.cpp, namespace dynview
#include "dynview/ui/dialogs/response_dialogs.h"

#include <algorithm>

#include <QComboBox>

#include "presenter/shell/control_readers.h"

#include "appkit/ui/dialogs/run_dialogs.h"
#include "dynview/ui/program.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"

namespace dynview {

namespace {

// Two dialogs work here: one gathers the settings of a frequency response by complex modes, the
// other estimates maximum responses from spectrum values in ten rows. In the second, Set of Data
// reads the modal properties and shapes that Calculation and Out for Load work on, so it has to
// come first. Handlers pull the controls into the entries with update_data(true), work, and push
// back with update_data(false). Leaving by RETURN drops the shapes, and the next loads need a new
// Set of Data.
const char* const FREEDOMS[6] = {"X方向", "Y方向", "上下方向", "X方向回転", "Y方向回転", "Z方向回転"};
const char* const ENGLISH_FREEDOMS[6] = {"X direction", "Y direction", "UD direction",
                                         "X rotation",  "Y rotation",  "Z rotation"};

// Offers the first `count` freedoms, at most six, and selects the first. The three translations
// come first in the tables, so a count of 3 gives just the earthquake directions.
void fill(ui::Dialog& d, int id, int count)
{
    auto* box = static_cast<QComboBox*>(d.control(id));
    // Blocked so that refilling does not reach the change handlers; each caller therefore sets its
    // direction setting to 1 itself.
    box->blockSignals(true);
    box->clear();
    for (int k = 0; k < count; ++k) box->addItem(ui::to_q(ui::pick(FREEDOMS[k], ENGLISH_FREEDOMS[k])));
    box->setCurrentIndex(0);
    box->blockSignals(false);
}

}  // namespace

CDig_Hw::CDig_Hw()
    : ui::Dialog(172, ui::pick("周波数応答関数データ設定（複素固有値・複素固有ベクトル使用）",
                               "Frequency Response Function by Complex Modes"))
{
    using ui::pick;
    begin_group(pick("出力情報", "Output"));
    edit(IDC_OUTPUT_NODE, pick("節点番号", "Node number"), 8);
    combo(IDC_OUTPUT_DIRECTION, pick("自由度方向", "Degree of freedom"), {});
    end_group();
    next_row();
    begin_group(pick("入力情報", "Input"));
    radio(IDC_INPUT_KIND, pick("地震型", "Earthquake"), true);
    radio(IDC_NODAL_INPUT, pick("節点入力", "Nodal input"));
    next_row();
    edit(IDC_INPUT_NODE, pick("節点番号", "Node number"), 8);
    next_row();
    // Both captions are made for the one direction list; directions() shows the one that fits the
    // input kind.
    label(pick("地震方向", "Earthquake direction"), IDC_QUAKE_LABEL);
    label(pick("自由度番号", "Degree of freedom"), IDC_NODAL_LABEL);
    combo(IDC_INPUT_DIRECTION, {}, {});
    next_row();
    edit(IDC_LOAD_FACTOR, pick("入力荷重係数", "Load factor"), 8);
    end_group();
    next_row();
    begin_group(pick("周波数応答計算情報", "Calculation"));
    edit(IDC_DIVISIONS, pick("分割数", "Divisions"), 8);
    next_row();
    edit(IDC_START_PERIOD, pick("開始周期", "Start period"), 8);
    label(pick("秒", "sec."));
    edit(IDC_END_PERIOD, pick("終了周期", "End period"), 8);
    label(pick("秒", "sec."));
    next_row();
    edit(IDC_MODES_USED, pick("計算使用モード数", "Modes used"), 8);
    end_group();
    next_row();
    ok_cancel();
    // Has to follow ok_cancel(), which makes the two buttons these captions replace.
    set_text(ui::IDOK, pick("計算・描画", "Calculate and draw"));
    set_text(ui::IDCANCEL, pick("キャンセル", "Cancel"));
    on_button(IDC_INPUT_KIND, [this] { directions(false); });
    on_button(IDC_NODAL_INPUT, [this] { directions(true); });
    // The two direction lists are outside the exchange. These handlers store index + 1, so the
    // third entry gives 3, and ignore -1, which means no selection.
    on_change(IDC_INPUT_DIRECTION, [this] {
        if (combo_index(IDC_INPUT_DIRECTION) >= 0) settings.input_direction = combo_index(IDC_INPUT_DIRECTION) + 1;
    });
    on_change(IDC_OUTPUT_DIRECTION, [this] {
        if (combo_index(IDC_OUTPUT_DIRECTION) >= 0)
            settings.output_direction = combo_index(IDC_OUTPUT_DIRECTION) + 1;
    });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_DIVISIONS, settings.divisions);
        ui::ddx_real(dx, IDC_END_PERIOD, settings.end_period, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, IDC_START_PERIOD, settings.start_period, ui::FLOAT_DIGITS);
        ui::ddx_int(dx, IDC_INPUT_NODE, settings.input_node);
        // Checked whatever the input kind, so the settings need a node number of at least 1 even
        // for an earthquake, when the box is disabled.
        ui::ddv_range(dx, settings.input_node, 1, 1000000);
        ui::ddx_int(dx, IDC_OUTPUT_NODE, settings.output_node);
        ui::ddv_range(dx, settings.output_node, 1, 1000000);
        ui::ddx_real(dx, IDC_LOAD_FACTOR, settings.load_factor, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, IDC_INPUT_KIND, settings.input_kind);
        ui::ddx_int(dx, IDC_MODES_USED, settings.modes);
        ui::ddv_range(dx, settings.modes, 1, 10000);
    });
}

// Starts with the earthquake type each time, because on_init lays the dialog out for it. An
// input_kind of 1 kept from before would disagree with the three-entry list and the disabled node
// box.
int CDig_Hw::run()
{
    settings.input_kind = 0;
    return do_modal();
}

bool CDig_Hw::on_init()
{
    const bool ok = ui::Dialog::on_init();
    fill(*this, IDC_OUTPUT_DIRECTION, 6);
    // The refilled list shows its first entry, so a direction chosen in an earlier showing is not
    // kept.
    settings.output_direction = 1;
    directions(false);
    return ok;
}

// Switches the input half between a nodal input, with a node number and six freedoms, and an
// earthquake, with three directions and no node.
void CDig_Hw::directions(bool nodal)
{
    // Saves what the user has typed so far; without it the push at the end would put the old
    // settings back into the boxes.
    update_data(true);
    enable(IDC_INPUT_NODE, nodal);
    show_control(IDC_NODAL_LABEL, nodal);
    show_control(IDC_QUAKE_LABEL, !nodal);
    fill(*this, IDC_INPUT_DIRECTION, nodal ? 6 : 3);
    // The new list stands at its first entry. An old value such as 6, the rotation about Z, would
    // also lie outside the three earthquake directions.
    settings.input_direction = 1;
    update_data(false);
}

// Entry r of each of these tables belongs to row r. The numbers follow no formula, row 0 having
// 1180, row 1 1005 and row 5 1181, so they are looked up and never computed.
const int ESTIMATE_MODE_IDS[RESPONSE_ROWS] = {1180, 1005, 1006, 1007, 1008, 1181, 1009, 1010, 1011, 1012};
const int ESTIMATE_DAMPING_IDS[RESPONSE_ROWS] = {1182, 1013, 1014, 1015, 1016, 1183, 1017, 1018, 1019, 1020};
const int ESTIMATE_PERIOD_IDS[RESPONSE_ROWS] = {1184, 1021, 1022, 1023, 1024, 1185, 1025, 1026, 1027, 1028};
const int ESTIMATE_BETA_IDS[RESPONSE_ROWS] = {1186, 1029, 1030, 1031, 1032, 1187, 1033, 1034, 1035, 1036};
const int ESTIMATE_SPECTRUM_IDS[RESPONSE_ROWS] = {1192, 1053, 1054, 1055, 1056, 1193, 1057, 1058, 1059, 1060};
const int ESTIMATE_SIGN_IDS[RESPONSE_ROWS] = {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210};
const int ESTIMATE_NODE_IDS[RESPONSE_ROWS] = {1194, 1061, 1062, 1063, 1064, 1195, 1065, 1066, 1067, 1068};
const int ESTIMATE_FREEDOM_IDS[RESPONSE_ROWS] = {1115, 1116, 1084, 1085, 1086, 1087, 1073, 1074, 1075, 1076};
const int ESTIMATE_MAGNITUDE_IDS[RESPONSE_ROWS] = {1117, 1118, 1088, 1089, 1090, 1091, 1077, 1078, 1079, 1080};

namespace {

// The "+" and "-" buttons of row r follow its "No_use".
const int SIGN_PLUS_IDS[RESPONSE_ROWS] = {1001, 1003, 1037, 1039, 1041, 1043, 1045, 1047, 1049, 1051};

}  // namespace

// Each row takes eleven controls, five boxes, three sign buttons and three boxes, to stand under
// the eleven headings. There is no OK button: the three work buttons keep the dialog open, and
// RETURN is the cancel button.
CDig_resp::CDig_resp(Program& p, EstimateEntries& entries, EstimateModes& modes)
    : ui::Dialog(159, ui::pick("構造物の固有周期と地震波の応答ｽﾍﾟｸﾄﾙによる最大応答の評価",
                               "Estimation of Maximum Values by using Response Spectrum ")), p_(p), e_(entries), m_(modes)
{
    static const char* const japanese_heads[11] = {"ﾓｰﾄﾞ番号", "減衰定数h(%)", "周期T(sec)", "刺激係数β",
                                                   "応答スペクトルの値", "ﾓｰﾄﾞ", "", "", "節点番号", "自由度の番号",
                                                   "ﾚｽﾎﾟﾝｽの　　大きさ"};
    static const char* const english_heads[11] = {"No. of Modes", "h(%)", "T(sec)", "Beta", "Response Spectrum",
                                                  " Modes", "", "", "No. of Nodes", "No. of Freedom",
                                                  "Magnitude of Response"};
    for (int k = 0; k < 11; ++k) label(ui::pick(japanese_heads[k], english_heads[k]));
    next_row();
    for (int r = 0; r < RESPONSE_ROWS; ++r) {
        edit(ESTIMATE_MODE_IDS[r], {}, 6);
        edit(ESTIMATE_DAMPING_IDS[r], {}, 8, true);
        edit(ESTIMATE_PERIOD_IDS[r], {}, 8, true);
        edit(ESTIMATE_BETA_IDS[r], {}, 8, true);
        edit(ESTIMATE_SPECTRUM_IDS[r], {}, 8);
        radio(ESTIMATE_SIGN_IDS[r], "No_use", true);
        radio(SIGN_PLUS_IDS[r], "+");
        // The table holds only the "+" numbers; "-" is one higher, so row 2 has 1037 and 1038.
        radio(SIGN_PLUS_IDS[r] + 1, "-");
        edit(ESTIMATE_NODE_IDS[r], {}, 6);
        edit(ESTIMATE_FREEDOM_IDS[r], {}, 4);
        edit(ESTIMATE_MAGNITUDE_IDS[r], {}, 10, true);
        next_row();
    }
    span_next(3);
    begin_group(ui::pick("方向", "Direction"));
    radio(IDC_ESTIMATE_DIRECTION, ui::pick("X方向", "X Direction"), true);
    radio(1198, ui::pick("Y方向", "YDirection"));
    radio(1199, ui::pick("UD方向", "UD Direction"));
    end_group();
    span_next(3);
    edit(IDC_COEFFICIENT, ui::pick("静的荷重の係数", "Coefficient for Static Load"), 8);
    next_row();
    button(IDC_SET_DATA, ui::pick("ﾃﾞｰﾀｾｯﾄ", "Set of Data"));
    button(IDC_CALCULATION, ui::pick("計算", "Calculation"));
    button(IDC_OUT_FOR_LOAD, ui::pick("荷重の出力", "Out for Load"));
    button(ui::IDCANCEL, ui::pick("戻る", "RETURN"));
    on_button(IDC_SET_DATA, [this] { on_set_data(); });
    on_button(IDC_CALCULATION, [this] { on_calculation(); });
    on_button(IDC_OUT_FOR_LOAD, [this] { on_out_for_load(); });
    set_exchange([this](ui::DataExchange& dx) {
        for (int r = 0; r < RESPONSE_ROWS; ++r) {
            ui::ddx_int(dx, ESTIMATE_MODE_IDS[r], e_.modes[std::size_t(r)]);
            ui::ddx_real(dx, ESTIMATE_DAMPING_IDS[r], e_.damping[std::size_t(r)], ui::FLOAT_DIGITS);
            ui::ddx_real(dx, ESTIMATE_PERIOD_IDS[r], e_.period[std::size_t(r)], ui::FLOAT_DIGITS);
            ui::ddx_real(dx, ESTIMATE_BETA_IDS[r], e_.beta[std::size_t(r)], ui::FLOAT_DIGITS);
            ui::ddx_real(dx, ESTIMATE_SPECTRUM_IDS[r], e_.spectrum[std::size_t(r)], ui::FLOAT_DIGITS);
            ui::ddx_radio(dx, ESTIMATE_SIGN_IDS[r], e_.signs[std::size_t(r)]);
            ui::ddx_int(dx, ESTIMATE_NODE_IDS[r], e_.nodes[std::size_t(r)]);
            ui::ddx_int(dx, ESTIMATE_FREEDOM_IDS[r], e_.freedoms[std::size_t(r)]);
            // Zero is allowed and stands for a freedom left open, which on_calculation takes as 3.
            ui::ddv_range(dx, e_.freedoms[std::size_t(r)], 0, 3);
            ui::ddx_real(dx, ESTIMATE_MAGNITUDE_IDS[r], e_.magnitudes[std::size_t(r)], ui::FLOAT_DIGITS);
        }
        ui::ddx_radio(dx, IDC_ESTIMATE_DIRECTION, e_.direction);
        ui::ddx_real(dx, IDC_COEFFICIENT, e_.coefficient, ui::FLOAT_DIGITS);
    });
}

// Reads the modal properties and shapes of the modes entered, for the chosen direction, and shows
// damping, period and beta in each row.
void CDig_resp::on_set_data()
{
    m_.properties = {};
    // Zeroed before the checks, so that a return for missing modes or failed allocation leaves
    // on_out_for_load nothing to work with and it refuses.
    m_.requested = 0;
    update_data(true);
    // The radio value counts from 0, the direction passed to the reader from 1: the UD button, 2,
    // becomes 3.
    const int direction = e_.direction + 1;
    int requested = 0;
    // Counts filled rows, not distinct modes: entries 1, 0, 3, 3 give 3. Gaps between rows are
    // allowed.
    for (int mode : e_.modes) requested += mode != 0 ? 1 : 0;
    update_data(false);
    if (requested == 0) {
        ui::message_box("Error! Input data error.");
        return;
    }
    const int nodes = p_.store.node_count;
    m_.buffer.clear();
    m_.mode_slots = {};
    try {
        // Three reals per node for one block more than the modes requested: 2 modes and 100 nodes
        // take 3 * 100 * 3 = 900. The max keeps a negative node count from turning into a huge
        // unsigned size.
        m_.buffer.assign(std::size_t(requested + 1) * std::size_t(std::max(0, nodes)) * 3, 0.0f);
    } catch (const std::exception&) {
        m_.buffer.clear();
        ui::message_box("Sorry! Memory allocation failure.");
        return;
    }
    m_.requested = requested;
    m_.modes_in_file = 0;
    const dyn::disp::DisplayCase& files = p_.startup.c.files;
    int status = 0;
    READ_MODAL_PROPERTIES(files, m_.properties, m_.modes_in_file, e_.modes, direction, status);
    // Uses modes_in_file as the properties call left it, so it comes second and runs only when
    // that call succeeded.
    if (status == 0) READ_MODE_SHAPES(files, m_.buffer, nodes, m_.modes_in_file, e_.modes, status, m_.mode_slots);
    if (status != 0) {
        ui::message_box("Error! The file can not open.");
        return;
    }
    // Pulled before the new values are stored, not after: the exchange covers the read-only boxes
    // too, and a later pull would overwrite the results with the old text.
    update_data(true);
    for (std::size_t r = 0; r < RESPONSE_ROWS; ++r) {
        e_.damping[r] = m_.properties[r][0];
        e_.period[r] = m_.properties[r][1];
        e_.beta[r] = m_.properties[r][2];
    }
    update_data(false);
}

// Estimates the maximum response at each row's node and freedom from the mode data of the last Set
// of Data and the spectrum values entered.
void CDig_resp::on_calculation()
{
    e_.magnitudes = {};
    update_data(true);
    ResponsePoints points{};
    int count = 0;
    for (std::size_t r = 0; r < RESPONSE_ROWS; ++r) {
        points[r] = {e_.nodes[r], e_.freedoms[r]};
        if (e_.nodes[r] != 0) {
            ++count;
            // Changed only in the local points, so the entry and its box keep the 0: node 12 with
            // freedom 0 is estimated as {12, 3}.
            if (points[r][1] == 0) points[r][1] = 3;
        }
    }
    update_data(false);
    // With no node named in the rows there is nothing to estimate.
    if (count == 0) return;
    RowReals magnitudes{};
    // Without mode shapes the estimate is skipped and the rows show zeros.
    if (!m_.buffer.empty())
        ESTIMATE_MAX_RESPONSE(m_.buffer, p_.store.node_count, m_.properties, points, m_.mode_slots, e_.spectrum,
                              magnitudes);
    update_data(true);
    // Set between pull and push for the same reason as in on_set_data; the local array keeps the
    // results out of the pull's reach.
    e_.magnitudes = magnitudes;
    update_data(false);
}

// Turns the mode data into static loads and writes them to the file of DLOAD3_KIND, after the
// user's consent.
void CDig_resp::on_out_for_load()
{
    appkit::TextDialog confirm(158, ui::pick("確認ﾀﾞｲｱﾛｸﾞ", " Are you OK?"),
                               " The data output into the third static load file. Are you OK? ");
    confirm.set_text(ui::IDCANCEL, ui::pick("ｷｬﾝｾﾙ", "NO"));
    // Anything but OK leaves here, before entries, masses or file are touched.
    if (confirm.do_modal() != ui::IDOK) return;
    e_.signs = {};
    update_data(true);
    update_data(false);
    // Loads need the mode data of a Set of Data: without it nothing is
    // written, and the user is told why.
    if (m_.requested == 0 || m_.buffer.empty()) {
        ui::message_box("Error! Input data error.");
        return;
    }
    // The node masses are kept program-wide and read once; later presses reuse them.
    ModeShared& shared = p_.mode_shared;
    const int nodes = p_.store.node_count;
    if (!shared.masses_loaded) {
        try {
            shared.node_masses.assign(std::size_t(std::max(0, nodes)), 0.0f);
        } catch (const std::exception&) {
            shared.node_masses.clear();
            ui::message_box("Sorry! Memory allocation failure. You should stop this application.");
            return;
        }
        int status = 0;
        READ_MASS_VALUES(p_.startup.c, nodes, Vec1<float>(shared.node_masses), status);
        if (status != 0) {
            ui::message_box(" File of mass could not open.");
            return;
        }
        // Set only after a successful read, so a failed allocation or read is tried again at the
        // next press.
        shared.masses_loaded = true;
    }
    // The writer below is given no other load array, so the loads travel on in m_.buffer, the
    // array that brought the mode shapes in.
    SPECTRUM_STATIC_LOADS(m_.buffer, nodes, m_.properties, m_.mode_slots, e_.spectrum, e_.signs, m_.requested,
                          e_.coefficient, shared.node_masses);
    const std::string path = p_.startup.c.files.path(DLOAD3_KIND);
    const int output_flag = p_.startup.c.session.entry(DLOAD3_KIND).flag_b;
    // Starts as a failure, so a writer that returns without setting it is reported and the second
    // call does not run.
    int status = -1;
    WRITE_DLOAD3(0, nodes, m_.buffer, status, m_.requested, path, output_flag);
    // The second pass depends on the first; one message below covers a failure of either.
    if (status == 0) WRITE_DLOAD3(1, nodes, m_.buffer, status, m_.requested, path, output_flag);
    if (status != 0) ui::message_box(dload3_failure_text());
}

// Drops the shapes and the request count but leaves the entries in e_ alone. The base class comes
// last, to end the dialog once the data is cleared.
void CDig_resp::on_cancel()
{
    m_.buffer.clear();
    m_.mode_slots = {};
    m_.requested = 0;
    ui::Dialog::on_cancel();
}

}  // namespace dynview
