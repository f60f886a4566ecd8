// The element section of the input-data listing over a structure file
// written in the test: elements of many model types, with every shape of
// continuation between them (a spring, two and three section numbers, an
// element list over two lines), so that a misread continuation would shift
// every row after it. Both passes against golden listings laid out from the
// record formats, the run of headings, and the failures.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "reportgen/core/data_listing.h"
#include "reportgen/core/element_listing.h"

namespace {

constexpr int UNIT = 51;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Comment count, one comment, counts, one node; then the elements and one
// member, which the table pass must leave next.
const char* const HEAD = "1\nelement kinds\n1 16 1 0 0 0\n1 0.0 0.0 0.0 0\n";
const char* const ELEMENTS =
    "11 2.05e4 7.9e3 100.5 1 2 3 4 5 6 7 8 9 10 0\n"
    "  10.0 20.0 0.0 0.0 21 22\n"
    "11 2.05e4 7.9e3 200.25 1 2 3 4 5 6 7 8 9 10 0\n"
    "  11.0 21.0 0.0 0.0 23 24\n"
    "7 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "  5 0.5 0.5 0.5 0.5\n"
    "11 2.05e4 7.9e3 300 1 2 3 4 5 6 7 8 9 10 0\n"
    "  12.0 22.0 0.0 0.0 25 26\n"
    "2 100 50 25 10 20 1000 0.4 0 0 0 300 40 50 1\n"
    "2 0 0 0 0 0 2000 0 0 15.5 3 310 41 51 12\n"
    "51 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
    "  3 101 102\n"
    "  103\n"
    "12 2.05e4 7.9e3 400 1 2 3 4 5 6 7 8 9 10 0\n"
    "  13.0 23.0 1.5 2.5 31 32 33\n"
    "3 10 5 1 30 60 10 5 1 30 60 500 400 0 2\n"
    "1 2.05e4 7.9e3 100 0 4000 4000 0 0 0 0 0 0 0 0\n"
    "22 2.05e4 7.9e3 500 1 2 3 4 5 6 7 8 9 10 0\n"
    "  14.0 24.0 0 0 41 42 43\n"
    "6 1 100 0.5 0.25 0 50 10 40 1 0.01 200 30 35 3\n"
    "5 2.05e4 0.8 1000 0.1 60 0 0 0 0 0 800 0 0 1\n"
    "4 100 10 50 40 0 0 0 0 0 0 90 80 0 1\n"
    "2 1 1 1 1 1 1 1 1 1 1 1 1 1 7\n"
    "13 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n";
const char* const MEMBERS = "1 1 1 1 0 0 0 0 0 0.0 0.0 0.0 0.0\n";

struct ElementListing : testing::Test {
    testkit::TempDir dir;
    std::string listing = dir.file("list.out");
    void TearDown() override { recio::close_all(); }
    void open_structure_only(const std::string& contents)
    {
        testkit::write_file(dir.file("struct.dat"), contents);
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Read;
        recio::open(UNIT, dir.file("struct.dat"), o);
    }
    // Opens a structure file at its element group.
    void open_structure(const std::string& contents)
    {
        open_structure_only(contents);
        int status = -1;
        for (const auto& [mode, count] : std::array<std::array<int, 2>, 4>{{{0, 0}, {1, 1}, {2, 0}, {3, 1}}}) {
            rg::SKIP_STRUCT_RECORDS(count, UNIT, mode, status);
            ASSERT_EQ(status, 0) << mode;
        }
    }
    void open_listing()
    {
        int status = -1;
        rg::OPEN_DATA_LIST(listing, int(listing.size()), 0, status);
        ASSERT_EQ(status, 0);
    }
    std::string close_listing()
    {
        int status = -1;
        rg::OPEN_DATA_LIST(listing, int(listing.size()), 1, status);
        return testkit::read_file(listing);
    }
    static std::string golden(const char* name)
    {
        return testkit::read_file(std::filesystem::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/listing" / name);
    }
};

TEST_F(ElementListing, BothPassesMatchTheGoldenAndLeaveTheMembersNext)
{
    const std::string file = std::string(HEAD) + ELEMENTS + MEMBERS;
    open_listing();
    open_structure(file);
    int status = -1;
    rg::LIST_SECTIONS(16, 1, UNIT, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(UNIT));  // the legend pass closes the file
    open_structure(file);
    rg::LIST_SECTIONS(16, 2, UNIT, status);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(recio::opened(UNIT));
    int32_t member = 0, end_i = 0;
    ASSERT_TRUE(recio::try_read(UNIT, "*", member, end_i).ok());
    EXPECT_EQ(member, 1);
    EXPECT_EQ(close_listing(), golden("elements.out"));
}

TEST_F(ElementListing, LegendsComeOnceInTheirFixedOrder)
{
    // Legends by the models met, whatever the order of the elements: the
    // titles of the legends written, in order.
    struct Case {
        std::string elements;
        int count;
        std::vector<std::string> titles;
    };
    const std::string two_ordinary = "2 0 0 0 0 0 0 0 0 0 0 0 0 0 1\n", two_modified = "2 0 0 0 0 0 0 0 0 0 0 0 0 0 12\n";
    const Case cases[] = {
        {"6 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n3 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
         "22 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 1 2 3\n",
         3,
         {"●両端、中央MSモデル(M_TYPE=22)の凡例", "●３次元制振Maxwellモデル(M_TYPE=6)の凡例",
          "●３次元軸力弾塑性モデル(M_TYPE=3)の凡例"}},
        {two_modified + two_ordinary, 2,
         {"●３次元せん断弾塑性モデル(M_TYPE=2)の凡例", "●３次元せん断弾塑性モデル(M_TYPE=2)の凡例"}},
        {"2 0 0 0 0 0 0 0 0 0 0 0 0 0 5\n2 0 0 0 0 0 0 0 0 0 0 0 0 0 -1\n"
         "32 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 1 2 3\n33 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
         3,
         {}},
        {"41 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n31 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 1 2\n", 2,
         {"●幾何学的非線形＋弾塑性型有限要素モデル(M_TYPE=31)の凡例", "●３次元プレテンション動作モデル(M_TYPE=41)の凡例"}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        open_listing();
        open_structure(std::string(HEAD) + c.elements + MEMBERS);
        int status = -1;
        rg::LIST_SECTIONS(c.count, 1, UNIT, status);
        EXPECT_EQ(status, 0) << c.elements;
        EXPECT_FALSE(recio::opened(UNIT));
        std::vector<std::string> titles;
        for (const std::string& line : lines_of(close_listing()))
            if (line.rfind("●", 0) == 0) titles.push_back(line);
        EXPECT_EQ(titles, c.titles) << c.elements;
    }
}

TEST_F(ElementListing, HeadingsComeBeforeEachRunOfOneModelType)
{
    // Titles per element, headings only when M_TYPE differs from the
    // element before (an unlisted element counts as one).
    const std::string e11 = "11 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 1 2\n",
                      e12 = "12 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 1 2 3\n",
                      e13 = "13 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    const struct {
        std::string elements;
        int count;
        std::size_t titles, headings;
    } cases[] = {
        {e11 + e11 + e11, 3, 3, 1},
        {e11 + e12 + e11, 3, 3, 3},
        {e11 + e13 + e11, 3, 2, 2},
        {e13 + e13, 2, 0, 0},
    };
    for (const auto& c : cases) {
        open_listing();
        open_structure(std::string(HEAD) + c.elements + MEMBERS);
        int status = -1;
        rg::LIST_SECTIONS(c.count, 2, UNIT, status);
        EXPECT_EQ(status, 0);
        int32_t member = 0;
        ASSERT_TRUE(recio::try_read(UNIT, "*", member).ok());
        EXPECT_EQ(member, 1);
        std::size_t titles = 0, headings = 0;
        for (const std::string& line : lines_of(close_listing())) {
            titles += line.rfind("●", 0) == 0;
            headings += line.rfind("      E(kN/cm2)", 0) == 0;
        }
        EXPECT_EQ(titles, c.titles) << c.elements;
        EXPECT_EQ(headings, c.headings) << c.elements;
    }
}

TEST_F(ElementListing, FailuresCloseTheFileAndSayWhichSide)
{
    // A file that ends inside the continuation of its second element: the
    // legend pass writes its title only, the table pass the first element.
    const std::string cut = std::string(HEAD) + "11 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n1 2 0 0 5 6\n" +
                            "12 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n1 2 0 0 5 6\n";
    for (const int pass : {1, 2}) {
        open_listing();
        open_structure(cut);
        int status = -1;
        rg::LIST_SECTIONS(2, pass, UNIT, status);
        EXPECT_EQ(status, 1) << pass;
        EXPECT_FALSE(recio::opened(UNIT)) << pass;
        const std::vector<std::string> lines = lines_of(close_listing());
        if (pass == 1) {
            EXPECT_EQ(lines.size(), 2u);  // the empty line and the title: no legend for a half-read group
        } else {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), "●両端ファイバーモデル(M_TYPE=11)");
            EXPECT_EQ(lines.size(), 9u);  // one element: title, four headings, four rows
        }
    }
    // The listing not open: a write failure, the structure file closed.
    for (const int pass : {1, 2}) {
        open_structure(std::string(HEAD) + ELEMENTS);
        int status = -1;
        rg::LIST_SECTIONS(16, pass, UNIT, status);
        EXPECT_EQ(status, 2) << pass;
        EXPECT_FALSE(recio::opened(UNIT)) << pass;
    }
    // The structure file not open.
    open_listing();
    int status = -1;
    rg::LIST_SECTIONS(16, 2, UNIT, status);
    EXPECT_EQ(status, 1);
    // No elements in the table pass, or an unknown pass: nothing read or
    // written, the file left where it was.
    open_structure(std::string(HEAD) + ELEMENTS);
    for (const auto& [count, pass] : std::array<std::array<int, 2>, 3>{{{0, 2}, {-1, 2}, {15, 3}}}) {
        rg::LIST_SECTIONS(count, pass, UNIT, status);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(recio::opened(UNIT));
    }
    int32_t m_type = 0;
    ASSERT_TRUE(recio::try_read(UNIT, "*", m_type).ok());
    EXPECT_EQ(m_type, 11);
    EXPECT_EQ(close_listing(), "");
}

}  // namespace

