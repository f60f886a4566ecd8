// dynsolve/app/main.cpp
// Dynsolve: the main frame loads the case for display, every window is a
// DynsolveView whose registry slot decides what it shows, and the analysis
// commands go to one AnalysisControl whose chunks run on a worker thread.
// main owns the Program and hands it to the views and the scenarios.
#include "appkit/ui/program_end.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/resources.h"
#include "dynsolve/app/ui/screenshots.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/sys/sys.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Dynsolve",
    "The dynamic solver of VARDO: the eigenvalue and time-history response\n"
    "analyses of the case's 3-D frame, watched in its structure and wave\n"
    "windows.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);   // sleeping teams on a busy machine
    using namespace dyn::app;
    ui::Application app(argc, argv, "VARDO Dynsolve");
    Program program;
    program.startup = load_startup_case();

    ui::MainFrame frame(frame_spec());
    program.frame = &frame;
    program.start();
    if (program.startup.status != 0) ui::message_box(program.startup.message, ui::MB_OK, "VARDO");

    frame.set_view_factory([&program] { return new DynsolveView(program); });
    frame.on_close([&program] { return program.control->can_close(); });
    auto* first = static_cast<DynsolveView*>(frame.add_child(new DynsolveView(program), " New Window"));
    first->structure().open();

    add_screenshots(program, frame);
    const int code = app.run(frame, "Dynsolve");
    appkit::release_case_start(program.startup.control_path, "Dynsolve");
    return code;
}
