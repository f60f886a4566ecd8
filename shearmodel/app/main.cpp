// shearmodel/app/main.cpp
// Shearmodel: the lumped-mass model builder. A window with the structure of
// the model in memory; the Lumped Mass command builds it story by story,
// Save writes the case's model files. The decisions live in logic/, the
// view and the dialogs in ui/; this file builds the frame, reads the case
// of the hand-off file and runs.
#include "appkit/ui/program_end.h"
#include "builderkit/app/ui/builder_frame.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"
#include "shearmodel/app/ui/screenshots.h"
#include "shearmodel/app/ui/shearmodel_view.h"

using namespace sm::app;

namespace {

const ui::ProgramIdentity PROGRAM{"Shearmodel",
    "The lumped-mass model builder of VARDO: shear-type models entered storey\n"
    "by storey, and building-design card data converted into a 3-D frame\n"
    "model, written as the solver input files of the case.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, APP_TITLE);
    ui::MainFrame frame(shearmodel_frame_spec());
    place_builder_frame(frame);
    ShearProgram program;
    ShearmodelView* view = open_shearmodel_windows(frame, program);
    view->on_activate(true);
    // What the start-up found; while pictures are taken nobody is there to
    // answer a box, so it goes to the standard error.
    for (const std::string& m : view->start()) {
        if (m.empty()) continue;
        if (ui::screenshot::requested()) text::print_err(m + "\n");
        else ui::message_box(m);
    }

    // Pictures: the example building in the structure window, and every dialog.
    if (ui::screenshot::requested()) enter_example_building(*view);
    ShearmodelPictures pictures(frame, *view);
    const int code = app.run(frame, "Shearmodel");
    appkit::release_case_start(program.session.control_path, "Shearmodel");
    return code;
}