namespace {

// Two models as the model builder writes them (3 values, then four lines of
// 6), the second with values of every row distinct, so a shifted value shows.
const char* const RO_MODELS =
    "2\n"
    "1.5 0 0\n"
    "0.25 0.75 0 0 0 0\n"
    "1.1 1.2 1.3 0 0 0\n"
    "2.1 2.2 2.3 2.4 0 0\n"
    "3.1 3.2 3.3 0 0 0\n"
    "-1.5 0 0\n"
    "100.125 -0.5 0 0 0 0\n"
    "4.1 4.2 4.3 0 0 0\n"
    "5.1 5.2 5.3 5.4 0 0\n"
    "6.1 6.2 6.3 0 0 0\n";

TEST_F(ElementListing, RoModelsMatchTheGoldenAndRefuseShortFiles)
{
    open_listing();
    open_structure_only(RO_MODELS);
    int status = -1;
    rg::LIST_RBI_RO_MODELS(UNIT, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(UNIT));
    EXPECT_EQ(close_listing(), golden("ro_models.out"));

    struct Case {
        std::string contents;
        int status;
        std::size_t lines;  // lines of the listing
    };
    const std::string full(RO_MODELS);
    const Case cases[] = {
        {"0\n", 0, 3},                                      // empty line, title, count
        {full.substr(0, full.find("-1.5")), 1, 3 + 10},      // the second model missing
        {full.substr(0, full.find("5.1")), 1, 3 + 10},      // the second model cut short
        {full.substr(0, full.find("5.1")) + "inf 5.2 5.3 5.4 0 0\n6.1 6.2 6.3 0 0 0\n", 1, 3 + 10},  // no real
        {"-2\n", 1, 2},                                     // a negative count
        {"", 1, 2},                                         // an empty file
        {"x\n", 1, 2},                                      // a count that is no number
    };
    for (const Case& c : cases) {
        open_listing();
        open_structure_only(c.contents);
        rg::LIST_RBI_RO_MODELS(UNIT, status);
        EXPECT_EQ(status, c.status) << c.contents;
        EXPECT_FALSE(recio::opened(UNIT));
        EXPECT_EQ(lines_of(close_listing()).size(), c.lines) << c.contents;
    }
    // The listing not open.
    open_structure_only(RO_MODELS);
    rg::LIST_RBI_RO_MODELS(UNIT, status);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(recio::opened(UNIT));
}

}  // namespace

