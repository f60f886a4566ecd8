// presenter/frame/member_values.cpp
#include "presenter/frame/member_values.h"

#include <cmath>
#include <cstddef>

#include "display/member_axes.h"
#include "display/picking.h"
#include "platform/num/array.h"

namespace dynview {

namespace {

// The solid members' stretches: nearer the ends than the hinge marks'.
const float SOLID_STRETCHES[4][5][2] = {
    {{0.05f, 0.1f}, {0.9f, 0.95f}, {0, 0}, {0, 0}, {0, 0}},
    {{0.0f, 0.08f}, {0.1f, 0.2f}, {0.8f, 0.9f}, {0.95f, 1.0f}, {0, 0}},
    {{0.05f, 0.1f}, {0.475f, 0.525f}, {0.9f, 0.95f}, {0, 0}, {0, 0}},
    {{0.0f, 0.08f}, {0.1f, 0.2f}, {0.45f, 0.55f}, {0.8f, 0.9f}, {0.92f, 1.0f}},
};

// k counts from 0 and L from 1, the bounds of a table of four layouts by five stretches. The
// layout's own position count is not compared, so L = 1 with k = 3 passes and reads the zero
// padding of SOLID_STRETCHES.
bool in_table(int k, int L) { return L >= 1 && L <= 4 && k >= 0 && k <= 4; }

// An index past the end reads 0, so a short or empty result array gives an unloaded member instead
// of a read outside the span.
float value_at(std::span<const float> a, std::size_t i) { return i < a.size() ? a[i] : 0.0f; }

// A NaN fails both comparisons and comes back unchanged.
float limit2(float v) { return v > 2.0f ? 2.0f : (v < -2.0f ? -2.0f : v); }

// Nondimensional value of component c at position k (from 1).
float nondim(int c, int k, int s, int p, int members, const MemberResultArrays& a, std::span<const float> Np,
             std::span<const float> Myp, std::span<const float> Mzp)
{
    // Tested before the subtractions below: s - 1 or p - 1 of a zero argument would wrap to a huge
    // unsigned index.
    if (s < 1 || p < 1 || members < 1) return 0.0f;
    // With 10 members, s = 2, p = 3 and k = 2 give (1 * 10 + 2) * 5 + 1 = 61.
    const std::size_t i = (static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(members) +
                           static_cast<std::size_t>(p - 1)) * 5 + static_cast<std::size_t>(k - 1);
    const std::size_t q = static_cast<std::size_t>(k - 1);
    float v = 0.0f, cap = 1.0f;
    switch (c) {
    case 0: v = value_at(a.N, i), cap = value_at(Np, q); break;
    case 1: v = value_at(a.My, i), cap = value_at(Myp, q); break;
    case 2: v = value_at(a.Mz, i), cap = value_at(Mzp, q); break;
    // The plastic function has no capacity to be divided by, so it returns here, before the ratio.
    default: return limit2(value_at(a.plastic, i));
    }
    // A capacity the span does not hold was read as 0 and ends here too. Otherwise v = 300 with
    // cap = 100 gives 3, held at 2.
    return cap == 0.0f ? 0.0f : limit2(v / cap);
}

}  // namespace

void STATION_PAIR(const int& k, const int& L, const int& d, float& start, float& end, const int& c)
{
    // With c = 3 and d <= 0, k = 0 takes entry 2 and k = 2 takes entry 0. A k past the count makes
    // e negative, which in_table rejects. The entry's start and end are not exchanged.
    const int e = d > 0 ? k : c - k - 1;
    start = end = 0.0f;
    if (!in_table(e, L)) return;
    start = dyn::disp::MARK_FRACTIONS[L - 1][e][0];
    end = dyn::disp::MARK_FRACTIONS[L - 1][e][1];
}

void SEGMENT_STATION_SHAPES(const int& k, const int& L, const int& q, const int&, StationTables& tables)
{
    // A position outside the table gives both stations 0, a stretch of no length at end i.
    const float t0 = in_table(k, L) ? dyn::disp::MARK_LAYOUT[L - 1][k][0] : 0.0f;
    const float t1 = in_table(k, L) ? dyn::disp::MARK_LAYOUT[L - 1][k][1] : 0.0f;
    // The four derivative tables keep their old values at these two places, since the deflected
    // points need the first six alone.
    HERMITE_SHAPE_VALUES(t0, q + 1, tables);
    HERMITE_SHAPE_VALUES(t1, q + 2, tables);
}

void MEMBER_STATION_SHAPE(const int& k, const int& L, const int& q, const int&, const float& ri,
                          const float& rj, StationTables& tables)
{
    const float t0 = in_table(k, L) ? SOLID_STRETCHES[L - 1][k][0] : 0.0f;
    const float t1 = in_table(k, L) ? SOLID_STRETCHES[L - 1][k][1] : 0.0f;
    // The table fractions are measured along the clear span. With ri = 0.1 and rj = 0.2 it is 0.7
    // long, and the stretch 0.05 .. 0.1 lands at 0.135 .. 0.17 of the member.
    const float clear = 1.0f - ri - rj;
    HERMITE_SHAPE(ri + t0 * clear, q + 1, tables);
    HERMITE_SHAPE(ri + t1 * clear, q + 2, tables);
}

void MEMBER_SEGMENT_ENDS(const int& k, const int& L, const Point3& ui, const Point3& uj, const float& m,
                         const Point3& Xi, const Point3& Xj, Point3& start, Point3& end, const float& ri,
                         const float& rj)
{
    dyn::disp::MEMBER_ENDS_DISP(k, L, ui, uj, m, Xi, Xj, start, end, ri, rj);
}

void STRESS_COLOUR_LEVEL(int& level, const int& p, const int& s, std::span<const float> values,
                         const int& q, const int& members, const int&, const float& scale)
{
    float v = 0.0f;
    // p counts from 0 here but from 1 in nondim, so callers pass p to this function and p + 1 to
    // the pair and the triple.
    if (s >= 1 && p >= 0 && q >= 1 && members >= 1)
        v = value_at(values, (static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(members) +
                              static_cast<std::size_t>(p)) * 5 + static_cast<std::size_t>(q - 1));
    const float r = v / scale;
    // 0 / 0 is NaN and v / 0 infinite; converting either to int is undefined, so both leave before
    // the cast.
    if (!std::isfinite(r)) {
        level = 0;
        return;
    }
    // Held in range before the conversion to int.
    const float raw = 50.0f + 50.0f * r;
    // The cast truncates: v / scale = -0.3 gives level 35, and 0.333 gives 66.65, so 66.
    level = raw < 0.0f ? 0 : (raw > 100.0f ? 100 : static_cast<int>(raw));
}

void NONDIM_STRESS_PAIR(const int& c, const int& L, float& out1, float& out2, const int& d, const int& s,
                        const int& p, const int& members, const MemberResultArrays& values,
                        std::span<const float> Np, std::span<const float> Myp, std::span<const float> Mzp)
{
    // Layout 2 has four positions and the pair takes the two middle ones; the triple likewise
    // takes the middle three of layout 4's five.
    const int first = L == 2 ? 2 : 1;
    const float a = nondim(c, first, s, p, members, values, Np, Myp, Mzp);
    const float b = nondim(c, first + 1, s, p, members, values, Np, Myp, Mzp);
    out1 = d >= 1 ? a : b;
    out2 = d >= 1 ? b : a;
}

void NONDIM_STRESS_TRIPLE(const int& c, const int& L, float& out1, float& out2, float& out3, const int& d,
                          const int& s, const int& p, const int& members, const MemberResultArrays& values,
                          std::span<const float> Np, std::span<const float> Myp, std::span<const float> Mzp)
{
    const int first = L == 4 ? 2 : 1;
    const float a = nondim(c, first, s, p, members, values, Np, Myp, Mzp);
    const float b = nondim(c, first + 1, s, p, members, values, Np, Myp, Mzp);
    const float e = nondim(c, first + 2, s, p, members, values, Np, Myp, Mzp);
    out1 = d >= 1 ? a : e;
    out2 = b;
    out3 = d >= 1 ? e : a;
}

void SCALED_NODE_DISPLACEMENT(const float& factor, const int& selector, std::span<const float> steps,
                              Point3& out, const int& i, const int& n, const int& k)
{
    // Cleared first, so that each early return below leaves a zero displacement.
    out = {};
    if (k < 1 || n < 1 || i < 0) return;
    const std::size_t first = static_cast<std::size_t>(k - 1) * 3 * static_cast<std::size_t>(n);
    // subspan past the end is undefined, so a step the array does not reach stops here. For k = 3
    // and n = 10 the step starts at float 60.
    if (first >= steps.size()) return;
    dyn::disp::DISP_BY_DIRECTION(factor, selector, steps.subspan(first), out, i, n, k);
}

void MEMBER_AXIS_SYMBOL(const int& i, const int& j, std::span<const float> X, std::span<float, 30> out,
                        const int& member, std::span<const float> axes, const float& L)
{
    const Mat1<const float> xyz(X.data(), 3, X.size() / 3);
    const Mat1<const float> ax(axes.data(), 9, axes.size() / 9);
    dyn::disp::MEMBER_AXIS_ARROWS(i, j, xyz, out, member, ax, L);
}

}  // namespace dynview
