// Formatted and list-directed input. Each table holds the lines of a file
// and the values a Fortran compiler's run time read from it with the same
// read statements, one read per row.
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kUnit = 31;

struct RecioRead : testing::Test {
    std::string path = "recio_read_test.txt";
    void write_file(const std::string& body)
    {
        std::ofstream(path, std::ios::binary) << body;
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Read;
        recio::open(kUnit, path, o);
    }
    void TearDown() override
    {
        recio::close_all();
        std::remove(path.c_str());
    }
};

TEST_F(RecioRead, ListDirectedReals)
{
    write_file("2*3 4\n2*,5\n3*7\n1,\n,3\n 1\t2.0\t3\n1.5d2 +2. -.5\n1e3,1.0e-2,1.5+2\n1 2 /\n"
               "1 2 3 4\n5\n1 , 2 , 3\n1,2,\n\n3\nabc 1 2\n");
    struct Row { double x, y, z; };
    const Row rows[] = {
        {3, 3, 4},          // r*v
        {-1, -1, 5},        // r* gives nulls
        {7, 7, 7},
        {1, -1, 3},         // comma, line end, comma: a null
        {1, 2, 3},          // tabs separate
        {150, 2, -0.5},     // D exponent, '+', point without digits
        {1000, 0.01, 150},  // exponent without its letter
        {1, 2, -1},         // '/' leaves the rest
        {1, 2, 3},          // the rest of the record is skipped
        {5, 1, 2},          // a read runs over records
        {1, 2, 3},          // empty records are only line ends
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "record " << recio::record_of(kUnit));
        double x = -1, y = -1, z = -1;
        ASSERT_TRUE(recio::try_read(kUnit, "*", x, y, z).ok());
        EXPECT_DOUBLE_EQ(x, r.x);
        EXPECT_DOUBLE_EQ(y, r.y);
        EXPECT_DOUBLE_EQ(z, r.z);
    }
    double x = -1, y = -1, z = -1;
    const recio::Result bad = recio::try_read(kUnit, "*", x, y, z);
    EXPECT_EQ(bad.stat, recio::IoStat::Error);
    EXPECT_NE(bad.message.find("a real number for item 1, found 'abc'"), std::string::npos) << bad.message;
    EXPECT_NE(bad.message.find("record 16"), std::string::npos) << bad.message;
    EXPECT_NE(bad.message.find(path), std::string::npos) << bad.message;
    EXPECT_TRUE(recio::try_read(kUnit, "*", x, y, z).end());
}

TEST_F(RecioRead, ListDirectedMixedItems)
{
    write_file("1 2.5 3\n4,5.5,6\n7\n\n8.5\n9 extra\n10,,11\n12 / 13\n,1.0,2\n");
    struct Row { int i; double x; int j; };
    const Row rows[] = {{1, 2.5, 3}, {4, 5.5, 6}, {7, 8.5, 9}, {10, -1, 11}, {12, -1, -1}, {-1, 1.0, 2}};
    for (const Row& r : rows) {
        int i = -1, j = -1;
        double x = -1;
        recio::read(kUnit, "*", i, x, j);
        EXPECT_EQ(i, r.i);
        EXPECT_DOUBLE_EQ(x, r.x);
        EXPECT_EQ(j, r.j);
    }
    int i = 0;
    EXPECT_THROW(recio::read(kUnit, "*", i), recio::Error);   // end of file
}

TEST_F(RecioRead, ListDirectedText)
{
    write_file("abc 12 'de f'\n'it''s',3,xyz\n  longertext 4 ab\n\"q\" 5\n");
    struct Row { const char* s; int i; const char* t; };
    const Row rows[] = {{"abc  ", 12, "de f "}, {"it's ", 3, "xyz  "}, {"longe", 4, "ab   "}};
    for (const Row& r : rows) {
        std::string s(5, '#'), t(5, '#');
        int i = -1;
        ASSERT_TRUE(recio::try_read(kUnit, "*", s, i, t).ok());
        EXPECT_EQ(s, r.s);
        EXPECT_EQ(i, r.i);
        EXPECT_EQ(t, r.t);
    }
    std::string s(5, '#'), t(5, '#');
    int i = -1;
    EXPECT_TRUE(recio::try_read(kUnit, "*", s, i, t).end());
}

