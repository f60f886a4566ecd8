// The solid drawing's dialogs as pictures for scripts/screenshots.
#include <gtest/gtest.h>

#include <QImage>

#include "modelwork/app/ui/solid/solid_screenshots.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// Renders the solid dialogs through a shown frame into a scratch folder and reads three pictures
// back from disk, with VARDO_SCREENSHOTS_ONLY unset so that an inherited value cannot affect the
// run.
TEST(SolidScreenshots, EachDialogAPicture)
{
    const auto dir = testkit::scratch() / "shots";
    testkit::EnvGuard env({"VARDO_SCREENSHOTS", "VARDO_SCREENSHOTS_ONLY"});
    testkit::EnvGuard::set("VARDO_SCREENSHOTS", dir.string());
    testkit::EnvGuard::set("VARDO_SCREENSHOTS_ONLY", std::nullopt);
    ui::FrameSpec spec;
    spec.title = "Modelwork";
    ui::MainFrame frame(spec);
    frame.resize(400, 300);
    frame.show();
    mw::add_solid_dialog_screenshots(frame);
    EXPECT_EQ(ui::screenshot::render_all("Modelwork", &frame), 0);
    for (const char* name : {"solid-member-viewer", "solid-section-settings", "joint-display"}) {
        // File names are the application, a hyphen and the dialog, as in
        // Modelwork-joint-display.png; a missing file loads as a null image of width 0 and fails
        // below.
        const QImage shot(QString::fromStdString((dir / ("Modelwork-" + std::string(name) + ".png")).string()));
        EXPECT_GT(shot.width(), 100) << name;
        EXPECT_GT(shot.height(), 50) << name;
    }
}

}  // namespace
