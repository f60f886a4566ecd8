// The colour file of the solid display: Dynview writes version 998 in the
// last line; files of 996 and 997 read alike; an old file that stops inside
// the settings reads what it has and says so (2), while a file lacking only
// its version line is taken whole; the reversal flag rides in record 64.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "presenter/solid/gl_settings.h"

using namespace dynview;
using dyn::disp::SectionDrawSettings;
using dyn::disp::SolidColourTable;

namespace {

// Gives each float of the table its own value, rising by 0.5, so a field read from the wrong place
// or skipped shows up as a mismatch. The values are exact in binary, which suits the plain
// equality checks below.
SolidColourTable distinct_settings()
{
    SolidColourTable t;
    float v = 0.125f;
    // Adds before it returns: the first light component is 0.625, the next 1.125. The loops share
    // v through the reference, so no value repeats between the parts of the table.
    auto next = [&] { return v += 0.5f; };
    for (float& x : t.solid_light.position) x = next();
    for (dyn::disp::GlMaterial& m : t.solid_materials) {
        m.shininess = next();
        for (float& x : m.ambient_diffuse) x = next();
        for (float& x : m.emission) x = next();
    }
    for (float& x : t.background_colour) x = next();
    for (auto& row : t.section_draw_settings)
        for (float& x : row) x = next();
    return t;
}

// Index i holds record i + 1, without its line end, so records can be compared as plain text.
std::vector<std::string> lines_of(const std::string& path)
{
    std::istringstream in(testkit::read_file(path));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        // The empty test must come first, since back() on an empty string is undefined.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// Writes the first count lines with CR LF ends. A count of 0 leaves an empty file, and one beyond
// the vector stops at its last line.
void write_lines(const std::string& path, const std::vector<std::string>& lines, std::size_t count)
{
    std::string bytes;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) bytes += lines[i] + "\r\n";
    testkit::write_file(path, bytes);
}

}  // namespace

TEST(GlSettings, WrittenAs998AndReadBackFromAnyVersion)
{
    testkit::TempDir dir;
    const std::string path = dir.file("openglcolor.rgb");
    const SolidColourTable written = distinct_settings();
    // Starts at a value no check expects, so a call that fails to set it is noticed.
    int result = -1;
    WRITE_GL_SETTINGS(result, path, static_cast<int>(path.size()), written, 1);
    ASSERT_EQ(result, 0);
    std::vector<std::string> lines = lines_of(path);
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines[81], "   998");
    // Index 63 is record 64 and shows the 1 passed as the last argument of the write.
    EXPECT_EQ(lines[63], "           1");

    for (const char* version : {"   998", "   996", "   997"}) {
        SCOPED_TRACE(version);
        // Only the last line changes, so all three versions must give the same settings from the
        // same body.
        lines[81] = version;
        write_lines(path, lines, 82);
        SolidColourTable read;
        SectionDrawSettings table{};
        std::int32_t reversed = 0;
        READ_GL_SETTINGS(result, path, static_cast<int>(path.size()), read, table, reversed);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(reversed, 1);
        EXPECT_EQ(table[10], written.section_draw_settings[10]);
        EXPECT_EQ(read.material(16).emission, written.material(16).emission);
        EXPECT_EQ(read.background_colour, written.background_colour);
    }
}

TEST(GlSettings, ShortFilesAndAMissingVersion)
{
    testkit::TempDir dir;
    const std::string path = dir.file("old.rgb");
    const SolidColourTable written = distinct_settings();
    int result = -1;
    WRITE_GL_SETTINGS(result, path, static_cast<int>(path.size()), written, 1);
    ASSERT_EQ(result, 0);
    const std::vector<std::string> lines = lines_of(path);

    // Ends after record 28: the light and the first eight materials only.
    write_lines(path, lines, 28);
    SolidColourTable read;
    // These components lie outside the written series (0.625, 1.125, ...), so finding them again
    // proves that a record past the cut leaves the caller's value alone.
    read.background_colour = {0.5f, 0.5f, 0.5f, 1.0f};
    SectionDrawSettings table{};
    std::int32_t reversed = 0;
    READ_GL_SETTINGS(result, path, static_cast<int>(path.size()), read, table, reversed);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(read.solid_light.position, written.solid_light.position);
    EXPECT_EQ(read.material(9).shininess, written.material(9).shininess);
    EXPECT_EQ(read.background_colour, (dyn::disp::Rgba{0.5f, 0.5f, 0.5f, 1.0f}));
    // Record 64 lies beyond the 28 kept.
    EXPECT_EQ(reversed, 0);

    // An empty file: nothing read.
    write_lines(path, lines, 0);
    READ_GL_SETTINGS(result, path, static_cast<int>(path.size()), read, table, reversed);
    EXPECT_EQ(result, 2);

    // Everything but the version: taken whole.
    write_lines(path, lines, 81);
    // Fresh tables, so nothing left from the earlier reads can satisfy the checks.
    SolidColourTable whole;
    SectionDrawSettings rows{};
    READ_GL_SETTINGS(result, path, static_cast<int>(path.size()), whole, rows, reversed);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rows, written.section_draw_settings);
    EXPECT_EQ(reversed, 1);

    // No file.
    READ_GL_SETTINGS(result, dir.file("none.rgb"), 200, whole, rows, reversed);
    EXPECT_EQ(result, 1);
    // Takes the directory instead of a file path; the test has put only old.rgb there, and the
    // result matches that of a missing file.
    LOAD_GL_SETTINGS(result, dir.path().string(), whole, rows, reversed);
    EXPECT_EQ(result, 1);
}
