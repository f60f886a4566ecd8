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

int main(int argc, char** argv)
{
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
