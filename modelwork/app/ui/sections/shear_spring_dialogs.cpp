// modelwork/app/ui/sections/shear_spring_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/shear_spring_dialogs.h"

#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "modelwork/app/ui/sections/spring_fields.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

using namespace fields;

// Sets up the shear spring of a seismic wall: three stiffnesses and the forces at three break
// points. CDlgROSendan derives them from the wall's section, bars and materials; it opens
// CDlgROSendanQc for the cracking force and CDlgROSendanRireki to refine the finished values. In
// all three dialogs an edit runs the same round: read the fields into members, recompute what
// depends on the edit, and write the other fields back. "計算" has to succeed before the hysteresis
// dialog opens or the main dialog accepts OK, and calculated_ records that.
constexpr int S_K1 = 1558, S_K2 = 1559, S_K3 = 1560, S_QC = 1580, S_QY = 1498, S_QU = 1582, S_ALPHA2 = 1594,
              S_ALPHA3 = 1591, S_BETA1 = 1592, S_BETA3 = 1593;
// The S_ ids above serve both the hysteresis and the wall dialog; R_ ids belong to the hysteresis
// dialog alone, Q_ to the cracking strength and W_ to the wall dialog. S_ and W_ ids therefore
// must not collide.
constexpr int R_GAMMA = 1650, R_BY_COEFFICIENTS = 1651, R_BY_ANGLE = 1652, R_SECTION = 1653;
constexpr int Q_AW = 1661, Q_PG = 1662, Q_TAU = 1663, Q_QC = 1664, Q_BETA1 = 1665, Q_LEFT = 1666, Q_RIGHT = 1667,
              Q_RESULT = 1668, Q_BETA1_LABEL = 1669;
// W_SOLVED heads a run of three labels, 1601 to 1603, reached as W_SOLVED + 1 and + 2, so those
// ids have to stay free.
constexpr int W_AW = 1579, W_J = 1490, W_MQD = 1577, W_N = 1570, W_S0 = 1017, W_SWH = 1015, W_PTE = 1578,
              W_PWH = 1019, W_X = 1018, W_BE = 1584, W_QY1 = 1599, W_QC1 = 1600, W_D = 1626, W_L = 1627,
              W_K068 = 1007, W_K053 = 1008, W_SET1 = 1009, W_SET2 = 1020, W_BY_CONCRETE = 1021,
              W_BY_EQUIVALENT = 1022, W_FULL = 1023, W_EFFECTIVE = 1024, W_STRENGTH_I = 1025,
              W_STRENGTH_RECT = 1026, W_STIFF_RECT = 1027, W_STIFF_I = 1028, W_SOLVER = 1029, W_ANGLE = 1030,
              W_RELEASE = 1031, W_CALCULATE = 1590, W_DETAIL = 1595, W_CRACK = 1596, W_SOLVED = 1601,
              W_K2_LABEL = 1604, W_ALPHA2_LABEL = 1605, W_RAD = 1606, W_BETA1_LABEL = 1607, W_NOTE = 1608;

}  // namespace

