// modelwork/app/ui/sections/wall_spring_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/wall_spring_dialogs.h"

#include <QWidget>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

constexpr int FACTOR = 1553, KT1 = 1547, KT2 = 1548, NY = 1549, NC_ELASTIC = 1550, NC_COMPUTED = 1557, KC1 = 1551,
              KC2 = 1552, ALPHA = 1588, BETA = 1589, RADIO_ELASTIC = 1006, RADIO_COMPUTED = 1007,
              RADIO_RECTANGLE = 1010, RADIO_I = 1011, SUMMARY = 1520;   // summary lines 1520..1526

void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// A field's value; text that is no number leaves `v` as it was.
template <class T> void take(const ui::Dialog& d, int id, T& v)
{
    if (const auto x = ui::parse_real(d.text(id))) v = T(*x);
}

// A single-precision input as the decimal it was typed as, so that 0.1 x
// 2.4 gives the 0.24 a user expects rather than 0.1 x 2.4000000954.
double decimal(float v) { return std::strtod(ui::real_text(v).c_str(), nullptr); }


std::string line(const char* format, double v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
std::string line(const char* format, int v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The summary of the wall's section; a rectangle has no column lines.
void wall_summary(ui::Dialog& d, const WallSectionBlock& w, bool i_shaped, int tension_bars)
{
    d.set_text(SUMMARY, line("壁厚 b： %g cm", double(w.wall_thickness)));
    d.set_text(SUMMARY + 1, line("壁全長 D： %g cm", double(w.wall_length)));
    d.set_text(SUMMARY + 2, line("壁高さ h： %g cm", double(w.wall_height)));
    d.set_text(SUMMARY + 3, line("縦筋本数： %d 本", w.vertical_bar_count));
    d.set_text(SUMMARY + 4, i_shaped ? line("付帯柱・幅 Dc： %g cm", double(w.left_column_width)) : "");
    d.set_text(SUMMARY + 5, i_shaped ? line("付帯柱・せい b： %g cm", double(w.left_column_depth)) : "");
    d.set_text(SUMMARY + 6, i_shaped ? line("引張側柱鉄筋本数： %d 本", tension_bars) : "");
}

const char* const MISSING[6] = {
    "!! 引張第一剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 引張第二剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 引張第一折れ点の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第一折れ点の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第一剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第二剛性の値が入力されていません。\n再度入力し直してください。",
};

}  // namespace

CDlgROJiku::CDlgROJiku(ui::Asker& asker, const WallSectionBlock& wall, const WallMaterials& m)
    : ui::Dialog(300, "耐震壁　軸ばねの設定"), asker_(asker), wall_(wall), m_(m)
{
    begin_group("断面形状");
    for (int k = 0; k < 7; ++k) {
        label("", SUMMARY + k);
        next_row();
    }
    end_group();
    begin_group("使用断面");
    radio(RADIO_RECTANGLE, "矩形断面", true);
    radio(RADIO_I, "I 型断面");
    end_group();
    groups_beside();
    next_row();
    label("引張第一剛性 Kt_1：");
    edit(FACTOR, "", 6);
    label("倍");
    edit(KT1, "Kt_1：", 10);
    label("kN/cm");
    next_row();
    span_next(0);
    label("* 軸方向ばねは剛塑性とする。既定値100倍");
    next_row();
    label("引張第二剛性 Kt_2 = α×Kt_1：");
    edit(ALPHA, "α：", 6);
    edit(KT2, "Kt_2：", 10);
    label("kN/cm");
    next_row();
    label("引張第一折れ点 Ny：");
    edit(NY, "", 10);
    label("kN");
    next_row();
    label("圧縮第一折れNc_1：");
    radio(RADIO_ELASTIC, "", true);
    edit(NC_ELASTIC, "", 10);
    radio(RADIO_COMPUTED, "");
    edit(NC_COMPUTED, "", 10);
    label("kN");
    next_row();
    span_next(0);
    label("(-1のときは圧縮側弾性モデル)");
    next_row();
    label("圧縮第一剛性 Kc_1：");
    edit(KC1, "", 10);
    label("kN/cm");
    next_row();
    label("圧縮第二剛性 Kc_2 = β×Kc_1：");
    edit(BETA, "β：", 6);
    edit(KC2, "Kc_2：", 10);
    label("kN/cm");
    next_row();
    ok_cancel();

    // Each field, once typed, recomputes what follows from it and shows
    // the rest; the field being typed keeps its text.
    auto on_field = [this](int id, auto compute) {
        on_change(id, [this, id, compute] {
            if (showing_) return;
            read_fields();
            compute();
            show_fields(id);
        });
    };
    on_field(FACTOR, [this] {
        spring_.kc1 = float(spring_.factor * base_c_);
        spring_.kt1 = float(spring_.factor * base_t_);
    });
    on_field(ALPHA, [this] {
        if (spring_.factor != 0) spring_.kt2 = float(spring_.kt1 / spring_.factor * alpha_);
    });
    on_field(BETA, [this] {
        if (spring_.factor != 0) spring_.kc2 = float(spring_.kc1 / spring_.factor * beta_);
    });
    on_field(NC_ELASTIC, [this] { compression_enabling(); });
    on_field(NC_COMPUTED, [this] { compression_enabling(); });
    for (int id : {KT1, KT2, NY, KC1, KC2}) on_field(id, [] {});
    on_button(RADIO_ELASTIC, [this] {
        mode_ = 1;
        compression_enabling();
    });
    on_button(RADIO_COMPUTED, [this] {
        mode_ = 2;
        compression_enabling();
    });
    for (int shape : {0, 1})
        on_button(shape == 0 ? RADIO_I : RADIO_RECTANGLE, [this, shape] {
            read_fields();
            used_section_ = shape;
            show_section(shape);
            // The compression side follows the shape; the tension side
            // keeps the values of the opening.
            WallAxialStiffness k;
            if (wall_axial_stiffness(wall_, shape, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec,
                                     m_.concrete_compressive, k)) {
                base_c_ = k.compression;
                nc1_computed_ = float(k.nc);
                spring_.kc1 = float(spring_.factor * base_c_);
                spring_.kc2 = float(beta_ * base_c_);
            }
            show_fields();
        });
}

bool CDlgROJiku::on_init()
{
    const bool ok = ui::Dialog::on_init();
    confirmed_ = false;
    used_section_ = wall_.section_shape == 0 ? 0 : 1;
    show_section(used_section_);
    set_check(RADIO_I, used_section_ == 0 ? 1 : 0);
    set_check(RADIO_RECTANGLE, used_section_ == 1 ? 1 : 0);
    spring_ = WallAxialSpring{};
    base_t_ = base_c_ = 0;
    nc1_computed_ = 0;
    WallAxialStiffness k;
    if (wall_axial_spring(wall_, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec, m_.concrete_compressive, spring_) &&
        wall_axial_stiffness(wall_, used_section_, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec,
                             m_.concrete_compressive, k)) {
        base_t_ = k.tension;
        base_c_ = k.compression;
    }
    nc1_computed_ = spring_.nc1;
    spring_.nc1 = -1;
    alpha_ = beta_ = 0.001;   // the ratios are doubles: 0.001 exactly as typed
    mode_ = 1;
    set_check(RADIO_ELASTIC, 1);
    set_check(RADIO_COMPUTED, 0);
    show_fields();
    enable(NC_ELASTIC, true);
    for (int id : {NC_COMPUTED, KC2, BETA}) enable(id, false);
    return ok;
}

void CDlgROJiku::show_section(int shape) { wall_summary(*this, wall_, shape == 0, wall_.left_bar_count); }

void CDlgROJiku::read_fields()
{
    take(*this, FACTOR, spring_.factor);
    take(*this, KT1, spring_.kt1);
    take(*this, KT2, spring_.kt2);
    take(*this, NY, spring_.ny);
    take(*this, NC_ELASTIC, spring_.nc1);
    take(*this, NC_COMPUTED, nc1_computed_);
    take(*this, KC1, spring_.kc1);
    take(*this, KC2, spring_.kc2);
    take(*this, ALPHA, alpha_);
    take(*this, BETA, beta_);
}

void CDlgROJiku::show_fields(int except)
{
    showing_ = true;
    const std::pair<int, double> fields[] = {
        {FACTOR, spring_.factor}, {KT1, spring_.kt1}, {KT2, spring_.kt2}, {NY, spring_.ny},
        {NC_ELASTIC, spring_.nc1}, {NC_COMPUTED, nc1_computed_}, {KC1, spring_.kc1}, {KC2, spring_.kc2},
        {ALPHA, alpha_}, {BETA, beta_},
    };
    for (const auto& [id, v] : fields)
        if (id != except) set_text(id, id == ALPHA || id == BETA ? ui::real_text(v) : ui::real_text(float(v)));
    showing_ = false;
}

// The second compression stiffness belongs to a bilinear compression: a
// break point of -1 is elastic.
void CDlgROJiku::compression_enabling()
{
    enable(NC_ELASTIC, mode_ == 1);
    enable(NC_COMPUTED, mode_ == 2);
    const bool bilinear = mode_ == 2 && nc1_computed_ != -1;
    const bool elastic_bilinear = mode_ == 1 && spring_.nc1 != -1;
    enable(KC2, bilinear || elastic_bilinear);
    enable(BETA, bilinear || elastic_bilinear);
}

void CDlgROJiku::on_ok()
{
    read_fields();
    const float nc = mode_ == 2 ? nc1_computed_ : spring_.nc1;
    const struct { bool missing; int field; } checks[6] = {
        {spring_.kt1 == 0, KT1},
        {spring_.kt2 == 0, KT2},
        {spring_.ny == 0, NY},
        {nc == 0, mode_ == 2 ? NC_COMPUTED : NC_ELASTIC},
        {spring_.kc1 == 0, KC1},
        {spring_.kc2 == 0 && (spring_.nc1 != -1 || nc1_computed_ != -1), KC2},
    };
    for (int k = 0; k < 6; ++k)
        if (checks[k].missing) {
            asker_.message(MISSING[k], "VARDO", ui::MB_OK);
            focus(*this, checks[k].field);
            return;
        }
    if (mode_ == 2) spring_.nc1 = nc1_computed_;
    spring_.alpha = float(alpha_);
    spring_.beta = float(beta_);
    confirmed_ = true;
    end(ui::IDOK);
}

// ---------------------------------------------------------------- CDlgROMage

namespace {

constexpr int M_K1 = 1558, M_K2 = 1559, M_K3 = 1560, M_MC = 1561, M_MY = 1562, M_AT = 1563, M_AT_COUNT = 1564,
              M_AW = 1565, M_SWY = 1566, M_SY = 1567, M_BC = 1568, M_LW = 1569, M_N = 1570, M_ZE = 1573,
              M_S0 = 1017, M_FACTOR = 1591, M_ALPHA2 = 1592, M_ALPHA3 = 1593, M_MC1 = 1594, M_MY1 = 1595,
              M_MY2 = 1596, M_MC_LABEL = 1597, M_MC_UNIT = 1598, M_MY_LABEL = 1599, M_MY_UNIT = 1600,
              M_YIELD_FORMULA = 1007, M_YIELD_FORMULA2 = 1008, M_CRACK_MY = 1032, M_CRACK_FORMULA = 1033,
              M_LEFT = 1012, M_RIGHT = 1013, M_SOLVER = 1014, M_CALCULATE = 1590;
constexpr const char* MC_MOMENT = "第一折れ点 Mc ：\n(ひび割れモーメント)";

// The refusals of "計算", per input: its value 0, then below 0.
const char* const INPUT_MISSING[6][2] = {
    {"!! 縦筋全断面積の値が入力されていません。入力して下さい。", "!! 縦筋全断面積に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 縦筋の降伏点強度の値が入力されていません。入力して下さい。", "!! 縦筋の降伏点強度に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 壁の圧縮側外縁の値が入力されていません。入力して下さい。", "!! 壁の圧縮側外縁に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 両側柱中間距離の値が入力されていません。入力して下さい。", "!! 両側柱中間距離に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! 壁の軸方向力の値が入力されていません。入力して下さい。", "!! 壁の軸方向力に0以下の値が入力されています。再度入力し直して下さい。"},
    {"!! コンクリート等価断面係数の値が入力されていません。入力して下さい。",
     "!! コンクリート等価断面係数に0以下の値が入力されています。再度入力し直して下さい。"},
};
const char* const RESULT_MISSING[5] = {
    "!! 第一剛性の値が入力されていません。入力して下さい。", "!! 第二剛性の値が入力されていません。入力して下さい。",
    "!! 第三剛性の値が入力されていません。入力して下さい。", "!! 第一折れ点の値が入力されていません。入力して下さい。",
    "!! 第二折れ点の値が入力されていません。入力して下さい。",
};

}  // namespace

CDlgROMage::CDlgROMage(ui::Asker& asker, const WallSectionBlock& wall, float inertia_own, float inertia_other,
                       const WallMaterials& m)
    : ui::Dialog(301, "耐震壁　曲げばねの設定"), asker_(asker), wall_(wall), inertia_own_(inertia_own),
      inertia_other_(inertia_other), m_(m)
{
    begin_group("断面形状");
    for (int k = 0; k < 7; ++k) {
        label("", SUMMARY + k);
        next_row();
    }
    end_group();
    begin_group("使用断面");
    radio(RADIO_RECTANGLE, "矩形断面", true);
    radio(RADIO_I, "I 型断面");
    next_row();
    radio(M_LEFT, "左側付帯柱", true);
    radio(M_RIGHT, "右側付帯柱");
    end_group();
    groups_beside();
    next_row();
    label("第一剛性 K_1 ：");
    edit(M_FACTOR, "", 6);
    label("倍");
    edit(M_K1, "K_1：", 10);
    label("kNcm/θ");
    next_row();
    span_next(0);
    label("* 線形剛性は剛塑性ばねとする。既定値100倍");
    next_row();
    label("第二剛性 K_2 =α2×K_1：");
    edit(M_ALPHA2, "α2：", 6);
    edit(M_K2, "", 10);
    label("kNcm/θ");
    next_row();
    label("第三剛性 K_3=α3×K_1 ：");
    edit(M_ALPHA3, "α3：", 6);
    edit(M_K3, "", 10);
    label("kNcm/θ");
    next_row();
    label(MC_MOMENT, M_MC_LABEL);
    edit(M_MC, "", 10);
    label("kNcm", M_MC_UNIT);
    edit(M_MC1, "", 8);
    next_row();
    label("第二折れ点 My ：\n(降伏モーメント) ", M_MY_LABEL);
    edit(M_MY, "", 10);
    label("kNcm", M_MY_UNIT);
    edit(M_MY1, "", 8);
    edit(M_MY2, "", 8);
    next_row();
    begin_group("降伏モーメント　My");
    radio(M_YIELD_FORMULA, "", true);
    radio(M_YIELD_FORMULA2, "My = at・σy・lw + 0.5・aw・σwy・lw + 0.5・N・lw");
    next_row();
    edit(M_AT, "引張側柱の\n主筋全断面積 at ：", 8);
    edit(M_AT_COUNT, "引張側柱の主筋本数 ：", 4);
    next_row();
    edit(M_SY, "引張側柱\n主筋の降伏点強度 σy ：", 8);
    label("(鉄筋強度の1.1倍)");
    next_row();
    edit(M_AW, "縦筋全断面積 aw ：", 8);
    edit(M_SWY, "縦筋の降伏点強度 σwy ：", 8);
    label("(鉄筋強度の1.1倍)");
    next_row();
    edit(M_BC, "壁の圧縮側外縁 Bc ：", 8);
    edit(M_LW, "両側柱中間距離 ｌw ：", 8);
    next_row();
    edit(M_S0, "平均軸応力度 σo：\n(既定値 σo = 0.1・Fc)", 8);
    edit(M_N, "壁の軸方向力 N ：\n(既定値 N = σo･断面積)", 10);
    next_row();
    check(M_SOLVER, "ソルバーで軸力考慮");
    end_group();
    next_row();
    begin_group("ひび割れモーメント Mc");
    edit(M_ZE, "コンクリート等価\n          断面係数 Ze ：", 10);
    next_row();
    radio(M_CRACK_MY, "Mc = My / 3", true);
    radio(M_CRACK_FORMULA, "Mc = 0.57√Fc・Ze + N・L / 6");
    end_group();
    next_row();
    button(M_CALCULATE, "計算");
    ok_cancel();

    auto on_field = [this](int id, auto compute) {
        on_change(id, [this, id, compute] {
            if (showing_) return;
            read_fields();
            compute();
            show_fields(id);
        });
    };
    on_field(M_FACTOR, [this] { spring_.k1 = float(spring_.factor * k_base_); });
    on_field(M_ALPHA2, [this] { spring_.k2 = float(alpha2_ * k_base_); });
    on_field(M_ALPHA3, [this] { spring_.k3 = float(alpha3_ * k_base_); });
    on_field(M_N, [this] {
        if (area() > 0) sigma0_ = n_ / area();
    });
    on_field(M_S0, [this] { n_ = sigma0_ * area(); });
    for (int id : {M_K1, M_K2, M_K3, M_MC, M_MY, M_AT, M_AT_COUNT, M_AW, M_SWY, M_SY, M_BC, M_LW, M_ZE})
        on_field(id, [] {});
    on_button(M_LEFT, [this] { tension_column(0); });
    on_button(M_RIGHT, [this] { tension_column(1); });
    on_button(RADIO_I, [this] { section_chosen(0); });
    on_button(RADIO_RECTANGLE, [this] { section_chosen(1); });
    on_button(M_CRACK_MY, [this] { break_points(M_CRACK_MY); });
    on_button(M_CRACK_FORMULA, [this] { break_points(M_CRACK_FORMULA); });
    on_button(M_SOLVER, [this] { break_points(M_SOLVER); });
    on_button(M_CALCULATE, [this] { OnCalculate(); });
}

// The gross area of the section in use: the wall and, I-shaped, both
// columns.
double CDlgROMage::area() const
{
    double a = 0, steel = 0;
    wall_areas(wall_, used_section_, a, steel);
    return a;
}

bool CDlgROMage::on_init()
{
    const bool ok = ui::Dialog::on_init();
    confirmed_ = calculated_ = solver_axial_ = false;
    crack_mode_ = tension_column_ = 0;
    spring_ = WallBendingSpring{};
    alpha2_ = 0.2;
    alpha3_ = 0.001;
    k_base_ = 0;
    used_section_ = wall_.section_shape == 0 ? 0 : 1;
    for (const auto& [id, on] : {std::pair{RADIO_I, used_section_ == 0}, {RADIO_RECTANGLE, used_section_ == 1},
                                 {M_LEFT, true}, {M_RIGHT, false}, {M_YIELD_FORMULA2, true}, {M_YIELD_FORMULA, false},
                                 {M_CRACK_MY, true}, {M_CRACK_FORMULA, false}, {M_SOLVER, false}})
        set_check(id, on ? 1 : 0);
    enable(M_YIELD_FORMULA, false);
    // The solver's coefficients are handed over, not shown.
    for (int id : {M_MC1, M_MY1, M_MY2}) {
        enable(id, false);
        show_control(id, false);
    }
    const WallSectionBlock& w = wall_;
    const bool i_shaped = used_section_ == 0;
    at_ = i_shaped ? double(w.left_bar_count) * w.left_bar_area : 0.0;
    at_count_ = i_shaped ? w.left_bar_count : 0;
    sigma_y_ = i_shaped ? 1.1 * decimal(m_.column_bar_yield) : 0.0;
    aw_ = double(w.vertical_bar_count) * w.vertical_bar_area;
    sigma_wy_ = 1.1 * decimal(m_.main_bar_yield);
    bc_ = i_shaped ? w.left_column_depth : w.wall_thickness;
    lw_ = 0.5 * w.left_column_width + w.wall_length + 0.5 * w.right_column_width;
    sigma0_ = 0.1 * decimal(m_.concrete_fc);
    n_ = sigma0_ * area();
    const double length = i_shaped ? double(w.left_column_width) + w.wall_length + w.right_column_width
                                   : double(w.wall_length);
    ze_ = length > 0 ? 2 * double(inertia_own_) / length : 0.0;
    show_section(used_section_);
    for (int id : {M_AT, M_AT_COUNT, M_SY}) enable(id, i_shaped);
    show_fields();
    break_points(0);
    return ok;
}

// The seventh summary line counts the bars of the tension column.
void CDlgROMage::show_section(int shape)
{
    wall_summary(*this, wall_, shape == 0, tension_column_ == 1 ? wall_.right_bar_count : wall_.left_bar_count);
}

void CDlgROMage::section_chosen(int shape)
{
    read_fields();
    used_section_ = shape;
    const WallSectionBlock& w = wall_;
    const bool i_shaped = shape == 0;
    lw_ = 0.5 * w.left_column_width + w.wall_length + 0.5 * w.right_column_width;
    n_ = sigma0_ * area();
    // The stiffness and modulus of the other shape are the other shape's.
    const double inertia = shape == (wall_.section_shape == 0 ? 0 : 1) ? inertia_own_ : inertia_other_;
    const double length = i_shaped ? double(w.left_column_width) + w.wall_length + w.right_column_width
                                   : double(w.wall_length);
    ze_ = length > 0 ? 2 * inertia / length : 0.0;
    if (i_shaped) {
        const bool right = tension_column_ == 1;
        bc_ = right ? w.right_column_depth : w.left_column_depth;
        at_ = right ? double(w.right_bar_count) * w.right_bar_area : double(w.left_bar_count) * w.left_bar_area;
        at_count_ = right ? w.right_bar_count : w.left_bar_count;
        sigma_y_ = 1.1 * decimal(m_.column_bar_yield);
    } else {
        bc_ = w.wall_thickness;
        at_ = sigma_y_ = 0;
        at_count_ = 0;
    }
    for (int id : {M_AT, M_AT_COUNT, M_SY}) enable(id, i_shaped);
    show_section(shape);
    show_fields();
}

// The tension column gives its bars; Bc waits for a section radio.
void CDlgROMage::tension_column(int side)
{
    read_fields();
    tension_column_ = side;
    const WallSectionBlock& w = wall_;
    at_ = side == 1 ? double(w.right_bar_count) * w.right_bar_area : double(w.left_bar_count) * w.left_bar_area;
    at_count_ = side == 1 ? w.right_bar_count : w.left_bar_count;
    show_fields();
}

// Which break points are moments the dialog computes and which the solver
// takes as coefficients.
void CDlgROMage::break_points(int trigger)
{
    if (trigger == M_CRACK_MY) crack_mode_ = 0;
    if (trigger == M_CRACK_FORMULA) crack_mode_ = 1;
    if (trigger == M_SOLVER) {
        solver_axial_ = checked(M_SOLVER) == 1;
        calculated_ = false;
    }
    const bool solver = solver_axial_;
    const char* mc_label = MC_MOMENT;
    if (solver && crack_mode_ == 0)
        mc_label = trigger == M_CRACK_MY ? "第一折れ点を求める\n係数α：\nMc = αMy" : "第一折れ点を\n求める係数α：\nMc = αMy";
    set_text(M_MC_LABEL, mc_label);
    const bool mc_shown = !solver || crack_mode_ == 0;
    for (int id : {M_MC_LABEL, M_MC}) show_control(id, mc_shown);
    show_control(M_MC_UNIT, !solver);   // a coefficient has no unit
    for (int id : {M_MY_LABEL, M_MY, M_MY_UNIT}) show_control(id, !solver);
    enable(M_N, !solver);
}

void CDlgROMage::read_fields()
{
    take(*this, M_FACTOR, spring_.factor);
    take(*this, M_K1, spring_.k1);
    take(*this, M_K2, spring_.k2);
    take(*this, M_K3, spring_.k3);
    take(*this, M_MC, spring_.mc);
    take(*this, M_MY, spring_.my);
    take(*this, M_AT, at_);
    take(*this, M_AT_COUNT, at_count_);
    take(*this, M_AW, aw_);
    take(*this, M_SWY, sigma_wy_);
    take(*this, M_SY, sigma_y_);
    take(*this, M_BC, bc_);
    take(*this, M_LW, lw_);
    take(*this, M_N, n_);
    take(*this, M_ZE, ze_);
    take(*this, M_S0, sigma0_);
    take(*this, M_ALPHA2, alpha2_);
    take(*this, M_ALPHA3, alpha3_);
}

void CDlgROMage::show_fields(int except)
{
    showing_ = true;
    const std::pair<int, float> singles[] = {
        {M_FACTOR, spring_.factor}, {M_K1, spring_.k1}, {M_K2, spring_.k2}, {M_K3, spring_.k3},
        {M_MC, spring_.mc}, {M_MY, spring_.my}, {M_MC1, spring_.mc_axial}, {M_MY1, spring_.my_axial},
        {M_MY2, spring_.my_axial2}, {M_AT, float(at_)}, {M_AW, float(aw_)}, {M_SWY, float(sigma_wy_)},
        {M_SY, float(sigma_y_)}, {M_BC, float(bc_)}, {M_LW, float(lw_)}, {M_N, float(n_)}, {M_ZE, float(ze_)},
        {M_S0, float(sigma0_)},
    };
    for (const auto& [id, v] : singles)
        if (id != except) set_text(id, ui::real_text(v));
    if (except != M_AT_COUNT) set_text(M_AT_COUNT, std::to_string(at_count_));
    if (except != M_ALPHA2) set_text(M_ALPHA2, ui::real_text(alpha2_));
    if (except != M_ALPHA3) set_text(M_ALPHA3, ui::real_text(alpha3_));
    showing_ = false;
}

void CDlgROMage::OnCalculate()
{
    read_fields();
    const std::pair<int, double> inputs[6] = {{M_AW, aw_}, {M_SWY, sigma_wy_}, {M_BC, bc_},
                                              {M_LW, lw_}, {M_N, n_}, {M_ZE, ze_}};
    for (int k = 0; k < 6; ++k)
        if (!(inputs[k].second > 0)) {
            asker_.message(INPUT_MISSING[k][inputs[k].second == 0 ? 0 : 1], "VARDO", ui::MB_OK);
            focus(*this, inputs[k].first);
            return;
        }
    const WallSectionBlock& w = wall_;
    WallBendingInput in;
    in.i_shaped = used_section_ == 0;
    in.solver_axial = solver_axial_;
    in.at = at_;
    in.sigma_y = sigma_y_;
    in.aw = aw_;
    in.sigma_wy = sigma_wy_;
    in.lw = lw_;
    in.n = n_;
    in.ze = ze_;
    in.length = in.i_shaped ? double(w.left_column_width) + w.wall_length + w.right_column_width : double(w.wall_length);
    in.fc = m_.concrete_fc;
    in.ec = m_.concrete_ec;
    in.inertia = used_section_ == (wall_.section_shape == 0 ? 0 : 1) ? inertia_own_ : inertia_other_;
    in.height = w.wall_height;
    spring_.cracking_formula = crack_mode_ == 1;
    spring_.alpha2 = float(alpha2_);
    spring_.alpha3 = float(alpha3_);
    wall_bending_moments(in, spring_);
    // The ratios are the dialog's doubles.
    k_base_ = in.height > 0 ? 4 * in.ec * in.inertia / in.height : 0.0;
    spring_.k2 = float(alpha2_ * k_base_);
    spring_.k3 = float(alpha3_ * k_base_);
    spring_.n = float(n_);
    calculated_ = true;
    show_fields();
}

void CDlgROMage::on_ok()
{
    if (!calculated_) {
        asker_.message("計算ボタンが押されていません。", ui::app_title(), ui::MB_OK);
        return;
    }
    read_fields();
    const std::pair<int, float> results[5] = {
        {M_K1, spring_.k1}, {M_K2, spring_.k2}, {M_K3, spring_.k3}, {M_MC, spring_.mc}, {M_MY, spring_.my}};
    for (int k = 0; k < 5; ++k)
        if (results[k].second == 0) {
            asker_.message(RESULT_MISSING[k], "VARDO", ui::MB_OK);
            focus(*this, results[k].first);
            return;
        }
    confirmed_ = true;
    end(ui::IDOK);
}

// ------------------------------------------------------- the shear spring

namespace {

// A table of fields: each control with the value it shows; ratios are
// doubles and shown as such, the rest as the single-precision values the
// springs carry.
struct Field { int id; double* v; bool ratio = false; };

void read_table(const ui::Dialog& d, std::initializer_list<Field> fields)
{
    for (const Field& f : fields) take(d, f.id, *f.v);
}
void show_table(ui::Dialog& d, std::initializer_list<Field> fields, int except)
{
    for (const Field& f : fields)
        if (f.id != except) d.set_text(f.id, f.ratio ? ui::real_text(*f.v) : ui::real_text(float(*f.v)));
}

constexpr int S_K1 = 1558, S_K2 = 1559, S_K3 = 1560, S_QC = 1580, S_QY = 1498, S_QU = 1582, S_ALPHA2 = 1594,
              S_ALPHA3 = 1591, S_BETA1 = 1592, S_BETA3 = 1593;
constexpr int R_GAMMA = 1650, R_BY_COEFFICIENTS = 1651, R_BY_ANGLE = 1652, R_SECTION = 1653;
constexpr int Q_AW = 1661, Q_PG = 1662, Q_TAU = 1663, Q_QC = 1664, Q_BETA1 = 1665, Q_LEFT = 1666, Q_RIGHT = 1667,
              Q_RESULT = 1668, Q_BETA1_LABEL = 1669;
constexpr int W_AW = 1579, W_J = 1490, W_MQD = 1577, W_N = 1570, W_S0 = 1017, W_SWH = 1015, W_PTE = 1578,
              W_PWH = 1019, W_X = 1018, W_BE = 1584, W_QY1 = 1599, W_QC1 = 1600, W_D = 1626, W_L = 1627,
              W_K068 = 1007, W_K053 = 1008, W_SET1 = 1009, W_SET2 = 1020, W_BY_CONCRETE = 1021,
              W_BY_EQUIVALENT = 1022, W_FULL = 1023, W_EFFECTIVE = 1024, W_STRENGTH_I = 1025,
              W_STRENGTH_RECT = 1026, W_STIFF_RECT = 1027, W_STIFF_I = 1028, W_SOLVER = 1029, W_ANGLE = 1030,
              W_RELEASE = 1031, W_CALCULATE = 1590, W_DETAIL = 1595, W_CRACK = 1596, W_SOLVED = 1601,
              W_K2_LABEL = 1604, W_ALPHA2_LABEL = 1605, W_RAD = 1606, W_BETA1_LABEL = 1607, W_NOTE = 1608;

}  // namespace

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
        const double span = gamma_ * h_ - (s_.k1 != 0 ? s_.qc / s_.k1 : 0.0);
        if (span != 0) s_.k2 = (s_.qy - s_.qc) / span;
    };
    auto on_field = [this](int id, std::function<void()> f) {
        on_change(id, [this, id, f] {
            if (showing_) return;
            read_fields();
            f();
            show_fields(id);
        });
    };
    auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    on_field(S_ALPHA2, [this] { s_.k2 = s_.alpha2 * s_.k1; });
    on_field(S_ALPHA3, [this] { s_.k3 = s_.alpha3 * s_.k1; });
    on_field(S_BETA3, [this] { s_.qu = s_.beta3 * s_.qy; });
    on_field(S_K3, [this, ratio] { s_.alpha3 = ratio(s_.k3, s_.k1); });
    on_field(S_BETA1, [this] { s_.qc = s_.beta1 * s_.qy; });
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
        gamma_ = ((s_.qy - s_.qc) / s_.k2 + ratio(s_.qc, s_.k1)) / h_;
        s_.alpha2 = ratio(s_.k2, s_.k1);
    });
    on_field(S_QU, [] {});
    on_button(R_BY_COEFFICIENTS, [this] {
        method_ = 0;
        enable(R_GAMMA, false);
        for (int id : {S_ALPHA2, S_ALPHA3, S_BETA1, S_BETA3}) enable(id, true);
    });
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

