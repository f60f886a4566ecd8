// modelwork/app/ui/sections/rc_shear_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/rc_shear_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "modelwork/app/ui/sections/spring_fields.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

using namespace fields;

// Control numbers; a `_LOW` name is the lower-side twin of the plain or `_UP` one. Reads, writes,
// handlers and focus go by these numbers, so each must stay unique within the dialog.
constexpr int K1 = 1558, K2 = 1559, K3 = 1560, QC = 1580, QY = 1498, QU = 1582, QY1 = 1599, ALPHA2 = 1712,
              ALPHA3 = 1713, BETA1 = 1714, BETA3 = 1715, WEAK = 1700, STRONG = 1701, SPAN = 1702, MQD = 1703,
              RELEASE = 1704, K068 = 1705, K053 = 1706, N_UP = 1707, N_LOW = 1708, FACTOR = 1709, STRESS = 1710,
              AXIAL = 1711, GAMMA = 1716, SOLVER = 1717, CALCULATE = 1718, DETAIL = 1719, FC = 1720, B = 1721,
              D = 1722, DE = 1723, J = 1724, PT = 1725, PT_LOW = 1726, PW = 1727, SWY = 1728, MQD_LOW = 1729,
              LENGTH = 1730, QC_LOW = 1731, QY_LOW = 1732, QU_LOW = 1733, BETA1_LOW = 1734, BETA3_LOW = 1735,
              BE = 1740, DE_UP = 1741, DE_LOW = 1742, JE_UP = 1743, JE_LOW = 1744, ATE_UP = 1745, ATE_LOW = 1746,
              PTE_UP = 1747, PTE_LOW = 1748, PWE1 = 1749, PWE2 = 1750, UPPER_LABEL = 1751, LOWER_LABEL = 1752,
              TITLE = 1753, B_LABEL = 1754, D_LABEL = 1755, DE_LABEL = 1756, SLAB_TS = 1760, SLAB_BB = 1761,
              SLAB_CENTROID = 1762, SLAB_AREA = 1763, WALL1_T = 1764, WALL1_H = 1765, WALL2_T = 1766,
              WALL2_H = 1767, WALL1_A = 1768, WALL2_A = 1769;

// Indexed by the same k as `checks` in OnCalculate, so the two arrays must keep one order. Entries
// 1 and 2 share a text because the upper and lower ratios are tested separately.
const char* const MISSING[7] = {
    "！！応力中心間距離を入力してください。", "！！引張鉄筋比を入力してください。", "！！引張鉄筋比を入力してください。",
    "！！せん断補強筋比を入力してください。", "！！せん断補強筋の降伏点強度を入力してください。",
    "！！内のり寸法を入力してください。", "！！シアスパン比を入力してください。",
};

}  // namespace

