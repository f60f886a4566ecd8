// modelwork/app/ui/program.h, namespace mw::app
// The one Program of a Modelwork process: the shared state of its model
// windows and the main frame they live in. main owns it; the views and the
// screenshot scenarios get it by reference.
#pragma once

#include <memory>

#include "modelwork/app/logic/program_state.h"
#include "modelwork/app/logic/view_registry.h"
#include "modelwork/app/ui/frame_bars.h"
#include "modelwork/generators/new_model.h"
#include "modelwork/store/struct_csv.h"
#include "platform/ui/frame.h"

namespace mw::app {

class ModelworkView;

struct Program : ProgramState {
    ui::MainFrame* frame = nullptr;
    // The member toolbar and the setting panel, made with the frame's commands.
    std::unique_ptr<FrameBars> bars;
    // The external structure read from its CSV file, until it is joined or
    // cleared.
    ExternalStructure external;
    // The grid-line dialog of a new frame or a roof's lower structure (set
    // with the frame's commands); empty, a new grid stands as allocated.
    GridLineStep grid_lines;
    // What the last element registration (32791) ended with, IDOK or
    // IDCANCEL: the new-model command goes on only after an OK.
    int element_registration_result = 0;

    // Sends a view message to a window and waits until it is handled.
    Sender sender() const;
    // The frame's own commands (the about box, the bars' switches) and the
    // bars themselves.
    void wire_frame();
    // What the start-up has to tell before the windows open: why the model
    // was not loaded, which model files are there but cannot be read, and
    // why the reference catalogues stay empty.
    void tell_start_up() const;
    // Opens the four start-up windows and tiles them; their first paints
    // make them the perspective, plan, Y and X elevation, in the order they
    // were opened.
    void open_startup_windows();
    ModelworkView* new_view();
};

// The About box.
void show_about();

// The question at exit while the model holds edits its files do not
// (caption "VARDO", Yes closes, No keeps the program open).
const char* unwritten_edits_question();

}  // namespace mw::app
