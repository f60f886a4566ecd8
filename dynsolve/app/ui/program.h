// dynsolve/app/ui/program.h, namespace dyn::app
// The one Program of a Dynsolve process: the shared state of its windows,
// the main frame they live in, the window the end of a worker run is
// reported to, the control panel and the host that asks the user for the
// analysis control. main owns it; the views, the host and the screenshot
// scenarios get it by reference.
#pragma once

#include <atomic>
#include <memory>

#include "dynsolve/app/logic/program_state.h"
#include "dynsolve/app/ui/dialogs/control_panel.h"
#include "platform/ui/frame.h"

namespace dyn::app {

struct Program : ProgramState {
    ui::MainFrame* frame = nullptr;
    std::atomic<ui::Handle> notify_to{0};
    // The one control panel of the process, made by command 32787.
    std::unique_ptr<ControlPanel> panel;
    std::unique_ptr<AnalysisHost> window_host;

    // With the case loaded: sizes the display buffers and makes the
    // analysis of the case's type, its questions asked through the window
    // layer and the end of each worker run posted to `notify_to`; the
    // frame's About shows the about box.
    void start();
};

// Command 32787: one panel in the process, never a second.
void open_control_panel(Program& p);

// The About box with the memory the system has available.
void show_about();

}  // namespace dyn::app
