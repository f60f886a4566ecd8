// modelwork/app/ui/members/wood_joint_dialogs.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/wood_joint_dialogs.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>
#include <cstdio>

#include "modelwork/members/any_models.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// Runs three dialogs that derive spring values for timber joints: drift pins with an inserted
// steel plate, nailed steel side plates, and hold-down hardware. Each one reads its controls
// through exchange, fills an input structure from them, the element's values and, for the last
// two, the database tables, and passes it to a joint function that returns either a message or a
// result. A stage counter records how far the user has come, and OK is refused until the needed
// calculation has succeeded. Two further functions report whether the tables hold enough data for
// the nailed-plate and hold-down dialogs.
constexpr const char* kCaption = "VARDO";

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

// Missing columns and text that is not a number both read as 0. Callers can thus index short or
// empty rows freely and leave it to the joint functions to judge a zero.
double cell_at(const std::vector<std::string>& row, int col)
{
    double v = 0;
    if (col < 0 || col >= int(row.size()) || !cell_number(row[std::size_t(col)], v)) return 0;
    return v;
}

// Row `r` (1-based) of a table, empty when the table has none.
const std::vector<std::string>& row_of(const TableRows& t, int r)
{
    static const std::vector<std::string> none;
    return r >= 1 && std::size_t(r) < t.size() ? t[std::size_t(r)] : none;
}

void fill_combo(ui::Dialog& d, int id, const std::vector<std::string>& items, int selected)
{
    auto* box = qobject_cast<QComboBox*>(d.control(id));
    // Filling and selecting would otherwise fire the box's change signals.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& s : items) box->addItem(ui::to_q(s));
    // An index outside the list becomes -1, no selection, which happens when a remembered choice
    // no longer fits a shorter table.
    box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : -1);
}

// Column 2 of rows 1.. up to the first empty name.
std::vector<std::string> names_of(const TableRows& t)
{
    std::vector<std::string> out;
    for (std::size_t r = 1; r < t.size(); ++r) {
        // Stopping at the first gap, not skipping it, keeps list index k equal to table row k + 1,
        // which the OnCompute methods rely on.
        if (t[r].size() <= 2 || t[r][2].empty()) break;
        out.push_back(t[r][2]);
    }
    return out;
}

// Nine densities from 300 to 700 in steps of 50. The list index is the density class: index 2 is
// 400 and selects row 3 of a slip table.
std::vector<std::string> densities()
{
    std::vector<std::string> out;
    for (int k = 0; k < 9; ++k) out.push_back(std::to_string(300 + 50 * k));
    return out;
}

std::string g_text(double v)
{
    // %g keeps six significant digits and drops trailing zeros, so 20.0 shows as 20 and 6.6666667
    // as 6.66667.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Whether some row of `t` holds a positive value in column `col`.
bool any_value(const TableRows& t, int col)
{
    for (std::size_t r = 1; r < t.size(); ++r)
        if (cell_at(t[r], col) > 0) return true;
    return false;
}

}  // namespace

// Returns an empty string when the side-plate calculation has data to work with, otherwise the
// text to show the user. One nail kind is enough if it has a name, positive values in columns 3
// and 4 and some positive slip in its own slip table. The species row must also have a positive
// column 6.
std::string side_plate_unavailable(const WoodJointTables& t)
{
    bool nail = false;
    for (int k = 0; k < kSidePlateNailKinds && !nail; ++k) {
        // Kind k sits in row k + 1 because row 0 is not data. The slip tables are an array indexed
        // by k itself.
        const auto& row = row_of(t.side_plate_nails, k + 1);
        nail = row.size() > 2 && !row[2].empty() && cell_at(row, 3) > 0 && cell_at(row, 4) > 0 &&
               any_value(t.side_plate_slips[std::size_t(k)], 2);
    }
    if (nail && cell_at(t.species, 6) > 0) return {};
    return "鋼板添板釘打ち設定：参照データベースに鋼板添板釘の径・強度とすべり係数、樹種のめり込み強度がありません。\n"
           "軸・せん断ばねの値（E_1～E_6、Q_1、Q_2）は表に直接入力して下さい。";
}

