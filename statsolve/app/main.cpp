// statsolve/app/main.cpp
// Statsolve: the main frame loads the case for display, every window is a
// StatsolveView whose registry slot decides what it shows, and the
// analysis commands go to one analysis control whose chunks run on a
// worker thread. main owns the Program and hands it to the views and the
// scenarios; closing the frame writes the case registry back.
#include "appkit/ui/program_end.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "statsolve/app/ui/program.h"
#include "statsolve/app/ui/resources.h"
#include "statsolve/app/ui/screenshots.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Statsolve",
    "The static solver of VARDO: the static, elasto-plastic and buckling\n"
    "analyses of the case's 3-D frame, watched in its structure and\n"
    "load-displacement windows.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    using namespace statsolve::app;
    ui::Application app(argc, argv, "VARDO Statsolve");
    Program program;
    program.load();

    ui::MainFrame frame(frame_spec());
    program.frame = &frame;
    program.start();
    for (const std::string& m : program.startup.messages) ui::message_box(m, ui::MB_OK, "VARDO");

    frame.set_view_factory([&program] { return new StatsolveView(program); });
    frame.on_close([&program] { return program.may_close(); });
    auto* first = static_cast<StatsolveView*>(frame.add_child(new StatsolveView(program), " New Window"));
    first->structure().open();

    add_screenshots(program, frame);
    const int code = app.run(frame, "Statsolve");
    program.save_registry();
    appkit::release_case_start(program.startup.control_path, "Statsolve");
    return code;
}
