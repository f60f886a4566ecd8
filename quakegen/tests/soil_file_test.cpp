// The soil column's file: its layout, the order of the hyperbolic and
// user-curve sections, a round trip of a three-layer column, a Vs of
// 1000 m/s or more written in its columns and read back, the refusals
// that change nothing; and the soil-type estimates of Vs and unit weight.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "quakegen/core/soil_file.h"

namespace {

namespace fs = std::filesystem;

// getline drops the newline and yields no extra entry after a final one, so the size is the number
// of records.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// One layer of each curve kind, so each section of the file is exercised or, for the elastic
// layer, skipped. The initializers give unit weight before Vs; the file has them the other way
// round.
qg::SoilLayerFile column()
{
    // Value-initialized, so the unused layers are alike on each call and whole columns can be
    // compared with ==.
    qg::SoilLayerFile f{};
    f[0] = {3.5f, 4, 4, 15.0f, 140.25f, 0.5f, 0.02f, qg::CURVE_HYPERBOLIC, 0.05f, 0.21f, {}};
    f[1] = {9.0f, 12, 13, 18.5f, 1250.5f, 0.0f, 0.015f, qg::CURVE_ELASTIC, 0, 0, {}};
    f[2] = {20.0f, 50, -1, 21.0f, 480.0f, 0.0f, 0.01f, qg::CURVE_USER, 0, 0, {}};
    qg::SoilCurveTable& t = f[2].curve;
    t.n = 9;
    for (int k = 0; k < 9; ++k) {
        t.x[std::size_t(k)] = -4.0f + 0.5f * float(k);
        // The ratio passes one half at x = -1.5 (k = 5), where the power is 10^0 = 1; the damping
        // there is 0.2 × 0.5 = 0.1.
        t.g[std::size_t(k)] = 1.0f / (1.0f + std::pow(10.0f, t.x[std::size_t(k)] + 1.5f));
        t.h[std::size_t(k)] = 0.2f * (1.0f - t.g[std::size_t(k)]);
    }
    // The file carries the coefficients as well as the samples, so they must be computed, after
    // the samples, before the column is written.
    qg::SOIL_CURVE_COEFFICIENTS(t);
    return f;
}

struct SoilFile : testing::Test {
    fs::path dir = testkit::scratch();
    std::string path(const char* name) const { return (dir / name).string(); }
    // Runs even when an ASSERT leaves a test early, so no unit stays open for the next test.
    void TearDown() override { recio::close_all(); }
};

}  // namespace

TEST_F(SoilFile, LayoutAndSectionOrder)
{
    const std::string p = path("soil.dat");
    int status = -9;
    qg::WRITE_SOIL_STRUCT(int(p.size()), p, "site A", 1, 3, column(), status);
    ASSERT_EQ(status, 0);
    const auto L = lines(testkit::read_file(p));
    // An ASSERT, since a shorter file would make the indexing below run past the end.
    ASSERT_GE(L.size(), 9u);
    // The comment is padded with blanks to 80 columns: 6 + 74.
    EXPECT_EQ(L[0], "site A" + std::string(74, ' '));
    EXPECT_EQ(L[1], "   3   1");
    EXPECT_EQ(L[2], "   3.50000   4   4 140.25000  15.00000  0.5000  0.0200   5");
    // Vs of 1250.5 m/s: fewer decimals in the same nine columns.
    EXPECT_EQ(L[3], "   9.00000  12  13 1250.5000  18.50000  0.0000  0.0150   0");
    // Depth, N and soil type take 10 + 4 + 4 = 18 columns and a blank follows, so Vs starts at
    // offset 19.
    EXPECT_EQ(L[3].substr(19, 9), "1250.5000");
    // The field widths add up to 10 + 4 + 4 + 10 + 10 + 8 + 8 + 4 = 58.
    EXPECT_EQ(L[4].size(), 58u);
    // Sections follow after all layer records, hyperbolic ones first, then user curves. Elastic
    // layer 2 has none, so the numbers seen are 1 and 3.
    EXPECT_EQ(L[5], "  1");                  // the hyperbolic layer's number
    EXPECT_EQ(L[6], " 0.05000  0.21000");     // γr, hmax
    EXPECT_EQ(L[7], "  3");                  // the user curve's layer
    EXPECT_EQ(L[8], "  9");                  // its point count
    // Eleven groups of two records each (5 + 4 values, 5 + 3 coefficients).
    EXPECT_EQ(L.size(), 9u + 22u);
    // Ten columns a value: five values make 50, the remaining four make 40. The eleven groups are
    // x, g, h and four coefficient sets for each of g and h.
    EXPECT_EQ(L[9].size(), 50u);
    EXPECT_EQ(L[10].size(), 40u);
    EXPECT_EQ(L[12].size(), 40u);
    // Nine points have eight segments, hence 5 + 3 coefficients. They come as the third group,
    // straight after g, so the dampings are not next to the ratios.
    EXPECT_EQ(L[14].size(), 30u);   // gA: 5 + 3
}