// Works like the side-plate check, but hardware and slips are tested independently: one named
// hardware row with a positive column 3, and one positive slip in any of the width tables.
std::string hold_down_unavailable(const WoodJointTables& t)
{
    bool hardware = false;
    for (std::size_t r = 1; r < t.hold_downs.size() && !hardware; ++r)
        hardware = t.hold_downs[r].size() > 2 && !t.hold_downs[r][2].empty() && cell_at(t.hold_downs[r], 3) > 0;
    bool slips = false;
    for (const TableRows& s : t.hold_down_slips) slips = slips || any_value(s, 2);
    if (hardware && slips) return {};
    return "引き寄せ金物設定：参照データベースに引き寄せ金物の耐力と釘のすべり係数がありません。\n"
           "軸ばねの値（E_1、E_2、Q_1と圧縮側剛性）は表に直接入力して下さい。";
}

// ---- CO_Wood_Pin ---------------------------------------------------------------

CO_Wood_Pin::CO_Wood_Pin(const ElementStaging& element)
    : ui::Dialog(249, "鋼板挿入型ドリフトピン接合設定"), element_(element)
{
    begin_group("木材");
    edit(IDC_PIN_WIDTH, "断面の幅", 10, true);
    edit(IDC_PIN_DENSITY, "材の密度", 10);
    label("kg/m3");
    edit(IDC_PIN_EW, "ヤング係数", 10);
    end_group();
    begin_group("鋼板");
    edit(IDC_PIN_PLATE, "厚さ", 10);
    end_group();
    next_row();
    span_next(0);
    begin_group("ドリフトピン");
    edit(IDC_PIN_D, "直径", 8);
    edit(IDC_PIN_ES, "ヤング係数", 8);
    edit(IDC_PIN_SIGMA, "曲げ降伏応力", 8);
    edit(IDC_PIN_SLACK, "初期ガタ", 8);
    end_group();
    next_row();
    span_next(0);
    begin_group("ピン配置");
    radio(IDC_PIN_CIRCLE, "円形", true);
    radio(IDC_PIN_RECTANGLE, "四角形");
    edit(IDC_PIN_LAYERS, "配置", 4);
    label("重");
    button(IDC_PIN_SHAPE, "形状決定");
    end_group();
    next_row();
    span_next(0);
    // Only a placeholder row exists at first. OnDecideShape gives the grid its real size once the
    // arrangement and the number of layers are known.
    ui::Grid g = grid(IDC_PIN_GRID, 1, 5, 1, 1);
    g.widget()->setMinimumSize(520, 150);
    next_row();
    button(IDC_PIN_LAYOUT, "ピン配置決定");
    edit(IDC_PIN_CENTRE, "回転中心座標", 20, true);
    next_row();
    span_next(0);
    begin_group("曲げ耐力");
    span_next(0);
    label("最初にピンが降伏耐力を迎えるときの予測せん断力と軸力から降伏曲げモーメントを求めます。");
    next_row();
    edit(IDC_PIN_AXIAL_N, "予測軸力", 10);
    label("kN");
    label("予測せん断力", IDC_PIN_Q_LABEL);
    edit(IDC_PIN_SHEAR_Q, "", 10);
    label("kN", IDC_PIN_Q_UNIT);
    check(IDC_PIN_USE_MQ, "M/Qを使用");
    next_row();
    button(IDC_PIN_COMPUTE, "降伏曲げモーメント算出");
    edit(IDC_PIN_YIELD, "降伏曲げモーメント", 12, true);
    label("kN・cm");
    next_row();
    edit(IDC_PIN_RATIO, "各ピンの降伏耐力と力の合力との比の最大値", 12, true);
    end_group();
    next_row();
    span_next(0);
    begin_group("各方向の耐力");
    edit(IDC_PIN_FIRST_YIELD, "降伏曲げモーメント", 12, true);
    edit(IDC_PIN_MOMENT_MAX, "曲げモーメントの最大耐力", 12, true);
    next_row();
    edit(IDC_PIN_SHEAR_MAX, "せん断力の耐力", 12, true);
    edit(IDC_PIN_AXIAL_MAX, "軸力の耐力", 12, true);
    end_group();
    next_row();
    ok_cancel();
    // The radios only note the choice. A grid already laid out keeps its columns until the shape
    // button is pressed again.
    on_button(IDC_PIN_CIRCLE, [this] { in_.arrangement = 0; });
    on_button(IDC_PIN_RECTANGLE, [this] { in_.arrangement = 1; });
    on_button(IDC_PIN_SHAPE, [this] { OnDecideShape(); });
    on_button(IDC_PIN_LAYOUT, [this] { OnDecideLayout(); });
    on_button(IDC_PIN_COMPUTE, [this] { OnComputeYieldMoment(); });
    on_button(IDC_PIN_USE_MQ, [this] { OnUseMQ(); });
}