// Lays out the controls in call order and then attaches the handlers; the starting values come
// later, in on_init. `in_` is a copy, which lets the circle be converted without touching the
// caller's input, while `asker_` is a reference and must outlive the dialog. The handlers capture
// `this`, so the object must stay where it was built.
CDlgRCShear::CDlgRCShear(ui::Asker& asker, const RcShearInput& in)
    : ui::Dialog(282, "柱・はりの終局せん断耐力"), asker_(asker), in_(in)
{
    // A circle is taken as the square of its area.
    if (in_.shape == 0) {
        // 1.7725 is the square root of pi and `width` holds the radius: radius 30 gives a side of
        // 53.175, whose square, about 2827, is the circle's area.
        in_.width = in_.depth = 1.7725f * in.width;
        // A circle has one cover, so all four faces get it and `direction` can index any face.
        in_.cover = {in.cover[0], in.cover[0], in.cover[0], in.cover[0]};
    }
    begin_group("方向");
    radio(WEAK, "y軸方向せん断ばね(弱軸方向)", true);
    radio(STRONG, "z軸方向せん断ばね(強軸方向)");
    end_group();
    label("", TITLE);
    next_row();
    edit(FC, "Fc", 8, true);
    label("kN/cm2");
    label("", D_LABEL);
    edit(D, "", 8, true);
    label("", B_LABEL);
    edit(B, "", 8, true);
    label("", DE_LABEL);
    edit(DE, "", 8, true);
    label("cm");
    next_row();
    edit(J, "応力中心間距離 j：", 8);
    next_row();
    label("上端筋", UPPER_LABEL);
    edit(N_UP, "引張鉄筋本数", 4);
    label("本");
    edit(PT, "引張鉄筋比 pte", 8);
    label("%");
    next_row();
    label("下端筋", LOWER_LABEL);
    edit(N_LOW, "引張鉄筋本数", 4);
    label("本");
    edit(PT_LOW, "引張鉄筋比 pte", 8);
    label("%");
    next_row();
    edit(PW, "せん断補強筋比 pwy：", 8);
    edit(SWY, "せん断補強筋の降伏点強度 σwy", 8);
    label("kN/cm2");
    next_row();
    edit(SPAN, "クリアスパン：", 8);
    label("cm");
    edit(MQD, "上側シアスパン比 M/Qd", 6);
    edit(MQD_LOW, "下側シアスパン比 M/Qd", 6, true);
    check(RELEASE, "制限解除");
    next_row();
    edit(FACTOR, "σ0 =Fc ×", 6);
    label("", STRESS);
    edit(AXIAL, "軸方向力 N：\nN = σ0・断面積", 10);
    next_row();
    edit(LENGTH, "平均的部材長さ：", 8);
    radio(K068, "0.068", true);
    radio(K053, "0.053");
    check(SOLVER, "ソルバーで軸力考慮");
    check(GAMMA, "最大せん断変形角入力");
    next_row();
    // What the section's slab and walls are, as the RC page published them.
    begin_group("床スラブ");
    edit(SLAB_TS, "床スラブ厚 ts：", 8, true);
    edit(SLAB_BB, "有効床スラブ長さ B-b：", 8, true);
    edit(SLAB_CENTROID, "Ｔはり図心位置", 8, true);
    edit(SLAB_AREA, "床スラブ全断面積 as：", 8, true);
    end_group();
    next_row();
    begin_group("腰壁・垂れ壁");
    edit(WALL1_T, "腰壁厚 twc：", 8, true);
    edit(WALL1_H, "腰壁高さ Dwc：", 8, true);
    edit(WALL1_A, "腰壁横筋 a'：", 8, true);
    next_row();
    edit(WALL2_T, "垂れ壁厚 twc：", 8, true);
    edit(WALL2_H, "垂れ壁高さ Dwc：", 8, true);
    edit(WALL2_A, "垂れ壁横筋 a'：", 8, true);
    end_group();
    next_row();
    begin_group("腰壁・垂れ壁情報");
    edit(BE, "be：", 8, true);
    edit(DE_UP, "de：", 8, true);
    edit(DE_LOW, "de：", 8, true);
    edit(JE_UP, "je：", 8, true);
    edit(JE_LOW, "je：", 8, true);
    next_row();
    edit(ATE_UP, "等価断面積　 ate ：", 8, true);
    edit(ATE_LOW, "等価断面積　 ate ：", 8, true);
    edit(PTE_UP, "pte ：", 8, true);
    edit(PTE_LOW, "pte ：", 8, true);
    end_group();
    begin_group("鉄筋情報");
    edit(PWE1, "pwe：", 8, true);
    edit(PWE2, "pwe：", 8, true);
    end_group();
    next_row();
    label("第一剛性 K_1：");
    edit(K1, "", 12);
    next_row();
    edit(ALPHA2, "α2：", 8);
    edit(K2, "第二剛性 K_2 = α2×K_1：", 12);
    next_row();
    edit(ALPHA3, "α3：", 8);
    edit(K3, "第三剛性 K_3 = α3×K_1：", 12);
    next_row();
    edit(BETA1, "β1：", 8);
    edit(QC, "Qc", 10);
    edit(BETA1_LOW, "β1：", 8);
    edit(QC_LOW, "Qc", 10);
    next_row();
    edit(QY, "Qy", 10);
    edit(QY1, "", 8);
    edit(QY_LOW, "Qy", 10);
    next_row();
    edit(BETA3, "β3：", 8);
    edit(QU, "Qu", 10);
    edit(BETA3_LOW, "β3：", 8);
    edit(QU_LOW, "Qu", 10);
    next_row();
    button(CALCULATE, "計算");
    button(DETAIL, "履歴詳細設定");
    ok_cancel();
    show_control(QY1, false);

    // Wraps a field's handler: every field is read first so `f` works on what is typed, and
    // afterwards all are rewritten except the edited one, whose text would otherwise change under
    // the user's typing. `showing_` stops changes made by show_fields from running the handler
    // again.
    auto on_field = [this](int id, std::function<void()> f) {
        on_change(id, [this, id, f] {
            if (showing_) return;
            read_fields();
            f();
            show_fields(id);
        });
    };
    // Runs once for the upper count and once for the lower. Too many bars leave the ratio as it
    // was. Otherwise 4 bars of 3.87 cm2 in a 40 by 60 section give 15.48 / 2400 * 100 = 0.645 %.
    for (int up : {1, 0})
        on_field(up ? N_UP : N_LOW, [this, up] {
            double& count = up ? n_up_ : n_low_;
            if (count > in_.main_bars + in_.secondary_bars) {
                asker_.message("!! 引張鉄筋本数が鉄筋本数を越えています。再度入力してください。", "VARDO", ui::MB_OK);
                focus(*this, up ? N_UP : N_LOW);
                return;
            }
            const double area = b_ * d_depth_;
            if (area > 0) (up ? pt_ : pt_low_) = count * in_.bar_area / area * 100;
        });
    // The factor is held to 0..1/3, and anything from 0.33333333 up becomes an exact third. Fc 2.4
    // with factor 0.1 gives 0.24 kN/cm2, and on 40 by 60 cm N = 576 kN. The stress is capped at 8
    // kN/cm2, so Fc 30 at one third gives 8 and not 10.
    on_field(FACTOR, [this] {
        factor_ = std::clamp(factor_, 0.0, 1.0 / 3);
        if (factor_ >= 0.33333333) factor_ = 1.0 / 3;
        sigma0_ = std::min(factor_ * decimal(in_.fc), 8.0);
        n_ = b_ * sigma0_ * d_depth_;
    });
    // The inverse of the factor's handler: N = 576 on 40 by 60 gives back 0.24 kN/cm2 and, at Fc
    // 2.4, factor 0.1. A zero area or Fc skips its division and keeps the former value.
    on_field(AXIAL, [this] {
        if (b_ * d_depth_ > 0) sigma0_ = n_ / (d_depth_ * b_);
        if (in_.fc != 0) factor_ = sigma0_ / decimal(in_.fc);
    });
    // In the angle mode α2 is an angle, and K2 carries the deformation over the clear span with a
    // minus sign: 0.004 over 250 cm gives -1. Both flags are tested because `gamma_input_` keeps
    // its value when the solver box is cleared.
    on_field(ALPHA2, [this] { s_.k2 = gamma_input_ && solver_axial_ ? -s_.alpha2 * span_ : s_.alpha2 * s_.k1; });
    on_field(ALPHA3, [this] { s_.k3 = s_.alpha3 * s_.k1; });
    // β1 and β3 act at once on the upper side only; the lower side's Qc and Qu follow at the next
    // OnCalculate.
    on_field(BETA1, [this] { s_.qc = s_.beta1 * s_.qy; });
    on_field(BETA3, [this] { s_.qu = s_.beta3 * s_.qy; });
    on_field(SPAN, [this] { shear_span(); });
    on_field(MQD, [this] { shear_span(); });
    // These fields drive no other value directly; the empty handler still brings the typed text
    // into the members through the wrapper.
    for (int id : {J, PT, PT_LOW, PW, SWY, LENGTH, K1, K2, K3, QC, QY, QU, QC_LOW, QY_LOW, QU_LOW, BETA1_LOW,
                   BETA3_LOW})
        on_field(id, [] {});
    on_button(WEAK, [this] { direction(0); });
    on_button(STRONG, [this] { direction(1); });
    // The ratio is recomputed from the span, so ticking the box removes the bounds at once and
    // clearing it applies them again.
    on_button(RELEASE, [this] {
        read_fields();
        released_ = checked(RELEASE) == 1;
        shear_span();
        show_fields();
    });
    on_button(K068, [this] {
        read_fields();
        coefficient_ = 0.068;
        set_check(RELEASE, 0);   // the box only: the release itself waits for the box
        if (d_ > 0) mqd_ = std::clamp(0.5 * span_ / d_, 1.0, 3.0);
        show_fields();
    });
    // Only the coefficient changes, and it enters the strength at the next OnCalculate, so no
    // field needs rewriting here.
    on_button(K053, [this] {
        coefficient_ = 0.053;
        set_check(RELEASE, 0);
    });
    // α2 changes its meaning with this box, from a stiffness ratio to an angle, so the old number
    // cannot be kept and a default of the new kind replaces it. `calculated_` is cleared because
    // K2 was computed under the other meaning.
    on_button(GAMMA, [this] {
        read_fields();
        gamma_input_ = checked(GAMMA) == 1;
        s_.alpha2 = gamma_input_ ? 0.004 : 0.1;
        show_control(K2, !gamma_input_);
        calculated_ = false;
        show_fields();
    });
    // When the solver finds the axial force, N is no input and the strengths are not yet known, so
    // those fields are disabled or hidden. The angle box is offered only in this mode.
    on_button(SOLVER, [this] {
        solver_axial_ = checked(SOLVER) == 1;
        for (int id : {FACTOR, AXIAL}) enable(id, !solver_axial_);
        for (int id : {QC, QY, QU, QC_LOW, QY_LOW, QU_LOW}) show_control(id, !solver_axial_);
        show_control(GAMMA, solver_axial_);
        calculated_ = false;
    });
    on_button(CALCULATE, [this] { OnCalculate(); });
    on_button(DETAIL, [this] { OnHysteresisDetail(); });
}

