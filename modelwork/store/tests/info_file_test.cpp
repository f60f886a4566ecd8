// The information file: a model with storeys, grid lines, a zone table,
// grid nodes, floors and member models written and loaded back; the same
// file read by the display; the defaults of a file that stops early or has
// no zone table; and what is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "display/display_case.h"
#include "display/display_files.h"
#include "display/display_log.h"
#include "display/tests/display_fixture.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

// Builds a grid model in one store, writes it with WRITE_MODEL_FILES and loads it into a second
// store, so that what is compared has passed through the files. The structure is loaded before the
// information file, because the information lines name its nodes, elements and members. Two tests
// hand the same files to the display's own reader, which must find the same records. The remaining
// tests feed a short file, a case without the file and a damaged line, and check the status, the
// counts left behind and that the file unit is closed.
mw::ModelCase info_case(const fs::path& dir)
{
    return storefix::write_case(dir, {{"struct", "struct.dat"}, {"info", "info.dat"}});
}

// The sample portal on a grid of two storeys, two X lines and two Y lines,
// with a zone table, two grid nodes, a deleted floor between two valid
// ones, and a wall with a member model of two entries.
void grid_model(mw::ModelStore& s)
{
    storefix::sample_model(s);
    mw::ModelCounts& c = s.counts;
    c.n_storey = 2;
    // Two storeys have three levels, one more than storeys, just as two lines enclose one span.
    c.n_level = 3;
    c.n_x_line = c.n_y_line = 2;
    c.n_x_span = c.n_y_span = 1;
    c.n_section_param = 1;
    c.model_state = 3;
    c.info_option = 2;
    // The grid tables are sized from the counts above, so those must be set first and the tables
    // filled afterwards. ASSERT_EQ also needs a function that returns void.
    ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);
    s.storey_table[0].height = 350.0f;
    s.storey_table[1].height = 400.0f;
    s.grid_x_lines[0].span = 600.0f;
    s.grid_y_lines[0].span = 500.0f;
    c.grid_origin[2] = 10.0f;
    c.zone_table_flag = 1;
    s.grid_zone_table.words[0] = 0;
    s.grid_zone_table.words[71] = 1;
    s.grid_zone_table.words[81] = 2;
    // The zone table mixes integers and reals in one array of words; set_real stores the extent in
    // an integer word, and it must be read back with real.
    s.grid_zone_table.set_real(141, 600.0f);
    // Word 190 + j belongs to X line j, so this is the entry of the second line.
    s.grid_zone_table.words[192] = 1;
    s.storey_table[2].extra[1] = 7;
    c.grid_node_state = 2;
    s.grid_nodes[0].base[0] = 600.0f;
    s.grid_nodes[0].node = 4;
    s.grid_nodes[1].level = 2;
    for (int n = 1; n <= 4; ++n) s.node(n).storey = n == 1 || n == 4 ? 1 : 2;
    s.node(3).joint_display = 1;
    std::strcpy(s.element(1).name, "C1");
    std::strcpy(s.element(1).description, "H-400x200x8x13");
    std::strcpy(s.element(1).label, "SN400B");
    s.element(1).shape_form = 3;
    s.element(1).unit_flag = 1;
    s.element(1).member_count = 2;
    s.section_param_array[0].values[3] = 2.5f;
    s.section_param_array[0].values[24] = 9.0f;   // never written
    c.n_floor = 3;
    c.n_floor_node = 8;
    // Each floor gives its first corner's offset in the list, the corner count, the state, the
    // panel member, the thickness and the offset. State -1 marks the second one deleted.
    s.floor_array[0] = {0, 4, 1, 4, 15.0f, 1.0f};
    s.floor_array[1] = {4, 2, -1, 0, 0.0f, 0.0f};
    s.floor_array[2] = {6, 2, 1, 0, 12.0f, 0.0f};
    // The corners of the three floors lie end to end: 1 2 3 4, then 9 9 of the deleted floor, then
    // 2 3.
    const std::int32_t corners[8] = {1, 2, 3, 4, 9, 9, 2, 3};
    std::copy(std::begin(corners), std::end(corners), s.floor_node_list.begin());
    c.n_member_model = 1;
    mw::MemberRecord& wall = s.member(5);
    wall.wall_corner[0] = 1;
    wall.wall_corner[1] = 4;
    wall.wall_corner[2] = 3;
    wall.wall_corner[3] = 2;
    // Model numbers count from 1, so model 1 is record 0 of the array.
    wall.member_model = 1;
    mw::MemberModelRecord& mm = s.member_model_array[0];
    // Word 1 is the number of entries that follow in the record.
    mm.words[1] = 2;
    mm.words[2] = 1;
    const float w5 = 0.25f, w40 = -3.5f;
    // The bits of the real are copied into the integer word; a plain assignment would convert 0.25
    // to 0.
    std::memcpy(&mm.words[5], &w5, 4);
    std::memcpy(&mm.words[40], &w40, 4);   // entry 2, twelve reals: word 25 + 12 + 3
}

