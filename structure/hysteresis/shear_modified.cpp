// structure/hysteresis/shear_modified.cpp
#include "structure/hysteresis/shear_modified.h"

#include <cmath>

namespace dyn {

namespace {

// The laws' exponents and π are single-precision values.
const double EXP_07 = static_cast<double>(0.7f);
const double EXP_047 = static_cast<double>(0.47f);
const double EXP_M03 = static_cast<double>(-0.3f);
const double EXP_M053 = static_cast<double>(-0.53f);
const double PI_SINGLE = static_cast<double>(3.1415927f);

double single(double v) { return static_cast<double>(static_cast<float>(v)); }
double w(const RoModel& m, int k) { return m(static_cast<std::size_t>(k + 1)); }
int sign_of(std::int32_t s) { return s > 0 ? 1 : -1; }
bool passed(int sg, double W, double x) { return sg > 0 ? W > x : W < x; }

void first_call(ShearSpringState& s)
{
    for (int c = 1; c <= 2; ++c) {
        s.state(c) = 100;
        s.force(c) = 0.0;
        s.word(c) = 0;
        for (int k = 1; k <= 12; ++k) s.memory(k, c) = 0.0;
    }
}

// ---- modified bilinear ------------------------------------------------------

enum BiWord { DR = 1, FR, DB, FB, DT, FT, DP, FP };

struct Bilinear {
    const RoModel& m;
    double L;
    double g1() const { return std::abs(w(m, 0)); }
    double keq(double g) const { return g <= g1() ? w(m, 3) * std::pow(g, EXP_M03) : w(m, 4) * std::pow(g, EXP_M053); }
    double heq(double g) const
    {
        if (g <= std::abs(w(m, 9))) return w(m, 16) * g + w(m, 15);
        if (g <= std::abs(w(m, 10))) return (g - w(m, 9)) * w(m, 18) + w(m, 17);
        if (g <= std::abs(w(m, 11))) return (g - w(m, 10)) * w(m, 22) + w(m, 21);
        return w(m, 23);
    }
    double force(double d) const
    {
        const double g = std::abs(d) / L;
        const double f = g <= g1() ? L * w(m, 3) * std::pow(g, EXP_07) : L * w(m, 4) * std::pow(g, EXP_047);
        return d < 0.0 ? -f : f;
    }
    // L times the slope of the force curve in γ; at zero strain, where it has
    // no finite value, the tangent the spring has.
    double tangent(double d, double current) const
    {
        const double g = std::abs(d) / L;
        const double k = g <= g1() ? L * EXP_07 * w(m, 3) * std::pow(g, EXP_M03)
                                   : L * EXP_047 * w(m, 4) * std::pow(g, EXP_M053);
        return std::isfinite(k) ? k : current;
    }
};

void to_skeleton(ShearSpringState& s, int c, const Bilinear& b, std::int32_t state, double W)
{
    s.state(c) = state;
    s.force(c) = b.force(W);
    s.tangent(c) = b.tangent(W, s.tangent(c));
}

// A line of the loop from the break (δb, Fb) toward the point (x, f).
void second_side(ShearSpringState& s, int c, int sg, double x, double f, double W)
{
    const double db = s.memory(DB, c), fb = s.memory(FB, c);
    s.state(c) = 3 * sg;
    s.tangent(c) = finite_quotient(f - fb, x - db, s.tangent(c));
    s.force(c) = fb + s.tangent(c) * (W - db);
}

void exchange_break_and_corner(ShearSpringState& s, int c)
{
    std::swap(s.memory(DB, c), s.memory(DR, c));
    std::swap(s.memory(FB, c), s.memory(FR, c));
}

// One component's step from x by dx. A step that turned onto a line takes
// itself again for what lies beyond the line's end: the branch it has
// turned onto, which runs in the step's direction, takes the same step (a
// line that does not end inside it keeps the force set on it), so that the
// step ends on the loop whatever its size.
void bilinear_direction(ShearSpringState& s, int c, const RoModel& model, double L, double dx, double x)
{
    if (dx == 0.0 || !(L > 0.0)) return;
    const Bilinear b{model, L};
    const double W = x + dx;
    const std::int32_t st = s.state(c);
    if (st == 100) return to_skeleton(s, c, b, dx >= 0.0 ? 10 : -10, W);
    const bool reversal = static_cast<double>(st) * dx < 0.0;
    const int sg = sign_of(st);
    const int m = st < 0 ? -st : st;
    switch (m) {
    case 10:
    case 1:
        if (!reversal) return to_skeleton(s, c, b, st, W);
        {
            const double ku = single(4.0 * b.keq(std::abs(W) / L));
            const double fr = b.force(x);
            SHEAR_RULE_POWER_STEP(c, s, model, std::abs(x) / L, std::isfinite(ku) ? ku : s.tangent(c), x, fr);
            // The reversing step unloads on the loop's line from the
            // reversal point, not on the skeleton tangent it started with.
            s.force(c) = fr + s.tangent(c) * dx;
        }
        return bilinear_direction(s, c, model, L, dx, x);
    case 21:
    case 22:
    case 23:
    case 24:
        if (reversal) {
            exchange_break_and_corner(s, c);
            const int partner = m == 21 ? 22 : m == 22 ? 21 : m == 23 ? 24 : 23;
            s.state(c) = -sg * partner;
            // The partner runs back along the same line, which the carried
            // force is on; a step that passes its break goes on beyond it.
            return bilinear_direction(s, c, model, L, dx, x);
        }
        if (!passed(sg, W, s.memory(DB, c))) return;
        if (m == 22) return to_skeleton(s, c, b, sg, W);
        if (m == 24) {
            // Toward the remembered corner, which becomes the side's end.
            s.memory(DT, c) = s.memory(DP, c);
            s.memory(FT, c) = s.memory(FP, c);
        }
        {
            const double dt = s.memory(DT, c), ft = s.memory(FT, c);
            second_side(s, c, sg, dt, ft, W);
            s.memory(DP, c) = s.memory(DR, c);
            s.memory(FP, c) = s.memory(FR, c);
            s.memory(DR, c) = s.memory(DB, c);
            s.memory(FR, c) = s.memory(FB, c);
            s.memory(DB, c) = dt;
            s.memory(FB, c) = ft;
        }
        // The second side may end inside the same step.
        return bilinear_direction(s, c, model, L, dx, x);
    case 3: {
        if (!reversal) {
            if (passed(sg, W, s.memory(DT, c))) to_skeleton(s, c, b, sg, W);
            return;
        }
        // An inner unloading from the second side: a line of slope Ku from
        // the reversal point to the K3 line through the remembered corner.
        const double k3 = s.tangent(c);
        const double fi = s.memory(FR, c) + k3 * (x - s.memory(DR, c));
        double ku = 4.0 * b.keq(std::abs(W) / L);
        if (!std::isfinite(ku)) ku = k3;
        const double dp = s.memory(DP, c), fp = s.memory(FP, c);
        const double db = finite_quotient(fp - dp * k3 + x * ku - fi, ku - k3, x);
        s.memory(DB, c) = db;
        s.memory(FB, c) = ku * (db - x) + fi;
        s.tangent(c) = ku;
        std::swap(s.memory(DT, c), s.memory(DP, c));
        std::swap(s.memory(FT, c), s.memory(FP, c));
        s.memory(DR, c) = x;
        s.memory(FR, c) = fi;
        s.state(c) = -sg * 23;
        // The inner unloading starts from the point on the side, on its
        // own line, and may pass its break inside the step.
        s.force(c) = fi + ku * dx;
        return bilinear_direction(s, c, model, L, dx, x);
    }
    default:
        return;
    }
}

// ---- modified R-O -------------------------------------------------------------

enum RoWord { DS = 1, FSW, DE, FE, DO, FO, DQ, FQ, D0 };

struct RambergOsgood {
    const RoModel& m;
    double A, L;
    double p(double v) const { return w(m, 3) - w(m, 4) * v + w(m, 5) * v * v - w(m, 6) * v * v * v + w(m, 7) * v * v * v * v; }
    double dp(double v) const
    {
        return w(m, 3) - 2.0 * w(m, 4) * v + 3.0 * w(m, 5) * v * v - 4.0 * w(m, 6) * v * v * v +
               5.0 * w(m, 7) * v * v * v * v;
    }
    double force(double d) const
    {
        const double v = std::abs(d) / L;
        const double f = A * v * p(v);
        return d < 0.0 ? -f : f;
    }
    double tangent(double d) const { return A / L * dp(std::abs(d) / L); }
};

// Force and tangent of the current branch of direction c at W: twice the
// skeleton at half the excursion from the start, in the branch direction;
// the tangent is the slope of that curve.
void on_branch(ShearSpringState& s, int c, const RambergOsgood& r, double W)
{
    const int b = sign_of(s.state(c));
    const double v = b * (W - s.memory(DS, c)) / (2.0 * r.L);
    s.force(c) = single(s.memory(FSW, c) + b * 2.0 * r.A * v * r.p(v));
    s.tangent(c) = single(r.A / r.L * r.dp(v));
}

double branch_force(const ShearSpringState& s, int c, const RambergOsgood& r, double d)
{
    const int b = sign_of(s.state(c));
    const double v = b * (d - s.memory(DS, c)) / (2.0 * r.L);
    return single(s.memory(FSW, c) + b * 2.0 * r.A * v * r.p(v));
}

void ro_direction(ShearSpringState& s, int c, const RambergOsgood& r, double dx, double x)
{
    if (dx == 0.0 || !(r.L > 0.0)) return;
    const double W = x + dx;
    const std::int32_t st = s.state(c);
    auto skeleton = [&](std::int32_t state) {
        s.state(c) = state;
        s.force(c) = r.force(W);
        s.tangent(c) = r.tangent(W);
    };
    if (st == 100) return skeleton(dx >= 0.0 ? 10 : -10);
    const bool reversal = static_cast<double>(st) * dx < 0.0;
    const int sg = sign_of(st);
    const int m = st < 0 ? -st : st;
    switch (m) {
    case 10:
        if (!reversal) return skeleton(st);
        s.memory(DS, c) = x;
        s.memory(FSW, c) = r.force(x);
        s.memory(DE, c) = -x;
        s.memory(FE, c) = -s.memory(FSW, c);
        s.state(c) = -sg;
        return on_branch(s, c, r, W);
    case 1:
        if (reversal) {
            const double f = branch_force(s, c, r, x);
            s.memory(DO, c) = s.memory(DE, c);
            s.memory(FO, c) = s.memory(FE, c);
            s.memory(DQ, c) = s.memory(DS, c);
            s.memory(FQ, c) = s.memory(FSW, c);
            s.memory(DE, c) = s.memory(DS, c);
            s.memory(FE, c) = s.memory(FSW, c);
            s.memory(DS, c) = x;
            s.memory(FSW, c) = f;
            s.memory(D0, c) = x;
            s.word(c) = -1;
            s.state(c) = -sg * 2;
            return on_branch(s, c, r, W);
        }
        if (passed(sg, W, s.memory(DE, c))) return skeleton(10 * sg);
        return on_branch(s, c, r, W);
    case 2:
        if (reversal) {
            const double f = branch_force(s, c, r, x);
            s.word(c) = -s.word(c);
            std::swap(s.memory(DS, c), s.memory(DQ, c));
            std::swap(s.memory(FSW, c), s.memory(FQ, c));
            std::swap(s.memory(DE, c), s.memory(DO, c));
            std::swap(s.memory(FE, c), s.memory(FO, c));
            s.memory(DS, c) = x;
            s.memory(FSW, c) = f;
            s.state(c) = -st;
            return on_branch(s, c, r, W);
        }
        if (passed(sg, W, s.memory(DE, c)) || (s.word(c) == 1 && passed(sg, W, s.memory(D0, c)))) {
            if (s.word(c) != 1) return skeleton(10 * sg);
            s.memory(DS, c) = s.memory(DQ, c);
            s.memory(FSW, c) = s.memory(FQ, c);
            s.memory(DE, c) = s.memory(DO, c);
            s.memory(FE, c) = s.memory(FO, c);
            s.state(c) = sg;
        }
        return on_branch(s, c, r, W);
    default:
        return;
    }
}

}  // namespace

void SHEAR_RULE_POWER_STEP(const int& c, ShearSpringState& spring, const RoModel& model, const double& gamma,
                           const double& Ku, const double& dr, const double& Fr)
{
    const Bilinear b{model, 1.0};
    const double kr = single(b.keq(gamma));
    const double hr = single(b.heq(gamma));
    const double e = finite_quotient(hr * kr * PI_SINGLE * dr * dr, std::abs(Ku * dr - Fr), 0.0);
    const int sg = sign_of(spring.state(c));
    const double db = sg > 0 ? dr - e : dr + e;
    spring.state(c) = -sg * 21;
    spring.memory(DR, c) = dr;
    spring.memory(FR, c) = Fr;
    spring.memory(DB, c) = db;
    spring.memory(FB, c) = Ku * (db - dr) + Fr;
    spring.memory(DT, c) = -dr;
    spring.memory(FT, c) = -Fr;
    spring.tangent(c) = Ku;
}

void SHEAR_RULE_MOD_BILINEAR(ShearSpringState& spring, const ElementData&, const RoModel& model,
                             const double& member_length, Vec1<const double> du, Vec1<const double> d)
{
    if (spring.state(1) == 0 && spring.state(2) == 0) first_call(spring);
    for (int c = 1; c <= 2; ++c)
        bilinear_direction(spring, c, model, member_length, relative_component(du, c + 1),
                           relative_component(d, c + 1));
}

void SHEAR_RULE_MOD_RO(ShearSpringState& spring, const ElementData& element, const RoModel& model,
                       const double& member_length, Vec1<const double> du, Vec1<const double> d)
{
    if (spring.state(1) == 0 && spring.state(2) == 0) first_call(spring);
    const RambergOsgood r{model, element.place(9), member_length};
    for (int c = 1; c <= 2; ++c)
        ro_direction(spring, c, r, relative_component(du, c + 1), relative_component(d, c + 1));
}

}  // namespace dyn