// Inputs and computed results share this list, so one update_data(false) after a calculation
// refreshes the read-only fields too. The arrangement, the M/Q switch and the pin grid are handled
// outside it.
void CO_Wood_Pin::exchange(ui::DataExchange& dx)
{
    ui::ddx_real(dx, IDC_PIN_WIDTH, in_.width_b);
    ui::ddx_text(dx, IDC_PIN_DENSITY, density_text_);
    ui::ddx_real(dx, IDC_PIN_EW, in_.ew);
    ui::ddx_real(dx, IDC_PIN_PLATE, in_.plate_t);
    ui::ddx_real(dx, IDC_PIN_D, in_.pin_d);
    ui::ddx_real(dx, IDC_PIN_ES, in_.es);
    ui::ddx_real(dx, IDC_PIN_SIGMA, in_.sigma_sy);
    ui::ddx_real(dx, IDC_PIN_SLACK, in_.slack_s);
    ui::ddx_int(dx, IDC_PIN_LAYERS, layer_count_);
    ui::ddx_text(dx, IDC_PIN_CENTRE, joint_.rotation_centre);
    ui::ddx_real(dx, IDC_PIN_AXIAL_N, axial_n_);
    ui::ddx_real(dx, IDC_PIN_SHEAR_Q, shear_q_);
    ui::ddx_real(dx, IDC_PIN_YIELD, yield_moment_);
    ui::ddx_real(dx, IDC_PIN_RATIO, max_ratio_);
    ui::ddx_real(dx, IDC_PIN_FIRST_YIELD, joint_.moment_first_yield);
    ui::ddx_real(dx, IDC_PIN_MOMENT_MAX, joint_.strength_moment_max);
    ui::ddx_real(dx, IDC_PIN_SHEAR_MAX, joint_.strength_shear);
    ui::ddx_real(dx, IDC_PIN_AXIAL_MAX, joint_.strength_axial);
}

bool CO_Wood_Pin::on_init()
{
    joint_ = DriftPinResult{};
    // The stage climbs with the three buttons: 0 nothing decided, 1 grid shaped, 2 joint computed,
    // 3 yield moment found. Each button checks that the stage before it was reached.
    stage_ = 0;
    use_mq_ = 0;
    set_text(IDC_PIN_Q_LABEL, "予測せん断力");
    set_text(IDC_PIN_Q_UNIT, "kN");
    set_check(IDC_PIN_USE_MQ, 0);
    in_.ew = element_.e[0];
    // The density is estimated from Young's modulus by a straight line. With ew = 1000 it gives
    // 392.58 + 106.57 = 499.15, shown as 499.2.
    in_.density_td = 0.3925805448343726 * in_.ew + 106.572;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", in_.density_td);
    density_text_ = buf;
    // The width of a rectangle from its area and weak-axis moment: b² = 12 I / A.
    const float ratio = element_.e[2] != 0 ? element_.e[5] * 12.0f / element_.e[2] : 0.0f;
    // For a section 12 wide and 30 deep, A = 360 and I = 4320, so the ratio is 144 and the width
    // 12. A negative ratio is raised to 0 before the root, and a zero area also gives width 0,
    // which OnDecideShape refuses.
    in_.width_b = float(std::sqrt(double(std::max(ratio, 0.0f))));
    set_check(IDC_PIN_RECTANGLE, 1);
    // The member is set together with the radio so that the two agree before any button is
    // pressed.
    in_.arrangement = 1;
    update_data(false);
    return true;
}