// Resets all state and the fixed texts, then lets `direction` derive and show the rest. The call
// to `direction` must stay last, since it uses the stress, yields and flags set before it.
bool CDlgRCShear::on_init()
{
    const bool ok = ui::Dialog::on_init();
    const bool column = in_.member_type == 1, rect = in_.shape == 2, tee = in_.shape == 1;
    length_ = column ? 300 : 200;
    factor_ = 0.1;
    blocks_ = {};
    // `wall_kind` is 1 for the wall under the opening, 2 for the hanging wall and 3 for both. An
    // absent wall gets yield 0, so its bars weigh nothing in `direction`.
    sy1_ = in_.wall_kind == 1 || in_.wall_kind == 3 ? 1.1 * decimal(in_.wall1_yield) : 0.0;
    sy2_ = in_.wall_kind == 2 || in_.wall_kind == 3 ? 1.1 * decimal(in_.wall2_yield) : 0.0;
    s_ = ShearSkeleton{};
    // Only a rectangle has default ratios. A circle or T starts from zeros, and K2, K3, Qc and Qu
    // come out 0 until ratios are entered.
    s_.alpha2 = rect ? 0.04 : 0;
    s_.alpha3 = rect ? -0.03 : 0;
    s_.beta1 = rect ? 0.333 : 0;
    s_.beta3 = rect ? 0.3 : 0;
    beta1_low_ = rect ? 0.333 : 0;
    beta3_low_ = rect ? 0.3 : 0;
    set_text(TITLE, tee ? "Ｔ型はり断面データ" : !rect ? "円形断面データ" : column ? "柱矩形断面データ" : "はり矩形断面データ");
    set_text(D_LABEL, tee || !column ? "はりせい Db =" : rect ? "柱せい D =" : "等価柱せい D =");
    set_text(B_LABEL, in_.shape == 0 ? "等価柱幅 b =" : rect && column ? "柱幅 b =" : "はり幅 b =");
    set_text(DE_LABEL, in_.shape == 0 ? "等価有効せい d =" : "有効せい d =");
    const double fc = decimal(in_.fc);
    // Columns and circles start at a tenth of Fc, other beams without axial force; the factor is
    // zeroed with the stress so that the two agree.
    sigma0_ = column || in_.shape == 0 ? 0.1 * fc : 0.0;
    if (!(column || in_.shape == 0)) factor_ = 0;
    swy_ = 1.1 * decimal(in_.fyh);
    coefficient_ = 0.068;
    set_check(K068, 1);
    set_check(K053, 0);
    solver_axial_ = released_ = gamma_input_ = calculated_ = confirmed_ = false;
    for (int id : {SOLVER, RELEASE, GAMMA}) set_check(id, 0);
    show_control(GAMMA, false);
    const bool walls = in_.wall_kind != 0;
    const bool spandrel = in_.wall_kind == 1 || in_.wall_kind == 3, hanging = in_.wall_kind == 2 || in_.wall_kind == 3;
    const std::pair<int, float> shown[10] = {{SLAB_TS, in_.ts},     {SLAB_BB, in_.slab_length}, {SLAB_CENTROID, in_.t_centroid},
                                             {SLAB_AREA, in_.slab_area}, {WALL1_T, in_.t1}, {WALL1_H, in_.h1},
                                             {WALL1_A, in_.a1},     {WALL2_T, in_.t2}, {WALL2_H, in_.h2},
                                             {WALL2_A, in_.a2}};
    // These ten values are only displayed: read_fields does not take them back, and the
    // calculation uses `in_`.
    for (const auto& [id, v] : shown) set_text(id, ui::real_text(v));
    for (int id : {SLAB_TS, SLAB_BB, SLAB_CENTROID, SLAB_AREA}) enable(id, tee);
    for (int id : {WALL1_T, WALL1_H, WALL1_A}) enable(id, spandrel);
    for (int id : {WALL2_T, WALL2_H, WALL2_A}) enable(id, hanging);
    for (int id : {BE, DE_UP, DE_LOW, JE_UP, JE_LOW, PWE1, PWE2}) enable(id, walls);
    for (int id : {ATE_UP, ATE_LOW, PTE_UP, PTE_LOW}) enable(id, walls || tee);
    // A circle has no separate faces, and `direction` derives its tension bars from the total
    // count.
    if (in_.shape == 0)
        for (int id : {N_UP, N_LOW, PT, PT_LOW}) enable(id, false);
    set_text(FC, ui::real_text(in_.fc));
    direction(1);   // the dialog opens on the strong direction
    return ok;
}

