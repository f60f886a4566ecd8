// dynview/ui/main_frame.h, namespace dynview
// CMainFrame: Dynview's MDI main frame over the window layer, built from
// the program's tables, with the frame's own commands: a new result window,
// the about box, the panes of the two mouse buttons and the solid button that stays
// enabled while no result window is active.
#pragma once

#include "dynview/ui/program.h"
#include "platform/ui/frame.h"

namespace dynview {

class CMainFrame : public ui::MainFrame {
public:
    // The frame of `p`, whose case the start-up has loaded; sets the clock's
    // start values before any window exists.
    explicit CMainFrame(Program& p);
};

}  // namespace dynview
