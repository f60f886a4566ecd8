// modelwork/store/view_setup.cpp, namespace mw
#include "modelwork/store/view_setup.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "casehub/control_data.h"

namespace mw {

namespace {

// The middle of the range of each axis of mode 2 over count points.
void centre_of(int count, const std::function<std::array<float, 3>(int)>& point, const std::array<int, 3>& modes,
               std::array<float, 3>& centre)
{
    // Without this return the starting limits below would average to 0 and overwrite the caller's
    // centre.
    if (count <= 0) return;
    // The limits start crossed so that the first point replaces both. This holds for coordinates
    // within plus or minus 10000000.
    std::array<float, 3> low{10000000.0f, 10000000.0f, 10000000.0f}, high{-10000000.0f, -10000000.0f, -10000000.0f};
    for (int k = 0; k < count; ++k) {
        const auto p = point(k);
        for (int a = 0; a < 3; ++a) {
            low[std::size_t(a)] = std::min(low[std::size_t(a)], p[std::size_t(a)]);
            high[std::size_t(a)] = std::max(high[std::size_t(a)], p[std::size_t(a)]);
        }
    }
    for (int a = 0; a < 3; ++a)
        centre[std::size_t(a)] = modes[std::size_t(a)] == 2 ? (low[std::size_t(a)] + high[std::size_t(a)]) / 2.0f : 0.0f;
}

// k counts from 0 and must be below grid_count.
std::array<float, 3> grid_point(const ModelStore& s, int k)
{
    const GridNodeRecord& g = s.grid_nodes[std::size_t(k)];
    return {g.base[0] + g.offset[0], g.base[1] + g.offset[1], g.base[2] + g.offset[2]};
}

int grid_count(const ModelStore& s)
{
    // Taking the smaller of the recorded count and the array's length keeps the index inside the
    // array. A count of 0 or less means that there are no grid nodes.
    return std::min<int>(s.counts.grid_node_state, static_cast<int>(s.grid_nodes.size()));
}

}  // namespace

void READ_PERSPECTIVE_CONTROL(const ModelCase& c, PerspectiveSettings& p, int& status, std::string& message)
{
    // Failure is set first, so each early return reports it. The settings are written only after
    // the whole read has succeeded.
    status = 1;
    if (c.readable(KIND_PERSCL) != 1) {
        message = "the perspective control data are not listed for reading";
        return;
    }
    std::array<std::int32_t, 4> ints{};
    std::array<float, 18> reals{};
    const casehub::ControlDataRead r = casehub::read_control_data(project_file_path(c, KIND_PERSCL), ints, reals);
    if (!r.result.ok()) {
        message = r.result.message;
        return;
    }
    for (int a = 0; a < 3; ++a) {
        // Entry 0 of both arrays is skipped. The modes come from integers 1 to 3, the target from
        // reals 1 to 3 and the eye from reals 4 to 6. Any mode other than 2 is stored as 0.
        p.centre_modes[std::size_t(a)] = ints[std::size_t(a + 1)] == 2 ? 2 : 0;
        p.view_target[std::size_t(a)] = reals[std::size_t(a + 1)];
        p.view_eye[std::size_t(a)] = reals[std::size_t(a + 4)];
    }
    p.perspective_scale = reals[7] == 0.0f ? 60.0f : reals[7];
    p.arrow_scale = reals[12];
    status = 0;
}

void MODEL_CENTRE_FROM_NODES(const ModelStore& s, const std::array<int, 3>& modes, std::array<float, 3>& centre)
{
    centre_of(std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size())),
              [&](int k) { return std::array<float, 3>{s.node_array[std::size_t(k)].x, s.node_array[std::size_t(k)].y,
                                                       s.node_array[std::size_t(k)].z}; },
              modes, centre);
}

void GRID_CENTRE_FROM_NODES(const ModelStore& s, const std::array<int, 3>& modes, std::array<float, 3>& centre)
{
    centre_of(grid_count(s), [&](int k) { return grid_point(s, k); }, modes, centre);
}

void VIEW_EXTENT(float& scale, const ModelStore& s, const std::array<float, 3>& centre, const float& unit)
{
    // The distance is taken per axis, not in a straight line: a point 3 away in x and 4 away in y
    // gives d = 4.
    float d = 0.0f;
    auto widen = [&](const std::array<float, 3>& p) {
        for (int a = 0; a < 3; ++a) d = std::max(d, std::fabs(p[std::size_t(a)] - centre[std::size_t(a)]));
    };
    const int grid = grid_count(s);
    const int nodes = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
    // Grid nodes replace the ordinary nodes here instead of adding to them. The centre is the
    // caller's choice, so it should come from the same set of points for the model to fit.
    if (grid > 0) {
        for (int k = 0; k < grid; ++k) widen(grid_point(s, k));
    } else if (nodes > 0) {
        for (int k = 0; k < nodes; ++k)
            widen({s.node_array[std::size_t(k)].x, s.node_array[std::size_t(k)].y, s.node_array[std::size_t(k)].z});
    } else {
        scale = 0.003f;
        return;
    }
    // With d = 200 and unit = 100 the scale is 0.5, which puts the farthest coordinate exactly 100
    // from the centre.
    scale = d != 0.0f ? unit / d : 0.0f;
}

std::string WORK_FILE_PATH_B(const ModelCase& c, int code)
{
    const char* name = nullptr;
    switch (code) {
    case -3: name = "ELEMENT_output"; break;
    case -2: name = "MDoutput"; break;
    case -1: name = "DAMMY.dat"; break;
    case 0: name = "openglcolor.rgb"; break;
    case 1: case 2: case 3: case 4: name = "SOUTPUT"; break;
    case 5: name = "SEOUTPUT"; break;
    case 6: name = "EN_S.dat"; break;
    default: return {};
    }
    // Nothing is inserted between the two parts, so the folder must already end with its
    // separator.
    return c.folder + name;
}

void ACTIVE_FILE_PATHS(const ModelCase& c, const int& mode, const int& kind, std::string& path, std::string& second)
{
    path = project_file_path(c, kind);
    const std::string marks(mode == 3 ? 3 : 2, '_');
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A period before the last slash belongs to a folder name, so "run.1/plain" counts as having
    // no extension and becomes "run.1/plain__".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        // An empty path stays empty, so that the underscores alone never pass for a file name.
        second = path.empty() ? std::string() : path + marks;
        return;
    }
    // The 4 characters include the period itself. A shorter extension is kept whole, because
    // substr stops at the end of the string.
    second = path.substr(0, dot) + marks + path.substr(dot, 4);
}

}  // namespace mw
