// modelwork/app/ui/control/controller_set_dialog.h, namespace mw::control_ui
// The small dialogs of the four active and semi-active control devices
// (516 AMD, 517 semi-active isolation, 519 active brace, 518 active
// connected structures): the element number it will get and a code; OK
// builds the element's name from the device's prefix and the code. The
// element registration shows one of them and, after OK, adds an element of
// the device's model type under name().
#pragma once

#include <string>

#include "modelwork/control/controller_sets.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::control_ui {

class ControllerSetDialog : public ui::Dialog {
public:
    ControllerSetDialog(ui::Asker& asker, const ControllerSet& set, int element_number);

    bool on_init() override;
    void on_ok() override;

    const ControllerSet& set() const { return set_; }
    const std::string& name() const { return name_; }

private:
    ui::Asker& asker_;
    const ControllerSet& set_;
    std::string name_, code_;
    int element_number_ = 0;
};

// The four by their own names.
class Act_AMD : public ControllerSetDialog {
public:
    Act_AMD(ui::Asker& a, int element_number) : ControllerSetDialog(a, CONTROLLER_SETS[0], element_number) {}
};
class ActMenshin : public ControllerSetDialog {
public:
    ActMenshin(ui::Asker& a, int element_number) : ControllerSetDialog(a, CONTROLLER_SETS[1], element_number) {}
};
class ActBrace : public ControllerSetDialog {
public:
    ActBrace(ui::Asker& a, int element_number) : ControllerSetDialog(a, CONTROLLER_SETS[2], element_number) {}
};
class ActRENKETU : public ControllerSetDialog {
public:
    ActRENKETU(ui::Asker& a, int element_number) : ControllerSetDialog(a, CONTROLLER_SETS[3], element_number) {}
};

}  // namespace mw::control_ui
