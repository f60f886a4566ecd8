// structure/hysteresis/shear_origin.cpp
#include "structure/hysteresis/shear_origin.h"

#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

enum Word { FU = 1, DU };

}  // namespace

void SHEAR_RULE_7_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x,
                       const OriginRuleForm& form)
{
    if (dx == 0.0 && !form.zero_moves) return;
    ShearSpringState& s = spring;
    const SpringParams& p = s.params;
    const double K1 = p.AK_1, K2 = p.AK_2, K3 = p.AK_3, Q1 = p.Q_1, Q2 = p.Q_2, Q3 = p.ALFA;
    const double Kf = ORIGIN_FLAT_STIFFNESS, Kr = form.return_flat;
    std::int32_t& st = s.state(c);
    std::int32_t& bu = s.word(c);
    double& fu = s.memory(FU, c);

    // One piece of the step on the branch the spring is on: d the piece,
    // y the deformation at its start. Returns the part of the piece beyond
    // the break point or line end it passed (0 when it passed none), which
    // the branch it reached takes next.
    auto piece = [&](double d, double y) -> double {
        const double F = s.force(c), K = s.tangent(c);
        const double Ft = F + K * d;
        double rest = 0.0;
        auto stay = [&] { s.force(c) = Ft; };
        // Onto slope Kx at level L on the side sg: the spring stops at the
        // level, and what the piece had beyond it goes on with Kx.
        auto onto = [&](std::int32_t to, double Kx, double L, double sg) {
            st = to;
            s.tangent(c) = Kx;
            rest = finite_quotient(Ft - sg * L, K, 0.0);
            s.force(c) = sg * L;
            // A tangent that points the wrong way leaves no part to carry
            // on; the piece then ends on Kx in one go.
            if (!(d > 0.0 ? rest > 0.0 : rest < 0.0)) {
                s.force(c) += rest * Kx;
                rest = 0.0;
            }
        };
        // Along the line through the origin and the step's start, which the
        // origin line's own state then takes the whole piece along.
        auto unload = [&](std::int32_t to) {
            const std::int32_t from = st;
            fu = F;
            s.memory(DU, c) = y;
            bu = from == 7 ? 5 : (from == 8 ? 6 : from);
            s.tangent(c) = finite_quotient(F, y, K1);
            st = to;
            if (from == 1 && form.log_unloading) log_format("(3F12.4)", s.tangent(c), d, s.tangent(c) * d);
            rest = d;
        };

        switch (st) {
        case 0:
            if (d <= 0.0) (Ft > -Q1) ? stay() : onto(3, K2, Q1, -1.0);
            else (Ft < Q1) ? stay() : onto(1, K2, Q1, 1.0);
            break;
        case 1:
            if (d <= 0.0) unload(5);
            else (Ft < Q2) ? stay() : onto(2, K3, Q2, 1.0);
            break;
        case 2:
            if (d <= 0.0) unload(5);
            else (Q3 > 0.0 && Ft >= Q3) ? onto(7, Kf, Q3, 1.0) : stay();
            break;
        case 3:
            if (d >= 0.0) unload(6);
            else (Ft > -Q2) ? stay() : onto(4, K3, Q2, -1.0);
            break;
        case 4:
            if (d >= 0.0) unload(6);
            else (Q3 > 0.0 && Ft <= -Q3) ? onto(8, Kf, Q3, -1.0) : stay();
            break;
        case 7:
            if (d > 0.0) stay();
            else unload(5);
            break;
        case 8:
            if (d < 0.0) stay();
            else unload(6);
            break;
        case 5:
            if (d >= 0.0) {
                if (Ft < fu) stay();
                else if (bu == 1) onto(1, K2, fu, 1.0);
                else if (bu == 2) onto(2, K3, fu, 1.0);
                else onto(7, Kr, fu, 1.0);
            } else {
                if (Ft > -fu) stay();
                else if (bu == 1) onto(3, K2, fu, -1.0);
                else if (bu == 2) onto(4, K3, fu, -1.0);
                else onto(8, Kr, fu, -1.0);
            }
            break;
        case 6:
            // Fu is negative here; its magnitude is the level.
            if (d <= 0.0) {
                if (Ft > fu) stay();
                else if (bu == 3) onto(3, K2, -fu, -1.0);
                else if (bu == 4) onto(4, K3, -fu, -1.0);
                else if (bu == 6) onto(8, Kr, -fu, -1.0);
                else stay();
            } else {
                if (Ft < -fu) stay();
                else if (bu == 3) onto(1, K2, -fu, 1.0);
                else if (bu == 4) onto(2, K3, -fu, 1.0);
                else onto(7, Kr, -fu, 1.0);
            }
            break;
        default:
            break;
        }
        return rest;
    };

    // Each piece after the first loads on in the step's direction, so no
    // later piece unloads; the skeleton and the origin line have at most
    // three ends to pass in one direction.
    double d = dx, y = x;
    for (int pass = 0; pass < 6; ++pass) {
        const double rest = piece(d, y);
        if (!(dx > 0.0 ? rest > 0.0 : rest < 0.0)) break;
        y += d - rest;
        d = rest;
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
