// wavetools/recconv/main.cpp
// Recconv: a dialog program that converts a strong-motion record into an
// earthquake wave file. The file work lives in logic/, the dialog in ui/;
// this file runs the dialog until "終了".
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"
#include "wavetools/recconv/ui/recconv_dialog.h"

int main(int argc, char** argv)
{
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
