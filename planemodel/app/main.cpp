// planemodel/app/main.cpp
// Planemodel: the plane-frame model editor. The model of the case of the
// hand-off file is loaded at start-up and shown in elevation; its nodes and
// members are opened by a Shift or Ctrl right click, and Save writes the
// model back. The decisions live in logic/, the view and dialogs in ui/.
#include "planemodel/app/logic/plane_program.h"
#include "planemodel/app/ui/planemodel_view.h"
#include "planemodel/app/ui/screenshots.h"
#include "appkit/ui/program_end.h"
#include "builderkit/app/ui/builder_frame.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"

using namespace pm::app;

namespace {

const ui::ProgramIdentity PROGRAM{"Planemodel",
    "The plane-frame model editor of VARDO: the nodes, members and element\n"
    "models of the case's plane frame, shown in elevation and written back.\n",
    ui::ProgramRole::case_program};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, APP_TITLE);
    ui::MainFrame frame(planemodel_frame_spec());
    sm::app::place_builder_frame(frame);
    PlaneProgram program;
    PlanemodelView* view = open_planemodel_windows(frame, program);
    view->on_activate(true);
    // While pictures are taken nobody is there to answer a box.
    for (const std::string& m : program.start()) {
        if (m.empty()) continue;
        if (ui::screenshot::requested()) text::print_err(m + "\n");
        else ui::message_box(m);
    }
    PlanemodelPictures pictures(frame, *view);
    const int code = app.run(frame, "Planemodel");
    appkit::release_case_start(program.session.control_path, "Planemodel");
    return code;
}
