// Graph scales and member ratios: the scale table as given, values past it,
// and the ratios against values worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/graph_scale.h"

using namespace dyn::disp;

TEST(NiceScale, Table)
{
    struct Case { float v, top, step; };
    const Case cases[] = {
        {0, 0.002f, 0.0005f}, {-3, 3, 1},         {0.3f, 0.3f, 0.1f}, {0.31f, 0.4f, 0.1f},
        {0.65f, 0.7f, 0.1f},  {0.85f, 0.9f, 0.3f}, {11, 12, 4},       {-450, 500, 100},
        {10000, 10000, 5000}, {10001, 10001, 2000.2f},
        {-20000, 20000, 4000},   // a large negative value: the scale of its magnitude
    };
    for (const Case& c : cases) {
        float top = 0, step = 0;
        NICE_SCALE(c.v, top, step);
        EXPECT_FLOAT_EQ(top, c.top) << c.v;
        EXPECT_FLOAT_EQ(step, c.step) << c.v;
    }
    // The 44 entries compared here must have strictly rising tops, in keeping with the cases
    // above, where a value is given the next top not below it.
    for (std::size_t i = 1; i < 44; ++i) EXPECT_LT(NICE_SCALE_TABLE[i - 1].top, NICE_SCALE_TABLE[i].top);
}

// The series keeps each value with its sign in the slot of its 1-based position, so -5 stays -5.
// Position 4 has no slot in a series of three: the series must stay as it was, yet the 9 still
// counts towards the maximum.
TEST(StoreTrackMax, KeepsLargestMagnitude)
{
    std::vector<float> series(3, 0.0f);
    float maximum = 0.0f;
    STORE_TRACK_MAX(maximum, Vec1<float>(series.data(), 3), 2.0f, 1);
    STORE_TRACK_MAX(maximum, Vec1<float>(series.data(), 3), -5.0f, 2);
    STORE_TRACK_MAX(maximum, Vec1<float>(series.data(), 3), 1.0f, 3);
    STORE_TRACK_MAX(maximum, Vec1<float>(series.data(), 3), 9.0f, 4);   // beyond the series
    EXPECT_EQ(series, (std::vector<float>{2, -5, 1}));
    EXPECT_EQ(maximum, 9.0f);
}

// The first call puts both marks on the starting end. In the second the b mark lies 0.08 of the
// way along: 10 + 0.08 * 100 = 18 and 20 + 0.08 * 200 = 36. Coincident ends must give that same
// point back.
TEST(MemberMarkPoints, Fractions)
{
    float ax, ay, bx, by;
    MEMBER_MARK_POINTS(2, 1, 10, 20, 110, 220, ax, ay, bx, by);
    EXPECT_EQ(ax, 10.0f);
    EXPECT_EQ(bx, 10.0f);
    MEMBER_MARK_POINTS(0, 2, 10, 20, 110, 220, ax, ay, bx, by);
    EXPECT_FLOAT_EQ(bx, 18.0f);
    EXPECT_FLOAT_EQ(by, 36.0f);
    MEMBER_MARK_POINTS(1, 3, 5, 5, 5, 5, ax, ay, bx, by);
    EXPECT_EQ(ax, 5.0f);
    EXPECT_EQ(by, 5.0f);
}

