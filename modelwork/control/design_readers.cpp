#include "modelwork/control/design_readers.h"

#include <algorithm>
#include <array>
#include <string>
#include <cstdint>
#include <vector>

#include "modelwork/store/node_files.h"
#include "platform/num/array.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/result_case.h"
#include "structure/eigen/mode_tables.h"
#include "structure/model/mass_damping.h"
#include "structure/model/model_records.h"

namespace mw {

dyn::ResultCase eigen_result_files(const ModelCase& c)
{
    dyn::ResultCase r;
    for (int kind : {KIND_MODE_D, KIND_OMEG_D}) {
        const std::string path = project_file_path(c, kind);
        if (c.readable(kind) == 1 && !path.empty()) r.set(kind, path);
    }
    return r;
}

namespace {

inline constexpr int EIGEN_READ_UNIT = 20;

// omeg_d, one table per analysis segment of the eigenvalue run: the
// modes of the tables before its last one (mode_d holds the shapes of
// those segments first, one block per mode, before the last segment's)
// and the circular frequency of mode `mode` in the last table. false when
// the file does not open, no table reads or the last lacks the mode.
bool last_table_mode(const ModelCase& c, int mode, int& before, float& omega)
{
    int status = 0;
    OPEN_PROJECT_FILE(c, KIND_OMEG_D, EIGEN_READ_UNIT, status);
    if (status != 0) return false;
    std::vector<int> counts;
    bool found = false;
    std::string line;
    while (recio::try_read_line(EIGEN_READ_UNIT, line).ok()) {
        int32_t n = 0, k = 0;
        if (!recio::try_read_string(line, "(2I6)", n, k).ok() || n < 0) break;
        counts.push_back(n);
        found = false;
        bool whole = recio::try_read_line(EIGEN_READ_UNIT, line).ok();   // the heading
        for (int32_t i = 0; i < n && whole; ++i) {
            whole = recio::try_read_line(EIGEN_READ_UNIT, line).ok();
            int32_t number = 0;
            std::array<float, 6> v{};
            if (whole && recio::try_read_string(line, "*", number, v).ok() && number == mode && !found) {
                omega = v[0];
                found = true;
            }
        }
        if (!whole) break;
    }
    recio::try_close(EIGEN_READ_UNIT);
    if (counts.empty() || !found) return false;
    before = 0;
    for (std::size_t t = 0; t + 1 < counts.size(); ++t) before += counts[t];
    return true;
}

// The translations of mode block `block` (1..) of mode_d, node_count
// lines a block after its title line; false on a short or damaged file.
bool read_mode_block(const ModelCase& c, int block, int node_count, std::span<float> shape)
{
    int status = 0;
    OPEN_PROJECT_FILE(c, KIND_MODE_D, EIGEN_READ_UNIT, status);
    if (status != 0) return false;
    std::string title;
    bool ok = true;
    for (int b = 1; b <= block && ok; ++b) {
        ok = recio::try_read_line(EIGEN_READ_UNIT, title).ok();
        for (int k = 0; k < node_count && ok; ++k) {
            int32_t node = 0;
            std::array<float, 3> v{};
            ok = recio::try_read(EIGEN_READ_UNIT, "(I5,3F10.5)", node, v).ok();
            if (ok && b == block) std::copy(v.begin(), v.end(), shape.begin() + std::ptrdiff_t(3 * k));
        }
    }
    recio::try_close(EIGEN_READ_UNIT);
    return ok;
}

}  // namespace

bool read_segment_mode(const ModelCase& c, int mode, int node_count, std::span<float> shape, float& omega)
{
    float w = 0.0f;
    int before = 0;
    if (mode < 1 || node_count < 0 || shape.size() < 3 * std::size_t(node_count) || !last_table_mode(c, mode, before, w))
        return false;
    if (!read_mode_block(c, before + mode, node_count, shape)) return false;
    omega = w;
    return true;
}

void READ_EIGEN_MODE(const ModelCase& c, const int& form, std::span<float> shape, int& nodes, float& omega,
                     int& mode, int& status)
{
    const dyn::ResultCase files = eigen_result_files(c);
    int modes = 0, first_nodes = 0, last_nodes = 0, read = -1;
    dyn::READ_MODE_COUNTS(files, modes, first_nodes, last_nodes, read);
    if (form == 0) {
        if (c.readable(KIND_OMEG_D) != 1 || read != 0) {
            status = 2;
            return;
        }
        if (c.readable(KIND_MODE_D) != 1) {
            status = 1;
            return;
        }
        mode = modes;
        nodes = first_nodes;
        status = modes > 0 ? 0 : 1;
        return;
    }
    status = 2;
    if (read != 0) return;
    // The callers size the shape from the header's node count; a last table
    // with more nodes would read past it.
    if (last_nodes < 0 || last_nodes > first_nodes || shape.size() < 3 * std::size_t(last_nodes)) return;
    // The frequency is that of the last table, the segment of the second
    // weights the masses are read from; the shape must be that segment's
    // too, behind the blocks of the segments before it.
    if (files.flag(KIND_MODE_D) != 1) {
        status = 1;
        return;
    }
    float w = 0.0f;
    if (!read_segment_mode(c, mode, last_nodes, shape, w)) return;
    nodes = last_nodes;
    omega = w;
    status = 0;
}

void READ_NODE_MASSES(const ModelCase& c, int& status, int& nodes, std::span<float> mass, float& total)
{
    const bool count_form = status == 0;
    if (!count_form) {
        const std::size_t n = std::min(std::size_t(std::max(nodes, 0)), mass.size());
        std::fill(mass.begin(), mass.begin() + std::ptrdiff_t(n), 0.0f);
    }
    int opened = 0;
    OPEN_PROJECT_FILE(c, KIND_MASS, MASS_READ_UNIT, opened);
    if (opened != 0) {
        status = count_form ? 1 : opened;
        return;
    }
    if (count_form) {
        int32_t count = 0;
        const recio::Result r = recio::try_read(MASS_READ_UNIT, "*", count);
        recio::try_close(MASS_READ_UNIT);
        status = 0;
        if (r.ok()) nodes = count;
        else if (!r.end()) status = 1;
        return;
    }
    // The solver's reader, over as many nodes as the arrays hold: a node
    // outside them is refused there, never stored.
    const int n = int(std::min(std::size_t(std::max(nodes, 0)), mass.size()));
    std::vector<dyn::NodeData> node_data(static_cast<std::size_t>(n));
    dyn::ParameterC p;
    p.node = n;
    int error = 0;
    dyn::Get_mass(error, Vec1<dyn::NodeData>(node_data), p);
    recio::try_close(MASS_READ_UNIT);
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        const double m2 = node_data[std::size_t(k)].node_mass(2);
        mass[std::size_t(k)] = float(m2);
        sum += m2 * 980.0;
    }
    total = float(sum);
    status = error == 0 ? 0 : 1;
}

