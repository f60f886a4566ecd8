/*
 * Computes the response of a frame with yielding hysteretic dampers, for one design or up to five
 * trial values, and writes the curves as CSV text. The input is checked first, then each curve
 * gets a period-displacement skeleton and a resonance response over rising ground acceleration.
 * Beyond yield the devices count with a secant stiffness and an equivalent damping. Displacements
 * are computed at the damper and divided by rho for output.
 */
#include "modelwork/control/hysteretic_damper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "modelwork/control/text_file.h"
#include "platform/recio/recio.h"

namespace mw {

namespace {

constexpr double pi = 3.14159265358979323846;

// S and J0 are 1 + J and J, or 1 and 0 with a rigid auxiliary, so S - J0 = 1 in both cases. That
// makes the secant ratio 1 / (S mu - J0) equal 1 at yield (mu = 1) and fall below 1 beyond it.
struct Device {
    double S, J0, A;
    bool stud;
    // Stiffness factor of the devices beyond yield at secant ratio r.
    double factor(double r, double xu, double xp) const
    {
        const double f = S / (xu * J0 * r + 1);
        return stud ? f : f * (A * S) / (xp * J0 * r + 1);
    }
};

} // namespace

HystereticCurves hysteretic_response_curves(const HystereticInput& in, int& status)
{
    HystereticCurves out;
    status = 0;
    const bool trial = in.trial == 1 || in.trial == 2;
    if (trial && (in.trials < 1 || in.trials > 5)) {
        status = 2;
        return out;
    }
    const int C = trial ? in.trials : 1;
    // A device count of zero or less is taken as one.
    const double L = in.devices > 0 ? in.devices : 1;
    // Written as negated comparisons so that a NaN is refused too.
    if (!(in.T > 0) || !(in.dx > 0) || !(in.x_max > 0) || !(in.da > 0) || !(in.rho > 0) ||
        in.n < 1 || in.m < 1 || !(in.J >= 0) || !(in.xi_p >= 0) || !(in.xi_u >= 0) || !(in.h >= 0) ||
        !(in.alpha_ratio >= 0)) {
        status = 1;
        return out;
    }
    const Device dev{1 + (in.rigid_auxiliary ? 0 : in.J), in.rigid_auxiliary ? 0 : in.J, in.alpha_ratio,
                     in.stud_column};
    const double R = 1 / in.rho, omega = 2 * pi / in.T;
    // Every curve's stiffness sum and yield displacement first: a bad trial
    // refuses the whole run before anything is computed.
    std::vector<double> Ps, Os;
    for (int c = 1; c <= C; ++c) {
        // Trial 1 varies the stiffness ratio, trial 2 the yield displacement. Initial 0.5 with
        // increment 0.25 gives 0.5, 0.75, 1.0 for three trials.
        const double tv = in.trial_initial + (c - 1) * in.trial_increment;
        Ps.push_back(L * (in.trial == 1 ? tv : in.beta));
        Os.push_back(in.trial == 2 ? tv : in.dm);
        if (!(Ps.back() >= 0) || !(Os.back() > 0)) {
            status = 1;
            return out;
        }
    }
    for (int c = 0; c < C; ++c) {
        const double P = Ps[static_cast<size_t>(c)], O = Os[static_cast<size_t>(c)];
        HystereticCurve cur;
        // In ductility terms a step is dx / O, so the curves of a yield-displacement trial still
        // advance by the same dx.
        const double dmu = in.dx / O;
        for (int j = 1; j <= in.n; ++j) {
            const double mu = j * dmu;
            if (O * mu > in.x_max) break;
            double teq = in.T / std::sqrt(1 + P);
            if (mu > 1) {
                // Example for a stud column with J = 0.5 and mu = 2: r = 1 / (3 - 0.5) = 0.4,
                // factor = 1.5 / 1.2 = 1.25, so the devices keep r * factor = 0.5 = 1 / mu of
                // their stiffness.
                const double r = 1 / (dev.S * mu - dev.J0);
                teq = in.T / std::sqrt(1 + P * r * dev.factor(r, 1, 1));
            }
            cur.period.push_back(teq);
            cur.skeleton_u.push_back(mu * R * O);
        }
        const double w1sq = omega * omega * (1 + P);
        // Keeps the elastic formula from dividing by zero; an undamped frame goes through the
        // search below whatever x0 is.
        const double hh = in.h != 0 ? in.h : 0.00001;
        for (int k = 1; k <= in.m; ++k) {
            const double a = k * in.da;
            // Resonance with the devices elastic: the static deflection over 2h.
            const double x0 = a / (2 * hh * w1sq);
            double x = x0, he = 0;
            if (in.h == 0 || x0 > O) {
                bool found = false;
                // Searches upwards from yield in steps of dx, so the response found is accurate to
                // about one step.
                x = O;
                for (int j = 1; j <= in.n && !found; ++j) {
                    x += in.dx;
                    if (x > in.x_max) break;
                    const double mu = x / O;
                    const double r = 1 / (mu * dev.S - dev.J0);
                    const double F = dev.factor(r, in.xi_u, in.xi_p);
                    const double d = P * r + 1 / F;
                    // With he as set below, the right side equals a / (2 (h + he) omega² (1 + P r
                    // F)): the elastic formula with secant stiffness and total damping. Both
                    // depend on x, so the first step that exceeds it is taken as the response.
                    if (x > (pi * a / (omega * omega)) / ((4 * P * r * (1 - r) + 2 * pi * in.h * d) * F)) {
                        he = 2 * P * r * (1 - r) / (pi * d);
                        found = true;
                    }
                }
                // No balance within n steps or x_max ends this curve; larger accelerations are not
                // tried, and the points found so far are kept.
                if (!found) break;
            }
            cur.accel.push_back(a);
            cur.damping.push_back(in.h + he);
            cur.response_u.push_back(x * R);
        }
        // The maxima run over all curves and must be taken before cur is moved away.
        for (double v : cur.period) out.max_period = std::max(out.max_period, v);
        for (double v : cur.skeleton_u) out.max_skeleton_u = std::max(out.max_skeleton_u, v);
        for (double v : cur.accel) out.max_accel = std::max(out.max_accel, v);
        for (double v : cur.damping) out.max_damping = std::max(out.max_damping, v);
        for (double v : cur.response_u) out.max_response_u = std::max(out.max_response_u, v);
        out.curves.push_back(std::move(cur));
    }
    return out;
}

void WRITE_HYSTERETIC_CSV(const std::string& path, const HystereticCurves& curves, int& status)
{
    constexpr int CSV_UNIT = 20;
    status = 1;
    std::string p = path;
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.empty()) return;
    // Pointers to members let one loop write the three sections, each naming its own abscissa and
    // displacement arrays.
    struct Section {
        const char* title;
        const char* name;   // the curve name after "No.k:"
        const std::vector<double> HystereticCurve::*x;
        const std::vector<double> HystereticCurve::*u;
    };
    const Section sections[] = {
        {"骨組骨格曲線", "固有周期(sec)", &HystereticCurve::period, &HystereticCurve::skeleton_u},
        {"周期外乱と最大応答", "周期外乱(gal)", &HystereticCurve::accel, &HystereticCurve::response_u},
        {"減衰定数と最大応答", "骨組減衰定数", &HystereticCurve::damping, &HystereticCurve::response_u},
    };
    std::vector<std::string> records;
    for (const Section& s : sections) {
        records.push_back(s.title);
        std::string heading = "No.ステップ,";
        // The heading names five curves however many were computed; the actual count follows at
        // its end, and the rows carry columns for the computed curves alone.
        for (int k = 1; k <= 5; ++k) heading += "No." + std::to_string(k) + ":" + s.name + ",変位(cm),";
        records.push_back(heading + recio::format("(I5)", int32_t(curves.curves.size())));
        std::size_t rows = 0;
        for (const HystereticCurve& c : curves.curves) rows = std::max(rows, (c.*s.x).size());
        for (std::size_t i = 0; i < rows; ++i) {
            std::string line = recio::format("(I10)", int32_t(i + 1));
            for (const HystereticCurve& c : curves.curves) {
                const std::vector<double>& x = c.*s.x;
                const std::vector<double>& u = c.*s.u;
                // Curves can end at different lengths; the longest sets the row count and shorter
                // ones are filled with 0.
                line += "," + recio::format("(F16.6)", i < x.size() ? x[i] : 0.0);
                line += "," + recio::format("(F16.6)", i < u.size() ? u[i] : 0.0);
            }
            records.push_back(line);
        }
    }
    // Status stays 1 unless the records are written, which also covers a path that is empty or all
    // blanks.
    if (WRITE_TEXT_RECORDS(p, records, CSV_UNIT)) status = 0;
}

} // namespace mw