TEST(MemberRatios, PairTripleAndLimit)
{
    // Member 2, positions 1..5; capacities 10 everywhere.
    std::vector<float> n(10, 0.0f), my(10, 0.0f), mz(10, 0.0f), pf(10, 0.0f);
    // The tables hold five positions per member, so member 2 starts at index 5. The first two
    // axial values exceed twice the capacity of 10, one on each side, to reach both limits.
    const float nv[5] = {25, -30, 5, 7, 99};
    for (int p = 0; p < 5; ++p) {
        n[static_cast<std::size_t>(5 + p)] = nv[p];
        my[static_cast<std::size_t>(5 + p)] = static_cast<float>(p + 1);
        pf[static_cast<std::size_t>(5 + p)] = 0.1f * static_cast<float>(p + 1);
    }
    const std::vector<float> cap(5, 10.0f);
    float a = 0, b = 0, c = 0;
    MEMBER_RATIO_PAIR(0, 1, a, b, 1.0f, 2, n, my, mz, pf, cap, cap, cap);
    EXPECT_EQ(a, 2.0f);    // 2.5 Np held at 2
    EXPECT_EQ(b, -2.0f);   // -3 Np held at -2
    MEMBER_RATIO_PAIR(0, 2, a, b, 0.0f, 2, n, my, mz, pf, cap, cap, cap);
    EXPECT_EQ(a, 0.5f);    // kind 2: positions 2 and 3, swapped by q < 1
    EXPECT_EQ(b, -2.0f);
    // Code 1 takes My over its capacity. Kind 4 reads positions 2, 3 and 4, whose moments 2, 3 and
    // 4 over 10 give the three ratios in order, since q = 1 does not swap them.
    MEMBER_RATIO_TRIPLE(1, 4, a, b, c, 1.0f, 2, n, my, mz, pf, cap, cap, cap);
    EXPECT_FLOAT_EQ(a, 0.2f);
    EXPECT_FLOAT_EQ(b, 0.3f);
    EXPECT_FLOAT_EQ(c, 0.4f);
    // Kind 3 reads positions 1 to 3, holding 0.1, 0.2 and 0.3. With q = 0.5 the outer two change
    // places, so a gets the value of position 3.
    MEMBER_RATIO_TRIPLE(7, 3, a, b, c, 0.5f, 2, n, my, mz, pf, cap, cap, cap);
    EXPECT_FLOAT_EQ(a, 0.3f);   // plastic function, undivided, swapped
    EXPECT_FLOAT_EQ(c, 0.1f);
}

// The scale runs from 0 at ratio -1 through 50 at 0 to 100 at +1, and ratios beyond stay at its
// ends. Fractions are cut, not rounded: 0.999 gives 99.95 and so 99, and -0.01 gives 49.5 and so
// 49.
TEST(RatioToPercent, Table)
{
    struct Case { float ratio; float np; int percent; };
    const Case cases[] = {
        {0.999f, 1, 99}, {-0.01f, 1, 49}, {-1, 1, 0}, {0, 1, 50}, {1, 1, 100}, {3, 1, 100}, {-3, 1, 0},
        {1, 0, 100}, {-1, 0, 0}, {0, 0, 50},   // a zero capacity: the sign decides
    };
    for (const Case& c : cases) {
        // The load is the capacity times the wanted ratio. For a zero capacity that product would
        // be 0 and lose the sign under test, so the ratio itself is stored. The other slots are 0,
        // so a read from a wrong slot would give 50 and fail the cases that expect something else.
        const std::vector<float> n{0, 0, 0, 0, 0, 0, c.ratio * (c.np == 0 ? 1 : c.np), 0, 0, 0};
        int percent = -1;
        RATIO_TO_PERCENT(percent, 1, n, 2, c.np);
        EXPECT_EQ(percent, c.percent) << c.ratio << " " << c.np;
    }
}

