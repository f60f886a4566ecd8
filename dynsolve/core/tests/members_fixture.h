// Helpers of the member-chain tests: 12 x 12 matrices, the message log on
// a file of the test, and an elastic beam element record.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dynsolve/core/model/model_records.h"
#include "dynsolve/core/tests/casefiles_fixture.h"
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

}  // namespace members_fixture