// The tension bars, the shear bar ratio (at most 1.2 %) and j of the
// direction shown.
void CDlgRCShear::reinforcement()
{
    // Needs `b_`, `d_depth_`, `d_` and both counts of the new direction, and overwrites typed
    // ratios and j. `pt_` is in percent but `pw_` is a plain ratio.
    const double area = b_ * d_depth_;
    pt_ = area > 0 ? n_up_ * in_.bar_area / area * 100 : 0.0;
    pt_low_ = area > 0 ? n_low_ * in_.bar_area / area * 100 : 0.0;
    // Type 1 has 3 legs: bars of 0.71 cm2 at pitch 10 in a width of 40 give 2.13 / 400 = 0.0053.
    // Type 3 with 1.27 cm2 would give 0.0159 and is held to 0.012.
    const double legs = in_.shear_reinf_type + 2;
    pw_ = b_ * in_.pitch > 0 ? std::min(legs * in_.shear_bar_area / (b_ * in_.pitch), 0.012) : 0.0;
    j_ = 0.875 * d_;
}

// Switches the whole dialog to axis `z` (0 weak, 1 strong) and rederives what depends on it.
// Reading first keeps the entries common to both directions, such as span, length and ratios.
void CDlgRCShear::direction(int z)
{
    read_fields();
    z_ = z;
    set_check(WEAK, z == 0 ? 1 : 0);
    set_check(STRONG, z == 1 ? 1 : 0);
    const RcShearInput& in = in_;
    const bool tee = in.shape == 1, circle = in.shape == 0;
    // In the weak direction the `_up` members stand for the left side and the `_low` ones for the
    // right.
    set_text(UPPER_LABEL, z == 0 ? "左端" : "上端");
    set_text(LOWER_LABEL, z == 0 ? "右端" : "下端");
    const double h1 = in.h1, t1 = in.t1, h2 = in.h2, t2 = in.t2;
    const bool spandrel = in.wall_kind == 1 || in.wall_kind == 3, hanging = in.wall_kind == 2 || in.wall_kind == 3;
    // The weak direction and the circle fill few or none of these, so without the reset they would
    // show the other direction's values.
    be_ = de_up_ = de_low_ = je_up_ = je_low_ = ate_up_ = ate_low_ = pte_up_ = pte_low_ = pwe1_ = pwe2_ = 0;
    if (z == 0) {
        // Width and depth change roles here, and the left and right faces supply the tension bars.
        b_ = in.depth;
        d_depth_ = in.width;
        d_ = double(in.width) - in.cover[2];
        n_up_ = circle ? in.count[0] / 3 : in.count[2];
        n_low_ = circle ? in.count[0] / 3 : in.count[3];
        reinforcement();
        const double over = d_depth_ + h1 + h2;
        if (over > 0)
            be_ = tee ? (double(in.slab_length) * in.ts + d_depth_ * b_ + h1 * t1 + h2 * t2) / over
                      : std::min((h1 * t1 + d_depth_ * b_ + h2 * t2) / over, 1.2 * d_depth_);
    } else {
        b_ = in.width;
        d_depth_ = in.depth;
        d_ = double(in.depth) - in.cover[0];
        // A third of a circle's bars is counted as tension bars, on either side alike.
        n_up_ = circle ? in.count[0] / 3 : in.count[0];
        n_low_ = circle ? in.count[0] / 3 : in.count[1];
        reinforcement();
        if (!circle) {
            const double dd = d_depth_, bb = b_;
            const double a_up = in.count[0] * double(in.bar_area), a_low = in.count[1] * double(in.bar_area);
            const double all = double(in.slab_length) * in.ts + dd * bb + h1 * t1 + h2 * t2;
            const double over = dd + h1 + h2;
            // Equivalent width: total area over total height. A 40 by 60 beam with a wall 30 high
            // and 15 thick gives (2400 + 450) / 90 = 31.7 cm, under the limit of 72.
            if (over > 0) be_ = std::min((tee ? all : dd * bb + h1 * t1 + h2 * t2) / over, 1.2 * dd);
            // Wall and slab bars are converted to the area that carries the same force at `swy_`,
            // so they can be added to the beam's bars: 4 cm2 at half that yield counts as 2.
            const double w1 = swy_ > 0 ? sy1_ * in.a1h / swy_ : 0.0, w2 = swy_ > 0 ? sy2_ * in.a2h / swy_ : 0.0;
            const double slab = tee && swy_ > 0 ? 1.1 * decimal(in.slab_yield) * in.slab_area / swy_ : 0.0;
            pwe1_ = spandrel && in.p1 * t1 > 0 ? in.legs1 * double(in.a1) / (in.p1 * t1) : 0.0;
            pwe2_ = hanging && in.p2 * t2 > 0 ? in.legs2 * double(in.a2) / (in.p2 * t2) : 0.0;
            // The centroid of the wall's bars and the beam's tension bars,
            // each weighted by its force.
            const double up_weight = w1 + a_up + (tee ? slab : 0.0), low_weight = w2 + a_low;
            // With h1 30, depth 60, cover 6, w1 2, a_up 10 and no slab or hanging wall: (75 * 2 +
            // 54 * 10) / 12 = 57.5 cm. A wall on the opposite side adds its height, since the
            // depth is measured from its outer edge.
            de_up_ = spandrel && up_weight > 0
                         ? ((0.5 * h1 + dd) * w1 + (dd - in.cover[0]) * a_up) / up_weight + (hanging ? h2 : 0.0)
                         : dd - in.cover[0] + h2;
            de_low_ = hanging && low_weight > 0
                          ? ((0.5 * h2 + dd) * w2 + (dd - in.cover[1]) * a_low) / low_weight + (spandrel ? h1 : 0.0)
                          : dd - in.cover[1] + h1;
            je_up_ = 0.875 * de_up_;
            je_low_ = 0.875 * de_low_;
            ate_up_ = tee ? slab + a_up : a_up;
            ate_low_ = a_low;
            // For a T these are tension bars in percent of the whole area, slab and walls
            // included, and OnCalculate uses them. For a rectangle they are shear bar ratios
            // referred to `be_` and serve for display only.
            if (tee) {
                pte_up_ = all > 0 ? ate_up_ * 100 / all : 0.0;
                pte_low_ = all > 0 ? a_low * 100 / all : 0.0;
            } else if (be_ > 0) {
                pte_up_ = bb / be_ * pw_ + (spandrel ? (hanging ? t2 : bb) / be_ * pwe1_ : 0.0);
                pte_low_ = bb / be_ * pw_ + (hanging ? (spandrel ? t1 : bb) / be_ * pwe2_ : 0.0);
            }
        }
    }
    // N is rebuilt from the stress, which survives the change of direction. shear_span must come
    // after the effective depths above, and show_fields after both.
    n_ = sigma0_ * b_ * d_depth_;
    shear_span();
    show_fields();
}