TEST_F(SoilFile, RoundTrip)
{
    const std::string p = path("soil.dat");
    const qg::SoilLayerFile written = column();
    int status = -1;
    qg::WRITE_SOIL_STRUCT(int(p.size()), p, "round trip", 2, 3, written, status);
    ASSERT_EQ(status, 0);
    qg::SoilLayerFile read{};
    int result = -1, method = -1, count = -1;
    qg::READ_SOIL_STRUCT(result, int(p.size()), p, method, count, read);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(method, 2);
    EXPECT_EQ(count, 3);
    for (int k = 0; k < 3; ++k) {
        const auto& a = written[std::size_t(k)];
        const auto& b = read[std::size_t(k)];
        EXPECT_EQ(b.N, a.N);
        EXPECT_EQ(b.soilType, a.soilType);
        EXPECT_EQ(b.curveKind, a.curveKind);
        // The tolerances follow the decimals written: five for depth and unit weight, four for
        // alpha, beta and a Vs of 1000 or more.
        EXPECT_NEAR(b.depth, a.depth, 1e-5);
        EXPECT_NEAR(b.Vs, a.Vs, 1e-4);
        EXPECT_NEAR(b.unitWeight, a.unitWeight, 1e-5);
        EXPECT_NEAR(b.alpha, a.alpha, 1e-4);
        EXPECT_NEAR(b.beta, a.beta, 1e-4);
    }
    // Only the hyperbolic section carries these two values, so they are compared for layer 0
    // alone.
    EXPECT_NEAR(read[0].gammaR, 0.05f, 1e-5);
    EXPECT_NEAR(read[0].hmax, 0.21f, 1e-5);
    const auto& t = read[2].curve;
    EXPECT_EQ(t.n, 9);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(t.x[std::size_t(k)], written[2].curve.x[std::size_t(k)], 1e-6);
        EXPECT_NEAR(t.g[std::size_t(k)], written[2].curve.g[std::size_t(k)], 1e-6);
        EXPECT_NEAR(t.h[std::size_t(k)], written[2].curve.h[std::size_t(k)], 1e-6);
    }
    // Eight segments, so the loop ends one short of the sample loop. One coefficient set of g and
    // one of h are compared.
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(t.gD[std::size_t(k)], written[2].curve.gD[std::size_t(k)], 1e-6);
        EXPECT_NEAR(t.hB[std::size_t(k)], written[2].curve.hB[std::size_t(k)], 1e-6);
    }
}

TEST_F(SoilFile, HyperbolicSectionsTakenInLayerOrder)
{
    // The layer numbers of the sections are not compared.
    const std::string p = path("order.dat");
    // The section headed 2 comes first and still goes to layer 1, giving it 0.1 and 0.3; matching
    // by number would give it 0.2 and 0.4. The text also ignores the writer's columns: values need
    // only blanks between them.
    testkit::write_file(p, "c\n 2 0\n1 1 -1 100 15 0 0.02 5\n2 1 -1 200 16 0 0.02 5\n  2\n0.1 0.3\n  1\n0.2 0.4\n");
    qg::SoilLayerFile read{};
    int result = -1, method = 0, count = 0;
    qg::READ_SOIL_STRUCT(result, int(p.size()), p, method, count, read);
    ASSERT_EQ(result, 0);
    EXPECT_FLOAT_EQ(read[0].gammaR, 0.1f);
    EXPECT_FLOAT_EQ(read[1].hmax, 0.4f);
}

