// A fibre with its own records for the rule tests: FIBRE_RECORD, state
// record and the three history arrays sized for this one fibre (so that a
// read past any of them is caught by the sanitizers), driven through the
// dispatch by code as the section routines drive it, with the caller's part
// (adding g to the accumulated strain) done here. The work done on the
// fibre is summed over the path the strain takes, so that the energy
// dissipated in closed cycles can be checked.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "structure/hysteresis/fibre_records.h"
#include "structure/model/model_records.h"

namespace fibre_test {

struct Fibre {
    std::vector<double> record = std::vector<double>(24, 0.0);
    std::vector<double> state = std::vector<double>(14, 0.0);
    std::vector<double> short_h = std::vector<double>(dyn::FIBRE_HISTORY_SHORT_WORDS, 0.0);
    std::vector<double> medium_h = std::vector<double>(dyn::FIBRE_HISTORY_MEDIUM_WORDS, 0.0);
    std::vector<double> long_h = std::vector<double>(dyn::FIBRE_HISTORY_LONG_WORDS, 0.0);
    int caller = dyn::FIBRE_CALLER_SECTION;
    int nanka = 0;
    int stiffness_switch = 0;
    double switched = 0.0;
    int32_t rule_state = 0;
    int status = -1;
    double work = 0.0;          // sum of mean stress x applied strain
    double imposed = 0.0;       // strain imposed by the caller, before rewrites

    // Code and (slot, value) parameters, as the set-up leaves a fibre:
    // strain and stress 0, tangent = slot 1, rule state -1, history index 1.
    Fibre(int32_t code, std::initializer_list<std::pair<int, double>> params)
    {
        dyn::set_word_int(record[0], code);
        for (const auto& [slot, value] : params) record[static_cast<std::size_t>(slot)] = value;
        dyn::set_word_int(state[0], 1);
        state[7] = state[12] = record[1];
        dyn::set_word_pair(medium_h[0], -1, 0);
        dyn::set_word_int(short_h[0], -1);
        dyn::set_word_int(long_h[0], -1);
    }

    // One converged step with increment g; returns g as the rule left it.
    double step(double g)
    {
        const double before = stress();
        dyn::FIBRE_RULE_BY_CODE(caller, record, state, dyn::FibreHistories{short_h, medium_h, long_h}, g, nanka,
                                stiffness_switch, switched, rule_state, status);
        state[1] += g;
        work += 0.5 * (before + stress()) * g;
        return g;
    }
    // Steps of equal size from the imposed strain to `target`.
    void go_to(double target, int steps)
    {
        const double g = (target - imposed) / steps;
        for (int i = 0; i < steps; ++i) {
            step(g);
            imposed += g;
        }
    }
    double stress() const { return state[4]; }
    double Et() const { return state[7]; }
    double strain() const { return state[1]; }
    double history(int k) const   // h_k of the record the code uses
    {
        const auto kind = dyn::FIBRE_HISTORY_KIND(dyn::word_int(record[0]));
        const auto& h = kind == dyn::FibreHistoryKind::SHORT ? short_h
                        : kind == dyn::FibreHistoryKind::MEDIUM ? medium_h : long_h;
        return h[static_cast<std::size_t>(k)];
    }
};

// One step of a strain history with the values worked by hand for it;
// g_out is the increment the rule must return (NAN: the one given).
struct Step {
    double g;
    double stress;
    double Et;
    int state;
    double g_out = NAN;
};

// Runs the steps on the fibre, checking each against its row.
inline void run_history(Fibre& f, const std::vector<Step>& steps, double tol = 1e-9)
{
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n << " g=" << s.g);
        const double g = f.step(s.g);
        ASSERT_EQ(f.status, 0);
        EXPECT_EQ(f.rule_state, s.state);
        EXPECT_NEAR(f.stress(), s.stress, tol * std::max(1.0, std::abs(s.stress)));
        EXPECT_NEAR(f.Et(), s.Et, tol * std::max(1.0, std::abs(s.Et)));
        const double g_out = std::isnan(s.g_out) ? s.g : s.g_out;
        EXPECT_NEAR(g, g_out, 1e-12 + tol * std::abs(g_out));
    }
}

}  // namespace fibre_test

namespace fibre_test {

// Symmetric cycles 0 -> +a -> -a -> 0 for each amplitude, `legs` steps per
// leg. After every step |stress| lies within bound(e, fibre), the envelope
// at the largest |strain| e reached so far (for most rules the monotonic
// skeleton); after every cycle the work done on the fibre minus the change
// of the elastic energy sigma^2 / 2E is not negative: a closed cycle
// dissipates, it never gives energy back.
template <class Bound>
void check_cycles(Fibre& f, std::initializer_list<double> amplitudes, int legs, double E, Bound bound,
                  double tol = 1e-9)
{
    double reached = 0.0;
    for (const double a : amplitudes) {
        SCOPED_TRACE(testing::Message() << "amplitude " << a);
        const double work0 = f.work, elastic0 = f.stress() * f.stress() / (2.0 * E);
        for (const double target : {a, -a, 0.0}) {
            const double g = (target - f.imposed) / legs;
            for (int i = 0; i < legs; ++i) {
                f.step(g);
                f.imposed += g;
                reached = std::max(reached, std::abs(f.strain()));
                const double b = bound(reached, f);
                ASSERT_LE(std::abs(f.stress()), b * (1.0 + tol) + tol) << "strain " << f.strain();
            }
        }
        const double dissipated = f.work - work0 - (f.stress() * f.stress() / (2.0 * E) - elastic0);
        EXPECT_GE(dissipated, -tol * std::max(1.0, std::abs(f.work - work0)));
    }
}

}  // namespace fibre_test
