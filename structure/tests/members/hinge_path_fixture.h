// A hinge of axial force and moment driven along a path whose direction
// turns at every leg: the yield functions' surfaces written out, and the
// check that the path in its own steps ends every plastic step on the
// surface, at the forces the same path reaches in steps 50 times finer
// (which follow the rule's rate closely).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace hingepath {

// The j end's elongation and turn about z per coarse step, and the steps.
struct Leg {
    double elongation, turn;
    int steps;
};

struct Function {
    std::int32_t code;
    double (*surface)(double n, double m);   // 0 on the surface
};

// The functions of an axial force and a moment, in n = N / Np, m = M / Mp.
inline const Function FUNCTIONS[] = {
    {12, [](double n, double m) { return n * n + m * m - 1.0; }},
    {13, [](double n, double m) { return std::abs(n) + m * m - 1.0; }},
    {11, [](double n, double m) { return n * n + std::abs(m) - 1.0; }},   // for |n| <= 0.95
};

struct Apart {
    double coarse_miss = 0.0, fine_miss = 0.0, apart = 0.0;
    int plastic_ends = 0;
};

// run(fine, miss, plastic_ends) takes the path in steps `fine` times finer
// and gives the hinges' (n, m, ...) at the end of every coarse step, the
// largest miss of a plastic hinge off its surface and the count of plastic
// ends. Both runs end their plastic steps on the surface and are found
// plastic at the same ends (a hinge that ends its step on its surface is
// not judged inside by rounding); at least `least_plastic` of them.
template <class Run>
Apart coarse_against_fine(Run run, int least_plastic)
{
    Apart a;
    int fine_plastic = 0;
    const auto coarse = run(1, a.coarse_miss, a.plastic_ends);
    const auto fine = run(50, a.fine_miss, fine_plastic);
    EXPECT_GE(a.plastic_ends, least_plastic);
    EXPECT_EQ(a.plastic_ends, fine_plastic);
    EXPECT_LT(a.coarse_miss, 1e-9);
    EXPECT_LT(a.fine_miss, 1e-9);
    EXPECT_EQ(coarse.size(), fine.size());
    for (std::size_t s = 0; s < std::min(coarse.size(), fine.size()); ++s)
        for (std::size_t c = 0; c < coarse[s].size(); ++c)
            a.apart = std::max(a.apart, std::abs(coarse[s][c] - fine[s][c]));
    return a;
}

}  // namespace hingepath