void CDlgROSendanRireki::on_ok()
{
    read_fields();
    end(ui::IDOK);
}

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
    on_field(Q_AW, [this] {
        if (aw_ > 0) pg_ = at_ / aw_ * 100;
        recompute(false);
    });
    on_field(Q_PG, [this] { recompute(false); });
    on_field(Q_TAU, [this] { recompute(true); });
    on_field(Q_BETA1, [this] { qc_ = beta1_ * qy_; });
    on_field(Q_QC, [] {});
    for (int side : {0, 1})
        on_button(side == 0 ? Q_LEFT : Q_RIGHT, [this, side] {
            read_fields();
            at_ = side == 0 ? double(wall_.left_bar_count) * wall_.left_bar_area
                            : double(wall_.right_bar_count) * wall_.right_bar_area;
            if (aw_ > 0) pg_ = at_ / aw_ * 100;
            recompute(false);
            show_fields();
        });
}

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
    mode_ = mode_ == 1 ? 2 : 1;
    end(ui::IDOK);
}

// ---------------------------------------------------------------- CDlgROSendan

namespace {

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
const char* const SHEAR_RESULT[6] = {
    "!! 第一剛性の値が入力されていません。入力して下さい。", "!! 第二剛性の値が入力されていません。入力して下さい。",
    "!! 第三剛性の値が入力されていません。入力して下さい。", "!! 第一折れ点の値が入力されていません。入力して下さい。",
    "!! 第二折れ点の値が入力されていません。入力して下さい。", "!! 第三折れ点の値が入力されていません。入力して下さい。",
};

}  // namespace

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
    on_field(S_ALPHA2, [this] { s_.k2 = k2_mode_ == 0 ? s_.alpha2 * s_.k1 : -s_.alpha2 * wall_.wall_height; });
    on_field(S_ALPHA3, [this] { s_.k3 = s_.alpha3 * s_.k1; });
    on_field(S_BETA1, [this] { s_.qc = solver_axial_ ? s_.beta1 : s_.beta1 * s_.qy; });
    on_field(S_BETA3, [this] { s_.qu = solver_axial_ ? s_.beta3 : s_.beta3 * s_.qy; });
    on_field(W_MQD, [this] { bound_span(false); });
    on_field(W_N, [this] {
        const double a = axial_area();
        if (a > 0) sigma0_ = n_ / a;
    });
    on_field(W_S0, [this] { axial_from_stress(); });
    for (int id : {S_K1, S_K2, S_K3, S_QC, S_QY, S_QU, W_AW, W_J, W_SWH, W_PTE, W_PWH, W_X, W_BE, W_D, W_L})
        on_field(id, [] {});
    for (int basis : {0, 1})
        on_button(basis == 0 ? W_BY_CONCRETE : W_BY_EQUIVALENT, [this, basis] {
            read_fields();
            axial_basis_ = basis;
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
        bound_span(true);
        show_fields();
    });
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
        s_.alpha2 = k2_mode_ == 1 ? 0.004 : 0.1;
        show_control(W_RAD, k2_mode_ == 1);
        show_control(S_K2, k2_mode_ == 0);
        calculated_ = false;
        show_fields();
    });
    on_button(W_SOLVER, [this] {
        solver_axial_ = checked(W_SOLVER) == 1;
        calculated_ = false;
        solver_controls();
    });
    on_button(W_CALCULATE, [this] { OnCalculate(); });
    on_button(W_CRACK, [this] { OnCrackingStrength(); });
    on_button(W_DETAIL, [this] { OnHysteresisDetail(); });
}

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
        const double over = span_basis_ == 0 ? length_ : d_;
        if (over > 0) m_qd_ = 0.5 * wall_.wall_height / over;
    }
    if (!released_) m_qd_ = std::clamp(m_qd_, 1.0, 3.0);
}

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
        d_ = length_ - 0.5 * w.left_column_width;
        be_ = length_ > 0 ? (double(w.left_column_depth) * w.left_column_width + double(w.wall_length) * w.wall_thickness +
                             double(w.right_column_depth) * w.right_column_width) /
                                length_
                          : 0.0;
        pte_ = be_ * d_ > 0 ? double(w.left_bar_count) * w.left_bar_area * 100 / (be_ * d_) : 0.0;
    } else {
        length_ = w.wall_length;
        d_ = 0.95 * w.wall_length;
        be_ = w.wall_thickness;
    }
    j_ = d_ * 7 / 8;
    pwh_ = be_ * x_ > 0 ? (bars_.arrangement == 2 ? 2.0 : 1.0) * aw_ / (be_ * x_) : 0.0;
    bound_span(true);
    axial_from_stress();
    show_fields();
}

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

