// One soil's curves: the reference curves in percent against the layer's
// published tables of log10 strains, the soil curve file's layout (a
// nine-point curve in eight records), a round trip in each scale, and the
// files refused with nothing changed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "quakegen/core/soil_curve_file.h"

namespace {

std::vector<std::string> file_lines(const std::string& path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

void write_text(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

}  // namespace

// The layer's abscissae are exact tenths of log10; the dialog's percent
// strains are those powers of ten as printed: Seed–Idriss to six
// significant digits, 告示1457号 cut to four decimals (0.2511 for 0.25119).
TEST(SoilCurveFile, PublishedTablesAgreeWithTheReferenceCurves)
{
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        qg::SoilCurveTable t;
        ASSERT_TRUE(qg::PUBLISHED_SOIL_CURVE(kind, t));
        float strain[9], ratio[9], damping[9];
        ASSERT_TRUE(qg::REFERENCE_SOIL_CURVE(kind - 1, strain, ratio, damping));
        EXPECT_EQ(t.n, 9);
        const double first = kind <= 2 ? -4.0 : -3.0, step = kind <= 2 ? 0.5 : 0.3;
        for (int k = 0; k < 9; ++k) {
            EXPECT_FLOAT_EQ(t.x[std::size_t(k)], float(first + step * k));
            const double exact = std::pow(10.0, double(t.x[std::size_t(k)]));
            if (kind <= 2) EXPECT_NEAR(exact / strain[k], 1.0, 1e-5) << k;
            else EXPECT_NEAR(exact, strain[k], 1e-4) << k;
            EXPECT_EQ(t.g[std::size_t(k)], ratio[k]);
            EXPECT_EQ(t.h[std::size_t(k)], damping[k]);
        }
        EXPECT_EQ(ratio[0], 1.0f);   // every curve starts at the small-strain modulus
    }
    // A few ordinates as published.
    float s[9], g[9], h[9];
    qg::REFERENCE_SOIL_CURVE(0, s, g, h);
    EXPECT_EQ(g[3], 0.565f);
    EXPECT_EQ(h[8], 0.2f);
    qg::REFERENCE_SOIL_CURVE(3, s, g, h);
    EXPECT_EQ(s[3], 0.0079f);
    EXPECT_EQ(g[8], 0.204f);
    EXPECT_EQ(h[3], 0.039f);
    qg::SoilCurveTable untouched;
    untouched.n = 5;
    EXPECT_FALSE(qg::PUBLISHED_SOIL_CURVE(0, untouched));
    EXPECT_FALSE(qg::PUBLISHED_SOIL_CURVE(5, untouched));
    EXPECT_EQ(untouched.n, 5);
    EXPECT_FALSE(qg::REFERENCE_SOIL_CURVE(4, s, g, h));
}

TEST(SoilCurveFile, NinePointsInEightRecordsAndBack)
{
    const std::string path = (testkit::scratch() / "clay.dat").string();
    qg::SoilCurveTable t;
    float s[9], g[9], h[9];
    qg::REFERENCE_SOIL_CURVE(0, s, g, h);
    t.n = 9;
    for (int k = 0; k < 9; ++k) {
        t.x[std::size_t(k)] = s[k];
        t.g[std::size_t(k)] = g[k];
        t.h[std::size_t(k)] = h[k];
    }
    int status = 1;
    qg::WRITE_SOIL_CURVE(int(path.size()), path + "   ", 0, "Seed clay", t, status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> l = file_lines(path);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "Seed clay" + std::string(71, ' '));
    EXPECT_EQ(l[1], "   9   0");
    EXPECT_EQ(l[2], "  0.000100  0.000316  0.001000  0.003162  0.010000");
    EXPECT_EQ(l[3], "  0.031623  0.100000  0.316228  1.000000");
    EXPECT_EQ(l[4], "  1.000000  0.913000  0.761000  0.565000  0.400000");
    EXPECT_EQ(l[7], "  0.065000  0.092500  0.138000  0.200000");

    qg::SoilCurveTable back;
    back.gA[0] = 7.0f;   // coefficients are not the file's
    int flag = -1, result = -1;
    qg::READ_SOIL_CURVE(result, int(path.size()), path, flag, back);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(back.n, 9);
    EXPECT_EQ(back.gA[0], 7.0f);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(back.x[std::size_t(k)], s[k], 5e-7f);   // six decimals
        EXPECT_NEAR(back.g[std::size_t(k)], g[k], 5e-7f);
        EXPECT_NEAR(back.h[std::size_t(k)], h[k], 5e-7f);
    }

    // The log scale: its flag and the logarithms.
    qg::SoilCurveTable logs = t;
    logs.n = 3;
    logs.x = {-2.0f, -1.5f, -1.0f};
    qg::WRITE_SOIL_CURVE(int(path.size()), path, 1, "", logs, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(file_lines(path)[1], "   3   1");
    EXPECT_EQ(file_lines(path)[2], " -2.000000 -1.500000 -1.000000");
    qg::READ_SOIL_CURVE(result, int(path.size()), path, flag, back);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(back.n, 3);
    EXPECT_EQ(back.x[1], -1.5f);

    // A value that would fill its ten columns keeps a blank before it, so
    // the row still reads as three values.
    logs.x = {-12.5f, -11.0f, -10.25f};
    qg::WRITE_SOIL_CURVE(int(path.size()), path, 1, "", logs, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(file_lines(path)[2], " -12.50000 -11.00000 -10.25000");
    qg::READ_SOIL_CURVE(result, int(path.size()), path, flag, back);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(back.x[0], -12.5f);
    EXPECT_EQ(back.g[2], logs.g[2]);
}

TEST(SoilCurveFile, RefusedFilesChangeNothing)
{
    const std::string path = (testkit::scratch() / "bad.dat").string();
    struct Case { const char* what; const char* text; };
    const Case cases[] = {
        {"count 0", "c\n   0   0\n"},
        {"count 10", "c\n  10   0\n 1 2 3 4 5 6 7 8 9 10\n 1 2 3 4 5 6 7 8 9 10\n 1 2 3 4 5 6 7 8 9 10\n"},
        {"dampings missing", "c\n   3   0\n 0.01 0.1 1\n 1 0.5 0.2\n"},
        {"a ratio not a number", "c\n   3   0\n 0.01 0.1 1\n 1 x 0.2\n 0.02 0.05 0.1\n"},
        {"empty file", ""},
        {"no file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (c.text) write_text(path, c.text);
        qg::SoilCurveTable t;
        t.n = 2;
        t.x[0] = 4.0f;
        const qg::SoilCurveTable before = t;
        int flag = 7, result = 0;
        qg::READ_SOIL_CURVE(result, int(path.size()), path, flag, t);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(flag, 7);
        EXPECT_EQ(t, before);
    }
    // A count outside 1..9 is not written.
    qg::SoilCurveTable none;
    int status = 0;
    qg::WRITE_SOIL_CURVE(int(path.size()), path, 0, "", none, status);
    EXPECT_EQ(status, -1);
}
