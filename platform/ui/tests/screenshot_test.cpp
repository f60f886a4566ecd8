// platform/ui/tests/screenshot_test.cpp
#include "platform/ui/screenshot.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/frame.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

TEST(Screenshot, RequestedOnlyWithAFolder)
{
    testkit::EnvGuard env({"VARDO_SCREENSHOTS"});
    testkit::EnvGuard::set("VARDO_SCREENSHOTS", std::nullopt);
    EXPECT_FALSE(ui::screenshot::requested());
    testkit::EnvGuard::set("VARDO_SCREENSHOTS", std::string());
    EXPECT_FALSE(ui::screenshot::requested());
    testkit::EnvGuard::set("VARDO_SCREENSHOTS", std::string("/tmp"));
    EXPECT_TRUE(ui::screenshot::requested());
}

TEST(Screenshot, FrameAndAddedWindowsAsPngFiles)
{
    const auto dir = testkit::scratch() / "shots";   // made by the renderer
    testkit::EnvGuard env({"VARDO_SCREENSHOTS"});
    testkit::EnvGuard::set("VARDO_SCREENSHOTS", dir.string());
    ui::FrameSpec spec;
    spec.title = "demo";
    ui::MainFrame frame(spec);
    frame.resize(300, 200);
    frame.show();
    QLabel* label = nullptr;
    ui::screenshot::add("label", [&]() -> QWidget* {
        label = new QLabel(ui::to_q("表示"));
        label->resize(120, 40);
        return label;
    });
    EXPECT_EQ(ui::screenshot::render_all("Probe", &frame), 0);
    const QImage main(QString::fromStdString((dir / "Probe-main.png").string()));
    const QImage shot(QString::fromStdString((dir / "Probe-label.png").string()));
    EXPECT_EQ(main.width(), 300);
    EXPECT_EQ(shot.width(), 120);
}

TEST(Screenshot, UnwritableFileCounts)
{
    QLabel l(QStringLiteral(u"x"));
    EXPECT_FALSE(ui::screenshot::write_png(&l, "/nonexistent-folder/x.png"));
    EXPECT_FALSE(ui::screenshot::write_png(nullptr, "x.png"));
}

}  // namespace
