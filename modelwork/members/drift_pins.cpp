// modelwork/members/drift_pins.cpp, namespace mw
#include "modelwork/members/drift_pins.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mw {

namespace {

// One full turn in radians; divided by a ring's pin count it gives the angle between neighbours.
constexpr double kTurn = 6.283184;
constexpr const char* kTooFewPins = " !! ピン本数を2本以上にセットしてください。";

// Strength of one pin in the direction psi from the grain.
double directional_strength(double par, double perp, double psi)
{
    // An angle of 0 returns par and a right angle returns perp. With par 20, perp 10 and 45
    // degrees the result is 200 / 15 = 13.3, nearer the weaker value.
    const double s = std::sin(psi), c = std::cos(psi);
    return par * perp / (par * s * s + perp * c * c);
}

// Treats the pin as a beam on an elastic foundation, where beta sets how quickly the deflection
// dies out along the embedded length l. A k0 of 0 makes g undefined; the caller's finite checks
// then refuse the joint.
double pin_stiffness(double k0, double d, double es, double inertia, double l)
{
    const double beta = std::pow(k0 * d / (4 * es * inertia), 0.25);
    const double g = beta / (k0 * d);
    const double s = std::sinh(2 * beta * l) + std::sin(2 * beta * l);
    const double cc = std::cosh(2 * beta * l) + std::cos(2 * beta * l);
    // The sum is the flexibility of one pin, inverted to a stiffness. For a long pin cc / s tends
    // to 1 and g / s to 0, so the result levels off at 2 / g and further length adds almost
    // nothing.
    return 1 / (g * 0.5 * cc / s + g / s);
}

}  // namespace

double drift_pin_yield(double fe, double sigma_sy, double d, float width_b, double plate_t)
{
    const double f = 1.5 * sigma_sy;
    // Wood thickness on one side of the plate: the member width less the plate, halved.
    const double l = (static_cast<double>(width_b) - plate_t) / 2;
    const double lambda = l / plate_t, delta = d / plate_t;
    const double a = fe / f;
    const double c3 = std::sqrt((16 * a / 3) * delta * delta / (6 * a + 3) +
                                8 * a * a * (a + 1) * lambda * lambda / ((2 * a + 1) * (2 * a + 1))) -
                      2 * a * lambda / (2 * a + 1);
    const double c4 = std::sqrt((16 * a / 3) / (3 * a + 3)) * delta;
    // The smallest coefficient governs, because the joint fails in its weakest mode. The 1.0 caps
    // the strength at f * d * plate_t, and 2 * a * lambda is the wood crushed along both sides,
    // since it multiplies out to 2 * fe * d * l.
    const double c = std::min({1.0, 2 * a * lambda, c3, c4});
    return c * f * d * plate_t;
}

