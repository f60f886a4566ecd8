// modelwork/app/ui/sections/wall_spring_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/wall_spring_dialogs.h"

#include <QWidget>

#include <string>
#include <utility>

#include "modelwork/app/ui/sections/spring_fields.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

using namespace fields;

// Control ids count only within one dialog: 1007 is RADIO_COMPUTED here and M_YIELD_FORMULA in the
// bending dialog. The constructor, the handlers and the field tables share these names, so a new
// id has to be unique among the controls of its own dialog.
constexpr int FACTOR = 1553, KT1 = 1547, KT2 = 1548, NY = 1549, NC_ELASTIC = 1550, NC_COMPUTED = 1557, KC1 = 1551,
              KC2 = 1552, ALPHA = 1588, BETA = 1589, RADIO_ELASTIC = 1006, RADIO_COMPUTED = 1007;

// In the order of the checks in on_ok, which picks the message by the index of the failed check:
// tension stiffnesses, Ny, the compression break point, then the compression stiffnesses. The two
// tables must be reordered together.
const char* const MISSING[6] = {
    "!! 引張第一剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 引張第二剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 引張第一折れ点の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第一折れ点の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第一剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第二剛性の値が入力されていません。\n再度入力し直してください。",
};

}  // namespace

// Only lays out the controls and connects the handlers; on_init supplies the values at each
// opening. Afterwards the members and the texts are kept equal by read_fields and show_fields, and
// on_ok alone sets confirmed_.
CDlgROJiku::CDlgROJiku(ui::Asker& asker, const WallSectionBlock& wall, const WallMaterials& m)
    : ui::Dialog(300, "耐震壁　軸ばねの設定"), asker_(asker), wall_(wall), m_(m)
{
    begin_group("断面形状");
    for (int k = 0; k < 7; ++k) {
        // Created empty, with seven consecutive ids from SUMMARY on, because the text depends on
        // the shape in use and is rewritten by show_section.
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
        // Captures id and compute by value, since both are gone once the constructor returns.
        on_change(id, [this, id, compute] {
            // show_fields writes the texts and so can raise further changes. Without this return a
            // half-written dialog would be read back into the members.
            if (showing_) return;
            // All fields are read, not just the typed one, so compute works on what the dialog
            // shows at that moment.
            read_fields();
            compute();
            show_fields(id);
        });
    };
    // The factor scales both first stiffnesses from the unfactored base values, overwriting any
    // typed by hand. The second stiffnesses do not move, as they do not contain the factor.
    on_field(FACTOR, [this] {
        spring_.kc1 = float(spring_.factor * base_c_);
        spring_.kt1 = float(spring_.factor * base_t_);
    });
    on_field(ALPHA, [this] {
        // Dividing by the factor takes it out of kt1 again, so alpha applies to the unfactored
        // stiffness: kt1 5000, factor 100 and alpha 0.001 give 0.05. Starting from kt1 rather than
        // base_t_ lets a kt1 typed by hand count. With a factor of 0 the old kt2 stays.
        if (spring_.factor != 0) spring_.kt2 = float(spring_.kt1 / spring_.factor * alpha_);
    });
    on_field(BETA, [this] {
        if (spring_.factor != 0) spring_.kc2 = float(spring_.kc1 / spring_.factor * beta_);
    });
    // Typing a break point can turn the compression from elastic to bilinear or back, which opens
    // or closes the fields of the second stiffness.
    on_field(NC_ELASTIC, [this] { compression_enabling(); });
    on_field(NC_COMPUTED, [this] { compression_enabling(); });
    // Nothing follows from these, but they still need the handler so that the typed value reaches
    // spring_. A typed Kt_1, for example, leaves the factor and Kt_2 as they are.
    for (int id : {KT1, KT2, NY, KC1, KC2}) on_field(id, [] {});
    on_button(RADIO_ELASTIC, [this] {
        mode_ = 1;
        compression_enabling();
    });
    on_button(RADIO_COMPUTED, [this] {
        mode_ = 2;
        compression_enabling();
    });
    // The shape numbers are those of the wall block: 0 is I-shaped, 1 rectangular.
    for (int shape : {0, 1})
        on_button(shape == 0 ? RADIO_I : RADIO_RECTANGLE, [this, shape] {
            // Takes the factor and beta as they stand in the dialog, since the new compression
            // stiffnesses are built from them below.
            read_fields();
            used_section_ = shape;
            show_section(shape);
            // The compression side follows the shape; the tension side
            // keeps the values of the opening.
            WallAxialStiffness k;
            // If the stiffness cannot be computed for this shape, the previous compression values
            // stay and only the summary changes.
            if (wall_axial_stiffness(wall_, shape, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec,
                                     m_.concrete_compressive, k)) {
                base_c_ = k.compression;
                nc1_computed_ = float(k.nc);
                spring_.kc1 = float(spring_.factor * base_c_);
                // beta multiplies the unfactored base, as in the BETA handler: a base of 80 with
                // factor 100 and beta 0.001 gives kc1 8000 and kc2 0.08.
                spring_.kc2 = float(beta_ * base_c_);
            }
            show_fields();
        });
}

