// statsolve/app/ui/program.h, namespace statsolve::app
// The one Program of a Statsolve process: the shared state of its windows,
// the main frame they live in, the window the end of a worker run is
// reported to, the control panel and the host that asks the user for the
// analysis control. main owns it; the views, the host and the screenshot
// scenarios get it by reference.
#pragma once

#include <atomic>
#include <memory>

#include "platform/ui/frame.h"
#include "statsolve/app/logic/program_state.h"
#include "statsolve/app/ui/dialogs/control_panel.h"

namespace statsolve::app {

class WindowHost;

struct Program : ProgramState {
    Program();
    ~Program();

    ui::MainFrame* frame = nullptr;
    std::atomic<ui::Handle> notify_to{0};
    // The one control panel of the process, made by command 32791.
    std::unique_ptr<ControlPanel> panel;
    std::unique_ptr<WindowHost> window_host;

    // With the case loaded: the analysis of the case's type, its questions
    // asked through the window layer and the end of each worker run posted
    // to `notify_to`; the frame's About shows the about box.
    void start();
    // Closing the frame or a window: refused, with the reason shown, while
    // an analysis is computing or stopped.
    bool may_close();
};

// Command 32791: one panel in the process, shown again when hidden.
void open_control_panel(Program& p);

void show_about();

}  // namespace statsolve::app
