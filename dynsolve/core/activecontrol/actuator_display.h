// dynsolve/core/activecontrol/actuator_display.h, namespace dyn
// The actuators as extra display members: what the main frame reads of the
// controller data file (end nodes and code of every actuator, and per
// controller its settings, target damping ratio, delay time and actuator
// count for the limit and semi-active dialogs), and the orientation of a
// member from its end nodes, in single precision as the display holds it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dyn {

struct DisplayController {
    // kind, law number, control mode (header integer 11 when integer 12 is
    // not 0, else 1), evaluation-function code (integer 12).
    std::array<int32_t, 4> setting{};
    float target = 0.0f;       // target damping ratio
    float delay_time = 0.0f;   // [s]
    int32_t actuators = 0;
};

struct DisplayActuator {
    int32_t i_node = 0, j_node = 0;
    int32_t code = 0;       // the member's display code (field B)
    float kind_field = 0;   // controller kind + 0.5 (field D)
};

// READ_ACTUATORS_FOR_DISPLAY  Reads the controller data file of the case
// (kind "Act_in") whole: its count records, then every block.
// controllers, actuators  out  one entry per controller and per actuator,
//                              controller after controller.
// result  out  0 read; 1 the file is not enabled for input; 2 it cannot be
//              opened or its counts read; 3 a block cannot be read (the
//              controllers and actuators before it stay).
void READ_ACTUATORS_FOR_DISPLAY(std::vector<DisplayController>& controllers, std::vector<DisplayActuator>& actuators,
                                int32_t& result);

// MEMBER_ANGLES  Plan angle A (of (dx, dy) from the x axis, -180..180) and
// elevation B (negative for a member rising from I to J) in degrees, and
// the orientation matrix, column by column: rows (cos A cos B, sin A cos B,
// -sin B), (-sin A, cos A, 0), (cos A sin B, sin A sin B, cos B).
void MEMBER_ANGLES(const std::array<float, 3>& xi, const std::array<float, 3>& xj, float& A, float& B,
                   std::array<float, 9>& orientation);

// ROTATION_FROM_ANGLES  Roll P, pitch Q, yaw R in degrees to nine reals,
// column by column; P = 0, Q = B, R = A gives MEMBER_ANGLES' matrix.
void ROTATION_FROM_ANGLES(const float& P, const float& Q, const float& R, std::array<float, 9>& out);

}  // namespace dyn
