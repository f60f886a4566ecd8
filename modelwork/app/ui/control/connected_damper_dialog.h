// modelwork/app/ui/control/connected_damper_dialog.h, namespace mw::control_ui
// The connected-structure damper dialog (520): the main and sub structures
// as one mass on one spring each, typed in or taken from one mode of an
// earlier eigenvalue run at the node each is connected at; the connecting
// spring k0 and dashpot c0 by the fixed-point method into a result list;
// and the rounded values the element takes. The element registration shows
// it for a passive connecting damper and takes element() after OK.
#pragma once

#include <string>

#include "modelwork/control/connected_damper.h"
#include "modelwork/store/model_case.h"
#include "modelwork/app/ui/control/control_dialog.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::control_ui {

// What OK hands to the element registration.
struct ConnectedDamperElement {
    std::string label;   // "R" and the code
    double k0 = 0, c0 = 0;   // of the last design
};

class Dig_RENKETU : public ControlDialog {
public:
    Dig_RENKETU(ui::Asker& asker, const ModelCase& c, int element_number);

    bool on_init() override;
    void on_ok() override;

    const ConnectedDamperElement& element() const { return element_; }
    const ConnectedDesign& design() const { return design_; }

private:
    void OnSetSimpleModel();
    void OnDesignOptimum();
    void OnSetResults();
    void FillResultList();
    void exchange_values(ui::DataExchange& dx);

    const ModelCase& case_;
    int element_number_ = 0;
    std::string code_;
    double axial_ = 0, damping_term_ = 0;
    double k1_ = 0, k2_ = 0, m1_ = 0, m2_ = 0;
    int main_mode_ = 2, sub_mode_ = 1, main_node_ = 0, sub_node_ = 0;
    int main_direction_ = 1, sub_direction_ = 1, pair_ = 1, disturbance_ = 3, choice_ = 3;
    ConnectedDesign design_;
    ConnectedModel designed_;
    ConnectedDamperElement element_;
};

}  // namespace mw::control_ui