// Edits a copy of the skeleton. The caller takes it back through skeleton() after OK only, so that
// Cancel leaves its values untouched. The dialog starts in the coefficient method, with γ locked.
CDlgROSendanRireki::CDlgROSendanRireki(const ShearSkeleton& s, double wall_height, int section_shape)
    : ui::Dialog(332, "せん断ばね履歴パラメータ設定"), s_(s), h_(wall_height)
{
    begin_group("履歴パラメータ算出方法");
    radio(R_BY_COEFFICIENTS, "係数から算定", true);
    radio(R_BY_ANGLE, "最大せん断変形角から算定");
    end_group();
    label(section_shape == 0 ? "I型断面　モデラーで軸力考慮" : "矩形断面　モデラーで軸力考慮", R_SECTION);
    next_row();
    edit(S_K1, "K_1：", 10);
    next_row();
    edit(S_ALPHA2, "α2：", 8);
    edit(S_K2, "K_2：", 10);
    next_row();
    edit(S_ALPHA3, "α3：", 8);
    edit(S_K3, "K_3：", 10);
    next_row();
    edit(S_BETA1, "β1：", 8);
    edit(S_QC, "Qc：", 10);
    next_row();
    edit(S_QY, "Qy：", 10);
    next_row();
    edit(S_BETA3, "β3：", 8);
    edit(S_QU, "Qu：", 10);
    next_row();
    edit(R_GAMMA, "最大せん断変形角 γ：", 8);
    label("rad");
    next_row();
    ok_cancel();
    set_check(R_BY_COEFFICIENTS, 1);
    enable(R_GAMMA, false);
    show_fields();
    // K_2 from the angle: the spring reaches Qy at the deformation γ h.
    auto from_angle = [this] {
        // The elastic part Qc / K_1 is taken off the total deformation first. With K_1 = 13517, Qc
        // = 1008.2, Qy = 2016.4, h = 350 and γ = 0.004 this leaves 1.4 - 0.0746 = 1.3254, so K_2
        // is about 761. If nothing is left, K_2 keeps its value.
        const double span = gamma_ * h_ - (s_.k1 != 0 ? s_.qc / s_.k1 : 0.0);
        if (span != 0) s_.k2 = (s_.qy - s_.qc) / span;
    };
    // Wraps a field's handler. Changes made by show_fields itself are ignored through showing_, as
    // they would otherwise call the handlers again; the edited field is passed as the exception so
    // that its text is not rewritten while the user types.
    auto on_field = [this](int id, std::function<void()> f) {
        on_change(id, [this, id, f] {
            if (showing_) return;
            read_fields();
            f();
            show_fields(id);
        });
    };
    // A zero divisor gives a ratio of 0 instead of an infinity in the fields.
    auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    on_field(S_ALPHA2, [this] { s_.k2 = s_.alpha2 * s_.k1; });
    on_field(S_ALPHA3, [this] { s_.k3 = s_.alpha3 * s_.k1; });
    on_field(S_BETA3, [this] { s_.qu = s_.beta3 * s_.qy; });
    on_field(S_K3, [this, ratio] { s_.alpha3 = ratio(s_.k3, s_.k1); });
    on_field(S_BETA1, [this] { s_.qc = s_.beta1 * s_.qy; });
    // These three drive K_2 in the angle method only. In the coefficient method a typed K_1 or Qy
    // is stored, but K_2, K_3, Qc and Qu do not follow until their own ratio is edited.
    for (int id : {S_K1, S_QY, R_GAMMA})
        on_field(id, [this, id, from_angle, ratio] {
            if (method_ != 1) return;
            from_angle();
            if (id == R_GAMMA) s_.alpha2 = ratio(s_.k2, s_.k1);
        });
    on_field(S_QC, [this, from_angle, ratio] {
        if (method_ != 1) return;
        s_.beta1 = ratio(s_.qc, s_.qy);
        from_angle();
    });
    on_field(S_K2, [this, ratio] {
        if (method_ != 1 || s_.k2 == 0 || h_ == 0) return;
        // The inverse of from_angle: the deformation from Qc to Qy plus the elastic part, divided
        // by the height. K_2 = 761 in the example above leads back to γ = 0.004. The test before
        // it keeps K_2 and the height from being zero divisors.
        gamma_ = ((s_.qy - s_.qc) / s_.k2 + ratio(s_.qc, s_.k1)) / h_;
        s_.alpha2 = ratio(s_.k2, s_.k1);
    });
    // The empty action still reads the typed Qu into s_ and leaves it as given, β3 unchanged.
    on_field(S_QU, [] {});
    on_button(R_BY_COEFFICIENTS, [this] {
        method_ = 0;
        enable(R_GAMMA, false);
        for (int id : {S_ALPHA2, S_ALPHA3, S_BETA1, S_BETA3}) enable(id, true);
    });
    // Switching to the angle method takes the typed values first, then lets γ decide K_2. α2
    // becomes a result and is locked, while α3, β1 and β3 stay open to input.
    on_button(R_BY_ANGLE, [this, from_angle, ratio] {
        method_ = 1;
        enable(R_GAMMA, true);
        enable(S_ALPHA2, false);
        read_fields();
        from_angle();
        s_.alpha2 = ratio(s_.k2, s_.k1);
        show_fields();
    });
}

void CDlgROSendanRireki::read_fields()
{
    read_table(*this, {{S_K1, &s_.k1}, {S_K2, &s_.k2}, {S_K3, &s_.k3}, {S_QC, &s_.qc}, {S_QY, &s_.qy},
                       {S_QU, &s_.qu}, {S_ALPHA2, &s_.alpha2}, {S_ALPHA3, &s_.alpha3}, {S_BETA1, &s_.beta1},
                       {S_BETA3, &s_.beta3}, {R_GAMMA, &gamma_}});
}

// `except` names an edit to leave alone; 0 writes them all. showing_ has to be set for the whole
// update, because each field written can raise its change handler.
void CDlgROSendanRireki::show_fields(int except)
{
    showing_ = true;
    show_table(*this,
               {{S_K1, &s_.k1}, {S_K2, &s_.k2}, {S_K3, &s_.k3}, {S_QC, &s_.qc}, {S_QY, &s_.qy}, {S_QU, &s_.qu},
                {S_ALPHA2, &s_.alpha2, true}, {S_ALPHA3, &s_.alpha3, true}, {S_BETA1, &s_.beta1, true},
                {S_BETA3, &s_.beta3, true}, {R_GAMMA, &gamma_, true}},
               except);
    showing_ = false;
}

// Reads the fields once more, so that the skeleton handed back matches what the dialog shows.
void CDlgROSendanRireki::on_ok()
{
    read_fields();
    end(ui::IDOK);
}

