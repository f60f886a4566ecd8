// modelwork/app/ui/sections/beam_spring_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/beam_spring_dialog.h"

#include <string>

#include "modelwork/app/ui/members/section_pictures.h"
#include "modelwork/app/ui/sections/beam_spring_pictures.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

// Builds the dialog that shows a beam's section beside its yield-moment formula and lets the user
// edit the trilinear spring at the beam's end. The constructor chooses the two pictures from the
// kinds, creates the controls, fills them and then disables those that do not apply to the beam's
// walls and slab. From then on the dialog works on its own spring copy s_: read_fields takes the
// controls into it and show_fields writes it back. Recalculation and OK both start with
// read_fields, so typed values count in either case, and the owner reads the copy through spring()
// once accepted() is true.
constexpr int K1 = 1558, K2 = 1559, K3 = 1560, MC_LOWER = 1671, MC_UPPER = 1570, MY_LOWER = 1672, MY_UPPER = 1571,
              AT_LOWER = 1669, AT_UPPER = 1668, SIGMA_Y = 1567, ALPHA1 = 1673, ALPHA2 = 1674, ALPHA3 = 1675,
              LENGTH = 1568, ZE = 1573, B = 1565, D = 1566, D_LABEL = 1504, RECALCULATE = 1670,
              SPANDREL_T = 1783, SPANDREL_H = 1784, HANGING_T = 1785, HANGING_H = 1786, SLAB_T = 1787,
              SLAB_W = 1788, SPANDREL_SY = 1572, HANGING_SY = 1574, XN = 1799, DE_UPPER = 1800, DE_LOWER = 1801,
              SLAB_SY = 1575, SLAB_AS = 1802, SPANDREL_A = 1803, HANGING_A = 1804, ATE_UPPER = 1805,
              ATE_LOWER = 1806, XN_UPPER = 1807, XN_LOWER = 1835, MC_BY_RATIO = 1676, MC_BY_FORMULA = 1033;

// Text that does not parse as a number leaves v as it was, so a blank or mistyped field keeps the
// last good value instead of turning into 0.
template <class T> void take(const ui::Dialog& d, int id, T& v)
{
    if (const auto x = ui::parse_real(d.text(id))) v = T(*x);
}

// The size given to put_picture and the size the painter draws for must agree, so both take these
// constants.
constexpr int SECTION_PICTURE_W = 220, SECTION_PICTURE_H = 170, FORMULA_PICTURE_W = 300, FORMULA_PICTURE_H = 120;

}  // namespace

// Returns the formula picture first and the section picture second. Kinds and variants out of
// range become -1 and give section picture 0, while the formula is still returned; a wall kind
// outside 0..3 gives {0, 0}. For example slab 1, walls 2, section 0, variant 3 reads
// walls[1][0][2] and returns {2024, 1995}.
std::pair<int, int> beam_spring_pictures(int slab_kind, int wall_kind, int section_kind, int variant)
{
    const int v = variant >= 1 && variant <= 3 ? variant - 1 : -1;
    const int k = section_kind >= 0 && section_kind <= 2 ? section_kind : -1;
    if (wall_kind < 0 || wall_kind > 3) return {0, 0};
    // A plain section ignores section_kind: walls 1 with variant 2 reads walls[0][1] and gives
    // {2024, 1985}. The case without walls has to return before the table, which is indexed by
    // wall_kind - 1.
    if (slab_kind == 2) {
        static const int walls[3][3] = {{1984, 1985, 1983}, {1987, 2010, 1986}, {1990, 1991, 1989}};
        if (wall_kind == 0) return {2023, 2013};
        return {2024, v < 0 ? 0 : walls[wall_kind - 1][v]};
    }
    // Without walls the variant plays no part; section kind 1 gives {2021, 2017}.
    if (wall_kind == 0) {
        static const int plain[3] = {2016, 2017, 2015};
        return {2021, k < 0 ? 0 : plain[k]};
    }
    static const int walls[3][3][3] = {
        {{1993, 1994, 1992}, {2002, 2003, 2001}, {1975, 1976, 1974}},
        {{1996, 1997, 1995}, {2005, 2006, 2004}, {1978, 1979, 1977}},
        {{1999, 2000, 1998}, {2008, 2009, 2007}, {1981, 1982, 1980}},
    };
    return {2024, k < 0 || v < 0 ? 0 : walls[wall_kind - 1][k][v]};
}