void CO_Wood_Pin::OnDecideShape()
{
    if (!update_data(true)) return;
    // The stage drops before the checks, so even a refused attempt means that layout and yield
    // moment must be worked out again.
    stage_ = 0;
    // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
    if (!(in_.width_b > 0)) return say(" !! 集成材の板厚が不適切です。\n      この処理をキャンセルして、集成材を再設定してください。");
    if (!(in_.pin_d > 0)) return say(" !! ドリフトピンの径を先にセットしてください");
    if (!(in_.plate_t > 0)) return say(" !! 鋼板の厚さを先にセットしてください");
    if (layer_count_ <= 0) return say(" !! ドリフトピンの重ね配置が不適切です。セットし直して下さい");
    // The layout holds 15 layers: more are refused here, before a grid of them is laid out.
    if (layer_count_ > kMaxPinLayers) return say(" !! ピンの配置は15層までにしてください。");
    ui::Grid g = grid_view(IDC_PIN_GRID);
    const bool rings = in_.arrangement == 0;
    // One heading row plus one row per layer. Rings need radius and count, rectangles need length
    // and count in two directions, so three rectangular layers give a 4 x 5 grid.
    g.set_size(layer_count_ + 1, rings ? 3 : 5, 1, 1);
    static const char* const rect[4] = {"縦の長さ(cm)", "縦のピン本数", "横の長さ(cm)", "横のピン本数"};
    static const char* const ring[2] = {"半径(cm)", "ピン本数"};
    g.set_text(0, 0, "");
    for (int c = 1; c < g.cols(); ++c) g.set_text(0, c, rings ? ring[c - 1] : rect[c - 1]);
    for (int r = 1; r <= layer_count_; ++r) {
        g.set_text(r, 0, std::to_string(r));
        // Old entries are blanked, because the same cell may mean something else under the new
        // arrangement.
        for (int c = 1; c < g.cols(); ++c) g.set_text(r, c, "");
    }
    g.set_col_width(0, 60);
    for (int c = 1; c < g.cols(); ++c) g.set_col_width(c, rings ? 100 : 110);
    // Remembers which arrangement the columns were built for, as OnDecideLayout needs it even if
    // the radio changes later.
    grid_arrangement_ = in_.arrangement;
    stage_ = 1;
}

void CO_Wood_Pin::OnDecideLayout()
{
    if (!update_data(true)) return;
    if (stage_ <= 0) {
        stage_ = 0;
        return say(" !! 先に、「形状決定」ボタンを押して、ドリフトピンの形状を決定してください。");
    }
    const ui::Grid g = grid_view(IDC_PIN_GRID);
    // The layers are collected in a copy, so in_ keeps its previous layers if the calculation is
    // refused.
    DriftPinInput in = in_;
    // The grid's own columns decide how it is read, whatever radio was pressed since.
    in.arrangement = grid_arrangement_;
    in.layers.clear();
    for (int r = 1; r < g.rows(); ++r) {
        PinLayer layer;
        double v[4] = {};
        // A ring grid has only two value columns, so length2 and count2 stay 0 for rings.
        for (int c = 1; c < g.cols() && c <= 4; ++c) cell_number(g.text(r, c), v[c - 1]);
        layer.length1 = v[0];
        layer.count1 = v[1];
        layer.length2 = v[2];
        layer.count2 = v[3];
        in.layers.push_back(layer);
    }
    DriftPinResult r = drift_pin_joint(in);
    if (!r.message.empty()) return say(r.message);
    joint_ = r;
    in_.layers = in.layers;
    // Going to 2 also steps back from 3: a yield moment found for an earlier layout no longer lets
    // OK through.
    stage_ = 2;
    // Shows the rotation centre and the strengths that came with the new joint_.
    update_data(false);
}

void CO_Wood_Pin::OnComputeYieldMoment()
{
    if (!update_data(true)) return;
    if (stage_ <= 1) return say(" !! 先に、「ピン配置決定」ボタンを押して、ドリフトピンのピン配置を決定してください。");
    // With M/Q in use, shear_q_ holds the ratio of moment to shear in cm instead of a shear force,
    // and a zero ratio is refused. A zero shear force passes this check.
    if (use_mq_ == 1 && shear_q_ == 0)
        return say(" !! 先に、予測される曲げモーメントとせん断力の比率をcm単位で入力してください。");
    // Works from the joint_ stored by OnDecideLayout, which is why stage 2 has to come first.
    const YieldMomentResult y = drift_pin_yield_moment(joint_, axial_n_, shear_q_, use_mq_);
    if (!y.message.empty()) return say(y.message);
    yield_moment_ = y.yield_moment;
    max_ratio_ = y.max_ratio;
    stage_ = 3;
    update_data(false);
}

void CO_Wood_Pin::OnUseMQ()
{
    // Each press flips the flag between 0 and 1. The label and unit follow it, because the same
    // edit field holds either a force in kN or a ratio in cm.
    use_mq_ = 1 - use_mq_;
    set_text(IDC_PIN_Q_LABEL, use_mq_ ? "予測 M/Q 比 " : "予測せん断力");
    set_text(IDC_PIN_Q_UNIT, use_mq_ ? "cm" : "kN");
    update_data(false);
    set_check(IDC_PIN_USE_MQ, use_mq_);
}

