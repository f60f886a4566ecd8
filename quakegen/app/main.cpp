// quakegen/app/main.cpp
// Quakegen: the artificial earthquake wave generator. One window whose
// left column sets the parameters, generates a wave fitted to a design
// spectrum, writes it as an earthquake wave file and prints the report;
// the graphs show the fit converging pass by pass. The decisions live in
// logic/, the view, dialogs and graphs in ui/; this file builds the frame.
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/resources.h"
#include "quakegen/app/ui/screenshots.h"

using namespace qg::app;

namespace {

const ui::ProgramIdentity PROGRAM{"Quakegen",
    "The artificial earthquake wave generator of VARDO: waves fitted to a\n"
    "design spectrum, amplified through layered soil, written as earthquake\n"
    "wave files.\n",
    ui::ProgramRole::tools};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, "Quakegen");
    ui::MainFrame frame(quakegen_frame_spec());
    auto* view = new QuakegenView;
    frame.set_view(view);
    frame.resize(1200, 820);
    if (!ui::screenshot::requested()) frame.setWindowState(Qt::WindowMaximized);
    QuakegenPictures pictures(frame, *view);
    return app.run(frame, "Quakegen");
}
