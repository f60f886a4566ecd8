/*
 * Scales a mode to a given drift and sums its modal mass, sweeps a Maxwell damper over a one-mass
 * frame, splits spring and dashpot over devices, and writes the sweep out as CSV. These steps
 * share no state, so the caller carries results from one to the next. The sweep alone uses the
 * cubic solver and takes its refusal as an overdamped point. Apart from the sweep, each status
 * starts at 1, so an early return already reports failure.
 */
#include "modelwork/control/velocity_damper.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

#include "platform/recio/recio.h"

namespace mw {

namespace {

constexpr double pi = 3.14159265358979323846;

// The complex pair of s^3 + a2 s^2 + a1 s + a0 = 0 by Cardano's rule; false
// when all three roots are real.
bool complex_pair(double a2, double a1, double a0, double& re, double& im)
{
    // Shifting s by a2 / 3 removes the square term and leaves y^3 + 3Q y + q = 0. For a2 = a1 = a0
    // = 1, Q = 2/9 and q = 20/27, which ends in re = 0, im = 1, the pair of roots +-i.
    const double Q = (3 * a1 - a2 * a2) / 9;
    const double q = ((2 * a2 * a2 - 9 * a1) * a2 + 27 * a0) / 27;
    const double D = 4 * Q * Q * Q + q * q;
    if (!(D > 0)) return false;
    const double t = std::sqrt(D);
    const double u = std::cbrt((t - q) / 2);
    // The radicand is often negative; cbrt keeps its sign where pow would give NaN.
    const double w = std::cbrt(-(q + t) / 2);
    re = -(u + w) / 2 - a2 / 3;
    im = std::abs(u - w) * std::sqrt(3.0) / 2;
    // Rounding can make u equal w although D is positive; refusing im = 0 keeps the caller from
    // dividing by it.
    return im > 0;
}

} // namespace

double modal_mass_at_drift(std::span<double> shape, std::span<const double> mass, int i_node,
                           int j_node, int direction, int& status)
{
    return modal_mass_at_drift(shape, mass, i_node, j_node, direction, direction, 1.0, status);
}

double modal_mass_at_drift(std::span<double> shape, std::span<const double> mass, int i_node, int j_node,
                           int device_direction, int frame_direction, double drift, int& status)
{
    status = 1;
    const int nodes = static_cast<int>(mass.size());
    const auto slot = [](int node, int d) { return static_cast<size_t>(3 * (node - 1) + d - 1); };
    const auto is_direction = [](int d) { return d >= 1 && d <= 3; };
    if (!is_direction(device_direction) || !is_direction(frame_direction) || i_node < 1 || j_node < 1 ||
        i_node > nodes || j_node > nodes || shape.size() < 3 * mass.size())
        return 0;
    // The absolute value keeps the sign of the shape whichever node moves further.
    const double delta = std::abs(shape[slot(i_node, device_direction)] - shape[slot(j_node, device_direction)]);
    if (!(delta > 0)) return 0;
    const double factor = drift / delta;
    // Scaling comes before the sum, so the mass grows with factor squared. End values 0.1 and 0.3
    // with drift 2 give factor 10, hence 1 and 3; masses of 5 at each then sum to 50.
    for (double& v : shape.first(3 * mass.size())) v *= factor;
    double sum = 0;
    for (int k = 1; k <= nodes; ++k) {
        const double s = shape[slot(k, frame_direction)];
        sum += mass[static_cast<size_t>(k - 1)] * s * s;
    }
    status = 0;
    return sum;
}

DamperSweep maxwell_damper_sweep(double M, double K, double omega, double N, int n,
                                 double initial, double increment, int& status)
{
    DamperSweep r;
    status = 0;
    // The negated comparisons also reject NaN.
    if (!(M > 0) || !(K > 0) || !(omega > 0) || !(N >= 0) || n < 1) {
        status = 1;
        return r;
    }
    const double Kd = N * K;
    const double frame_period = 2 * pi * std::sqrt(M / K);
    r.shortest = 10000;
    double best = 0;
    bool any = false;
    r.points.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        DamperSweepPoint& p = r.points[static_cast<size_t>(i)];
        p.value = initial + i * increment;
        const double c = p.value * omega * M;
        double re = 0, im = 0;
        // This test must come first, because the cubic's coefficients divide by c. A negative
        // damper value lands here too.
        if (!(c > 0) || Kd == 0) {
            // No dashpot, or no spring to drive it: the frame on its own.
            p.zeta = 0;
            p.period = frame_period;
        } else if (complex_pair(Kd / c, (K + Kd) / M, K * Kd / (M * c), re, im)) {
            // The modulus of the root is rho, so roots -3 +- 4i give rho 5, zeta 0.6 and period 2
            // pi / 4.
            const double rho = std::hypot(re, im);
            p.zeta = -re / rho;
            // The damped period: 2 pi over the imaginary part of the root.
            p.period = 2 * pi / im;
        } else {
            p.zeta = 1;
            p.period = 0;
            p.oscillates = false;
            ++r.overdamped;
        }
        // Overdamped points are kept out, or their zeta of 1 would always win. If no point exceeds
        // 0, the optimum fields stay 0.
        if (p.oscillates && p.zeta > best) {
            best = p.zeta;
            r.h = p.zeta;
            r.cd = c;
            r.hd = p.value;
            r.period_with_damper = p.period;
        }
        if (p.oscillates) {
            any = true;
            if (p.period > r.longest) r.longest = p.period;
            if (p.period < r.shortest) r.shortest = p.period;
        }
    }
    if (!any) r.shortest = 0;
    return r;
}

