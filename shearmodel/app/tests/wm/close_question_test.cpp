// Shearmodel as a user closes it: the built program on a case with the
// building it saved, on a virtual X server of the test's own with a real
// window manager (openbox), the close box's request sent through the window
// manager and the keys typed through the X server. Closed at once, or after
// a Lumped Mass run confirmed as the dialogs open (on the saved building),
// it ends without a question; after a run that turns the analysis to Y it
// asks first, its Cancel keeps it open, and "Don't save" ends it without writing.
#include <gtest/gtest.h>

#include "builderkit/app/tests/wm/built_programs.h"

namespace {

struct ShearmodelDesktop : bkwm::BuildingDesktop {
    // Make > Lumped Mass with the keys `basic` typed into dialog 234, then
    // every dialog confirmed as it opens: 167 and the sheets of both frames.
    void lumped_mass(const std::vector<std::string>& basic)
    {
        keys({"alt+m", "Return"});
        ASSERT_TRUE(until([this] { return window(testkit::u8s(u8"せん断型モデル基本データ")); })) << windows();
        keys(basic);
        keys({"Return"});
        ASSERT_TRUE(until([this] { return window(testkit::u8s(u8"基本情報")); })) << windows();
        keys({"Return"});
        for (const char8_t* frame : {u8"せん断型モデル : X1", u8"せん断型モデル : X2"}) {
            ASSERT_TRUE(until([&] { return window(testkit::u8s(frame)); })) << windows();
            keys({"Return"});
        }
        ASSERT_TRUE(until([this] { return titled() == 1 && windows().find(testkit::u8s(u8"せん断型")) == std::string::npos; }))
            << windows();
    }
};

TEST_F(ShearmodelDesktop, ClosedAtOnceOrAfterAnUnchangedRunItEndsWithoutAQuestion)
{
    // Each start as Casehub's leaves the case: held, the start marked; each
    // end gives the case back, the hold kept.
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run);
        mark_started(case_dir);
        ASSERT_TRUE(start("Shearmodel", case_dir, "en_US.UTF-8")) << windows();
        if (run) lumped_mass({});
        close_ends_at_once();
        EXPECT_EQ(start_marks(case_dir), "* ");
    }
}

TEST_F(ShearmodelDesktop, AfterAnEditTheCloseBoxAsksFirst)
{
    const std::string structure = testkit::read_file(case_dir / "struct.dat");
    ASSERT_TRUE(start("Shearmodel", case_dir, "en_US.UTF-8")) << windows();
    lumped_mass({"Tab", "Tab", "Right"});   // the storeys, the frames, then "Ｙ方向"

    close_asks_cancel_then_discard();
    EXPECT_EQ(testkit::read_file(case_dir / "struct.dat"), structure);   // nothing written
}

}  // namespace