Dig_r_o_ss_mage::Dig_r_o_ss_mage(const BeamSpringInput& in, const BeamBendingSpring& spring)
    : ui::Dialog(337, "はりの曲げばね設定"), in_(in), s_(spring)
{
    pictures_ = beam_spring_pictures(in.slab_kind, in.wall_kind, in.section_kind, in.wall_variant);
    // Marks the section pictures without walls, with or without a slab, and serves only to choose
    // the wording of the depth label. An unknown section kind has picture 0 and so gets the other
    // label.
    const bool plain = pictures_.second == 2013 || pictures_.second == 2015 || pictures_.second == 2016 ||
                       pictures_.second == 2017;
    // The section of the kinds and the formula of its yield moment.
    if (pictures_.second != 0 || pictures_.first != 0) {
        groups_beside();
        begin_group("断面図");
        if (pictures_.second != 0) {
            label("", pictures_.second);
            members_ui::put_picture(*this, pictures_.second, SECTION_PICTURE_W, SECTION_PICTURE_H,
                                    [&in](appkit::Canvas& c) {
                                        members_ui::draw_beam_section(c, in.slab_kind, in.wall_kind, in.section_kind,
                                                                      in.wall_variant, SECTION_PICTURE_W,
                                                                      SECTION_PICTURE_H);
                                    });
        }
        end_group();
        begin_group("降伏モーメント");
        if (pictures_.first != 0) {
            label("", pictures_.first);
            // Copied to a local so that the painter holds the number by value and does not depend
            // on the constructor's scope.
            const int formula = pictures_.first;
            members_ui::put_picture(*this, formula, FORMULA_PICTURE_W, FORMULA_PICTURE_H,
                                    [formula](appkit::Canvas& c) {
                                        draw_beam_formula(c, formula, FORMULA_PICTURE_W, FORMULA_PICTURE_H);
                                    });
        }
        end_group();
        next_row();
    }
    edit(B, "はり幅 b：", 8);
    label(plain ? "はりせい D：" : "はりせい Ｄb：", D_LABEL);
    edit(D, "", 8);
    label("cm");
    next_row();
    // Each stiffness is its multiplier times the beam's k = 4EI/L, the
    // second and third not times the first.
    span_next(0);
    label("k = 4EI / L（EI：はりの曲げ剛性、L：平均的部材長さ）");
    next_row();
    edit(ALPHA1, "第一剛性 K_1 =α1×k：", 6);
    label("倍");
    edit(K1, "", 12);
    label("kNcm/θ");
    next_row();
    span_next(0);
    label("* 線形剛性は剛塑性ばねとする。既定値100倍");
    next_row();
    label("第二剛性 K_2 =α2×k：");
    edit(ALPHA2, "α2：", 6);
    edit(K2, "", 12);
    label("kNcm/θ");
    next_row();
    label("第三剛性 K_3 =α3×k ：");
    edit(ALPHA3, "α3：", 6);
    edit(K3, "", 12);
    label("kNcm/θ");
    next_row();
    edit(LENGTH, "平均的部材長さ：", 8);
    label("cm");
    button(RECALCULATE, "再計算");
    next_row();
    begin_group("ひび割れモーメント Mc");
    radio(MC_BY_RATIO, "Mc = My / 3", true);
    radio(MC_BY_FORMULA, "");
    edit(ZE, "コンクリート等価\n断面係数 Ze ：", 10);
    end_group();
    next_row();
    edit(MC_LOWER, "下側第一折れ点 Mc ：\n(ひび割れモーメント)", 10);
    edit(MY_LOWER, "下側第二折れ点 My ：\n(降伏モーメント) ", 10);
    label("kNcm");
    next_row();
    edit(MC_UPPER, "上側第一折れ点 Mc ：\n(ひび割れモーメント)", 10);
    edit(MY_UPPER, "上側第二折れ点 My ：\n(降伏モーメント) ", 10);
    label("kNcm");
    next_row();
    edit(AT_LOWER, "はり下側の\n主筋全断面積 at ：", 8);
    edit(AT_UPPER, "はり上側の\n主筋全断面積 at ：", 8);
    edit(SIGMA_Y, "引張側はり\n主筋の降伏点強度 σy ：", 8);
    next_row();
    begin_group("腰壁・垂れ壁");
    edit(SPANDREL_T, "腰壁厚 twc：　", 6);
    edit(SPANDREL_H, "腰壁高さ Dwc：　", 6);
    edit(SPANDREL_A, "腰壁横筋全断面積 a'：　", 6);
    next_row();
    edit(HANGING_T, "垂れ壁厚 twc：　", 6);
    edit(HANGING_H, "垂れ壁高さ Dwc：", 6);
    edit(HANGING_A, "垂れ壁横筋全断面積 a'：　", 6);
    next_row();
    edit(DE_UPPER, "上側鉄筋群の重心から\n垂れ壁（梁）縁までの距離", 6);
    edit(DE_LOWER, "下側鉄筋群の重心から\n腰壁（梁）縁までの距離", 6);
    next_row();
    edit(ATE_UPPER, "鉄筋等価断面積\n  ate:", 6);
    edit(XN_UPPER, "Ｘn：", 6);
    edit(ATE_LOWER, "鉄筋等価断面積\n  ate:", 6);
    edit(XN_LOWER, "Ｘn：", 6);
    end_group();
    next_row();
    begin_group("床スラブ");
    edit(SLAB_T, "床スラブ厚 ts：", 6);
    edit(SLAB_W, "有効床スラブ長さ B-b：　", 6);
    edit(SLAB_AS, "床スラブ全断面積 as：　", 6);
    next_row();
    edit(XN, "Tはり図心位置 xn ：", 6);
    end_group();
    next_row();
    begin_group("降伏点強度（鉄筋強度の1.1倍）");
    edit(SPANDREL_SY, "腰壁　  σy' ：", 6);
    edit(HANGING_SY, "垂れ壁 σy' ：", 6);
    edit(SLAB_SY, "T型床部　  σy' ：", 6);
    end_group();
    next_row();
    ok_cancel();
    enable(MC_BY_FORMULA, false);   // Mc = My / 3 is the one method offered
    set_check(MC_BY_RATIO, 1);

    // The walls' and slab's strengths are 1.1 times their bars' grades.
    const bool spandrel = in.wall_kind == 1 || in.wall_kind == 3, hanging = in.wall_kind == 2 || in.wall_kind == 3;
    // Slab kinds 0 and 2 have no slab to describe, so the strength and bar area are shown as 0 and
    // the slab fields are disabled below.
    const bool slab = in.slab_kind != 0 && in.slab_kind != 2;
    // Initial text of the fields that come from the input, along with the two yield moments. The
    // wall strengths get their factor here, so a grade of 30 shows as 33, whereas slab_strength
    // already contains it and is shown unchanged. A wall that is absent shows 0.
    const std::pair<int, float> given[] = {
        {B, in.b}, {D, in.d}, {SLAB_T, in.ts}, {SLAB_W, in.slab_width}, {MY_LOWER, s_.my_lower},
        {MY_UPPER, s_.my_upper}, {AT_LOWER, in.at_lower}, {AT_UPPER, in.at_upper}, {SIGMA_Y, in.sigma_y},
        {ZE, in.ze}, {SPANDREL_T, in.spandrel_t}, {SPANDREL_H, in.spandrel_h}, {HANGING_T, in.hanging_t},
        {HANGING_H, in.hanging_h}, {XN, in.xn}, {SPANDREL_A, in.spandrel_bars}, {HANGING_A, in.hanging_bars},
        {SPANDREL_SY, spandrel ? 1.1f * in.spandrel_strength : 0.0f},
        {HANGING_SY, hanging ? 1.1f * in.hanging_strength : 0.0f}, {SLAB_SY, slab ? in.slab_strength : 0.0f},
        {SLAB_AS, slab ? in.slab_bars : 0.0f}, {DE_UPPER, in.de_upper}, {DE_LOWER, in.de_lower},
        {XN_UPPER, in.xn_upper}, {XN_LOWER, in.xn_lower}, {ATE_UPPER, in.ate_upper}, {ATE_LOWER, in.ate_lower},
    };
    for (const auto& [id, v] : given) set_text(id, ui::real_text(v));
    show_fields();

    // The enabling runs from general to particular: first everything that belongs to a slab or to
    // any wall, then the exceptions for a single wall. The later calls override the earlier ones,
    // so the order matters.
    for (int id : {SLAB_T, SLAB_W, SLAB_AS, SLAB_SY, XN}) enable(id, slab);
    const bool walls = in.wall_kind != 0;
    for (int id : {SPANDREL_T, SPANDREL_H, HANGING_T, HANGING_H, DE_UPPER, DE_LOWER, SPANDREL_SY, HANGING_SY,
                   ATE_UPPER, ATE_LOWER, XN_UPPER, XN_LOWER})
        enable(id, walls);
    enable(SPANDREL_A, spandrel);
    enable(HANGING_A, hanging);
    // With a spandrel wall alone the hanging wall's thickness, height and strength are disabled
    // again. The bar distances, ate and Xn of both sides stay enabled, since they were switched on
    // for any wall.
    if (in.wall_kind == 1)
        for (int id : {HANGING_T, HANGING_H, HANGING_SY}) enable(id, false);
    if (in.wall_kind == 2)
        for (int id : {SPANDREL_T, SPANDREL_H, SPANDREL_SY}) enable(id, false);
    // The fields are read first so that multipliers, length and yield moments just typed enter the
    // calculation, and shown again afterwards so that the results replace the old text. The
    // stiffness comes from in_, the dialog's own copy, because the handler runs long after the
    // constructor's argument was passed.
    on_button(RECALCULATE, [this] {
        read_fields();
        recalculate_bending_spring(s_, in_.ei);
        show_fields();
    });
}