// Works in a fixed order: check the counts, lay out the pins, move them to their centroid, find
// one pin's strength and stiffness, then build the springs and the moment capacity from them. A
// refusal at the stiffness check returns with pin positions and strengths already filled in, so
// callers must test message before using any value.
DriftPinResult drift_pin_joint(const DriftPinInput& in)
{
    DriftPinResult r;
    const bool rings = in.arrangement == 0;
    const int layers = static_cast<int>(in.layers.size());
    // The per-pin arrays hold 150 pins and the working storage 15 layers:
    // larger layouts are refused rather than written past them.
    if (layers > kMaxPinLayers) {
        r.message = " !! ピンの配置は15層までにしてください。";
        return r;
    }
    if (layers == 0) {
        r.message = kTooFewPins;
        return r;
    }
    long long count = 0;
    for (const PinLayer& layer : in.layers) {
        const long long n1 = static_cast<long long>(layer.count1);
        if (rings) {
            if (layer.count1 <= 1) {
                r.message = kTooFewPins;
                return r;
            }
            if (n1 > kMaxPins) {
                r.message = " !! ピン本数は合計150本までにしてください。";
                return r;
            }
            count += n1;
        } else {
            if (layer.count1 <= 1 || layer.count2 <= 1) {
                r.message = kTooFewPins;
                return r;
            }
            const long long n2 = static_cast<long long>(layer.count2);
            if (n1 > kMaxPins || n2 > kMaxPins) {
                r.message = " !! ピン本数は合計150本までにしてください。";
                return r;
            }
            // The four corner pins belong to two sides each, hence the 4 taken off: sides of 3 and
            // 4 pins give 6 + 8 - 4 = 10.
            count += 2 * n1 + 2 * n2 - 4;
        }
    }
    if (count > kMaxPins) {
        r.message = " !! ピン本数は合計150本までにしてください。";
        return r;
    }
    std::vector<double> u, v;
    if (rings) {
        if (in.layers[0].length1 == 0) {
            r.message = " !! 配置半径がセットされていません";
            return r;
        }
        double previous_pitch = 0;
        for (int k = 0; k < layers; ++k) {
            const int n = static_cast<int>(in.layers[k].count1);
            const double radius = in.layers[k].length1;
            const double pitch = kTurn / n;
            const int s = k;  // layer k + 1 counted from one, less one
            // Staggers every second ring against the one inside it in the list. With 8 pins in the
            // first ring the second starts at 22.5 degrees, the third again at 0, and the fourth
            // at one and a half pitches of the third.
            const double start = (s % 2 == 1) ? 0.5 * s * previous_pitch : 0.0;
            for (int j = 0; j < n; ++j) {
                const double theta = start + j * pitch;
                u.push_back(radius * std::cos(theta));
                v.push_back(radius * std::sin(theta));
            }
            previous_pitch = pitch;
        }
    } else {
        const double a1 = in.layers[0].length1, b1 = in.layers[0].length2;
        for (const PinLayer& layer : in.layers) {
            const int nv = static_cast<int>(layer.count1), nh = static_cast<int>(layer.count2);
            const double a = layer.length1, b = layer.length2;
            const double pv = a / (nv - 1), ph = b / (nh - 1);
            // Centres each rectangle in the first one: a first height of 20 and a layer height of
            // 10 give oy = 5. A layer larger than the first gets a negative offset.
            const double ox = (b1 - b) / 2, oy = (a1 - a) / 2;
            auto add = [&](double x, double y) {
                u.push_back(x + ox);
                v.push_back(y + oy);
            };
            // Walks round the outline: up the left side, along the top, down the right side and
            // back along the bottom. The later loops start at 1, and the last also stops one
            // short, so that no corner is placed twice.
            for (int i = 0; i < nv; ++i) add(0, i * pv);
            for (int j = 1; j < nh; ++j) add(j * ph, a);
            for (int j = 1; j < nv; ++j) add(b, a - j * pv);
            for (int j = 1; j < nh - 1; ++j) add(b - j * ph, 0);
        }
    }
    const int n = static_cast<int>(u.size());
    r.pin_count = n;
    double sx = 0, sy = 0;
    for (int j = 0; j < n; ++j) {
        sx += u[j];
        sy += v[j];
    }
    r.centre_x = sx / n;
    r.centre_y = sy / n;
    for (int j = 0; j < n; ++j) {
        // From here on the positions are lever arms about the centroid, which the rotation and
        // moment sums below rely on.
        r.pin_x.push_back(u[j] - r.centre_x);
        r.pin_y.push_back(v[j] - r.centre_y);
    }
    char text[64];
    // For rings the centroid is measured from the common ring centre and its x is shown with the
    // sign turned; for rectangles it is measured from the lower left corner of the first layer.
    std::snprintf(text, sizeof text, "%.2f, %.2f", rings ? -r.centre_x : r.centre_x, r.centre_y);
    r.rotation_centre = text;

    const double d = in.pin_d, td = in.density_td;
    const double fe_par = (0.93215 * td - 160.74) * 9.80665 / 1200;
    // Across the grain the embedment strength also falls with the diameter: doubling d leaves
    // about 0.76 of it.
    const double fe_perp = std::pow(d, -0.4) * (0.25522 * td - 5.27) * 9.80665 / 1000;
    r.py_par = drift_pin_yield(fe_par, in.sigma_sy, d, in.width_b, in.plate_t);
    r.py_perp = drift_pin_yield(fe_perp, in.sigma_sy, d, in.width_b, in.plate_t);
    r.strength_axial = static_cast<float>(n * r.py_par);
    r.strength_shear = static_cast<float>(n * r.py_perp);

    const double l = (static_cast<double>(in.width_b) - in.plate_t) / 2;
    const double k0_par = in.ew / (10.9 * d + 3.16), k0_perp = k0_par / 3.4;
    // Second moment of area of a round bar, pi d^4 / 64.
    const double inertia = 3.141592 * d * d * d * d * 0.015625;
    r.k_par = pin_stiffness(k0_par, d, in.es, inertia, l);
    r.k_perp = pin_stiffness(k0_perp, d, in.es, inertia, l);

    const double q = r.py_par / r.k_par;
    // q is the slip at which one pin yields, so this is q / (q + slack) cut down to a multiple of
    // 0.05. With q 0.1 and slack 0.05 it is 0.667, times 20 is 13.3, cut to 13, giving 0.65. A
    // slack above 19 q cuts to 0 and is refused below.
    r.slack_ratio = std::trunc(20 * r.py_par / ((q + in.slack_s) * r.k_par)) / 20;
    // A slack that leaves no secant stiffness, or material values that give
    // none, would hand the spring page zeros and undefined values.
    if (!(r.slack_ratio > 0) || !std::isfinite(r.k_par) || !std::isfinite(r.k_perp) || !(r.k_par > 0) ||
        !(r.k_perp > 0) || !std::isfinite(r.py_par) || !std::isfinite(r.py_perp)) {
        r.message = " !! 初期すべり・材料・寸法の値ではバネが求まりません。確認してください。";
        return r;
    }
    const double ratio = r.slack_ratio;
    // The pins act in parallel, so the group values are n times those of one pin. Slot 0 carries
    // the stiffness reduced by the slack and slot 4 the strength.
    r.axial_spring[0] = ratio * n * r.k_par;
    r.axial_spring[1] = ratio * n * r.k_par / 100;
    r.axial_spring[2] = n * r.k_par / 100;
    r.axial_spring[3] = ratio * n * r.k_par;
    r.axial_spring[4] = n * r.py_par;
    r.shear_spring[0] = ratio * n * r.k_perp;
    r.shear_spring[1] = n * r.k_perp / 100;
    r.shear_spring[2] = n * r.k_perp / 100;
    r.shear_spring[3] = n * r.k_perp;
    r.shear_spring[4] = n * r.py_perp;

    double k_theta = 0;
    std::vector<double> rho(n);
    for (int j = 0; j < n; ++j) {
        const double x = r.pin_x[j], y = r.pin_y[j];
        rho[j] = std::sqrt(x * x + y * y);
        // A pin at the rotation centre takes no force from a rotation.
        const double phi = rho[j] > 0 ? 1.570796 - std::asin(y / rho[j]) : 0.0;
        const double c = std::cos(phi), s = std::sin(phi);
        r.pin_k_elastic.push_back(r.k_par * r.k_perp / (r.k_perp * c * c + r.k_par * s * s));
        const double rp = ratio * r.k_par, rq = ratio * r.k_perp;
        r.pin_k_secant.push_back(rp * rq / (rq * c * c + rp * s * s));
        k_theta += rho[j] * rho[j] * r.pin_k_secant[j];
    }
    r.bending_spring[0] = k_theta;
    r.bending_spring[1] = 0.2 * k_theta;
    r.bending_spring[2] = 0.01 * k_theta;
    r.bending_spring[3] = 0.02 * k_theta;
    r.bending_spring[4] = k_theta;

    // Successive yielding: each step the most loaded pin yields and drops out.
    std::vector<bool> active(n, true);
    std::vector<double> force(n, 0.0);
    double moment = 0;
    // The 5 undoes the 0.2 in bending_spring[1] and gives k_theta back. drift_pin_yield_moment
    // does the same, so the two factors must change together.
    double stiffness = 5 * r.bending_spring[1];
    for (int step = 0; step < n; ++step) {
        std::vector<double> unit(n, 0.0);
        int marked = 0;
        double largest = 0;
        for (int j = 0; j < n; ++j) {
            if (!active[j]) continue;
            const double fx = r.pin_x[j] * r.pin_k_elastic[j] / stiffness;
            const double fy = r.pin_y[j] * r.pin_k_elastic[j] / stiffness;
            unit[j] = std::sqrt(fx * fx + fy * fy);
            // Built from the arm components, not the force components: a pin level with the
            // centroid (fy 0) is pushed across the grain and gets the right angle.
            const double psi = fy == 0 ? 1.5707963 : std::atan(fx / fy);
            const double p = directional_strength(r.py_par, r.py_perp, psi);
            // Share of the pin's remaining strength used by a unit of moment. The largest share
            // decides the step: 0.02 of force against 8 remaining gives 0.0025, so the moment can
            // grow by 400 before that pin yields. On equal shares the strict comparison marks the
            // pin with the lowest index.
            const double t = unit[j] / (p - force[j]);
            if (t > 0 && t > largest) {
                largest = t;
                marked = j;
            }
        }
        const double dm = largest > 0 ? 1 / largest : 0.0;
        for (int j = 0; j < n; ++j)
            if (active[j]) force[j] += dm * unit[j];
        active[marked] = false;
        moment += dm;
        if (step == 0) r.moment_first_yield = static_cast<float>(moment);
        stiffness = 0;
        // The next step spreads its load over the pins still active. A pin exactly at the centroid
        // has rho 0 and adds nothing, so the loop can end while it is still active.
        for (int j = 0; j < n; ++j)
            if (active[j]) stiffness += rho[j] * rho[j] * r.pin_k_elastic[j];
        if (stiffness == 0) break;  // every pin has yielded: nothing left to load
    }
    r.strength_moment_max = static_cast<float>(moment);
    return r;
}

