// The input-data listing's frame over a structure file written in the
// test: every group skipped by the structure model's element-entry rule
// lands on the record the hand-made file puts next, including element
// continuations of every shape (a spring, two and three sections, an
// element list running over two lines) whose misreading would shift every
// member after them; and the refusals of the listing file and the readers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "reportgen/core/data_listing.h"

namespace {

constexpr int UNIT = 51;

const char* const STRUCTURE =
    "2\n"
    "portal with every continuation\n"
    "second comment line\n"
    "4 6 3 2 1 1\n"
    "1 0.0 0.0 0.0 0\n"
    "2 600.0 0.0 0.0 0\n"
    "3 0.0 0.0 300.0 0\n"
    "4 600.0 0.0 300.0 0\n"
    "3 0.0 0.0 30.0\n"
    "1 -1 -1 -1 -1 -1 -1\n"
    "2 -1 -1 -1 -1 -1 -1\n"
    "1 2.05e4 7.9e3 100 0 4000 4000 0 0 0 0 0 0 0 0\n"
    "7 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "  5 0.5 0.5 0.5 0.5\n"
    "11 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "  0.1 0.2 0.3 0.4 21 22\n"
    "12 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "  0.1 0.2 0.3 0.4 31 32 33\n"
    "51 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "  3 101 102\n"
    "  103\n"
    "3 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "1 1 3 1 0 7 -10101011 0 0 10.0 20.5 0.5 0.25\n"
    "2 2 4 1 0 0 0 0 0 0.0 0.0 0.0 0.0\n"
    "3 3 4 6 0 0 0 0 0 0.0 0.0 0.0 0.0\n"
    "3 15.0\n";

struct DataListing : testing::Test {
    testkit::TempDir dir;
    void TearDown() override { recio::close_all(); }
    void open(const std::string& contents)
    {
        testkit::write_file(dir.file("struct.dat"), contents);
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Read;
        recio::open(UNIT, dir.file("struct.dat"), o);
    }
};

TEST_F(DataListing, SkippedGroupsLandOnTheNextGroup)
{
    open(STRUCTURE);
    int comments = -1, status = -1;
    rg::READ_COMMENT_COUNT(comments, UNIT, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(comments, 2);
    const std::array<std::array<int, 2>, 6> groups{{{1, 2}, {2, 0}, {3, 4}, {4, 1}, {5, 2}, {6, 6}}};
    for (const auto& [mode, count] : groups) {
        rg::SKIP_STRUCT_RECORDS(count, UNIT, mode, status);
        ASSERT_EQ(status, 0) << mode;
    }
    // The members follow: member 3 is the third record of the group.
    int32_t member = 0, end_i = 0, end_j = 0, element = 0;
    ASSERT_TRUE(recio::try_read(UNIT, "*", member, end_i, end_j, element).ok());
    EXPECT_EQ(member, 1);
    EXPECT_EQ(element, 1);
    rg::SKIP_STRUCT_RECORDS(2, UNIT, 7, status);
    ASSERT_EQ(status, 0);
    float angle = 0.0f;
    ASSERT_TRUE(recio::try_read(UNIT, "*", member, angle).ok());
    EXPECT_EQ(member, 3);
    EXPECT_EQ(angle, 15.0f);
    // Nothing left: a further group ends inside itself; the unit stays open.
    rg::SKIP_STRUCT_RECORDS(1, UNIT, 8, status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(recio::opened(UNIT));
}

TEST_F(DataListing, SecondReadingSkipsToTheElements)
{
    open(STRUCTURE);
    int status = -1;
    for (const auto& [mode, count] : std::array<std::array<int, 2>, 6>{{{0, 0}, {1, 2}, {2, 0}, {3, 4}, {4, 1}, {5, 2}}}) {
        rg::SKIP_STRUCT_RECORDS(count, UNIT, mode, status);
        ASSERT_EQ(status, 0) << mode;
    }
    int32_t m_type = 0;
    ASSERT_TRUE(recio::try_read(UNIT, "*", m_type).ok());
    EXPECT_EQ(m_type, 1);
}

TEST_F(DataListing, RefusalsAndEndsOfFile)
{
    struct Case { std::string contents; int mode, count; };
    const Case cases[] = {
        {"4 6 3\n", 2, 0},                                   // a counts line with three counts
        {"1 0.0 0.0\n", 3, 1},                               // a node short of values
        {"51 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n  3 101\n", 6, 1},   // the list ends early
        {"7 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n", 6, 1},             // no spring record
        {"1 1 3 1 0 0 0 0 0 x 0 0 0\n", 7, 1},                 // text for a real
        {"one\n", 1, 2},                                      // one comment of two
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.contents);
        open(k.contents);
        int status = -1;
        rg::SKIP_STRUCT_RECORDS(k.count, UNIT, k.mode, status);
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(recio::opened(UNIT));
        recio::close(UNIT);
        // A closed structure file: later groups fail too; nothing to do
        // succeeds only for counts of 0 and unknown modes.
        rg::SKIP_STRUCT_RECORDS(1, UNIT, k.mode, status);
        EXPECT_EQ(status, 1);
    }
    int status = -1;
    rg::SKIP_STRUCT_RECORDS(1, UNIT, 9, status);
    EXPECT_EQ(status, 0);

    open("abc\n");
    int comments = -7;
    rg::READ_COMMENT_COUNT(comments, UNIT, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(comments, -7);
    EXPECT_FALSE(recio::opened(UNIT));
}

TEST_F(DataListing, ListingFileOpensWholePathsAndRefusesMissingFolders)
{
    // A path well past 200 bytes is used whole.
    const std::string deep = dir.folder() + std::string(120, 'a') + "/" + std::string(120, 'b');
    std::filesystem::create_directories(deep);
    const std::string path = deep + "/list.out", padded = path + std::string(40, ' ');
    int status = -1;
    rg::OPEN_DATA_LIST(padded, int(path.size()), 0, status);
    ASSERT_EQ(status, 0);
    recio::write(rg::LISTING_UNIT, "(A)", "line");
    rg::OPEN_DATA_LIST(padded, int(path.size()), 2, status);   // nothing
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(recio::opened(rg::LISTING_UNIT));
    rg::OPEN_DATA_LIST(padded, int(path.size()), 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(rg::LISTING_UNIT));
    EXPECT_EQ(testkit::read_file(path), "line\n");
    const std::string nowhere = dir.folder() + "no/such/list.out";
    rg::OPEN_DATA_LIST(nowhere, int(nowhere.size()), 0, status);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(recio::opened(rg::LISTING_UNIT));
}

TEST_F(DataListing, ListingOfTheStructureSectionsMatchesTheGolden)
{
    open(STRUCTURE);
    const std::string path = dir.file("list.out");
    int status = -1, comments = -1;
    rg::OPEN_DATA_LIST(path, int(path.size()), 0, status);
    ASSERT_EQ(status, 0);
    rg::READ_COMMENT_COUNT(comments, UNIT, status);
    ASSERT_EQ(status, 0);
    auto step = [&](auto&& run) {
        status = -1;
        run();
        EXPECT_EQ(status, 0);
    };
    step([&] { rg::LIST_COMMENTS(comments, UNIT, status); });
    step([&] { rg::LIST_COUNTS(UNIT, status); });
    step([&] { rg::LIST_NODE_COORDS(4, UNIT, status); });
    step([&] { rg::LIST_LOCAL_COORD_NODES(1, UNIT, status); });
    step([&] { rg::LIST_BOUNDARY_NODES(2, UNIT, status); });
    step([&] { rg::SKIP_STRUCT_RECORDS(6, UNIT, 6, status); });
    step([&] { rg::LIST_MEMBERS(3, UNIT, status); });
    step([&] { rg::LIST_MEMBER_ROTATION(1, UNIT, status); });
    EXPECT_TRUE(recio::opened(UNIT));
    rg::OPEN_DATA_LIST(path, int(path.size()), 1, status);
    const std::filesystem::path golden = std::filesystem::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/listing/portal.out";
    EXPECT_EQ(testkit::read_file(path), testkit::read_file(golden));
}

TEST_F(DataListing, CountsLineRuleAndStructureSizes)
{
    struct Case { std::string line; bool ok; std::array<int32_t, 6> counts; };
    const Case cases[] = {
        {"10 4 12 3 0", true, {10, 4, 12, 3, 0, 0}},   // five counts: no rotated members
        {"4 6 3 2 1 1", true, {4, 6, 3, 2, 1, 1}},     // the added 0 is not read
        {"4,6,3,2,1,7  ", true, {4, 6, 3, 2, 1, 7}},
        {"4 6 3", false, {9, 9, 9, 9, 9, 9}},
        {"", false, {9, 9, 9, 9, 9, 9}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        std::array<int32_t, 6> counts{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(rg::read_counts_line(k.line, counts), k.ok);
        EXPECT_EQ(counts, k.counts);
    }
    testkit::write_file(dir.file("struct.dat"), STRUCTURE);
    dyn::ResultCase c;
    c.set(1, dir.file("struct.dat"));
    int n[6] = {-1, -1, -1, -1, -1, -1}, status = -9;
    rg::READ_STRUCT_SIZES(c, n[0], n[1], n[2], n[3], n[4], n[5], status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ((std::vector<int>(n, n + 6)), (std::vector<int>{4, 6, 3, 2, 1, 1}));
    int32_t node = 0;
    ASSERT_TRUE(recio::try_read(5, "*", node).ok());   // at the first node record
    EXPECT_EQ(node, 1);
    recio::close(5);
    dyn::ResultCase none;
    rg::READ_STRUCT_SIZES(none, n[0], n[1], n[2], n[3], n[4], n[5], status);
    EXPECT_EQ(status, -1);
    // The presence check clears the flags of the files the case lists.
    c.set(53, dir.file("romodl.dat"));
    c.set(6, dir.file("dload2.dat"));
    std::array<int32_t, 9> present{1, 1, 1, 1, 1, 1, 1, 1, 1};
    rg::INPUT_FILES_PRESENT(c, present);
    EXPECT_EQ(present, (std::array<int32_t, 9>{0, 1, 1, 0, 1, 1, 1, 0, 1}));
}

TEST_F(DataListing, SectionFailuresCloseTheStructureFile)
{
    // The third member holds text in its fifth integer: two members listed,
    // status 1, the structure file closed.
    open("1 1 3 1 0 0 0 0 0 0 0 0 0\n2 2 4 1 0 0 0 0 0 0 0 0 0\n3 3 4 6 x 0 0 0 0 0 0 0 0\n");
    const std::string path = dir.file("list.out");
    int status = -1;
    rg::OPEN_DATA_LIST(path, int(path.size()), 0, status);
    rg::LIST_MEMBERS(3, UNIT, status);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(recio::opened(UNIT));
    rg::LIST_MEMBER_ROTATION(1, UNIT, status);   // a closed structure file
    EXPECT_EQ(status, 1);
    rg::OPEN_DATA_LIST(path, int(path.size()), 1, status);
    const auto lines = testkit::lines_of(testkit::read_file(path));
    ASSERT_EQ(lines.size(), 6u);   // empty line, banner, two headings, two members
    EXPECT_EQ(lines[5].substr(0, 8), "       2");
    // No listing open: status 2, nothing read.
    open("1 0.0 0.0 0.0 0\n");
    rg::LIST_NODE_COORDS(1, UNIT, status);
    EXPECT_EQ(status, 2);
    rg::LIST_COUNTS(UNIT, status);
    EXPECT_EQ(status, 2);
}

// The portal of the story reports: a brace (first member) from node 1 to
// node 4, columns 1-3, 2-4, 3-5 and 6-4 (entered top first), beams 3-4 and
// 5-6. The brace claims nodes 1 and 4 for no level, so the floors hold
// 250 (node 2), 150 (node 3) and 200 (nodes 5, 6) and the total all 1000;
// the story shear coefficient's floor weights of the same case are 1000,
// 500, 200, accumulated from the top with braces passed over.
TEST_F(DataListing, LoadAndMassSections)
{
    const std::string path = dir.file("list.out");
    const std::filesystem::path data = std::filesystem::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/listing";
    int status = -1;
    rg::OPEN_DATA_LIST(path, int(path.size()), 0, status);
    open("2\n3 10.0 0 0 0 0 0\n4 0 -5.5 0 0 0 1200.25\n");
    rg::LIST_LOADS(4, UNIT, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(UNIT));
    rg::OPEN_DATA_LIST(path, int(path.size()), 1, status);
    EXPECT_EQ(testkit::read_file(path), testkit::read_file(data / "loads.out"));

    rg::OPEN_DATA_LIST(path, int(path.size()), 0, status);
    open("6\n1 125 250\n2 125 250\n3 75 150\n4 75 150\n5 50 100\n6 50 100\n");
    const std::vector<float> coords{0, 0, 0, 600, 0, 0, 0, 0, 300, 600, 0, 300, 0, 0, 600, 600, 0, 600};
    const std::vector<int32_t> ends{1, 4, 1, 3, 2, 4, 3, 5, 6, 4, 3, 4, 5, 6}, kinds{4, 1, 1, 1, 1, 2, 2},
        stories{1, 1, 1, 2, 2, 2, 3};
    rg::LIST_LUMPED_MASSES(UNIT, status, 6, 7, 3, coords, ends, kinds, stories);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(UNIT));
    rg::OPEN_DATA_LIST(path, int(path.size()), 1, status);
    EXPECT_EQ(testkit::read_file(path), testkit::read_file(data / "masses.out"));

    // A load file ending before its count: status 1, closed.
    rg::OPEN_DATA_LIST(path, int(path.size()), 0, status);
    open("3\n3 10.0 0 0 0 0 0\n");
    rg::LIST_LOADS(1, UNIT, status);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(recio::opened(UNIT));
}

}  // namespace