void CO_Wood_Pin::on_ok()
{
    if (!update_data(true)) return;
    // Only stage 3 may close with OK, so a caller that sees IDOK can count on a computed yield
    // moment.
    if (stage_ < 3) return say(" !! 先に、「曲げ耐力算出」ボタンを押し、バネの特性値を求めてください。");
    end(ui::IDOK);
}

// ---- CWood_Soe -----------------------------------------------------------------

CWood_Soe::CWood_Soe(const ElementStaging& element, const WoodJointTables& tables)
    : ui::Dialog(269, "鋼板添板釘打ち接合設定"), element_(element), tables_(tables)
{
    edit(IDC_SOE_NAILS, "釘の本数", 6);
    label("本");
    combo(IDC_SOE_KIND, "釘の種類", {});
    combo(IDC_SOE_DENSITY, "材料密度（kg/m3）", {});
    button(IDC_SOE_COMPUTE, "計算開始");
    next_row();
    span_next(0);
    begin_group("引張側第一折れ点の考慮");
    radio(IDC_SOE_THIRD, "Q_2の1/3で計算", true);
    radio(IDC_SOE_TWO_THIRDS, "Q_2の2/3で計算");
    end_group();
    next_row();
    span_next(0);
    begin_group("圧縮側剛性の考慮");
    radio(IDC_SOE_EMBED, "めり込み剛性を考慮", true);
    radio(IDC_SOE_TENSION, "引張側第一剛性の値を使用");
    radio(IDC_SOE_END, "材端部", true);
    radio(IDC_SOE_MIDDLE, "材中央部");
    end_group();
    next_row();
    span_next(0);
    begin_group("履歴特性採用方向");
    radio(IDC_SOE_GRAIN, "繊維方向", true);
    radio(IDC_SOE_CROSS, "直行方向");
    end_group();
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_SOE_GRID, 3, 9, 1, 1);
    static const char* const heads[9] = {"", "E_1", "E_2", "E_3", "E_4", "E_5", "Q_1", "Q_2", "E_6"};
    for (int c = 0; c < 9; ++c) g.set_text(0, c, heads[c]);
    g.set_text(1, 0, "繊維方向");
    g.set_text(2, 0, "直行方向");
    // The grid only displays. The values handed over come from result_, not from these rounded
    // texts.
    g.set_editable(false);
    g.set_col_width(0, 80);
    for (int c = 1; c < 9; ++c) g.set_col_width(c, 68);   // all eight values in sight
    g.widget()->setMinimumSize(640, 110);
    next_row();
    span_next(0);
    label("E_1 引張側第一剛性(kN/cm)  E_2 引張側第二剛性(kN/cm)  E_3 引張側第三剛性(kN/cm)  E_4 スリップ剛性(kN/cm)\n"
          "E_5 除荷剛性(kN/cm)  Q_1 引張側第一折れ点(kN)  Q_2 引張側第二折れ点(kN)  E_6 圧縮側剛性(kN/cm)");
    next_row();
    ok_cancel();
    on_button(IDC_SOE_COMPUTE, [this] { OnCompute(); });
    on_button(IDC_SOE_THIRD, [this] { q1_fraction_ = 0; });
    on_button(IDC_SOE_TWO_THIRDS, [this] { q1_fraction_ = 1; });
    // End or middle of the member matters only for the embedment stiffness, so those two radios
    // are enabled in this mode and disabled in the other.
    on_button(IDC_SOE_EMBED, [this] {
        compression_mode_ = 0;
        enable(IDC_SOE_END, true);
        enable(IDC_SOE_MIDDLE, true);
    });
    on_button(IDC_SOE_TENSION, [this] {
        compression_mode_ = 1;
        enable(IDC_SOE_END, false);
        enable(IDC_SOE_MIDDLE, false);
    });
    on_button(IDC_SOE_END, [this] { position_ = 0; });
    on_button(IDC_SOE_MIDDLE, [this] { position_ = 1; });
    on_button(IDC_SOE_GRAIN, [this] { direction_ = 0; });
    on_button(IDC_SOE_CROSS, [this] { direction_ = 1; });
}

void CWood_Soe::exchange(ui::DataExchange& dx) { ui::ddx_int(dx, IDC_SOE_NAILS, nail_count_); }

