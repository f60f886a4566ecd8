// What a builder's structure window keeps: the files the printed page
// lists, read from a case with its calculation control data.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "casehub/control_data.h"
#include "platform/testkit/testkit.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

using namespace sm::app;

// A case with a structure file, two waves (X readable, Z with its read
// flag off) and dcalcl's maximum accelerations R(3..5) = 300, 150, 75.
TEST(ShearProgram, ThePageListsTheCaseFilesWithTheWavesInTheBuildersUnits)
{
    const auto dir = testkit::scratch();
    const std::string handoff =
        smfix::write_case(dir, {{"struct", "struct.dat"}, {"xeathf", "el_ns.dat"}, {"zeathf", "up.dat", 0, 1},
                                {"dcalcl", "dcalcl.dat"}});
    std::array<std::int32_t, 8> ints{7};
    std::array<float, 13> reals{};
    reals[0] = 12.0f;
    reals[3] = 300.0f, reals[4] = 150.0f, reals[5] = 75.0f;
    ASSERT_TRUE(casehub::write_control_data((dir / "dcalcl.dat").string(), ints, reals).ok());
    const casehub::Session s = smfix::load_case(handoff);

    const appkit::OptionFiles f = option_files(s);
    EXPECT_TRUE(f.structure_present);
    EXPECT_EQ(appkit::file_name_value(f.structure), ": struct.dat ");
    EXPECT_EQ(f.static_present, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(f.wave_present, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(appkit::file_name_value(f.waves[0]), ": el_ns.dat ");
    EXPECT_FLOAT_EQ(f.accelerations[0], 300.0f);
    const std::vector<appkit::CaptionLine> lines = appkit::option_file_lines(f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].second, ":     300.00 cm/sec2 ");

    // Without dcalcl the accelerations are 0, the files still listed.
    const casehub::Session bare = smfix::load_case(
        smfix::write_case(testkit::scratch(), {{"struct", "struct.dat"}, {"yeathf", "ud.dat"}}));
    const appkit::OptionFiles g = option_files(bare);
    EXPECT_EQ(g.wave_present, (std::array<bool, 3>{false, true, false}));
    EXPECT_FLOAT_EQ(g.accelerations[1], 0.0f);
    EXPECT_EQ(appkit::option_file_lines(g)[2].second, ":       0.00 gal ");
}

}  // namespace
