// The drawing-data file: the shared colour table's bytes with the builder's
// version, its slots in the records the file layout gives them, the
// section shape table twice, and a write that fails leaving the old file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "modelwork/solid/gl_draw_data.h"
#include "modelwork/solid/solid_settings.h"
#include "platform/testkit/testkit.h"

namespace {

std::vector<float> fields(const std::string& record)
{
    std::vector<float> v;
    for (std::size_t at = 0; at + 12 <= record.size(); at += 12) v.push_back(std::stof(record.substr(at, 12)));
    return v;
}

mw::SolidDrawSettings distinct_settings()
{
    mw::SolidDrawSettings s = mw::default_solid_draw_settings();
    // Every slot a shininess of its own, so each record group names its slot.
    for (int code : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 16, 100, 0})
        s.colours.material(mw::material_index_of_code(code)).shininess = float(code);
    s.colours.section_draw_settings[4][11] = 7.5f;
    s.colours.colour_file_int = 3;
    return s;
}

TEST(GlDrawDataFile, DisplayWritersBytesButTheVersion)
{
    testkit::TempDir dir;
    const mw::SolidDrawSettings s = distinct_settings();
    const std::string ours = dir.file("openglcolor.rgb"), theirs = dir.file("display.rgb");
    int status = -1;
    mw::WRITE_GL_DRAW_DATA(status, ours, int(ours.size()), s.colours);
    ASSERT_EQ(status, 0);
    int other = -1;
    dyn::disp::SAVE_OPENGL_COLOR_FILE(other, theirs, int(theirs.size()), s.colours, dyn::disp::COLOUR_VERSION_DYNVIEW);
    ASSERT_EQ(other, 0);
    const auto a = testkit::lines_of(testkit::read_file(ours)), b = testkit::lines_of(testkit::read_file(theirs));
    ASSERT_EQ(a.size(), 82u);
    ASSERT_EQ(b.size(), 82u);
    for (std::size_t k = 0; k + 1 < a.size(); ++k) EXPECT_EQ(a[k], b[k]) << "record " << k + 1;
    EXPECT_EQ(a[81], "   991");
}

TEST(GlDrawDataFile, SlotsStandInTheirRecords)
{
    testkit::TempDir dir;
    const std::string path = dir.file("openglcolor.rgb");
    int status = -1;
    mw::WRITE_GL_DRAW_DATA(status, path, int(path.size()), distinct_settings().colours);
    ASSERT_EQ(status, 0);
    const auto r = testkit::lines_of(testkit::read_file(path));
    // The first record of each slot's group holds its shininess: slots 1-8
    // from record 5, slots 9, 10, 12, 13, 11 from 40, 16, 17, 15 from 55,
    // slot 18 at 65, slot 14 at 68. Codes by slot: 1..4, other, joint (8);
    // circle (5), T (6), floor (9), wall (10), special (100); inner parts
    // (11) at slot 15; wall openings (16) at slot 14.
    const struct { int record; float shininess; } groups[] = {
        {5, 1}, {8, 2}, {11, 3}, {14, 4}, {17, 0}, {20, 8}, {40, 5}, {43, 6}, {46, 9}, {49, 10}, {52, 100},
        {61, 11}, {68, 16},
    };
    for (const auto& g : groups) EXPECT_EQ(fields(r[std::size_t(g.record - 1)])[0], g.shininess) << "record " << g.record;
    EXPECT_EQ(fields(r[63]).size(), 1u);
    EXPECT_EQ(std::stoi(r[63]), 3);
    EXPECT_EQ(fields(r[28 + 4]).size(), 11u);   // row 5, first eleven values
    EXPECT_EQ(fields(r[70 + 4])[11], 7.5f);      // row 5, all twelve
}

TEST(GlDrawDataFile, ReadsAnyVersionAndTakesTheLaterTable)
{
    testkit::TempDir dir;
    const std::string path = dir.file("openglcolor.rgb");
    const mw::SolidDrawSettings s = distinct_settings();
    int status = -1;
    dyn::disp::SAVE_OPENGL_COLOR_FILE(status, path, int(path.size()), s.colours, dyn::disp::COLOUR_VERSION_STATVIEW);
    ASSERT_EQ(status, 0);
    // Record 71 (row 1 again) differs from record 29.
    auto r = testkit::lines_of(testkit::read_file(path));
    r[70].replace(0, 12, "   44.000000");
    std::string bytes;
    for (const auto& line : r) bytes += line + "\n";
    testkit::write_file(path, bytes);

    mw::SolidDrawSettings back = mw::default_solid_draw_settings();
    dyn::disp::SectionDrawSettings table{};
    mw::READ_GL_DRAW_DATA(status, path, int(path.size()), back.colours, table);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(table[0][0], 44.0f);
    EXPECT_EQ(table[4][11], 7.5f);
    EXPECT_EQ(back.colours.material(mw::material_index_of_code(16)).shininess, 16.0f);
    EXPECT_EQ(back.colours.colour_file_int, 3);
}

TEST(GlDrawDataFile, CaseFileLoadKeepsTheDefaultTableUnlessReadWhole)
{
    testkit::TempDir dir;
    mw::ModelCase c;
    c.folder = dir.folder();
    mw::SolidDrawSettings s = distinct_settings();
    s.colours.section_draw_settings[0][3] = 99.0f;

    // No file: nothing changes but the table, which is back at its start.
    mw::SolidDrawSettings view = s;
    mw::load_gl_colors(c, view);
    EXPECT_EQ(view.colours.section_draw_settings[0][3], 20.0f);
    EXPECT_EQ(view.colours.material(1).shininess, 1.0f);

    // A whole file: everything from it.
    int status = -1;
    const std::string path = dir.file("openglcolor.rgb");
    mw::WRITE_GL_DRAW_DATA(status, path, int(path.size()), s.colours);
    view = mw::default_solid_draw_settings();
    mw::load_gl_colors(c, view);
    EXPECT_EQ(view.colours.section_draw_settings[0][3], 99.0f);
    EXPECT_EQ(view.colours.material(1).shininess, 1.0f);

    // A file cut after record 40: what was read stays, the table does not.
    auto r = testkit::lines_of(testkit::read_file(path));
    std::string cut;
    for (std::size_t k = 0; k < 40; ++k) cut += r[k] + "\n";
    testkit::write_file(path, cut);
    view = mw::default_solid_draw_settings();
    mw::load_gl_colors(c, view);
    EXPECT_EQ(view.colours.material(1).shininess, 1.0f);
    EXPECT_EQ(view.colours.section_draw_settings[0][3], 20.0f);
}

TEST(GlDrawDataFile, FailedWriteLeavesTheOldFile)
{
    testkit::TempDir dir;
    const std::string path = dir.file("openglcolor.rgb");
    testkit::write_file(path, "old contents\n");
    mw::SolidDrawSettings s = mw::default_solid_draw_settings();
    s.colours.background_colour[0] = std::numeric_limits<float>::quiet_NaN();
    int status = -1;
    mw::WRITE_GL_DRAW_DATA(status, path, int(path.size()), s.colours);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(testkit::read_file(path), "old contents\n");
    const std::string nowhere = dir.file("missing/openglcolor.rgb");
    mw::WRITE_GL_DRAW_DATA(status, nowhere, int(nowhere.size()), mw::default_solid_draw_settings().colours);
    EXPECT_NE(status, 0);
}

}  // namespace
