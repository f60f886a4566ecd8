// What every spring hysteresis rule keeps, whatever its branches: a small
// cycle inside the elastic range stays on the initial stiffness, forces stay
// finite, the work done from the relaxed start is never negative, the force
// stays inside the skeleton reached so far, and a full cycle dissipates.
// One row per rule with its parameters and protocol; a rule's own branches
// are checked in its own test.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

namespace {

// A driven spring and the object that keeps its state.
struct Rig {
    std::shared_ptr<void> owner;
    Driven d;
};

template <class S>
Rig rig(S s)
{
    auto p = std::make_shared<S>(std::move(s));
    return {p, p->driven()};
}

// expect_elastic_cycle's amplitude, initial stiffness and step.
struct Elastic {
    double a, k1, h;
};
// expect_inside's skeleton and slack.
struct Envelope {
    std::function<double(double)> skeleton;
    double slack = 1e-12;
};
// expect_cycles_dissipate's amplitude, step, settling and slack.
struct Cycles {
    double a, h;
    bool settled = true;
    double slack = 0.0;
};

struct Row {
    const char* rule;
    // The spring of the elastic cycle; none: the rule has no single initial
    // stiffness for it (its own test checks its small cycles).
    std::function<Rig()> elastic_spring;
    std::optional<Elastic> elastic;
    // The spring of the protocol, the protocol and the scale of its work.
    std::function<Rig()> spring;
    std::vector<double> targets;
    double h;
    double work_scale;
    std::optional<Envelope> envelope;
    // Cycles that continue from the end of the protocol.
    std::optional<Cycles> cycles;
};

Rig modified(bool ro)
{
    shear_modified::Modified m{ro};
    m.s.tangent(1) = 50.0;
    return rig(m);
}

Rig degrading(bool asym)
{
    rc_degrading::Degrading s;
    s.asym = asym;
    return rig(s);
}

Rig box(double e3)
{
    slip_box::Box b;
    b.e3 = e3;
    return rig(b);
}

double comp_elastic_envelope(bool tri, double r)
{
    // Tension below its skeleton, compression on or inside Kc.
    return std::max(150.0 * r, tri ? trilinear(r, 100.0, 10.0, 10.0, 20.0, 2.0)
                                   : (r <= 0.1 ? 100.0 * r : 10.0 + 10.0 * (r - 0.1)));
}

std::vector<Row> rows()
{
    namespace dg = rc_degrading;
    namespace ro = rc_origin;
    namespace sm = shear_modified;
    namespace so = shear_origin;
    namespace sp = shear_peak;
    namespace s3 = shear_sslip3;
    namespace ss = shear_sslip;
    namespace st = shear_trilinear;
    namespace wd = slip_wood;
    const std::vector<double> rc = {0.5, -0.3, 1.5, -0.5, 0.8, -2.5, 0.3, 0.0};
    const std::vector<double> shear = {0.5, -0.3, 1.5, -0.5, 0.8, -3.5, 0.3, 0.0};
    const std::vector<double> slip = {0.5, -0.7, 0.3, -1.5, 0.9, -0.2, 0.0};
    const std::vector<double> modified_protocol = {4.0, -3.0, 2.0, -5.0, 5.0, -1.0, 0.0};
    const std::vector<double> wood = {0.3, -0.04, 0.5, -0.37, 1.6, -0.9, 2.0, -2.0, 0.0};
    const std::vector<double> peak = {0.5, -0.3, 1.5, -0.5, 0.8, -2.0, 0.3, 0.0};
    // Slip starts at zero force within a step: the trapezoid of that step
    // misses up to E_1 h² / 2 on each of the two slip entries of a cycle.
    const double slip_entry = 100.0 * 0.01 * 0.01;
    std::vector<Row> out = {
        {"33 degrading trilinear", [] { return degrading(false); }, Elastic{0.05, 100.0, 0.01},
         [] { return degrading(false); }, {0.5, -0.3, 1.5, -0.5, 0.8, -2.5, 0.3, 2.0, 0.0}, 0.02, 32.0 * 2.5,
         Envelope{dg::skeleton}, Cycles{2.5, 0.02, false}},
        {"35 degrading trilinear, asymmetric", nullptr, std::nullopt, [] { return degrading(true); },
         {0.5, -0.3, 1.5, -0.5, 0.8, -2.5, 0.3, 2.0, 0.0}, 0.02, 32.0 * 2.5, Envelope{dg::skeleton},
         Cycles{2.5, 0.02, false}},
        {"origin-oriented RC", [] { return rig(ro::Origin{}); }, Elastic{0.05, 100.0, 0.01},
         [] { return rig(ro::Origin{}); }, {0.5, -0.3, 1.5, -0.5, 0.8, -3.5, 0.3, 0.0}, 0.05, 40.0 * 3.5,
         Envelope{ro::skeleton}, Cycles{3.5, 0.05}},
        {"38 compression slip", nullptr, std::nullopt, [] { return rig(rc_slip::comp()); }, slip, 0.01, 50.0 * 1.5,
         std::nullopt, std::nullopt},
        {"39 tension slip", nullptr, std::nullopt, [] { return rig(rc_slip::tension()); }, slip, 0.01, 50.0 * 1.5,
         std::nullopt, std::nullopt},
        // Its small cycles stay on the stiffness of their side (its own test).
        {"36 elastic unloading", nullptr, std::nullopt, [] { return rig(rc_unloading::Unloading{}); }, rc, 0.02,
         150.0 * 2.5, std::nullopt, Cycles{2.0, 0.02, false}},
        {"37", nullptr, std::nullopt, [] { return rig(rc_unloading::Rule37{}); }, rc, 0.02, 150.0 * 2.5,
         std::nullopt, std::nullopt},
        {"modified bilinear", nullptr, std::nullopt, [] { return modified(false); }, modified_protocol, 0.25,
         std::abs(sm::bi_skeleton(5.0)) * 5.0, std::nullopt, std::nullopt},
        {"modified R-O", nullptr, std::nullopt, [] { return modified(true); }, modified_protocol, 0.25,
         std::abs(sm::ro_skeleton(5.0)) * 5.0, std::nullopt, std::nullopt},
        {"shear origin-oriented (7)", [] { return rig(so::spring()); }, Elastic{0.05, so::K1, 0.01},
         [] { return rig(so::spring(dyn::SHEAR_RULE_7_YZ)); }, shear, 0.05, so::Q3 * 3.5, Envelope{so::skeleton},
         Cycles{3.5, 0.05}},
        {"shear peak-oriented", [] { return rig(sp::spring(dyn::SHEAR_RULE_PEAK_Y)); }, Elastic{0.05, sp::K1, 0.01},
         [] { return rig(sp::spring(dyn::SHEAR_RULE_PEAK_Y, 0.4)); }, peak, 0.05, sp::Q2 * 2.0,
         Envelope{sp::skeleton}, Cycles{2.0, 0.05, false}},
        {"shear Takeda", [] { return rig(sp::spring(dyn::SHEAR_RULE_TAKEDA_Y)); }, Elastic{0.05, sp::K1, 0.01},
         [] { return rig(sp::spring(dyn::SHEAR_RULE_TAKEDA_Y, 0.4)); }, peak, 0.05, sp::Q2 * 2.0,
         Envelope{sp::skeleton}, Cycles{2.0, 0.05, false}},
        {"shear slip, trilinear", [] { return rig(s3::spring()); }, Elastic{0.05, s3::K1, 0.01},
         [] { return rig(s3::spring(dyn::SHEAR_RULE_SSLIP3_YZ)); }, shear, 0.05, s3::Q3 * 3.5,
         Envelope{s3::skeleton}, Cycles{2.0, 0.05, false}},
        {"shear slip", [] { return rig(ss::spring()); }, Elastic{0.05, ss::K1, 0.01},
         [] { return rig(ss::spring(dyn::SHEAR_RULE_SSLIP_YZ)); }, {0.3, -0.3, 0.5, -0.1, 0.2, -0.6, 0.0}, 0.05,
         ss::Q1 * 0.6, Envelope{ss::skeleton}, Cycles{0.6, 0.05}},
        {"shear trilinear", [] { return rig(st::spring()); }, Elastic{0.05, st::K1, 0.01},
         [] { return rig(st::spring()); }, {0.5, -0.5, 1.5, -2.0, 0.4, -0.3, 2.5, 0.0}, 0.05, st::Q2 * 2.5,
         Envelope{st::skeleton}, Cycles{2.0, 0.05}},
        // Every unloading of the box rule runs on E_3; with E_3 = E_1 a cycle
        // inside the elastic range (and inside U- = -Q_3) stays on E_1. The
        // slip end e- = w + X- is set from the nominal forces (Q_2 - Q_3) /
        // E_4, not from the force the slip line has there: the peak-oriented
        // line that follows lands up to about 0.0065 beyond the skeleton with
        // these parameters, whatever the step.
        {"25 slip box", [] { return box(100.0); }, Elastic{0.03, 100.0, 0.01}, [] { return box(50.0); },
         {0.5, -0.3, 1.6, -0.9, 2.0, -2.0, 0.4, 0.0}, 0.01, 22.0 * 2.0, Envelope{slip_box::box_skeleton, 0.01},
         Cycles{2.0, 0.01, false, slip_entry}},
    };
    for (bool tri : {false, true})
        out.push_back({tri ? "27 elastic compression, trilinear" : "26 elastic compression, bilinear", nullptr,
                       std::nullopt, [tri] { return rig(slip_box::CompElastic{tri, 150.0}); },
                       {0.5, -0.3, 1.6, -0.9, 2.0, -0.5, 0.4, 0.0}, 0.01, 150.0 * 2.0,
                       Envelope{[tri](double r) { return comp_elastic_envelope(tri, r); }},
                       Cycles{1.0, 0.01, false, 150.0 * 0.01 * 0.01}});
    struct WoodRule {
        const char* rule;
        wd::Wood (*make)();
        double (*skeleton)(double);
    };
    for (const WoodRule& w : {WoodRule{"21 wood slip, bilinear", wd::s_bilinear, wd::bi_skeleton},
                              WoodRule{"22 wood slip, trilinear", wd::s_trilinear, wd::tri_skeleton},
                              WoodRule{"23 wood bilinear", wd::bilinear, wd::bi_skeleton},
                              WoodRule{"24 wood trilinear", wd::trilinear_slip, wd::tri_skeleton}})
        out.push_back({w.rule, [w] { return rig(w.make()); }, Elastic{0.05, 100.0, 0.01},
                       [w] { return rig(w.make()); }, wood, 0.01, 20.0 * 2.0, Envelope{w.skeleton},
                       Cycles{2.0, 0.01, false, slip_entry}});
    return out;
}

TEST(SpringRules, Invariants)
{
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.rule);
        if (r.elastic) {
            Rig e = r.elastic_spring();
            double x = 0.0;
            expect_elastic_cycle(e.d, x, r.elastic->a, r.elastic->k1, r.elastic->h);
        }
        Rig s = r.spring();
        double x = 0.0;
        const std::vector<Point> p = run(s.d, x, r.targets, r.h);
        for (const Point& q : p) EXPECT_TRUE(std::isfinite(q.F)) << "x " << q.x;
        expect_passive(p, r.work_scale);
        if (r.envelope) expect_inside(p, r.envelope->skeleton, r.envelope->slack);
        if (r.cycles) expect_cycles_dissipate(s.d, x, r.cycles->a, r.cycles->h, r.cycles->settled, r.cycles->slack);
    }
}

}  // namespace
