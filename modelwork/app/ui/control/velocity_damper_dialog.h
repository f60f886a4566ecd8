// modelwork/app/ui/control/velocity_damper_dialog.h, namespace mw::control_ui
// The velocity-proportional damper dialog (506): the Maxwell or Voigt
// element's design parameters that the analysis uses, and beside them a
// calculator that sweeps a Maxwell damper over a one-mass frame (typed in,
// or one mode of an earlier eigenvalue run between two nodes), reports the
// damper value of largest damping ratio, draws the two sweep graphs and, on
// request, writes the sweep as a CSV file it opens on the desktop. The
// element registration shows it for a velocity-dependent damping element
// and takes element() after OK.
#pragma once

#include <string>

#include "modelwork/control/velocity_damper.h"
#include "modelwork/store/model_case.h"
#include "platform/ui/dc.h"
#include "modelwork/app/ui/control/control_dialog.h"
#include "platform/ui/dialog.h"

class QLabel;

namespace ui {
class Asker;
}

namespace mw::control_ui {

// What OK hands to the element registration.
struct VelocityDamperElement {
    std::string label;       // "V" and the code
    int control_type = 0;    // 0 passive
    int device_type = 0;     // 0 Maxwell, 1 Voigt
    int direction = 0;       // 0 axial, 1 y, 2 z (member axes)
    float stiffness = 0, damping1 = 0, damping2 = 0, relief = 0;
};

// The two sweep graphs side by side on a white panel: the damping ratio h
// and the period T over the damper value hd. Points without an oscillating
// pair are left out of the curves.
void draw_damper_sweep_graphs(ui::DC& dc, int width, int height, const DamperSweep& s);

class CDIG_TMD : public ControlDialog {
public:
    CDIG_TMD(ui::Asker& asker, const ModelCase& c, int element_number);

    bool on_init() override;
    void on_ok() override;

    const VelocityDamperElement& element() const { return element_; }
    const DamperSweep& sweep() const { return sweep_; }
    const ui::Bitmap& graphs() const { return graphs_; }

private:
    void OnUseMode();
    void OnMultiStory();
    void OnCalculate();
    void calculate_typed();
    void calculate_from_mode();
    bool sweep(float M, float K, float omega);
    void write_csv();
    void DrawGraphs();
    void exchange_values(ui::DataExchange& dx);

    const ModelCase& case_;
    int element_number_ = 0;
    std::string code_;
    int control_type_ = 0, device_type_ = 0, direction_ = 0;
    float stiffness_ = 0, damping1_ = 0, damping2_ = 0, relief_ = 0;
    float K_ = 0, N_ = 0, T_ = 0, omega_ = 0, M_ = 0, h_ = 0, cd_ = 0, hd_ = 0, period_with_damper_ = 0;
    float damper_stiffness_ = 0, brace_ = 0;
    int points_ = 100;
    float initial_ = 0.01f, increment_ = 0.01f;
    int use_mode_ = 0, dof_direction_ = 0, i_node_ = 0, j_node_ = 0, mode_ = 1, concentrated_ = 1;
    int several_ = 0, distributed_ = 0, csv_ = 0;
    DamperSweep sweep_;
    VelocityDamperElement element_;
    ui::Bitmap graphs_;
    QLabel* graph_label_ = nullptr;
};

}  // namespace mw::control_ui