// `mode` is the route used last, and the dialog offers the other one: 1 (formula used) opens the
// coefficient route, 0 or 2 opens the formula route. The constructor computes a first proposal
// before any input.
CDlgROSendanQc::CDlgROSendanQc(const WallSectionBlock& wall, double fc, double qy, int mode)
    : ui::Dialog(333, "ひび割れせん断耐力式"), wall_(wall), fc_(fc), qy_(qy), mode_(mode)
{
    begin_group("コンクリートのせん断ひび割れ強度 τc");
    edit(Q_AW, "耐震壁断面積 Aw：", 10);
    label("cm2");
    next_row();
    edit(Q_TAU, "τc：", 10);
    label("kN/cm2");
    end_group();
    begin_group("柱筋比 pg");
    radio(Q_LEFT, "左側付帯柱", true);
    radio(Q_RIGHT, "右側付帯柱");
    next_row();
    edit(Q_PG, "", 8);
    label("%");
    end_group();
    groups_beside();
    next_row();
    label("β1：", Q_BETA1_LABEL);
    edit(Q_BETA1, "", 8);
    label("第一折れ点 QC：", Q_RESULT);
    edit(Q_QC, "", 10);
    label("kN");
    next_row();
    ok_cancel();
    if (mode_ == 1) {
        // The coefficient route: Qc = β1 Qy.
        beta1_ = 0.5;
        qc_ = 0.5 * qy_;
        set_text(Q_RESULT, "第一折れ点 Qc = β1×Qy：");
        for (int id : {Q_AW, Q_PG, Q_TAU, Q_LEFT, Q_RIGHT}) enable(id, false);
    } else {
        // Only the wall panel counts for Aw, without the columns: 300 x 20 gives 6000 cm2. The
        // bars start from the left column, in step with the radio checked below.
        aw_ = double(wall_.wall_length) * wall_.wall_thickness;
        at_ = double(wall_.left_bar_count) * wall_.left_bar_area;
        set_check(Q_LEFT, 1);
        pg_ = aw_ > 0 ? at_ / aw_ * 100 : 0.0;
        recompute(false);
        show_control(Q_BETA1, false);
        show_control(Q_BETA1_LABEL, false);
    }
    show_fields();
    auto on_field = [this](int id, std::function<void()> f) {
        on_change(id, [this, id, f] {
            if (showing_) return;
            read_fields();
            f();
            show_fields(id);
        });
    };
    // A new area changes the bar ratio as well as the force: half the area doubles pg, and τc
    // follows. A zero or negative area keeps the last pg, avoiding the division.
    on_field(Q_AW, [this] {
        if (aw_ > 0) pg_ = at_ / aw_ * 100;
        recompute(false);
    });
    on_field(Q_PG, [this] { recompute(false); });
    // A typed τc is kept as it is and only Qc follows; the next change of Aw, pg or side derives
    // τc from pg again.
    on_field(Q_TAU, [this] { recompute(true); });
    on_field(Q_BETA1, [this] { qc_ = beta1_ * qy_; });
    on_field(Q_QC, [] {});
    for (int side : {0, 1})
        on_button(side == 0 ? Q_LEFT : Q_RIGHT, [this, side] {
            // Reading first keeps a typed Aw, which the new column's pg is then based on.
            read_fields();
            at_ = side == 0 ? double(wall_.left_bar_count) * wall_.left_bar_area
                            : double(wall_.right_bar_count) * wall_.right_bar_area;
            if (aw_ > 0) pg_ = at_ / aw_ * 100;
            recompute(false);
            show_fields();
        });
}

// `from_tau` tells which value leads: false derives τc from pg and Fc, true keeps the τc typed.
// With pg = 0.516 and Fc = 2.4, τc = (0.0222 + 0.051) x 2.4 = 0.1757 kN/cm2, and Aw = 6000 makes
// Qc about 1054 kN.
void CDlgROSendanQc::recompute(bool from_tau)
{
    if (!from_tau) tau_ = (0.043 * pg_ + 0.051) * fc_;
    qc_ = tau_ * aw_;
}

void CDlgROSendanQc::read_fields()
{
    read_table(*this, {{Q_AW, &aw_}, {Q_PG, &pg_}, {Q_TAU, &tau_}, {Q_QC, &qc_}, {Q_BETA1, &beta1_}});
}

void CDlgROSendanQc::show_fields(int except)
{
    showing_ = true;
    show_table(*this, {{Q_AW, &aw_}, {Q_PG, &pg_}, {Q_TAU, &tau_}, {Q_QC, &qc_}, {Q_BETA1, &beta1_, true}}, except);
    showing_ = false;
}

void CDlgROSendanQc::on_ok()
{
    read_fields();
    // Reports the route just confirmed, 1 for the formula and 2 for the coefficient. Passed in
    // again at the next opening, it selects the other route. On Cancel the mode stays unchanged.
    mode_ = mode_ == 1 ? 2 : 1;
    end(ui::IDOK);
}

// ---------------------------------------------------------------- CDlgROSendan

namespace {

// One row per entry of `inputs` in OnCalculate, in the same order. The first text is for zero,
// which counts as not entered, and the second for a negative value. Reordering one list means
// reordering the other.
const char* const SHEAR_INPUT[9][2] = {
    {"!! 応力中心間距離の値が入力されていません。入力して下さい。", "!! 応力中心間距離に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! シアスパン比(M/QD)の値が入力されていません。入力して下さい。", "!! シアスパン比(M/QD)に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 等価引張鉄筋比の値が入力されていません。入力して下さい。", "!! 等価引張鉄筋比に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 水平せん断補強筋の鉄筋断面積の値が入力されていません。入力して下さい。",
     "!! 水平せん断補強筋の鉄筋断面積に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 水平せん断補強筋の間隔の値が入力されていません。入力して下さい。",
     "!! 水平せん断補強筋の間隔に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 水平せん断補強筋の降伏点強度の値が入力されていません。入力して下さい。",
     "!! 水平せん断補強筋の降伏点強度に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 水平せん断補強筋比の値が入力されていません。入力して下さい。", "!! 水平せん断補強筋比に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 軸方向力の値が入力されていません。入力して下さい。", "!! 軸方向力に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 平均軸応力度の値が入力されていません。入力して下さい。", "!! 平均軸応力度に0以下の値が入力されています。再度入力し直して下さい。"},
};
// In the order of `results` in on_ok: the three stiffnesses, then the three break points.
const char* const SHEAR_RESULT[6] = {
    "!! 第一剛性の値が入力されていません。入力して下さい。", "!! 第二剛性の値が入力されていません。入力して下さい。",
    "!! 第三剛性の値が入力されていません。入力して下さい。", "!! 第一折れ点の値が入力されていません。入力して下さい。",
    "!! 第二折れ点の値が入力されていません。入力して下さい。", "!! 第三折れ点の値が入力されていません。入力して下さい。",
};

}  // namespace