DamperDevice damper_per_device(const DamperDeviceInput& in, int& status)
{
    DamperDevice d;
    status = 1;
    if (in.concentrated < 1 && !in.several_stories) return d;
    // D may be 0 here; G of at least 1 keeps the divisor of r positive.
    if (in.several_stories && (in.distributed < 1 || in.concentrated < 0)) return d;
    double F = in.N * in.K;
    if (in.several_stories) {
        const double r = double(in.distributed) / double(in.concentrated + in.distributed);
        F = F * in.distributed * r;
        d.cd = in.distributed * in.cd * r;
    } else {
        F = F / in.concentrated;
        d.cd = in.cd / in.concentrated;
    }
    // A brace in series: 1/F' = 1/F - 1/Kb, so the device alone is stiffer.
    if (in.brace != 0) F = in.brace - F != 0 ? F * in.brace / (in.brace - F) : -1;
    d.stiffness = F;
    status = F > 0 && std::isfinite(F) ? 0 : 2;
    return d;
}

void WRITE_DAMPER_SWEEP_CSV(const std::string& path, const DamperSweep& sweep, int& status)
{
    constexpr int CSV_UNIT = 20;
    status = 1;
    std::string p = path;
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(CSV_UNIT, p, o).ok()) return;
    try {
        recio::write(CSV_UNIT, "(A)", "速度比例型制振装置の骨組減衰定数計算");
        recio::write(CSV_UNIT, "(7A)", "No.ステップ", ",", "TMDの減衰定数hd", ",", "骨組の減衰定数hf", ",",
                     "固有周期比T");
        for (std::size_t i = 0; i < sweep.points.size(); ++i) {
            const DamperSweepPoint& q = sweep.points[i];
            recio::write(CSV_UNIT, "(I10,3(A,F16.6))", int32_t(i + 1), ",", q.value, ",", q.zeta, ",", q.period);
        }
    } catch (const recio::Error&) {
        recio::try_close(CSV_UNIT, recio::Dispose::Delete);
        return;
    }
    // Success is reported only once the close has succeeded, as it can still fail after the last
    // write.
    if (recio::try_close(CSV_UNIT).ok()) status = 0;
}

void AXIS_FLOOR(const double& value, const double& step, double& result)
{
    result = 0;
    if (!(value > 0) || !(step > 0)) return;
    for (int k = 1; k <= 999; ++k)
        if (k * step >= value) {
            // A value on a grid line drops a full step: 25 by 10 gives 20, but 20 by 10 gives 10.
            result = std::max((k - 1) * step, 0.0);
            return;
        }
    result = 1000 * step;
}

} // namespace mw