void CDlgROSendan::OnCalculate()
{
    read_fields();
    bound_span(false);   // a typed ratio is bounded as it leaves its field
    const bool check_pte = wall_.section_shape == 0;
    const std::pair<int, double> inputs[9] = {{W_J, j_},    {W_MQD, m_qd_}, {W_PTE, check_pte ? pte_ : 1.0},
                                              {W_AW, aw_},  {W_X, x_},      {W_SWH, sigma_wh_},
                                              {W_PWH, pwh_}, {W_N, n_},     {W_S0, sigma0_}};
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
    in.be = in.rectangular ? double(w.wall_thickness) : be_;
    in.j = j_;
    in.solver_axial = solver_axial_;
    s_.qy = wall_shear_strength(in);
    s_.qy_axial = !solver_axial_ ? 0.0
                  : in.rectangular ? (w.wall_length > 0 ? 0.1 * j_ / w.wall_length : 0.0)
                                   : (i_area > 0 ? 0.1 * be_ * j_ / i_area : 0.0);
    const bool formula_qc = strength_section_ == 0 && qc_mode_ == 1;
    if (!formula_qc) s_.qc = solver_axial_ ? s_.beta1 : s_.beta1 * s_.qy;
    s_.qu = solver_axial_ ? s_.beta3 : s_.beta3 * s_.qy;
    calculated_ = true;
    show_fields();
}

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
        if (solver_axial_) s_.qc = s_.beta1;
    }
    solver_controls();
    show_fields();
}

void CDlgROSendan::OnHysteresisDetail()
{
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
    given.alpha2 = float(s_.alpha2);
    given.alpha3 = float(s_.alpha3);
    given.beta3 = float(s_.beta3);
    CDlgROSendanRireki d(given, wall_.wall_height, wall_.section_shape);
    if (asker_.dialog(d) != ui::IDOK) return;
    const ShearSkeleton& back = d.skeleton();
    for (double ShearSkeleton::*m : {&ShearSkeleton::k1, &ShearSkeleton::k2, &ShearSkeleton::k3, &ShearSkeleton::qc,
                                     &ShearSkeleton::qy, &ShearSkeleton::qu, &ShearSkeleton::alpha2,
                                     &ShearSkeleton::alpha3, &ShearSkeleton::beta1, &ShearSkeleton::beta3})
        s_.*m = back.*m;
    show_fields();
}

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