// Only builds the controls and their handlers; start values and the visible set of controls come
// from on_init. The solver labels sit beside the edits they replace, and solver_controls decides
// which of them is seen.
CDlgROSendan::CDlgROSendan(ui::Asker& asker, const WallSectionBlock& wall, const WallShearBars& bars,
                           const WallMaterials& m)
    : ui::Dialog(302, "耐震壁　せん断ばねの設定"), asker_(asker), wall_(wall), bars_(bars), m_(m)
{
    begin_group("断面形状");
    for (int k = 0; k < 7; ++k) {
        label("", SUMMARY + k);
        next_row();
    }
    end_group();
    begin_group("せん断耐力計算用断面");
    radio(W_STRENGTH_I, "I 型断面", true);
    radio(W_STRENGTH_RECT, "矩形断面");
    end_group();
    begin_group("せん断剛性計算用断面(鉄筋含まず）");
    radio(W_STIFF_RECT, "矩形断面", true);
    radio(W_STIFF_I, "I 型断面");
    next_row();
    span_next(0);
    label("耐力壁のせん断剛性はせん断応力の大部分を受け持つ壁部分（矩形断面）のみを使用して計算する");
    end_group();
    groups_beside();
    next_row();
    label("第一剛性 K_1：");
    edit(S_K1, "", 10);
    label("kN/cm");
    next_row();
    label("第二剛性 K_2 = α2×K_1： ", W_K2_LABEL);
    label("α2：", W_ALPHA2_LABEL);
    edit(S_ALPHA2, "", 8);
    label("rad", W_RAD);
    edit(S_K2, "", 10);
    label("kN/cm");
    next_row();
    label("第三剛性 K_3 = α3×K_1：");
    edit(S_ALPHA3, "α3：", 8);
    edit(S_K3, "", 10);
    label("kN/cm");
    next_row();
    span_next(0);
    label("*　負勾配を考慮するときα3＜0とする");
    next_row();
    label("第一折れ点 Qc = β1×Qy：");
    label("β1：", W_BETA1_LABEL);
    edit(S_BETA1, "", 8);
    edit(S_QC, "", 10);
    label("!! ソルバーで算出", W_SOLVED);
    button(W_CRACK, "耐力式から算出");
    next_row();
    label("第二折れ点 Qy：");
    edit(S_QY, "", 10);
    label("!! ソルバーで算出", W_SOLVED + 1);
    edit(W_QY1, "", 8);
    edit(W_QC1, "", 8);
    next_row();
    label("第三折れ点 Qu = β3×Qy：");
    edit(S_BETA3, "β3：", 8);
    edit(S_QU, "", 10);
    label("!! ソルバーで算出", W_SOLVED + 2);
    next_row();
    begin_group("終局せん断耐力");
    radio(W_K068, "0.068", true);
    radio(W_K053, "0.053");
    radio(W_SET1, "耐力式1", true);
    radio(W_SET2, "耐力式2");
    next_row();
    label("* M/(QD)は特に制限を設けない", W_NOTE);
    next_row();
    edit(W_L, "全長 D+2Dc：", 8);
    edit(W_D, "有効せい d：", 8);
    edit(W_J, "応力中心間距離 j：", 8);
    next_row();
    edit(W_BE, "等価厚さ be：", 8);
    edit(W_PTE, "等価引張鉄筋比 Pte：", 8);
    next_row();
    edit(W_AW, "aw：", 8);
    edit(W_X, "x：", 8);
    edit(W_SWH, "σwh：", 8);
    label("(鉄筋強度の1.1倍)");
    next_row();
    edit(W_PWH, "水平せん断\n補強筋比 Pwh：", 10);
    next_row();
    edit(W_S0, "平均軸応力度 σ0：", 8);
    edit(W_N, "軸方向力 N：\nN = σ0・断面積", 10);
    next_row();
    radio(W_BY_CONCRETE, "コンクリート断面積から算定", true);
    radio(W_BY_EQUIVALENT, "等価断面積から算定");
    next_row();
    check(W_SOLVER, "ソルバーで軸力考慮");
    check(W_ANGLE, "最大せん断変形角入力");
    end_group();
    next_row();
    begin_group("シアスパン比");
    edit(W_MQD, "(1～3)", 8);
    check(W_RELEASE, "制限解除");
    radio(W_FULL, "全長", true);
    radio(W_EFFECTIVE, "有効せい");
    end_group();
    next_row();
    button(W_CALCULATE, "計算");
    button(W_DETAIL, "履歴詳細設定");
    ok_cancel();

    auto on_field = [this](int id, std::function<void()> f) {
        on_change(id, [this, id, f] {
            if (showing_) return;
            read_fields();
            f();
            show_fields(id);
        });
    };
    // In angle mode the α2 field holds γ, and K_2 carries the deformation γ h with a minus sign
    // instead of a stiffness: 0.004 x 350 is stored as -1.4. OnCalculate repeats this rule and has
    // to agree with it.
    on_field(S_ALPHA2, [this] { s_.k2 = k2_mode_ == 0 ? s_.alpha2 * s_.k1 : -s_.alpha2 * wall_.wall_height; });
    on_field(S_ALPHA3, [this] { s_.k3 = s_.alpha3 * s_.k1; });
    // When the solver finds the axial force, Qy is not final here, so Qc and Qu hold the bare
    // factors β1 and β3 instead of forces.
    on_field(S_BETA1, [this] { s_.qc = solver_axial_ ? s_.beta1 : s_.beta1 * s_.qy; });
    on_field(S_BETA3, [this] { s_.qu = solver_axial_ ? s_.beta3 : s_.beta3 * s_.qy; });
    // The stored ratio is bounded at once, but the text being typed stays as it is; OnCalculate
    // therefore bounds the value again after reading the fields.
    on_field(W_MQD, [this] { bound_span(false); });
    // N and σ0 are two views of one load. A typed N sets the stress and a typed stress sets N,
    // each over the area chosen by the radios.
    on_field(W_N, [this] {
        const double a = axial_area();
        if (a > 0) sigma0_ = n_ / a;
    });
    on_field(W_S0, [this] { axial_from_stress(); });
    // Typed values here are taken as they stand and nothing is derived from them: a new effective
    // depth, for instance, does not move j or M/(QD).
    for (int id : {S_K1, S_K2, S_K3, S_QC, S_QY, S_QU, W_AW, W_J, W_SWH, W_PTE, W_PWH, W_X, W_BE, W_D, W_L})
        on_field(id, [] {});
    for (int basis : {0, 1})
        on_button(basis == 0 ? W_BY_CONCRETE : W_BY_EQUIVALENT, [this, basis] {
            read_fields();
            axial_basis_ = basis;
            // The stress is kept and the force adapts to the new area.
            axial_from_stress();
            show_fields();
        });
    for (int basis : {0, 1})
        on_button(basis == 0 ? W_FULL : W_EFFECTIVE, [this, basis] {
            read_fields();
            span_basis_ = basis;
            bound_span(true);
            show_fields();
        });
    on_button(W_RELEASE, [this] {
        read_fields();
        released_ = checked(W_RELEASE) == 1;
        // The ratio is worked out afresh, since the bounded value no longer holds the real one. A
        // 350 high wall of length 400 has 0.4375, shown as 1 until released.
        bound_span(true);
        show_fields();
    });
    // Changing the formula set also resets the release of the bounds, so a release ticked by hand
    // lasts only until the next such change.
    auto formula = [this](int set, int coefficient) {
        read_fields();
        formula_set_ = set;
        coefficient_ = coefficient;
        // The second formula set with the mean coefficient has no bounds.
        released_ = set == 2 && coefficient == 1;
        set_check(W_RELEASE, released_ ? 1 : 0);
        bound_span(true);
        show_control(W_NOTE, set == 2 && coefficient == 1);
        show_fields();
    };
    on_button(W_SET1, [this, formula] { formula(1, coefficient_); });
    on_button(W_SET2, [this, formula] { formula(2, coefficient_); });
    on_button(W_K068, [this, formula] {
        // The coefficient affects the bounds only in the second set, so only there does it run the
        // full update; in the first set it is just noted for the next calculation.
        if (formula_set_ == 2) formula(2, 1);
        else coefficient_ = 1;
    });
    on_button(W_K053, [this, formula] {
        if (formula_set_ == 2) formula(2, 2);
        else coefficient_ = 2;
    });
    on_button(W_STRENGTH_I, [this] { strength_section(0); });
    on_button(W_STRENGTH_RECT, [this] { strength_section(1); });
    on_button(W_STIFF_RECT, [this] { stiffness_section_ = 0; });
    on_button(W_STIFF_I, [this] { stiffness_section_ = 1; });
    on_button(W_ANGLE, [this] {
        read_fields();
        k2_mode_ = checked(W_ANGLE) == 1 ? 1 : 0;
        set_text(W_K2_LABEL, k2_mode_ == 1 ? "最大せん断変形角 γ：" : "第二剛性 K_2 = α2×K_1：");
        set_text(W_ALPHA2_LABEL, k2_mode_ == 1 ? "γ：" : "α2：");
        // The field changes its meaning, so it gets a start value fitting the new one: 0.004 rad
        // or a ratio of 0.1. The old result no longer applies, and calculated_ is cleared to
        // require a new calculation.
        s_.alpha2 = k2_mode_ == 1 ? 0.004 : 0.1;
        show_control(W_RAD, k2_mode_ == 1);
        show_control(S_K2, k2_mode_ == 0);
        calculated_ = false;
        show_fields();
    });
    on_button(W_SOLVER, [this] {
        solver_axial_ = checked(W_SOLVER) == 1;
        // Qc and Qu change between forces and bare factors with this switch, so results from
        // before it must not be confirmed.
        calculated_ = false;
        solver_controls();
    });
    on_button(W_CALCULATE, [this] { OnCalculate(); });
    on_button(W_CRACK, [this] { OnCrackingStrength(); });
    on_button(W_DETAIL, [this] { OnHysteresisDetail(); });
}

