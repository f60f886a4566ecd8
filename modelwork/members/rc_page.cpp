// modelwork/members/rc_page.cpp
#include "modelwork/members/rc_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modelwork/members/any_models.h"
#include "modelwork/sections/rc_section_values.h"
#include "modelwork/sections/torsion.h"

namespace mw {

namespace {

// Turns the RC page's input and the chosen table rows into element values, a description and, for
// section kinds 2 and 20, a fibre header with four parameter records. rc_page_apply drives the
// rest: it checks the input, looks up areas and strengths, computes the section, adds attached
// walls, picks the concrete sets and fills the records. A refusal returns its message and leaves
// the result untouched. Table cells are text, and one that is absent or no number reads as 0. Face
// arrays run top, bottom, left, right.
const char* const kBarMessages[7] = {
    "・主筋径が設定されていません。設定し直して下さい。\n",
    "・主筋本数に0が設定されています。設定し直して下さい。\n",
    "・副筋を設定していますが、副筋径が設定されていません。設定し直して下さい。\n",
    "・1段目が0で2段目の本数が入力されています。設定し直して下さい。\n",
    "・鉄筋本数がすべて0です。設定し直して下さい。\n",
    "・かぶり厚が設定されていません。設定し直して下さい。",
    "・せん断補強筋径が設定されていません。設定し直して下さい。\n",
};

}  // namespace

double rc_cell(const std::vector<std::string>& row, int col)
{
    double v = 0;
    // The column is tested first so that a short or empty row reads as 0. Callers rely on this: a
    // missing modular ratio becomes 0 and is refused, and a missing bar kind falls back.
    if (col < 0 || col >= int(row.size()) || !cell_number(row[std::size_t(col)], v)) return 0;
    return v;
}

double rc_bar_area(const RcPageTables& t, int which, int choice)
{
    const auto& rows = t.bars[std::size_t(rc_bar_tables_of(t)[std::size_t(which)])];
    // Choices count from 0 but start at the table's row 1, so choice 0 needs at least two rows. No
    // choice (-1) gives area 0.
    if (choice < 0 || std::size_t(choice + 1) >= rows.size()) return 0;
    return rc_cell(rows[std::size_t(choice + 1)], 3);
}

void put_concrete_set(SectionParamRecord& r, const RcConcreteSet& s, float g)
{
    const float v[11] = {s.ak3, s.q1, s.q2, s.ak1, s.ak4, s.ak2, s.q5, s.extra, s.q3, s.q4, g};
    // Fills values 11 to 21 in the record's own order, which differs from the struct's. Callers
    // may set 0 to 10 and 22 to 23 freely before or after.
    for (int k = 0; k < 11; ++k) r.values[11 + k] = v[k];
}

std::string rc_bar_grid_message(const std::array<int, 4>& main1, const std::array<int, 4>& secondary1,
                                const std::array<int, 4>& main2, const std::array<float, 4>& cover, int main_choice,
                                int secondary_choice, bool require_shear, int shear_choice)
{
    bool found[7] = {};
    // Flags are kept per message and not per face, so a fault on several faces is reported once,
    // in the order of kBarMessages.
    for (std::size_t f = 0; f < 4; ++f) {
        const int m1 = main1[f], m2 = main2[f], s1 = secondary1[f];
        // With no main bar chosen, the count message is held back for that face. A face with 0
        // bars in layer 1 and 2 in layer 2 raises both the count and the layer message.
        if (main_choice < 0) found[0] = true;
        else if (m1 < 1) found[1] = true;
        if (secondary_choice < 0 && s1 > 0) found[2] = true;
        if (m1 < 1 && m2 >= 1) found[3] = true;
        if (m1 == 0 && m2 == 0 && s1 == 0) found[4] = true;
        if (cover[f] < 0.01f) found[5] = true;
    }
    found[6] = require_shear && shear_choice < 0;
    std::string joined;
    for (int k = 0; k < 7; ++k)
        if (found[k]) joined += kBarMessages[k];
    return joined;
}

RcConcreteSet rc_table_set(const RcPageTables& t)
{
    const std::vector<std::string>& c = t.concrete;
    // Columns 7 to 16 fill the struct by position, so the order of its fields must not change
    // without changing this list and the one in rc_confined_set.
    return {float(rc_cell(c, 7)),  float(rc_cell(c, 8)),  float(rc_cell(c, 9)),  float(rc_cell(c, 10)),
            float(rc_cell(c, 11)), float(rc_cell(c, 12)), float(rc_cell(c, 13)), float(rc_cell(c, 14)),
            float(rc_cell(c, 15)), float(rc_cell(c, 16))};
}

std::string rc_confined_set(const RcConfinement& c, const RcPageTables& t, RcConcreteSet& out)
{
    ConcreteModelParams p;
    const std::string refused = rc_confined_params(c, t, p);
    // The calculation yields no extra value, so it is 0 here; out changes only on success.
    if (refused.empty()) out = {p.ak1, p.ak2, p.ak3, p.ak4, p.q1, p.q2, p.q3, p.q4, p.q5, 0};
    return refused;
}

std::string rc_confined_params(const RcConfinement& c, const RcPageTables& t, ConcreteModelParams& out)
{
    if (c.shear_choice < 0) return "!! せん断補強筋径が選択されていません。";
    if (!(c.pitch > 0)) return "!! 補強筋ピッチを入力して下さい。";
    const RcConcreteSet table = rc_table_set(t);
    ConfinementInput ci;
    ci.circle = c.circle;
    ci.width = c.b;
    // A circle has a single cover, kept at index 0; other shapes use the left and right faces,
    // since the width b runs between them.
    ci.cover_left = c.circle ? c.cover[0] : c.cover[2];
    ci.cover_right = c.cover[3];
    ci.shear_type = c.shear_type;
    ci.hoop_area = float(rc_bar_area(t, 2, c.shear_choice));
    ci.pitch = c.pitch;
    ci.hoop_yield = float(rc_cell(t.rebar[2], 8));
    // The table's q3 goes in with its sign turned.
    ci.sigma_b = -table.q3;
    ci.ak3_unconfined = table.ak3;
    ci.q1 = table.q1;
    ci.q5 = table.q5;
    ci.main_yield = float(rc_cell(t.rebar[0], 8));
    ci.main_modulus = float(rc_cell(t.rebar[0], 7));
    ConcreteModelParams p;
    // The result goes through a local, so a failed calculation can't leave half-filled parameters
    // in out.
    if (!CalcConcreteModel(ci, p)) return "!! コンファインドコンクリートの履歴を計算できません。";
    out = p;
    return {};
}

std::array<int, 3> rc_bar_tables_of(const RcPageTables& t)
{
    std::array<int, 3> out{};
    for (int k = 0; k < 3; ++k) {
        const int kind = int(rc_cell(t.rebar[std::size_t(k)], 9));
        // One unusable kind sends all three uses to table 0, even those already read: kinds 2, 2,
        // 1 give tables 1, 1, 0, but 2, 0, 1 give 0, 0, 0.
        if (kind != 1 && kind != 2) return {0, 0, 0};
        out[std::size_t(k)] = kind - 1;
    }
    return out;
}

double rc_effective_slab_width(bool frame, double span, double clear)
{
    if (!(span > 0)) return 0;
    // The two formulas meet at clear = span / 2, where both give 0.1 * span. With span 600 and
    // clear 240 the width is (0.5 - 0.24) * 240 = 62.4.
    if (frame) return 0.5 * span > clear ? (0.5 - 0.6 * clear / span) * clear : 0.1 * span;
    // Here they meet at clear = span, at 0.2 * span. The same 600 and 240 give (0.5 - 0.12) * 240
    // = 91.2.
    return float(span) > float(clear) ? (0.5 - 0.3 * clear / span) * clear : 0.2 * span;
}

namespace {

// The slab bars of a T section: their grade's row, its bar kind's table.
double slab_bar_area(const RcPageInput& in, const RcPageTables& t)
{
    if (in.slab_grade < 0 || std::size_t(in.slab_grade + 1) >= t.rebar_grades.size()) return 0;
    const int kind = int(rc_cell(t.rebar_grades[std::size_t(in.slab_grade + 1)], 9));
    if (kind != 1 && kind != 2) return 0;
    const auto& rows = t.bars[std::size_t(kind - 1)];
    // rc_page_apply has already refused a negative slab_bar, so the row read here is 1 or later.
    if (std::size_t(in.slab_bar + 1) >= rows.size()) return 0;
    return rc_cell(rows[std::size_t(in.slab_bar + 1)], 3);
}

// A T section: the web b x D with the slab ts x W on its top, its centroid
// c from the web's bottom, the bars measured from it, the slab's bars
// (one per pitch across W) in the top face's moment and the axial capacity.
RcSectionValues tee_section_values(const RcPageInput& in, const RcPageTables& t, const RcSectionInput& s)
{
    const double b = in.b, d = in.d, ts = in.ts, w = in.slab_width;
    const double aw = d * b, af = ts * w, area = aw + af;
    // For a 30 x 60 web with a 15 x 100 slab, c = (67.5 * 1500 + 30 * 1800) / 3300, about 47.0
    // from the web's bottom.
    const double c = ((d + 0.5 * ts) * af + 0.5 * d * aw) / area;
    // Second moment about that centroid: each rectangle's own term plus its area times the squared
    // distance of its centre.
    const double iy = (0.5 * d - c) * (0.5 * d - c) * aw + aw * d * d / 12 + af * ts * ts / 12 +
                      (d - c + 0.5 * ts) * (d - c + 0.5 * ts) * af;
    const double iz = (d - ts) * b * b * b / 12 + ts * (b + w) * (b + w) * (b + w) / 12;
    const double torsion = RectTorsionConstant(ts, w) + RectTorsionConstant(b, d);
    const double am = s.main_area, as = s.secondary_area;
    // The step from layer 1 to layer 2 is 1.5 bar diameters, three times the radius found from the
    // bar's area, and at least 2.5.
    const double g = std::max(2.5, 3 * std::sqrt(am / 3.1415926));
    // Only the main yield is raised by 1.1 here; the secondary yield arrives from rc_page_apply
    // with that factor already in it.
    const double fy = s.main_yield * double(1.1f), fs = s.secondary_yield;
    const double sigma_sl = double(1.1f * float(in.slab_grade >= 0 && std::size_t(in.slab_grade + 1) < t.rebar_grades.size()
                                                    ? rc_cell(t.rebar_grades[std::size_t(in.slab_grade + 1)], 8)
                                                    : 0.0));
    const double per = w / in.slab_pitch;
    // A part pitch counts as a whole bar: width 100 at pitch 15 is 6.67, so 7 bars.
    const double a_sl = (std::floor(per) + (per > std::floor(per) ? 1 : 0)) * slab_bar_area(in, t);
    const double y[4] = {d - c - in.cover[0], c - in.cover[1], 0.5 * b - in.cover[2], 0.5 * b - in.cover[3]};
    const double depth[4] = {d - in.cover[0], d - in.cover[1], b - in.cover[2], b - in.cover[3]};
    RcSectionValues v;
    // Each corner bar is counted by two faces, so the sums start four bars short: 3 bars on each
    // face make 12 - 4 = 8.
    double i_tb = 0, i_lr = 0, main = -4 * am, secondary = 0, moment[4];
    int bars = -4;
    for (int f = 0; f < 4; ++f) {
        const std::size_t k = std::size_t(f);
        const double a1 = in.main1[k] * am, a2 = in.secondary1[k] * as, a3 = in.main2[k] * am;
        (f < 2 ? i_tb : i_lr) += (y[f] - g) * (y[f] - g) * a3 + y[f] * y[f] * (a2 + a1);
        // Up to two layer-2 bars per face are left out of the total as well, so 4 add 2 and 1 or 2
        // add none. The bar count below follows the same rule and must stay in step.
        main += a1 + a3 - std::min(in.main2[k], 2) * am;
        secondary += a2;
        // Steel force times a lever arm of 7/8 of the effective depth.
        moment[f] = (a2 * fs + a1 * fy + a3 * fy) * 7 * depth[f] * 0.125;
        bars += in.main1[k] + in.secondary1[k] + (in.main2[k] > 1 ? in.main2[k] - 2 : 0);
    }
    moment[RC_TOP] += sigma_sl * a_sl * 7 * depth[0] * 0.125;
    // The bars stand in concrete that the gross area already counts, so they add only n - 1 times
    // their area.
    const double n1 = double(float(s.modular_ratio - 1));
    v.bars = bars;
    v.main_steel = float(main);
    v.secondary_steel = float(secondary);
    v.bar_iy = i_tb;
    v.bar_iz = i_lr;
    v.e03 = float((main + secondary) * n1 + area);
    v.e04 = float(torsion);
    v.e05 = float(i_tb * n1 + iy);
    v.e06 = float(i_lr * n1 + iz);
    v.e07 = v.e08 = float(area / 1.2);
    // The slab's concrete is already in the area: only its bars are added.
    v.e11 = float((area - main - secondary) * s.fc + fy * main + secondary * fs + sigma_sl * a_sl);
    // The weaker of two opposite faces governs each bending capacity.
    v.e12 = float(std::min(moment[RC_TOP], moment[RC_BOTTOM]));
    v.e13 = float(std::min(moment[RC_LEFT], moment[RC_RIGHT]));
    return v;
}

// A beam's spandrel wall (above) and hanging wall (below) stiffen its
// section: their concrete joins the area, both second moments (about the
// beam's own centroid, which the walls do not move), the torsion constant,
// the shear areas and the axial capacity.
void add_attached_walls(const RcPageInput& in, float fc, RcSectionValues& v)
{
    const SpandrelWalls& w = in.walls.walls;
    if (w.kind < 1 || w.kind > 3) return;
    const bool tee = in.shape == kRcTee;
    const double b = in.b, d = in.d, ts = in.ts, sw = in.slab_width;
    // Must match the centroid used in tee_section_values, or the walls would be placed about
    // another axis than the section's own second moment.
    const double c = tee ? ((d + 0.5 * ts) * ts * sw + 0.5 * d * d * b) / (d * b + ts * sw) : 0.5 * d;
    double area = 0, iy = 0, iz = 0, torsion = 0;
    for (int k = 0; k < 2; ++k) {
        // kind is a bit set: 1 the wall above, 2 the wall below, 3 both.
        if (!(w.kind & (k + 1))) continue;
        const double tw = w.wall[std::size_t(k)].thickness, hw = w.wall[std::size_t(k)].height;
        if (!(tw > 0) || !(hw > 0)) continue;
        // Distance from the beam's centroid to the wall's centre. In a rectangle 60 deep, a wall
        // 80 high gives 70; at 15 thick it adds 1200 * 70 * 70 + 15 * 80 * 80 * 80 / 12 = 6520000
        // to iy.
        const double e = !tee ? 0.5 * (hw + d) : k == 0 ? 0.5 * hw + (d - c) : 0.5 * hw + c;
        area += hw * tw;
        iz += hw * tw * tw * tw / 12;
        iy += e * e * tw * hw + tw * hw * hw * hw / 12;
        torsion += RectTorsionConstant(tw, hw);
    }
    v.e03 = float(v.e03 + area);
    v.e04 = float(v.e04 + torsion);
    v.e05 = float(v.e05 + iy);
    v.e06 = float(v.e06 + iz);
    v.e07 = float(v.e07 + area / 1.2);
    v.e08 = float(v.e08 + area / 1.2);
    v.e11 = float(v.e11 + area * fc);
}

}  // namespace

std::string rc_page_apply(const RcPageInput& in, const RcPageTables& t, RcPageResult& out)
{
    const bool circle = in.shape == kRcCircle;
    // Written as a negation so that NaN is refused along with 0 and negative sizes; b is the
    // radius for a circle.
    if (!(in.b > 0))
        return circle ? "!! 半径に0以下が入力されています。再度入力し直して下さい。"
                      : "!! 幅に0以下が入力されています。再度入力し直して下さい。";
    if (!circle && !(in.d > 0)) return "!! せいに0以下が入力されています。再度入力し直して下さい。";
    const bool tee = in.shape == kRcTee;
    if (tee) {
        const float w = in.slab_width;
        if (!(w > 0)) return "!! Ｔ型スラブ協力幅に0以下が入力されています。\n再度入力し直して下さい。";
        if (in.slab_side == 2 && w > 200) return "!! Ｔ型スラブ(両側)協力幅は200以下です。\n再度入力し直して下さい。";
        if (in.slab_side != 2 && w > 100) return "!! Ｔ型スラブ(片側)協力幅は100以下です。\n再度入力し直して下さい。";
        if (!(in.ts > 0)) return "!! Ｔ型スラブ厚に0以下が入力されています。\n再度入力し直して下さい。";
        if (!(in.slab_pitch > 0)) return "!! Ｔ型スラブ鉄筋ピッチに0以下が入力されています。\n再度入力し直して下さい。";
        if (in.slab_grade < 0) return "!! Ｔ型スラブ筋材種が設定されていません。\n設定し直して下さい。";
        if (in.slab_bar < 0) return "!! Ｔ型スラブ筋径が設定されていません。\n設定し直して下さい。";
    }
    // A circle uses the grid's first column for three counts of its own, so the face rules don't
    // apply to it.
    if (!circle) {
        const std::string bars = rc_bar_grid_message(in.main1, in.secondary1, in.main2, in.cover, in.main_choice,
                                                     in.secondary_choice);
        if (!bars.empty()) return bars;
    }
    const std::vector<std::string>& c = t.concrete;
    const int n = int(rc_cell(c, 19));
    // Without the modular ratio the bars would be taken out of the section.
    if (n < 1) return "!! コンクリートのヤング係数比が設定されていません。";

    const double a_m = rc_bar_area(t, 0, in.main_choice);
    const double a_s = rc_bar_area(t, 1, in.secondary_choice);
    const double a_w = rc_bar_area(t, 2, in.shear_choice);
    const float fc = float(rc_cell(c, 6)), e_c = float(rc_cell(c, 7)), g_c = float(rc_cell(c, 5));
    const float sigma_y = float(rc_cell(t.rebar[0], 8));
    const float sigma_s = float(1.1f * float(rc_cell(t.rebar[1], 8)));

    RcSectionInput s;
    s.circle = circle;
    s.b = in.b;
    s.d = circle ? 0.0f : in.d;
    s.cover = in.cover;
    if (circle) {
        // The circle's three counts go to the top, bottom and left faces' layer-1 main bars.
        s.main1 = {in.main1[0], in.secondary1[0], in.main2[0], 0};
    } else {
        s.main1 = in.main1;
        s.secondary1 = in.secondary1;
        s.main2 = in.main2;
    }
    s.main_area = float(a_m);
    s.secondary_area = float(a_s);
    s.modular_ratio = n;
    s.fc = fc;
    s.main_yield = sigma_y;
    s.secondary_yield = sigma_s;
    RcSectionValues v = rc_section_values(s);
    // Replaces the rectangle's values completely. The walls come after, since they add to
    // whichever result stands.
    if (tee) v = tee_section_values(in, t, s);
    if (!circle) add_attached_walls(in, fc, v);

    RcPageResult r;
    r.table = rc_table_set(t);
    if (in.user_set) {
        // The user's set replaces the table's, except for extra, which is carried over from the
        // table row.
        const float extra = r.table.extra;
        r.table = in.user_unconfined;
        r.table.extra = extra;
        r.confined = in.user_confined;
    } else if (in.concrete_mode == 0 || in.concrete_mode == 1) {
        const std::string refused = rc_confined_set({circle, in.b, in.cover, in.shear_type, in.shear_choice, in.pitch},
                                                    t, r.confined);
        if (!refused.empty()) return refused;
    }

    // Entry k holds element value k + 1, so values[2] is e03.
    r.values[2] = v.e03;
    r.values[3] = v.e04;
    r.values[4] = v.e05;
    r.values[5] = v.e06;
    r.values[6] = in.zero_shear_area ? 0.0f : v.e07;
    r.values[7] = in.zero_shear_area ? 0.0f : v.e08;
    r.values[10] = v.e11;
    r.values[11] = v.e12;
    r.values[12] = v.e13;
    char name[64] = {};
    if (circle) std::snprintf(name, sizeof name, "○-%g", double(in.b));
    else if (tee)
        std::snprintf(name, sizeof name, "Ｔ-%gX%gX%gX%g", double(in.b), double(in.d), double(in.ts), double(in.slab_width));
    else std::snprintf(name, sizeof name, "□-%gX%g", double(in.b), double(in.d));
    r.description = name;
    r.kei = circle ? t.circle_code : tee ? t.tee_code : t.rectangle_code;
    // Stiffnesses first, the concrete modulus times area and second moments, then the axial and
    // bending capacities unchanged.
    r.analogy = {e_c * v.e03, e_c * v.e05, e_c * v.e06, v.e11, v.e12, v.e13};
    r.beam_width = in.b;
    r.beam_depth = in.d;

    const int nz = int(rc_cell(c, 20)), ny = int(rc_cell(c, 21));
    r.bars = circle ? in.main1[0] + in.secondary1[0] + in.main2[0] : v.bars;
    // A rectangle gets two more divisions each way than the table gives: 10 by 10 makes 144
    // fibres. A T section reports 0 here, so its total below is its bars alone.
    r.concrete_fibres = circle ? CountCircleFibres(float(rc_cell(c, 20)), float(rc_cell(c, 21)), in.b, in.cover[0])
                        : tee  ? 0
                               : (ny + 2) * (nz + 2);
    // Other kinds leave has_records false and take only the element values and texts.
    if (in.section_kind == 2 || in.section_kind == 20) {
        const float area = circle ? float(3.141592 * double(in.b) * in.b)
                                  : float(double(in.b) * in.d + (tee ? double(in.ts) * in.slab_width : 0.0));
        const int total = r.concrete_fibres + r.bars;
        float* h = r.header.values;
        h[0] = float(total);
        h[1] = circle ? 5.0f : tee ? 6.0f : 4.0f;
        h[2] = 3;
        h[3] = float(circle ? ny / 3 : ny);
        h[4] = float(circle ? nz / 3 : nz);
        h[5] = float(r.bars);
        h[6] = in.b;
        h[7] = circle ? in.cover[0] : in.d;
        h[8] = circle ? 0.0f : 1.0f;
        // This overwrites slots 4 to 8 set above, so it must follow them.
        if (tee) {   // a T section: its bars, then web and slab
            h[4] = float(r.bars);
            h[5] = in.b;
            h[6] = in.d;
            h[7] = in.slab_width;
            h[8] = in.ts;
        }
        if (!circle && !tee)
            for (int f = 0; f < 4; ++f) h[9 + f] = in.cover[std::size_t(f)];
        // Provisional: add_optional_element replaces word 18 with the number of the section's
        // first parameter record.
        h[18] = 1;
        h[19] = float(in.fibre_part_count + 3);
        h[20] = circle ? 7.0f : tee ? 8.0f : 5.0f;

        // Which set the cover and the core take by concrete mode.
        const RcConcreteSet& cover_set = in.concrete_mode == 1 ? r.confined : r.table;
        // Mode 0 gives table cover and confined core, mode 1 confined for both, mode 2 the table's
        // for both.
        const RcConcreteSet& core_set = in.concrete_mode == 2 ? r.table : r.confined;
        float* p1 = r.parts[0].values;
        p1[0] = float(total);
        p1[1] = h[1];
        p1[2] = 3;
        p1[3] = float(ny);
        p1[4] = float(nz);
        p1[6] = in.b;
        p1[7] = circle ? 0.0f : in.d;
        if (tee) {
            p1[8] = in.slab_width;
            p1[9] = in.ts;
        }
        // The cover's set goes into the first record and the core's into the fourth.
        put_concrete_set(r.parts[0], cover_set, g_c);
        p1[22] = p1[23] = area;

        // Faces in the records' order: bottom, top, left, right.
        static constexpr int kOrder[4] = {1, 0, 2, 3};
        float* p2 = r.parts[1].values;
        p2[0] = float(r.bars);
        p2[1] = 5;
        p2[2] = 15;
        for (int k = 0; k < 4; ++k) {
            const std::size_t f = std::size_t(kOrder[k]);
            // The input has top before bottom and the record the reverse, hence kOrder. A circle
            // puts its first count in slot 3 and zeros in the others.
            p2[3 + k] = circle ? (k == 0 ? float(in.main1[0]) : 0.0f) : float(in.main1[f]);
            p2[7 + k] = circle ? 0.0f : float(in.main2[f]);
        }
        p2[11] = float(rc_cell(t.rebar[0], 2));
        p2[12] = float(rc_cell(t.rebar[0], 7));
        p2[13] = float(rc_cell(t.rebar[0], 8));
        p2[21] = float(rc_cell(t.rebar[0], 3));
        p2[22] = p2[23] = float(a_m);

        float* p3 = r.parts[2].values;
        for (int k = 0; k < 4; ++k) {
            const std::size_t f = std::size_t(kOrder[k]);
            // For a circle this is the second of its three counts, stored as secondary1[0].
            p3[k] = circle ? (k == 0 ? float(in.secondary1[0]) : 0.0f) : float(in.secondary1[f]);
            p3[4 + k] = circle ? (k == 0 ? in.cover[0] : 0.0f) : in.cover[f];
        }
        p3[8] = float(rc_cell(t.rebar[1], 2));
        p3[9] = float(rc_cell(t.rebar[1], 7));
        p3[10] = float(rc_cell(t.rebar[1], 8));
        p3[18] = float(rc_cell(t.rebar[1], 3));
        p3[19] = p3[20] = float(a_s);
        p3[21] = 15;
        p3[22] = float(a_m);
        p3[23] = float(a_s);

        float* p4 = r.parts[3].values;
        p4[1] = 3;
        p4[6] = float(in.shear_type);
        p4[7] = float(a_w);
        p4[8] = in.pitch;
        p4[9] = p4[10] = float(a_w);
        // Completes the fourth record, matching the four that params_of_class reserves for an RC
        // page.
        put_concrete_set(r.parts[3], core_set, g_c);
        r.has_records = true;
    }
    // The only write to out, reached once every check has passed.
    out = r;
    return {};
}

}  // namespace mw
