// Formatted and list-directed output. The expected texts were produced by
// a Fortran compiler's run time from the same formats and values.
#include "platform/recio/recio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One row of a test table. The text in got is produced while the table is being built, so every
// format call of a test has run before the first comparison, and an exception from one row ends
// the test before check is reached.
struct Case {
    std::string got;
    const char* want;
};

// Compares the n rows of a table in order. The expectation does not stop the loop, so one run
// reports all rows that differ.
void check(const Case* cases, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        // A failure is reported at the line below, which is the same for all tables; the
        // zero-based row number tells which entry it was.
        SCOPED_TRACE(testing::Message() << "row " << i);
        // Since got is a std::string, this compares characters; two plain pointers would be
        // compared by address.
        EXPECT_EQ(cases[i].got, cases[i].want);
    }
}

// Passes x once for each of the four data descriptors in kRow. With fewer values output would end
// early and lose the closing bracket; with more the format would revert and begin a second record.
// The parameter is a double, so the single precision rows call recio::format directly with four
// float values instead of coming through here.
std::string row(const char* fmt, double x)
{
    return recio::format(fmt, x, x, x, x);
}

constexpr const char* kRow = "('[',F10.3,'|',E16.6,'|',1PE16.6,'|',G14.5,']')";

// With a scale factor, F multiplies the value while E only moves the point and adjusts the
// exponent. Under 1P, 1234.5 therefore prints as 1.2345E+03 with E12.4 but as 12345.00 with F8.2.
// Where G picks its fixed form the factor has no effect: 123.456 stays 123.46.
TEST(RecioWrite, RealDescriptorsAndScaleFactor)
{
    // The rows compare text, so a NaN, which is unequal even to itself, can be tested like any
    // other value.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // G decides between its forms by the rounded value. With G10.3, 0.0999 keeps the exponent
    // form, but 0.09996 rounds to 0.100 and is printed fixed; likewise 999.4 gives 999. and 999.6
    // goes over to 0.100E+04. A field that overflows is filled with asterisks to its own width, so
    // F6.2 and I3 together give nine of them. A value that rounds to zero keeps its minus sign.
    const Case cases[] = {
        {row(kRow, 0.0), "[     0.000|    0.000000E+00|    0.000000E+00|    0.0000    ]"},
        {row(kRow, 1.0), "[     1.000|    0.100000E+01|    1.000000E+00|    1.0000    ]"},
        {row(kRow, -1.5), "[    -1.500|   -0.150000E+01|   -1.500000E+00|   -1.5000    ]"},
        {row(kRow, 123.456), "[   123.456|    0.123456E+03|    1.234560E+02|    123.46    ]"},
        // G under the 1P still in force: E form with d + 1 digits.
        {row(kRow, 1e-5), "[     0.000|    0.100000E-04|    1.000000E-05|   1.00000E-05]"},
        {row(kRow, 9.9999996), "[    10.000|    0.100000E+02|    1.000000E+01|    10.000    ]"},
        // Three-digit exponents drop the letter; F overflows to asterisks.
        {row(kRow, 1e100), "[**********|    0.100000+101|    1.000000+100|   1.00000+100]"},
        {row(kRow, -2.5e-300), "[    -0.000|   -0.250000-299|   -2.500000-300|  -2.50000-300]"},
        {recio::format(kRow, 1.0f, 1.0f, 1.0f, 1.0f), "[     1.000|    0.100000E+01|    1.000000E+00|    1.0000    ]"},
        {recio::format(kRow, 0.1f, 0.1f, 0.1f, 0.1f), "[     0.100|    0.100000E+00|    1.000000E-01|   0.10000    ]"},
        {recio::format(kRow, -3.25e7f, -3.25e7f, -3.25e7f, -3.25e7f), "[**********|   -0.325000E+08|   -3.250000E+07|  -3.25000E+07]"},
        {recio::format("('[',I5,'|',I3,'|',F5.2,'|',E8.2,'|',F4.1,']')", 12345, 1000, 123.4, 1.0, -0.01),
         "[12345|***|*****|0.10E+01|-0.0]"},
        // The optional leading zero goes first when the field is tight.
        {recio::format("('[',F5.2,'|',F4.2,'|',F3.1,'|',E9.3,'|',E10.3,']')", 0.5, -0.5, 0.25, 1.0, -1.0),
         "[ 0.50|-.50|0.2|0.100E+01|-0.100E+01]"},
        {recio::format("('[',G10.3,'|',G10.3,'|',G10.3,'|',G10.3,'|',G10.3,'|',G10.3,']')", 0.0999, 0.09996, 999.4, 999.6, 0.0, 1.0),
         "[ 0.999E-01| 0.100    |  999.    | 0.100E+04|  0.00    |  1.00    ]"},
        {recio::format("('[',F8.3,'|',E12.4,'|',G12.4,']')", 0.0005, 0.00015, 2.5), "[   0.001|  0.1500E-03|   2.500    ]"},
        // G chooses its form from bounds computed in the value's precision:
        // -0.995 lies on the double nearest 0.995, so it takes the next range.
        {recio::format("('[',G9.2,'|',G10.3,'|',G14.5,'|',G10.3,']')", -0.995, 9.995, 0.999995, 99.95f),
         "[ -1.0    |  9.99    |    1.0000    |  100.    ]"},
        {recio::format("('[',G10.3,'|',G10.3,'|',G10.3,']')", 0.09995, 999.5, 0.1), "[ 0.999E-01| 0.100E+04| 0.100    ]"},
        // Rounding is of the exact binary value: 0.25 is a tie, 0.35 lies below.
        {recio::format("('[',F6.1,'|',F6.1,']')", 0.25, 0.35), "[   0.2|   0.3]"},
        {recio::format("(1PE12.4,E12.4,F8.2)", 1234.5, 1234.5, 1234.5), "  1.2345E+03  1.2345E+0312345.00"},
        {recio::format("(2PE12.4,-1PE12.4)", 1234.5, 1234.5), "  12.345E+02  0.0123E+05"},
        {recio::format("(E10.3)", 1e200), " 0.100+201"},
        {recio::format("(E9.3)", 1e200), "0.100+201"},
        {recio::format("(E10.3E3)", 1e5), "0.100E+006"},
        {recio::format("(F6.2,I3)", 1e10, -100), "*********"},
        {recio::format("(I0,A,F0.3,A)", 42, "|", 2.5, "|"), "42|2.500|"},
        {recio::format("('[',E12.4,'|',F8.2,']')", -0.0, -0.0), "[ -0.0000E+00|   -0.00]"},
        {recio::format("('[',G12.4,'|',G12.4,'|',G12.4,']')", 1e10, 1e-10, -12.5), "[  0.1000E+11|  0.1000E-09|  -12.50    ]"},
        {recio::format("('[',1PG12.4,'|',1PG12.4,']')", 1e10, 12.5), "[  1.0000E+10|   12.50    ]"},
        {recio::format("('[',E12.4,'|',F8.2,'|',F3.0,']')", nan, -inf, inf), "[         NaN|    -Inf|Inf]"},
    };
    check(cases, std::size(cases));
}

