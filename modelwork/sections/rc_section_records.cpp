// modelwork/sections/rc_section_records.cpp, namespace mw
#include "modelwork/sections/rc_section_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/text/text.h"

namespace mw {

namespace {

// The whole field is zeroed first and at most N - 1 bytes are asked for, so the text ends in a
// zero and no tail of a longer earlier text remains.
template <std::size_t N>
void put_text(char (&field)[N], const std::string& s)
{
    std::memset(field, 0, N);
    const std::size_t n = text::cut_length(s, std::min(s.size(), N - 1));
    std::memcpy(field, s.data(), n);
}

// A concrete set in the records' order: AK3, Q1, Q2, AK1, AK4, AK2, Q5,
// the carried value, Q3, Q4.
void put_set(float* v, const ConcreteModelParams& m, float extra)
{
    // Ten words are written from v on, so a call with word 11 fills words 11 to 20 and the carried
    // value lands in word 18.
    const float set[10] = {m.ak3, m.q1, m.q2, m.ak1, m.ak4, m.ak2, m.q5, extra, m.q3, m.q4};
    std::copy(set, set + 10, v);
}

}  // namespace

// For a rectangle each face's count includes its corner bars, so the four corners are counted
// twice and the start at -4 takes them off once: faces of 4, 4, 3 and 3 bars give 10.
int rc_bar_count(const RcStagingInput& in)
{
    if (in.circle) return in.main1[0] + in.main1[1] + in.main1[2];
    int n = -4;
    for (int f = 0; f < 4; ++f) {
        n += in.main1[std::size_t(f)] + in.secondary1[std::size_t(f)];
        // A second row of 4 adds 2, its end bars being left out; rows of 0 or 1 add nothing
        // instead of lowering the count.
        if (in.main2[std::size_t(f)] > 1) n += in.main2[std::size_t(f)] - 2;
    }
    return n;
}

// Fills the element first, then the counts, and the header and four parameter records last, for
// models that have a section. Words not assigned keep the defaults of RcStaging.
// src_section_staging starts from this result and overwrites parts of it, so a changed word here
// may need a change there.
RcStaging rc_section_staging(const RcStagingInput& in)
{
    RcStaging out;
    ElementRecord& e = out.element;
    put_text(e.name, std::string(in.column ? "C" : "G") + in.label);
    char buf[64];
    if (in.circle) std::snprintf(buf, sizeof buf, "○-%g", double(in.b));
    else std::snprintf(buf, sizeof buf, "□-%gX%g", double(in.b), double(in.d));
    put_text(e.description, buf);
    e.shape_form = in.circle ? 5 : 4;

    RcSectionInput v;
    v.circle = in.circle;
    v.b = in.b;
    // For a circle b is the radius, as the area further down also takes it, so the depth is twice
    // b.
    v.d = in.circle ? 2 * in.b : in.d;
    v.cover = in.cover;
    if (in.circle) v.cover = {in.cover[0], in.cover[0], in.cover[0], in.cover[0]};
    v.main1 = in.main1;
    v.secondary1 = in.secondary1;
    v.main2 = in.main2;
    v.main_area = in.main_area;
    v.secondary_area = in.secondary_area;
    v.modular_ratio = in.concrete.modular_ratio;
    v.fc = in.concrete.fc;
    v.main_yield = in.main.fy;
    // The 1.1 goes into the computed section values only; the secondary bar record below stores
    // the yield strength as given.
    v.secondary_yield = 1.1f * in.secondary.fy;
    v.shear_wall = in.shear_wall;
    v.iy_factor = in.iy_factor;
    const RcSectionValues r = rc_section_values(v);

    const int m = in.model;
    const bool beam = m == 1 || m == 11 || m == 12 || m == 21 || m == 22 || m == 31 || m == 32;
    const int sections = m == 11 || m == 21 || m == 31 ? 2 : m == 12 || m == 22 || m == 32 ? 3 : 0;
    if (beam) {
        // The reference is the negated number one past section_count: with 7 sections present each
        // end gets -8. Model 1 is a beam too but has no sections, so its references stay as they
        // were.
        for (int k = 0; k < sections; ++k) e.refs[k] = -(in.section_count + 1);
        const float values[11] = {r.e03, r.e04, r.e05, r.e06, r.e07, r.e08, 0, 0, r.e11, r.e12, r.e13};
        // Fills words 2 to 12 of the element's section, one below the numbers in the value names:
        // e07 lands in word 6 and e08 in word 7.
        std::copy(values, values + 11, e.section + 2);
    }

    // Counted before the check on the section, so the result carries both counts even when no
    // records follow.
    out.bars = rc_bar_count(in);
    const int ny = static_cast<int>(in.concrete.div_y), nz = static_cast<int>(in.concrete.div_z);
    out.concrete_fibres = in.circle ? CountCircleFibres(in.concrete.div_z, in.concrete.div_y, in.b, in.cover[0])
                                    : (ny + 2) * (nz + 2);
    out.has_section = section_type_class(m) != 0;
    if (!out.has_section) return out;

    const float area = in.circle ? float(3.141592 * double(in.b) * in.b) : in.b * in.d;
    const float total = float(out.bars + out.concrete_fibres);
    float* h = out.header.values;
    h[0] = total;
    h[1] = in.circle ? 5 : 4;
    h[2] = 3;
    // The header takes a third of a circle's divisions, rounded down (10 gives 3), while the first
    // parameter record keeps the full number.
    h[3] = float(in.circle ? ny / 3 : ny);
    h[4] = float(in.circle ? nz / 3 : nz);
    h[5] = float(out.bars);
    h[6] = in.b;
    h[7] = in.circle ? in.cover[0] : in.d;
    h[8] = in.circle ? 0 : 1;
    if (!in.circle) std::copy(in.cover.begin(), in.cover.end(), h + 9);
    h[18] = float(in.param_count + 1);
    h[19] = float(in.part_count + 3);
    h[20] = in.circle ? 7 : 5;

    // The cover's and the core's concrete by the mode; the table's set
    // carries its value, a set from the hysteresis dialog none.
    const ConcreteModelParams& unconfined = in.concrete.unconfined;
    const float extra = in.user_set ? 0.0f : in.concrete.extra;
    // Three outcomes: RC_CONFINED uses the confined set for cover and core, RC_UNCONFINED for
    // neither, and any other mode for the core alone.
    const bool cover_confined = in.mode == RC_CONFINED, core_confined = in.mode != RC_UNCONFINED;
    // The records list the faces bottom, top, left, right.
    static const int order[4] = {RC_BOTTOM, RC_TOP, RC_LEFT, RC_RIGHT};

    float* c = out.params[0].values;
    c[0] = total;
    c[1] = in.circle ? 5 : 4;
    c[2] = 3;
    c[3] = float(ny);
    c[4] = float(nz);
    c[6] = in.b;
    c[7] = in.circle ? 0 : in.d;
    put_set(c + 11, cover_confined ? in.confined : unconfined, cover_confined ? 0.0f : extra);
    c[21] = in.concrete.g;
    c[22] = c[23] = area;

    float* mb = out.params[1].values;
    mb[0] = float(out.bars);
    mb[1] = 5;
    mb[2] = 15;
    // A circle has no faces, so one count goes into word 3 and words 4 to 10 stay untouched.
    for (int k = 0; k < 4; ++k) {
        if (in.circle) {
            mb[3] = float(in.main1[0]);
            break;
        }
        mb[3 + k] = float(in.main1[std::size_t(order[k])]);
        mb[7 + k] = float(in.main2[std::size_t(order[k])]);
    }
    mb[11] = in.main.e;
    mb[12] = in.main.e2;
    mb[13] = in.main.fy;
    mb[21] = in.main.g;
    mb[22] = mb[23] = in.main_area;

    float* sb = out.params[2].values;
    if (in.circle) {
        sb[0] = float(in.main1[1]);
        sb[4] = in.cover[0];
    } else {
        for (int k = 0; k < 4; ++k) {
            sb[k] = float(in.secondary1[std::size_t(order[k])]);
            sb[4 + k] = in.cover[std::size_t(order[k])];
        }
    }
    // E, second stiffness, yield strength and G sit three words earlier than in the main bar
    // record (8, 9, 10, 18 against 11, 12, 13, 21), the layout SET_BAR_MATERIAL reads.
    sb[8] = in.secondary.e;
    sb[9] = in.secondary.e2;
    sb[10] = in.secondary.fy;
    sb[18] = in.secondary.g;
    sb[19] = sb[20] = in.secondary_area;
    sb[21] = 15;
    sb[22] = in.main_area;
    sb[23] = in.secondary_area;

    float* w = out.params[3].values;
    w[1] = 3;
    w[6] = in.circle ? 0.0f : float(in.shear_type);
    w[7] = in.hoop_area;
    w[8] = in.circle ? 0.0f : in.pitch;
    w[9] = w[10] = in.hoop_area;
    put_set(w + 11, core_confined ? in.confined : unconfined, core_confined ? 0.0f : extra);
    w[21] = in.concrete.g;
    return out;
}

// With u1 = 8 and u2 = 10 a box has 40 fibres and a single H 28. Pattern 3 adds a full second H,
// so y1 = 8 and y2 = 10 give 56; patterns 4 to 7 add y2 + y1 + 1, giving 47.
int src_steel_fibre_count(const SrcStagingSteel& s)
{
    switch (s.steel.shape) {
    case 0: return s.u1;
    case 1: return 2 * (s.u1 + s.u2) + 4;
    default: {
        int n = s.u2 + 2 * s.u1 + 2;
        if (s.steel.pattern == 3) n += 2 * s.y1 + s.y2 + 2;
        if (s.steel.pattern >= 4 && s.steel.pattern <= 7) n += s.y2 + s.y1 + 1;
        return n;
    }
    }
}

RcStaging src_section_staging(const RcStagingInput& in, const SrcStagingSteel& st)
{
    // The concrete and its bars as for a reinforced concrete rectangle.
    RcStaging out = rc_section_staging(in);
    ElementRecord& e = out.element;
    put_text(e.description, st.name);
    // Replaces the form 4 set by the first call: shapes 0, 1, 2 become 1, 2, 3, and shapes outside
    // that range go to the nearest.
    e.shape_form = std::clamp(st.steel.shape, 0, 2) + 1;

    RcSectionInput v;
    v.b = in.b;
    v.d = in.d;
    v.cover = in.cover;
    v.main1 = in.main1;
    v.secondary1 = in.secondary1;
    v.main2 = in.main2;
    v.main_area = in.main_area;
    v.secondary_area = in.secondary_area;
    v.modular_ratio = in.concrete.modular_ratio;
    v.fc = in.concrete.fc;
    v.main_yield = in.main.fy;
    v.secondary_yield = 1.1f * in.secondary.fy;
    const RcSectionValues r = src_section_values(v, st.steel);
    const int m = in.model;
    if (m == 1 || m == 11 || m == 12 || m == 21 || m == 22 || m == 31 || m == 32) {
        const float values[11] = {r.e03, r.e04, r.e05, r.e06, r.e07, r.e08, 0, 0, r.e11, r.e12, r.e13};
        // Overwrites the eleven plain concrete values with those that include the steel; the
        // section references from the first call remain.
        std::copy(values, values + 11, e.section + 2);
    }
    if (!out.has_section) return out;

    const bool h_shape = st.steel.shape == 2, pair = h_shape && st.steel.pattern >= 3 && st.steel.pattern <= 7;
    const int ns = src_steel_fibre_count(st);
    const int ny = static_cast<int>(in.concrete.div_y), nz = static_cast<int>(in.concrete.div_z);
    float* h = out.header.values;
    // The header's total includes the steel, whereas the first parameter record below counts
    // concrete and bars only and the steel has its own count in the fifth record.
    h[0] = float(out.concrete_fibres + ns + out.bars);
    h[1] = 4;
    h[2] = st.rule;
    h[3] = float(ny);
    h[4] = float(nz);
    int fifth = ns + out.bars;
    if (h_shape && st.steel.pattern == 3) fifth -= 1;
    // With 47 steel fibres, 10 bars and u1 = 8 the word becomes 57 - 9 = 48.
    if (h_shape && st.steel.pattern >= 4 && st.steel.pattern <= 7) fifth -= st.u1 + 1;
    h[5] = float(fifth);
    h[19] = float(in.part_count + 5);
    h[20] = 6;

    // The bar records of the steel reinforced section carry the bars'
    // property rows: E, second stiffness, yield strength in their places,
    // G last.
    auto property_row = [](const RcBarGrade& g, float* p) {
        // Ten words from p on, the unused ones zeroed over what the first call left. The yield
        // strength is repeated at offset 6, which is word 17 of the main record and word 14 of the
        // secondary one, where the code 1 rules of SET_PART_MATERIAL and SET_BAR_MATERIAL read it.
        const float row[10] = {g.e, g.e2, g.fy, g.e, g.e2, 0, g.fy, 0, g.fy, 0};
        std::copy(row, row + 10, p);
    };
    // Must follow the copy into the element's section above, since for beam models words 6 and 7
    // come from there; they replace the gross area b x d.
    out.params[0].values[22] = out.element.section[6];
    out.params[0].values[23] = out.element.section[7];
    out.params[0].values[0] = float(out.concrete_fibres + out.bars);
    float* mb = out.params[1].values;
    mb[2] = 1;
    property_row(in.main, mb + 11);
    mb[21] = in.main.g;
    float* sb = out.params[2].values;
    property_row(in.secondary, sb + 8);
    sb[18] = in.secondary.g;
    sb[21] = 1;
    float* core = out.params[3].values;
    core[1] = in.hoop_area;
    core[6] = float(in.shear_type);
    core[8] = in.pitch;

    float* p4 = out.params[4].values;
    const SrcSteel& s = st.steel;
    p4[0] = float(ns);
    p4[1] = 6;
    p4[2] = 1;
    if (s.shape == 0) {
        p4[3] = float(s.h);
        p4[4] = float(s.tw);
    } else if (s.shape == 1) {
        p4[3] = float(st.u1);
        p4[4] = float(st.u2);
        const float plates[4] = {float(s.b), float(s.h), float(s.tw), float(s.tf)};
        std::copy(plates, plates + 4, p4 + 5);
    } else {
        // An H lists its flange thickness before the web, the reverse of the box above. The second
        // set follows in words 7 to 10 only for patterns 3 to 7.
        const float first[4] = {float(s.b), float(s.h), float(s.tf), float(s.tw)};
        std::copy(first, first + 4, p4 + 3);
        if (pair) {
            const float second[4] = {float(s.b2), float(s.h2), float(s.tf2), float(s.tw2)};
            std::copy(second, second + 4, p4 + 7);
        }
    }
    const RcBarGrade& g = st.grade;
    const float steel_row[10] = {g.e, g.e2, g.e2, g.e, g.e2, g.e2, g.fy, g.fy, g.fy, g.fy};
    std::copy(steel_row, steel_row + 10, p4 + 11);
    p4[21] = g.g;
    // The catalogue's shear areas of the steel; values from the plates carry none.
    if (s.tabled) {
        p4[22] = s.table1.shear_y;
        p4[23] = s.table1.shear_z;
    }

    float* p5 = out.params[5].values;
    if (s.shape == 0) {
        const float place[5] = {1, 0, float(ns), st.ex, st.ey};
        std::copy(place, place + 5, p5);
    } else if (s.shape == 1) {
        const float place[6] = {2, 0, float(st.u1), float(st.u2), st.ex, st.ey};
        std::copy(place, place + 6, p5);
    } else {
        // A paired H swaps the divisions: u1 = 8 and u2 = 10 are stored as 10, 8, but as 8, 10 for
        // a single one, whose y1 and y2 are written as zero.
        const float place[10] = {3, float(s.pattern), float(pair ? st.u2 : st.u1), float(pair ? st.u1 : st.u2), st.ex,
                                 st.cx, float(pair ? st.y1 : 0), float(pair ? st.y2 : 0), st.ey, st.cy};
        std::copy(place, place + 10, p5);
    }
    return out;
}

}  // namespace mw
