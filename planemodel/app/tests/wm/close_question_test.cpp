// Planemodel as a user closes it: the built program on a case Shearmodel
// saved, on a virtual X server of the test's own with a real window manager
// (openbox), the close box's request sent through the window manager and
// the keys typed through the X server. Closed at once, it ends without a
// question; after a node added through Edit > Point addition it asks
// first, its Cancel keeps it open, and "Don't save" ends it without writing.
#include <gtest/gtest.h>

#include "builderkit/app/tests/wm/built_programs.h"

namespace {

using PlanemodelDesktop = bkwm::BuildingDesktop;

// Started by Casehub (the case held, the start marked), the program gives
// the case back when it ends: the start mark clears, the hold stays.
TEST_F(PlanemodelDesktop, ClosedAtOnceItEndsWithoutAQuestion)
{
    mark_started(case_dir);
    ASSERT_TRUE(start("Planemodel", case_dir, "en_US.UTF-8")) << windows();
    close_ends_at_once();
    EXPECT_EQ(start_marks(case_dir), "* ");
}

TEST_F(PlanemodelDesktop, AfterAnEditTheCloseBoxAsksFirst)
{
    const std::string structure = testkit::read_file(case_dir / "struct.dat");
    ASSERT_TRUE(start("Planemodel", case_dir, "en_US.UTF-8")) << windows();
    // Edit > Point addition: the node dialog, its "追加" (the default
    // button) and the box that says so, then "終了".
    keys({"alt+e", "Down", "Return"});
    ASSERT_TRUE(until([this] { return window(testkit::u8s(u8"節点情報")); })) << windows();
    keys({"Return"});
    ASSERT_TRUE(until([this] { return titled() == 2; })) << windows();
    keys({"Return"});
    ASSERT_TRUE(until([this] { return titled() == 1; })) << windows();
    keys({"Escape"});
    ASSERT_TRUE(until([this] { return !window(testkit::u8s(u8"節点情報")); })) << windows();

    close_asks_cancel_then_discard();
    EXPECT_EQ(testkit::read_file(case_dir / "struct.dat"), structure);   // nothing written
}

}  // namespace