TEST_F(RecioRead, FormattedByColumns)
{
    write_file("   12  12.5    1.5E2  7\n   -3    1234     12345  8\n  1 2 1 2 3 4 12 34 56 9\n\n 12\n   1.\n");
    struct Row { int i; double x, y; int j; };
    const Row rows[] = {
        {12, 12.5, 1.5e27, 0},       // blanks inside a field are ignored
        {-3, 1.234, 123.45, 8},      // implied decimal point
        {12, 1.234, 1234.56, 9},
        {0, 0, 0, 0},                // an empty record reads as blanks
        {12, 0, 0, 0},               // so does a short one
    };
    for (const Row& r : rows) {
        int i = -1, j = -1;
        double x = -1, y = -1;
        ASSERT_TRUE(recio::try_read(kUnit, "(I5,F8.3,E10.2,I3)", i, x, y, j).ok());
        EXPECT_EQ(i, r.i);
        EXPECT_REAL_NEAR(x, r.x, 1e-12);
        EXPECT_REAL_NEAR(y, r.y, 1e-12);
        EXPECT_EQ(j, r.j);
    }
    int i = -1;
    try {
        recio::read(kUnit, "(I5)", i);
        FAIL() << "no error";
    } catch (const recio::Error& e) {
        EXPECT_EQ(e.unit(), kUnit);
        EXPECT_EQ(e.record(), 6);
        EXPECT_EQ(e.path(), path);
        EXPECT_EQ(e.expected(), "an integer for I5 in columns 1-5, found '   1.' (item 1)");
    }
}

TEST(RecioReadString, ScaleFactorAndExponents)
{
    double a = 0, b = 0, c = 0;
    recio::read_string("     123  123E1   1.5-1", "(2PF8.2,F8.2,F8.2)", a, b, c);
    EXPECT_DOUBLE_EQ(a, 0.0123);   // no exponent: the scale factor applies
    EXPECT_DOUBLE_EQ(b, 12.3);     // an exponent overrides it
    EXPECT_DOUBLE_EQ(c, 0.15);
    int i = 0;
    recio::read_string("    1.25    15   -3", "(1PE8.2,F6.1,I5)", a, b, i);
    EXPECT_DOUBLE_EQ(a, 0.125);
    EXPECT_DOUBLE_EQ(b, 0.15);
    EXPECT_EQ(i, -3);
}

TEST(RecioReadString, CommasAfterLineEnds)
{
    // A line end and a comma make one separator, unless the line end comes
    // right after a comma; empty records at the start of a read count as a
    // line end after a value.
    struct Row { const char* src; bool ok; double x, y, z; };
    const Row rows[] = {
        {"1\n,5,6", true, 1, 5, 6},
        {"1,\n\n,5,6", true, 1, -7, 5},
        {"\n\n5,,6", true, 5, -7, 6},
        {",,5,6", true, -7, -7, 5},
        {"\n1*,5,6", true, -7, 5, 6},
        {"\n,1*\t-963,3*0.73", true, -7, -963, 0.73},
        {"\n,5,6", false, 5, 6, -7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.src);
        double x = -7, y = -7, z = -7;
        const recio::Result res = recio::try_read_string(r.src, "*", x, y, z);
        EXPECT_EQ(res.ok(), r.ok);
        EXPECT_EQ(res.end(), !r.ok);
        EXPECT_DOUBLE_EQ(x, r.x);
        EXPECT_DOUBLE_EQ(y, r.y);
        EXPECT_DOUBLE_EQ(z, r.z);
    }
}

TEST(RecioReadString, PrecisionOfTheTarget)
{
    // Each target is rounded once from the decimal text.
    float f = 0;
    double d = 0;
    __float128 q = 0;
    recio::read_string("0.1 0.1 0.1", "*", f, d, q);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(d, 0.1);
    __float128 tenth = 1;
    tenth /= 10;
    EXPECT_TRUE(q == tenth);
    recio::read_string("   0.1D0", "(F8.0)", q);
    EXPECT_TRUE(q == tenth);
    std::int64_t big = 0;
    recio::read_string("-9223372036854775808", "*", big);
    EXPECT_EQ(big, INT64_MIN);
}

TEST(RecioReadString, TextFields)
{
    struct Row { const char* src; const char* s; const char* t; };
    const Row rows[] = {
        {"abcdefghijklmn", "abc  ", "fghij"},   // A3 pads; A7 keeps the rightmost 5
        {"ab", "ab   ", "     "},
    };
    for (const Row& r : rows) {
        std::string s(5, '#'), t(5, '#');
        recio::read_string(r.src, "(A3,A7)", s, t);
        EXPECT_EQ(s, r.s);
        EXPECT_EQ(t, r.t);
    }
    std::string whole(4, '#');
    recio::read_string("\x95\x5C\x8E\xA6xyz", "(A)", whole);   // A reads the variable's length
    EXPECT_EQ(whole, "\x95\x5C\x8E\xA6");
    std::string three(3, '#');
    recio::read_string("\x95\x5C\x8E\xA6", "*", three);        // never half a character
    EXPECT_EQ(three, "\x95\x5C ");
}

