// The optional files of the display: the information file's two passes and
// their counts, the fibre section file's records read past, and the
// special-section file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_files.h"
#include "display/display_log.h"
#include "display/tests/display_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

using namespace dyn::disp;
using dfix::rec;

namespace {

struct InfoHead {
    std::int32_t s = 1, nx = 2, ny = 1, a = 0, nl = 0, sy = 0, sx = 0;
    std::int32_t k1 = 0, m = 0, k2 = 0;
};

// Lines a header reads past before the node and section counts: names, spans
// and the optional blocks, by the reader's own defaults worked by hand.
std::string info_head(const InfoHead& h, int names, const std::vector<std::int32_t>& blocks)
{
    std::string s = rec("(12I10)", std::vector<std::int32_t>{h.s, 0, h.nx, h.ny, h.a, 0, h.nl, h.sy, h.sx, 0, 0, 0});
    for (int i = 0; i < names; ++i) s += "N" + std::to_string(i) + "\n";
    s += "300.0\n";   // S = 1 span
    s += "600.0\n";   // SX = 1 span
    s += rec("(3F10.2,2I6)", 0.0f, 0.0f, 0.0f, h.k1, h.k2);
    if (h.k1 != 0) {
        s += rec("(I8)", h.m);
        for (int i = 0; i <= h.m; ++i) {
            s += rec("(7I8)", std::vector<std::int32_t>(7, 1));
            s += rec("(15F12.4)", std::vector<float>(15, 1.0f));
        }
        for (std::int32_t count : blocks) s += rec("(20I4)", std::vector<std::int32_t>(static_cast<std::size_t>(count), 2));
    }
    for (int i = 0; i < h.k2; ++i) s += rec("(6F14.3,7I8)", std::vector<float>(6, 1.0f), std::vector<std::int32_t>(7, 1));
    return s;
}

struct Info {
    DisplayModel m;
    int pass = -1, elements = 0;
    std::string log;
};

Info read_info(const std::string& bytes, int nodes = 3, int members = 3)
{
    const auto dir = testkit::scratch();
    testkit::write_file(dir / "info.dat", bytes);
    const DisplayCase c = dfix::load_case(dfix::write_case(dir, "I", {{"info", "info.dat"}}));
    Info r;
    r.m.node_count = nodes;
    r.m.element_count = members;
    r.m.member_count = members;
    r.m.allocate();
    for (std::int32_t& f : r.m.node_display_flag) f = 5;
    OPEN_DISPLAY_LOG(c);
    r.pass = 0;
    READ_INFO_FILE(c, r.pass, r.m, r.elements);
    if (r.pass == 1) READ_INFO_FILE(c, r.pass, r.m, r.elements);
    recio::close(DISPLAY_LOG_UNIT);
    EXPECT_FALSE(recio::opened(INFO_UNIT));
    r.log = testkit::read_file(dir / "DAMMY.dat");
    return r;
}

std::string counts(std::vector<std::int32_t> c) { return rec("(5I8)", c); }

// S = 1, NX = 2, NY = 1: NL 2, SX 1, SY 0; six names.
const InfoHead PLAIN;
const std::string NO_RECORDS = "0 0 0\n";

}  // namespace

TEST(ReadInfoFile, NoFileLeavesFlagsOne)
{
    const auto dir = testkit::scratch();
    DisplayModel m;
    m.node_count = 2;
    m.allocate();
    m.node_display_flag(1) = 9;
    int pass = 0, elements = 0;
    READ_INFO_FILE(DisplayCase{}, pass, m, elements);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(m.node_display_flag(1), 1);
    EXPECT_TRUE(m.floors.empty());
    EXPECT_TRUE(m.member_sections.empty());
}

