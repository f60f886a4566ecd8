// modelwork/app/ui/control/hysteretic_damper_dialog.h, namespace mw::control_ui
// The hysteretic damper dialog (510): the element (code, installation
// direction and the restoring-force model picked from the grid's list with
// its parameters), the calculator of the frame with the devices ("パラメータ
// 計算": the frame typed in, or one mode of an earlier eigenvalue run across
// the device's end nodes) and the response estimate ("描画開始") as three
// graphs and, on request, a CSV file opened on the desktop. The element
// registration shows it for a hysteretic damping element and takes
// element() after OK.
#pragma once

#include <string>

#include "modelwork/app/ui/control/control_dialog.h"
#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/control/hysteretic_damper.h"
#include "modelwork/control/hysteretic_design.h"
#include "modelwork/store/model_case.h"
#include "platform/ui/dc.h"

class QLabel;

namespace mw::control_ui {

// One graph of the estimate: the curves of one table over the axes' nice
// scales, the first curve yellow, the others white, on a blue field.
// which: 0 skeleton (period), 1 disturbance (gal), 2 damping (h + he).
void draw_hysteretic_graph(ui::DC& dc, int width, int height, const HystereticCurves& curves, int which);

class CDIGSSN : public ControlDialog {
public:
    CDIGSSN(ui::Asker& asker, const ModelCase& c, int element_number);

    bool on_init() override;
    // OK takes the controls, checks the code and the grid's row and closes
    // with the element they make.
    void on_ok() override;

    const HystereticElement& element() const { return element_; }
    const HystereticFrame& frame() const { return frame_; }
    bool parameters_computed() const { return computed_; }
    int type_code() const { return type_; }
    const HystereticCurves& curves() const { return curves_; }
    // The graphs as last drawn: skeleton, disturbance, damping.
    const ui::Bitmap& graph(int which) const { return graphs_[which]; }

private:
    void OnSelchangeDirection();
    void OnUseStiffnessRatio();
    void OnStudColumn();
    void OnMultiStory();
    void OnCheckChanged();
    void enable_by_checks();
    void OnGridEdited(int row);
    void OnComputeParameters();
    bool compute_from_mode(HystereticFrame& f);
    void OnStartDrawing();
    void write_csv();
    void show_graphs();
    void show_legend(int type);
    void exchange_values(ui::DataExchange& dx);

    const ModelCase& case_;
    int element_number_ = 0;
    std::string code_;
    HystereticFrame frame_;
    int several_ = 0, use_ratio_ = 0, stud_ = 0, rigid_ = 0;
    bool computed_ = false;
    int type_ = 0;
    // The estimate's inputs; trial_ 0 none, 1 beta, 2 yield displacement.
    int steps_ = 200, accel_steps_ = 300, trials_ = 0, csv_ = 0, trial_ = 0;
    float dx_ = 0.03f, x_max_ = 5.0f, da_ = 1.0f, trial_initial_ = 0, trial_increment_ = 0;
    HystereticCurves curves_;
    HystereticElement element_;
    members_ui::CellLists lists_;
    ui::Bitmap graphs_[3];
    QLabel* graph_labels_[3] = {};
};

}  // namespace mw::control_ui