TEST(MemberEndRatio, MaximaAndFilters)
{
    // Member 1: V2 pair (8, -6); V20 My pairs (p, -p) and Mz pairs (10p, -10p);
    // V4 (0.1, 0.2, 0.3, 0.4). Capacities 2.
    const std::vector<float> v2{8, -6};
    std::vector<float> v20(20);
    for (int p = 1; p <= 5; ++p) {
        v20[static_cast<std::size_t>(4 * (p - 1))] = static_cast<float>(p);
        v20[static_cast<std::size_t>(4 * (p - 1) + 1)] = static_cast<float>(-p);
        v20[static_cast<std::size_t>(4 * (p - 1) + 2)] = static_cast<float>(10 * p);
        v20[static_cast<std::size_t>(4 * (p - 1) + 3)] = static_cast<float>(-10 * p);
    }
    const std::vector<float> v4{0.1f, 0.2f, 0.3f, 0.4f};
    const std::vector<float> cap(5, 2.0f);
    float a = -9, b = -9, c = -9;
    // The 1 after b selects the second value of the pair: -6 over the capacity 2 is -3. Unlike
    // MEMBER_RATIO_PAIR, nothing holds the result at 2 or -2.
    MEMBER_END_RATIO2(0, 1, a, b, 1, 1, v2, v20, v4, cap, cap, cap);
    EXPECT_EQ(a, -3.0f);
    EXPECT_EQ(b, -9.0f);   // not written
    // Mz at positions 2 and 3 has the pairs (20, -20) and (30, -30). The 0 after b selects the
    // first of each, and 20 / 2 and 30 / 2 give 10 and 15.
    MEMBER_END_RATIO2(2, 2, a, b, 0, 1, v2, v20, v4, cap, cap, cap);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 15.0f);
    MEMBER_END_RATIO2(5, 2, a, b, 0, 1, v2, v20, v4, cap, cap, cap);
    EXPECT_FLOAT_EQ(a, 0.2f);
    EXPECT_FLOAT_EQ(b, 0.3f);
    // With filter mode 0 the two bounds of 0 are not applied, otherwise -2 and -4 would not come
    // through. The second value of each My pair is returned without division by the capacity.
    MEMBER_END_RATIO3(1, 4, a, b, c, 0, 0, 0, 1, 1, 1, v2, v20, v4, cap, cap, cap);
    EXPECT_EQ(a, -2.0f);   // raw
    EXPECT_EQ(c, -4.0f);

    // Code 0 writes a alone, so b and c enter the filter with the values set here. With bounds 0.5
    // and 1.0 the raw 8 in a and the 1.2 in c lie above and become 0, while 0.7 lies within and
    // stays.
    a = 0.4f; b = 0.7f; c = 1.2f;
    MEMBER_END_RATIO3(0, 1, a, b, c, 0.5f, 1.0f, 3, 1, 0, 1, v2, v20, v4, cap, cap, cap);
    EXPECT_EQ(a, 8.0f > 1.0f ? 0.0f : 8.0f);
    EXPECT_EQ(b, 0.7f);
    EXPECT_EQ(c, 0.0f);
    // Positions 1 to 3 of V4 give 0.1, 0.2 and 0.3. Both bounds are inclusive: 0.2 equals the
    // lower one, 0.3 the upper one, and both stay.
    MEMBER_END_RATIO3(7, 1, a, b, c, 0.2f, 0.3f, 3, 0, 0, 1, v2, v20, v4, cap, cap, cap);
    EXPECT_FLOAT_EQ(a, 0.0f);   // 0.1 below bound 1
    EXPECT_FLOAT_EQ(b, 0.2f);   // equal to the bound stays
    EXPECT_FLOAT_EQ(c, 0.3f);
}

// A member without a capacity (0 in the tables, as a member without a
// section of that kind has) shows no ratio rather than an infinity.
TEST(MemberEndRatio, ZeroCapacityGivesNoRatio)
{
    const std::vector<float> v2{6.0f, -6.0f};
    std::vector<float> v20(20, 0.0f);
    for (int k = 0; k < 20; ++k) v20[std::size_t(k)] = float(k + 1);
    const std::vector<float> v4{0.1f, 0.2f, 0.3f, 0.4f};
    const std::vector<float> none(5, 0.0f);
    // These three codes divide by a capacity. Codes 5 and 7, used in the test above, return V4
    // values as they are and need no such case.
    for (int code : {0, 1, 2}) {
        float a = -9, b = -9, c = -9;
        MEMBER_END_RATIO2(code, 1, a, b, 0, 1, v2, v20, v4, none, none, none);
        EXPECT_EQ(a, 0.0f) << code;
        // Code 0 gives a single ratio and leaves b and c at -9, so they can be checked only for
        // the moment codes.
        if (code != 0) {
            EXPECT_EQ(b, 0.0f) << code;
        }
        MEMBER_END_RATIO3(code, 1, a, b, c, 0, 0, 0, 0, 0, 1, v2, v20, v4, none, none, none);
        EXPECT_EQ(a, 0.0f) << code;
        if (code != 0) {
            EXPECT_EQ(c, 0.0f) << code;
        }
    }
}

// The terminator replaces the first blank after the text within the field, and the string keeps
// its length: the fourth character of the first case is still a blank. A full field has no room
// and stays unchanged, as does the text when the length is negative.
TEST(LenTrimTerminate, Table)
{
    struct Case { std::string text; int n; std::string out; };
    const Case cases[] = {
        {"ab  ", 4, std::string("ab\0 ", 4)},
        {"    ", 4, std::string("\0   ", 4)},
        {"abcd", 4, "abcd"},
        {"ab", 10, "ab"},                     // shorter than the field: nothing past its end
        {"a b ", -3, "a b "},
    };
    // Each case is copied because the call changes the text in place and the table is const.
    for (Case c : cases) {
        LEN_TRIM_TERMINATE(c.text, c.n);
        EXPECT_EQ(c.text, c.out);
    }
}
