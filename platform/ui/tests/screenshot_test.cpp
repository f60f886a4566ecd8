// platform/ui/tests/screenshot_test.cpp
#include "platform/ui/screenshot.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/form.h"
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

// Buttons a user could not reach: one below the screen, one cut by its
// window, and a dialog's OK in a scroll area, with its Cancel well placed.
TEST(Screenshot, ButtonsOutOfReachAreNamed)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(screen.x(), screen.y(), 200, screen.height() + 200);
    auto* low = new QPushButton(QStringLiteral(u"Low"), &window);
    low->setGeometry(10, screen.height() + 50, 80, 30);
    auto* cut = new QPushButton(QStringLiteral(u"Cut"), &window);
    cut->setGeometry(150, 10, 80, 30);   // its right end lies past the window's
    auto* fine = new QPushButton(QStringLiteral(u"Fine"), &window);
    fine->setGeometry(10, 10, 80, 30);
    window.show();
    ui_test::pump_for(20);
    const std::vector<std::string> lines = ui::screenshot::unreachable_buttons(&window);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Low\" lies at"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"Cut\" is cut by its window"), std::string::npos) << lines[1];

    // OK and Cancel in the scroll area of the dialog's body.
    ui::Dialog d(100, "scrolled");
    for (int i = 0; i < 30; ++i) {
        d.edit(1000 + i, "value");
        d.next_row();
    }
    d.ok_cancel();
    auto* page = new QWidget;
    page->setLayout(d.layout());
    auto* outer = new QVBoxLayout(&d);
    outer->addWidget(ui::scrolling(page, 300, 200));
    d.show();
    ui_test::pump_for(20);
    const std::vector<std::string> scrolled = ui::screenshot::unreachable_buttons(&d);
    ASSERT_EQ(scrolled.size(), 2u) << testing::PrintToString(scrolled);
    for (const std::string& line : scrolled) EXPECT_NE(line.find("scrolls with the dialog's body"), std::string::npos);
    d.hide();
}

// A window that puts a question before it opens (a box saying what the
// case lacks, a modal dialog) is answered and counted as a fault, and the
// windows after it still get their pictures, where the box once waited for
// a click that never came.
TEST(Screenshot, AQuestionWhileAWindowOpensIsAnsweredAndCounted)
{
    const auto dir = testkit::scratch() / "asked";
    testkit::EnvGuard env({"VARDO_SCREENSHOTS"});
    testkit::EnvGuard::set("VARDO_SCREENSHOTS", dir.string());
    ui::FrameSpec spec;
    spec.title = "demo";
    ui::MainFrame frame(spec);
    frame.resize(300, 200);
    frame.show();
    int answer = 0, ended = 0;
    ui::screenshot::add("refused", [&]() -> QWidget* {
        answer = ui::asker().message("結果がありません。", "VARDO", ui::MB_OKCANCEL);
        return nullptr;
    });
    ui::screenshot::add("modal", [&]() -> QWidget* {
        ui::Dialog d(100, "modal");
        d.ok_cancel();
        ended = ui::asker().dialog(d);
        return nullptr;
    });
    ui::screenshot::add("after", [&]() -> QWidget* {
        auto* label = new QLabel(QStringLiteral(u"after"));
        label->resize(80, 30);
        return label;
    });
    // The box and the dialog count, as do the two pictures they gave none.
    EXPECT_EQ(ui::screenshot::render_all("Probe", &frame), 4);
    EXPECT_EQ(answer, ui::IDOK);   // its default button, as Enter gives
    EXPECT_EQ(ended, ui::IDCANCEL);
    EXPECT_EQ(QImage(QString::fromStdString((dir / "Probe-after.png").string())).width(), 80);
}

TEST(Screenshot, UnwritableFileCounts)
{
    QLabel l(QStringLiteral(u"x"));
    EXPECT_FALSE(ui::screenshot::write_png(&l, "/nonexistent-folder/x.png"));
    EXPECT_FALSE(ui::screenshot::write_png(nullptr, "x.png"));
}

}  // namespace
