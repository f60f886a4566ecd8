// Statview's colour file: the 82 records every presenter reads, with
// Statview's version 997 right-aligned in the last; the record widths of
// the layout; read back by the display model's reader of the case folder;
// a write that cannot be made leaves the old file whole and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/colour_table.h"
#include "platform/testkit/testkit.h"
#include "presenter/solid/solid_settings.h"
#include "statview/solid/colour_file.h"

using namespace statview;
using dyn::disp::SectionDrawSettings;
using dyn::disp::SolidColourTable;

namespace {

// The file's lines without their line ends.
std::vector<std::string> lines_of(const std::string& path)
{
    std::vector<std::string> lines = testkit::lines_of(testkit::read_file(path));
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    return lines;
}

}  // namespace

TEST(StaticColourFile, DefaultsWrittenAs997InTheirRecordWidths)
{
    testkit::TempDir dir;
    const std::string path = dir.file("openglcolor.rgb");
    const SolidColourTable settings = dynview::default_draw_settings().table;
    int status = -1;
    WRITE_GL_SETTINGS_STATIC(status, path, int(path.size()), settings, 0);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines = lines_of(path);
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines[81], "   997");
    // Line numbers (1-based) and their lengths: a material's first line
    // holds five reals, its others four; the older drawing-section block
    // eleven reals a line, the full one twelve; record 64 one integer.
    const struct {
        std::size_t line, length;
    } widths[] = {{1, 48}, {5, 60}, {6, 48}, {7, 48}, {8, 60}, {28, 48}, {29, 132}, {38, 132}, {39, 48},
                  {40, 60}, {63, 48}, {64, 12}, {65, 60}, {70, 48}, {71, 144}, {81, 144}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.line);
        EXPECT_EQ(lines[w.line - 1].size(), w.length);
    }
    EXPECT_EQ(lines[63], "           0");
}

TEST(StaticColourFile, ReadBackFromTheCaseFolder)
{
    testkit::TempDir dir;
    SolidColourTable settings = dynview::default_draw_settings().table;
    settings.background_colour = {0.25f, 0.5f, 0.75f, 1.0f};
    settings.material(100).shininess = 42.0f;
    settings.section_draw_settings[10][1] = 35.0f;
    const std::string path = dir.file("openglcolor.rgb");
    int status = -1;
    WRITE_GL_SETTINGS_STATIC(status, path, int(path.size()), settings, 1);
    ASSERT_EQ(status, 0);

    dyn::disp::DisplayCase c;
    c.folder = dir.path().string() + "/";
    SolidColourTable read;
    SectionDrawSettings work{};
    int result = -1;
    dyn::disp::READ_OPENGL_COLOR(result, c, read, work);
    EXPECT_EQ(result, dyn::disp::COLOUR_DONE);
    EXPECT_EQ(read.background_colour, settings.background_colour);
    EXPECT_EQ(read.material(100).shininess, 42.0f);
    EXPECT_EQ(read.colour_file_int, 1);
    EXPECT_EQ(work, settings.section_draw_settings);
}

TEST(StaticColourFile, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    testkit::TempDir dir;
    const std::string path = dir.file("openglcolor.rgb");
    testkit::write_file(path, "old file\r\n");
    SolidColourTable settings = dynview::default_draw_settings().table;
    // A value that does not fit its twelve columns: nothing is written.
    settings.background_colour[0] = 1.0e9f;
    int status = -1;
    WRITE_GL_SETTINGS_STATIC(status, path, int(path.size()), settings, 0);
    EXPECT_NE(status, 0);
    EXPECT_EQ(testkit::read_file(path), "old file\r\n");

    // A folder that is not there: the open fails.
    const std::string nowhere = dir.file("no/such/folder/openglcolor.rgb");
    settings = dynview::default_draw_settings().table;
    WRITE_GL_SETTINGS_STATIC(status, nowhere, int(nowhere.size()), settings, 0);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}
