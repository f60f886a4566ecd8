// modelwork/app/ui/control/tmd_dialog.h, namespace mw::control_ui
// The tuned mass damper design dialog (508): the target mode's modal mass
// and participation at the damper from an earlier eigenvalue run ("骨組情報
// 入力"), the TMD or MTMD tuning ("設計開始") into the design-parameter rows
// the analysis uses, and the frequency response of the frame and dampers
// ("周波数応答関数の計算") as two graphs and, on request, a CSV file. The
// element registration shows it for a TMD/MTMD element and takes design()
// after OK.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/control/tmd_design.h"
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
struct TmdElementDesign {
    std::string label;                 // "T" and the code
    int damper_type = 0;               // 0 axial, 1 two-axis shear
    int dampers = 11;                  // N
    int design_mode = 0;               // 0 "TMDの設計", 1 "MTMDの設計"
    // Rows 1 and 2: weight (row 1 only), stiffness, damping 1, damping 2,
    // release force, circular frequency, bandwidth.
    std::array<float, 7> row1{}, row2{};
    float other_stiffness = 0.0f;
};

// The graph of one panel: response rows over the periods, on a blue field
// with white axes and curves; the vertical scale from the largest value of
// rows first_row.. of the response.
void draw_response_graph(ui::DC& dc, int width, int height, const FrequencyResponse& r, std::size_t first_row,
                         std::size_t last_row, double start, double end);

class CDIGTMD : public ControlDialog {
public:
    CDIGTMD(ui::Asker& asker, const ModelCase& c, int element_number);

    bool on_init() override;
    // OK takes the controls' contents, checks them and closes with what
    // it checked.
    void on_ok() override;

    const TmdElementDesign& design() const { return design_; }
    int state() const { return state_; }
    const FrequencyResponse& response() const { return response_; }
    // The two graphs as last drawn (frame, dampers).
    const ui::Bitmap& frame_graph() const { return frame_graph_; }
    const ui::Bitmap& damper_graph() const { return damper_graph_; }

private:
    void OnFrameInput();
    void OnStartDesign();
    void OnFrequencyResponse();
    void OnSelchangeTmdType();
    void OnSelchangeExcitation();
    void show_graphs();
    void exchange_values(ui::DataExchange& dx);

    const ModelCase& case_;
    int element_number_ = 0;
    std::string code_;
    int selection_ = -1, dampers_ = 11, damper_type_ = 0;
    int mode_ = 1, damper_node_ = 0, direction_ = 0, excitation_ = 0, excitation_node_ = 0,
        excitation_direction_ = 0;
    float omega_ = 0, period_ = 0, modal_mass_ = 0, modal_weight_ = 0, participation_ = 0, frame_weight_ = 0;
    float frame_damping_ = 0, mu_ = 0.01f;
    int mass_ratio_from_mass_ = 0;
    float tuning_ = 0, bandwidth_ = 0, damper_damping_ = 0, optimum_ = 0, spacing_optimum_ = 0, effective_ = 0;
    float damper_mass_ = 0, spring_ = 0, bc_ = 0, br_ = 0, total_mass_ = 0, total_weight_ = 0, damper_omega_ = 0;
    int fill1_ = 0, fill2_ = 0;
    std::array<float, 7> row1_{}, row2_{};
    float other_stiffness_ = 0;
    int divisions_ = 100;
    float start_ = 1.0f, end_ = 10.0f, acceleration_ = 100.0f;
    int csv_ = 0;
    int state_ = 0;
    std::vector<float> shape_, mass_;
    FrequencyResponse response_;
    TmdElementDesign design_;
    ui::Bitmap frame_graph_, damper_graph_;
    QLabel* frame_label_ = nullptr;
    QLabel* damper_label_ = nullptr;
};

}  // namespace mw::control_ui