// M/(Qd) from the clear span; beams with walls in the strong direction
// per side over de, bounded to 0.5..2, others to 1..3, unless released.
void CDlgRCShear::shear_span()
{
    // Only such beams have separate depths per side. With a span of 400 and `de_up_` 57.5 the
    // ratio is 200 / 57.5 = 3.48, bounded to 2; without walls and with `d_` 54 it is 3.70, bounded
    // to 3. A zero depth keeps the former ratio.
    const bool walls = in_.member_type == 0 && z_ == 1 && in_.wall_kind != 0;
    if (walls) {
        if (de_up_ > 0) mqd_ = 0.5 * span_ / de_up_;
        if (de_low_ > 0) mqd_low_ = 0.5 * span_ / de_low_;
        if (!released_) {
            mqd_ = std::clamp(mqd_, 0.5, 2.0);
            mqd_low_ = std::clamp(mqd_low_, 0.5, 2.0);
        }
        return;
    }
    if (d_ > 0) mqd_ = 0.5 * span_ / d_;
    if (!released_) mqd_ = std::clamp(mqd_, 1.0, 3.0);
    mqd_low_ = mqd_;
}

double CDlgRCShear::clear_height() const { return span_; }

// Takes the fields into the members. Derived values such as `b_`, `d_` and the equivalent widths
// are left out, and so is `sigma0_`, which changes only through the factor, the axial force or
// on_init.
void CDlgRCShear::read_fields()
{
    read_table(*this, {{J, &j_}, {N_UP, &n_up_}, {N_LOW, &n_low_}, {PT, &pt_}, {PT_LOW, &pt_low_}, {PW, &pw_},
                       {SWY, &swy_}, {SPAN, &span_}, {MQD, &mqd_}, {MQD_LOW, &mqd_low_}, {FACTOR, &factor_},
                       {AXIAL, &n_}, {LENGTH, &length_}, {K1, &s_.k1}, {K2, &s_.k2}, {K3, &s_.k3}, {QC, &s_.qc},
                       {QY, &s_.qy}, {QU, &s_.qu}, {ALPHA2, &s_.alpha2}, {ALPHA3, &s_.alpha3},
                       {BETA1, &s_.beta1}, {BETA3, &s_.beta3}, {QC_LOW, &qc_low_}, {QY_LOW, &qy_low_},
                       {QU_LOW, &qu_low_}, {BETA1_LOW, &beta1_low_}, {BETA3_LOW, &beta3_low_}});
}

