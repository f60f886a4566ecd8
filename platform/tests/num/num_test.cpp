// The 1-based views and containers, and quadruple precision.
#include "platform/num/array.h"
#include "platform/num/constants.h"
#include "platform/num/convert.h"
#include "platform/num/quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// Takes the view by value with const elements, so the tests can pass a mutable view, a const
// vector or an Array1 and check those conversions as well as the sum. The last index is size()
// itself.
double sum(Vec1<const double> v)
{
    double s = 0.0;
    for (std::size_t i = 1; i <= v.size(); ++i) s += v(i);
    return s;
}

double trace(Mat1<const double> a)
{
    double s = 0.0;
    // Stops at the shorter side, so a matrix that is not square works: the 2 x 3 one below gives
    // 11 + 22 = 33.
    for (std::size_t i = 1; i <= a.rows() && i <= a.cols(); ++i) s += a(i, i);
    return s;
}

// A view that offers [] would invite 0-based indexing of 1-based data.
template <class V>
concept indexable_by_brackets = requires(V w) { w[1]; };

}  // namespace

TEST(Vec1, IndexesFromOneOverTheStorage)
{
    std::vector<double> storage{10, 20, 30, 40};
    Vec1<double> v(storage);
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(v(1), 10);
    EXPECT_EQ(v(4), 40);
    // Checked while compiling: adding an operator[] that takes an integer to the view breaks the
    // build here.
    static_assert(!indexable_by_brackets<Vec1<double>>, "one-based () only");
    v(2) = 25;
    EXPECT_EQ(storage[1], 25);
    // The arguments are the first index and the count, so this covers elements 2 and 3 and numbers
    // them from 1 again. The address check below shows that it shares the storage and copies
    // nothing.
    const Vec1<double> mid = v.sub(2, 2);
    EXPECT_EQ(mid.size(), 2u);
    EXPECT_EQ(mid(1), 25);
    EXPECT_EQ(mid(2), 30);
    EXPECT_EQ(&mid(1), &storage[1]);
    // 10 + 25 + 30 + 40: the 25 written through the view is counted.
    EXPECT_EQ(sum(v), 105);   // a mutable view passes as a const one
    EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0.0), 105);
    const std::vector<double>& cref = storage;
    EXPECT_EQ(sum(cref), 105);
}

TEST(Mat1, IsColumnMajor)
{
    // 2 x 3, stored column by column: a(i, j) = 10 i + j.
    std::vector<double> storage{11, 21, 12, 22, 13, 23};
    Mat1<double> a(storage, 2, 3);
    for (std::size_t i = 1; i <= 2; ++i)
        for (std::size_t j = 1; j <= 3; ++j) {
            EXPECT_EQ(a(i, j), 10.0 * i + j);
            // Comparing addresses pins the layout as well as the values: a(2, 3) is at (3 - 1) * 2
            // + (2 - 1) = 5, the last element, 23.
            EXPECT_EQ(&a(i, j), &storage[(j - 1) * 2 + (i - 1)]);
        }
    // A column is contiguous in this layout, so it can be a plain Vec1: column 3 starts at offset
    // 4.
    const Vec1<double> c3 = a.col(3);
    EXPECT_EQ(c3.size(), 2u);
    EXPECT_EQ(c3(1), 13);
    EXPECT_EQ(c3(2), 23);
    EXPECT_EQ(trace(a), 33);
    const std::vector<double>& cref = storage;
    EXPECT_EQ(trace(Mat1<const double>(cref, 2, 3)), 33);
}

TEST(Matrix1, OwnsColumnMajorStorage)
{
    Matrix1<double> m(3, 2, -1.0);
    EXPECT_EQ(m.size(), 6u);
    m(3, 1) = 31;
    m(1, 2) = 12;
    // With three rows, m(3, 1) ends the first column at offset 2 and m(1, 2) begins the second at
    // offset 3. Row by row they would be at 4 and 1.
    EXPECT_EQ(m.data()[2], 31);
    EXPECT_EQ(m.data()[3], 12);
    EXPECT_EQ(m.col(2)(1), 12);
    // The two writes were off the diagonal, so m(1, 1) and m(2, 2) still hold the fill value.
    EXPECT_EQ(trace(m), -1.0 + -1.0);
    m.assign(1, 1, 5.0);
    EXPECT_EQ(m.rows(), 1u);
    EXPECT_EQ(m(1, 1), 5.0);
    m.clear();
    EXPECT_EQ(m.size(), 0u);
    // clear() must reset the shape along with the storage, or the matrix would still claim columns
    // it has no elements for.
    EXPECT_EQ(m.cols(), 0u);
}

