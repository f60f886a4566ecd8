// dynview/ui/main_frame.cpp, namespace dynview
#include "dynview/ui/main_frame.h"

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/resources.h"

namespace dynview {

CMainFrame::CMainFrame(Program& p) : ui::MainFrame(frame_spec())
{
    p.frame = this;
    p.registry.reset();
    p.clock.reset();
    set_view_factory([&p] { return new CDynviewView(p); });
    commands().on(ID_NEW_WINDOW, [&p] { open_new_window(p); });
    // Without a result window the solid button stays enabled and does nothing.
    commands().on(ID_WIRE_TO_SOLID, [] {});
    commands().on_update(ID_WIRE_TO_SOLID, [](ui::CommandUI& u) { u.enabled = true; });
}

}  // namespace dynview
