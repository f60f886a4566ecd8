// statview/ui/main_frame.cpp, namespace statview
#include "statview/ui/main_frame.h"

#include "appkit/ui/dialogs/about_dialog.h"
#include "presenter/ui/view_glue.h"
#include "platform/ui/commands.h"
#include "statview/shell/commands.h"
#include "statview/ui/resources.h"
#include "statview/ui/section_window.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

const appkit::AboutText ABOUT_TEXT{"VARDO Statview", "About Statview", "立体骨組の静的解析結果の表示",
                                   "Presentation of the static analysis of 3-D frames"};

}  // namespace

CMainFrame::CMainFrame(Program& p) : ui::MainFrame(frame_spec())
{
    p.frame = this;
    p.registry.reset();
    p.clock.reset();
    take_case_magnifications(p);
    p.graph_makers.section = make_requested_section;
    // A fibre section value the start-up left out is said in the status
    // line now and by the section windows.
    if (p.startup.unshowable) {
        p.unshowable.note(*p.startup.unshowable);
        dynview::say_noted(this, p.unshowable);
    }
    set_view_factory([&p] { return new CDynviewView(p); });
    commands().on(ID_NEW_WINDOW, [&p] { open_new_window(p); });
    commands().on(ui::ID_APP_ABOUT, [] { appkit::show_about(ABOUT_TEXT); });
}

}  // namespace statview