bool CWood_Soe::on_init()
{
    stage_ = 0;
    // The nail kind and density keep their last choice when the dialog is shown again, whereas the
    // radio choices go back to their first options.
    fill_combo(*this, IDC_SOE_KIND, names_of(tables_.side_plate_nails), nail_kind_);
    fill_combo(*this, IDC_SOE_DENSITY, densities(), density_class_);
    for (int id : {IDC_SOE_THIRD, IDC_SOE_EMBED, IDC_SOE_END, IDC_SOE_GRAIN}) set_check(id, 1);
    enable(IDC_SOE_END, true);
    enable(IDC_SOE_MIDDLE, true);
    // These zeros match the four radios checked above. Changing a default means changing both
    // places.
    q1_fraction_ = compression_mode_ = position_ = direction_ = 0;
    update_data(false);
    return true;
}

void CWood_Soe::OnCompute()
{
    if (!update_data(true)) return;
    if (nail_count_ < 1) {
        stage_ = 0;
        return say(" !! 釘本数をセットしてください");
    }
    // The combos are not part of exchange, so their indices are fetched here.
    nail_kind_ = combo_index(IDC_SOE_KIND);
    density_class_ = combo_index(IDC_SOE_DENSITY);
    SidePlateInput in;
    in.nail_count = nail_count_;
    in.nail_kind = nail_kind_;
    // The kind indexes a fixed array, so -1 for no selection must not get through. In that case kg
    // and kc keep their initial values.
    if (nail_kind_ >= 0 && nail_kind_ < kSidePlateNailKinds) {
        const auto& slip = row_of(tables_.side_plate_slips[std::size_t(nail_kind_)], density_class_ + 1);
        in.kg = cell_at(slip, 2);
        in.kc = cell_at(slip, 3);
    }
    // With no selection this asks for row 0, for which row_of returns an empty row, so d and f
    // become 0.
    const auto& nail = row_of(tables_.side_plate_nails, nail_kind_ + 1);
    in.d = cell_at(nail, 3);
    in.f = cell_at(nail, 4);
    in.fe = cell_at(tables_.species, 6);
    in.q1_fraction = q1_fraction_;
    in.compression_mode = compression_mode_;
    in.member_area = element_.e[2];
    // Column 4 of the species row serves the member end and column 5 the middle.
    in.embed_stiffness = cell_at(tables_.species, position_ == 0 ? 4 : 5);
    const SidePlateResult r = side_plate_joint(in);
    if (!r.message.empty()) {
        // A refused calculation also withdraws an earlier success, so OK cannot hand over values
        // for inputs that have since changed.
        stage_ = 0;
        return say(r.message);
    }
    result_ = r;
    ui::Grid g = grid_view(IDC_SOE_GRID);
    // Both directions are computed and shown together, in the order of the grid headings: E_1 to
    // E_5, Q_1, Q_2, E_6.
    for (int k = 0; k < 8; ++k) {
        g.set_text(1, k + 1, g_text(r.grain[k]));
        g.set_text(2, k + 1, g_text(r.cross[k]));
    }
    stage_ = 1;
}

void CWood_Soe::on_ok()
{
    if (!update_data(true)) return;
    if (stage_ == 0) return say(" !! 先に「計算開始」ボタンを押して、\n        バネのパラメータを計算してください。");
    // The direction is looked up only now, so the user may switch between grain and cross after
    // calculating without pressing the button again.
    const double* row = direction_ == 0 ? result_.grain : result_.cross;
    std::copy(row, row + 8, springs_.begin());
    end(ui::IDOK);
}

// ---- CWood_Hikiyose -------------------------------------------------------------