// Writes the members to the controls, skipping `except`. Code that changes a member listed in
// read_fields should end here, or the next read brings the old text back.
void CDlgRCShear::show_fields(int except)
{
    showing_ = true;
    show_table(*this,
               {{B, &b_}, {D, &d_depth_}, {DE, &d_}, {J, &j_}, {N_UP, &n_up_}, {N_LOW, &n_low_}, {PT, &pt_},
                {PT_LOW, &pt_low_}, {PW, &pw_}, {SWY, &swy_}, {SPAN, &span_}, {MQD, &mqd_}, {MQD_LOW, &mqd_low_},
                {FACTOR, &factor_, true}, {AXIAL, &n_}, {LENGTH, &length_}, {K1, &s_.k1}, {K2, &s_.k2},
                {K3, &s_.k3}, {QC, &s_.qc}, {QY, &s_.qy}, {QU, &s_.qu}, {QY1, &s_.qy_axial},
                {ALPHA2, &s_.alpha2, true}, {ALPHA3, &s_.alpha3, true}, {BETA1, &s_.beta1, true},
                {BETA3, &s_.beta3, true}, {QC_LOW, &qc_low_}, {QY_LOW, &qy_low_}, {QU_LOW, &qu_low_},
                {BETA1_LOW, &beta1_low_, true}, {BETA3_LOW, &beta3_low_, true}, {BE, &be_}, {DE_UP, &de_up_},
                {DE_LOW, &de_low_}, {JE_UP, &je_up_}, {JE_LOW, &je_low_}, {ATE_UP, &ate_up_}, {ATE_LOW, &ate_low_},
                {PTE_UP, &pte_up_}, {PTE_LOW, &pte_low_}, {PWE1, &pwe1_}, {PWE2, &pwe2_}},
               except);
    char buf[48];
    std::snprintf(buf, sizeof buf, " = %.2f kN/cm2", sigma0_);
    set_text(STRESS, buf);
    showing_ = false;
}

