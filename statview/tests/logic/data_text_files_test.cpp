// The text result files read whole: the load factors of "pd_s" divided by
// their peak, a damaged line refused and read again once mended, one
// buckling mode of "mode_s".
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "statview/shell/text_files.h"
#include "structure/output/maxima_files.h"

namespace {

using namespace datafix;

struct TextFiles : DataCase {
    // A case listing "pd_s" and "mode_s" as readable files of the test.
    statview::StatStartup with(const std::string& pd, const std::string& mode = "")
    {
        write_file(dir / "pd.dat", pd);
        write_file(dir / "mode.dat", mode);
        c.outputs = {};
        c.extra = {{"pd_s", "pd.dat"}, {"mode_s", "mode.dat"}};
        write();
        return load();
    }
};

std::string pd_lines(const std::vector<std::pair<float, float>>& s)
{
    std::string out;
    for (const auto& [s1, s2] : s) {
        char line[80];
        std::snprintf(line, sizeof line, "%14.6E%14.6E%14.6E%14.6E\r\n", 0.0, 0.0, double(s1), double(s2));
        out += line;
    }
    return out;
}

TEST_F(TextFiles, LoadFactorsDividedByTheirPeak)
{
    struct Row {
        std::vector<std::pair<float, float>> lines;
        int N;
        std::vector<float> curve;
        std::array<float, 4> stats;
    };
    const Row rows[] = {
        // S1 0 to 2, S2 0: divisor 2.
        {{{0, 0}, {1, 0}, {2, 0}}, 3, {0, 0.5f, 1, 0, 0, 0}, {0, 1, 2, 2}},
        // S2 reaches -4: the common peak.
        {{{1, -4}, {2, 2}}, 2, {0.25f, 0.5f, -1, 0.5f}, {-1, 0.5f, 4, 4}},
        // All zero: peak 0, the divisor untouched (7 in the store).
        {{{0, 0}, {0, 0}}, 2, {0, 0, 0, 0}, {0, 0, 0, 7}},
        // Fewer lines than steps: the rest read 0.
        {{{2, 1}}, 3, {1, 0, 0, 0.5f, 0, 0}, {0, 1, 2, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "N " << r.N << " first S1 " << r.lines.front().first);
        statfix::reset_all();
        dir = scratch();
        statview::StatStartup s = with(pd_lines(r.lines));
        ASSERT_EQ(s.status, 0);
        std::vector<float> curve;
        std::array<float, 4> stats = {9, 9, 9, 7};
        int status = -1;
        statview::READ_PD_S(s.c, r.N, curve, status, stats);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(curve.size(), r.curve.size());
        for (std::size_t k = 0; k < curve.size(); ++k) EXPECT_FLOAT_EQ(curve[k], r.curve[k]) << k;
        for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(stats[k], r.stats[k]) << k;
        recio::close_all();
    }
}

TEST_F(TextFiles, DamagedLineIsReadAgainOnceMended)
{
    statview::StatStartup s = with(pd_lines({{1, 0}}) + "  0.0  0.0  x  1.0\r\n");
    ASSERT_EQ(s.status, 0);
    statview::StaticResultStore& store = s.results;
    store.pd_curve = {5, 5};
    EXPECT_EQ(statview::load_pd_curve(s.c, 2, store), 1);
    EXPECT_FALSE(store.pd_loaded);
    EXPECT_EQ(store.pd_curve, (std::vector<float>{5, 5}));   // nothing from half a file
    write_file(dir / "pd.dat", pd_lines({{1, 0}, {2, 0}}));
    EXPECT_EQ(statview::load_pd_curve(s.c, 2, store), 0);
    EXPECT_TRUE(store.pd_loaded);
    EXPECT_FLOAT_EQ(store.pd_curve[1], 1.0f);
    // Loaded once: the file is not read again.
    write_file(dir / "pd.dat", "damaged\r\n");
    EXPECT_EQ(statview::load_pd_curve(s.c, 2, store), 0);
    EXPECT_FLOAT_EQ(store.pd_curve[1], 1.0f);
}

TEST_F(TextFiles, BucklingModeOfItsNumber)
{
    // Two modes of three nodes as the buckling output writes them.
    std::string mode;
    for (int g = 1; g <= 2; ++g) {
        char line[80];
        std::snprintf(line, sizeof line, "%8d%16.8f\n", g, 10.0 * g);
        mode += line;
        for (int n = 1; n <= 3; ++n) {
            std::snprintf(line, sizeof line, "%5d%10.5f%10.5f%10.5f%10.5f%10.5f%10.5f\n", n, g * 0.1 * n, -0.5 * g,
                          0.0, 9.0, 9.0, 9.0);
            mode += line;
        }
    }
    statview::StatStartup s = with(pd_lines({{0, 0}}), mode);
    ASSERT_EQ(s.status, 0);
    // factor: the mode's load factor (10 g), kept from before on a failure.
    struct Row { int g, status; float u3, v1; double factor; };
    const Row rows[] = {{1, 0, 0.3f, -0.5f, 10.0}, {2, 0, 0.6f, -1.0f, 20.0}, {3, 1, 0.6f, -1.0f, -1.0},
                        {0, 1, 0, 0, -1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.g);
        std::vector<float> shape(9, 0.0f);
        float scale = 0.0f;
        int status = -1;
        double factor = -1.0;
        statview::READ_MODE_S(s.c, shape, 3, scale, r.g, status, factor);
        EXPECT_EQ(status, r.status);
        EXPECT_EQ(factor, r.factor);
        EXPECT_FLOAT_EQ(shape[6], r.u3);   // u of node 3
        EXPECT_FLOAT_EQ(shape[1], r.v1);   // v of node 1
        EXPECT_FLOAT_EQ(scale, r.g >= 1 ? 0.1f : 0.0f);   // set only for a mode number
    }
}

TEST_F(TextFiles, MemberExtremesOfTheDynamicAnalysis)
{
    // Two members' extremes as the dynamic solver writes them: value k of
    // member m is 100 m + k (1..18 the largest, 19..36 the smallest).
    std::vector<double> maxima(72);
    for (int m = 1; m <= 2; ++m)
        for (int k = 1; k <= 36; ++k) maxima[static_cast<std::size_t>(36 * (m - 1) + k - 1)] = 100.0 * m + k;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(35, (dir / "beta.dat").string(), o);
    dyn::WRITE_BETA_D(Vec1<const double>(maxima.data(), maxima.size()), 2, 1, 35);
    recio::close(35);
    statview::StatStartup s = with(pd_lines({{0, 0}}));
    ASSERT_EQ(s.status, 0);
    std::vector<float> A(15, 9.0f), B(6, 0.0f), C(60, 0.0f);   // room for three members
    int status = -1;
    statview::READ_BETA_D_STATIC(s.c, A, B, C, status, 2);
    // Not listed yet.
    EXPECT_EQ(status, 1);
    statfix::reset_all();
    c.extra.push_back({"beta_d", "beta.dat"});
    write();
    const statview::StatStartup listed = load();
    statview::READ_BETA_D_STATIC(listed.c, A, B, C, status, 2);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(std::vector<float>(A.begin(), A.begin() + 10), std::vector<float>(10, 0.0f));   // written as zeros
    EXPECT_FLOAT_EQ(B[2], 201.0f);                // member 2: largest axial force (value 1)
    EXPECT_FLOAT_EQ(B[3], 219.0f);                // and the smallest (value 19)
    EXPECT_FLOAT_EQ(C[20 + 0], 205.0f);           // member 2, group 1: values 5 and 6 ...
    EXPECT_FLOAT_EQ(C[20 + 1], 206.0f);
    EXPECT_FLOAT_EQ(C[20 + 2], 223.0f);           // ... and their smallest, 23 and 24
    EXPECT_FLOAT_EQ(C[20 + 3], 224.0f);
    // More members asked than the file holds: refused.
    statview::READ_BETA_D_STATIC(listed.c, A, B, C, status, 3);
    EXPECT_EQ(status, 1);
}

}  // namespace

namespace {

// A run that stopped early names the solver's load steps its stored steps
// stand for, and the stored steps beside them.
TEST(StoppedRun, NamesTheSolversStepsAndTheStoredOnes)
{
    struct Row { int written, planned, interval; const char* text; };
    const Row rows[] = {
        {560, 602, 10,
         "The analysis stopped at load step 5600 of 6020 (stored step 560 of 602): the windows show the 560 steps "
         "written."},
        {2, 4, 1, "The analysis stopped at load step 2 of 4: the windows show the 2 steps written."},
        {0, 602, 10, "The analysis stopped before its first load step (of 6020) was written."},
    };
    for (const Row& r : rows) EXPECT_EQ(statview::StaticStoppedRunText(r.written, r.planned, r.interval), r.text);
}

}  // namespace
