// The colour table file commands of a solid window, headless through the
// scripted asker: any file name is taken, what is saved loads back, a file
// that cannot be written or opened is named in a message and changes
// nothing.
#include <filesystem>

#include <gtest/gtest.h>

#include "appkit/ui/dialogs/colour_file_commands.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;
namespace fs = std::filesystem;

SolidSettings coloured()
{
    SolidSettings s = default_solid_settings();
    s.table.background_colour = {0.25f, 0.5f, 0.75f, 1.0f};
    s.table.material(3).ambient_diffuse = {0.125f, 0.375f, 0.625f, 0.5f};
    s.table.material(3).shininess = 42.0f;
    s.table.section_draw_settings[2][0] = 3.0f;   // model 3 drawn as an H section
    s.table.section_draw_settings[2][3] = 250.0f;
    return s;
}

TEST(ColourFiles, SavedUnderAnyNameAndLoadedBack)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "my colours.txt").string();
    ui::ScriptedAsker script;
    script.answer_file(path);
    ASSERT_TRUE(save_colour_file(coloured(), dir.string(), 996));
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_TRUE(script.file_requests()[0].save);
    EXPECT_EQ(script.file_requests()[0].name, "openglcolor.rgb");
    EXPECT_EQ(script.file_requests()[0].folder, dir.string());
    EXPECT_TRUE(script.messages().empty());
    ASSERT_TRUE(fs::exists(path));
    const auto lines = testkit::lines_of(testkit::read_file(path));
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines[81], "   996");   // the version the caller gave

    SolidSettings back = default_solid_settings();
    script.answer_file(path);
    ASSERT_TRUE(load_colour_file(back, dir.string()));
    EXPECT_FALSE(script.file_requests()[1].save);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(back.table.background_colour, coloured().table.background_colour);
    EXPECT_EQ(back.table.material(3).ambient_diffuse, coloured().table.material(3).ambient_diffuse);
    EXPECT_FLOAT_EQ(back.table.material(3).shininess, 42.0f);
    EXPECT_FLOAT_EQ(back.table.section_draw_settings[2][0], 3.0f);
    EXPECT_FLOAT_EQ(back.table.section_draw_settings[2][3], 250.0f);
}

TEST(ColourFiles, FailuresAreNamedAndChangeNothing)
{
    const fs::path dir = testkit::scratch();
    ui::ScriptedAsker script;
    // A folder that does not exist: nothing written, the path in the message.
    const std::string nowhere = (dir / "missing" / "c.rgb").string();
    script.answer_file(nowhere);
    script.answer(ui::IDOK);   // the failure message
    EXPECT_FALSE(save_colour_file(coloured(), dir.string(), 996));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find("ファイルに書き込めませんでした"), std::string::npos);
    EXPECT_NE(script.messages()[0].find(nowhere), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // A file that is not there: the settings stay as they were.
    SolidSettings s = coloured();
    script.clear();
    script.answer_file((dir / "none.rgb").string());
    script.answer(ui::IDOK);   // the failure message
    EXPECT_FALSE(load_colour_file(s, dir.string()));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find("ファイルが開けませんでした"), std::string::npos);
    EXPECT_EQ(s.table.background_colour, coloured().table.background_colour);

    // Cancelled dialogs: nothing shown, nothing changed.
    script.clear();
    script.answer_file(std::nullopt);
    script.answer_file(std::nullopt);
    EXPECT_FALSE(save_colour_file(s, dir.string(), 996));
    EXPECT_FALSE(load_colour_file(s, dir.string()));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
