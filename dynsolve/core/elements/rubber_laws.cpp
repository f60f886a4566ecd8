// dynsolve/core/elements/rubber_laws.cpp
#include "dynsolve/core/elements/rubber_laws.h"

#include <algorithm>
#include <cmath>

#include "dynsolve/core/log/message_log.h"

namespace dyn {

// Turns the shear strain reached by a rubber bearing into the parameters of its spring laws.
// RUBBER_BILINEAR_PARAMETERS picks the device family and asks property_at for each
// strain-dependent property, which finds a row through TABLE_INTERVAL and evaluates it here. The
// resulting stiffnesses and yield force are per spring. KIKUCHI_SHAPE_A stands apart and solves
// for a loop shape from u and heq alone.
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
    // The cast serves accessors that are not const; the table is only read.
    IsolationRecord& t = const_cast<IsolationRecord&>(table);
    const int rows = std::max(1, std::min<int>(t.entry_count(d), IsolationRecord::kEntries));
    const int start = std::max(1, std::min(s, rows));
    const int m = t.entry_switch(d, start);
    // Keeps the group inside the device's rows: start 4 with 3 entries ends on row 6, or on row 5
    // if the device has only 5 rows.
    const int last = std::max(start, std::min(start + m - 1, rows));
    beyond = 1;
    row = last;
    if (m < 1) return;
    for (int e = start; e <= last; ++e) {
        // Breakpoints must ascend within a group. With 0.5, 1.0 and 2.0, a strain of 1.0 takes the
        // second row, and 2.5 leaves the third row with beyond 1.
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
    // A group number outside the active list falls back to row 1.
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
        // At the cap K1 - K2 is 9 K2, so u = 0.3 and F_max = 90 give Qy = 30.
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
        // Zero is also a root, hence the distant start. For β = 0.05 a start at 80 steps by -60 to
        // 20, where the next step is negligible.
        const double step = -(1 - e - beta * x) / (2 * e - beta);
        if (std::abs(step) <= 0.0001) break;
        x += step;
    }
    a = x;
}

}  // namespace dyn
