// Colour table files: a written table reads back the same to 6 decimals in
// 82 lines; short and foreign-version files; a failed write keeps the old
// file and says so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "display/colour_table.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

using namespace dyn::disp;

namespace {

// A table whose every value differs, so that a value in the wrong record
// shows.
SolidColourTable numbered_table()
{
    SolidColourTable t;
    // Start and step are the binary fractions 1/64 and 1/4, so each value is exact in a float and
    // needs no more than six decimals: the first one handed out is 0.265625, the next 0.515625.
    // The six-decimal text in the file therefore reads back to the very same number, and the tests
    // can compare with EXPECT_EQ instead of a tolerance. A step such as 0.1 would not guarantee
    // that.
    float v = 0.015625f;
    auto next = [&] { return v += 0.25f; };
    for (float& x : t.solid_light.position) x = next();
    for (Rgba* c : {&t.solid_light.ambient, &t.solid_light.diffuse, &t.solid_light.specular})
        for (float& x : *c) x = next();
    for (GlMaterial& m : t.solid_materials) {
        m.shininess = next();
        for (Rgba* c : {&m.ambient_diffuse, &m.specular, &m.emission})
            for (float& x : *c) x = next();
    }
    for (float& x : t.background_colour) x = next();
    // The settings take the negative of the running value, so none of them can be mistaken for a
    // light, material or background value, and the sign goes through the file as well.
    for (SectionDrawSetting& s : t.section_draw_settings)
        for (float& x : s) x = -next();
    t.colour_file_int = 4711;
    return t;
}

// Builds the expected text of one real without the code under test: right-aligned, six decimals,
// at least 12 columns. 0.265625 gives four blanks and then the eight characters of the number. The
// width is a minimum, so a longer number would come out wider than 12.
std::string f12_6(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.6f", static_cast<double>(v));
    return buf;
}

// The order of the arguments matters: a is the table that was read, b the one that was written.
// The settings are checked between b and the separate work array, because the load hands them back
// there.
void expect_same(const SolidColourTable& a, const SolidColourTable& b, const SectionDrawSettings& settings)
{
    EXPECT_EQ(a.solid_light.position, b.solid_light.position);
    EXPECT_EQ(a.solid_light.specular, b.solid_light.specular);
    // These are material numbers as material() takes them, not positions in the file: 0 to 16 run
    // on, and 100 stands apart.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 100}) {
        EXPECT_EQ(a.material(i).shininess, b.material(i).shininess) << i;
        EXPECT_EQ(a.material(i).ambient_diffuse, b.material(i).ambient_diffuse) << i;
        EXPECT_EQ(a.material(i).emission, b.material(i).emission) << i;
    }
    EXPECT_EQ(a.background_colour, b.background_colour);
    EXPECT_EQ(a.colour_file_int, b.colour_file_int);
    EXPECT_EQ(b.section_draw_settings, settings);   // the settings come back in the work copy
}

}  // namespace

TEST(ColourTable, WriteReadRoundTripOf82Lines)
{
    const auto dir = testkit::scratch();
    const std::string path = (dir / "colours.rgb").string();
    const SolidColourTable written = numbered_table();
    int result = -1;
    SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), written, 996);
    ASSERT_EQ(result, COLOUR_DONE);

    const auto lines = testkit::lines_of(testkit::read_file(path));
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines[0].size(), 48u);                              // four 12-column reals
    EXPECT_EQ(lines[4].size(), 60u);                              // shininess and RGBA
    EXPECT_EQ(lines[28].size(), 132u);                            // settings 0, words 0..10
    // Only this second block holds the twelfth word of a setting, since the first block's 132
    // columns end after eleven. The reader must get as far as records 71 to 81 for the work array
    // to match in all its words.
    EXPECT_EQ(lines[70].size(), 144u);                            // settings 0, all 12 words
    EXPECT_EQ(lines[28].substr(0, 132), lines[70].substr(0, 132));   // the settings twice
    EXPECT_EQ(lines[63], "        4711");
    EXPECT_EQ(lines[81], "   996");

    // Both targets start with default values, so what matches afterwards has come from the file.
    SolidColourTable read;
    SectionDrawSettings work{};
    LOAD_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), read, work);
    ASSERT_EQ(result, COLOUR_DONE);
    expect_same(read, written, work);

    // Record by record against the map of the file: record 17 is material 0,
    // record 52 material 100, record 61 material 12.
    EXPECT_EQ(lines[16].substr(0, 12), f12_6(written.material(0).shininess));
    // The light takes 4 records and a material 3. Materials 1, 2, 3 and 4 come first, so material
    // 0 starts at 4 + 4 * 3 + 1 = 17, which is lines[16] counted from 0. Shininess is the first 12
    // columns of a material's first record.
    EXPECT_EQ(lines[51].substr(0, 12), f12_6(written.material(100).shininess));
    EXPECT_EQ(lines[60].substr(0, 12), f12_6(written.material(12).shininess));
}