// Records are joined by a newline, and none follows the last one unless a slash ends it. That is
// why seven values under (3I4) give two newlines, while (I3,/) with one value ends in one.
TEST(RecioWrite, RecordsGroupsAndReversion)
{
    // Reversion takes the repeat count of the group along. In (I3,2(I3,F5.1)) the first record
    // uses 1 and two pairs, the next starts at the group and takes two pairs again, and the last
    // pair stands alone. In (2(I2,1X),'end') the 3 is written on the second record, then I2 finds
    // no value, so neither the blank of 1X nor the closing text appears.
    const Case cases[] = {
        {recio::format("('[',I5,5X,A,3X,A)", 3, "xy", "]"), "[    3     xy   ]"},
        // nX at the end of a record writes nothing.
        {recio::format("(A,2X)", "[notrail"), "[notrail"},
        {recio::format("(3I4)", 1, 2, 3, 4, 5, 6, 7), "   1   2   3\n   4   5   6\n   7"},
        // Reversion goes back to the last group at the outer level.
        {recio::format("(I3,2(I3,F5.1))", 1, 2, 3.0, 4, 5.0, 6, 7.0, 8, 9.0, 10, 11.0),
         "  1  2  3.0  4  5.0\n  6  7.0  8  9.0\n 10 11.0"},
        {recio::format("(I3,/,I3)", 1), "  1\n"},
        {recio::format("(I3,/)", 1), "  1\n"},
        {recio::format("(/,I3)", 1), "\n  1"},
        {recio::format("(2(I2,1X),'end')", 1, 2, 3), " 1  2 end\n 3"},
        // Output ends at the first data descriptor without a value.
        {recio::format("('a',I2,'b',I2,'c')", 1), "a 1b"},
        {recio::format("('a',I2,'b',I2,'c')", 1, 2, 3), "a 1b 2c\na 3b"},
        {recio::format("(3A3)", "abcdef", "x", "yz"), "abc  x yz"},
        {recio::format("('[',L3,'|',L1,']')", true, false), "[  T|F]"},
        {recio::format("(\"it's\",1X,'say ''hi''')"), "it's say 'hi'"},
        {recio::format("I3, 2X, I3", 1, 2), "  1    2"},
        {recio::format("(I5.3,I3.0,I4)", 7, 0, -12), "  007    -12"},
        {recio::format("(2(2I2,'/'),I2)", 1, 2, 3, 4, 5), " 1 2/ 3 4/ 5"},
    };
    check(cases, std::size(cases));
}