TEST_F(SoilFile, RefusalsChangeNothing)
{
    struct Case { const char* name; const char* text; };
    // A null text means no file at all. The early-ending curve fails only after the layer record
    // and two of its value groups have been read, so the reader must not hand over results until
    // the whole file has been accepted.
    const Case cases[] = {
        {"missing", nullptr},
        {"no layers", "c\n 0 0\n"},
        {"sixteen layers", "c\n 16 0\n"},
        {"short layer", "c\n 1 0\n1 1 -1 100\n"},
        {"user curve of ten points", "c\n 1 0\n1 1 -1 100 15 0 0.02 6\n  1\n 10\n"},
        {"user curve ending early", "c\n 1 0\n1 1 -1 100 15 0 0.02 6\n  1\n  3\n1 2 3\n1 1 1\n"},
        {"a value that is no number", "c\n 1 0\n1 1 -1 abc 15 0 0.02 0\n"},
    };
    for (const Case& c : cases) {
        const std::string p = path("bad.dat");
        // Each case starts without a file, so "missing" cannot pick up an older one. Removing an
        // absent file is no error.
        fs::remove(p);
        if (c.text) testkit::write_file(p, c.text);
        // The outputs start with a full column and the markers 7 and 8, so even a partial
        // overwrite would show.
        qg::SoilLayerFile records = column();
        int result = -1, method = 7, count = 8;
        qg::READ_SOIL_STRUCT(result, int(p.size()), p, method, count, records);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(method, 7) << c.name;
        EXPECT_EQ(count, 8) << c.name;
        EXPECT_EQ(records, column()) << c.name;
    }
    // A file that cannot be written: reported, the earlier one kept.
    const std::string p = path("kept.dat");
    testkit::write_file(p, "earlier");
    int status = 0;
    // Zero layers must be refused before the file is opened for replacement, or the earlier text
    // would be lost.
    qg::WRITE_SOIL_STRUCT(int(p.size()), p, "c", 0, 0, column(), status);   // no layers
    EXPECT_EQ(status, -1);
    EXPECT_EQ(testkit::read_file(p), "earlier");
    const std::string nowhere = (dir / "no folder" / "s.dat").string();
    qg::WRITE_SOIL_STRUCT(int(nowhere.size()), nowhere, "c", 0, 3, column(), status);
    EXPECT_EQ(status, -1);
}

TEST(SoilTypes, VelocityAndUnitWeightEstimates)
{
    struct Case { int index, N; float H; double Vs, weight; };
    // 69 · N^0.17 · H^0.2 with N = 10 and H = 5 is 140.81, the clay's value; the sand factor 1.09
    // makes it 153.49. Index 0 and 19 below use N alone, so their H has no effect.
    const double fine = 69.0 * std::pow(10.0, 0.17) * std::pow(5.0, 0.2) * 1.09;
    const Case cases[] = {
        {6, 10, 5, fine, 18.5},                 // alluvial fine sand: 153.49
        {13, 10, 5, fine * 1.3, 18.5},           // diluvial fine sand
        {4, 10, 5, fine / 1.09, 15.0},           // alluvial clay: no factor
        {1, 30, 9, 95.67, 13.0},                 // humus: constant
        {18, 3, 40, 501.18, 22.0},
        {0, 8, 3, 131.0 * std::pow(8.0, 0.153), 13.5},
        {19, 20, 30, 109.0 * std::pow(20.0, 0.319), 23.0},
        {9, 0, 5, 0.0, 20.5},                    // N = 0
    };
    EXPECT_NEAR(fine, 153.49, 0.01);
    for (const Case& c : cases) {
        // The index is turned into the code in place, so it needs a copy. Both estimates take the
        // code, not the index.
        int code = c.index;
        qg::SOIL_TYPE_CODE(code);
        float Vs = -1, w = -1;
        qg::VS_FROM_N_VALUE(c.N, c.H, code, Vs);
        qg::SOIL_UNIT_WEIGHT(code, w);
        // The small absolute term leaves some room when the expected Vs is 0 and the relative part
        // vanishes.
        EXPECT_NEAR(Vs, c.Vs, 1e-4 * c.Vs + 1e-6) << c.index;
        EXPECT_FLOAT_EQ(w, float(c.weight)) << c.index;
    }
    // An index of -1, no soil type chosen, passes through unchanged, and both estimates then leave
    // their outputs alone.
    int none = -1;
    qg::SOIL_TYPE_CODE(none);
    EXPECT_EQ(none, -1);
    float Vs = 321.0f, w = 17.5f;
    qg::VS_FROM_N_VALUE(10, 5, none, Vs);
    qg::SOIL_UNIT_WEIGHT(none, w);
    EXPECT_EQ(Vs, 321.0f);   // typed values kept
    EXPECT_EQ(w, 17.5f);
}
