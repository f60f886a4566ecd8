// appkit/ui/dialogs/presentation_dialog.h, namespace appkit
// Dialog 134: what a wireframe structure window shows. The fields go in and
// out as one PresentationChoice (logic/window_properties.h).
#pragma once

#include "appkit/logic/window_properties.h"
#include "platform/ui/dialog.h"

namespace appkit {

class PresentationDialog : public ui::Dialog {
public:
    explicit PresentationDialog(const PresentationChoice& start);
    const PresentationChoice& choice() const { return c_; }

private:
    PresentationChoice c_;
};

}  // namespace appkit
