// structure/hysteresis/shear_trilinear.cpp
#include "structure/hysteresis/shear_trilinear.h"

namespace dyn {

namespace {

enum Word { XT = 1, FT, X0, F0, XA, FA, XB, FB };

double sign_of(std::int32_t s) { return s > 0 ? 1.0 : -1.0; }

bool passed(double xn, double target, double sigma) { return sigma > 0.0 ? xn > target : xn < target; }

// Loading beyond the target of the current branch: the next branch takes
// over. A branch of zero length (Q_2 = Q_1, the bilinear codes) is passed in
// the same step, so that the force never stays on a line beyond the skeleton.
void load_on(int c, ShearSpringState& s, double& F, double xn)
{
    const SpringParams& p = s.params;
    auto m = [&] { return s.state(c) < 0 ? -s.state(c) : s.state(c); };
    for (int pass = 0; pass < 4; ++pass) {
        const double sigma = sign_of(s.state(c));
        if (m() == 3 || !passed(xn, s.memory(XT, c), sigma)) return;
        const double xt = s.memory(XT, c), ft = s.memory(FT, c);
        const int sg = sigma > 0.0 ? 1 : -1;
        switch (m()) {
        case 10:
            s.state(c) = 2 * sg;
            s.tangent(c) = p.AK_2;
            s.memory(X0, c) = sigma * p.ANP;
            s.memory(F0, c) = sigma * p.Q_1;
            s.memory(XT, c) = sigma * p.AQPV;
            s.memory(FT, c) = sigma * p.Q_2;
            break;
        case 2:
        case 31:
            s.state(c) = 3 * sg;
            s.tangent(c) = p.AK_3;
            s.memory(X0, c) = xt;
            s.memory(F0, c) = ft;
            break;
        case 13: {
            // The doubled second branch starts from the reversal point.
            const double x0 = s.memory(X0, c), f0 = s.memory(F0, c);
            s.state(c) = 2 * sg;
            s.tangent(c) = p.AK_2;
            s.memory(XT, c) = x0 + 2.0 * sigma * p.AQPV;
            s.memory(FT, c) = f0 + 2.0 * sigma * p.Q_2;
            s.memory(X0, c) = xt;
            s.memory(F0, c) = ft;
            break;
        }
        case 12:
        case 21: {
            // Past the elastic range's target: the second branch toward the
            // opposite point (after a 12 range) or the saved point (after 21).
            const int to = m() == 12 ? XB : XA;
            s.state(c) = 2 * sg;
            s.tangent(c) = p.AK_2;
            s.memory(X0, c) = xt;
            s.memory(F0, c) = ft;
            s.memory(XT, c) = s.memory(to, c);
            s.memory(FT, c) = s.memory(to + 1, c);
            break;
        }
        default:
            return;
        }
        F = s.memory(F0, c) + s.tangent(c) * (xn - s.memory(X0, c));
    }
}

}  // namespace

std::int32_t SHEAR_RULE_INIT_2(const std::int32_t& flag, const ElementData& element, ShearSpringState& spring)
{
    SpringParams& p = spring.params;
    if (!spring.params_set) {
        p = spring_params(element);
        spring.params_set = 1;
    }
    if (p.AK_1 <= 0.0) p.AK_1 = 1.0;
    if (p.AK_2 <= 0.0) p.AK_2 = p.AK_1;
    if (p.Q_2 <= p.Q_1) p.Q_2 = p.Q_1;
    p.ANP = p.Q_1 / p.AK_1;
    p.AQPV = (p.Q_2 - p.Q_1) / p.AK_2 + p.ANP;
    for (int c = 1; c <= 2; ++c) {
        spring.state(c) = 10;
        spring.memory(XT, c) = p.ANP;
        spring.memory(FT, c) = p.Q_1;
        spring.memory(X0, c) = -p.ANP;
        spring.memory(F0, c) = -p.Q_1;
        spring.memory(XA, c) = -p.AQPV;
        spring.memory(FA, c) = -p.Q_2;
        spring.memory(XB, c) = p.AQPV;
        spring.memory(FB, c) = p.Q_2;
    }
    spring.tangent(1) = flag == 2 ? 0.0 : p.AK_1;
    spring.tangent(2) = flag == 1 ? 0.0 : p.AK_1;
    return flag;
}

void SHEAR_RULE_TRILINEAR_STEP(const int& c, ShearSpringState& spring, double& F, const double& dx,
                               const double& x)
{
    ShearSpringState& s = spring;
    const SpringParams& p = s.params;
    const std::int32_t st = s.state(c);
    const double sigma = sign_of(st);
    const std::int32_t m = st < 0 ? -st : st;
    const double xn = x + dx;

    if (static_cast<double>(st) * dx >= 0.0) {
        load_on(c, s, F, xn);
        return;
    }
    const int sg = st > 0 ? 1 : -1;
    switch (m) {
    case 10:
    case 12:
    case 21:
    case 13:
    case 31: {
        std::swap(s.memory(XT, c), s.memory(X0, c));
        std::swap(s.memory(FT, c), s.memory(F0, c));
        if (m == 10) s.state(c) = -st;
        else if (m == 12) s.state(c) = -21 * sg;
        else if (m == 21) s.state(c) = -12 * sg;
        else if (m == 13) s.state(c) = -31 * sg;
        else s.state(c) = -13 * sg;
        // A reversal large enough to pass the new target in the same step
        // follows the skeleton at once rather than running on the elastic
        // line beyond it.
        load_on(c, s, F, xn);
        return;
    }
    case 2:
    case 3: {
        s.memory(F0, c) = s.memory(F0, c) + s.tangent(c) * (x - s.memory(X0, c));
        s.memory(X0, c) = x;
        if (m == 2) {
            s.memory(XA, c) = s.memory(XT, c);
            s.memory(FA, c) = s.memory(FT, c);
            s.state(c) = -12 * sg;
            const double sn = -sigma;
            s.memory(XB, c) = s.memory(XA, c) + 2.0 * sn * p.AQPV;
            s.memory(FB, c) = s.memory(FA, c) + 2.0 * sn * p.Q_2;
        } else {
            s.state(c) = -13 * sg;
        }
        const double sn = -sigma;
        s.memory(XT, c) = x + 2.0 * sn * p.ANP;
        s.memory(FT, c) = s.memory(F0, c) + 2.0 * sn * p.Q_1;
        s.tangent(c) = p.AK_1;
        // The reversing step unloads on the elastic line from the reversal
        // point, not on the tangent of the branch it left; one that passes
        // the elastic range's target goes on along the next branch.
        F = s.memory(F0, c) + p.AK_1 * dx;
        load_on(c, s, F, xn);
        return;
    }
    default:
        return;
    }
}

double SHEAR_BRANCH_FORCE(const int& c, const int&, const ShearSpringState& spring, const double& d)
{
    return spring.memory(F0, c) + spring.tangent(c) * (d - spring.memory(X0, c));
}

namespace {

// flag: 0 both, 1 y, 2 z, 3 the axial component in the y words.
void trilinear_form(int flag, ShearSpringState& s, const ElementData& element, Vec1<const double> du,
                    Vec1<const double> d)
{
    // A history may start at full value: the first call sets the initial
    // state and takes its step from there, as every later call does.
    if (s.state(1) == 0 && s.state(2) == 0) SHEAR_RULE_INIT_2(flag == 3 ? 1 : flag, element, s);
    if (flag == 3) {
        SHEAR_RULE_TRILINEAR_STEP(1, s, s.axial_force, relative_component(du, 1), relative_component(d, 1));
        return;
    }
    for (int c = 1; c <= 2; ++c) {
        if (flag != 0 && flag != c) continue;
        SHEAR_RULE_TRILINEAR_STEP(c, s, s.force(c), relative_component(du, c + 1), relative_component(d, c + 1));
    }
}

}  // namespace

void SHEAR_RULE_TRILINEAR_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                             Vec1<const double> d)
{
    trilinear_form(0, spring, element, du, d);
}
void SHEAR_RULE_TRILINEAR_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                            Vec1<const double> d)
{
    trilinear_form(1, spring, element, du, d);
}
void SHEAR_RULE_TRILINEAR_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                            Vec1<const double> d)
{
    trilinear_form(2, spring, element, du, d);
}
void SHEAR_RULE_TRILINEAR_X(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                            Vec1<const double> d)
{
    trilinear_form(3, spring, element, du, d);
}

}  // namespace dyn
