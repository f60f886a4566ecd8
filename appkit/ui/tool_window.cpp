// appkit/ui/tool_window.cpp, namespace appkit
#include "appkit/ui/tool_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "platform/ui/dialog.h"

namespace appkit {

QPoint tool_window_place(const QRect& client, const QSize& outer, const QRect& screen)
{
    int x = client.right() + 1 - outer.width();
    int y = client.top();
    x = std::min(x, screen.right() + 1 - outer.width());
    y = std::min(y, screen.bottom() + 1 - outer.height());
    return {std::max(x, screen.left()), std::max(y, screen.top())};
}

namespace {

// The frame's client area on the screen: below its menu and tool bars.
QRect client_area(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
        QWidget* c = main->centralWidget();
        return QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
    }
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

}  // namespace

void show_tool_window(ui::Dialog& panel, QWidget* frame)
{
    QWidget* window = frame ? frame->window() : nullptr;
    if (!panel.is_open()) {
        panel.setWindowFlags((panel.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
        // In front of its frame through the window system's transient
        // relation (not through Qt's parent, which would delete the panel
        // with the frame), set before the panel is first mapped: the window
        // manager reads it then.
        if (window) {
            window->winId();
            panel.winId();
            if (panel.windowHandle() && window->windowHandle())
                panel.windowHandle()->setTransientParent(window->windowHandle());
            const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
            // The title bar the window manager adds is not known before the
            // panel is mapped, and a window not yet mapped is placed by its
            // client area: the style's title bar height stands for the bar.
            const int title = panel.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &panel);
            const QSize outer = panel.sizeHint().expandedTo(panel.minimumSizeHint()) + QSize(0, title);
            const QPoint at =
                tool_window_place(client_area(window), outer, screen ? screen->availableGeometry() : QRect());
            panel.move(at + QPoint(0, title));
        }
        panel.create(nullptr);
    }
    panel.show();
    panel.raise();
}

}  // namespace appkit
