// Helpers of the member-chain tests: 12 x 12 matrices, the message log on
// a file of the test, an elastic beam element record, the work of a
// member's end forces along a path of its ends, and a path of short
// unloading steps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/num/array.h"

namespace members_fixture {

using Mat12 = std::array<double, 144>;

inline Mat1<double> m12(Mat12& a) { return Mat1<double>(a.data(), 12, 12); }
inline Mat1<const double> c12(const Mat12& a) { return Mat1<const double>(a.data(), 12, 12); }
inline double at(const Mat12& a, int r, int c) { return a[(r - 1) + 12 * (c - 1)]; }

// The message log of a test on a file of its own scratch folder.
struct Log {
    fixture::LogCapture capture{fixture::scratch()};
    std::string text() { return capture.text(); }
};

// The increments, as shares of a member's yield displacement, of a path
// loaded to +3, unloaded off its plastic branch by steps of 1e-7, 1e-5,
// 1e-3 and 0.1, pushed to -3, reloaded the same way and loaded to +1.5,
// in steps of at most 0.93 between.
inline std::vector<double> short_unloading_path()
{
    std::vector<double> path;
    double at = 0.0;
    auto leg = [&](const double target) {
        while (std::abs(target - at) > 1e-12) {
            const double d = std::clamp(target - at, -0.93, 0.93);
            path.push_back(d);
            at += d;
        }
    };
    auto short_steps = [&](const double sign) {
        for (const double d : {1e-7, 1e-5, 1e-3, 0.1}) {
            path.push_back(sign * d);
            at += sign * d;
        }
    };
    leg(3.0);
    short_steps(-1.0);
    leg(-3.0);
    short_steps(1.0);
    leg(1.5);
    return path;
}

// A section of the worked example: E 2e4, G 8e3, A 7, J 11, Iy 13, Iz 17,
// no shear deformation.
inline dyn::ElementData example_section()
{
    dyn::ElementData e;
    e.E = 2.0e4;
    e.G = 8.0e3;
    e.A = 7.0;
    e.RIX = 11.0;
    e.RIY = 13.0;
    e.RIZ = 17.0;
    return e;
}

// A member rigidly connected at both ends (as the structure reader sets it).
inline dyn::MemberData rigid_member(double length = 0.0)
{
    dyn::MemberData m;
    m.length = length;
    m.preset_word(1) = 1;
    m.preset_word(2) = 1;
    return m;
}

// The work ∫ F·du of a member's end forces along straight legs of end
// displacement, by the trapezoid rule step by step with the forces the
// member returns: step(du, u, dF) runs one step from the end displacements
// u and gives the end-force increments dF (element end forces, member axes).
struct WorkAlongPath {
    std::array<double, 12> u{}, F{};
    double work = 0.0, largest = 0.0, largest_compression = 0.0;
    template <class Step>
    void go(const std::array<double, 12>& to, int steps, Step&& step)
    {
        std::array<double, 12> du{};
        for (std::size_t k = 0; k < 12; ++k) du[k] = (to[k] - u[k]) / steps;
        for (int i = 0; i < steps; ++i) {
            std::array<double, 12> dF{};
            step(du, u, dF);
            for (std::size_t k = 0; k < 12; ++k) {
                work += (F[k] + 0.5 * dF[k]) * du[k];
                F[k] += dF[k];
                u[k] += du[k];
            }
            largest = std::max(largest, std::abs(work));
            largest_compression = std::max(largest_compression, -F[6]);
        }
    }
};

// An end displacement of a member: elongation e along x, the j end moved
// across by v (y) and w (z).
inline std::array<double, 12> ends(double e, double v = 0.0, double w = 0.0)
{
    std::array<double, 12> d{};
    d[6] = e;
    d[7] = v;
    d[8] = w;
    return d;
}

// A member matrix that is an axial spring of stiffness k between the two
// ends and nothing else: (1,1) = (7,7) = k, (1,7) = (7,1) = -k to tol, every
// other entry exactly 0.
inline void expect_axial_spring_only(const Mat12& M, double k, double tol)
{
    EXPECT_NEAR(at(M, 1, 1), k, tol);
    EXPECT_NEAR(at(M, 7, 7), k, tol);
    EXPECT_NEAR(at(M, 1, 7), -k, tol);
    EXPECT_NEAR(at(M, 7, 1), -k, tol);
    double others = 0.0;
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            if (!((r == 1 || r == 7) && (c == 1 || c == 7))) others += std::abs(at(M, r, c));
    EXPECT_EQ(others, 0.0);
}

// An isolation file of one lead-plug device (device integer 21, two
// entries): Ck = 1 + gamma, Cq = 1, the reference ratio 10.
inline dyn::IsolationRecord lead_plug_devices()
{
    dyn::IsolationRecord t;
    t.device_count = 1;
    t.device_integer(1) = 21;
    t.entry_count(1) = 2;
    t.active_count(1) = 2;
    for (int g = 1; g <= 2; ++g) {
        t.entry_switch(1, g) = 1;
        t.active_list(1, g) = g;
        t.entry_value(1, 1, g) = 10.0;
        t.entry_value(2, 1, g) = 1.0;
    }
    t.entry_value(3, 1, 1) = 1.0;
    return t;
}

}  // namespace members_fixture