// Checks the inputs, computes the yield strength of both sides, then the stiffnesses, and last Qc
// and Qu, which are fractions of Qy.
void CDlgRCShear::OnCalculate()
{
    read_fields();
    const bool circle = in_.shape == 0;
    // A circle has one tension count: its lower ratio is not asked for.
    const std::pair<int, double> checks[7] = {{J, j_},     {PT, pt_},     {PT_LOW, circle ? 1.0 : pt_low_},
                                              {PW, pw_},   {SWY, swy_},   {SPAN, span_},
                                              {MQD, mqd_}};
    // Stops at the first field that is exactly 0, with its message and the focus on it; nothing
    // has been computed by then.
    for (int k = 0; k < 7; ++k) {
        const double v = checks[k].second;
        if (v == 0) {
            asker_.message(MISSING[k], "VARDO", ui::MB_OK);
            focus(*this, checks[k].first);
            return;
        }
    }
    const double fc = decimal(in_.fc);
    // The side with fewer tension bars governs; equal counts take the upper ratio.
    const double pt = n_low_ < n_up_ ? pt_low_ : pt_;
    // The float constant widened to double differs slightly from 0.23, so writing 0.23 would shift
    // the last digits of the results.
    const double exponent = double(0.23f);
    const double a = (10 * fc + 18) * coefficient_;
    const bool strong_beam = in_.member_type == 0 && z_ == 1 && !circle;
    const bool spandrel = in_.wall_kind == 1 || in_.wall_kind == 3, hanging = in_.wall_kind == 2 || in_.wall_kind == 3;
    // The formula works in N and mm, hence the tens on stresses and lengths and the final 1000
    // back to kN. With k 1, a 2.856, ratio 1, shear term 1.0, width 40 and arm 47.25: (2.55 + 1.0)
    // * 400 * 472.5 / 1000 = 671 kN. A stress of 0.24 kN/cm2 adds 45.4 kN.
    auto strength = [&](double k, double shear, double mqd, double width, double arm, bool axial) {
        const double first = (k * a / (mqd + 0.12) + shear) * 10 * width * 10 * arm;
        return (first + (axial ? 0.1 * 10 * sigma0_ * 10 * width * 10 * arm : 0.0)) / 1000;
    };
    double aw = in_.transformed_area;
    if (!strong_beam) {
        const double k = std::pow(pt, exponent);
        const double shear = 0.85 * std::sqrt(10 * swy_ * pw_);
        s_.qy = strength(k, shear, mqd_, b_, j_, !solver_axial_);
        qy_low_ = s_.qy;
        // The share of N that adds to the strength, for the solver to apply: 0.1 * 47.25 / 60 =
        // 0.079 kN per kN.
        s_.qy_axial = solver_axial_ && d_depth_ > 0 ? 0.1 * j_ / d_depth_ : 0.0;
        qy_axial_low_ = s_.qy_axial;
    } else {
        const double legs = in_.shear_reinf_type + 2;
        // Section and wall ratios are averaged by width over `be_`, while `pw_be` spreads the
        // hoops alone over that width.
        const double pw_eq = be_ > 0 ? (pw_ * b_ + pwe1_ * in_.t1 + pwe2_ * in_.t2) / be_ : 0.0;
        const double pw_be = be_ * in_.pitch > 0 ? legs * in_.shear_bar_area / (be_ * in_.pitch) : 0.0;
        const bool tee = in_.shape == 1;
        const double k_up = std::pow(tee ? pte_up_ : pt, exponent), k_low = std::pow(tee ? pte_low_ : pt, exponent);
        // Without walls the hoops' own yield counts. With walls each side uses its own wall's
        // yield, and a side facing the only wall gets no bar term.
        const double shear_up = !spandrel && !hanging ? 0.85 * std::sqrt(10 * swy_ * (tee ? pw_be : pw_eq))
                                : spandrel        ? 0.85 * std::sqrt(10 * pw_eq * sy1_)
                                                  : 0.0;
        const double shear_low = !spandrel && !hanging ? 0.85 * std::sqrt(10 * swy_ * (tee ? pw_ : pw_eq))
                                 : hanging         ? 0.85 * std::sqrt(10 * pw_eq * sy2_)
                                                   : 0.0;
        s_.qy = strength(k_up, shear_up, mqd_, be_, je_up_, !solver_axial_);
        qy_low_ = strength(k_low, shear_low, mqd_low_, be_, je_low_, !solver_axial_);
        s_.qy_axial = solver_axial_ && d_depth_ > 0 ? 0.1 * je_up_ / d_depth_ : 0.0;
        qy_axial_low_ = solver_axial_ && d_depth_ > 0 ? 0.1 * je_low_ / d_depth_ : 0.0;
        const double walls = in_.wall_kind == 1 ? in_.a1h : in_.wall_kind == 2 ? in_.a2h
                             : in_.wall_kind == 3 ? double(in_.a1h) + in_.a2h : 0.0;
        // Wall bars displace concrete of equal area, so they count n - 1 times: ratio 15 and 4 cm2
        // add 56 cm2.
        aw += (in_.modular_ratio - 1) * walls;
    }
    // 1.2 is the shear shape factor of a rectangle. With g 900, area 2400 and length 200 the
    // result is 9000; a length of 0 gives 0.
    s_.k1 = length_ > 0 ? in_.g * aw / (1.2 * length_) : 0.0;
    s_.k2 = gamma_input_ && solver_axial_ ? -s_.alpha2 * span_ : s_.alpha2 * s_.k1;
    s_.k3 = s_.alpha3 * s_.k1;
    // With the axial force still open, Qc and Qu hold the bare ratios in place of forces.
    if (solver_axial_) {
        s_.qc = s_.beta1;
        s_.qu = s_.beta3;
        qc_low_ = beta1_low_;
        qu_low_ = beta3_low_;
    } else {
        s_.qc = s_.beta1 * s_.qy;
        s_.qu = s_.beta3 * s_.qy;
        qc_low_ = beta1_low_ * qy_low_;
        qu_low_ = beta3_low_ * qy_low_;
    }
    calculated_ = true;
    show_fields();
}

