// modelwork/sections/rc_section_records.cpp, namespace mw
#include "modelwork/sections/rc_section_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/text/text.h"

namespace mw {

namespace {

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
    const float set[10] = {m.ak3, m.q1, m.q2, m.ak1, m.ak4, m.ak2, m.q5, extra, m.q3, m.q4};
    std::copy(set, set + 10, v);
}

}  // namespace

int rc_bar_count(const RcStagingInput& in)
{
    if (in.circle) return in.main1[0] + in.main1[1] + in.main1[2];
    int n = -4;
    for (int f = 0; f < 4; ++f) {
        n += in.main1[std::size_t(f)] + in.secondary1[std::size_t(f)];
        if (in.main2[std::size_t(f)] > 1) n += in.main2[std::size_t(f)] - 2;
    }
    return n;
}

RcStaging rc_section_staging(const RcStagingInput& in)
{
    RcStaging out;
    ElementRecord& e = out.element;
    put_text(e.name, std::string(in.column ? "C" : "G") + in.label);
    char buf[64];
    if (in.circle) std::snprintf(buf, sizeof buf, "○-%g", double(in.b));
    else std::snprintf(buf, sizeof buf, "□-%gX%g", double(in.b), double(in.d));
    put_text(e.description, buf);
    e.shape_form = in.circle ? 9 : 4;

    RcSectionInput v;
    v.circle = in.circle;
    v.b = in.b;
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
    v.secondary_yield = 1.1f * in.secondary.fy;
    v.shear_wall = in.shear_wall;
    v.iy_factor = in.iy_factor;
    const RcSectionValues r = rc_section_values(v);

    const int m = in.model;
    const bool beam = m == 1 || m == 11 || m == 12 || m == 21 || m == 22 || m == 31 || m == 32;
    const int sections = m == 11 || m == 21 || m == 31 ? 2 : m == 12 || m == 22 || m == 32 ? 3 : 0;
    if (beam) {
        for (int k = 0; k < sections; ++k) e.refs[k] = -(in.section_count + 1);
        const float values[11] = {r.e03, r.e04, r.e05, r.e06, r.e07, r.e08, 0, 0, r.e11, r.e12, r.e13};
        std::copy(values, values + 11, e.section + 2);
    }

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

}  // namespace mw
