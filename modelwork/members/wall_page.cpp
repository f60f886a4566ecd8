// modelwork/members/wall_page.cpp
#include "modelwork/members/wall_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mw {

namespace {

// x along the wall, z across it; sums of a x^2 and a z^2 of one column's bars.
struct ColumnSums {
    double in_plane = 0, out_of_plane = 0;
};

// `outer`, `inner`: the faces away from and towards the wall (2 left, 3 right).
ColumnSums column_sums(const WallColumn& c, double half_length, int outer, int inner)
{
    ColumnSums s;
    // An absent column returns zero sums, so the caller can add both columns without testing which
    // are present.
    if (!c.present) return s;
    const double a = c.bar_area;
    const auto n = [&](int f) { return c.bars[std::size_t(f)]; };
    const auto cov = [&](int f) { return double(c.cover[std::size_t(f)]); };
    // Distances run from the middle of the wall's length, so the same formula serves the left and
    // right columns. With a half length of 200, dc 60 and covers of 6, the outer bars lie at 254
    // and the inner ones at 206.
    const double x_out = half_length + c.dc - cov(outer), x_in = half_length + cov(inner);
    // The counts of the outer and inner faces include the corner bars. The loop over the top and
    // bottom faces therefore skips its first and last bar, or the corners would be counted twice.
    s.in_plane += n(outer) * a * x_out * x_out + n(inner) * a * x_in * x_in;
    for (int f : {0, 1}) {                     // top and bottom faces between the corners
        // One bar would divide by zero in the step below. A face with fewer than two bars is
        // passed over entirely, for its out-of-plane share as well.
        if (n(f) < 2) continue;
        // For dc 60, covers of 6 and 4 bars the step is 48 / 3 = 16, which puts the two middle
        // bars at 222 and 238 when x_in is 206.
        const double step = (c.dc - cov(inner) - cov(outer)) / (n(f) - 1);
        for (int j = 1; j <= n(f) - 2; ++j) {
            const double x = x_in + j * step;
            s.in_plane += a * x * x;
        }
        // Across the wall it is the top and bottom faces that own the corner bars, so here the
        // full count goes in at one distance.
        const double z = c.bc / 2.0 - cov(f);
        s.out_of_plane += n(f) * a * z * z;
    }
    for (int f : {outer, inner}) {             // outer and inner faces between the corners
        if (n(f) < 2) continue;
        const double step = (c.bc - cov(0) - cov(1)) / (n(f) - 1);
        for (int j = 1; j <= n(f) - 2; ++j) {
            // z starts at the bottom face's bars and rises. With bc 60, covers of 6 and 4 bars the
            // middle ones come out at -24 + 16 = -8 and at 8.
            const double z = -(c.bc / 2.0 - cov(1)) + j * step;
            s.out_of_plane += a * z * z;
        }
    }
    return s;
}

}  // namespace

int wall_bar_count(float length, float pitch, int arrangement)
{
    // The negated test refuses a NaN pitch along with zero and negative ones.
    if (!(pitch > 0)) return 0;
    switch (arrangement) {
    case 0: return int(length / pitch);
    case 1: return int(length / (0.5f * pitch));
    // The quotient is cut to a whole number before it is doubled, so this count is even. A length
    // of 395 at pitch 20 gives 19 single, 39 staggered and 2 * 19 = 38 double.
    case 2: return 2 * int(length / pitch);
    default: return 0;
    }
}