TEST(RecioWrite, ArraysAndTextCuts)
{
    // A vector is written element by element, as if its values had been listed singly. Five values
    // under a repeat count of 3 therefore need a second record, which holds two.
    const std::vector<double> v{1.0, 2.0, 3.0, 4.0, 5.0};
    const std::vector<int> n{1, 2, 3};
    EXPECT_EQ(recio::format("(1P3E12.4)", v), "  1.0000E+00  2.0000E+00  3.0000E+00\n  4.0000E+00  5.0000E+00");
    EXPECT_EQ(recio::format("(A,3I3)", "n=", n), "n=  1  2  3");
    // A cut never splits a double-byte character: "表示" is 95 5C 8E A6.
    const std::string hyouji = "\x95\x5C\x8E\xA6";
    // Three bytes would end between 8E and A6, so only the first character is kept and a blank
    // fills the third column. Its second byte, 5C, is also the ASCII backslash and must still be
    // treated as half of a character.
    EXPECT_EQ(recio::format("(A3,'|')", hyouji), "\x95\x5C |");
    // Text shorter than its field is set to the right: four bytes in A6 get two leading blanks.
    EXPECT_EQ(recio::format("(A6,'|')", hyouji), "  \x95\x5C\x8E\xA6|");
}

// Reals keep one column width in both forms. A double takes 26 columns: the fixed form ends in
// five blanks where the exponent form has its E-005. A float takes 17, with four blanks in the
// place of E+09.
TEST(RecioWrite, ListDirectedLayout)
{
    // The fixed form covers 0.1 and 1e16, while -0.09 and 1e17 take an exponent. A default integer
    // fills 12 columns, a 64-bit one 21. A record begins with a blank, texts next to each other
    // are joined without a separator, and a text after a number is preceded by one blank. With no
    // items at all even the leading blank is absent.
    const Case cases[] = {
        {recio::format("*", 5, -7, 2147483647), "           5          -7  2147483647"},
        {recio::format("*", std::int64_t{123456789012}), "         123456789012"},
        {recio::format("*", 1.0, -1.5, 0.0),
         "   1.0000000000000000       -1.5000000000000000        0.0000000000000000     "},
        {recio::format("*", 1e-5, 1e10, 123456789.123, 1e17, 1e16, 0.1, 1e-300, 1e300, -0.09),
         "   1.0000000000000001E-005   10000000000.000000        123456789.12300000        1.0000000000000000E+017"
         "   10000000000000000.       0.10000000000000001        1.0000000000000000E-300   1.0000000000000001E+300"
         "  -8.9999999999999997E-002"},
        {recio::format("*", 1.0f, 0.1f, -3.25e7f, 1e-3f, 1e8f, 1e9f),
         "   1.00000000      0.100000001      -32500000.0       1.00000005E-03   100000000.       1.00000000E+09"},
        {recio::format("*", "abc", 5, "def", 1.5, "g"), " abc           5 def   1.5000000000000000      g"},
        {recio::format("*", "a", "b", " c "), " ab c "},
        {recio::format("*", true, false, 3), " T F           3"},
        {recio::format("*", "text only"), " text only"},
        {recio::format("*"), ""},
        {recio::format("*", 3, "x"), "           3 x"},
        {recio::format("*", 1.5, "x", 2), "   1.5000000000000000      x           2"},
        {recio::format("*", "x", true), " x T"},
    };
    check(cases, std::size(cases));
}

