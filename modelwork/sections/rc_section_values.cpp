// modelwork/sections/rc_section_values.cpp, namespace mw
#include "modelwork/sections/rc_section_values.h"

#include "modelwork/sections/steel_sections.h"
#include "modelwork/sections/torsion.h"

#include <algorithm>
#include <cmath>

namespace mw {

// Turns the cross-section of a reinforced concrete member, with or without encased steel, into the
// numbers an analysis needs: a confined concrete curve, a fibre count, element constants and
// strengths. The functions share no state; everything passes through arguments and results.
// src_section_values starts from rc_section_values and reuses its bar areas, bar second moments
// and face moments, so a change to those reaches both kinds of section. The confinement, fibre
// count and shear strength calculations stand alone.
bool CalcConcreteModel(const ConfinementInput& in, ConcreteModelParams& out)
{
    const double core = in.circle ? double(in.width) - 2.0 * in.cover_left
                                  : double(in.width) - in.cover_left - in.cover_right;
    // These tests also keep the formulas below finite: pitch, core width, hoop strength, concrete
    // strength and main-bar modulus each appear as a divisor.
    if (in.pitch <= 0 || core <= 0 || in.hoop_yield <= 0 || in.sigma_b <= 0 || in.sigma_b >= 60 ||
        in.main_modulus <= 0)
        return false;
    const double t = in.shear_type;
    // A circle takes 1 for all three factors whatever its shear type. A rectangle's grow with the
    // type and stop at 1: type 0 gives 0.5, 0.3 and 0.4, while type 3 would give k1 = 1.025 and is
    // cut to 1.
    auto factor = [&](double v) { return in.circle || v > 1.0 ? 1.0f : float(v); };
    const float k1 = factor(0.5 + 0.175 * t), k2 = factor(0.3 + 0.25 * t), k3 = factor(0.4 + 0.2 * t);
    const double sb = in.sigma_b, fyh = in.hoop_yield, s = in.pitch;
    const double a = 2.0, cz = 1.0, ep = -6.5;
    const double p = std::pow((200 - a) / fyh, 2) + a;
    const double rho = (double(in.hoop_area) + in.hoop_area) / s / core;
    ConcreteModelParams m;
    m.q3 = float(-sb * (1 + 4.41 * (1 - 1.24 * s / core) * k1 * (1 - std::exp(-p * rho)) * rho * fyh / sb));
    m.ak3 = float(in.ak3_unconfined / (1 + 9.8 * std::pow(20 / sb, 2) * cz * k2 * rho * fyh / (2 * s / core + 1)));
    m.q1 = in.q1;
    m.q2 = 0.5f * m.q3;
    m.q4 = 0.2f * m.q3;
    m.q5 = in.q5;
    const double g = 1 - std::exp(ep * rho);
    m.eps_cc = float(double(0.002f) * (1 + 9.8 * std::pow(10 / sb, 2) * g * k3 * rho * fyh * (1 - 1.11 * s / core)));
    // The descent runs from the peak down to Q4 whichever sign its slope
    // is given: the strain there lies beyond the peak strain.
    m.eps_20 = float(-(std::abs((double(m.q4) - m.q3) / m.ak3) + m.eps_cc));
    m.ak1 = float(3350 * std::pow(-double(m.q3) / 6, double(1.0f / 3.0f)));
    // Q2 and Q3 are negative but eps_cc is a positive size, so the first-branch strain is negated
    // to match. Both differences are then negative and AK2 positive: Q3 = -3, Q2 = -1.5 and eps_cc
    // = 0.002 give AK1 of about 2659 and AK2 = -1.5 / (0.000564 - 0.002), about 1045.
    m.ak2 = float((double(m.q3) - m.q2) / (-double(m.q2) / m.ak1 - m.eps_cc));
    // The branch spans the strain from Q1 / AK1 to the main bars' yield strain, with a stress
    // change of Q5.
    m.ak4 = float(-double(m.q5) / (double(in.main_yield) / in.main_modulus - double(m.q1) / m.ak1));
    out = m;
    return true;
}

int CountCircleFibres(float col20, float col21, float r, float c)
{
    int n = static_cast<int>(double(col20) / 3);
    const int m = static_cast<int>(double(col21) / 3);
    const float w = m >= 1 ? (r - c) / float(m) : 0.0f;
    if (m < 1 || w <= 0) return n;
    const float a0 = float(0.25 * 3.141592 * double(w) * w);
    // q is a quarter ring's area in units of a0, the quarter disc of radius w, which keeps the
    // fibres near one size. A fraction under `below` counts as rounding and is dropped, a larger
    // one adds a fibre per quadrant: 3.00001 and 2.99999 both give 12.
    auto ring = [&](double q, double below) {
        const int i = static_cast<int>(q);
        return q - i < below ? 4 * i : 4 * i + 4;
    };
    // The disc of radius w is already covered by the centre's sectors, so the rings start at its
    // edge.
    float h = w;
    for (int k = 1; k <= m - 1; ++k) {
        const float next = h + w;
        n += ring((0.25 * 3.141592 * double(next) * next - 0.25 * 3.141592 * double(h) * h) / a0, 0.1);
        h = next;
    }
    const float outer = float(0.25 * float(3.141592 * double(r) * r));
    const float inner = float(0.25 * float(3.14159 * double(r - c) * (r - c)));
    // With r = 30, c = 5, col20 = 24 and col21 = 15, w is 5: 8 at the centre, 12 + 20 + 28 + 36 in
    // four rings, and (900 - 625) / 25 = 11 per quadrant, 44, in the cover, 148 in all.
    n += ring((double(outer) - inner) / a0, 0.01);
    return n;
}

RcSectionValues rc_section_values(const RcSectionInput& in)
{
    RcSectionValues v;
    const double b = in.b, d = in.d;
    double area, iy, iz, torsion, kappa;
    if (in.circle) {
        area = 3.141592 * b * b;
        iy = iz = 0.25 * b * b * area;
        torsion = 2 * iy;
        kappa = 1.1111112f;
    } else {
        area = b * d;
        iy = d * d / 12 * area;
        iz = b * b / 12 * area;
        torsion = RectTorsionConstant(b, d);
        kappa = 1.2;
    }
    const double am = in.main_area, as = in.secondary_area;
    // Distance between the two bar layers: three bar radii, at least 2.5 cm. The radii decide once
    // a bar exceeds about 2.18 cm2.
    const double g = std::max(2.5, 3 * std::sqrt(am / 3.1415926));
    // Each corner bar is listed on two faces, so the steel area and the bar count both start four
    // bars down.
    double i_tb = 0, i_lr = 0, main = -4 * am, secondary = 0;
    double moment[4];
    int bars = -4;
    for (int f = 0; f < 4; ++f) {
        const double a1 = in.main1[std::size_t(f)] * am, a2 = in.secondary1[std::size_t(f)] * as;
        const double a3 = in.main2[std::size_t(f)] * am;
        const bool vertical = f == RC_TOP || f == RC_BOTTOM;
        const double span = vertical ? d : b, c = in.cover[std::size_t(f)];
        const double y = span / 2 - c;
        (vertical ? i_tb : i_lr) += (y - g) * (y - g) * a3 + y * y * (a2 + a1);
        // Up to two second-layer bars per face are left out of the area, matching the count below;
        // main1 = 4, 4, 3, 3 with main2 = 3, 0, 0, 0 gives 14 - 4 + 1 = 11 bars. The second
        // moments and face moments still take the whole row.
        main += a1 + a3 - std::min(in.main2[std::size_t(f)], 2) * am;
        secondary += a2;
        const double df = span - c;
        // Lever arm 7/8 of the effective depth, the second layer g shallower. The factor 1.1 is
        // applied to the main bars here, whereas secondary_yield arrives with it included.
        moment[f] = a2 * in.secondary_yield * 7 * df * 0.125 + a1 * in.main_yield * double(1.1f) * 7 * df * 0.125 +
                    a3 * in.main_yield * double(1.1f) * 7 * (df - g) * 0.125;
        bars += in.main1[std::size_t(f)] + in.secondary1[std::size_t(f)];
        if (in.main2[std::size_t(f)] > 1) bars += in.main2[std::size_t(f)] - 2;
    }
    // n - 1 rather than n, because the gross area already counts concrete where the bars lie.
    const double n1 = in.modular_ratio - 1;
    v.bars = bars;
    v.bar_iy = i_tb;
    v.bar_iz = i_lr;
    std::copy(moment, moment + 4, v.face_moment);
    v.main_steel = float(main);
    v.secondary_steel = float(secondary);
    v.e03 = float((main + secondary) * n1 + area);
    v.e04 = float(torsion);
    v.e05 = float(n1 * i_tb + iy);
    v.e06 = float(n1 * i_lr + iz);
    v.e07 = v.e08 = float(area / kappa);
    v.e11 = float((area - main - secondary) * in.fc + in.main_yield * double(1.1f) * main + secondary * in.secondary_yield);
    v.e12 = float(std::min(moment[RC_TOP], moment[RC_BOTTOM]));
    v.e13 = float(std::min(moment[RC_LEFT], moment[RC_RIGHT]));
    if (in.shear_wall) {
        // Iy must be magnified first, since J is summed from the magnified value: Iy = 1000, Iz =
        // 200 and a factor of 2 give J = 2200.
        v.e05 = in.iy_factor * v.e05;
        v.e04 = v.e05 + v.e06;
    }
    return v;
}

RcSectionValues src_section_values(const RcSectionInput& in, const SrcSteel& st)
{
    // Kept from here are the bar count, steel areas, bar second moments and face moments. All the
    // e values are rewritten below, including what a shear wall changed.
    RcSectionValues v = rc_section_values(in);
    static const SteelShape shapes[3] = {SteelShape::pipe, SteelShape::box, SteelShape::h_shape};
    const SteelShape shape = shapes[std::clamp(st.shape, 0, 2)];
    const bool pair = st.shape == 2 && st.pattern >= 3 && st.pattern <= 7;
    const SteelSectionValues s1 = st.tabled ? st.table1 : steel_section_values(shape, st.h, st.b, st.tw, st.tf, st.sigma_y);
    const SteelSectionValues s2 = !pair     ? SteelSectionValues{}
                                  : st.tabled ? st.table2
                                              : steel_section_values(SteelShape::h_shape, st.h2, st.b2, st.tw2, st.tf2, st.sigma_y);
    // An encased pipe twists as a closed ring: twice its polar moment's half
    // (the catalogue gives its own torsion constant).
    const double js = st.shape == 0 && !st.tabled ? 2.0 * s1.iy : s1.torsion;
    const double b = in.b, d = in.d, f = in.modular_ratio - 1;
    const double icx = b * d * d * d / 12, icy = d * b * b * b / 12, jc = RectTorsionConstant(b, d);
    double ix = f * s1.iy + icx, iy = f * s1.iz + icy, j = f * js + jc;
    // A turned H swaps its axes: its strong second moment goes to iy. In a pair the first H is
    // turned and the second upright, so each axis gets one strong and one weak value.
    if (st.shape == 2 && st.pattern == 1) {
        ix = f * s1.iz + icx;
        iy = f * s1.iy + icy;
    } else if (pair) {
        ix = f * (double(s2.iy) + s1.iz) + icx;
        iy = f * (double(s2.iz) + s1.iy) + icy;
        j = f * (double(s2.torsion) + s1.torsion) + jc;
    }
    const double ac = b * d, bars = double(v.main_steel) + v.secondary_steel;
    const double concrete_capacity = (ac - bars) * in.fc + in.main_yield * double(1.1f) * v.main_steel +
                                     double(v.secondary_steel) * in.secondary_yield;
    const double mrx = std::max(v.face_moment[RC_TOP], v.face_moment[RC_BOTTOM]);
    const double mry = std::max(v.face_moment[RC_LEFT], v.face_moment[RC_RIGHT]);
    v.e03 = float(ac + f * bars + f * s1.area + (pair ? f * s2.area : 0.0));
    v.e04 = float(j);
    v.e05 = float(f * v.bar_iy + ix);
    v.e06 = float(f * v.bar_iz + iy);
    v.e07 = v.e08 = float(ac / 1.2);
    if (st.shape != 2) {
        v.e12 = float(s1.mp_y + mrx);
        v.e13 = float(s1.mp_z + mry);
        v.e11 = float(s1.axial_strength + concrete_capacity);
    } else if (st.pattern == 1) {
        // A single H adds its plastic moment about its strong axis alone; the other direction
        // keeps just the bars' moment.
        v.e12 = float(mrx);
        v.e13 = float(s1.mp_y + mry);
        v.e11 = float(s1.axial_strength + concrete_capacity);
    } else if (st.pattern == 2) {
        v.e12 = float(s1.mp_y + mrx);
        v.e13 = float(mry);
        v.e11 = float(s1.axial_strength + concrete_capacity);
    } else {
        v.e12 = float(s2.mp_y + mrx);
        v.e13 = float(s1.mp_y + mry);
        v.e11 = float(double(s2.axial_strength) + s1.axial_strength + concrete_capacity);
    }
    return v;
}

double rc_shear_strength(double coefficient, double pt, double fc, double sigma_wy, double pw, double m_qd,
                         double sigma0, double b, double j)
{
    const double k = coefficient * std::pow(pt, double(0.23f));
    const double a = (10 * fc + 18) * k, bterm = 0.85 * std::sqrt(10 * sigma_wy * pw);
    // The factors of 10 turn kN/cm2 into N/mm2 and cm into mm, and 1000 turns N into kN.
    // Coefficient 0.068, pt = 1, fc = 2.4, m_qd = 2, sigma_wy = 29.5, pw = 0.002, sigma0 = 0, b =
    // 30 and j = 40 give (1.347 + 0.653) x 300 x 400 / 1000, about 240 kN.
    return ((a / (m_qd + 0.12) + bterm) * 10 * b * 10 * j + 0.1 * 10 * sigma0 * 10 * b * 10 * j) / 1000;
}

}  // namespace mw
