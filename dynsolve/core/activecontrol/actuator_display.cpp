/*
 * Turns the actuators of a case's active control input file into extra members of the display
 * model. Callers run two passes: a count pass that reports how many controllers and members there
 * will be, then a fill pass that reads the file again and writes the members after the existing
 * M0. Both passes go through the same reader, so they number actuators alike while the file is
 * unchanged. The fill pass ends by deriving each new member's local axes from its end node
 * coordinates. A separate helper opens an input file and positions it near its end.
 */
#include "dynsolve/core/activecontrol/actuator_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dynsolve/core/activecontrol/control_limits.h"
#include "dynsolve/core/activecontrol/control_setup.h"
#include "structure/casefiles/case_files.h"
#include "platform/recio/recio.h"

namespace dyn {

void READ_ACTUATORS_FOR_DISPLAY(std::vector<DisplayController>& controllers, std::vector<DisplayActuator>& actuators,
                                int32_t& result)
{
    controllers.clear();
    actuators.clear();
    ActiveControlCounts n;
    READ_ACT_COUNTS(n, result);
    // Folding 3 into 2 keeps 3 free for one meaning on return: a controller block failed, and the
    // lists hold the blocks before it.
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
        // The lists are appended to only after this test, so a failed block adds nothing. Leaving
        // by break rather than return lets the unit be closed below.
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
        // Actuators of all controllers share one flat list in file order. With 2 and 3 actuators,
        // the second controller owns entries 2 to 4, which become members M0+3 to M0+5.
        for (int32_t k = 1; k <= r.n_m; ++k)
            actuators.push_back({t.ActuatorDef(1, k, c), t.ActuatorDef(2, k, c), t.ActuatorCode(k, c),
                                 float(r.kind) + 0.5f});
    }
    recio::close(ACT_FILE_UNIT);
}

void ADD_ACTUATOR_DISPLAY_MEMBERS(int32_t& mode, const int32_t& M0, int32_t& NC, int32_t& total,
                                  disp::DisplayModel& model, std::vector<DisplayController>& controllers)
{
    std::vector<DisplayActuator> actuators;
    int32_t result = 0;
    // The result is not passed on: an unreadable file gives empty lists, so total comes out as M0
    // in either pass.
    READ_ACTUATORS_FOR_DISPLAY(controllers, actuators, result);
    if (mode == 0) {
        // A file that stops inside a block still shows the actuators read
        // before it, as the fill pass will.
        NC = int32_t(controllers.size());
        total = M0 + int32_t(actuators.size());
        for (DisplayController& c : controllers) {
            c.delay_time = 0.0f;
            c.actuators = 0;
        }
        return;
    }
    mode = 1;
    NC = int32_t(controllers.size());
    // The model was sized by the count pass: a file changed in between never
    // writes past it.
    const int32_t last = std::min<int32_t>(M0 + int32_t(actuators.size()), model.display_member_count);
    for (int32_t m = M0 + 1; m <= last; ++m) {
        const DisplayActuator& a = actuators[std::size_t(m - M0 - 1)];
        model.member_nodes(1, m) = a.i_node;
        model.member_nodes(2, m) = a.j_node;
        model.member_element(m) = 0;
        model.member_group(m) = 1;
        model.member_device_code(m) = a.code;
        model.member_device_kind(m) = a.kind_field;
        for (int w = 1; w <= 6; ++w) model.element_display(w, m) = 0;
    }
    // If the model holds fewer than M0 members, last falls below M0; the maximum keeps total from
    // dropping under the members already there.
    total = std::max(last, M0);
    MEMBER_ORIENTATIONS(M0 + 1, last, model);
}

int32_t COUNT_ACTUATOR_MEMBERS(const int32_t& M0)
{
    std::vector<DisplayController> controllers;
    std::vector<DisplayActuator> actuators;
    int32_t result = 0;
    READ_ACTUATORS_FOR_DISPLAY(controllers, actuators, result);
    return M0 + int32_t(actuators.size());
}

void MEMBER_ORIENTATIONS(const int32_t& first, const int32_t& last, disp::DisplayModel& model)
{
    const int32_t nodes = model.node_count;
    for (int32_t m = std::max(first, 1); m <= std::min(last, model.display_member_count); ++m) {
        const int32_t i = model.member_nodes(1, m), j = model.member_nodes(2, m);
        // An end node outside the model keeps the member without axes
        // rather than read past the coordinates.
        if (i < 1 || i > nodes || j < 1 || j > nodes) continue;
        const std::array<float, 3> xi{model.node_xyz(1, i), model.node_xyz(2, i), model.node_xyz(3, i)};
        const std::array<float, 3> xj{model.node_xyz(1, j), model.node_xyz(2, j), model.node_xyz(3, j)};
        float A = 0, B = 0;
        std::array<float, 9> orientation{};
        MEMBER_ANGLES(xi, xj, A, B, orientation);
        for (int w = 1; w <= 9; ++w) model.member_axis_matrix(w, m) = orientation[std::size_t(w - 1)];
    }
}

// Returns 1 when the input flag is not 1, 2 when the file is absent or cannot be opened, and 0
// with the unit left open for the caller to read and close.
int32_t OPEN_ACT_IN_AT_END(const int32_t& kind, const int32_t& unit)
{
    if (CaseFileTable.input_flag(kind) != 1) return 1;
    std::string path;
    KIND_FILE_PATH(path, kind);
    if (!recio::exists(path) || !recio::try_open(unit, path, {recio::Status::Old, recio::Form::Formatted,
                                                             recio::Access::Read}).ok())
        return 2;
    // Counted and read again from the start: the same place as stepping
    // back from the end, without relying on how an end of file is left.
    std::string line;
    long records = 0;
    while (recio::try_read_line(unit, line).ok()) ++records;
    recio::rewind(unit);
    // Of five records three are skipped, so the caller's next read gives the fourth. With two or
    // fewer the file stays at its start.
    for (long k = 0; k < records - 2; ++k)
        if (!recio::try_read_line(unit, line).ok()) break;
    return 0;
}

void MEMBER_ANGLES(const std::array<float, 3>& xi, const std::array<float, 3>& xj, float& A, float& B,
                   std::array<float, 9>& orientation)
{
    const float pi = 3.14159265f;
    const float dx = xj[0] - xi[0], dy = xj[1] - xi[1], dz = xj[2] - xi[2];
    // This branch gives the plan angle in degrees over the full circle: dx = -1, dy = -1 has t =
    // 45 degrees and A = -135. A zero dy is handled apart to avoid the division.
    if (dy != 0.0f) {
        const float t = std::atan(dx / dy);
        A = (dy > 0.0f ? pi / 2.0f - t : -pi / 2.0f - t) * 180.0f / pi;
    } else {
        A = dx < 0.0f ? 180.0f : 0.0f;
    }
    // B is the negated elevation, so a member rising straight up gets -90. Coincident ends also
    // land here and get 90, which still yields a usable set of axes.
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
    // Row one is the member's own direction: Q = -90 gives about (0, 0, 1). With P = 0, as
    // MEMBER_ANGLES passes it, row two is (-sR, cR, 0) and stays horizontal.
    const float rows[3][3] = {{cR * cQ, sR * cQ, -sQ},
                              {cR * sQ * sP - sR * cP, sR * sQ * sP + cR * cP, cQ * sP},
                              {cR * sQ * cP + sR * sP, sR * sQ * cP - cR * sP, cQ * cP}};
    // Stored column by column, so the member direction sits in out[0], out[3] and out[6], not in
    // the first three entries.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) out[std::size_t(3 * col + row)] = rows[row][col];
}

}  // namespace dyn
