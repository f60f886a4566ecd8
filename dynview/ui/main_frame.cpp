// dynview/ui/main_frame.cpp, namespace dynview
#include "dynview/ui/main_frame.h"

#include "appkit/ui/dialogs/about_dialog.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/resources.h"
#include "platform/ui/commands.h"

namespace dynview {

namespace {

// Sets up the main frame: it resets the window registry and the clock, then installs the view
// factory and the frame's own commands.
const appkit::AboutText ABOUT_TEXT{"VARDO Dynview", "About Dynview", "立体骨組の動的解析結果の表示",
                                   "Presentation of the dynamic analysis of 3-D frames"};

}  // namespace

CMainFrame::CMainFrame(Program& p) : ui::MainFrame(frame_spec())
{
    p.frame = this;
    p.registry.reset();
    p.clock.reset();
    // The factory and the new-window command hold p by reference, so p must live as long as the
    // frame can call them.
    set_view_factory([&p] { return new CDynviewView(p); });
    commands().on(ID_NEW_WINDOW, [&p] { open_new_window(p); });
    commands().on(ui::ID_APP_ABOUT, [] { appkit::show_about(ABOUT_TEXT); });
    // Without a result window the solid button stays enabled and does nothing.
    commands().on(ID_WIRE_TO_SOLID, [] {});
    commands().on_update(ID_WIRE_TO_SOLID, [](ui::CommandUI& u) { u.enabled = true; });
}

}  // namespace dynview