// Returns all state to the first choices at each opening, including confirmed_, and sets the
// radios to match. The bar area, pitch and σ0 are assigned before strength_section, which uses
// them for Pwh and N; solver_controls then settles what is visible.
bool CDlgROSendan::on_init()
{
    const bool ok = ui::Dialog::on_init();
    const WallSectionBlock& w = wall_;
    wall_summary(*this, w, true, w.left_bar_count);
    set_text(SUMMARY + 3, line("横筋本数： %d 本", bars_.count));
    s_ = ShearSkeleton{};
    coefficient_ = formula_set_ = 1;
    axial_basis_ = span_basis_ = strength_section_ = stiffness_section_ = qc_mode_ = k2_mode_ = 0;
    released_ = solver_axial_ = calculated_ = confirmed_ = false;
    for (const auto& [id, on] : {std::pair{W_STRENGTH_I, true}, {W_STRENGTH_RECT, false}, {W_STIFF_RECT, true},
                                 {W_STIFF_I, false}, {W_K068, true}, {W_K053, false}, {W_SET1, true},
                                 {W_SET2, false}, {W_BY_CONCRETE, true}, {W_BY_EQUIVALENT, false},
                                 {W_FULL, true}, {W_EFFECTIVE, false}, {W_SOLVER, false}, {W_ANGLE, false},
                                 {W_RELEASE, false}})
        set_check(id, on ? 1 : 0);
    show_control(W_NOTE, false);
    show_control(W_RAD, false);
    for (int id : {W_QY1, W_QC1}) show_control(id, false);
    fc_ = decimal(m_.concrete_fc);
    aw_ = bars_.area;
    x_ = bars_.pitch;
    // The yield strength is raised by the 1.1 the label states: 29.5 becomes 32.45.
    sigma_wh_ = 1.1 * decimal(m_.shear_bar_yield);
    sigma0_ = 0.1 * fc_;
    strength_section(0);
    solver_controls();
    return ok;
}

