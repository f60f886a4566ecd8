// statview/ui/main_frame.h, namespace statview
// CMainFrame: Statview's MDI main frame over the window layer, built from
// the program's tables, with the frame's own commands: a new result
// window, the about box and the panes of the two mouse buttons.
#pragma once

#include "platform/ui/frame.h"
#include "statview/ui/program.h"

namespace statview {

class CMainFrame : public ui::MainFrame {
public:
    // The frame of `p`, whose case the start-up has loaded; clears the
    // registry and sets the clock's start values before any window exists.
    explicit CMainFrame(Program& p);
};

}  // namespace statview