TEST(ReadInfoFile, CountsDecideTheSecondPass)
{
    const std::string head = info_head(PLAIN, 6, {}) + NO_RECORDS;
    const std::string floor = rec("(3I8,2F16.4)", 0, 3, 2, 5.0f, 12.0f) + rec("(10I8)", std::vector<std::int32_t>{1, 2, 3});
    const std::string panel = rec("(4I8,6E16.8)", std::vector<std::int32_t>{9, 1, 1, 2},
                                  std::vector<float>{6, 3, 1, 0, 7, 7}) +
                              rec("(2I8,16E16.8)", std::vector<std::int32_t>{0, 0}, std::vector<float>(16, 4.0f));

    // Floors and panels but no element records: the floors only.
    const Info fp = read_info(head + counts({1, 3, 0, 1, 1}) + floor + panel);
    ASSERT_EQ(fp.m.floors.size(), 1u);
    EXPECT_EQ(fp.m.floors[0].level, 5.0f);
    EXPECT_EQ(fp.m.floors[0].thickness, 12.0f);
    EXPECT_EQ(fp.m.floor_nodes, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(fp.m.element_display(1, 2), 2);
    EXPECT_EQ(fp.m.element_display(1, 3), 2);   // next member, same group code / 10
    EXPECT_TRUE(fp.m.panels.empty());

    // Only panels: no second pass, all four counts cleared.
    const Info p = read_info(head + counts({0, 0, 0, 1, 1}) + panel);
    EXPECT_EQ(p.m.counts.panel_count, 0);
    EXPECT_EQ(p.m.counts.panel_geometry_count, 0);
    EXPECT_TRUE(p.m.panels.empty());

    // Everything, with an element record beyond the members skipped.
    const std::string elements = rec("(7I8)", std::vector<std::int32_t>{9, 1, 2, 3, 4, 5, 6}) +
                                 rec("(7I8)", std::vector<std::int32_t>{1, 1, 2, 3, 4, 5, 6});
    const Info all = read_info(head + counts({1, 3, 2, 1, 1}) + floor + elements + panel);
    EXPECT_EQ(all.m.element_display(1, 1), 1);
    EXPECT_EQ(all.m.element_display(6, 1), 5);   // the sixth integer of the record
    ASSERT_EQ(all.m.panels.size(), 1u);
    EXPECT_EQ(all.m.panels[0].ints, (std::array<std::int32_t, 3>{1, 1, 2}));
    EXPECT_EQ(all.m.panels[0].reals, (std::array<float, 4>{6, 3, 1, 0}));
    EXPECT_EQ(all.m.panel_geometry[0][15], 4.0f);

    // The file ends at the counts record: no counts, no second pass.
    const Info ends = read_info(head);
    EXPECT_EQ(ends.pass, 0);
    EXPECT_EQ(ends.m.counts.floor_count, 0);
    EXPECT_EQ(ends.log.find("エラー"), std::string::npos);

    // End of file inside the second pass keeps what was read.
    const Info cut = read_info(head + counts({2, 3, 0, 0, 0}) + rec("(3I8,2F16.4)", 0, 3, 1, 1.0f, 2.0f));
    ASSERT_EQ(cut.m.floors.size(), 2u);
    EXPECT_EQ(cut.m.floors[0].level, 1.0f);
}

TEST(ReadInfoFile, HeaderDefaultsAndBlocks)
{
    // NX = 1, SX = 0 in a header that gives NL = 7 and SY = 4: NL and SY
    // fall back to S + 1 = 2 and NY - 1 = 0, so 1 + 2 + 1 + 1 names and no Y
    // span values.
    InfoHead h;
    h.nx = 1;
    h.nl = 7;
    h.sy = 4;
    std::string bytes = rec("(12I10)", std::vector<std::int32_t>{1, 0, 1, 1, 0, 0, 7, 4, 0, 0, 0, 0});
    for (int i = 0; i < 5; ++i) bytes += "N\n";
    bytes += "300.0\n" + rec("(3F10.2,2I6)", 0.0f, 0.0f, 0.0f, 0, 0) + "1 0 0\n" +
             rec("(5I8)", std::vector<std::int32_t>{2, 0, 0, 0, 7}) + counts({0, 0, 0, 0, 0});
    const Info d = read_info(bytes);
    EXPECT_EQ(d.m.node_display_flag(2), 7);
    EXPECT_EQ(d.m.node_display_flag(1), 1);
    EXPECT_EQ(d.log.find("エラー"), std::string::npos);
    // The building grid is kept with the fallbacks: one line in each
    // direction, S + 1 levels.
    EXPECT_EQ(d.m.counts.first_line_count, 1);
    EXPECT_EQ(d.m.counts.second_line_count, 1);
    EXPECT_EQ(d.m.counts.level_count, 2);

    // K1 != 0 with M = 0 still reads one pair; then nine blocks of NY, NX, NL,
    // NY, NY, NX, NX, NL, NL values (1, 2, 2, ...); K2 records after them.
    InfoHead k = PLAIN;
    k.k1 = 1;
    k.m = 0;
    k.k2 = 2;
    const Info kd = read_info(info_head(k, 6, {1, 2, 2, 1, 1, 2, 2, 2, 2}) + "1 0 0\n" +
                              rec("(5I8)", std::vector<std::int32_t>{3, 0, 0, 0, 0}) + counts({0, 0, 0, 0, 0}));
    EXPECT_EQ(kd.m.node_display_flag(3), 0);
    EXPECT_EQ(kd.log.find("エラー"), std::string::npos);
    // Record 1's third and fourth items are the first and second
    // directions' grid lines (2 and 1), the levels S + 1.
    EXPECT_EQ(kd.m.counts.first_line_count, 2);
    EXPECT_EQ(kd.m.counts.second_line_count, 1);
    EXPECT_EQ(kd.m.counts.level_count, 2);
}

TEST(ReadInfoFile, NodesAndSectionsOutsideTheTables)
{
    const std::vector<std::int32_t> six(6, 0);
    std::string bytes = info_head(PLAIN, 6, {}) + "3 5 0\n";
    for (std::int32_t n : {0, 2, 99}) bytes += rec("(5I8)", std::vector<std::int32_t>{n, 0, 0, 0, 4});
    for (int k = 1; k <= 5; ++k)
        bytes += rec("(6I6,E16.8,8I8,A8,A26,A16)", six, 0.0f, std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, k}, "",
                     "NAME" + std::to_string(k), "");
    bytes += counts({0, 0, 0, 0, 0});
    const Info r = read_info(bytes, 3, 2);
    EXPECT_EQ(r.m.node_display_flag(2), 4);
    EXPECT_EQ(r.m.node_display_flag(3), 1);
    ASSERT_EQ(r.m.member_sections.size(), 3u);   // E + 1: records 4 and 5 are skipped
    EXPECT_EQ(r.m.member_sections[2].shape, 3);
    EXPECT_EQ(text::trim(r.m.member_sections[2].name), "NAME3");   // A26 right-aligns a short text

    // A malformed header: counts cleared, a line on the log, nothing stops.
    const Info bad = read_info("not a header\n");
    EXPECT_EQ(bad.pass, 0);
    EXPECT_NE(bad.log.find("エラー"), std::string::npos);
    // A count far beyond any model: refused, not allocated.
    const Info huge = read_info(info_head(PLAIN, 6, {}) + "99999999 0 0\n");
    EXPECT_NE(huge.log.find("エラー"), std::string::npos);
}

