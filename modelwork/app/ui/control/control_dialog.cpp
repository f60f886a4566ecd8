// modelwork/app/ui/control/control_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/control_dialog.h"

#include <optional>

#include <QWidget>

#include "platform/proc/proc.h"
#include "platform/ui/asker.h"

namespace mw::control_ui {

// Gives the control dialogs their common message and CSV steps, both going through asker_. refuse
// yields false whatever the user does, while save_csv calls the writer only once a path is chosen.
bool ControlDialog::refuse(const char* message, int focus, const char* caption)
{
    asker_.message(message, caption ? caption : ui::app_title().c_str(), ui::MB_OK);
    if (focus != 0)
        if (QWidget* w = control(focus)) w->setFocus();
    return false;
}

void ControlDialog::save_csv(const std::function<int(const std::string& path)>& write)
{
    ui::FileRequest req;
    req.save = true;
    req.default_ext = "csv";
    req.name = "****.csv";
    req.filter = "Output of Hw (*.csv)|*.csv|All files|*.*||";
    const std::optional<std::string> path = asker_.file(req);
    // A cancelled box and an empty name end alike, before write can touch anything.
    if (!path || path->empty()) return;
    if (write(*path) != 0) {
        asker_.message("Error! The system can not output this file.", ui::app_title(), ui::MB_OK);
        return;
    }
    // Reached only after a successful write; a failure to open is reported, but the file stays.
    const proc::StartResult opened = proc::open_with_desktop(*path);
    if (!opened.ok) asker_.message(opened.message, ui::app_title(), ui::MB_OK);
}

}  // namespace mw::control_ui
