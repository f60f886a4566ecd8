// The story tables of the plasticity ratios over hand-made position
// records: which member and position each story's groups keep (strict
// comparisons, first member on a tie), the grid-line selection, and the
// four files against golden CP932 files laid out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "reportgen/core/plasticity_tables.h"
#include "structure/model/member_code.h"

namespace {

namespace fs = std::filesystem;
const fs::path GOLDEN = fs::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/story";

int32_t code(int kind, int story, int x_line, int y_line)
{
    int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, x_line, y_line, 1, story, kind);
    return c;
}

// Two storeys. 1 a storey-1 column whose second position goes furthest;
// 2 an X beam (x 2) and 3 a Y beam (y 2) of storey 1 with equal maxima (the
// first stays), the second with the larger cumulative ratio; 4 a storey-2
// brace; 5 an isolator and 6 a shear member of storey 2 (shear-type table
// only); 7 a column of storey 3 (beyond the table); 8 a column without
// sections. Record: Rmax, its time, Rcum, previous, three raw values.
struct Positions {
    static constexpr int N = 8;
    std::vector<int32_t> codes{code(1, 1, 1, 1), code(2, 1, 2, 1), code(3, 1, 1, 2), code(4, 2, 1, 1),
                               code(5, 2, 1, 1), code(6, 2, 1, 1), code(1, 3, 1, 1), code(1, 1, 1, 1)};
    std::vector<int32_t> counts{2, 2, 1, 1, 1, 1, 1, 0};
    std::vector<rg::SOSEI_POSITION_RECORD> records = std::vector<rg::SOSEI_POSITION_RECORD>(5 * N);
    std::vector<rg::SOSEI_COUNTER> counters = std::vector<rg::SOSEI_COUNTER>(5 * N);
    std::vector<float> reals = std::vector<float>(2 * rg::SOSEI_STORY_REALS, -1.0f);
    std::vector<int32_t> ints = std::vector<int32_t>(2 * rg::SOSEI_STORY_INTS, -1);
    Positions()
    {
        auto set = [&](int m, int j, rg::SOSEI_POSITION_RECORD r, int n) {
            records[std::size_t(5 * (m - 1) + j - 1)] = r;
            counters[std::size_t(5 * (m - 1) + j - 1)] = {n, 0};
        };
        set(1, 1, {1.5, 0.2, 0.5, 0, 0.01, 0.02, 0.03}, 1);
        set(1, 2, {2.25, 0.4, 1.25, 0, 0.1, 0.2, 0.3}, 2);
        set(2, 1, {1.75, 0.3, 0.75, 0, 0, 0, 0}, 3);
        set(3, 1, {1.75, 0.9, 2.5, 0, 0, 0, 0}, 1);
        set(4, 1, {3.0, 0.5, 2.0, 0, 0, 0, 0}, 1);
        set(5, 1, {9.0, 0.7, 9.0, 0, 0, 0, 0}, 9);
        set(6, 1, {1.5, 0.1, 0.5, 0, 0, 0, 0}, 1);
        set(7, 1, {8.0, 0.1, 8.0, 0, 0, 0, 0}, 8);
        set(8, 1, {99.0, 0.1, 99.0, 0, 0, 0, 0}, 99);
    }
    float R(int s, int k) const { return reals[std::size_t((s - 1) * rg::SOSEI_STORY_REALS + k - 1)]; }
    int I(int s, int k) const { return ints[std::size_t((s - 1) * rg::SOSEI_STORY_INTS + k - 1)]; }
};