bool CDlgROJiku::on_init()
{
    const bool ok = ui::Dialog::on_init();
    confirmed_ = false;
    // Every value other than 0 counts as rectangular, so used_section_ holds only 0 or 1.
    used_section_ = wall_.section_shape == 0 ? 0 : 1;
    show_section(used_section_);
    set_check(RADIO_I, used_section_ == 0 ? 1 : 0);
    set_check(RADIO_RECTANGLE, used_section_ == 1 ? 1 : 0);
    // Starts from a fresh spring, so nothing typed at an earlier opening survives.
    spring_ = WallAxialSpring{};
    base_t_ = base_c_ = 0;
    nc1_computed_ = 0;
    WallAxialStiffness k;
    // The first call fills the spring with its defaults, the second gives the stiffnesses without
    // the factor. If either fails the bases stay 0, and a factor typed later then yields
    // stiffnesses of 0, which on_ok refuses.
    if (wall_axial_spring(wall_, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec, m_.concrete_compressive, spring_) &&
        wall_axial_stiffness(wall_, used_section_, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec,
                             m_.concrete_compressive, k)) {
        base_t_ = k.tension;
        base_c_ = k.compression;
    }
    // The computed break point moves to its own field and the spring's becomes -1, so the dialog
    // opens with elastic compression while the computed value is ready behind the second radio.
    // The copy has to come before the overwrite.
    nc1_computed_ = spring_.nc1;
    spring_.nc1 = -1;
    alpha_ = beta_ = 0.001;   // the ratios are doubles: 0.001 exactly as typed
    mode_ = 1;
    set_check(RADIO_ELASTIC, 1);
    set_check(RADIO_COMPUTED, 0);
    show_fields();
    // The same state compression_enabling gives for mode 1 with a break point of -1.
    enable(NC_ELASTIC, true);
    for (int id : {NC_COMPUTED, KC2, BETA}) enable(id, false);
    return ok;
}

// The bar count shown is the left column's for both shapes; this dialog has no choice of tension
// column.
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
    // Silences the change handlers while the texts are written; it must be cleared again at the
    // end or typing would no longer have any effect.
    showing_ = true;
    const std::pair<int, double> fields[] = {
        {FACTOR, spring_.factor}, {KT1, spring_.kt1}, {KT2, spring_.kt2}, {NY, spring_.ny},
        {NC_ELASTIC, spring_.nc1}, {NC_COMPUTED, nc1_computed_}, {KC1, spring_.kc1}, {KC2, spring_.kc2},
        {ALPHA, alpha_}, {BETA, beta_},
    };
    // The table holds doubles, so the singles are cast back before formatting: 0.1f would
    // otherwise arrive as 0.10000000149. alpha and beta are real doubles and keep their precision.
    // The field named by except is left alone so that the text under the cursor is not reformatted
    // while it is typed.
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
    // Only the break point of the chosen mode counts. In mode 1 a value of -1 closes Kc_2 and
    // beta, and typing 500 opens them. The exact comparison works because -1 has an exact float
    // representation.
    const bool bilinear = mode_ == 2 && nc1_computed_ != -1;
    const bool elastic_bilinear = mode_ == 1 && spring_.nc1 != -1;
    enable(KC2, bilinear || elastic_bilinear);
    enable(BETA, bilinear || elastic_bilinear);
}

void CDlgROJiku::on_ok()
{
    read_fields();
    // The break point of the chosen radio is the one tested. Only 0 counts as missing, so -1
    // passes as the elastic model.
    const float nc = mode_ == 2 ? nc1_computed_ : spring_.nc1;
    const struct { bool missing; int field; } checks[6] = {
        {spring_.kt1 == 0, KT1},
        {spring_.kt2 == 0, KT2},
        {spring_.ny == 0, NY},
        {nc == 0, mode_ == 2 ? NC_COMPUTED : NC_ELASTIC},
        {spring_.kc1 == 0, KC1},
        {spring_.kc2 == 0 && (spring_.nc1 != -1 || nc1_computed_ != -1), KC2},
    };
    // Stops at the first failed check: one message, the cursor in that field, and the dialog stays
    // open with its values.
    for (int k = 0; k < 6; ++k)
        if (checks[k].missing) {
            asker_.message(MISSING[k], "VARDO", ui::MB_OK);
            focus(*this, checks[k].field);
            return;
        }
    // Whoever takes the spring finds the break point in nc1 whichever radio was chosen. The copy
    // waits until the checks have passed, so a refused OK does not overwrite the value typed for
    // the elastic mode.
    if (mode_ == 2) spring_.nc1 = nc1_computed_;
    spring_.alpha = float(alpha_);
    spring_.beta = float(beta_);
    // Set only on this path and cleared by on_init, so it tells an accepted spring from a
    // cancelled dialog.
    confirmed_ = true;
    end(ui::IDOK);
}