namespace {

struct Fibre { DisplayModel m; int count = -1, ierr = -1; std::string log; };

Fibre read_fibre(const std::string& bytes)
{
    const auto dir = testkit::scratch();
    testkit::write_file(dir / "f.dat", bytes);
    const DisplayCase c = dfix::load_case(dfix::write_case(dir, "F", {{"fiberm", "f.dat"}}));
    OPEN_DISPLAY_LOG(c);
    Fibre f;
    READ_FIBERM_HEADER(c, f.count, f.ierr);
    if (f.ierr == 0) READ_FIBERM_DISPLAY(c, f.ierr, f.count, f.m);
    recio::close(DISPLAY_LOG_UNIT);
    f.log = testkit::read_file(dir / "DAMMY.dat");
    return f;
}

std::string section_line(int number, int parts, float value8, float value14)
{
    std::vector<float> h(20, 0.0f);
    h[0] = static_cast<float>(number);
    h[7] = value8;
    h[13] = value14;
    return recio::format("*", number, parts, h) + "\n";
}

}  // namespace

TEST(ReadFibermDisplay, MaterialRecordsReadPast)
{
    struct Case { int code; float value8, ninth; int values; };
    const Case cases[] = {
        {2, 0, 0, 2}, {3, 0, 0, 5}, {3, 1, 0, 6}, {4, 0, 0, 4}, {6, 0, 0, 2}, {7, 0, 0, 5}, {8, 0, 0, 9},
        {16, 0, 0, 7}, {16, 2, 0, 8}, {32, 0, 0, 1}, {34, 0, 0, 0}, {34, 0, 1, 3}, {51, 0, 0, 2},
        {102, 0, 0, 2}, {105, 0, 0, 0}, {111, 0, 0, 2}, {1, 0, 0, 0}, {-3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The material records, then a second section that must be found.
        std::string past;
        for (int i = 0; i < c.values; ++i) past += "9.5 ";
        std::string bytes = "2\n" + section_line(1, 1, c.value8, 0) + "1 " + std::to_string(c.code) +
                            " 0 0 0 0 0 0 0 0 " + std::to_string(c.ninth) + "\n";
        if (c.values > 0) bytes += past + "\n";
        bytes += section_line(2, 0, 0, 0);
        const Fibre f = read_fibre(bytes);
        EXPECT_EQ(f.ierr, 0) << c.code;
        ASSERT_EQ(f.m.fibre_sections.size(), 2u);
        EXPECT_EQ(f.m.fibre_sections[1][1], 2.0f) << c.code;
    }
}

TEST(ReadFibermDisplay, SecondHeaderLineAndDamage)
{
    std::string values;
    for (int i = 1; i <= 20; ++i) values += std::to_string(i) + " ";
    const Fibre f = read_fibre("1\n" + section_line(1, 0, 0, 1.0f) + values + "\n");
    EXPECT_EQ(f.ierr, 0);
    EXPECT_EQ(f.m.fibre_extra[0][19], 20.0f);

    // A material record that is no number ends the read; what was read stays.
    const Fibre bad = read_fibre("2\n" + section_line(1, 1, 0, 0) + "1 2 0 0 0 0 0 0 0 0 0\nx y\n" + section_line(2, 0, 0, 0));
    EXPECT_EQ(bad.ierr, 3);
    EXPECT_EQ(bad.m.fibre_sections[0][0], 1.0f);
    EXPECT_EQ(bad.m.fibre_sections[1][1], 0.0f);
    EXPECT_NE(bad.log.find("エラー"), std::string::npos);

    const Fibre none = read_fibre("0\n");
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.ierr, 0);
    int count = -1, ierr = -1;
    READ_FIBERM_HEADER(DisplayCase{}, count, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(count, 0);
}

TEST(ReadTokuD, CountsOnlyAndMissing)
{
    const auto dir = testkit::scratch();
    testkit::write_file(dir / "t.dat", "0 0 0\nEmpty special sections\n");
    const DisplayCase c = dfix::load_case(dfix::write_case(dir, "T", {{"Toku_D", "t.dat"}}));
    DisplayModel m;
    int pass = 0;
    READ_TOKU_D(c, pass, m);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(m.counts.special_title.substr(0, 22), "Empty special sections");
    pass = 1;
    READ_TOKU_D(c, pass, m);
    EXPECT_EQ(m.special_headers.size(), 1u);
    EXPECT_FALSE(recio::opened(TOKU_UNIT));

    int missing = 0;
    DisplayModel none;
    READ_TOKU_D(DisplayCase{}, missing, none);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(none.counts.special_count, 0);

    testkit::write_file(dir / "t.dat", "1 0 -1\nOne section, cut short\n1 2 0 3 0 0 0 0\n");
    pass = 0;
    READ_TOKU_D(c, pass, m);
    EXPECT_EQ(m.counts.special_part_count, 0);   // a negative count reads as none
    pass = 1;
    READ_TOKU_D(c, pass, m);
    EXPECT_EQ(m.special_headers[0].present, 1);
    EXPECT_EQ(m.counts.special_buffer_size, 36);   // 4 x 3 parts is less than 36
    EXPECT_FALSE(recio::opened(TOKU_UNIT));
}
