// platform/ui/tests/gl_close_box_test.cpp
// The close box of a frame's title bar on X, as a window manager sends it
// (a WM_DELETE_WINDOW client message), while a modal dialog runs over the
// frame: the dialog is cancelled and the frame closes. Needs an X display
// (xvfb-run).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t a = XCB_ATOM_NONE;
    if (r) a = r->atom;
    std::free(r);
    return a;
}

// What a window manager sends when the user clicks the close box.
void send_close_box(xcb_connection_t* c, xcb_window_t window)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom(c, "WM_PROTOCOLS");
    e.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

TEST(CloseBox, AModalDialogOverTheFrameGivesWayAndTheFrameCloses)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) GTEST_SKIP() << "not on X (run under xvfb-run)";
    int argc = 1;
    char name[] = "gl_close_box_test";
    char* argv[] = {name, nullptr};
    ui::Application program(argc, argv, "close box");   // on a running QApplication
    ui::FrameSpec spec;
    spec.status_bar = false;
    ui::MainFrame frame(spec);
    frame.set_view(new ui::View);
    frame.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return frame.isVisible(); }));
    ui::Dialog menu(100, "menu");
    menu.ok_cancel();
    int result = -1;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] { send_close_box(x11->connection(), static_cast<xcb_window_t>(frame.winId())); });
        result = menu.do_modal();
    });
    const bool closed = ui_test::pump_until([&] { return !frame.isVisible(); });
    if (menu.isVisible()) menu.end(ui::IDOK);   // a failure ends the dialog's loop too
    ui_test::pump_until([&] { return result != -1; });
    EXPECT_TRUE(closed);
    EXPECT_EQ(result, ui::IDCANCEL);
}

}  // namespace