CWood_Hikiyose::CWood_Hikiyose(const ElementStaging& element, const WoodJointTables& tables)
    : ui::Dialog(272, "引き寄せ金物設定"), element_(element), tables_(tables)
{
    begin_group("接合部設定");
    edit(IDC_HOLD_NAILS, "釘の本数", 6);
    label("本");
    combo(IDC_HOLD_WIDTH, "木材の幅(cm)", {});
    next_row();
    combo(IDC_HOLD_HARDWARE, "金物の選択", {});
    combo(IDC_HOLD_SPECIES, "木材の種類", {});
    combo(IDC_HOLD_DENSITY, "材料密度（kg/m3）", {});
    end_group();
    next_row();
    button(IDC_HOLD_COMPUTE, "計算開始");
    label("", IDC_HOLD_DONE);
    next_row();
    span_next(0);
    begin_group("圧縮側剛性の考慮");
    radio(IDC_HOLD_EMBED, "めり込み剛性を考慮", true);
    radio(IDC_HOLD_TENSION, "引張側第一剛性の値を使用");
    end_group();
    next_row();
    ok_cancel();
    on_button(IDC_HOLD_COMPUTE, [this] { OnCompute(); });
    // Changing this radio updates the compression stiffness immediately from the element's modulus
    // and area, so the choice also takes effect after a calculation.
    on_button(IDC_HOLD_EMBED, [this] {
        compression_mode_ = 0;
        k_compression_ = hold_down_compression(0, width_class_, k_tension_, element_.e[0], element_.e[2]);
    });
    on_button(IDC_HOLD_TENSION, [this] {
        compression_mode_ = 1;
        // The compression side simply takes over the first tension stiffness from the latest
        // calculation.
        k_compression_ = k_tension_;
    });
}

void CWood_Hikiyose::exchange(ui::DataExchange& dx) { ui::ddx_int(dx, IDC_HOLD_NAILS, nail_count_); }

bool CWood_Hikiyose::on_init()
{
    stage_ = 0;
    // The completion note stays hidden until OnCompute succeeds in this showing of the dialog.
    show_control(IDC_HOLD_DONE, false);
    fill_combo(*this, IDC_HOLD_DENSITY, densities(), density_class_);
    fill_combo(*this, IDC_HOLD_WIDTH, {"12", "15", "18", "21", "24"}, width_class_);
    // The species group always opens on the first entry, while width, density and hardware return
    // to their last choice.
    fill_combo(*this, IDC_HOLD_SPECIES, {"べいまつ類", "べいつが類", "すぎ類"}, 0);
    fill_combo(*this, IDC_HOLD_HARDWARE, names_of(tables_.hold_downs), hardware_);
    set_check(IDC_HOLD_EMBED, 1);
    compression_mode_ = 0;
    update_data(false);
    return true;
}

void CWood_Hikiyose::OnCompute()
{
    if (!update_data(true)) return;
    if (nail_count_ < 1) {
        stage_ = 0;
        return say(" !! 釘本数をセットしてください");
    }
    // All four choices are read before the input is built, as they pick the table cells below.
    // Width class 1 (15 cm) with density class 2 (400) reads column 2 of row 3 in the second slip
    // table. Hardware 0 with species group 1 reads column 4 of row 1.
    width_class_ = combo_index(IDC_HOLD_WIDTH);
    density_class_ = combo_index(IDC_HOLD_DENSITY);
    hardware_ = combo_index(IDC_HOLD_HARDWARE);
    species_group_ = combo_index(IDC_HOLD_SPECIES);
    HoldDownInput in;
    in.nail_count = nail_count_;
    in.width_class = width_class_;
    if (width_class_ >= 0 && width_class_ < 5)
        in.slip = cell_at(row_of(tables_.hold_down_slips[std::size_t(width_class_)], density_class_ + 1), 2);
    // Without a species group the strength stays as it was.
    in.q_yield = species_group_ >= 0 ? cell_at(row_of(tables_.hold_downs, hardware_ + 1), 3 + species_group_) : q_yield_;
    in.compression_mode = compression_mode_;
    in.e = element_.e[0];
    in.area = element_.e[2];
    const HoldDownResult r = hold_down_joint(in);
    // On refusal the stored spring values stay untouched, but the stage falls to 0 and OK is
    // blocked.
    if (!r.message.empty()) {
        stage_ = 0;
        return say(r.message);
    }
    // All four values are replaced together and only after success, so they belong to one
    // calculation. The radio handlers later reuse k_tension_ from here.
    k_tension_ = r.k_tension;
    k_tension2_ = r.k_tension2;
    k_compression_ = r.k_compression;
    q_yield_ = r.q_yield;
    stage_ = 1;
    set_text(IDC_HOLD_DONE, "計算を終了しました。");
    show_control(IDC_HOLD_DONE, true);
}

void CWood_Hikiyose::on_ok()
{
    if (!update_data(true)) return;
    // Without a successful calculation the spring members do not describe the current joint, so
    // the dialog stays open.
    if (stage_ == 0) return say(" !! 先に、「計算開始」ボタンを押し、バネの特性値を求めてください。");
    end(ui::IDOK);
}

}  // namespace mw::members_ui