// Needs the result of a successful drift_pin_joint. A refused joint still has zero bending
// springs, so k_theta is 0 and the first check turns it away.
YieldMomentResult drift_pin_yield_moment(const DriftPinResult& joint, double axial_n, double shear_q, int use_mq)
{
    YieldMomentResult y;
    const int n = joint.pin_count;
    const double k_theta = 5 * joint.bending_spring[1];
    if (n == 0 || !(k_theta > 0) || !std::isfinite(k_theta) || (use_mq == 1 && shear_q == 0)) {
        y.message = " !! 降伏曲げモーメントが求まりません。ピン配置と入力値を確認してください。";
        return y;
    }
    const double un = axial_n / (n * joint.k_par);
    // The search stops at a step of a hundred-thousandth of the moment capacity, or 0.01 if that
    // is smaller.
    const double tol = std::min(static_cast<double>(joint.strength_moment_max) / 100000, 0.01);
    double m = 10, h = 10;
    // With use_mq 1 shear_q is the ratio M/Q, so q follows each change of m by h / shear_q to hold
    // that ratio. Otherwise q is the given shear and stays fixed.
    double q = use_mq == 1 ? m / shear_q : shear_q;
    // The search ends: each overshoot divides the step by ten, and a ratio
    // that never exceeds one is stopped after a bounded number of trials.
    for (int trial = 0; trial < 100000; ++trial) {
        const double uq = q / (n * joint.k_perp);
        double largest = 0;
        for (int j = 0; j < n; ++j) {
            const double k = joint.pin_k_elastic[j];
            // Rotation and translation slips are added before the pin stiffness is applied; v is
            // the part across the grain and w the part along it, which is why w = 0 means a right
            // angle.
            const double v = (m * joint.pin_x[j] / k_theta + uq) * k;
            const double w = (m * joint.pin_y[j] / k_theta + un) * k;
            const double f = std::sqrt(v * v + w * w);
            const double psi = w == 0 ? 1.5707963 : std::atan(v / w);
            largest = std::max(largest, f / directional_strength(joint.py_par, joint.py_perp, psi));
        }
        y.max_ratio = largest;
        // With a limit of 34.55 the trials run 10, 20, 30, 40; 40 is too much, so m returns to 30,
        // the step becomes 1 and the search goes on from 31.
        if (largest > 1) {
            m -= h;
            if (use_mq == 1) q -= h / shear_q;
            h /= 10;
        }
        m += h;
        if (use_mq == 1) q += h / shear_q;
        y.yield_moment = m;
        if (!(h > tol)) return y;
    }
    y.message = " !! 降伏曲げモーメントが求まりません。ピン配置と入力値を確認してください。";
    return y;
}

}  // namespace mw
