// statview/main.cpp
// Statview: the start-up loads the case named by the hand-off file, its
// model and its load-step plan; every window is a CDynviewView whose
// registry slot decides what it shows, and the result files are read on
// demand under the progress dialog. main owns the Program and hands it to
// the frame, the views and the scenarios.
#include <string>

#include "appkit/ui/program_end.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"
#include "statview/ui/screenshots.h"
#include "statview/ui/statview_view.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Statview",
    "The presenter of static results of VARDO: displacements, buckling modes,\n"
    "plastic states and graphs of the case's static analyses, load step by\n"
    "load step, on screen, on paper and as tables.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    using namespace statview;
    ui::Application app(argc, argv, "VARDO Statview");
    Program program;
    program.startup = load_startup_case();
    CMainFrame frame(program);
    // The start-up's notices stand over the program's own frame, shown
    // first, so that they come up with it in front of the program that
    // started this one. The screenshots run without anyone to answer a
    // box: they print the messages instead.
    if (!program.startup.messages.empty() && !ui::screenshot::requested()) frame.show();
    for (const std::string& m : program.startup.messages) {
        if (ui::screenshot::requested()) text::print_err(m + "\n");
        else ui::message_box(m);
    }
    open_start_window(program);
    add_screenshots(program, frame);
    const int code = app.run(frame, "Statview");

    int status = 0;
    std::string message;
    close_startup_case(program.startup, status, message);
    if (status != 0) ui::message_box(message);
    appkit::release_case_start(program.startup.c.session.control_path, "Statview");
    return code;
}
