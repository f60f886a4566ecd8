// reportgen/app/main.cpp
// Reportgen: the reporter. Casehub starts it on the case of the hand-off
// file; it reads the case once, opens the report menu and prints the
// chosen report through the print preview until the menu is ended; then
// the case control file is written back. The decisions live in logic/, the
// frame, the view, the menu, the dialogs and the pages in ui/.
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "reportgen/app/ui/program.h"
#include "reportgen/app/ui/screenshots.h"

using namespace rg::app;

namespace {

const ui::ProgramIdentity PROGRAM{"Reportgen",
    "The reporter of VARDO: the tables and printed pages of the case's model\n"
    "and results, chosen in its report menu.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, "VARDO Ver.4.10 - レポーター");
    ReportgenProgram program;
    ReportgenPictures pictures(program.frame(), program.view());
    // A start-up box closed by its close box ends the program there.
    const int code = program.closed_at_start() ? 0 : app.run(program.frame(), "Reportgen");
    program.finish();
    program.release_start();
    return code;
}