TEST(ColourTable, EachProgramWritesItsOwnVersion)
{
    // Record 82 holds the writer's number right-aligned in 6 columns; the
    // rest of the file and its reading do not depend on it.
    struct Case { int version; const char* record; };
    const Case cases[] = {
        {991, "   991"},   // the model builder
        {996, "   996"},   // Dynsolve
        {997, "   997"},   // the presenters
        {998, "   998"},
    };
    const auto dir = testkit::scratch();
    const SolidColourTable written = numbered_table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // A file name per version keeps a pass from reading the table that an earlier pass wrote.
        const std::string path = (dir / ("colours" + std::to_string(c.version) + ".rgb")).string();
        int result = -1;
        SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), written, c.version);
        ASSERT_EQ(result, COLOUR_DONE);
        const auto lines = testkit::lines_of(testkit::read_file(path));
        ASSERT_EQ(lines.size(), 82u);
        EXPECT_EQ(lines[81], c.record);
        SolidColourTable read;
        SectionDrawSettings work{};
        LOAD_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), read, work);
        ASSERT_EQ(result, COLOUR_DONE);
        expect_same(read, written, work);
    }
}

TEST(ColourTable, ShortFileAndOtherVersion)
{
    const auto dir = testkit::scratch();
    const std::string path = (dir / "colours.rgb").string();
    const SolidColourTable full = numbered_table();
    int result = -1;
    SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), full, 996);
    ASSERT_EQ(result, COLOUR_DONE);
    auto lines = testkit::lines_of(testkit::read_file(path));

    // Version 998 of another program reads completely.
    lines[81] = "   998";
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    testkit::write_file(path, bytes);
    SolidColourTable read;
    SectionDrawSettings work{};
    LOAD_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), read, work);
    EXPECT_EQ(result, COLOUR_DONE);

    // 28 records: the light and materials 1, 2, 3, 4, 0, 7, 8, 9 change, the
    // rest keeps its values.
    bytes.clear();
    // 4 light records and 8 materials of 3 records each make the 28.
    for (std::size_t i = 0; i < 28; ++i) bytes += lines[i] + "\n";
    testkit::write_file(path, bytes);
    SolidColourTable old;
    // These markers cannot come from the file: its positive values end in .015625, .265625,
    // .515625 or .765625, and its settings are negative. If 77, 0.5 or 9 is still there after the
    // load, that value was not touched.
    old.material(5).shininess = 77.0f;
    old.background_colour = {0.5f, 0.5f, 0.5f, 1.0f};
    SectionDrawSettings untouched{};
    untouched[3][3] = 9.0f;
    LOAD_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), old, untouched);
    EXPECT_EQ(result, COLOUR_STOPPED);
    // Material 9 fills records 26 to 28, the last ones in the cut file. A stopped load thus keeps
    // what it read up to the end and does not go back to the former values.
    EXPECT_EQ(old.material(9).emission, full.material(9).emission);
    EXPECT_EQ(old.solid_light.position, full.solid_light.position);
    EXPECT_EQ(old.material(5).shininess, 77.0f);
    EXPECT_EQ(old.background_colour, (Rgba{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(untouched[3][3], 9.0f);

    LOAD_OPENGL_COLOR_FILE(result, (dir / "none.rgb").string(), 200, old, untouched);
    EXPECT_EQ(result, COLOUR_NOT_OPENED);
}

TEST(ColourTable, CaseFolderFile)
{
    const auto dir = testkit::scratch();
    DisplayCase c;
    // Only the folder is given, with its closing slash; READ_OPENGL_COLOR supplies the name
    // openglcolor.rgb itself, so the file saved below must have exactly that name.
    c.folder = dir.string() + "/";
    const std::string path = (dir / "openglcolor.rgb").string();
    int result = -1;
    SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), numbered_table(), 996);
    SolidColourTable read;
    SectionDrawSettings work{};
    READ_OPENGL_COLOR(result, c, read, work);
    EXPECT_EQ(result, COLOUR_DONE);
    EXPECT_EQ(read.colour_file_int, 4711);
    c.folder.clear();
    READ_OPENGL_COLOR(result, c, read, work);
    EXPECT_EQ(result, COLOUR_NOT_OPENED);
}