// ---------------------------------------------------------------- CDlgROMage

namespace {

// The M_ prefix is needed: both unnamed namespaces of this source are one and the same, so a plain
// ALPHA or KT1 here would clash with the axial dialog's.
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
// In the order of the results table in on_ok: K_1, K_2, K_3, Mc, My.
const char* const RESULT_MISSING[5] = {
    "!! 第一剛性の値が入力されていません。入力して下さい。", "!! 第二剛性の値が入力されていません。入力して下さい。",
    "!! 第三剛性の値が入力されていません。入力して下さい。", "!! 第一折れ点の値が入力されていません。入力して下さい。",
    "!! 第二折れ点の値が入力されていません。入力して下さい。",
};

}  // namespace

// Builds the controls; on_init fills in inputs derived from the wall, 計算 turns them into the
// spring, and OK is refused until that has happened. inertia_own belongs to the wall's own section
// shape and inertia_other to the opposite one, not to I-shaped and rectangular.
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
    // Each stiffness is its multiplier times the wall's elastic rotational
    // stiffness k = 4 Ec I / h, the second and third not times the first.
    span_next(0);
    label("k = 4EcI / h（Ec：コンクリートのヤング係数、I：使用断面の断面二次モーメント、h：壁の高さ）");
    next_row();
    label("第一剛性 K_1 =倍率×k：");
    edit(M_FACTOR, "", 6);
    label("倍");
    edit(M_K1, "K_1：", 10);
    label("kNcm/θ");
    next_row();
    span_next(0);
    label("* 線形剛性は剛塑性ばねとする。既定値100倍");
    next_row();
    label("第二剛性 K_2 =α2×k：");
    edit(M_ALPHA2, "α2：", 6);
    edit(M_K2, "", 10);
    label("kNcm/θ");
    next_row();
    label("第三剛性 K_3 =α3×k ：");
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
            // As in the axial dialog, ignores the changes that show_fields itself causes.
            if (showing_) return;
            read_fields();
            compute();
            show_fields(id);
        });
    };
    // Each multiplier acts on k_base_ directly: with k_base_ 1000, alpha2 0.2 gives K_2 200
    // whatever the factor is. k_base_ is 0 until 計算 has run, so a multiplier typed earlier gives 0
    // here; the ratios are kept and applied by OnCalculate.
    on_field(M_FACTOR, [this] { spring_.k1 = float(spring_.factor * k_base_); });
    on_field(M_ALPHA2, [this] { spring_.k2 = float(alpha2_ * k_base_); });
    on_field(M_ALPHA3, [this] { spring_.k3 = float(alpha3_ * k_base_); });
    // N and the mean stress are tied by N = stress × area, and typing either one recomputes the
    // other. With an area of 6000, N 1500 gives 0.25, and a stress of 0.3 gives N 1800. Without an
    // area the stress keeps its value instead of dividing by 0.
    on_field(M_N, [this] {
        if (area() > 0) sigma0_ = n_ / area();
    });
    on_field(M_S0, [this] { n_ = sigma0_ * area(); });
    // Stored but with no followers: a typed bar count, for instance, does not change the bar area
    // at.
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
    // Fills both the area and the steel; only the area is wanted here.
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
    // Set before area() and show_section are used below, as both depend on the shape in use.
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
    // A rectangular section has no column bars, so area, count and strength are 0. I-shaped, the
    // left column is the tension column at opening: 8 bars of 5.0 give 40.
    at_ = i_shaped ? double(w.left_bar_count) * w.left_bar_area : 0.0;
    at_count_ = i_shaped ? w.left_bar_count : 0;
    sigma_y_ = i_shaped ? 1.1 * decimal(m_.column_bar_yield) : 0.0;
    aw_ = double(w.vertical_bar_count) * w.vertical_bar_area;
    sigma_wy_ = 1.1 * decimal(m_.main_bar_yield);
    bc_ = i_shaped ? w.left_column_depth : w.wall_thickness;
    // Distance between the column centres: widths 60 and 80 beside a wall of 400 give 30 + 400 +
    // 40 = 470. It is the same for both shapes.
    lw_ = 0.5 * w.left_column_width + w.wall_length + 0.5 * w.right_column_width;
    sigma0_ = 0.1 * decimal(m_.concrete_fc);
    n_ = sigma0_ * area();
    const double length = i_shaped ? double(w.left_column_width) + w.wall_length + w.right_column_width
                                   : double(w.wall_length);
    // The section modulus I / (length / 2). A rectangle 20 thick and 400 long has I = 20 × 400³ /
    // 12, which gives about 533333, the same as 20 × 400² / 6. A length of 0 gives 0, which 計算
    // refuses.
    ze_ = length > 0 ? 2 * double(inertia_own_) / length : 0.0;
    show_section(used_section_);
    for (int id : {M_AT, M_AT_COUNT, M_SY}) enable(id, i_shaped);
    show_fields();
    // 0 matches no trigger, so the modes set above stay and only labels, visibility and enabling
    // are brought in line with them.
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
    // Keeps the typed stress, aw and its strength, which carry over to the new shape. at, its
    // count and strength, Bc, lw, N and Ze are replaced below.
    read_fields();
    used_section_ = shape;
    const WallSectionBlock& w = wall_;
    const bool i_shaped = shape == 0;
    lw_ = 0.5 * w.left_column_width + w.wall_length + 0.5 * w.right_column_width;
    // area() already sees the new shape because used_section_ was assigned first; the stress is
    // held and N follows the area.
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
        // A rectangle is bounded by the wall itself: its thickness stands for the column depth,
        // and the column bars drop out.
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
    // Must precede the assignments, since show_fields rewrites all the texts and the other inputs
    // have to come back unchanged.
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
    // The solver option changes which results are moments and which are coefficients, so an
    // earlier calculation no longer counts and OK asks for 計算 again.
    if (trigger == M_SOLVER) {
        solver_axial_ = checked(M_SOLVER) == 1;
        calculated_ = false;
    }
    const bool solver = solver_axial_;
    const char* mc_label = MC_MOMENT;
    // The two texts differ only in where the line breaks.
    if (solver && crack_mode_ == 0)
        mc_label = trigger == M_CRACK_MY ? "第一折れ点を求める\n係数α：\nMc = αMy" : "第一折れ点を\n求める係数α：\nMc = αMy";
    set_text(M_MC_LABEL, mc_label);
    // Without the solver Mc is shown as a moment. With it, Mc = My / 3 leaves the field visible as
    // a coefficient of My, while the cracking formula hides it.
    const bool mc_shown = !solver || crack_mode_ == 0;
    for (int id : {M_MC_LABEL, M_MC}) show_control(id, mc_shown);
    show_control(M_MC_UNIT, !solver);   // a coefficient has no unit
    for (int id : {M_MY_LABEL, M_MY, M_MY_UNIT}) show_control(id, !solver);
    // With the solver supplying the axial force N cannot be typed, but the value held is still
    // checked and passed on by OnCalculate.
    enable(M_N, !solver);
}

