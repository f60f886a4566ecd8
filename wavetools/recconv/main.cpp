// wavetools/recconv/main.cpp
// Recconv: a dialog program that converts a strong-motion record into an
// earthquake wave file. The file work lives in logic/, the dialog in ui/;
// this file runs the dialog until "終了".
#include "platform/ui/frame.h"
#include "platform/ui/program_options.h"
#include "platform/ui/screenshot.h"
#include "wavetools/recconv/ui/recconv_dialog.h"

namespace {

const ui::ProgramIdentity PROGRAM{"Recconv",
    "The record converter of VARDO: a strong-motion record made into an\n"
    "earthquake wave file.\n",
    ui::ProgramRole::tools};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = ui::answer_program_options(argc, argv, PROGRAM)) return *answered;
    ui::Application app(argc, argv, "Recconv");
    rc::RecconvDialog dialog;
    if (ui::screenshot::requested()) {
        ui::screenshot::add("main", [&dialog]() -> QWidget* {
            dialog.create();
            return &dialog;
        });
        return ui::screenshot::render_all("Recconv", nullptr);
    }
    dialog.do_modal();
    return 0;
}