// Takes back just the spring's own values. The section, wall, slab and bar fields are not read, so
// typing in them changes neither the spring nor a recalculation. The list must match the one in
// show_fields, or a value would be shown but not stored.
void Dig_r_o_ss_mage::read_fields()
{
    take(*this, ALPHA1, s_.alpha1);
    take(*this, ALPHA2, s_.alpha2);
    take(*this, ALPHA3, s_.alpha3);
    take(*this, LENGTH, s_.length);
    take(*this, K1, s_.k1);
    take(*this, K2, s_.k2);
    take(*this, K3, s_.k3);
    take(*this, MC_LOWER, s_.mc_lower);
    take(*this, MC_UPPER, s_.mc_upper);
    take(*this, MY_LOWER, s_.my_lower);
    take(*this, MY_UPPER, s_.my_upper);
}

void Dig_r_o_ss_mage::show_fields()
{
    const std::pair<int, float> shown[] = {
        {ALPHA1, s_.alpha1}, {ALPHA2, s_.alpha2}, {ALPHA3, s_.alpha3}, {LENGTH, s_.length},
        {K1, s_.k1}, {K2, s_.k2}, {K3, s_.k3}, {MC_LOWER, s_.mc_lower}, {MC_UPPER, s_.mc_upper},
        {MY_LOWER, s_.my_lower}, {MY_UPPER, s_.my_upper},
    };
    for (const auto& [id, v] : shown) set_text(id, ui::real_text(v));
}

// Accepts the fields as they stand without recalculating: a K or Mc typed by hand is kept even if
// it no longer follows from the multiplier or from My. The flag is set before the dialog ends, so
// the owner can tell OK from a cancel.
void Dig_r_o_ss_mage::on_ok()
{
    read_fields();
    accepted_ = true;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
