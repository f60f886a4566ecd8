/*
 * Picks value axes for graphs, places marks on window segments and turns member results into
 * ratios ready to draw. MEMBER_RATIO_PAIR and MEMBER_RATIO_TRIPLE fetch five-per-member values
 * through position_value and limit them with limit2; MEMBER_END_RATIO2 and MEMBER_END_RATIO3 take
 * moments and plastic-function values from the maxima arrays through maxima_values. These reads go
 * through at, so a short or empty span yields 0 instead of a read past its end. The routines keep
 * no state between calls; what they share is the two constant tables.
 */
#include "display/graph_scale.h"

#include <algorithm>
#include <cmath>

namespace dyn::disp {

// Tops must rise from entry to entry, because NICE_SCALE stops at the first one large enough; an
// entry behind a larger one would never be chosen. Each top is a whole multiple of its step,
// giving 2 to 7 divisions, so the last grid line falls on the top.
const ScaleStep NICE_SCALE_TABLE[44] = {
    {0.002f, 0.0005f}, {0.005f, 0.001f}, {0.01f, 0.005f}, {0.03f, 0.005f}, {0.05f, 0.01f},
    {0.1f, 0.02f},     {0.2f, 0.05f},    {0.3f, 0.1f},    {0.4f, 0.1f},    {0.5f, 0.1f},
    {0.6f, 0.2f},      {0.7f, 0.1f},     {0.8f, 0.2f},    {0.9f, 0.3f},    {1.0f, 0.2f},
    {2.0f, 0.5f},      {3.0f, 1.0f},     {4.0f, 1.0f},    {5.0f, 1.0f},    {6.0f, 2.0f},
    {7.0f, 1.0f},      {8.0f, 2.0f},     {9.0f, 3.0f},    {10.0f, 5.0f},   {12.0f, 4.0f},
    {15.0f, 5.0f},     {20.0f, 5.0f},    {30.0f, 10.0f},  {40.0f, 10.0f},  {50.0f, 10.0f},
    {80.0f, 20.0f},    {100.0f, 20.0f},  {200.0f, 50.0f}, {300.0f, 100.0f}, {400.0f, 100.0f},
    {500.0f, 100.0f},  {700.0f, 100.0f}, {1000.0f, 200.0f}, {2000.0f, 500.0f}, {3000.0f, 1000.0f},
    {4000.0f, 1000.0f}, {5000.0f, 1000.0f}, {8000.0f, 2000.0f}, {10000.0f, 5000.0f},
};

// The rows hold 2, 4, 3 and 5 marks, in step with SECTION_POSITION_COUNT; the zero pairs only fill
// up the row.
const float MARK_FRACTIONS[4][5][2] = {
    {{0.1f, 0.2f}, {0.8f, 0.9f}, {0, 0}, {0, 0}, {0, 0}},
    {{0.0f, 0.08f}, {0.1f, 0.2f}, {0.8f, 0.9f}, {0.92f, 1.0f}, {0, 0}},
    {{0.1f, 0.2f}, {0.45f, 0.55f}, {0.8f, 0.9f}, {0, 0}, {0, 0}},
    {{0.0f, 0.08f}, {0.1f, 0.2f}, {0.45f, 0.55f}, {0.8f, 0.9f}, {0.92f, 1.0f}},
};

namespace {

// The index is unsigned, so the upper bound is the only one to test; callers turn away numbers
// below the first before forming it.
float at(std::span<const float> a, std::size_t i)
{
    return i < a.size() ? a[i] : 0.0f;
}

// Value of position p (1..5) of member m for display code c.
float position_value(int c, int m, int p, std::span<const float> n, std::span<const float> my,
                     std::span<const float> mz, std::span<const float> pf, std::span<const float> np,
                     std::span<const float> mpy, std::span<const float> mpz)
{
    // Must come before the subtraction: member 0 would wrap round to a huge unsigned index.
    if (m < 1) return 0.0f;
    // Member 3, position 2 gives 5 x 2 + 1 = 11.
    const std::size_t i = 5 * static_cast<std::size_t>(m - 1) + static_cast<std::size_t>(p - 1);
    // Capacities belong to the element, so they are indexed by position alone, without the member
    // offset.
    const std::size_t q = static_cast<std::size_t>(p - 1);
    switch (c) {
    case 0: return at(n, i) / at(np, q);
    case 1: return at(my, i) / at(mpy, q);
    case 2: return at(mz, i) / at(mpz, q);
    default: return at(pf, i);
    }
}

// The sign survives the limit: -3.4 becomes -2, while 1.7 passes unchanged.
float limit2(float v)
{
    return v > 2.0f ? 2.0f : (v < -2.0f ? -2.0f : v);
}

}  // namespace

void NICE_SCALE(const float& v, float& top, float& step)
{
    const float a = std::fabs(v);
    // The comparison includes equality, so 1.0 keeps the top 1.0 with step 0.2, while 650 goes up
    // to 700 with step 100. A value of 0 takes the first entry.
    for (const ScaleStep& e : NICE_SCALE_TABLE)
        if (e.top >= a) {
            top = e.top;
            step = e.step;
            return;
        }
    // Past the table the top is not rounded: 25000 gives top 25000 and step 5000.
    top = a;
    step = a / 5.0f;
}

void STORE_TRACK_MAX(float& maximum, Vec1<float> series, const float& value, const int& count)
{
    if (count >= 1 && static_cast<std::size_t>(count) <= series.size()) series(static_cast<std::size_t>(count)) = value;
    // Runs even when the count lay outside the series. The maximum only grows here, so the caller
    // has to reset it before starting a new curve.
    if (std::fabs(value) > maximum) maximum = std::fabs(value);
}

void MEMBER_MARK_POINTS(const int& e, const int& k, const float& x1, const float& y1, const float& x2,
                        const float& y2, float& ax, float& ay, float& bx, float& by)
{
    // These zeros are what an unknown kind or mark keeps, which puts both ends on the first point.
    float u = 0.0f, t = 0.0f;
    if (k >= 1 && k <= 4 && e >= 0 && e <= 4) {
        u = MARK_FRACTIONS[k - 1][e][0];
        t = MARK_FRACTIONS[k - 1][e][1];
    }
    // Kind 1, mark 1 on (0, 0)-(100, 50) has fractions 0.8 and 0.9, so the ends are (80, 40) and
    // (90, 45).
    const float dx = x2 - x1, dy = y2 - y1;
    // The inputs arrive by reference and x1 and y1 are read again for the second end, so ax and ay
    // must not share storage with them.
    ax = x1 + u * dx;
    ay = y1 + u * dy;
    bx = x1 + t * dx;
    by = y1 + t * dy;
}

void MEMBER_RATIO_PAIR(const int& c, const int& k, float& out1, float& out2, const float& q, const int& m,
                       std::span<const float> n, std::span<const float> my, std::span<const float> mz,
                       std::span<const float> pf, std::span<const float> np, std::span<const float> mpy,
                       std::span<const float> mpz)
{
    const int a = k == 2 ? 2 : 1, b = a + 1;
    const float va = limit2(position_value(c, m, a, n, my, mz, pf, np, mpy, mpz));
    const float vb = limit2(position_value(c, m, b, n, my, mz, pf, np, mpy, mpz));
    // With k = 2 and q = 0.5, out1 gets position 3 and out2 position 2; q of exactly 1 does not
    // swap.
    out1 = q < 1.0f ? vb : va;
    out2 = q < 1.0f ? va : vb;
}

void MEMBER_RATIO_TRIPLE(const int& c, const int& k, float& out1, float& out2, float& out3, const float& q,
                         const int& m, std::span<const float> n, std::span<const float> my,
                         std::span<const float> mz, std::span<const float> pf, std::span<const float> np,
                         std::span<const float> mpy, std::span<const float> mpz)
{
    // Kind 4 starts at position 2 and so leaves out its outer positions 1 and 5.
    const int a = k == 4 ? 2 : 1;
    const float va = limit2(position_value(c, m, a, n, my, mz, pf, np, mpy, mpz));
    const float vb = limit2(position_value(c, m, a + 1, n, my, mz, pf, np, mpy, mpz));
    const float vc = limit2(position_value(c, m, a + 2, n, my, mz, pf, np, mpy, mpz));
    out2 = vb;
    out1 = q < 1.0f ? vc : va;
    out3 = q < 1.0f ? va : vc;
}

void RATIO_TO_PERCENT(int& percent, const int& i, std::span<const float> n, const int& p, const float& np)
{
    // Here the member counts from 0, unlike m in the ratio routines, so i is multiplied without
    // subtracting 1.
    const float value = i >= 0 && p >= 1 ? at(n, 5 * static_cast<std::size_t>(i) + static_cast<std::size_t>(p - 1)) : 0.0f;
    float r = 50.0f + 50.0f * (value / np);
    // Held in range before the conversion: a zero capacity gives +-inf (or
    // NaN for 0 / 0), which no int can hold.
    if (std::isnan(r)) r = 50.0f;
    // Clamping cannot remove a NaN, since its comparisons are all false; that is why the NaN is
    // replaced first.
    r = std::clamp(r, 0.0f, 100.0f);
    // The fraction is dropped: a force of 30 against a capacity of 40 gives 87.5 and so 87.
    percent = static_cast<int>(r);
}

namespace {

// A member value over its capacity; a member without that capacity (0 in
// the tables) shows no ratio rather than an infinity.
float over_capacity(float value, float capacity) { return capacity == 0.0f ? 0.0f : value / capacity; }

// Values of positions `pos` (count of them) from the maxima arrays.
void maxima_values(int c, int m, int s, const int* pos, int count, bool raw, float* out,
                   std::span<const float> v20, std::span<const float> v4, std::span<const float> mpy,
                   std::span<const float> mpz)
{
    if (m < 1) {
        // All requested outputs are set, because the callers copy them without a further test.
        for (int i = 0; i < count; ++i) out[i] = 0.0f;
        return;
    }
    const std::size_t mm = static_cast<std::size_t>(m - 1), ss = s == 0 ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const std::size_t p = static_cast<std::size_t>(pos[i] - 1);
        switch (c) {
        case 1:
        case 2: {
            // Member 2, position 3, c = 2, s = 1 reads 20 + 8 + 2 + 1 = 31. The + 2 steps over the
            // My pair to the Mz pair.
            const float v = at(v20, 20 * mm + 4 * p + (c == 2 ? 2 : 0) + ss);
            out[i] = raw ? v : over_capacity(v, at(c == 1 ? mpy : mpz, p));
            break;
        }
        // There is no capacity for this value, so raw makes no difference. Position 4 is the last
        // one stored per member; 5 would land on the next member's first value.
        default: out[i] = at(v4, 4 * mm + p); break;
        }
    }
}

}  // namespace