// The area the axial force spreads over: the concrete of the strength
// section, or the transformed area of its shape.
double CDlgROSendan::axial_area() const
{
    // Tells whether the strength section is the wall's own shape, as the bars record holds one
    // equivalent area for that shape and another for the other one.
    const bool own = strength_section_ == (wall_.section_shape == 0 ? 0 : 1);
    if (axial_basis_ == 1) return own ? bars_.equivalent_area_own : bars_.equivalent_area_other;
    return strength_section_ == 0 ? length_ * be_ : double(wall_.wall_length) * wall_.wall_thickness;
}

void CDlgROSendan::axial_from_stress() { n_ = sigma0_ * axial_area(); }

// M/(QD) over the full length or the effective depth, bounded to 1..3
// unless released.
void CDlgROSendan::bound_span(bool recompute)
{
    if (recompute) {
        // The moment arm is half the wall height. A length or depth that is not positive leaves
        // the ratio as it was.
        const double over = span_basis_ == 0 ? length_ : d_;
        if (over > 0) m_qd_ = 0.5 * wall_.wall_height / over;
    }
    if (!released_) m_qd_ = std::clamp(m_qd_, 1.0, 3.0);
}

// Switches the strength calculation between I (0) and rectangle (1) and derives its dimensions
// again, replacing typed ones. A typed σ0 survives and N follows it. The rectangle hides the
// choice of formula and the cracking strength button, and locks Pte, which keeps its last value.
void CDlgROSendan::strength_section(int shape)
{
    read_fields();
    strength_section_ = shape;
    const WallSectionBlock& w = wall_;
    const bool i_shaped = shape == 0;
    wall_summary(*this, w, i_shaped, w.left_bar_count);
    set_text(SUMMARY + 3, line("横筋本数： %d 本", bars_.count));
    for (int id : {W_K068, W_K053, W_SET1, W_SET2, W_CRACK}) show_control(id, i_shaped);
    show_control(W_NOTE, i_shaped && formula_set_ == 2 && coefficient_ == 1);
    enable(W_PTE, i_shaped);
    if (i_shaped) {
        // The whole I: both columns, each once.
        length_ = double(w.left_column_width) + w.wall_length + w.right_column_width;
        // Measured to the centre of the left column: a 300 wall between two 50 columns has length
        // 400 and d = 375.
        d_ = length_ - 0.5 * w.left_column_width;
        // The thickness of a rectangle with the same length and area as the I: (2500 + 6000 +
        // 2500) / 400 = 27.5.
        be_ = length_ > 0 ? (double(w.left_column_depth) * w.left_column_width + double(w.wall_length) * w.wall_thickness +
                             double(w.right_column_depth) * w.right_column_width) /
                                length_
                          : 0.0;
        // In percent, from the left column's bars: 8 x 3.871 x 100 / (27.5 x 375) = 0.30.
        pte_ = be_ * d_ > 0 ? double(w.left_bar_count) * w.left_bar_area * 100 / (be_ * d_) : 0.0;
    } else {
        length_ = w.wall_length;
        d_ = 0.95 * w.wall_length;
        be_ = w.wall_thickness;
    }
    j_ = d_ * 7 / 8;
    // A plain ratio, unlike Pte. Arrangement 2 counts the bar area twice: 2 x 0.713 / (27.5 x 20)
    // = 0.0026. A zero thickness or pitch gives 0, which OnCalculate then refuses.
    pwh_ = be_ * x_ > 0 ? (bars_.arrangement == 2 ? 2.0 : 1.0) * aw_ / (be_ * x_) : 0.0;
    // Both steps need the new length, depth and thickness, so they come last before the display.
    bound_span(true);
    axial_from_stress();
    show_fields();
}

