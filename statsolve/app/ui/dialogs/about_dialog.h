// statsolve/app/ui/dialogs/about_dialog.h, namespace statsolve::app
// Dialog 100: the program's name and what it does, shown by the about
// command.
#pragma once

#include "platform/ui/dialog.h"

namespace statsolve::app {

class AboutDialog : public ui::Dialog {
public:
    AboutDialog();
};

}  // namespace statsolve::app