TEST(Array1, OwnsOneBasedStorage)
{
    Array1<double> a(3, 1.5);
    a(3) = 4.0;
    EXPECT_EQ(a.vector().back(), 4.0);
    EXPECT_EQ(sum(a), 7.0);   // passes as a view
    double s = 0.0;
    for (double x : a) s += x;
    EXPECT_EQ(s, 7.0);
    a.assign(2);
    EXPECT_EQ(a.size(), 2u);
    // a(2) was 1.5 before, so assign without a value overwrites with zeros and does not keep old
    // elements.
    EXPECT_EQ(a(2), 0.0);
}

#ifndef NDEBUG
// Each EXPECT_DEATH runs its statement in a child process, so the test goes on after every stop.
// Defining NDEBUG leaves the whole test out.
TEST(ArrayBoundsDeathTest, IndexOutsideStops)
{
    std::vector<double> storage(6, 0.0);
    Vec1<double> v(storage);
    Mat1<double> a(storage, 2, 3);
    Array1<int> owned(2);
    EXPECT_DEATH(v(0), "");
    EXPECT_DEATH(v(7), "");
    // Three elements from the fifth would reach 7, one past the six there are.
    EXPECT_DEATH(v.sub(5, 3), "");
    // Offset 2 is still inside the storage, so this stops only if the row is checked against its
    // own limit. For a(1, 4) the offset would be 6, past the end.
    EXPECT_DEATH(a(3, 1), "");
    EXPECT_DEATH(a(1, 4), "");
    EXPECT_DEATH(a(0, 1), "");
    EXPECT_DEATH(a.col(4), "");
    EXPECT_DEATH(owned(3), "");
}
#endif

TEST(Quad, SqrtAgainstKnownDigits)
{
    // sqrt(2) = 1.41421356237309504880168872420969807856967...
    const quad r = sqrt(quad(2));
    // Read from text because a double literal would cut the reference to about 17 digits.
    const quad ref = *num::from_string("1.41421356237309504880168872420969807856967");
    // The bound is just above 2^-112, about 1.93e-34, the epsilon tested below: the root may be
    // off by roughly one unit in the last place.
    EXPECT_LE(num::to_double(fabs(r - ref) / ref), 2e-34);
    EXPECT_EQ(num::to_double(sqrt(quad(144))), 12.0);
    EXPECT_TRUE(std::isnan(num::to_double(sqrt(quad(-1)))));
    // Squaring back agrees to quad precision, far beyond double's.
    EXPECT_LE(num::to_double(abs(r * r - 2)), 1e-33);
}

TEST(Quad, HoldsMoreThanDouble)
{
    const quad tiny = std::ldexp(1.0, -60);
    const quad one = 1;
    // 1 + 2^-60 needs 60 bits after the point; a double has 52, so the same sum in double on the
    // next line falls back to 1.
    EXPECT_EQ(num::to_double((one + tiny) - one), std::ldexp(1.0, -60));
    EXPECT_EQ(num::to_double((1.0 + std::ldexp(1.0, -60)) - 1.0), 0.0);   // double loses it
    const quad eps = num::epsilon_quad();
    EXPECT_EQ(num::to_double(eps), std::ldexp(1.0, -112));
    EXPECT_TRUE(one + eps != one);
    // Half of epsilon lies midway between 1 and the next quad, and the tie goes to the even one,
    // which is 1.
    EXPECT_TRUE(one + eps / 2 == one);
    EXPECT_GT(num::to_double(num::max_quad()), 0.0);   // beyond double's range: inf
    EXPECT_TRUE(std::isinf(num::to_double(num::max_quad())));
}

TEST(Quad, AbsAndConversions)
{
    EXPECT_EQ(num::to_double(abs(quad(-2.5))), 2.5);
    EXPECT_EQ(num::to_double(fabs(quad(-2.5))), 2.5);
    EXPECT_EQ(num::to_double(abs(quad(3))), 3.0);
    // -0 == 0 holds, so comparing values would not show a zero that kept its sign; signbit does.
    EXPECT_FALSE(std::signbit(num::to_double(fabs(-quad(0)))));
    const double d = 0.1;
    EXPECT_EQ(num::to_double(num::to_quad(d)), d);   // exact both ways for a double
    // The quotient is rounded twice, to quad and then to double, and must still land on the double
    // that 1.0 / 3.0 gives.
    EXPECT_EQ(num::to_double(quad(1) / 3), 1.0 / 3.0);
}