// Makes the visible controls agree with solver_axial_ and qc_mode_, and has to run after either
// changes. Qy and Qu each appear either as an edit or as the "ソルバーで算出" label, never both; the
// axial force inputs are locked while the solver supplies the force.
void CDlgROSendan::solver_controls()
{
    const bool solver = solver_axial_;
    for (int id : {W_N, W_S0, W_BY_CONCRETE, W_BY_EQUIVALENT}) enable(id, !solver);
    show_control(W_ANGLE, solver);
    show_control(S_QY, !solver);
    show_control(S_QU, !solver);
    show_control(W_SOLVED + 1, solver);
    show_control(W_SOLVED + 2, solver);
    // A cracking strength by the formula stays the dialog's; the
    // coefficient β1 goes to the solver.
    const bool formula_qc = wall_.section_shape == 0 && qc_mode_ == 1;
    show_control(S_QC, !solver || formula_qc);
    show_control(W_SOLVED, solver && !formula_qc);
    // β1 is shown only while it determines Qc, that is unless the formula route is in force.
    show_control(W_BETA1_LABEL, !(solver && formula_qc) && qc_mode_ != 1);
    show_control(S_BETA1, !(solver && formula_qc) && qc_mode_ != 1);
}

void CDlgROSendan::read_fields()
{
    read_table(*this, {{S_K1, &s_.k1}, {S_K2, &s_.k2}, {S_K3, &s_.k3}, {S_QC, &s_.qc}, {S_QY, &s_.qy},
                       {S_QU, &s_.qu}, {S_ALPHA2, &s_.alpha2}, {S_ALPHA3, &s_.alpha3}, {S_BETA1, &s_.beta1},
                       {S_BETA3, &s_.beta3}, {W_AW, &aw_}, {W_J, &j_}, {W_MQD, &m_qd_}, {W_N, &n_},
                       {W_S0, &sigma0_}, {W_SWH, &sigma_wh_}, {W_PTE, &pte_}, {W_PWH, &pwh_}, {W_X, &x_},
                       {W_BE, &be_}, {W_D, &d_}, {W_L, &length_}});
}

// Qy1 and Qc1 are written here but not taken back by read_fields, as they are results only.
void CDlgROSendan::show_fields(int except)
{
    showing_ = true;
    show_table(*this,
               {{S_K1, &s_.k1}, {S_K2, &s_.k2}, {S_K3, &s_.k3}, {S_QC, &s_.qc}, {S_QY, &s_.qy}, {S_QU, &s_.qu},
                {S_ALPHA2, &s_.alpha2, true}, {S_ALPHA3, &s_.alpha3, true}, {S_BETA1, &s_.beta1, true},
                {S_BETA3, &s_.beta3, true}, {W_AW, &aw_}, {W_J, &j_}, {W_MQD, &m_qd_}, {W_N, &n_},
                {W_S0, &sigma0_}, {W_SWH, &sigma_wh_}, {W_PTE, &pte_}, {W_PWH, &pwh_}, {W_X, &x_},
                {W_BE, &be_}, {W_D, &d_}, {W_L, &length_}, {W_QY1, &s_.qy_axial}, {W_QC1, &s_.qc_axial}},
               except);
    showing_ = false;
}

// Checks the inputs, then computes the stiffnesses, Qy and from it Qc and Qu. A refused input ends
// it before any result is touched, so an earlier result and calculated_ stay as they were.
void CDlgROSendan::OnCalculate()
{
    read_fields();
    bound_span(false);   // a typed ratio is bounded as it leaves its field
    const bool check_pte = wall_.section_shape == 0;
    const std::pair<int, double> inputs[9] = {{W_J, j_},    {W_MQD, m_qd_}, {W_PTE, check_pte ? pte_ : 1.0},
                                              {W_AW, aw_},  {W_X, x_},      {W_SWH, sigma_wh_},
                                              {W_PWH, pwh_}, {W_N, n_},     {W_S0, sigma0_}};
    // Stops at the first value that is not above zero, shows its message and moves the focus to
    // its field. Writing the test as not greater than zero also catches a value that is not a
    // number.
    for (int k = 0; k < 9; ++k)
        if (!(inputs[k].second > 0)) {
            const bool zero = inputs[k].second == 0;
            asker_.message(SHEAR_INPUT[k][zero ? 0 : 1], k == 8 && zero ? ui::app_title() : std::string("VARDO"),
                           ui::MB_OK);
            focus(*this, inputs[k].first);
            return;
        }
    const WallSectionBlock& w = wall_;
    const double wall_area = double(w.wall_length) * w.wall_thickness;
    const double i_area = wall_area + double(w.left_column_depth) * w.left_column_width +
                          double(w.right_column_depth) * w.right_column_width;
    const double stiff_area = stiffness_section_ == 1 ? i_area : wall_area;
    // K_1 = G A / (1.2 h), with 1.2 the shear shape factor of a rectangle. For G = 946, the 6000
    // cm2 panel and h = 350 this is about 13514 kN/cm.
    s_.k1 = w.wall_height > 0 ? m_.concrete_g * stiff_area / (1.2 * w.wall_height) : 0.0;
    s_.k2 = k2_mode_ == 0 ? s_.alpha2 * s_.k1 : -s_.alpha2 * w.wall_height;
    s_.k3 = s_.alpha3 * s_.k1;

    WallShearInput in;
    in.rectangular = strength_section_ == 1;
    in.formula_set = formula_set_;
    in.coefficient = coefficient_ == 1 ? 0.068 : 0.053;
    in.pte = pte_;
    in.pwh = pwh_;
    in.sigma_wh = sigma_wh_;
    in.sigma0 = sigma0_;
    in.compressive = m_.concrete_compressive;
    in.m_qd = m_qd_;
    // For the rectangle the wall's own thickness is used, whatever the be field holds.
    in.be = in.rectangular ? double(w.wall_thickness) : be_;
    in.j = j_;
    in.solver_axial = solver_axial_;
    s_.qy = wall_shear_strength(in);
    // The part of Qy per unit of axial force, left for the solver to multiply. The term 0.1 σ0 be
    // j with σ0 = N / A gives 0.1 be j / A: 0.1 x 27.5 x 328.125 / 11000 = 0.082. For the
    // rectangle the thickness cancels out, leaving 0.1 j / length.
    s_.qy_axial = !solver_axial_ ? 0.0
                  : in.rectangular ? (w.wall_length > 0 ? 0.1 * j_ / w.wall_length : 0.0)
                                   : (i_area > 0 ? 0.1 * be_ * j_ / i_area : 0.0);
    const bool formula_qc = strength_section_ == 0 && qc_mode_ == 1;
    // A Qc from the cracking formula does not depend on Qy, so a new calculation must not
    // overwrite it with β1 Qy.
    if (!formula_qc) s_.qc = solver_axial_ ? s_.beta1 : s_.beta1 * s_.qy;
    s_.qu = solver_axial_ ? s_.beta3 : s_.beta3 * s_.qy;
    calculated_ = true;
    show_fields();
}

