// Start-up takes the centring flags and display scales from the case's
// perspective control data; the Lumped Mass model is then centred on the
// axes the file asks for (offsets worked by hand from the node extents),
// and a case without that file centres nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "casehub/control_data.h"
#include "platform/testkit/testkit.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/app/logic/shear_program.h"

namespace {

using namespace sm::app;

TEST(PerspectiveStart, TheFileSetsTheCentringAndTheDisplayScales)
{
    const auto dir = testkit::scratch();
    const std::string handoff = smfix::write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
              {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"},
              {"fiberm", "fiberm.dat"}, {"perscl", "perscl.dat"}});
    const std::array<std::int32_t, 4> ints{3, 0, 2, 2};
    std::array<float, 18> reals{};
    reals[0] = 17.0f;
    reals[7] = 0.0f;   // view angle 0: the default 60
    for (int k = 0; k < 6; ++k) reals[static_cast<std::size_t>(12 + k)] = 1.5f + static_cast<float>(k);
    ASSERT_TRUE(casehub::write_control_data((dir / "perscl.dat").string(), ints, reals).ok());

    ShearProgram p;
    const std::vector<std::string> messages = p.start(handoff);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(p.centre, (std::array<int, 3>{0, 2, 2}));
    EXPECT_FLOAT_EQ(p.viewAngle, 60.0f);
    EXPECT_FLOAT_EQ(p.displayScales[0], 1.5f);   // arrow
    EXPECT_FLOAT_EQ(p.displayScales[5], 6.5f);   // section strain
    // The view's magnifications in the record's order: arrow, bending
    // moment, graph circle, shear force, section stress, section strain.
    EXPECT_FLOAT_EQ(p.magnifications.arrow, 1.5f);
    EXPECT_FLOAT_EQ(p.magnifications.moment, 2.5f);
    EXPECT_FLOAT_EQ(p.magnifications.circle, 3.5f);
    EXPECT_FLOAT_EQ(p.magnifications.shear, 4.5f);
    EXPECT_FLOAT_EQ(p.magnifications.stress, 5.5f);
    EXPECT_FLOAT_EQ(p.magnifications.sectionStress, 5.5f);
    EXPECT_FLOAT_EQ(p.magnifications.sectionStrain, 6.5f);

    // The golden building: frames at y = -150 and +150, floors at 0, 300
    // and 650: y centre 0, z centre 325; x is not centred.
    smfix::Building b = smfix::golden_building();
    sm::CentreNodeCoordinates(b.model, p.centre, p.offsets);
    EXPECT_FLOAT_EQ(p.offsets[0], 0.0f);
    EXPECT_FLOAT_EQ(p.offsets[1], 0.0f);
    EXPECT_FLOAT_EQ(p.offsets[2], 325.0f);
    EXPECT_FLOAT_EQ(b.model.nodeXyz[2][2], 325.0f);       // the roof of frame 1
    EXPECT_FLOAT_EQ(b.model.nodeXyzFile[2][2], 650.0f);   // the written copy keeps it
    EXPECT_FLOAT_EQ(b.model.nodeXyz[0][2], -325.0f);
}

TEST(PerspectiveStart, WithoutTheFileNothingIsCentred)
{
    const auto dir = testkit::scratch();
    ShearProgram p;
    EXPECT_TRUE(p.start(smfix::write_case(dir)).empty());
    EXPECT_EQ(p.centre, (std::array<int, 3>{0, 0, 0}));
    EXPECT_FLOAT_EQ(p.viewAngle, 60.0f);
    smfix::Building b = smfix::golden_building();
    const std::array<float, 3> roof = b.model.nodeXyz[2];
    sm::CentreNodeCoordinates(b.model, p.centre, p.offsets);
    EXPECT_EQ(b.model.nodeXyz[2], roof);
    EXPECT_EQ(p.offsets, (std::array<float, 3>{}));
}

}  // namespace