// Needs fixed strengths, so it refuses the solver mode and asks for a calculation first.
// Cancelling the second dialog leaves the skeleton unchanged.
void CDlgRCShear::OnHysteresisDetail()
{
    if (solver_axial_) {
        asker_.message("!! ソルバーで軸力を決定します。\n左記でパラメータを設定してください。", "VARDO", ui::MB_OK);
        return;
    }
    if (!calculated_) {
        asker_.message("!! 先に計算ボタンを押してください。", "VARDO", ui::MB_OK);
        focus(*this, CALCULATE);
        return;
    }
    read_fields();
    // The clear span stands for the wall height; the wall's own stays.
    CDlgROSendanRireki d(s_, clear_height(), 1);
    if (asker_.dialog(d) != ui::IDOK) return;
    take_hysteresis_values(s_, d.skeleton());
    show_fields();
}

// Stores the block of the direction shown; the other direction's block stays zero from on_init.
void CDlgRCShear::on_ok()
{
    read_fields();
    RcShearBlock& b = blocks_[std::size_t(z_)];
    // Order of the block: K1..K3, upper Qc, Qy, Qu, the two axial shares, lower Qc, Qy, Qu. The
    // shares stay 0 unless the solver finds the axial force.
    b = {s_.k1, s_.k2, s_.k3, s_.qc, s_.qy, s_.qu, 0, 0, qc_low_, qy_low_, qu_low_};
    if (solver_axial_) {
        b[3] = s_.beta1;
        b[5] = s_.beta3;
        b[6] = s_.qy_axial;
        b[7] = qy_axial_low_;
        // In the angle mode slot 1 holds the negative deformation and slot 2 the ratio α3 itself,
        // not a stiffness.
        if (gamma_input_) {
            b[1] = -s_.alpha2 * span_;
            b[2] = s_.alpha3;
        }
    }
    confirmed_ = true;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