// Each confirmed visit swaps the route for Qc, and the button's text then names the one offered
// next. Cancel changes nothing but the values read from the fields.
void CDlgROSendan::OnCrackingStrength()
{
    read_fields();
    CDlgROSendanQc d(wall_, fc_, s_.qy, qc_mode_);
    if (asker_.dialog(d) != ui::IDOK) return;
    qc_mode_ = d.mode();
    s_.beta1 = d.beta1();
    s_.qc = d.qc();
    if (qc_mode_ == 1) {
        // The cracking strength of the concrete holds whatever the axial
        // force: the solver takes it as it is (Qc' = 0).
        set_text(W_CRACK, "係数から算出");
        s_.qc_axial = 0;
    } else {
        set_text(W_CRACK, "耐力式から算出");
        // With the solver's axial force Qc carries the factor, as it does in OnCalculate, not the
        // dialog's β1 Qy.
        if (solver_axial_) s_.qc = s_.beta1;
    }
    // The new mode decides whether Qc, β1 or the solver label is seen, so the controls are set
    // again.
    solver_controls();
    show_fields();
}

// Copies the ten values the hysteresis dialog edits and leaves the axial terms of `to` as they
// are; assigning the whole struct would replace those as well.
void take_hysteresis_values(ShearSkeleton& to, const ShearSkeleton& from)
{
    for (double ShearSkeleton::*m : {&ShearSkeleton::k1, &ShearSkeleton::k2, &ShearSkeleton::k3, &ShearSkeleton::qc,
                                     &ShearSkeleton::qy, &ShearSkeleton::qu, &ShearSkeleton::alpha2,
                                     &ShearSkeleton::alpha3, &ShearSkeleton::beta1, &ShearSkeleton::beta3})
        to.*m = from.*m;
}

void CDlgROSendan::OnHysteresisDetail()
{
    // In this mode Qc and Qu are factors, not forces, so the hysteresis dialog could not relate
    // them to K_1 and Qy.
    if (solver_axial_) {
        asker_.message("!! ソルバーで軸力を決定します。\n以下でパラメータを設定してください。", "VARDO", ui::MB_OK);
        return;
    }
    if (!calculated_) {
        asker_.message("!! 先に計算ボタンを押してください。", "VARDO", ui::MB_OK);
        focus(*this, W_CALCULATE);
        return;
    }
    read_fields();
    ShearSkeleton given = s_;
    // Three of the ratios are passed in single precision; β1 goes over unrounded. The rounding
    // touches the copy alone, so Cancel leaves s_ with its own ratios.
    given.alpha2 = float(s_.alpha2);
    given.alpha3 = float(s_.alpha3);
    given.beta3 = float(s_.beta3);
    CDlgROSendanRireki d(given, wall_.wall_height, wall_.section_shape);
    if (asker_.dialog(d) != ui::IDOK) return;
    take_hysteresis_values(s_, d.skeleton());
    show_fields();
}

// Needs a calculation first, then takes the results as the fields show them, including any typed
// over since. A zero result is refused but a negative one passes, because K_3 is negative for a
// falling branch and K_2 is in angle mode. confirmed_ is set only when all six pass.
void CDlgROSendan::on_ok()
{
    read_fields();
    if (!calculated_) {
        asker_.message("!! 計算ボタンが押されていません。", "VARDO", ui::MB_OK);
        focus(*this, W_CALCULATE);
        return;
    }
    const std::pair<int, double> results[6] = {{S_K1, s_.k1}, {S_K2, s_.k2}, {S_K3, s_.k3},
                                               {S_QC, s_.qc}, {S_QY, s_.qy}, {S_QU, s_.qu}};
    for (int k = 0; k < 6; ++k)
        if (results[k].second == 0) {
            asker_.message(SHEAR_RESULT[k], "VARDO", ui::MB_OK);
            focus(*this, results[k].first);
            return;
        }
    confirmed_ = true;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