TEST(RecioWrite, QuadPrecision)
{
    const __float128 q = 1.5;
    // The six blanks at the end stand where a quad exponent such as E-0001 would be.
    EXPECT_EQ(recio::format("*", q), "   1.50000000000000000000000000000000000      ");
    // One tenth is computed by a division in quad precision. The literal 0.1 would be rounded to
    // double first and show wrong digits from about the 18th place on.
    __float128 tenth = 1;
    tenth /= 10;
    EXPECT_EQ(recio::format("(E45.36)", tenth), "   0.100000000000000000000000000000000005E+00");
    // The bounds of the fixed form are those of G editing in quad precision.
    EXPECT_EQ(recio::format("*", tenth), "   1.00000000000000000000000000000000005E-0001");
}

// Type mismatches, malformed formats and formats that cannot consume their values all end in the
// same exception type. A format with no data descriptor is refused as soon as a value is supplied,
// since going through it again would never use the value up.
TEST(RecioWrite, MismatchedItemIsAnError)
{
    EXPECT_THROW(recio::format("(I5)", 1.5), recio::Error);
    EXPECT_THROW(recio::format("(F5.1)", 1), recio::Error);
    EXPECT_THROW(recio::format("(A)", 1), recio::Error);
    EXPECT_THROW(recio::format("('no data')", 1), recio::Error);
    // Outer parentheses may be left out altogether, as in the I3, 2X, I3 row above, but an opened
    // one has to be closed.
    EXPECT_THROW(recio::format("(I5", 1), recio::Error);
    EXPECT_THROW(recio::format("(Q5)", 1), recio::Error);
    // Reversion to a group without data descriptors would never end.
    EXPECT_THROW(recio::format("(I2,('x'))", 1, 2), recio::Error);
    // Reading refuses the same format, but reports it in the stat of the result instead of
    // throwing. The input has a record for each variable, so the failure does not come from
    // missing data.
    int a = 0, b = 0;
    EXPECT_EQ(recio::try_read_string("1\n2", "(I2,('x'))", a, b).stat, recio::IoStat::Error);
    // The descriptor 2I3 takes items 1 and 2, so the integer 3 is the first to meet F8.2. Item
    // numbers in the message count from one.
    try {
        recio::format("(2I3,F8.2)", 1, 2, 3);
        // Reached only when nothing was thrown; without it a call that succeeds would pass the
        // test.
        FAIL() << "no error";
    } catch (const recio::Error& e) {
        // Only the descriptor and the item number are looked for, so the rest of the wording may
        // change.
        EXPECT_NE(std::string(e.what()).find("F8.2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("item 3"), std::string::npos) << e.what();
    }
}

}  // namespace