TEST(Quad, TextForTheLog)
{
    struct Case { quad x; int decimals; const char* text; };
    // `decimals` counts the digits after the point, and with 0 the point goes too. The exponent
    // has a sign and at least two digits; infinities ignore `decimals`.
    const Case cases[] = {
        {quad(1) / 3, 5, "3.33333e-01"},
        {quad(-2), 2, "-2.00e+00"},
        {quad(0), 0, "0e+00"},
        {quad(1) / 3, 33, "3.333333333333333333333333333333333e-01"},
        {__builtin_infq(), 3, "inf"},
        {-__builtin_infq(), 3, "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(num::to_string(c.x, c.decimals), c.text);
    }
    const quad inf = __builtin_infq();
    EXPECT_EQ(num::to_string(inf - inf, 3), "nan");   // whatever its sign bit
    EXPECT_EQ(num::to_string(-__builtin_nanq(""), 3), "nan");
    // Just the length is compared: without a second argument the text has 33 digits after the
    // point, 39 characters in all for a positive value.
    EXPECT_EQ(num::to_string(quad(1) / 7).size(), std::string("1.428571428571428571428571428571429e-01").size());
}

TEST(Quad, ParsesNumbersOnly)
{
    struct Case { const char* s; bool ok; double value; };
    // Blanks in front and behind are accepted, but the rest must be one number to its end, so
    // "1.5x" and "1 2" fail. "0x1p-3" is hexadecimal: 1 * 2^-3 = 0.125.
    const Case cases[] = {
        {"2.5", true, 2.5}, {"  -1e3 ", true, -1000}, {"0x1p-3", true, 0.125},
        {"", false, 0}, {"   ", false, 0}, {"1.5x", false, 0}, {"abc", false, 0}, {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        const auto v = num::from_string(c.s);
        // ASSERT, not EXPECT: it ends the test before an empty result could be dereferenced below.
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(num::to_double(*v), c.value);
        }
    }
}

// The single-precision values widened, digit for digit, and the two values
// near π kept apart.
TEST(Constants, SinglePrecisionValuesAsTheyStand)
{
    // Exact comparison is meant: a constant written as the double 3.1415925 would differ from the
    // widened float 3.141592502593994 and fail.
    EXPECT_EQ(num::FLOAT_PI, 3.1415927410125732);
    EXPECT_EQ(num::FLOAT_3_1415925, 3.141592502593994);
    EXPECT_EQ(num::FLOAT_0_0174532, 0.01745319925248623);
    // The two are neighbouring floats: between 2 and 4 the step is 2^-22, about 2.384e-7.
    EXPECT_NEAR(num::FLOAT_PI - num::FLOAT_3_1415925, 2.384e-7, 1e-10);
}

// Truncation toward zero within the 32-bit integers; beyond them the nearest
// end, NaN 0 (never an undefined conversion).
TEST(SaturatingInt32, TruncatesAndHoldsTheRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double x; std::int32_t expected; };
    // The low end is written -2147483647 - 1 because 2147483648 does not fit an int. Just inside
    // it, -2147483647.5 must go toward zero to -2147483647 and not down to the end.
    const Case cases[] = {
        {0.0, 0}, {2.9, 2}, {-2.9, -2}, {1000.9999, 1000},
        {2147483646.5, 2147483646}, {2147483647.0, 2147483647}, {3e9, 2147483647}, {1e300, 2147483647},
        {inf, 2147483647}, {-2147483648.0, -2147483647 - 1}, {-2147483647.5, -2147483647},
        {-5e12, -2147483647 - 1}, {-inf, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(num::saturating_int32(c.x), c.expected) << c.x;
}

// A drawing coordinate: truncated as above, held within ±2^30 so that a
// marker's few pixels beside it still make an int.
TEST(PixelInt32, TruncatesAndHoldsHalfTheRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double x; std::int32_t expected; };
    // 2^30 is 1073741824: half a unit below, the value is still truncated to 1073741823; from
    // there on it is held.
    const Case cases[] = {
        {0.0, 0}, {640.7, 640}, {-12.9, -12}, {1073741823.5, 1073741823}, {1073741824.0, 1073741824},
        {3e9, 1073741824}, {1e30, 1073741824}, {inf, 1073741824}, {-1e30, -1073741824}, {-inf, -1073741824},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(num::pixel_int32(c.x), c.expected) << c.x;
        // The widest offsets the pictures add stay within the integers.
        EXPECT_LT(std::int64_t(num::pixel_int32(c.x)) + 1000000, std::int64_t(INT32_MAX)) << c.x;
    }
}

TEST(Fixed1, IndexesFromOneAndViewsItsTable)
{
    Fixed1<int, 3> f;
    EXPECT_EQ(f.size(), 3u);
    f(1) = 4;
    f(3) = 6;
    EXPECT_EQ(f.data()[0], 4);
    EXPECT_EQ(f.data()[2], 6);
    const Vec1<int> v = f.view();
    EXPECT_EQ(v.size(), 3u);
    // Equal addresses show that the view refers to the table's own elements, so writes through
    // either are seen by both.
    EXPECT_EQ(&v(3), &f(3));
    f.fill(9);
    EXPECT_EQ(f(2), 9);
}
