// modelwork/members/src_page.cpp
#include "modelwork/members/src_page.h"

#include <algorithm>

#include "modelwork/sections/rc_section_values.h"
#include "modelwork/sections/steel_sections.h"

namespace mw {

namespace {

float at(const std::vector<std::string>& row, int col) { return float(rc_cell(row, col)); }

}  // namespace

std::string src_page_apply(const SrcPageInput& in, const RcPageTables& t, const SrcMaterial& m, SrcPageResult& out)
{
    // The negated comparison also refuses NaN, which a test for b <= 0 would let through.
    if (!(in.b > 0)) return "!! 幅に0以下が入力されています。再度入力し直して下さい。";
    if (!(in.d > 0)) return "!! せいに0以下が入力されています。再度入力し直して下さい。";
    if (in.shape < kSrcPipe || in.shape > kSrcH || in.x_row.empty()) return "!! 断面が選択されていません。";
    // Patterns 3 to 7 combine two H sections and need y_row as well; patterns 1 and 2 use x_row
    // alone.
    const bool pair = in.shape == kSrcH && in.pattern >= 3 && in.pattern <= 7;
    // An H without its pattern has neither composite stiffness nor strength.
    if (in.shape == kSrcH && (in.pattern < 1 || in.pattern > 7)) return "!! 鉄骨のパターンを選択してください。";
    if (pair && in.y_row.empty()) return "!! 断面が選択されていません。";
    const std::string bars = rc_bar_grid_message(in.main1, in.secondary1, in.main2, in.cover, in.main_choice,
                                                 in.secondary_choice, true, in.shear_choice);
    if (!bars.empty()) return bars;
    const std::vector<std::string>& c = t.concrete;
    // The ratio is truncated to an integer before the test, so 15.8 is used as 15 and 0.9 is
    // refused as 0.
    const int n = int(rc_cell(c, 19));
    if (n < 1) return "!! コンクリートのヤング係数比が設定されていません。";

    SrcPageResult r;
    const RcConcreteSet table = rc_table_set(t);
    RcConcreteSet confined;
    // Mode 2 needs no confined concrete, so the hoop data is evaluated, and can cause a refusal,
    // only in modes 0 and 1.
    if (in.concrete_mode == 0 || in.concrete_mode == 1) {
        const std::string refused =
            rc_confined_set({false, in.b, in.cover, in.shear_type, in.shear_choice, in.pitch}, t, confined);
        if (!refused.empty()) return refused;
    }

    const double a1 = rc_bar_area(t, 0, in.main_choice), a2 = rc_bar_area(t, 1, in.secondary_choice);
    const double ah = rc_bar_area(t, 2, in.shear_choice);
    RcSectionInput s;
    s.b = in.b;
    s.d = in.d;
    s.cover = in.cover;
    s.main1 = in.main1;
    s.secondary1 = in.secondary1;
    s.main2 = in.main2;
    s.main_area = float(a1);
    s.secondary_area = float(a2);
    s.modular_ratio = n;
    s.fc = at(c, 6);
    // Value 7 of a bar grade's row is its yield strength (value 8 is 0).
    s.main_yield = m.rebar[0][7];
    // The secondary bars' yield strength is raised by a tenth, 30 becoming 33, while the main
    // bars' enters as tabled. The records further down copy the unraised grade values.
    s.secondary_yield = 1.1f * m.rebar[1][7];
    SrcSteel st;
    st.shape = in.shape;
    st.pattern = in.pattern;
    st.sigma_y = m.steel[7];
    // A pipe row holds diameter and thickness in columns 20 and 21, which go to h and tw. The
    // other shapes hold a division count in column 20 and their dimensions from 21 on, so the
    // columns cannot be read alike.
    if (in.shape == kSrcPipe) {
        st.h = at(in.x_row, 20);
        st.tw = at(in.x_row, 21);
    } else {
        st.b = at(in.x_row, 21);
        st.h = at(in.x_row, 22);
        st.tw = at(in.x_row, 23);
        st.tf = at(in.x_row, 24);
    }
    if (in.value_source == 0) {
        // The catalogue's row: 9 A, 10 J, 11 Ix, 12 Iy, 13, 14 the plastic
        // moduli, 15, 16 the shear areas.
        const auto tabled = [&st](const std::vector<std::string>& row, SteelSectionValues& v) {
            std::array<double, 8> catalogue{};
            for (int k = 0; k < 8; ++k) catalogue[std::size_t(k)] = rc_cell(row, 9 + k);
            return catalogue_section_values(catalogue, st.sigma_y, v);
        };
        st.tabled = true;
        // The second row is converted only for a two-section pattern; a refusal of either row ends
        // the apply with out untouched.
        if (!tabled(in.x_row, st.table1) || (pair && !tabled(in.y_row, st.table2))) return no_catalogue_values_text();
    }
    if (pair) {
        st.b2 = at(in.y_row, 21);
        st.h2 = at(in.y_row, 22);
        st.tw2 = at(in.y_row, 23);
        st.tf2 = at(in.y_row, 24);
    }
    const RcSectionValues v = src_section_values(s, st);
    // The e-numbers count from 1 and the array from 0, so e03 lands in index 2. Indices 0, 1, 8
    // and 9 stay 0.
    r.values[2] = v.e03;
    r.values[3] = v.e04;
    r.values[4] = v.e05;
    r.values[5] = v.e06;
    r.values[6] = v.e07;
    r.values[7] = v.e08;
    r.values[10] = v.e11;
    r.values[11] = v.e12;
    r.values[12] = v.e13;
    r.kei = in.shape + 1;
    r.description = in.x_row.size() > 3 ? in.x_row[3] : std::string();
    // The first three entries are stiffnesses on the concrete's modulus, the last three are the
    // strengths taken over unchanged.
    r.analogy = {m.concrete_e * v.e03, m.concrete_e * v.e05, m.concrete_e * v.e06, v.e11, v.e12, v.e13};

    const int nx = int(rc_cell(c, 20)), ny = int(rc_cell(c, 21));
    // For a pipe u2 holds its diameter, not a division count, which is why the pipe branches use
    // u1 alone.
    const int u1 = int(at(in.x_row, 19)), u2 = int(at(in.x_row, 20));
    const int y1 = pair ? int(at(in.y_row, 19)) : 0, y2 = pair ? int(at(in.y_row, 20)) : 0;
    // Each direction gets two strips more than its tabled divisions: 10 by 10 divisions give 12 *
    // 12 = 144 fibres.
    r.concrete_fibres = (nx + 2) * (ny + 2);
    r.bars = v.bars;
    // With divisions of 10 and 20 a box has 2 * 30 + 4 = 64 fibres and a single H 20 + 20 + 2 =
    // 42. A second H of the same divisions adds 42 in pattern 3, for 84, and 31 in patterns 4 to
    // 7, for 73.
    if (in.shape == kSrcPipe) r.steel_fibres = u1;
    else if (in.shape == kSrcBox) r.steel_fibres = 2 * (u1 + u2) + 4;
    else r.steel_fibres = u2 + 2 * u1 + 2 + (in.pattern == 3 ? 2 * y1 + y2 + 2 : pair ? y2 + y1 + 1 : 0);

    // Only kinds 2 and 20 carry fibre records; for other kinds has_records stays false while the
    // section values are still returned.
    if (in.section_kind == 2 || in.section_kind == 20) {
        const int nc = r.concrete_fibres, nb = r.bars, ns = r.steel_fibres;
        float* h = r.header.values;
        h[0] = float(nc + ns + nb);
        h[1] = 4;
        h[2] = at(in.x_row, 8);
        h[3] = float(ny);
        h[4] = float(nx);
        // Two-section patterns deduct from the steel and bar total: 1 for pattern 3, and u1 + 1
        // for patterns 4 to 7, which is 11 with 10 divisions.
        h[5] = float(ns + nb - (in.pattern == 3 && pair ? 1 : pair ? u1 + 1 : 0));
        h[6] = in.b;
        h[7] = in.d;
        h[8] = 1;
        // The header takes the covers in input order, unlike the secondary bar record, which
        // arranges them by kOrder.
        for (int f = 0; f < 4; ++f) h[9 + f] = in.cover[std::size_t(f)];
        h[18] = 1;
        h[19] = float(in.fibre_part_count + 5);
        h[20] = 6;

        const float g_c = at(c, 5);
        // Mode 0 uses the table's concrete for the cover and the confined one for the core, mode 1
        // the confined one for both, mode 2 the table's for both.
        const RcConcreteSet& cover_set = in.concrete_mode == 1 ? confined : table;
        const RcConcreteSet& core_set = in.concrete_mode == 2 ? table : confined;
        float* p0 = r.parts[0].values;   // cover concrete
        p0[0] = float(nc + nb);
        p0[1] = 4;
        p0[2] = 3;
        p0[3] = float(ny);
        p0[4] = float(nx);
        p0[6] = in.b;
        p0[7] = in.d;
        put_concrete_set(r.parts[0], cover_set, g_c);
        p0[22] = v.e07;
        p0[23] = v.e08;

        // The inputs run top, bottom, left, right, while the bar records store bottom first. Every
        // per-face list in parts 1 and 2 must go through this order.
        static constexpr int kOrder[4] = {RC_BOTTOM, RC_TOP, RC_LEFT, RC_RIGHT};
        float* p1 = r.parts[1].values;   // main bars
        p1[0] = float(nb);
        p1[1] = 5;
        p1[2] = 1;
        for (int k = 0; k < 4; ++k) {
            p1[3 + k] = float(in.main1[std::size_t(kOrder[k])]);
            p1[7 + k] = float(in.main2[std::size_t(kOrder[k])]);
        }
        // Grade values 1 to 10 fill words 11 to 20 and value 0 follows in word 21. The secondary
        // bars use the same rotation from word 8, and the steel record repeats this one.
        for (int k = 1; k <= 10; ++k) p1[10 + k] = m.rebar[0][std::size_t(k)];
        p1[21] = m.rebar[0][0];
        p1[22] = p1[23] = float(a1);

        float* p2 = r.parts[2].values;   // secondary bars
        for (int k = 0; k < 4; ++k) {
            p2[k] = float(in.secondary1[std::size_t(kOrder[k])]);
            p2[4 + k] = in.cover[std::size_t(kOrder[k])];
        }
        for (int k = 1; k <= 10; ++k) p2[7 + k] = m.rebar[1][std::size_t(k)];
        p2[18] = m.rebar[1][0];
        p2[19] = p2[20] = float(a2);
        p2[21] = 1;
        p2[22] = float(a1);
        p2[23] = float(a2);

        float* p3 = r.parts[3].values;   // hoops and the core concrete
        p3[1] = float(ah);
        p3[6] = float(in.shear_type);
        p3[7] = float(ah);
        p3[8] = in.pitch;
        p3[9] = p3[10] = float(ah);
        put_concrete_set(r.parts[3], core_set, g_c);

        float* p4 = r.parts[4].values;   // steel
        p4[0] = float(ns);
        p4[1] = 6;
        p4[2] = 1;
        // The layout of words 3 to 10 depends on the shape: a box puts its divisions before the
        // dimensions, whereas an H starts with the dimensions and keeps words 7 to 10 for a second
        // section, 0 if there is none.
        if (in.shape == kSrcPipe) {
            p4[3] = at(in.x_row, 20);
            p4[4] = at(in.x_row, 21);
        } else if (in.shape == kSrcBox) {
            p4[3] = float(u1);
            p4[4] = float(u2);
            for (int k = 0; k < 4; ++k) p4[5 + k] = at(in.x_row, 21 + k);
        } else {
            for (int k = 0; k < 4; ++k) {
                p4[3 + k] = at(in.x_row, 21 + k);
                p4[7 + k] = pair ? at(in.y_row, 21 + k) : 0.0f;
            }
        }
        for (int k = 1; k <= 10; ++k) p4[10 + k] = m.steel[std::size_t(k)];
        p4[21] = m.steel[0];
        // Words 22 and 23 take the first section's shear areas, also when the pattern has two
        // sections.
        if (in.value_source == 0) {   // computed values carry no shear areas
            p4[22] = at(in.x_row, 15);
            p4[23] = at(in.x_row, 16);
        }

        float* p5 = r.parts[5].values;   // steel position
        if (in.shape == kSrcPipe) {
            p5[0] = 1;
            p5[2] = float(ns);
            p5[3] = float(in.ex);
            p5[4] = float(in.ey);
        } else if (in.shape == kSrcBox) {
            p5[0] = 2;
            p5[2] = float(u1);
            p5[3] = float(u2);
            p5[4] = float(in.ex);
            p5[5] = float(in.ey);
        } else {
            p5[0] = 3;
            p5[1] = float(in.pattern);
            p5[2] = float(pair ? u2 : u1);
            // The two division counts change places when there is a second section: a single H
            // stores u1 then u2, a pair u2 then u1.
            p5[3] = float(pair ? u1 : u2);
            p5[4] = float(in.ex);
            p5[5] = float(in.cx);
            p5[6] = float(y1);
            p5[7] = float(y2);
            p5[8] = float(in.ey);
            p5[9] = float(in.cy);
        }
        r.has_records = true;
    }
    // The caller's result is replaced only here, after every check has passed, so a refusal leaves
    // the earlier values in place.
    out = r;
    return {};
}

}  // namespace mw
