// dynview/main.cpp
// Dynview: the start-up loads the case named by the hand-off file, its
// model and the time axis of its results into the store; every window is a
// CDynviewView whose registry slot decides what it shows, and the result
// files are read on demand under the progress dialog. main owns the Program
// and hands it to the frame, the views and the scenarios.
#include <string>

#include "appkit/ui/program_end.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/screenshots.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "presenter/shell/case_step_files.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Dynview",
    "The presenter of dynamic results of VARDO: deformed shapes, mode shapes,\n"
    "time histories, graphs and section states of the case's dynamic\n"
    "analyses, on screen, on paper and as tables.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    using namespace dynview;
    ui::Application app(argc, argv, "VARDO Dynview");
    Program program;
    program.startup = load_startup_case();
    program.files = case_step_files(program.startup);
    CMainFrame frame(program);
    for (const std::string& m : program.startup.messages) ui::message_box(m);
    open_start_window(program);
    add_screenshots(program, frame);
    const int code = app.run(frame, "Dynview");

    int status = 0;
    std::string message;
    close_startup_case(program.startup, status, message);
    if (status != 0) ui::message_box(message);
    appkit::release_case_start(program.startup.c.session.control_path, "Dynview");
    return code;
}
