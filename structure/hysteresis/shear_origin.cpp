// structure/hysteresis/shear_origin.cpp
#include "structure/hysteresis/shear_origin.h"

#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

enum Word { FU = 1, DU };

}  // namespace

void SHEAR_RULE_7_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x)
{
    ShearSpringState& s = spring;
    const SpringParams& p = s.params;
    const double K1 = p.AK_1, K2 = p.AK_2, K3 = p.AK_3, Q1 = p.Q_1, Q2 = p.Q_2, Q3 = p.ALFA;
    const double Kf = ORIGIN_FLAT_STIFFNESS;
    const double F = s.force(c), K = s.tangent(c);
    const double Ft = F + K * dx;
    std::int32_t& st = s.state(c);
    std::int32_t& bu = s.word(c);
    double& fu = s.memory(FU, c);

    auto stay = [&] { s.force(c) = Ft; };
    auto onto = [&](std::int32_t to, double Kx, double L, double sg) {
        st = to;
        s.force(c) = sg * L + finite_quotient(Ft - sg * L, K, 0.0) * Kx;
        s.tangent(c) = Kx;
    };
    auto unload = [&](std::int32_t to) {
        const std::int32_t from = st;
        fu = F;
        s.memory(DU, c) = x;
        bu = from == 7 ? 5 : (from == 8 ? 6 : from);
        s.tangent(c) = finite_quotient(F, x, K1);
        s.force(c) = F + s.tangent(c) * dx;
        st = to;
        if (from == 1) log_format("(3F12.4)", s.tangent(c), dx, s.tangent(c) * dx);
    };

    switch (st) {
    case 0:
        if (dx <= 0.0) (Ft > -Q1) ? stay() : onto(3, K2, Q1, -1.0);
        else (Ft < Q1) ? stay() : onto(1, K2, Q1, 1.0);
        return;
    case 1:
        if (dx <= 0.0) unload(5);
        else (Ft < Q2) ? stay() : onto(2, K3, Q2, 1.0);
        return;
    case 2:
        if (dx <= 0.0) unload(5);
        else (Q3 > 0.0 && Ft >= Q3) ? onto(7, Kf, Q3, 1.0) : stay();
        return;
    case 3:
        if (dx >= 0.0) unload(6);
        else (Ft > -Q2) ? stay() : onto(4, K3, Q2, -1.0);
        return;
    case 4:
        if (dx >= 0.0) unload(6);
        else (Q3 > 0.0 && Ft <= -Q3) ? onto(8, Kf, Q3, -1.0) : stay();
        return;
    case 7:
        if (dx > 0.0) s.force(c) = F + Kf * dx;
        else unload(5);
        return;
    case 8:
        if (dx < 0.0) s.force(c) = F + Kf * dx;
        else unload(6);
        return;
    case 5:
        if (dx >= 0.0) {
            if (Ft < fu) return stay();
            if (bu == 1) onto(1, K2, fu, 1.0);
            else if (bu == 2) onto(2, K3, fu, 1.0);
            else onto(7, Kf, fu, 1.0);
        } else {
            if (Ft > -fu) return stay();
            if (bu == 1) onto(3, K2, fu, -1.0);
            else if (bu == 2) onto(4, K3, fu, -1.0);
            else onto(8, Kf, fu, -1.0);
        }
        return;
    case 6:
        // Fu is negative here; its magnitude is the level.
        if (dx <= 0.0) {
            if (Ft > fu) return stay();
            if (bu == 3) onto(3, K2, -fu, -1.0);
            else if (bu == 4) onto(4, K3, -fu, -1.0);
            else if (bu == 6) onto(8, Kf, -fu, -1.0);
            else stay();
        } else {
            if (Ft < -fu) return stay();
            if (bu == 3) onto(1, K2, -fu, 1.0);
            else if (bu == 4) onto(2, K3, -fu, 1.0);
            else onto(7, Kf, -fu, 1.0);
        }
        return;
    default:
        return;
    }
}

namespace {

void start(ShearSpringState& s, int c, const SpringParams& p)
{
    s.state(c) = 0;
    s.word(c) = 0;
    s.tangent(c) = p.AK_1;
    s.force(c) = 0.0;
}

void form(int flag, ShearSpringState& s, const ElementData& element, Vec1<const double> du, Vec1<const double> d)
{
    const SpringParams& p = own_spring_params(s, element);
    if (flag == 0 && s.state(1) == -1 && s.state(2) == -1) {
        start(s, 1, p);
        start(s, 2, p);
        s.axial_force = 0.0;
    } else if (flag != 0 && s.state(flag) == -1) {
        start(s, flag, p);
    }
    for (int c = 1; c <= 2; ++c) {
        if (flag != 0 && flag != c) continue;
        SHEAR_RULE_7_STEP(s, c, relative_component(du, c + 1), relative_component(d, c + 1));
    }
}

}  // namespace

void SHEAR_RULE_7_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                     Vec1<const double> d)
{
    form(0, spring, element, du, d);
}
void SHEAR_RULE_7_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                    Vec1<const double> d)
{
    form(1, spring, element, du, d);
}
void SHEAR_RULE_7_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                    Vec1<const double> d)
{
    form(2, spring, element, du, d);
}

}  // namespace dyn
