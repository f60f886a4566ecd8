// modelwork/app/main.cpp
// Modelwork, the model builder: the start-up loads the case of the hand-off
// file into the model store, the main frame opens four model windows whose
// first paints make them the perspective, plan, Y and X elevation, and
// every window is a ModelworkView over the one Program.
#include "appkit/ui/program_end.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/screenshots.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Modelwork",
    "The model builder of VARDO: the nodes, members, sections, loads and\n"
    "masses of a 3-D frame model, in plan, elevation, perspective and solid\n"
    "windows, written back as the solver input files of the case.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    using namespace mw::app;
    ui::Application app(argc, argv, "VARDO");
    Program program;
    start_up(program);

    ui::MainFrame frame(frame_spec());
    program.frame = &frame;
    program.wire_frame();
    program.tell_start_up();
    program.open_startup_windows();

    add_screenshots(program, frame);
    const int code = app.run(frame, "Modelwork");
    appkit::release_case_start(program.model_case.ctl_path, "Modelwork");
    return code;
}
