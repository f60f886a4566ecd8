// The editor's start-up: the window's origin and arrow size come from the
// case's presentation control data, the offsets of its "centre" mode from
// the loaded nodes' range (worked out from the node table here).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>

#include "casehub/control_data.h"
#include "casehub/handoff.h"
#include "planemodel/app/logic/plane_program.h"
#include "platform/testkit/testkit.h"
#include "builderkit/core/shear_save.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

using namespace pm::app;

TEST(PlaneProgram, TheWindowStartsFromThePresentationControlData)
{
    const auto dir = testkit::scratch();
    const std::string handoff = smfix::write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
              {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"},
              {"fiberm", "fiberm.dat"}, {"perscl", "perscl.dat"}});
    casehub::Session s = smfix::load_case(handoff);
    smfix::Building b = smfix::golden_building();
    ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    // Origin modes X 2 (the centre), Y 1 (none), Z 3 (entered); the first
    // display scale 2.5, the fifth (section stress) 0.75.
    const std::array<std::int32_t, 4> ints{3, 2, 1, 3};
    std::array<float, 18> reals{};
    reals[0] = 17.0f;
    reals[12] = 2.5f;
    reals[16] = 0.75f;
    ASSERT_TRUE(casehub::write_control_data((dir / "perscl.dat").string(), ints, reals).ok());

    PlaneProgram p;
    const std::vector<std::string> messages = p.start(handoff);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(p.window.choices, (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(p.window.options.group_number, 0);
    EXPECT_FLOAT_EQ(p.magnifications.arrow, 2.5f);   // the load arrows' size
    EXPECT_FLOAT_EQ(p.magnifications.stress, 0.75f);
    EXPECT_FLOAT_EQ(p.magnifications.sectionStress, 0.75f);
    float lo = 1e30f, hi = -1e30f;
    for (int n = 0; n < p.model.m.nNodes; ++n) {
        lo = std::min(lo, p.model.m.nodeXyzFile[std::size_t(n)][0]);
        hi = std::max(hi, p.model.m.nodeXyzFile[std::size_t(n)][0]);
    }
    EXPECT_FLOAT_EQ(p.window.offsets[0], 0.5f * (lo + hi));
    EXPECT_FLOAT_EQ(p.window.offsets[1], 0.0f);
    EXPECT_FLOAT_EQ(p.window.offsets[2], 0.0f);   // an entered origin starts at 0
}

// A hand-off file that is not there, or one naming a case control file
// that is not there: start-up says so (naming the file) and loads nothing.
TEST(PlaneProgram, AMissingHandOffOrCaseIsReported)
{
    const auto dir = testkit::scratch();
    PlaneProgram none;
    const std::vector<std::string> no_handoff = none.start((dir / "vardosys.xxx").string());
    ASSERT_FALSE(no_handoff.empty());
    EXPECT_NE(no_handoff.front().find("vardosys.xxx"), std::string::npos) << no_handoff.front();
    EXPECT_FALSE(none.model.loaded);

    const std::string handoff = smfix::write_case(dir);
    std::filesystem::remove(dir / "case.ctl");
    PlaneProgram missing;
    const std::vector<std::string> no_case = missing.start(handoff);
    ASSERT_FALSE(no_case.empty());
    EXPECT_NE(no_case.front().find("case.ctl"), std::string::npos) << no_case.front();
    EXPECT_FALSE(missing.model.loaded);
}

// A case folder whose path is longer than 256 characters (the hand-off
// file's field holds 550): the model loads from it whole.
TEST(PlaneProgram, ACaseInADeepFolderLoadsWhole)
{
    auto dir = testkit::scratch();
    while (dir.string().size() < 300) dir /= std::string(60, 'd');
    std::filesystem::create_directories(dir);
    const std::string handoff = smfix::write_case(dir);
    casehub::Session s = smfix::load_case(handoff);
    smfix::Building b = smfix::golden_building();
    ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    PlaneProgram p;
    const std::vector<std::string> messages = p.start(handoff);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(p.model.loaded);
    EXPECT_EQ(p.model.m.nNodes, b.model.nNodes);
    EXPECT_EQ(p.model.m.nMembers, b.model.nMembers);
}

}  // namespace

// Every button of the toolbar says in the status bar what it does, Save and
// Print among them.
TEST(PlaneProgram, EveryToolbarButtonHasItsPrompt)
{
    const auto prompts = pm::app::planemodel_prompts();
    auto prompt_of = [&](int id) -> const ui::CommandText* {
        for (const ui::CommandText& t : prompts)
            if (t.id == id) return &t;
        return nullptr;
    };
    for (int id : pm::app::planemodel_toolbar()) {
        if (id == 0 || id == ui::ID_APP_ABOUT || id == ui::ID_WINDOW_TILE_HORZ || id == ui::ID_WINDOW_CASCADE) continue;
        SCOPED_TRACE(id);
        EXPECT_NE(prompt_of(id), nullptr);
    }
    ASSERT_NE(prompt_of(ui::ID_FILE_SAVE), nullptr);
    EXPECT_STREQ(prompt_of(ui::ID_FILE_SAVE)->japanese, "ファイルに保存します。\n保存");
    ASSERT_NE(prompt_of(ui::ID_FILE_PRINT), nullptr);
    EXPECT_STREQ(prompt_of(ui::ID_FILE_PRINT)->japanese, "印刷します。\n印刷");
}

namespace {

// Every item of the window's menu has its caption in both languages: the
// English menu offers every command the Japanese one does (Member addition
// and Member search under Edit among them).
TEST(PlaneProgram, EveryMenuItemHasBothCaptions)
{
    for (const std::span<const ui::MenuLine> menu : {planemodel_menu(), planemodel_frame_menu(), planemodel_popup()})
        for (const ui::MenuLine& line : menu) {
            if (line.kind != ui::MenuKind::item) continue;
            SCOPED_TRACE(line.id);
            EXPECT_NE(line.japanese, nullptr);
            EXPECT_NE(line.english, nullptr);
        }
    const auto edit_item = [](int id) {
        for (const ui::MenuLine& line : planemodel_menu())
            if (line.id == id && line.english) return std::string(line.english);
        return std::string();
    };
    EXPECT_EQ(edit_item(CMD_MEMBER_ADDITION), "Member addition");
    EXPECT_EQ(edit_item(CMD_MEMBER_SEARCH), "Member search");
}

// A hand-off naming a case control file that is not there: one message,
// naming that file, and no list of write-protected files of a case that
// was never read.
TEST(PlaneProgram, AMissingCaseIsNamedOnce)
{
    const auto dir = testkit::scratch();
    const std::string handoff = (dir / "vardosys.xxx").string();
    const std::string missing = (dir / "gone.ctl").string();
    ASSERT_TRUE(casehub::write_handoff_file(handoff, 6, missing).ok());
    PlaneProgram p;
    const std::vector<std::string> messages = p.start(handoff);
    ASSERT_EQ(messages.size(), 1u) << testkit::lines_of(messages.back()).front();
    EXPECT_NE(messages[0].find(missing), std::string::npos) << messages[0];
}

}  // namespace