namespace {

// Three sections in the layout the solvers read: extra lines after parts of
// codes 2, 3, 4, 16 and 34 (their lengths set by the code, the section's
// eighth value and the part's ninth), a second header line in section 2.
// A misread extra line would shift every part after it.
const char* const FIBRE_SECTIONS =
    "3\n"
    "1 3 3 0 4 4 40 40 1.2 1.5 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "1 2 12.5 -10 5 20500 205 33 7900 6.25 6.25\n"
    "  0.5 1.25\n"
    "2 1 12.5 10 5 20500 0 33 7900 6.25 6.25\n"
    "3 1 12.5 10 -5 20500 0 33 7900 6.25 6.25\n"
    "2 4 4 0 2 2 30 60 0 0 0 0 0 0 0 1 0 0 0 0 0 0\n"
    "  9 8 7 6 5 4 3 2 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "1 4 100 0 0 1 2 3 4 5 6\n"
    "  1 2 3 4\n"
    "2 3 225 -7.5 -15 2100 -210 0.3 900 150 150\n"
    "  -21 -2 -0.002 -0.0035 -0.004\n"
    "3 34 1 1 1 1 1 1 1 1 2\n"
    "  7 8 9\n"
    "4 3 225 7.5 15 2100 -210 0.3 900 150 150\n"
    "  -22 -3 -0.003 -0.0045 -0.005\n"
    "3 3 4 0 2 2 30 60 0 1 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "1 3 300 0 0 2100 -210 0.3 900 150 150\n"
    "  -23 -4 -0.004 -0.0055 -0.006 0.25\n"
    "2 16 1 1 1 1 1 1 1 1 1\n"
    "  1 2 3 4 5 6 7 8\n"
    "3 1 0.5 1 1 20500 0 35 7900 0 0\n";

TEST_F(ElementListing, FibreSectionsMatchTheGoldenAndRefuseShortFiles)
{
    open_listing();
    open_structure_only(FIBRE_SECTIONS);
    int status = -1;
    rg::LIST_FIBER_ELEMENTS(UNIT, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(UNIT));
    EXPECT_EQ(close_listing(), golden("fibre_sections.out"));

    constexpr std::size_t LEGEND = 2 + 28;  // empty line, title, legend
    const std::string full(FIBRE_SECTIONS);
    const struct {
        std::string contents;
        int status;
        std::size_t lines;  // lines of the listing
    } cases[] = {
        {"0\n", 0, LEGEND + 1},
        {full.substr(0, full.find("  0.5 1.25")), 1, LEGEND + 1 + 2},      // the file ends before an extra line
        {full.substr(0, full.find("  9 8 7")), 1, LEGEND + 1 + 8},         // ... before a second header line
        {"1\n1 -1 3 0 4 4 40 40 1.2 1.5 0 0 0 0 0 0 0 0 0 0 0 0\n", 1, LEGEND + 1},  // a negative part count
        {"-1\n", 1, LEGEND},
        {"", 1, LEGEND},
    };
    for (const auto& c : cases) {
        open_listing();
        open_structure_only(c.contents);
        rg::LIST_FIBER_ELEMENTS(UNIT, status);
        EXPECT_EQ(status, c.status) << c.contents;
        EXPECT_FALSE(recio::opened(UNIT));
        EXPECT_EQ(lines_of(close_listing()).size(), c.lines) << c.contents;
    }
    open_structure_only(FIBRE_SECTIONS);
    rg::LIST_FIBER_ELEMENTS(UNIT, status);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(recio::opened(UNIT));
}

}  // namespace
