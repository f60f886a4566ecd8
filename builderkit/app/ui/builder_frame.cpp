// builderkit/app/ui/builder_frame.cpp, namespace sm::app
#include "builderkit/app/ui/builder_frame.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "appkit/ui/dialogs/close_question.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace sm::app {

namespace {
// What a window manager adds round a frame before it is shown, when its
// size is not known yet: a title bar and the borders.
constexpr int DECORATION_WIDTH = 16, DECORATION_HEIGHT = 48;
}  // namespace

void place_builder_frame(ui::MainFrame& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        frame.resize(FRAME_WIDTH, FRAME_HEIGHT);
        return;
    }
    const QRect room = screen->availableGeometry();
    frame.resize(std::min(FRAME_WIDTH, room.width() - DECORATION_WIDTH),
                 std::min(FRAME_HEIGHT, room.height() - DECORATION_HEIGHT));
    frame.move(room.topLeft());
}

void drag_with_mouse(ui::View& view, unsigned keys, int x0, int y0, int x1, int y1)
{
    ui::MouseEvent e;
    e.kind = ui::MouseEvent::left_down, e.x = x0, e.y = y0, e.keys = keys | ui::MK_LBUTTON;
    view.on_mouse(e);
    e.kind = ui::MouseEvent::move;
    for (int k = 1; k <= 10; ++k) {
        e.x = x0 + (x1 - x0) * k / 10, e.y = y0 + (y1 - y0) * k / 10;
        view.on_mouse(e);
    }
    e.kind = ui::MouseEvent::left_up, e.keys = keys;
    view.on_mouse(e);
}

void ask_before_closing(ui::MainFrame& frame, std::function<bool()> unsaved)
{
    frame.on_close([&frame, unsaved = std::move(unsaved)] {
        return appkit::close_after_question(ASK_UNSAVED_EXIT, unsaved, [&frame] { frame.run_command(ui::ID_FILE_SAVE); });
    });
}

}  // namespace sm::app
