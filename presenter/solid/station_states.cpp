/*
 * Samples a deflected beam from its twelve end values and precomputed shape values. Both samplers
 * refuse bad input before writing, share one evaluation for table entries, and magnify each
 * station last. The tables must already be filled for the same m, including the two extra entries
 * when a segment is sampled.
 */
#include "presenter/solid/station_states.h"

#include <cmath>

namespace dynview {

namespace {

float f(double v) { return static_cast<float>(v); }

StationState interior(const StationTables& t, std::int32_t k, const std::array<float, 12>& d, float length)
{
    const double n1 = t.at(N1, k), n2 = t.at(N2, k);
    const double h1 = t.at(H1, k), h2 = t.at(H2, k), h3 = t.at(H3, k), h4 = t.at(H4, k);
    const double g1 = t.at(D1, k), g2 = t.at(D2, k), g3 = t.at(D3, k), g4 = t.at(D4, k);
    const double l = length;
    StationState s;
    s.position = f(l * n2);
    // End rotations are multiplied by l because H2 and H4 belong to x = 0 ... 1: with l = 5, thz =
    // 0.01 at end i and H2 = 0.125 at mid-span, v = 0.00625.
    s.displacement = {f(n1 * d[0] + n2 * d[6]), f(h1 * d[1] + h2 * l * d[5] + h3 * d[7] + h4 * l * d[11]),
                      f(h1 * d[2] - h2 * l * d[4] + h3 * d[8] - h4 * l * d[10])};
    // Turning d/dx into a slope per length divides by l, which cancels the l beside the end
    // rotations.
    s.rotation = {f(n1 * d[3] + n2 * d[9]), f(g1 * d[2] / l - g2 * d[4] + g3 * d[8] / l - g4 * d[10]),
                  f(g1 * d[1] / l + g2 * d[5] + g3 * d[7] / l + g4 * d[11])};
    return s;
}

void magnify(StationState& s, float m)
{
    for (float& v : s.displacement) v *= m;
    for (float& v : s.rotation) v *= m;
}

bool usable(std::int32_t m, float length)
{
    return m >= 1 && m <= MAX_STATION_DIVISIONS && length > 0.0f;
}

}  // namespace

Point3 rotate(const std::array<float, 9>& m, const Point3& p)
{
    Point3 q{};
    for (std::size_t r = 0; r < 3; ++r)
        q[r] = f(double(m[3 * r]) * p[0] + double(m[3 * r + 1]) * p[1] + double(m[3 * r + 2]) * p[2]);
    return q;
}

bool MEMBER_STATION_STATES(std::span<StationState> states, const std::int32_t& m, const StationTables& tables,
                           const std::array<float, 12>& d, const float& length, const float& magnification)
{
    // The usable test runs first, so m is positive before the cast to unsigned.
    if (!usable(m, length) || states.size() < static_cast<std::size_t>(m) + 1) return false;
    // The minus on thy agrees with the slope dw/dx that interior computes, so the stations join
    // smoothly.
    states[0] = StationState{0.0f, {d[0], d[1], d[2]}, {d[3], -d[4], d[5]}};
    for (std::int32_t k = 1; k < m; ++k) states[static_cast<std::size_t>(k)] = interior(tables, k, d, length);
    states[static_cast<std::size_t>(m)] = StationState{length, {d[6], d[7], d[8]}, {d[9], -d[10], d[11]}};
    for (std::int32_t k = 0; k <= m; ++k) magnify(states[static_cast<std::size_t>(k)], magnification);
    return true;
}

bool SEGMENT_STATION_STATES(std::array<StationState, 2>& states, const std::int32_t& m, const StationTables& tables,
                            const std::array<float, 12>& d, const float& length, const float& magnification)
{
    if (!usable(m, length)) return false;
    for (std::int32_t k = 0; k < 2; ++k) {
        // With m = 10 this reads entries 11 and 12.
        states[static_cast<std::size_t>(k)] = interior(tables, m + 1 + k, d, length);
        magnify(states[static_cast<std::size_t>(k)], magnification);
    }
    return true;
}

}  // namespace dynview
