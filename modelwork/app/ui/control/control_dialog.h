// modelwork/app/ui/control/control_dialog.h, namespace mw::control_ui
// What the vibration-control design dialogs share: the asker every box goes
// through, and the refusal of a command: a message box, then the focus on
// the control the message is about.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::control_ui {

class ControlDialog : public ui::Dialog {
public:
    ControlDialog(ui::Asker& asker, int resource, std::string_view caption) : ui::Dialog(resource, caption), asker_(asker) {}

protected:
    // Shows `message` with `caption` (the program's title when none) and an
    // OK button, then moves the focus to control `focus` (0: none). false,
    // for a command to return.
    bool refuse(const char* message, int focus, const char* caption = nullptr);
    // The graph data as a CSV file: asks where to save it ("****.csv"),
    // has `write` write it there (0 written), and opens it on the desktop;
    // a file not written is reported. Cancel writes nothing.
    void save_csv(const std::function<int(const std::string& path)>& write);

    ui::Asker& asker_;
};

}  // namespace mw::control_ui
