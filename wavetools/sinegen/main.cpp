// wavetools/sinegen/main.cpp
// Sinegen: a dialog program that writes a variable-period sine acceleration
// as an earthquake wave file. The computation lives in logic/, the dialog in
// ui/; this file runs the dialog until "終了".
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"
#include "wavetools/sinegen/ui/sinegen_dialog.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Sinegen",
    "The sine wave maker of VARDO: a variable-period sine acceleration\n"
    "written as an earthquake wave file.\n",
    ui::ProgramRole::tools};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, "Sinegen");
    sg::SinegenDialog dialog;
    if (ui::screenshot::requested()) {
        ui::screenshot::add("main", [&dialog]() -> QWidget* {
            dialog.create();
            return &dialog;
        });
        return ui::screenshot::render_all("Sinegen", nullptr);
    }
    dialog.do_modal();
    return 0;
}