void MODAL_MASS_AND_PARTICIPATION(int& status, std::span<float> shape, const int& nodes,
                                  std::span<const float> mass, float& modal_mass, const int& damper_node,
                                  const int& direction, float& participation, const int& excitation_type,
                                  const int& excitation_node, const int& excitation_direction)
{
    status = 1;
    const auto slot = [](int node, int d) { return std::size_t(3 * (node - 1) + d - 1); };
    if (nodes < 1 || shape.size() < 3 * std::size_t(nodes) || mass.size() < std::size_t(nodes)) return;
    if (damper_node < 1 || damper_node > nodes || direction < 1 || direction > 3) return;
    if (excitation_type == 0 && (excitation_node < 1 || excitation_node > nodes || excitation_direction < 1 ||
                                 excitation_direction > 3))
        return;
    const float a = shape[slot(damper_node, direction)];
    if (a == 0.0f) return;
    const double factor = 1.0 / double(a);
    for (std::size_t i = 0; i < 3 * std::size_t(nodes); ++i) shape[i] = float(double(shape[i]) * factor);
    double M = 0.0, sum = 0.0;
    for (int k = 1; k <= nodes; ++k) {
        const float s = shape[slot(k, direction)];
        const float m = mass[std::size_t(k - 1)];
        M += double(m * s * s);
        sum += double(m * s);
    }
    modal_mass = float(M);
    participation = excitation_type == 0 ? shape[slot(excitation_node, excitation_direction)] : float(sum);
    status = 0;
}

DesignCounts read_design_counts(const ModelCase& c)
{
    DesignCounts r;
    int status = 0, count = 0;
    float total = 0;
    READ_NODE_MASSES(c, status, count, {}, total);
    if (status != 0 || count == 0) {
        r.message = "質量ファイルが読めないか、もしくは、節点数がゼロとなっている。";
        return r;
    }
    float w = 0;
    READ_EIGEN_MODE(c, 0, {}, r.nodes, w, r.modes, status);
    if (status == 1) r.message = "モードファイルが読めない。先に固有値解析を実施してください";
    else if (status != 0) r.message = "振動数ファイルが読めない。先に固有値解析を実施してください";
    return r;
}

bool read_design_mode(const ModelCase& c, int nodes, int mode, DesignMode& out)
{
    if (nodes < 1) return false;
    out.mass.assign(std::size_t(nodes) + 100, 0.0f);
    out.shape.assign(3 * std::size_t(nodes) + 100, 0.0f);
    int n = nodes, status = 1;
    READ_NODE_MASSES(c, status, n, out.mass, out.total);
    int chosen = mode, read_nodes = 0, eigen_status = 0;
    READ_EIGEN_MODE(c, 1, out.shape, read_nodes, out.omega, chosen, eigen_status);
    return eigen_status == 0;
}

}  // namespace mw
