// A modeless panel as a tool window of its frame: placed at the right of
// the frame's client area and within the screen, its title bar included,
// and kept in front of the frame by the window system's transient relation.
#include "appkit/ui/tool_window.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWindow>

#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

using appkit::tool_window_place;

TEST(ToolWindow, PlacedAtTheFramesClientAreaWithinTheScreen)
{
    const QRect laptop(0, 0, 1366, 768);
    struct Case {
        const char* what;
        QRect client;
        QSize outer;
        QRect screen;
        QPoint at;
    };
    const Case cases[] = {
        {"inside a large frame: its top right", QRect(100, 80, 1000, 600), QSize(300, 400), laptop, QPoint(800, 80)},
        {"a frame at the screen's top left: below its menu, not over it", QRect(0, 52, 1366, 700), QSize(300, 400),
         laptop, QPoint(1066, 52)},
        {"a frame running off the right edge", QRect(900, 100, 800, 500), QSize(300, 400), laptop, QPoint(1066, 100)},
        {"a frame low on the screen", QRect(100, 600, 800, 500), QSize(300, 400), laptop, QPoint(600, 368)},
        {"a panel taller than the screen keeps its title bar on it", QRect(0, 40, 1366, 700), QSize(300, 900), laptop,
         QPoint(1066, 0)},
        {"a screen whose area starts below a panel of the desktop", QRect(0, 0, 800, 600), QSize(200, 300),
         QRect(0, 30, 1366, 738), QPoint(600, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tool_window_place(c.client, c.outer, c.screen), c.at);
    }
}

TEST(ToolWindow, ATransientToolWindowOfItsFrame)
{
    QMainWindow frame;
    frame.setCentralWidget(new QWidget);
    frame.resize(800, 600);
    frame.show();
    ui::Dialog panel(139, "Control Panel");
    panel.edit(1001, "Field", 10);
    appkit::show_tool_window(panel, &frame);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    ASSERT_NE(panel.windowHandle(), nullptr);
    EXPECT_EQ(panel.windowHandle()->transientParent(), frame.windowHandle());
    // A second showing keeps where the panel stands.
    panel.move(panel.pos() + QPoint(-10, 5));
    const QPoint moved = panel.pos();
    appkit::show_tool_window(panel, &frame);
    EXPECT_EQ(panel.pos(), moved);
    panel.destroy();
}