std::string wall_page_apply(const WallPageInput& in, WallPageResult& out)
{
    // The checks stop at the first failure and return its message. The result is built in a local
    // and copied to out at the very end, so a refused input leaves out as it was.
    if (in.pitch == 0) return "!! ピッチが入力されていません。入力して下さい。";
    if (in.pitch < 0) return "!! ピッチに0以下の値が入力されています。再度入力し直して下さい。";
    if (in.arrangement < 0 || in.arrangement > 2) return "!! 配筋種別が選択されていません。選択してく下さい。";
    if (in.b == 0) return "!! 壁厚の値が入力されていません。入力して下さい。";
    // A negative thickness would make every area negative.
    if (in.b < 0) return "!! 壁厚に0以下の値が入力されています。再度入力し直して下さい。";
    if (in.d == 0) return "!! 壁全長の値が入力されていません。入力して下さい。";
    if (in.d < 0) return "!! 壁全長に0以下の値が入力されています。再度入力し直して下さい。";
    if (in.h == 0) return "!! 壁高さの値が入力されていません。入力して下さい。";
    if (in.h < 0) return "!! 壁高さに0以下の値が入力されています。再度入力し直して下さい。";
    const char* const sides[2] = {"左", "右"};
    for (int k = 0; k < 2; ++k) {
        const WallColumn& c = k == 0 ? in.left : in.right;
        if (!c.present) continue;
        const std::string side = sides[k];
        if (c.dc == 0) return "!! " + side + "付帯柱の幅の値が入力されていません。入力して下さい。";
        if (c.dc < 0) return "!! " + side + "付帯柱の幅に0以下の値が入力されています。再度入力し直して下さい。";
        if (c.bc == 0) return "!! " + side + "付帯柱のせいの値が入力されていません。入力して下さい。";
        if (c.bc < 0) return "!! " + side + "付帯柱のせいに0以下の値が入力されています。再度入力し直して下さい。";
    }
    if (in.vertical_choice < 0) return "!!縦筋径が選択されていません。選択してください。";
    if (in.horizontal_choice < 0) return "!! 横筋径が選択されていません。選択してください。";
    if (in.left.present && in.left.bar_choice < 0) return "!! 引張側柱内の主筋径が選択されていません。選択してください。";
    if (in.right.present && in.right.bar_choice < 0)
        return "!! 圧縮側柱内の主筋径が選択されていません。選択してください。";
    // A ratio of at least 1 keeps the factor f below from going negative, so bars cannot reduce
    // the transformed section.
    if (in.modular_ratio < 1) return "!! コンクリートのヤング係数比が設定されていません。";

    WallPageResult r;
    const int vc = wall_bar_count(in.d, in.pitch, in.arrangement);
    r.horizontal_count = wall_bar_count(in.h, in.pitch, in.arrangement);
    const auto total = [](const WallColumn& c) {
        if (!c.present) return 0;
        // Each corner bar is listed on two faces, hence the four taken off: faces of 4, 4, 3 and 3
        // bars hold 14 - 4 = 10. Empty faces would give -4, which the clamp turns into 0.
        int sum = -4;
        for (int n : c.bars) sum += n;
        return std::max(sum, 0);
    };
    WallSectionBlock& w = r.wall;
    w.wall_thickness = in.b;
    w.wall_length = in.d;
    w.wall_height = in.h;
    w.vertical_bar_count = vc;
    w.vertical_bar_area = in.vertical_area;
    w.modular_ratio = in.modular_ratio;
    w.section_shape = in.shape;
    // An absent column may still carry dimensions, so zeros are stored for it. The column areas
    // and inertias further down are formed from these fields and vanish with them.
    w.left_column_width = in.left.present ? in.left.dc : 0;
    w.left_column_depth = in.left.present ? in.left.bc : 0;
    w.right_column_width = in.right.present ? in.right.dc : 0;
    w.right_column_depth = in.right.present ? in.right.bc : 0;
    w.left_bar_count = total(in.left);
    w.right_bar_count = total(in.right);
    w.left_bar_area = in.left.present ? in.left.bar_area : 0;
    w.right_bar_area = in.right.present ? in.right.bar_area : 0;

    // Gross sections of both shapes (areas as the wall springs take them).
    double area_rect = 0, steel_rect = 0, area_i = 0, steel_i = 0;
    // Both shapes are evaluated whichever is chosen, because the result reports the chosen shape
    // and the other one side by side. The block has to be filled before these calls.
    wall_areas(w, 1, area_rect, steel_rect);
    wall_areas(w, 0, area_i, steel_i);
    const double b = in.b, d = in.d;
    const double i_w = b * d * d * d / 12, j_w = d * b * b * b / 12;
    const double acl = double(w.left_column_width) * w.left_column_depth;
    const double acr = double(w.right_column_width) * w.right_column_depth;
    // The arm runs from the wall's centre to the column's centre: a 60 wide column on a 400 long
    // wall gives 30 + 200 = 230.
    const double arm_l = w.left_column_width / 2.0 + d / 2, arm_r = w.right_column_width / 2.0 + d / 2;
    const double i_i = i_w + acl * arm_l * arm_l + acr * arm_r * arm_r;
    const double j_i = j_w + double(w.left_column_width) * std::pow(double(w.left_column_depth), 3) / 12 +
                       double(w.right_column_width) * std::pow(double(w.right_column_depth), 3) / 12;

    // The vertical bars.
    const double av = in.vertical_area, sy_bar = in.sigma_y;
    // For single and staggered bars m is the number of pairs about the middle; for double bars it
    // is the number on one face.
    const int m = vc / 2;
    double s_y = 0, s_z = 0, mpz = 0, mpy = 0;
    // The two layers are taken 6 apart, each 3 from the mid-plane, which is where the 9 in s_z
    // comes from. For b 20, u is 7 and the far layer lies at b - u = 13.
    const double u = (b - 6) / 2;
    if (in.arrangement == 0) {
        for (int k = 0; k < m; ++k) {
            // An even count has no bar in the middle, so at pitch 20 the pairs sit at 10, 30, 50.
            // An odd count has one at zero, which adds nothing, and pairs at 20, 40.
            const double x = vc % 2 == 0 ? in.pitch / 2.0 + k * double(in.pitch) : (k + 1) * double(in.pitch);
            s_y += 2 * av * x * x;
        }
        mpz = vc * av * sy_bar * 7.0 / 8 * (b / 2);
        // The end bar's effective depth is the length less half of what the bars do not span: d
        // 400, pitch 20 and 20 bars span 380, leaving 10 at each end and a depth of 390.
        mpy = av * sy_bar * 7.0 / 8 * (d - (d - (vc - 1) * double(in.pitch)) / 2);
    } else if (in.arrangement == 1) {
        s_z = vc * av * 9;
        for (int k = 0; k < m; ++k) {
            // Staggered bars follow each other at half the pitch, so pitch 20 gives 5, 15, 25 for
            // an even count and 10, 20 for an odd one.
            const double x = vc % 2 == 0 ? in.pitch / 4.0 + k * in.pitch / 2.0 : (k + 1) * in.pitch / 2.0;
            s_y += 2 * av * x * x;
        }
        mpz = m * av * sy_bar * 7.0 / 8 * (b - u);
        mpy = av * sy_bar * 7.0 / 8 * (d - (d - (vc - 1) * in.pitch / 2.0) / 2);
    } else {
        s_z = vc * av * 9;
        // Parity is tested on m, since vc is always even here. Each x stands for four bars, two
        // faces on two sides of the middle.
        const int pairs = m / 2;
        for (int k = 0; k < pairs; ++k) {
            const double x = m % 2 == 0 ? in.pitch / 2.0 + k * double(in.pitch) : (k + 1) * double(in.pitch);
            s_y += 4 * av * x * x;
        }
        mpz = m * av * sy_bar * 7.0 / 8 * (b - u);
        mpy = 2 * av * sy_bar * 7.0 / 8 * (d - (d - (m - 1) * double(in.pitch)) / 2);
    }
    // The columns' bars: the left column's outer face is its left (2), the right column's its right (3).
    const ColumnSums left = column_sums(in.left, d / 2, 2, 3), right = column_sums(in.right, d / 2, 3, 2);
    const double s_y_i = s_y + left.in_plane + right.in_plane;
    const double s_z_i = s_z + left.out_of_plane + right.out_of_plane;
    if (in.shape == 0) {
        const double fl = in.left.present ? in.left.bars[2] * double(in.left.bar_area) * sy_bar : 0;
        const double fr = in.right.present ? in.right.bars[3] * double(in.right.bar_area) * sy_bar : 0;
        const double length = w.left_column_width + d + w.right_column_width;
        if (in.left.present || in.right.present) {
            // With two columns the outer face with the smaller yield force governs, and a tie goes
            // to the left; a single column governs alone. Without columns the wall's own value
            // stays.
            const bool take_left = in.left.present && (!in.right.present || fl <= fr);
            mpy = take_left ? fl * 7.0 / 8 * (length - in.left.cover[2]) : fr * 7.0 / 8 * (length - in.right.cover[3]);
        }
    }
    // The gross area already counts the concrete where the bars are, so the bars add the ratio
    // less one: 15 gives 14.
    const double f = in.modular_ratio - 1;
    const bool rect = in.shape == 1;
    const double area = rect ? area_rect : area_i, steel = rect ? steel_rect : steel_i;
    const double inertia = rect ? i_w : i_i, torsion = rect ? j_w : j_i;
    const double sy_own = rect ? s_y : s_y_i, sz_own = rect ? s_z : s_z_i;
    const float e03 = float(f * steel + area), e05 = float(f * sz_own + torsion), e06 = float(f * sy_own + inertia);
    r.values = {in.ec, in.g, e03, e05 + e06, e05, e06, e03, e03, 0, 0,
                float((area - steel) * in.fc + steel * sy_bar), float(mpz), float(mpy)};
    r.area_own = e03;
    r.inertia_own = e06;
    r.area_other = float(f * (rect ? steel_i : steel_rect) + (rect ? area_i : area_rect));
    r.inertia_other = float(f * (rect ? s_y_i : s_y) + (rect ? i_i : i_w));
    char name[64] = {};
    std::snprintf(name, sizeof name, "W-%g:%gx%g", double(in.b), double(in.d), double(in.h));
    r.description = name;

    if (in.section_kind == 2 || in.section_kind == 20) {
        float* hd = r.header.values;
        const float head[9] = {float(vc + 500), 4, 3, 5, 100, float(vc), in.b, in.d, in.pitch};
        std::copy(head, head + 9, hd);
        hd[18] = float(in.param_count + 1);
        hd[19] = float(in.fibre_part_count + 3);
        hd[20] = 10;
        float* p1 = r.parts[0].values;
        // This matches the header's first nine slots except slot 5, which holds the arrangement
        // instead of the bar count.
        const float first[9] = {float(vc + 500), 4, 3, 5, 100, float(in.arrangement), in.b, in.d, in.pitch};
        std::copy(first, first + 9, p1);
        // The eleven values fill slots 11 to 21, right up to the areas in 22 and 23.
        std::copy(in.concrete_set.begin(), in.concrete_set.end(), p1 + 11);
        p1[22] = p1[23] = float(area);
        float* p2 = r.parts[1].values;
        p2[0] = float(vc);
        p2[1] = 5;
        p2[2] = 15;
        p2[3] = float(vc);
        p2[11] = in.bar_values[0];
        p2[12] = in.bar_values[1];
        p2[13] = in.bar_values[2];
        p2[21] = in.bar_values[3];
        p2[22] = p2[23] = in.vertical_area;
        r.has_records = true;
    }
    out = r;
    return {};
}

}  // namespace mw