// The grid model written as the case's structure and information files.
void write_grid_case(const fs::path& dir, mw::ModelCase& c, mw::ModelStore& s)
{
    c = info_case(dir);
    grid_model(s);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
}

TEST(InfoFile, WrittenAndLoadedBack)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_grid_case(dir, c, s);
    // Writing changes the store itself, not just the files: three floors become two and the eight
    // listed corners become 8 - 2 = 6.
    EXPECT_EQ(s.counts.n_floor, 2);          // the deleted floor is gone
    EXPECT_EQ(s.counts.n_floor_node, 6);
    EXPECT_EQ(s.floor_array[1].first, 4);    // its corners follow the first floor's
    EXPECT_EQ(s.member_model_array[0].words[0], 1);
    const auto lines = testkit::lines_of(read_file(dir / "info.dat"));
    ASSERT_GE(lines.size(), 10u);
    // Nine integers, each ten columns wide. The first is the storey count, the third the Y lines
    // and the fourth the X lines.
    EXPECT_EQ(lines[0], recio::format("(12I10)", 2, 2, 2, 2, 1, 3, 3, 1, 1));
    EXPECT_EQ(lines[1], "  1F");
    EXPECT_EQ(lines[5], " RFL");
    EXPECT_EQ(lines[10], "    350.00    400.00");

    mw::ModelStore t;
    mw::ReadReport read;
    // Must come first: it creates the nodes, elements and members that the information file then
    // adds to.
    mw::load_structure(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    mw::load_info_file(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    const mw::ModelCounts& k = t.counts;
    EXPECT_EQ(k.n_storey, 2);
    EXPECT_EQ(k.n_level, 3);
    EXPECT_EQ(k.model_state, 3);
    EXPECT_EQ(k.info_option, 2);
    // The label keeps its leading blanks, so it compares as four characters.
    EXPECT_STREQ(t.storey_table[0].storey_label, "  1F");
    EXPECT_STREQ(t.storey_table[2].level_label, " RFL");
    EXPECT_STREQ(t.grid_y_lines[1].label, "Y2");
    EXPECT_FLOAT_EQ(t.storey_table[1].height, 400.0f);
    EXPECT_FLOAT_EQ(t.grid_x_lines[0].span, 600.0f);
    EXPECT_FLOAT_EQ(k.grid_origin[2], 10.0f);
    EXPECT_EQ(t.grid_zone_table.words[81], 2);
    EXPECT_FLOAT_EQ(t.grid_zone_table.real(141), 600.0f);
    EXPECT_EQ(t.grid_zone_table.words[192], 1);
    EXPECT_EQ(t.storey_table[2].extra[1], 7);
    ASSERT_EQ(k.grid_node_state, 2);
    EXPECT_EQ(t.grid_nodes[0].node, 4);
    EXPECT_EQ(t.grid_nodes[1].level, 2);
    EXPECT_EQ(t.node(2).storey, 2);
    EXPECT_EQ(t.node(3).joint_display, 1);
    EXPECT_STREQ(t.element(1).name, "C1");
    EXPECT_STREQ(t.element(1).description, "H-400x200x8x13");
    EXPECT_STREQ(t.element(1).label, "SN400B");
    EXPECT_EQ(t.element(1).shape_form, 3);
    EXPECT_EQ(t.element(1).unit_flag, 1);
    EXPECT_FLOAT_EQ(t.section_param_array[0].values[3], 2.5f);
    // The store held 9 here before writing; the loaded one has 0 because this value never reached
    // the file.
    EXPECT_EQ(t.section_param_array[0].values[24], 0.0f);
    ASSERT_EQ(k.n_floor, 2);
    EXPECT_EQ(t.floor_array[0].panel_member, 4);
    EXPECT_FLOAT_EQ(t.floor_array[0].thickness, 15.0f);
    EXPECT_FLOAT_EQ(t.floor_array[0].offset, 1.0f);
    // With the deleted floor's corners gone the list reads 1 2 3 4 2 3, and index 5 is the last
    // corner of the second floor.
    EXPECT_EQ(t.floor_node_list[5], 3);
    // The wall is member 4 in the files (the actuator is left out) and
    // comes back as member 4 of the loaded store.
    const mw::MemberRecord& wall = t.member(4);
    EXPECT_EQ(wall.wall_corner[1], 4);
    // Stops the test on a lost link, since the record read next means something only for this
    // model.
    ASSERT_EQ(wall.member_model, 1);
    const mw::MemberModelRecord& mm = t.member_model_array[0];
    EXPECT_EQ(mm.words[1], 2);
    float w5 = 0, w40 = 0;
    std::memcpy(&w5, &mm.words[5], 4);
    std::memcpy(&w40, &mm.words[40], 4);
    EXPECT_FLOAT_EQ(w5, 0.25f);
    EXPECT_FLOAT_EQ(w40, -3.5f);
}

// A wall whose member model has no entries yet comes back with its model,
// and the wall after it keeps its own model and entries.
TEST(InfoFile, AMemberModelWithoutEntriesKeepsTheModelsAfterItInPlace)
{
    const fs::path dir = scratch();
    mw::ModelCase c = info_case(dir);
    mw::ModelStore s;
    grid_model(s);
    s.counts.n_member_model = 2;
    // The filled record is copied to second place before the first is cleared; in the other order
    // both would be empty.
    s.member_model_array[1] = s.member_model_array[0];   // two entries
    s.member_model_array[0] = mw::MemberModelRecord{};
    // A recognisable value, so that the empty model can be told from a record that was never read.
    s.member_model_array[0].words[2] = 5;                // no entries
    mw::MemberRecord& first = s.member(1);
    // Member 1 gets two corners and becomes a wall ahead of member 5, so its empty model precedes
    // the filled one in the file.
    first.wall_corner[0] = 1;
    first.wall_corner[1] = 2;
    first.member_model = 1;
    s.member(5).member_model = 2;
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;

    mw::ModelStore t;
    mw::ReadReport read;
    mw::load_structure(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    mw::load_info_file(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    ASSERT_EQ(t.counts.n_member_model, 2);
    ASSERT_EQ(t.member(1).member_model, 1);
    // No entry lines belong to this model. A reader that took one anyway would eat into the next
    // model, and the values checked below would be shifted.
    EXPECT_EQ(t.member_model_array[0].words[1], 0);
    EXPECT_EQ(t.member_model_array[0].words[2], 5);
    const mw::MemberRecord& wall = t.member(4);           // member 5 less the actuator
    ASSERT_EQ(wall.member_model, 2);
    const mw::MemberModelRecord& mm = t.member_model_array[1];
    EXPECT_EQ(mm.words[1], 2);
    float w5 = 0, w40 = 0;
    std::memcpy(&w5, &mm.words[5], 4);
    std::memcpy(&w40, &mm.words[40], 4);
    EXPECT_FLOAT_EQ(w5, 0.25f);
    EXPECT_FLOAT_EQ(w40, -3.5f);
}

TEST(InfoFile, TheDisplayReadsWhatTheBuilderWrote)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_grid_case(dir, c, s);
    const fs::path view = scratch();
    // The files go to a second folder, so the display case is written beside copies and leaves the
    // builder's case alone.
    for (const char* f : {"struct.dat", "info.dat"}) fs::copy_file(dir / f, view / f);
    const dyn::disp::DisplayCase d =
        dfix::load_case(dfix::write_case(view, "S", {{"struct", "struct.dat"}, {"info", "info.dat"}}));
    dyn::disp::OPEN_DISPLAY_LOG(d);
    dyn::disp::DisplayModel m;
    // The sizes are set by hand because the display's structure reader is not run here. Four
    // members are the sample's five less the actuator, and allocate needs the counts beforehand.
    m.node_count = 4;
    m.element_count = 3;
    m.member_count = 4;
    m.allocate();
    // The reader reports through pass: when the first call leaves 1, it is called again with the
    // same variables, and 0 at the end means it has finished.
    int pass = 0, records = 0;
    dyn::disp::READ_INFO_FILE(d, pass, m, records);
    if (pass == 1) dyn::disp::READ_INFO_FILE(d, pass, m, records);
    recio::close(dyn::disp::DISPLAY_LOG_UNIT);
    EXPECT_EQ(pass, 0);
    // Node 3 had its joint display switched on and node 2 did not, so a shift by one record would
    // show.
    EXPECT_EQ(m.node_display_flag(3), 1);
    EXPECT_EQ(m.node_display_flag(2), 0);
    ASSERT_GE(m.member_sections.size(), 1u);
    // The display's section name is the builder's element description, not the element name C1.
    // Trailing blanks are cut before comparing.
    EXPECT_EQ(text::rtrim(m.member_sections[0].name), "H-400x200x8x13");
    EXPECT_EQ(m.member_sections[0].shape, 3);
    EXPECT_EQ(m.counts.floor_count, 2);
    ASSERT_EQ(m.floors.size(), 2u);
    EXPECT_FLOAT_EQ(m.floors[0].thickness, 15.0f);
}

// Three X lines and 25 Y lines (their lists run over two lines of twenty):
// every zone index and further integer of the lines comes back to its own
// line, and the display, which reads the lists past, finds the node records
// behind them.
TEST(InfoFile, ZoneListsOfUnequalLineCountsComeBackInTheirOrder)
{
    const fs::path dir = scratch();
    mw::ModelCase c = info_case(dir);
    mw::ModelStore s;
    grid_model(s);
    s.counts.n_x_line = 3;
    s.counts.n_y_line = 25;
    s.counts.n_x_span = 2;
    s.counts.n_y_span = 24;
    // Allocation follows the new counts. It also clears what grid_model had put in the tables,
    // which is why the level's extra value is set again.
    ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);   // the tables anew, cleared
    s.storey_table[2].extra[1] = 7;
    for (int j = 1; j <= 3; ++j) {
        // The three lists start at words 191, 691 and 1191. Every number written here and below is
        // different, for example 11 to 13, 101 to 125 and 51 to 53, so a swapped list or a shifted
        // entry cannot pass unnoticed.
        s.grid_zone_table.words[std::size_t(190 + j)] = 10 + j;
        s.grid_x_lines[std::size_t(j - 1)].extra[0] = 20 + j;
        s.grid_x_lines[std::size_t(j - 1)].extra[1] = 30 + j;
    }
    for (int j = 1; j <= 25; ++j) {
        s.grid_zone_table.words[std::size_t(690 + j)] = 100 + j;
        s.grid_y_lines[std::size_t(j - 1)].extra[0] = 200 + j;
        s.grid_y_lines[std::size_t(j - 1)].extra[1] = 300 + j;
    }
    for (int j = 1; j <= 3; ++j) s.grid_zone_table.words[std::size_t(1190 + j)] = 50 + j;
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;

    mw::ModelStore t;
    mw::ReadReport read;
    mw::load_structure(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    mw::load_info_file(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    // The counts are asserted before the loops, which index tables sized by them.
    ASSERT_EQ(t.counts.n_x_line, 3);
    ASSERT_EQ(t.counts.n_y_line, 25);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(t.grid_zone_table.words[std::size_t(190 + j)], 10 + j) << j;
        EXPECT_EQ(t.grid_x_lines[std::size_t(j - 1)].extra[0], 20 + j) << j;
        EXPECT_EQ(t.grid_x_lines[std::size_t(j - 1)].extra[1], 30 + j) << j;
        EXPECT_EQ(t.grid_zone_table.words[std::size_t(1190 + j)], 50 + j) << j;
    }
    for (int j = 1; j <= 25; ++j) {
        EXPECT_EQ(t.grid_zone_table.words[std::size_t(690 + j)], 100 + j) << j;
        EXPECT_EQ(t.grid_y_lines[std::size_t(j - 1)].extra[0], 200 + j) << j;
        EXPECT_EQ(t.grid_y_lines[std::size_t(j - 1)].extra[1], 300 + j) << j;
    }
    EXPECT_EQ(t.storey_table[2].extra[1], 7);

    const fs::path view = scratch();
    for (const char* f : {"struct.dat", "info.dat"}) fs::copy_file(dir / f, view / f);
    const dyn::disp::DisplayCase d =
        dfix::load_case(dfix::write_case(view, "S", {{"struct", "struct.dat"}, {"info", "info.dat"}}));
    dyn::disp::OPEN_DISPLAY_LOG(d);
    dyn::disp::DisplayModel m;
    m.node_count = 4;
    m.element_count = 3;
    m.member_count = 4;
    m.allocate();
    int pass = 0, records = 0;
    dyn::disp::READ_INFO_FILE(d, pass, m, records);
    if (pass == 1) dyn::disp::READ_INFO_FILE(d, pass, m, records);
    recio::close(dyn::disp::DISPLAY_LOG_UNIT);
    // The node records stand behind the zone lists, so one list line too many or too few would
    // spoil these flags.
    EXPECT_EQ(m.node_display_flag(3), 1);
    EXPECT_EQ(m.node_display_flag(2), 0);
    ASSERT_GE(m.member_sections.size(), 1u);
    EXPECT_EQ(m.member_sections[0].shape, 3);
    EXPECT_EQ(m.counts.floor_count, 2);
}

TEST(InfoFile, DefaultsAndFilesThatStopEarly)
{
    const fs::path dir = scratch();
    mw::ModelCase c = info_case(dir);
    mw::ModelStore s;
    // The sample model stands in for a loaded structure, as load_structure is not called here.
    storefix::sample_model(s);
    // Three X lines, no Y lines, no zone table; the file ends after the
    // origin line.
    write_file(dir / "info.dat", recio::format("(12I10)", 1, 1, 0, 3, 0, 0, 0, 0, 0) + "\n  1F\n  1F\n RFL\nY1\nX1\nX2\nX3\n" +
                                     "    350.00\n    600.00    600.00\n      0.00      0.00      0.00     0     0\n");
    mw::ReadReport read;
    mw::load_info_file(c, s, read);
    // A file that ends after the origin line counts as read, not as an error.
    EXPECT_EQ(read.status, 0) << read.message;
    const mw::ModelCounts& k = s.counts;
    EXPECT_EQ(k.n_level, 2);
    EXPECT_EQ(k.n_y_line, 1);
    EXPECT_EQ(k.n_x_span, 2);
    EXPECT_EQ(k.plane_frame_flag, 1);
    EXPECT_EQ(k.n_floor, 0);
    EXPECT_EQ(k.n_member_model, 0);
    // The default zone: all lines and levels, extents the sums.
    EXPECT_EQ(s.grid_zone_table.words[0], 0);
    // The last X line is 3 and the last level 2. The extents are 600 + 600 = 1200 along X and 350
    // in height.
    EXPECT_EQ(s.grid_zone_table.words[81], 3);
    EXPECT_EQ(s.grid_zone_table.words[121], 2);
    EXPECT_FLOAT_EQ(s.grid_zone_table.real(141), 1200.0f);
    EXPECT_FLOAT_EQ(s.grid_zone_table.real(181), 350.0f);
    EXPECT_FALSE(recio::opened(mw::INFO_UNIT));

    // Without the file the defaults hold.
    mw::ModelCase none = storefix::write_case(dir, {{"struct", "struct.dat"}});
    mw::load_info_file(none, s, read);
    EXPECT_EQ(read.status, -1);
    EXPECT_EQ(s.counts.n_x_line, 1);
    EXPECT_EQ(s.counts.n_level, 1);
}

TEST(InfoFile, NumbersOutsideTheModelAreRefused)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_grid_case(dir, c, s);
    // The wall line names member 40 instead of 4.
    testkit::replace_in(dir / "info.dat", "       4       1       4       3       2       1",
                        "      40       1       4       3       2       1");
    mw::ModelStore t;
    mw::ReadReport read;
    mw::load_structure(c, t, read);
    mw::load_info_file(c, t, read);
    EXPECT_EQ(read.status, 3);
    EXPECT_NE(read.message.find("info.dat"), std::string::npos) << read.message;
    // The file holds two floors and a member model, but a refused file leaves neither count in the
    // store.
    EXPECT_EQ(t.counts.n_floor, 0);
    EXPECT_EQ(t.counts.n_member_model, 0);
    // The unit has to be closed on the refusal path too.
    EXPECT_FALSE(recio::opened(mw::INFO_UNIT));
}

}  // namespace
