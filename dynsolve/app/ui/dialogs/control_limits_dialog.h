// dynsolve/app/ui/dialogs/control_limits_dialog.h, namespace dyn::app
// Dialog 143 "アクティブ制御器の制限を指定": the delay and power-loss time of
// every controller and the limit force of every actuator, changed all at
// once or one row at a time (the row chosen by a double click).
#pragma once

#include <functional>
#include <vector>

#include "dynsolve/app/logic/control_limits_dialog.h"
#include "platform/ui/dialog.h"

namespace dyn::app {

// The controller list both vibration-control dialogs show: its seven
// columns, its rows, and the row a double click chooses.
void insert_controller_columns(ui::ListView list);
void fill_controller_list(ui::ListView list, const std::vector<LimitController>& rows);
void on_double_click(ui::ListView list, std::function<void(int)> chosen);

class ControlLimitsDialog : public ui::Dialog {
public:
    ControlLimitsDialog(std::vector<LimitController> controllers, std::vector<LimitActuator> actuators, float dt);
    const std::vector<LimitController>& controllers() const { return controllers_; }
    const std::vector<LimitActuator>& actuators() const { return actuators_; }
    // The double clicks on the controller and actuator lists.
    void choose_controller_row(int row);
    void choose_actuator_row(int row);

    bool on_init() override;

private:
    void fill_controllers();
    void fill_actuators();
    void set_all_delays();
    void set_selected_delay();

    std::vector<LimitController> controllers_;
    std::vector<LimitActuator> actuators_;
    float dt_ = 0.0f;
    int32_t batch_type_ = 0, batch_steps_ = 0;
    float batch_loss_ = 0.0f, batch_limit_ = 0.0f;
    LimitSelection selected_;
};

}  // namespace dyn::app
