// dynsolve/app/logic/control_limits_dialog.h, namespace dyn::app
// What dialog 143 "アクティブ制御器の制限を指定" decides, without its widgets:
// the texts of its two lists, the delay checks and the batch and single
// changes of delays and limit forces, the row chosen by a double click,
// and the moves between the limit file's tables and the dialog's rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/actuator_display.h"
#include "dynsolve/core/activecontrol/control_tables.h"
#include "display/display_model.h"

namespace dyn::app {

struct LimitController {
    int32_t kind = 0, actuators = 0, delay_steps = 0, delay_type = 0;
    float delay_time = 0.0f, loss_time = 0.0f;   // [s]
};

struct LimitActuator {
    int32_t controller = 0, number = 0, i_node = 0, j_node = 0;
    float limit = 0.0f;   // [kN]
};

// Kind names 0..4, delay type names 0..2; any other value as its number.
std::string controller_kind_text(int32_t kind);
std::string delay_type_text(int32_t type);

// The seven columns of a controller row and the six of an actuator row;
// row from 0.
std::vector<std::string> controller_row_texts(int row, const LimitController& c);
std::vector<std::string> actuator_row_texts(int row, const LimitActuator& a);

// The delay check of a batch or single change: empty when it passes, else
// the message that refuses it.
std::string delay_check(int32_t type, int32_t steps);

// A controller's delay set: steps and type, delay time = steps x dt, the
// power-loss time; delay type 0 clears steps, type and time.
void set_delay(LimitController& c, int32_t type, int32_t steps, float loss, float dt);

// The selection a double click on a row takes from the texts it shows (so
// a time or force is rounded as shown). Rows outside the list leave it.
struct LimitSelection {
    int controller_row = -1, actuator_row = -1;
    int32_t controller_number = 0, delay_type = 0, delay_steps = 0;
    float loss_time = 0.0f;
    int32_t serial = 0, actuator_controller = 0, actuator_number = 0;
    float limit = 0.0f;
};
void choose_controller(LimitSelection& s, const std::vector<LimitController>& rows, int row);
void choose_actuator(LimitSelection& s, const std::vector<LimitActuator>& rows, int row);

// The limit file's tables (records (3, NC): actuator count, delay steps,
// delay type; the power-loss times; the limits of every actuator one
// after another) as the dialog's rows, with the kinds of the controllers
// and the end nodes of the actuators in order; and back.
void limits_to_rows(const Table2<int32_t>& records, const std::vector<float>& loss,
                    const std::vector<float>& limit_list, const std::vector<int32_t>& kinds,
                    const std::vector<std::array<int32_t, 2>>& ends, float dt,
                    std::vector<LimitController>& controllers, std::vector<LimitActuator>& actuators);
void rows_to_limits(const std::vector<LimitController>& controllers, const std::vector<LimitActuator>& actuators,
                    Table2<int32_t>& records, std::vector<float>& loss, std::vector<float>& limit_list);

// The case's limit file (kind "Act_lm") as the dialog's rows: kinds from
// the controllers, end nodes from the display members after the
// structure's. The result of READ_ACT_LIMIT_FILE (0 read; 1 missing, 2
// refused: the rows hold the zero limits either way).
int32_t load_limit_rows(const disp::DisplayModel& model, const std::vector<DisplayController>& controllers, float dt,
                        std::vector<LimitController>& rows, std::vector<LimitActuator>& actuators);
// The rows written back to the limit file; 1 when it cannot be written.
int32_t save_limit_rows(const std::vector<LimitController>& rows, const std::vector<LimitActuator>& actuators,
                        double dt);

}  // namespace dyn::app
