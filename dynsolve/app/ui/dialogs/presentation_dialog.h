// dynsolve/app/ui/dialogs/presentation_dialog.h, namespace dyn::app
// Dialog 134: what a wireframe structure window shows. The fields go in and
// out as one PresentationChoice (logic/window_properties.h).
#pragma once

#include "dynsolve/app/logic/window_properties.h"
#include "platform/ui/dialog.h"

namespace dyn::app {

class PresentationDialog : public ui::Dialog {
public:
    explicit PresentationDialog(const PresentationChoice& start);
    const PresentationChoice& choice() const { return c_; }

private:
    PresentationChoice c_;
};

}  // namespace dyn::app