TEST(SoseiStoryTables, FramesFillAndFiles)
{
    Positions p;
    testkit::TempDir out;
    for (const char* name : {"sosei_story.out", "sosei_story.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        auto fn = std::string(name) == "sosei_story.out" ? rg::WRITE_SOSEI_STORY_OUT : rg::WRITE_SOSEI_STORY_CSV;
        int status = -1;
        fn(1, path, int(path.size()), 0, Positions::N, p.codes, p.records, p.counters, p.counts, p.reals, p.ints, 0,
           0, 2, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
    }
    // Storey 1, columns: position 2 of member 1 with its raw values.
    EXPECT_EQ(p.R(1, 1), 2.25f);
    EXPECT_EQ(p.R(1, 4), 0.4f);
    EXPECT_EQ(p.R(1, 10), 0.1f);
    EXPECT_EQ(p.R(1, 16), 0.3f);
    EXPECT_EQ(p.I(1, 25), 2);
    // Beams: the X beam keeps the tied maximum, the Y beam the cumulative.
    EXPECT_EQ(p.I(1, 23), 2);
    EXPECT_EQ(p.I(1, 2), 2);     // x line of the maximum
    EXPECT_EQ(p.I(1, 29), 3);
    EXPECT_EQ(p.I(1, 11), 2);    // y line of the cumulative
    EXPECT_EQ(p.I(1, 14), 3);    // largest count, member 2
    EXPECT_EQ(p.R(2, 3), 3.0f);  // the brace of storey 2
    EXPECT_EQ(p.R(2, 1), 0.0f);  // the isolator and shear member stay out
}

TEST(SoseiStoryTables, GridLineSelectionAndNoFileWithoutTheFlag)
{
    Positions p;
    int status = -1;
    const std::string nowhere = "/no/such/folder/table.out";
    // Y line 2: only the Y beam of storey 1.
    rg::WRITE_SOSEI_STORY_OUT(0, nowhere, int(nowhere.size()), 1, Positions::N, p.codes, p.records, p.counters,
                              p.counts, p.reals, p.ints, 2, 2, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(p.R(1, 2), 1.75f);
    EXPECT_EQ(p.I(1, 23), 3);
    EXPECT_EQ(p.R(1, 1), 0.0f);
    EXPECT_EQ(p.R(2, 3), 0.0f);
    rg::WRITE_SOSEI_STORY_OUT(1, nowhere, int(nowhere.size()), 1, Positions::N, p.codes, p.records, p.counters,
                              p.counts, p.reals, p.ints, 2, 2, 2, status);
    EXPECT_EQ(status, 1);
    // Arrays too short for three storeys: refused, nothing filled.
    std::fill(p.reals.begin(), p.reals.end(), -1.0f);
    rg::WRITE_SOSEI_STORY_CSV(0, nowhere, int(nowhere.size()), 0, Positions::N, p.codes, p.records, p.counters,
                              p.counts, p.reals, p.ints, 0, 0, 3, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(p.reals[0], -1.0f);
}

TEST(SoseiStoryTables, ShearTypeListsEveryStoreyFromTheTop)
{
    Positions p;
    testkit::TempDir out;
    for (const char* name : {"sosei_story_s.out", "sosei_story_s.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        auto fn = std::string(name) == "sosei_story_s.out" ? rg::WRITE_SOSEI_STORY_S_OUT : rg::WRITE_SOSEI_STORY_S_CSV;
        int status = -1;
        fn(1, path, int(path.size()), 0, Positions::N, p.codes, p.records, p.counters, 1, p.counts, p.reals, p.ints, 2,
           status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
    }
    EXPECT_EQ(p.R(2, 2), 9.0f);   // the isolator in the second group
    EXPECT_EQ(p.I(2, 23), 5);
    EXPECT_EQ(p.I(2, 25), 1);     // the direction in the position place
    EXPECT_EQ(p.R(1, 1), 0.0f);   // storey 1 has no spring member
}

TEST(SoseiMemberTables, FramesAndShearTypeFilesAndSelection)
{
    testkit::TempDir out;
    using Frame = void (*)(const int&, const std::string&, const int&, const int&, const int&,
                           std::span<const int32_t>, std::span<const rg::SOSEI_POSITION_RECORD>,
                           std::span<const rg::SOSEI_COUNTER>, std::span<int32_t>, std::span<float>,
                           std::span<int32_t>, const int&, const int&, const float&, int&);
    for (const auto& [name, write] : {std::pair<const char*, Frame>{"sosei_member.out", rg::WRITE_SOSEI_MEMBER_OUT},
                                      std::pair<const char*, Frame>{"sosei_member.csv", rg::WRITE_SOSEI_MEMBER_CSV}}) {
        SCOPED_TRACE(name);
        Positions p;
        std::vector<float> reals(3 * Positions::N, -1.0f);
        std::vector<int32_t> ints(6 * Positions::N, -1);
        const std::string path = out.file(name);
        int status = -1;
        write(1, path, int(path.size()), 2, Positions::N, p.codes, p.records, p.counters, p.counts, reals, ints, 0, 0,
              0.0f, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        // Member 1: the maximum at position 2 with its time, the larger
        // cumulative ratio and count of its positions.
        EXPECT_EQ(ints[3], 2);
        EXPECT_EQ(reals[1], 0.4f);
        EXPECT_EQ(reals[2], 1.25f);
        EXPECT_EQ(ints[4], 2);
        EXPECT_EQ(p.counts, (std::vector<int32_t>{2, 2, 1, 1, 1, 1, 1, 0}));
    }
    using Shear = void (*)(const int&, const std::string&, const int&, const int&, const int&,
                           std::span<const int32_t>, std::span<const rg::SOSEI_POSITION_RECORD>,
                           std::span<const rg::SOSEI_COUNTER>, const int&, std::span<int32_t>, std::span<float>,
                           std::span<int32_t>, const float&, int&);
    for (const auto& [name, write] :
         {std::pair<const char*, Shear>{"sosei_member_s.out", rg::WRITE_SOSEI_MEMBER_S_OUT},
          std::pair<const char*, Shear>{"sosei_member_s.csv", rg::WRITE_SOSEI_MEMBER_S_CSV}}) {
        SCOPED_TRACE(name);
        Positions p;
        std::vector<float> reals(3 * Positions::N);
        std::vector<int32_t> ints(6 * Positions::N);
        const std::string path = out.file(name);
        int status = -1;
        // The isolator (kind 5) is listed beside the shear member.
        write(1, path, int(path.size()), 1, Positions::N, p.codes, p.records, p.counters, 1, p.counts, reals, ints,
              0.0f, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
    }
    // A limit of 1.8 drops the two beams (1.75); X line 2 keeps only the X
    // beam; frame members leave the spring members' counts alone.
    struct Case { int table_kind, direction, line; float limit; std::vector<int32_t> counts; };
    const Case cases[] = {
        {2, 0, 0, 1.8f, {2, 0, 0, 1, 1, 1, 1, 0}},
        {3, 1, 2, 0.0f, {0, 2, 0, 0, 1, 1, 0, 0}},
        {3, 2, 2, 0.0f, {0, 0, 1, 0, 1, 1, 0, 0}},
        {3, 3, 1, 0.0f, {0, 0, 0, 0, 1, 1, 0, 0}},   // no such direction: nothing on a line
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.table_kind << " " << k.direction << " " << k.limit);
        Positions p;
        std::vector<float> reals(3 * Positions::N);
        std::vector<int32_t> ints(6 * Positions::N);
        int status = -1;
        rg::WRITE_SOSEI_MEMBER_OUT(0, "", 0, k.table_kind, Positions::N, p.codes, p.records, p.counters, p.counts,
                                   reals, ints, k.direction, k.line, k.limit, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(p.counts, k.counts);
    }
}

// Every shear-type kind (isolator 5, shear member 6, wall 7, floor element
// 8, mass damper 9, damper 10) has its row in the shear-type member files,
// in member order, whatever the kind; a brace (4) has none. Member m's
// ratio is m + 0.5, so each row says which member it is.
TEST(SoseiMemberTables, ShearTypeFilesListEveryKindFromFiveUp)
{
    const std::vector<int32_t> kinds{4, 10, 5, 9, 7, 8, 6};
    const int N = int(kinds.size());
    std::vector<int32_t> codes, counts(kinds.size(), 1);
    for (int32_t k : kinds) codes.push_back(code(k, 1, 1, 1));
    std::vector<rg::SOSEI_POSITION_RECORD> records(5 * kinds.size());
    std::vector<rg::SOSEI_COUNTER> counters(5 * kinds.size());
    for (int m = 1; m <= N; ++m) {
        records[std::size_t(5 * (m - 1))] = {m + 0.5, 0.1 * m, m + 0.5, 0, 0, 0, 0};
        counters[std::size_t(5 * (m - 1))] = {1, 0};
    }
    std::vector<float> reals(3 * kinds.size());
    std::vector<int32_t> ints(6 * kinds.size());
    testkit::TempDir out;
    const std::string path = out.file("s.out");
    int status = -1;
    rg::WRITE_SOSEI_MEMBER_S_OUT(1, path, int(path.size()), 1, N, codes, records, counters, 1, counts, reals, ints,
                                 0.0f, status);
    ASSERT_EQ(status, 0);
    std::vector<int> listed;
    for (const std::string& line : testkit::lines_of(testkit::read_file(path))) {
        if (line.size() < 6 || line.find_first_not_of(" 0123456789.") != std::string::npos) continue;
        const int m = std::stoi(line.substr(0, 6));
        listed.push_back(m);
        EXPECT_NE(line.find(std::to_string(m) + ".500"), std::string::npos) << line;
    }
    EXPECT_EQ(listed, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

}  // namespace
