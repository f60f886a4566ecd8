// The program's plain steps beside the Lumped Mass command: Properties of
// Window over the model's nodes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "casehub/handoff.h"
#include "platform/testkit/testkit.h"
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

namespace {

// A hand-off naming a case control file that is not there: one message,
// naming that file, and no list of write-protected files of a case that
// was never read.
TEST(ShearProgram, AMissingCaseIsNamedOnce)
{
    const auto dir = testkit::scratch();
    const std::string handoff = (dir / "vardosys.xxx").string();
    const std::string missing = (dir / "gone.ctl").string();
    ASSERT_TRUE(casehub::write_handoff_file(handoff, 6, missing).ok());
    ShearProgram p;
    const std::vector<std::string> messages = p.start(handoff);
    ASSERT_EQ(messages.size(), 1u) << messages.back();
    EXPECT_NE(messages[0].find(missing), std::string::npos) << messages[0];
    EXPECT_FALSE(p.caseLoaded);
}

}  // namespace
