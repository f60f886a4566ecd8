// structure/elements/rubber_laws.cpp
#include "structure/elements/rubber_laws.h"

#include <algorithm>
#include <cmath>

#include "structure/casefiles/message_log.h"

namespace dyn {

void STRAIN_FUNCTION(double& value, const double& g, const double& c1, const double& c2, const double& c3,
                     const double& c4, const double& c5, const double& c6)
{
    if (c1 != 0.0) {
        value = c1 + g * (c2 + g * (c3 + g * (c4 + g * (c5 + g * c6))));
        return;
    }
    value = c2 * std::pow(g, c3);
}

void TABLE_INTERVAL(int& row, const double& gamma, const int& s, const IsolationRecord& table, const int& d,
                    int& beyond)
{
    IsolationRecord& t = const_cast<IsolationRecord&>(table);
    const int rows = std::max(1, std::min<int>(t.entry_count(d), IsolationRecord::kEntries));
    const int start = std::max(1, std::min(s, rows));
    const int m = t.entry_switch(d, start);
    const int last = std::max(start, std::min(start + m - 1, rows));
    beyond = 1;
    row = last;
    if (m < 1) return;
    for (int e = start; e <= last; ++e) {
        if (t.entry_value(1, d, e) >= gamma) {
            row = e;
            beyond = 0;
            return;
        }
    }
}

double property_at(const IsolationRecord& table, int d, int g, double gamma, int family, const char* label)
{
    IsolationRecord& t = const_cast<IsolationRecord&>(table);
    const int groups = t.active_count(d);
    const int s = (g >= 1 && g <= groups) ? t.active_list(d, g) : 1;
    int row = 0, beyond = 0;
    TABLE_INTERVAL(row, gamma, s, table, d, beyond);
    if (beyond != 0 && family != 0) {
        log_text(family == 1 ? "注意　高減衰積層ゴムの履歴で想定したせん断ひずみを超えました。"
                             : "注意　鉛プラグ入りの履歴で想定したせん断ひずみを超えました。");
        log_format("(A,A,F12.4)", "      履歴が適切でない場合があります。", label, gamma);
    }
    double v = 0.0;
    STRAIN_FUNCTION(v, gamma, t.entry_value(2, d, row), t.entry_value(3, d, row), t.entry_value(4, d, row),
                    t.entry_value(5, d, row), t.entry_value(6, d, row), t.entry_value(7, d, row));
    return v;
}

void RUBBER_BILINEAR_PARAMETERS(double& k1, double& k2, double& Qy, const IsolationRecord& table,
                                const double& Hr, const double& D, const int& d, const double& x_max,
                                const double& F_max, const double& Kd, const double& Qd, const double& ratio,
                                const double& sum_abs_cos, const double& sum_cos2)
{
    if (d < 1 || d > table.device_count) return;
    const int category = const_cast<IsolationRecord&>(table).device_integer(d);
    const double gamma = x_max / Hr;
    // Categories 2 and 3 of each family have no rebuild of their own: their
    // values stay as they are.
    const int within = (category - 1) % 10 + 1;
    if (within == 2 || within == 3) return;
    if (category >= 11 && category <= 20) {
        const double Geq = property_at(table, d, 1, gamma, 1, "  Geq  γ=");
        const double heq = property_at(table, d, 2, gamma, 1, "  heq  γ=");
        const double u0 = property_at(table, d, 3, gamma, 1, "  u  γ=");
        const double Keq = Geq * PI_RUBBER * (D / 2) * (D / 2) / Hr;
        double u = u0;
        // 2u = π heq makes K1 0/0: u is moved off it in steps of 2 %.
        for (int i = 1; i <= 25 && std::abs(2 * u - PI_RUBBER * heq) <= 0.001; ++i)
            u = static_cast<double>(1.0f + 0.02f * static_cast<float>(i)) * u0;
        const double K2 = (1 - u) * Keq;
        double K1 = (2 * u - (1 - u) * PI_RUBBER * heq) * Keq / std::abs(2 * u - PI_RUBBER * heq);
        if (K1 > 10 * K2) K1 = 10 * K2;
        Qy = std::abs(u * F_max * K1 / (K1 - K2));
        k1 = K1 / sum_cos2;
        k2 = K2 / sum_cos2;
        if (k2 > k1)
            log_format("(A,A,2E14.4)", "免震装置のせん断ひずみが大きすぎて、", "第一剛性が第二剛性より小さくなっている。",
                       k1, k2);
        return;
    }
    if (category >= 21 && category <= 30) {
        const double Ck = property_at(table, d, 1, gamma, 2, "  Ck  γ=");
        const double Cq = property_at(table, d, 2, gamma, 2, "  Cq  γ=");
        k2 = Ck * Kd / sum_cos2;
        k1 = ratio * k2;
        Qy = k1 * (Cq * Qd / sum_abs_cos) / (k1 - k2);
    }
}

void KIKUCHI_SHAPE_A(double& a, const double& u, const double& heq)
{
    const double beta = (2 * u - PI_RUBBER * heq) / (2 * u);
    const double m = std::abs(a);
    double x = (m > 10.0 && m < 20.0) ? a : (m >= 20.0 ? 20.0 : 80.0);
    for (int applied = 0; applied < 100; ++applied) {
        const double e = std::exp(-2 * x);
        const double step = -(1 - e - beta * x) / (2 * e - beta);
        if (std::abs(step) <= 0.0001) break;
        x += step;
    }
    a = x;
}

void KIKUCHI_PARAMETERS(const IsolationRecord& table, const double& Hr, const double&, const int& d,
                        const double& xm, const double& Fm, const double& Kd, const double& Qd,
                        const double& ratio, const double& sum_abs_cos, const double& sum_cos2, double& a,
                        double& b, double& c, double& u, double& n, double& a0, double& g1, double& g2)
{
    if (d < 1 || d > table.device_count) return;
    IsolationRecord& t = const_cast<IsolationRecord&>(table);
    const int category = t.device_integer(d);
    double gamma = xm / Hr;
    const int within = (category - 1) % 10 + 1;
    if (category >= 1 && category <= 30 && (category <= 10 || within == 2 || within == 3)) {
        u = property_at(table, d, 3, gamma, 0, "");
        return;
    }
    if (category >= 11 && category <= 20) {
        c = t.entry_value(2, d, 1);
        const double gamma0 = t.entry_value(3, d, 1);
        g1 = t.entry_value(4, d, 1);
        g2 = t.entry_value(5, d, 1);
        double heq = 0.0;
        if (gamma <= 0.0) {
            heq = property_at(table, d, 3, gamma0, 1, "  heq  γ=");
            u = property_at(table, d, 4, gamma0, 1, "  u  γ=");
            n = property_at(table, d, 5, gamma0, 1, "  N  γ=");
            KIKUCHI_SHAPE_A(a, u, heq);
            a0 = a;
            b = 0.0;
            gamma = 1.0;
        }
        heq = property_at(table, d, 3, gamma, 1, "  heq  γ=");
        u = property_at(table, d, 4, gamma, 1, "  u  γ=");
        n = property_at(table, d, 5, gamma, 1, "  N  γ=");
        if (gamma > gamma0) {
            a = a0;
            b = c * c * (PI_RUBBER * heq / u - 2 - (std::exp(-2 * a) - 1) * 2 / a);
        } else {
            KIKUCHI_SHAPE_A(a, u, heq);
            b = 0.0;
        }
        return;
    }
    if (category >= 21 && category <= 30) {
        g1 = t.entry_value(2, d, 1);
        g2 = t.entry_value(3, d, 1);
        n = 1.0;
        if (gamma <= 0.0) gamma = 1.0;
        const double Ck = property_at(table, d, 2, gamma, 0, "");
        const double Cq = property_at(table, d, 3, gamma, 0, "");
        const double k2 = Ck * Kd / sum_cos2;
        const double Qdp = Cq * Qd / sum_abs_cos;
        const double k1 = ratio * k2;
        const double heq = 2 * Qdp * (1 - Qdp / ((k1 - k2) * xm)) / (PI_RUBBER * Fm);
        u = Qdp / Fm;
        KIKUCHI_SHAPE_A(a, u, heq);
        b = 0.0;
        c = 0.0;
    }
}

void KIKUCHI_TANGENT(const int& selector, const int& branch, double& result, const double& x, const double& xm,
                     const double& Fm, const double& a, const double& b, const double& c, const double& u,
                     const double& n, const double& Fr, const double& xr, const double& u_loop,
                     const double& x_off)
{
    const double xbar = x / xm;
    const double S = u_loop * std::abs(Fr), d = std::abs(xr);
    const double s = branch == 1 ? 1.0 : -1.0;
    if (selector == 3) {
        const double y = 1 + s * xbar;
        result = (1 - u) * Fm * xbar + s * u * Fm * (1 - 2 * std::exp(-a * y) + b * y * std::exp(-c * y));
        return;
    }
    const double xt = selector == 1 ? x / d : (x - x_off) / d;
    const double y = 1 + s * xt;
    const double F1 = n != 0.0 ? 0.5 * (1 - u) * Fm * (n * std::pow(std::abs(xbar), n - 1) + 1) : (1 - u) * Fm;
    result = F1 / xm + (S / d) * (2 * a * std::exp(-a * y) + b * (1 - c * y) * std::exp(-c * y));
    if (selector == 1 && result <= 0.0)
        log_list(" 注意：せん断ばねの接線剛性が負勾配となっている。", " 履歴の追跡が適切でない場合があるので注意");
}

namespace {

// The band after a return to the elastic band: the larger force above.
void set_band(KikuchiLoop& r, double f1, double f2)
{
    r.upper = std::max(f1, f2);
    r.lower = std::min(f1, f2);
}

// Band rule B: the elastic line through (x0, F0) meets the upper second
// branch of the bilinear start at Fu; the band [Fu - 2 Qy, Fu] widened to
// take F0 in.
void bilinear_start_band(KikuchiLoop& r, double k1, double k2, double Qy, double x0, double F0)
{
    const double Fu = k1 != 0.0 ? k2 * ((F0 - Qy - x0 * k1 + (Qy / k1) * k2) / (k2 - k1) - Qy / k1) + Qy : F0;
    set_band(r, Fu - 2 * Qy, Fu);
    if (F0 > r.upper) r.upper = F0;
    if (F0 < r.lower) r.lower = F0;
}

double loop_line(const KikuchiLoop& r, double k1, double x0, double F0)
{
    const double P = r.u * r.Fm, S = (1 - r.u) * r.Fm / r.xm;
    return k1 != 0.0 ? P + S * (F0 - x0 * k1 - P) / (S - k1) : F0;
}

// What a piece of a step leaves: the part of the increment beyond the point
// where the law set its force to a fixed point, and that point's
// deformation (du 0: nothing left).
struct PieceRest {
    double du = 0.0, from = 0.0;
};

PieceRest kikuchi_piece(int32_t& state, const double& k1, const double& k2, const double& Qy, const double& du,
                        const double& x_start_in, KikuchiLoop& r, const IsolationRecord& table, const double& Hr,
                        const double& D, const int& device, const double& Kd, const double& Qd,
                        const double& ratio, const double& sac, const double& sc2)
{
    PieceRest rest;
    double x_start = x_start_in;
    auto all_into_record = [&](double xm, double Fm) {
        KIKUCHI_PARAMETERS(table, Hr, D, device, xm, Fm, Kd, Qd, ratio, sac, sc2, r.a, r.b, r.c, r.u, r.n, r.a0,
                           r.g1, r.g2);
    };
    if (state < 0) {
        r = KikuchiLoop{};
        r.tangent = k1;
        r.force = 0.0;
        r.upper = Qy;
        r.lower = -Qy;
        r.a = 8.0;
        r.Fm = Qy;
        r.xm = -Qy / k1;
        all_into_record(r.xm, r.Fm);
        r.xm = Qy / k1;
        r.u_loop = r.u;
        r.xr = r.xr_prev = Qy / k1;
        r.Fr = r.Fr_prev = Qy;
        r.x_off = 0.0;
        state = 0;
        x_start = 0.0;
    }
    const double k = r.tangent;
    const double Ft = r.force + k * du;
    const double x = x_start + du, x0 = x - du, F0 = Ft - k * du;
    auto gam = [&](double z) { return z / Hr; };
    auto reference = [&](double xp, double Fp) {
        r.xr_prev = r.xr;
        r.Fr_prev = r.Fr;
        r.xr = xp;
        r.Fr = Fp;
    };
    // Parameters at (p, q) for an inner loop: u into the loop scale, n
    // dropped, the amplitude kept.
    auto parameters_at = [&](double p, double q) {
        double u = 0.0, n = 0.0;
        KIKUCHI_PARAMETERS(table, Hr, D, device, p, q, Kd, Qd, ratio, sac, sc2, r.a, r.b, r.c, u, n, r.a0, r.g1,
                           r.g2);
        r.u_loop = u;
    };
    auto new_amplitude = [&](double xp, double Fp) {
        r.xm = std::abs(xp);
        r.Fm = std::abs(Fp);
        all_into_record(r.xm, r.Fm);
        r.u_loop = r.u;
    };
    // At a reversal beyond γ1: the start of the step is the new reference,
    // inside the amplitude an inner loop, beyond it a new amplitude.
    auto reversal_point = [&]() {
        reference(x0, F0);
        if (std::abs(F0) <= r.Fm) parameters_at(std::abs(x0), std::abs(F0));
        else new_amplitude(x0, F0);
    };
    auto tangent = [&](int selector, int branch) {
        double K = 0.0;
        KIKUCHI_TANGENT(selector, branch, K, x, r.xm, r.Fm, r.a, r.b, r.c, r.u, r.n, r.Fr, r.xr, r.u_loop, r.x_off);
        return K;
    };
    // The force the step reaches along a loop curve: the curve's own integral
    // of its tangent from the step's start, so that a step ends on the curve
    // whatever its length (the stored tangent alone would leave it on the
    // start's tangent line, far off a curve this strongly bent).
    auto curve_to = [&](int selector, int branch, double from, double from_force, double to) {
        const double S = r.u_loop * std::abs(r.Fr), d = std::abs(r.xr);
        const double s = branch == 1 ? 1.0 : -1.0;
        auto curve = [&](double z) {
            const double xbar = z / r.xm;
            const double power = std::copysign(std::pow(std::abs(xbar), r.n), xbar);
            const double skeleton = r.n != 0.0 ? 0.5 * (1 - r.u) * r.Fm * (power + xbar) : (1 - r.u) * r.Fm * xbar;
            const double y = 1 + s * (selector == 1 ? z / d : (z - r.x_off) / d);
            return skeleton + s * S * (r.b * y * std::exp(-r.c * y) - 2 * std::exp(-r.a * y));
        };
        return from_force + curve(to) - curve(from);
    };
    auto on_curve = [&](int selector, int branch, double from, double from_force) {
        return curve_to(selector, branch, from, from_force, x);
    };
    // Where the step's curve from its start reaches the force `level`, which
    // its end has passed: by bisection between the step's ends (the curve is
    // monotone over a step that passes a level on it).
    auto reach_on_curve = [&](int selector, int branch, double level) {
        const double towards = level > F0 ? 1.0 : -1.0;
        double lo = x0, hi = x;
        for (int i = 0; i < 200; ++i) {
            const double mid = lo + (hi - lo) / 2;
            if (mid == lo || mid == hi) break;
            const bool short_of = towards * (curve_to(selector, branch, x0, F0, mid) - level) < 0.0;
            (short_of ? lo : hi) = mid;
        }
        return hi;
    };
    // Where a straight line of slope `slope` from the step's start reaches
    // `level`, kept within the step.
    auto reach_on_line = [&](double slope, double level) {
        const double q = (level - F0) / slope;
        const double z = std::isfinite(q) ? x0 + q : x;
        return std::clamp(z, std::min(x0, x), std::max(x0, x));
    };
    // The part of the step beyond z is left for the branch the spring has
    // just taken at its fixed point.
    auto leave_from = [&](double z) {
        rest.du = x - z;
        rest.from = z;
    };
    // A reversal onto an inner loop curve: the whole step goes to that
    // curve's own state, which ends it at the fixed point the curve runs to
    // if the step passes it.
    auto turn_onto_inner_loop = [&]() {
        r.force = F0;
        leave_from(x0);
    };
    // The bilinear start yields (state `next`) where the line of slope
    // `slope` from the step's start reaches the band's edge; the rest of the
    // step runs on k2, and on the loop from γ2 if it passes it.
    auto yield_at = [&](double edge, double slope, int32_t next) {
        leave_from(reach_on_line(slope, edge));
        r.force = edge;
        r.tangent = k2;
        state = next;
    };
    // A reversal from the bilinear start's yielding branch: the whole step
    // unloads on k1 from its start, and yields again (state `next`) where it
    // passes the band's far edge.
    auto unload = [&](int32_t next) {
        r.force = F0 + k1 * du;
        const double edge = next == 1 ? r.upper : r.lower;
        if (next == 1 ? r.force >= edge : r.force <= edge) yield_at(edge, k1, next);
    };
    auto secant_slope = [&]() { return std::abs(r.xb - x0) < 0.0001 ? 10000.0 : (r.upper - F0) / (r.xb - x0); };
    r.force = Ft;
    switch (state) {
    case 1:
        if (du >= 0.0) {
            if (gam(x) >= r.g2) {
                // The loop starts where the strain passes γ2, within the step.
                const double xs = std::clamp(r.g2 * Hr, std::min(x0, x), std::max(x0, x));
                const double Fs = F0 + k * (xs - x0);
                reference(xs, Fs);
                if (std::abs(Fs) > r.Fm) {
                    r.xm = std::abs(xs);
                    r.Fm = std::abs(Fs);
                    all_into_record(r.xm, r.Fm);
                }
                r.tangent = tangent(1, 1);
                r.force = on_curve(1, 1, xs, Fs);
                state = 3;
            }
        } else if (gam(x0) > r.g1) {
            reversal_point();
            r.tangent = tangent(1, 2);
            r.force = on_curve(1, 2, x0, F0);
            state = 4;
        } else {
            r.tangent = k1;
            if (std::abs(gam(x0)) > r.g1) {
                const double P = r.u * r.Fm, S = (1 - r.u) * r.Fm / r.xm;
                const double I = k1 != 0.0 ? P - S * P / (S - k1) : 0.0;
                set_band(r, F0, loop_line(r, k1, x0, F0) - 2 * I);
            } else {
                bilinear_start_band(r, k1, k2, Qy, x0, F0);
            }
            state = 0;
            unload(2);
        }
        return rest;
    case 2:
        if (du <= 0.0) {
            if (gam(x) <= -r.g2) {
                // The loop starts where the strain passes γ2, within the step.
                const double xs = std::clamp(-r.g2 * Hr, std::min(x0, x), std::max(x0, x));
                const double Fs = F0 + k * (xs - x0);
                reference(xs, Fs);
                if (std::abs(Fs) > r.Fm) {
                    r.xm = std::abs(xs);
                    r.Fm = std::abs(Fs);
                    all_into_record(r.xm, r.Fm);
                }
                r.tangent = tangent(1, 2);
                r.force = on_curve(1, 2, xs, Fs);
                state = 4;
            }
        } else if (gam(x0) < -r.g1) {
            reversal_point();
            r.tangent = tangent(1, 1);
            r.force = on_curve(1, 1, x0, F0);
            state = 3;
        } else if (std::abs(gam(x0)) > r.g1) {
            r.tangent = k1;
            set_band(r, F0, loop_line(r, k1, x0, F0));
            r.force = F0 + k1 * du;
            state = 6;
        } else {
            r.tangent = k1;
            bilinear_start_band(r, k1, k2, Qy, x0, F0);
            state = 0;
            unload(1);
        }
        return rest;
    case 3:
    case 4: {
        const bool upper_curve = state == 3;
        r.tangent = tangent(1, upper_curve ? 1 : 2);
        r.force = on_curve(1, upper_curve ? 1 : 2, x0, F0);
        if (upper_curve ? du < 0.0 : du > 0.0) {
            if (upper_curve ? gam(x0) > r.g1 : gam(x0) < -r.g1) {
                reversal_point();
                r.tangent = tangent(1, upper_curve ? 2 : 1);
                r.force = on_curve(1, upper_curve ? 2 : 1, x0, F0);
                state = upper_curve ? 4 : 3;
            } else {
                r.xa = x0;
                r.Fa = F0;
                r.x_off = x0 + r.xr;
                state = upper_curve ? 5 : 6;
                turn_onto_inner_loop();
            }
        }
        return rest;
    }
    case 5:
    case 6: {
        const bool down = state == 5;
        r.tangent = tangent(2, down ? 2 : 1);
        r.force = on_curve(2, down ? 2 : 1, x0, F0);
        if (down ? (du <= 0.0 && r.force <= r.Fr) : (du >= 0.0 && r.force >= r.Fr)) {
            leave_from(reach_on_curve(2, down ? 2 : 1, r.Fr));
            r.force = r.Fr;
            std::swap(r.xr, r.xr_prev);
            std::swap(r.Fr, r.Fr_prev);
            parameters_at(std::abs(r.xr), std::abs(r.Fr));
            r.x_off = 0.0;
            r.tangent = tangent(1, down ? 2 : 1);
            state = down ? 4 : 3;
        } else if (down ? du > 0.0 : du < 0.0) {
            r.xb = x0;
            r.upper = F0;
            r.x_off = x0 - r.xr;
            state = down ? 8 : 7;
            turn_onto_inner_loop();
        }
        return rest;
    }
    case 7:
    case 8: {
        const bool down = state == 7;
        r.tangent = tangent(2, down ? 2 : 1);
        r.force = on_curve(2, down ? 2 : 1, x0, F0);
        if (down ? (du <= 0.0 && r.force <= r.Fa) : (du >= 0.0 && r.force >= r.Fa)) {
            leave_from(reach_on_curve(2, down ? 2 : 1, r.Fa));
            r.force = r.Fa;
            parameters_at(std::abs(r.xr), std::abs(r.Fr));
            r.x_off = 0.0;
            r.tangent = tangent(1, down ? 2 : 1);
            state = down ? 4 : 3;
        } else if (down ? du > 0.0 : du < 0.0) {
            const double reach = (x - r.x_off) / std::abs(r.xr);
            if (std::abs(r.xb - r.xa) / Hr <= 0.5 || (down ? reach >= 0.5 : reach <= -0.5)) {
                const double Fb = r.upper;
                r.lower = F0;
                r.tangent = secant_slope();
                const double along = F0 + r.tangent * du;
                if (down ? along < Fb : along > Fb) {
                    r.force = along;
                    r.x_off = 0.0;
                    state = down ? 9 : 10;
                } else {
                    leave_from(reach_on_line(r.tangent, Fb));
                    r.force = Fb;
                    r.x_off = r.xa + r.xr;
                    r.tangent = tangent(2, down ? 1 : 2);
                    state = down ? 6 : 5;
                }
            } else {
                r.x_off = r.xr + x0;
                r.xa = x0;
                r.Fa = F0;
                state = down ? 6 : 5;
                turn_onto_inner_loop();
            }
        }
        return rest;
    }
    case 9:
    case 10: {
        const bool up = state == 9;
        if (up ? (du <= 0.0 && Ft <= r.lower) : (du >= 0.0 && Ft >= r.lower)) {
            leave_from(reach_on_line(k, r.lower));
            r.force = r.lower;
            r.x_off = r.xb - r.xr;
            r.tangent = tangent(2, up ? 2 : 1);
            state = up ? 7 : 8;
        } else if (up ? (du > 0.0 && Ft >= r.upper) : (du < 0.0 && Ft <= r.upper)) {
            leave_from(reach_on_line(k, r.upper));
            r.force = r.upper;
            r.x_off = r.xa + r.xr;
            r.tangent = tangent(2, up ? 1 : 2);
            state = up ? 6 : 5;
        }
        return rest;
    }
    default:
        if (du > 0.0 && Ft >= r.upper) yield_at(r.upper, k, 1);
        else if (du <= 0.0 && Ft <= r.lower) yield_at(r.lower, k, 2);
        return rest;
    }
}

}  // namespace

void KIKUCHI_SPRING_STEP(int32_t& state, const double& k1, const double& k2, const double& Qy, const double& du,
                         const double& x_start, KikuchiLoop& r, const IsolationRecord& table, const double& Hr,
                         const double& D, const int& device, const double& Kd, const double& Qd,
                         const double& ratio, const double& sac, const double& sc2)
{
    // A piece that ends on a fixed point of the law (the return to a
    // reference or to an inner loop's start, a secant's end) hands the rest
    // of the step to the branch it takes there, so that the step ends on the
    // law; each further piece runs on in the step's direction.
    double d = du, from = x_start;
    for (int pass = 0; pass < 8; ++pass) {
        const PieceRest left = kikuchi_piece(state, k1, k2, Qy, d, from, r, table, Hr, D, device, Kd, Qd, ratio,
                                             sac, sc2);
        if (!(du > 0.0 ? left.du > 0.0 : left.du < 0.0)) return;
        d = left.du;
        from = left.from;
    }
}

}  // namespace dyn
