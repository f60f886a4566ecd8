// The time-history tables of the plasticity ratios over a member-section
// strain file laid out in the test (headers, then the section records of
// every step): the worked cumulative series 0.8, 1.3, 1.1, 1.6 → 0, 0.3,
// 0.3, 0.8, golden CP932 files laid out by hand, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "reportgen/core/plasticity_history.h"

namespace {

namespace fs = std::filesystem;
// Built from the source directory, so the golden files are found whatever folder the test runs in.
const fs::path GOLDEN = fs::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/story";

// Member 1: two sections, reciprocals 100, 2, 0; its first section's εx
// gives the ratios above (|x|, function index 3), Φy 0.1, Φz 5. Member 2:
// one section, reciprocals 1, 2, 4; Uy 0.25, 0.75, 0.5, 0 and Uz 0.1.
struct StrainFile {
    // Owned beside the result case, so the folder lasts as long as the path the case holds; a
    // StrainFile must outlive every call that reads through its case.
    testkit::TempDir dir;
    dyn::ResultCase c;
    explicit StrainFile(int steps = 4)
    {
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(30, dir.file("dibm_d"), o);
        // One header per member, in member order: the section count leads (2.1 and 1.1 go with the
        // counts 2 and 1 expected below), then the three reciprocals.
        recio::write_record(30, std::array<float, 4>{2.1f, 100.0f, 2.0f, 0.0f});
        recio::write_record(30, std::array<float, 4>{1.1f, 1.0f, 2.0f, 4.0f});
        const float ex[4] = {0.008f, 0.013f, 0.011f, 0.016f}, uy[4] = {0.25f, 0.75f, 0.5f, 0.0f};
        for (int s = 0; s < steps; ++s) {
            // Each step writes its records in a fixed order: member 1 section 1, member 1 section
            // 2, member 2 section 1. For εx the ratio is strain times reciprocal, 0.008 × 100 =
            // 0.8 in step 1.
            recio::write_record(30, std::array<float, 3>{ex[s], 0.1f, 5.0f});
            // Unlike section 1 on purpose: 0.5 × 100 would give 50, so a reader taking the wrong
            // section shows at once.
            recio::write_record(30, std::array<float, 3>{0.5f, 0.0f, 0.0f});
            recio::write_record(30, std::array<float, 3>{0.0f, uy[s], 0.1f});
        }
        // Closed before anything reads the file, and because a second StrainFile opens the same
        // unit 30.
        recio::close(30);
        c.set(dyn::RESULT_DIBM_D, dir.file("dibm_d"));
    }
};

// Sized for four steps and two members. Rows and counts start at −1, so a 0 found afterwards was
// written by the call and is not left over.
struct Arrays {
    std::vector<float> rows = std::vector<float>(4 * rg::SOSEI_HISTORY_ROW, -1.0f);
    std::vector<int32_t> counts = std::vector<int32_t>(2, -1);
    std::vector<std::array<double, 3>> reciprocals = std::vector<std::array<double, 3>>(2);
};

TEST(SoseiHistory, FrameAndShearTypeTables)
{
    const StrainFile f;
    testkit::TempDir out;
    using Frame = void (*)(const int&, const std::string&, const int&, const int&, const int&, int&,
                           const dyn::ResultCase&, const int&, const int&, const int&, std::span<float>,
                           std::span<int32_t>, std::span<std::array<double, 3>>, const int&, const float&);
    for (const auto& [name, write] : {std::pair<const char*, Frame>{"hist.out", rg::WRITE_SOSEI_HIST_OUT},
                                      std::pair<const char*, Frame>{"hist.csv", rg::WRITE_SOSEI_HIST_CSV}}) {
        SCOPED_TRACE(name);
        Arrays a;
        const std::string path = out.file(name);
        int status = -1;
        // Member 1, position 1; the last 2 before the arrays is the member count, and 4 is the
        // number of steps, matching the rows.
        write(1, path, int(path.size()), 1, 1, status, f.c, dyn::RESULT_DIBM_D, 3, 2, a.rows, a.counts, a.reciprocals,
              4, 0.01f);
        // ASSERT leaves the whole test on a failure, so no golden comparison runs on a file that
        // was not written.
        ASSERT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        EXPECT_EQ(a.counts, (std::vector<int32_t>{2, 1}));
        // Only the rise above 1 adds up: 0.8 gives 0, 1.3 adds 0.3, the fall to 1.1 adds nothing,
        // and 1.1 to 1.6 adds 0.5, making 0.8.
        const float cumulative[4] = {0.0f, 0.3f, 0.3f, 0.8f};
        // A row holds five values; place 0 is the εx ratio and place 1 its cumulative ratio.
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(a.rows[std::size_t(5 * s + 1)], cumulative[s], 1e-6) << s;
    }
    using Shear = void (*)(const int&, const std::string&, const int&, const int&, int&, const dyn::ResultCase&,
                           const int&, const int&, const int&, std::span<float>, std::span<int32_t>,
                           std::span<std::array<double, 3>>, const int&, const float&);
    for (const auto& [name, write] : {std::pair<const char*, Shear>{"hist_s.out", rg::WRITE_SOSEI_HIST_S_OUT},
                                      std::pair<const char*, Shear>{"hist_s.csv", rg::WRITE_SOSEI_HIST_S_CSV}}) {
        SCOPED_TRACE(name);
        Arrays a;
        const std::string path = out.file(name);
        int status = -1;
        // The shear-type writers take a member but no position; here it is member 2, whose Uy
        // products are 0.5, 1.5, 1.0 and 0.
        write(1, path, int(path.size()), 2, status, f.c, dyn::RESULT_DIBM_D, 1, 2, a.rows, a.counts, a.reciprocals, 4,
              0.01f);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
    }
}

TEST(SoseiHistory, RefusalsAndShortFiles)
{
    const StrainFile whole, short_file(3);
    dyn::ResultCase none;
    struct Case { const dyn::ResultCase* c; int m, p, status; };
    const Case cases[] = {
        {&none, 1, 1, 1},          // no strain file
        {&whole.c, 1, 3, 1},       // two sections only
        {&whole.c, 0, 1, 2},       // no member 0
        {&whole.c, 3, 1, 2},       // nor 3
        {&short_file.c, 1, 1, 3},  // three steps of four: the fourth row 0
        {&whole.c, 1, 0, 0},       // position 0 matches no record: all 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.m << " " << k.p);
        Arrays a;
        int status = -1;
        // A first argument of 0 fills the arrays without writing a file, so the path can stay
        // empty.
        rg::WRITE_SOSEI_HIST_OUT(0, "", 0, k.m, k.p, status, *k.c, dyn::RESULT_DIBM_D, 3, 2, a.rows, a.counts,
                                 a.reciprocals, 4, 0.01f);
        EXPECT_EQ(status, k.status);
        if (k.status == 3) {
            EXPECT_NEAR(a.rows[10], 1.1f, 1e-6);   // step 3 read
            // All five places of the fourth row must have gone from −1 to 0.
            for (int q = 15; q < 20; ++q) EXPECT_EQ(a.rows[std::size_t(q)], 0.0f);
        }
        if (k.p == 0) {
            for (int s = 0; s < 4; ++s) EXPECT_EQ(a.rows[std::size_t(5 * s)], 0.0f);
        }
    }
    // The CSV writers report a call that only fills as not written.
    Arrays a;
    int status = -1;
    rg::WRITE_SOSEI_HIST_CSV(0, "", 0, 1, 1, status, whole.c, dyn::RESULT_DIBM_D, 3, 2, a.rows, a.counts,
                             a.reciprocals, 4, 0.01f);
    EXPECT_EQ(status, 1);
    // Despite status 1 the rows are filled: place 15 opens the fourth row, 0.016 × 100 = 1.6.
    EXPECT_NEAR(a.rows[15], 1.6f, 1e-6);
}

}  // namespace
