// modelwork/app/ui/control/control_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/control_dialog.h"

#include <QWidget>

#include "platform/ui/asker.h"

namespace mw::control_ui {

bool ControlDialog::refuse(const char* message, int focus, const char* caption)
{
    asker_.message(message, caption ? caption : ui::app_title().c_str(), ui::MB_OK);
    if (focus != 0)
        if (QWidget* w = control(focus)) w->setFocus();
    return false;
}

}  // namespace mw::control_ui