void CDlgROMage::read_fields()
{
    // The three solver coefficients are missing from this list on purpose: they are results,
    // written by show_fields but never read back.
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
    // Kept out of the table of singles because the count is shown as an integer and the two ratios
    // as doubles.
    if (except != M_AT_COUNT) set_text(M_AT_COUNT, std::to_string(at_count_));
    if (except != M_ALPHA2) set_text(M_ALPHA2, ui::real_text(alpha2_));
    if (except != M_ALPHA3) set_text(M_ALPHA3, ui::real_text(alpha3_));
    showing_ = false;
}

void CDlgROMage::OnCalculate()
{
    read_fields();
    // In the order of INPUT_MISSING. at and its strength are not checked, because both are
    // legitimately 0 for a rectangular section.
    const std::pair<int, double> inputs[6] = {{M_AW, aw_}, {M_SWY, sigma_wy_}, {M_BC, bc_},
                                              {M_LW, lw_}, {M_N, n_}, {M_ZE, ze_}};
    // Written as not greater than 0 so that a NaN is refused too. The second index picks the
    // wording: aw 0 gives the "not entered" text, Bc -5 the one for a bad value.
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
    // section_shape is reduced to 0 or 1 as in on_init before comparing, so any nonzero shape
    // matches the rectangular choice.
    in.inertia = used_section_ == (wall_.section_shape == 0 ? 0 : 1) ? inertia_own_ : inertia_other_;
    in.height = w.wall_height;
    spring_.cracking_formula = crack_mode_ == 1;
    // The calculation reads its options and ratios from the spring, so they must be stored before
    // the call.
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
    // A calculation must have run since the opening or the last switch of the solver option.
    if (!calculated_) {
        asker_.message("計算ボタンが押されていません。", ui::app_title(), ui::MB_OK);
        return;
    }
    // Results typed over after 計算 are accepted as they stand; only a value of 0 is refused, the
    // first one found getting the message and the cursor.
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

}  // namespace mw::secdlg
