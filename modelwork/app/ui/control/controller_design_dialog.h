// modelwork/app/ui/control/controller_design_dialog.h, namespace mw::control_ui
// The controller design dialog (515): the sensors and actuators the model
// carries, corrected row by row; the control method, its auxiliary choice
// and the modes used; "モデル設定" fixes the reduced-order model's sizes and
// "低次元化モデル作成" writes its design-data file; OK writes the corrected
// sensors and actuators back into the model. It opens only on a case with
// an eigenvalue run and with both sensors and actuators.
#pragma once

#include <array>
#include <string>

#include "modelwork/app/ui/control/control_dialog.h"
#include "modelwork/control/control_design.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"

namespace mw::control_ui {

class CDIG_MAKACT : public ControlDialog {
public:
    CDIG_MAKACT(ui::Asker& asker, ModelCase& c, ModelStore& s);

    bool on_init() override;
    void on_ok() override;

    const ControlPoints& points() const { return points_; }
    int model_code() const { return code_; }
    // The double clicks on the lists (row from 0), as the lists raise them.
    void OnDblclkModeList(int row);
    void OnDblclkSensorList(int row);
    void OnDblclkActuatorList(int row);

private:
    void OnMethod(int method);
    void OnReduction(int choice);
    void OnChangeModeCount();
    void OnChangeModeNumber();
    void OnSetModeNumber();
    void OnSetSensor();
    void OnSetActuator();
    void OnResetGroups();
    void OnModelSettings();
    void OnMakeReducedModel();
    void FillModeList();
    void FillSensorList();
    void FillActuatorList();
    void show_auxiliary();
    void number_groups_if_needed();
    void exchange_values(ui::DataExchange& dx);

    ModelCase& case_;
    ModelStore& store_;
    std::string name_ = "Active_control_Model_1";
    int method_ = 0, reduction_ = 0, auxiliary_ = 0, nonlinear_ = 0, code_ = 11;
    int mode_count_ = 0, c_ = 0, s_ = 0, m_ = 0, q_ = 0, n_ = 0;
    int model_set_ = 0, max_modes_ = 0, nodes_ = 0, selection_ = 0;
    std::array<int, 100> modes_{};
    ControlPoints points_;
    int sensors_found_ = 0, actuators_found_ = 0;
    // The change areas: the rows last double-clicked (-1 none) and the edits.
    int mode_row_ = -1, sensor_row_ = -1, actuator_row_ = -1;
    int mode_number_ = 0, previous_mode_number_ = 0, sensor_node_ = 0;
    int member_ = 0, storey_ = 0, x_line_ = 0, y_line_ = 0, i_node_ = 0, j_node_ = 0, group_ = 0, serial_ = 0;
    float angle_ = 0;
    int sensor_direction_ = -1, sensor_kind_ = -1, controller_kind_ = -1, force_direction_ = -1;
    // -1 unchanged since the double click, 1 chosen.
    int direction_changed_ = -1, kind_changed_ = -1, controller_changed_ = -1, force_changed_ = -1;
    bool restoring_ = false;
};

// Command 32997: the dialog on the program's case and model.
void run_controller_design(ui::Asker& asker, ModelCase& c, ModelStore& s);

}  // namespace mw::control_ui
