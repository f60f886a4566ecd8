#include "dynsolve/core/activecontrol/actuator_display.h"

#include <cmath>
#include <string>

#include "dynsolve/core/activecontrol/control_limits.h"
#include "dynsolve/core/activecontrol/control_setup.h"
#include "dynsolve/core/casefiles/case_files.h"
#include "platform/recio/recio.h"

namespace dyn {

void READ_ACTUATORS_FOR_DISPLAY(std::vector<DisplayController>& controllers, std::vector<DisplayActuator>& actuators,
                                int32_t& result)
{
    controllers.clear();
    actuators.clear();
    ActiveControlCounts n;
    READ_ACT_COUNTS(n, result);
    if (result == 3) result = 2;
    if (result != 0) return;
    // The blocks are read as the solver reads them; the maxima of the count
    // records bound every block, so no row outgrows its table.
    if (CHECK_ACT_COUNTS(n) != 0) {
        result = 2;
        return;
    }
    ActiveControlTables t;
    t.allocate(n);
    std::string path;
    KIND_FILE_PATH(path, KIND_ACT_IN);
    if (!recio::try_open(ACT_FILE_UNIT, path, {recio::Status::Old, recio::Form::Formatted, recio::Access::Read}).ok()) {
        result = 2;
        return;
    }
    for (int32_t c = 1; c <= n.NC; ++c) {
        int32_t status = 0;
        const double no_dt = 0.0;
        READ_CONTROLLER_BLOCK(c, n, t, no_dt, status);
        if (status != 0) {
            result = 3;
            break;
        }
        const ControllerRecord& r = t.controllers(c);
        DisplayController d;
        const int32_t evaluation = r.delay_type;   // header integer 12
        d.setting = {r.kind, t.SemiActiveSetting(2, c), evaluation != 0 ? t.SemiActiveSetting(3, c) : 1, evaluation};
        d.target = float(t.SemiActiveParams(2, 1, c));
        d.delay_time = float(r.delay_time);
        d.actuators = r.n_m;
        controllers.push_back(d);
        for (int32_t k = 1; k <= r.n_m; ++k)
            actuators.push_back({t.ActuatorDef(1, k, c), t.ActuatorDef(2, k, c), t.ActuatorCode(k, c),
                                 float(r.kind) + 0.5f});
    }
    recio::close(ACT_FILE_UNIT);
}

void MEMBER_ANGLES(const std::array<float, 3>& xi, const std::array<float, 3>& xj, float& A, float& B,
                   std::array<float, 9>& orientation)
{
    const float pi = 3.14159265f;
    const float dx = xj[0] - xi[0], dy = xj[1] - xi[1], dz = xj[2] - xi[2];
    if (dy != 0.0f) {
        const float t = std::atan(dx / dy);
        A = (dy > 0.0f ? pi / 2.0f - t : -pi / 2.0f - t) * 180.0f / pi;
    } else {
        A = dx < 0.0f ? 180.0f : 0.0f;
    }
    if (dx == 0.0f && dy == 0.0f) B = dz > 0.0f ? -90.0f : 90.0f;
    else B = -std::atan(dz / std::sqrt(dx * dx + dy * dy)) * 180.0f / pi;
    ROTATION_FROM_ANGLES(0.0f, B, A, orientation);
}

void ROTATION_FROM_ANGLES(const float& P, const float& Q, const float& R, std::array<float, 9>& out)
{
    const float to_rad = 0.0174532f;
    const float sP = std::sin(P * to_rad), cP = std::cos(P * to_rad);
    const float sQ = std::sin(Q * to_rad), cQ = std::cos(Q * to_rad);
    const float sR = std::sin(R * to_rad), cR = std::cos(R * to_rad);
    const float rows[3][3] = {{cR * cQ, sR * cQ, -sQ},
                              {cR * sQ * sP - sR * cP, sR * sQ * sP + cR * cP, cQ * sP},
                              {cR * sQ * cP + sR * sP, sR * sQ * cP - cR * sP, cQ * cP}};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) out[std::size_t(3 * col + row)] = rows[row][col];
}

}  // namespace dyn