void MEMBER_END_RATIO2(const int& c, const int& k, float& out1, float& out2, const int& s, const int& m,
                       std::span<const float> v2, std::span<const float> v20, std::span<const float> v4,
                       std::span<const float> np, std::span<const float> mpy, std::span<const float> mpz)
{
    const int pos[2] = {k == 2 ? 2 : 1, k == 2 ? 3 : 2};
    // The axial maximum is one value for the whole member, so only the capacity at the first end
    // position is used.
    if (c == 0) {
        out1 = m >= 1 ? over_capacity(at(v2, 2 * static_cast<std::size_t>(m - 1) + (s == 0 ? 0 : 1)),
                                       at(np, static_cast<std::size_t>(pos[0] - 1)))
                       : 0.0f;
        return;
    }
    float v[2];
    maxima_values(c, m, s, pos, 2, false, v, v20, v4, mpy, mpz);
    out1 = v[0];
    out2 = v[1];
}

void MEMBER_END_RATIO3(const int& c, const int& k, float& out1, float& out2, float& out3, const float& bound1,
                       const float& bound2, const int& mode, const int& raw, const int& s, const int& m,
                       std::span<const float> v2, std::span<const float> v20, std::span<const float> v4,
                       std::span<const float> np, std::span<const float> mpy, std::span<const float> mpz)
{
    const int first = k == 4 ? 2 : 1;
    const int pos[3] = {first, first + 1, first + 2};
    if (c == 0) {
        const float v = m >= 1 ? at(v2, 2 * static_cast<std::size_t>(m - 1) + (s == 0 ? 0 : 1)) : 0.0f;
        out1 = raw != 0 ? v : over_capacity(v, at(np, static_cast<std::size_t>(first - 1)));
    } else {
        float v[3];
        maxima_values(c, m, s, pos, 3, raw != 0, v, v20, v4, mpy, mpz);
        out1 = v[0];
        out2 = v[1];
        out3 = v[2];
    }
    // With c = 0, out2 and out3 still hold the caller's values and are compared as well, so the
    // caller must set them before the call.
    for (float* o : {&out1, &out2, &out3}) {
        // The bounds apply to signed values, not magnitudes: mode 1 with bound 0.5 also zeroes
        // -0.9. Mode 3 with -0.5 and 0.5 zeroes 0.7 but keeps 0.5.
        if ((mode == 1 && *o < bound1) || (mode == 2 && *o > bound1) ||
            (mode == 3 && (*o < bound1 || *o > bound2)))
            *o = 0.0f;
    }
}

void LEN_TRIM_TERMINATE(std::string& text, const int& n)
{
    const std::size_t field = std::min(static_cast<std::size_t>(std::max(n, 0)), text.size());
    std::size_t l = field;
    while (l > 0 && text[l - 1] == ' ') --l;
    // Only one byte changes and the string keeps its size: "AB" plus two blanks with n = 4 gets
    // the zero at index 2. An all-blank field gets it at index 0.
    if (l < field) text[l] = '\0';
}

}  // namespace dyn::disp
