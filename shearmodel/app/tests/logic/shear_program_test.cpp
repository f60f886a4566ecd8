// The program's plain steps beside the Lumped Mass command: Properties of
// Window over the model's nodes.
#include <gtest/gtest.h>

#include <array>

#include "shearmodel/app/logic/shear_program.h"

namespace {

using namespace sm::app;

// Properties of Window over the model's nodes, the arrow size being the
// view's arrow magnification.
TEST(ShearProgram, PropertiesOfWindowTakesTheArrowAndTheModelsNodes)
{
    ShearProgram p;
    p.magnifications.arrow = 1.5f;
    p.model.nNodes = 2;
    p.model.nodeXyz = {{-150.0f, 0.0f, 0.0f}, {250.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 9000.0f}};   // one past nNodes
    EXPECT_TRUE(OnPropertiesOfWindow(p, [](appkit::OptionSettings& f) {
        EXPECT_FLOAT_EQ(f.arrow, 1.5f);
        f.arrow = 3.0f;
        f.origin_options = {1, 0, 1};
        return 1;
    }));
    EXPECT_FLOAT_EQ(p.magnifications.arrow, 3.0f);
    EXPECT_EQ(p.window.offsets, (std::array<float, 3>{50.0f, 0.0f, 150.0f}));
}

}  // namespace