TEST(RecioReadString, LogicalsRecordsAndErrors)
{
    bool l1 = false, l2 = true;
    recio::read_string(".TRUE. f", "*", l1, l2);
    EXPECT_TRUE(l1);
    EXPECT_FALSE(l2);

    int a = 0, b = 0;
    recio::read_string("1\n2", "(I3/I3)", a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    std::vector<int> v(4);
    recio::read_string(" 1 2\n 3 4", "(2I2)", v);   // reversion takes the next record
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4}));
    recio::read_string("5 6\r\n", "*", a, b);         // a CR before the line end is dropped
    EXPECT_EQ(b, 6);

    int i = 7;
    const recio::Result r = recio::try_read_string("1.5", "*", i);
    EXPECT_EQ(r.stat, recio::IoStat::Error);
    EXPECT_EQ(r.message, "internal record 1: expected an integer for item 1, found '1.5'");
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(recio::try_read_string("1 2", "*", a, b, i).end());
    EXPECT_TRUE(recio::try_read_string("1\n2", "(I3/I3/I3)", a, b, i).end());
    EXPECT_EQ(recio::try_read_string("3000000000", "*", i).stat, recio::IoStat::Error);
    EXPECT_EQ(recio::try_read_string("1.5.5", "*", a).stat, recio::IoStat::Error);
    EXPECT_EQ(recio::try_read_string("0*3", "*", a).stat, recio::IoStat::Error);
    double x = 0;
    EXPECT_EQ(recio::try_read_string("1.0e", "(F8.2)", x).stat, recio::IoStat::Error);
    EXPECT_EQ(recio::try_read_string("--1", "*", x).stat, recio::IoStat::Error);
    EXPECT_EQ(recio::try_read_string("    E5", "(F6.2)", x).stat, recio::IoStat::Error);
    EXPECT_EQ(recio::try_read_string("1e999", "*", x).stat, recio::IoStat::Error);   // overflow
    x = 5;
    recio::read_string("1e-999", "*", x);   // underflow reads as zero
    EXPECT_EQ(x, 0.0);
    x = 5;
    recio::read_string("    - ", "(F6.2)", x);   // a lone sign is a zero field
    EXPECT_EQ(x, 0.0);
    EXPECT_TRUE(std::signbit(x));
    try {
        std::string s(2, ' ');
        recio::read_string("ok\n  x", "(A2/I3)", s, i);
        FAIL() << "no error";
    } catch (const recio::Error& e) {
        EXPECT_EQ(e.record(), 2);
    }
}

}  // namespace

// What the records after a count can hold, against the count a file states:
// values, nulls and repeats as list-directed reads take them.
TEST_F(RecioRead, CountListValuesBoundsWhatAFileHolds)
{
    struct Case { const char* body; long long limit; long long count; };
    const Case cases[] = {
        {"1.0 2.0 3.0\n4.0\n", 100, 4},
        {"1.0, 2.0,,4.0\n", 100, 4},              // a null between commas
        {"400*0.0\n1.5\n", 1000, 401},           // a repeat stands for its count
        {"3*\n", 100, 3},                         // r* gives r nulls
        {"1 2 / 3 4\n5\n", 100, 2},              // a slash ends the reads
        {"\n\n  \n", 100, 0},                    // blank records hold nothing
        {"1 2 3 4 5 6 7 8 9\n", 4, 4},            // counting stops at the limit
        {"99999999999*1\n", 50, 50},              // a repeat beyond the limit
        {"'a b' 'c'\n", 100, 2},                  // quoted texts are one value each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        write_file(c.body);
        EXPECT_EQ(recio::count_list_values(kUnit, c.limit), c.count);
        recio::close(kUnit);
    }
    // Records that are not blank, each at least one read's worth.
    write_file("1 2\n\n   \n3/\n4\n");
    EXPECT_EQ(recio::count_records(kUnit, 100), 3);
    recio::rewind(kUnit);
    EXPECT_EQ(recio::count_records(kUnit, 2), 2);
    recio::close(kUnit);
}