TEST(ColourTable, FailedWriteKeepsTheOldFileAndSaysSo)
{
    const auto dir = testkit::scratch();
    const std::string path = (dir / "colours.rgb").string();
    testkit::write_file(path, "the user's old table\n");
    struct Case { float value; };
    // The first two need 13 characters with six decimals, 100000.000000 and -10000.000000, one
    // more than the field has. NaN would fit the width as text, so it must be refused for not
    // being a number.
    const Case cases[] = {{100000.0f}, {-10000.0f}, {NAN}};
    for (const Case& c : cases) {
        SolidColourTable t;
        t.section_draw_settings[10][11] = c.value;   // the last value written
        int result = -1;
        SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), t, 996);
        EXPECT_EQ(result, COLOUR_STOPPED) << c.value;
        // The bad value comes after all the other reals, so the old text survives only if the save
        // leaves the target alone until every record has been formatted.
        EXPECT_EQ(testkit::read_file(path), "the user's old table\n");
    }
    SolidColourTable edge;
    // The widest values that still fit: as floats they print as 99999.992188 and -9999.990234, 12
    // characters each.
    edge.background_colour = {99999.99f, -9999.99f, 0, 0};
    int result = -1;
    SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), edge, 996);
    EXPECT_EQ(result, COLOUR_DONE);

    // A folder that does not exist, and a path longer than its field.
    SAVE_OPENGL_COLOR_FILE(result, (dir / "no" / "such.rgb").string(), 300, edge, 996);
    EXPECT_EQ(result, COLOUR_NOT_OPENED);
    const std::string long_path = dir.string() + "/" + std::string(600, 'a');
    SAVE_OPENGL_COLOR_FILE(result, long_path, static_cast<int>(long_path.size()), edge, 996);
    EXPECT_EQ(result, COLOUR_NOT_OPENED);
}

TEST(ColourTable, UnwritableFolderAsOrdinaryUser)
{
    const auto dir = testkit::scratch();
    const std::string path = (dir / "colours.rgb").string();
    testkit::write_file(path, "old\n");
    // Replaces the folder's mode with read and search only. Entries can still be reached, but none
    // can be created, renamed or removed there.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                          std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                          std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Permission bits do not hold back the superuser, so the save has to run as an ordinary user;
    // its result comes back as the return value, with 77 meaning that the switch of user failed.
    const int code = testkit::as_ordinary_user([&] {
        int result = -1;
        SAVE_OPENGL_COLOR_FILE(result, path, static_cast<int>(path.size()), SolidColourTable{}, 996);
        return result;
    });
    // Write permission returns before the skip below, because GTEST_SKIP leaves the test at once
    // and the folder would stay locked.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    if (code == 77) GTEST_SKIP() << "cannot leave the superuser";
    EXPECT_EQ(code, COLOUR_NOT_OPENED);
    EXPECT_EQ(testkit::read_file(path), "old\n");
}
