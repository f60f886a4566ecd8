// The program's plain steps beside the Lumped Mass command: the files the
// printed page lists, read from a case with its calculation control data,
// and Properties of Window's answer over a model whose node range is known.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "casehub/control_data.h"
#include "platform/testkit/testkit.h"
#include "shearmodel/app/logic/shear_program.h"
#include "shearmodel/tests/shear_fixture.h"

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

// The answer of dialog 144 over nodes spanning x -150..250, y 0..0,
// z 0..650: the centre of a range is (min + max) / 2, a typed value is
// taken as it is, no choice is 0; group 0 turns colouring off; Cancel
// changes nothing.
TEST(ShearProgram, PropertiesOfWindowTakesTheOriginsAndTheMarks)
{
    ShearProgram p;
    p.model.nNodes = 3;
    p.model.nodeXyz = {{-150.0f, 0.0f, 0.0f}, {250.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 650.0f}};
    struct Case {
        std::array<int, 3> choices;
        int colouring, group;
        std::array<float, 3> offsets;
        int colouring_after;
    };
    const Case cases[] = {
        {{1, 1, 1}, 1, 2, {50.0f, 0.0f, 325.0f}, 1},
        {{2, 0, 1}, 1, 0, {-7.5f, 0.0f, 325.0f}, 0},
        {{0, 2, 0}, 0, 1, {0.0f, -7.5f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices[0] * 100 + c.choices[1] * 10 + c.choices[2]);
        const bool ok = OnPropertiesOfWindow(p, [&](appkit::OptionSettings& f) {
            f.origin_options = c.choices;
            f.origin_values = {-7.5f, -7.5f, -7.5f};
            f.group_colouring = c.colouring;
            f.group_number = c.group;
            f.boundaries = 1;
            f.arrow = 2.5f;
            return 1;
        });
        ASSERT_TRUE(ok);
        EXPECT_FLOAT_EQ(p.magnifications.arrow, 2.5f);
        EXPECT_EQ(p.originOffsets, c.offsets);
        EXPECT_EQ(p.windowOptions.group_colouring, c.colouring_after);
        EXPECT_EQ(p.windowOptions.boundaries, 1);
        EXPECT_EQ(p.originChoices, c.choices);
    }
    // The next showing: the last choices and the offsets as the values.
    const ShearProgram before = p;
    EXPECT_FALSE(OnPropertiesOfWindow(p, [&](appkit::OptionSettings& f) {
        EXPECT_EQ(f.origin_options, before.originChoices);
        EXPECT_EQ(f.origin_values, before.originOffsets);
        EXPECT_FLOAT_EQ(f.arrow, 2.5f);
        f.boundaries = 0;
        f.arrow = 9.0f;
        f.origin_options = {1, 1, 1};
        return 2;
    }));
    EXPECT_EQ(p.windowOptions.boundaries, 1);
    EXPECT_EQ(p.originOffsets, before.originOffsets);
    EXPECT_EQ(p.originChoices, before.originChoices);
    EXPECT_FLOAT_EQ(p.magnifications.arrow, 2.5f);

    // No nodes: the centre is 0.
    ShearProgram empty;
    OnPropertiesOfWindow(empty, [](appkit::OptionSettings& f) {
        f.origin_options = {1, 1, 1};
        return 1;
    });
    EXPECT_EQ(empty.originOffsets, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
}

}  // namespace
