/*
 * Turns the sensors and active controllers marked in the model, together with the modes of an
 * eigenvalue run, into a reduced-order model written as a text file for controller design.
 * BUILD_CONTROLLER_LISTS reads the marks into ControlPoints and STORE_CONTROL_SETUP writes them
 * back; RENUMBER_BRACE_LAYERS and the group and j-end tables order the braces.
 * WRITE_REDUCED_ORDER_MODEL then checks the request, reads and normalises the modes, builds the
 * matrices and writes the records. The steps share one log unit, opened by CHECK_EIGEN_FILE after
 * it has read the mode file's header; without an open log the lines are dropped and the work goes
 * on. Matrices are held by columns and written out row by row.
 */
#include "modelwork/control/control_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "casehub/file_kinds.h"
#include "modelwork/control/design_log.h"
#include "modelwork/control/design_readers.h"
#include "modelwork/control/reduced_order.h"
#include "modelwork/control/text_file.h"
#include "modelwork/control/virtual_node.h"
#include "modelwork/store/view_setup.h"
#include "platform/recio/recio.h"
#include "structure/eigen/mode_tables.h"

namespace mw {

namespace {

// Both uses share unit 20, so CHECK_EIGEN_FILE has to close the unit on each path after a
// successful open, before the design file can take it.
constexpr int CHECK_UNIT = 20;
constexpr int DESIGN_UNIT = 20;
// Members of element 0 carrying this group number are taken as controllers by
// BUILD_CONTROLLER_LISTS.
constexpr int ACTUATOR_GROUP = 99;

bool log_open() { return recio::opened(ACTIVE_LOG_UNIT); }

void log_line(const std::string& line)
{
    if (!log_open()) return;
    try {
        recio::write(ACTIVE_LOG_UNIT, "(A)", line);
    } catch (const recio::Error&) {
        // The log is for reading along; a full disk does not stop the design.
    }
}

void log_close()
{
    if (log_open()) recio::try_close(ACTIVE_LOG_UNIT);
}

// Values of one row joined by commas, each in its own edit descriptor.
template <class T> std::string row(std::span<const T> values, const char* fmt)
{
    // Callers name T explicitly because a vector argument does not let the compiler deduce the
    // element type of a span. The values 1 and 2 in (I3) become "  1,  2", with no comma at the
    // end.
    std::string r;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) r += ',';
        r += recio::format(fmt, values[i]);
    }
    return r;
}

// Row `i` (0-based) of a matrix of `rows` rows and `cols` columns held by
// columns.
std::vector<double> matrix_row(const std::vector<double>& a, std::size_t rows, std::size_t cols, std::size_t i)
{
    std::vector<double> r(cols);
    for (std::size_t j = 0; j < cols; ++j) r[j] = a[j * rows + i];
    return r;
}

// Appends one record for each matrix row, so a c x m matrix becomes c records of m values although
// its storage runs down the columns.
void add_matrix(std::vector<std::string>& out, const std::vector<double>& a, std::size_t rows, std::size_t cols,
                const char* fmt)
{
    for (std::size_t i = 0; i < rows; ++i) {
        const std::vector<double> v = matrix_row(a, rows, cols, i);
        out.push_back(row<double>(v, fmt));
    }
}

template <class T, class F> std::vector<T> column_of(const std::vector<ControllerEntry>& c, F f)
{
    std::vector<T> v;
    for (const ControllerEntry& e : c) v.push_back(T(f(e)));
    return v;
}

float node_z(const ModelStore& s, int node)
{
    // The count and the array size can differ, so the smaller one is the limit, here and in the
    // other functions that walk the store. A node number off the model gets height 0 instead of an
    // access past the array.
    const int nodes = std::min<int>(s.counts.n_node, int(s.node_array.size()));
    return node >= 1 && node <= nodes ? s.node_array[std::size_t(node - 1)].z : 0.0f;
}

}  // namespace

void CHECK_EIGEN_FILE(const ModelCase& c, const int& kind, int& result, int& first, int& second)
{
    // The range test stands first so that readable is not asked about a kind outside
    // 1..KIND_COUNT. Result 1 means the kind is not available in the case, 2 that its file cannot
    // be found, opened or read, and 0 that it can be used.
    if (kind < 1 || kind > casehub::KIND_COUNT || c.readable(kind) != 1) {
        result = 1;
        return;
    }
    const std::string path = project_file_path(c, kind);
    if (path.empty() || !recio::exists(path) ||
        !recio::try_open(CHECK_UNIT, path, {recio::Status::Old, recio::Form::Formatted, recio::Access::Read}).ok()) {
        result = 2;
        return;
    }
    // For the other kinds, being able to open the file is enough, and first and second keep the
    // caller's values.
    if (kind != KIND_OMEG_D) {
        recio::try_close(CHECK_UNIT);
        result = 0;
        return;
    }
    // Two integers of six columns each: "    12   345" gives 12 and 345. They reach first and
    // second only after the read has succeeded.
    int modes = 0, nodes = 0;
    const bool read = recio::try_read(CHECK_UNIT, "(2I6)", modes, nodes).ok();
    recio::try_close(CHECK_UNIT);
    if (!read) {
        result = 2;
        return;
    }
    first = modes;
    second = nodes;
    result = 0;
    // A log may still be open from an earlier run that ended without closing it, so the unit is
    // freed before it is opened again. Status Replace starts an empty log. The outcome of the open
    // is not tested, because log_line asks each time whether the unit is open.
    log_close();
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::try_open(ACTIVE_LOG_UNIT, c.folder + "ACTOUTPUT", o);
}

void BUILD_CONTROLLER_LISTS(const ModelStore& s, ControlPoints& points, int& status)
{
    points = ControlPoints{};
    status = 0;
    const int nodes = std::min<int>(s.counts.n_node, int(s.node_array.size()));
    for (int k = 1; k <= nodes; ++k)
        for (int d = 1; d <= 3; ++d) {
            // A non-zero word marks a sensor in direction d, and its value is the sensor's kind.
            // One node can therefore give up to three rows, listed by node and then by direction.
            const int word = s.node_array[std::size_t(k - 1)].sensor[d - 1];
            if (word == 0) continue;
            // A full table sets status 1 but keeps the rows already found. With more sensors than
            // CONTROL_TABLE_ROWS, those of the lowest node numbers remain; the controllers below
            // are cut in the same way.
            if (int(points.sensors.size()) == CONTROL_TABLE_ROWS) {
                status = 1;
                continue;
            }
            points.sensors.push_back({k, d, word});
        }
    const int members = std::min<int>(s.counts.n_member, int(s.member_array.size()));
    for (int k = 1; k <= members; ++k) {
        const MemberRecord& r = s.member_array[std::size_t(k - 1)];
        if (r.element != 0 || r.group != ACTUATOR_GROUP || r.state == -1) continue;
        if (int(points.controllers.size()) == CONTROL_TABLE_ROWS) {
            status = 1;
            continue;
        }
        // Word 10 holds the serial number as a real: 2.9999 is 3.
        points.controllers.push_back(
            {r.i_node, r.j_node, r.word7, k, r.stress_output, r.elastic, int(r.rigid_zone[0] + 0.1f)});
        // angles and member_codes run parallel to controllers, one value for each row.
        // WRITE_REDUCED_ORDER_MODEL refuses lists whose lengths differ.
        points.angles.push_back(r.rotation);
        points.member_codes.push_back(r.code);
    }
}

bool STORE_CONTROL_SETUP(const ControlPoints& points, ModelStore& s)
{
    bool all = true;
    const int nodes = std::min<int>(s.counts.n_node, int(s.node_array.size()));
    const int members = std::min<int>(s.counts.n_member, int(s.member_array.size()));
    // All listed nodes are cleared before any kind is stored. For a node with rows in directions 1
    // and 3, clearing and storing in a single pass would wipe direction 1 when the second row came
    // up. Nodes that are not listed keep their words.
    for (const SensorEntry& e : points.sensors) {
        if (e.node < 1 || e.node > nodes) {
            all = false;
            continue;
        }
        NodeRecord& n = s.node_array[std::size_t(e.node - 1)];
        std::fill(std::begin(n.sensor), std::end(n.sensor), 0);
    }
    for (const SensorEntry& e : points.sensors)
        if (e.node >= 1 && e.node <= nodes && e.direction >= 1 && e.direction <= 3)
            s.node_array[std::size_t(e.node - 1)].sensor[e.direction - 1] = e.kind;
    for (std::size_t i = 0; i < points.controllers.size(); ++i) {
        const ControllerEntry& e = points.controllers[i];
        // A row that points off the model makes the result false, but the remaining rows are still
        // stored.
        if (e.member < 1 || e.member > members) {
            all = false;
            continue;
        }
        // On a controller member these words carry control data: stress_output the kind, word7 the
        // force direction, elastic the group and the first rigid_zone value the layer. They must
        // match what BUILD_CONTROLLER_LISTS reads, or the setup will not survive being stored and
        // read again.
        MemberRecord& m = s.member_array[std::size_t(e.member - 1)];
        m.stress_output = e.kind;
        m.word7 = e.direction;
        m.i_node = e.i_node;
        m.j_node = e.j_node;
        if (i < points.angles.size()) m.rotation = points.angles[i];
        m.elastic = e.group;
        m.rigid_zone[0] = float(e.layer);
    }
    return all;
}

void RENUMBER_BRACE_LAYERS(std::vector<ControllerEntry>& controllers, const ModelStore& s)
{
    int G = 0;
    for (const ControllerEntry& e : controllers) G = std::max(G, e.group);
    // Without any group the layers are left as they came in.
    if (G <= 0) return;
    std::vector<int> count(std::size_t(G) + 1, 0);
    // First a running number within each group in table order, and 0 for ungrouped rows. A group
    // with a single controller keeps this number, 1; larger groups are numbered again by height
    // below.
    for (ControllerEntry& e : controllers) e.layer = e.group > 0 ? ++count[std::size_t(e.group)] : 0;
    const auto mid = [&](const ControllerEntry& e) { return (node_z(s, e.i_node) + node_z(s, e.j_node)) / 2.0f; };
    for (int g = 1; g <= G; ++g) {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < controllers.size(); ++i)
            if (controllers[i].group == g) rows.push_back(i);
        if (rows.size() < 2) continue;
        // Highest mid-height first; of equal heights the earlier row.
        for (std::size_t p = 0; p + 1 < rows.size(); ++p) {
            std::size_t best = p;
            for (std::size_t q = p + 1; q < rows.size(); ++q)
                if (mid(controllers[rows[q]]) > mid(controllers[rows[best]])) best = q;
            std::swap(rows[p], rows[best]);
        }
        int layer = 1;
        controllers[rows[0]].layer = 1;
        for (std::size_t p = 1; p < rows.size(); ++p) {
            const ControllerEntry& before = controllers[rows[p - 1]];
            const float z = mid(controllers[rows[p]]);
            const float zi = node_z(s, before.i_node), zj = node_z(s, before.j_node);
            // A brace shares the layer of the one before it when its mid-height lies strictly
            // between that brace's ends. Two braces from 300 to 600 and one from 0 to 300 have
            // mid-heights 450, 450 and 150, giving layers 1, 1 and 2. When the brace before is
            // level, nothing lies between its ends and a new layer starts. The layer grows by at
            // most one a row, so it never exceeds the group's count, which BUILD_JEND_TABLES
            // requires.
            const bool same = z > std::min(zi, zj) && z < std::max(zi, zj);
            if (!same) ++layer;
            controllers[rows[p]].layer = layer;
        }
    }
}

GroupTable CONTROLLER_GROUP_TABLE(const std::vector<ControllerEntry>& controllers, std::vector<std::string>& listing)
{
    GroupTable t;
    for (const ControllerEntry& e : controllers) t.G = std::max(t.G, e.group);
    listing.push_back("最大グループ番号=" + recio::format("(2I4)", int32_t(t.G), int32_t(controllers.size())));
    // Slot 0 is for ungrouped controllers, so that group numbers index the tables directly.
    const std::size_t groups = std::size_t(t.G) + 1;
    t.count.assign(groups, 0);
    t.lowest.assign(groups, 0);
    t.same.assign(groups, 0);
    // With no groups, the tables keep their single zero slot and the listing stops after its first
    // line.
    if (t.G == 0) return t;
    for (const ControllerEntry& e : controllers) {
        // A negative group must not become an index: converted to size_t it would be far past the
        // end.
        if (e.group < 0) continue;
        const std::size_t g = std::size_t(e.group);
        ++t.count[g];
        // Layers count downward from the top, so the largest layer number is the lowest layer.
        t.lowest[g] = std::max(t.lowest[g], e.layer);
    }
    // A second pass is needed because lowest is final only after all rows have been seen. Layers
    // 1, 1, 2, 2, 2 in one group give count 5, lowest 2 and same 3.
    for (const ControllerEntry& e : controllers)
        if (e.group > 0 && e.layer == t.lowest[std::size_t(e.group)]) ++t.same[std::size_t(e.group)];
    // The largest lowest-layer count over all groups; ungrouped controllers do not enter it.
    for (int g = 1; g <= t.G; ++g) t.K = std::max(t.K, t.same[std::size_t(g)]);
    listing.push_back("");
    listing.push_back("グループごとの制御器数");
    listing.push_back("グループ番号　制御器数   最下層通り番号 最下層同一層制御器数");
    for (int g = 1; g <= t.G; ++g) {
        const std::size_t i = std::size_t(g);
        listing.push_back(recio::format("(4I12)", int32_t(g), int32_t(t.count[i]), int32_t(t.lowest[i]), int32_t(t.same[i])));
    }
    listing.push_back("全グループにおける最下層の最大同層数" + recio::format("(I4)", int32_t(t.K)));
    return t;
}

std::vector<double> CONTROL_FORCE_DIRECTIONS(const std::vector<const float*>& A, const std::vector<float>& angles,
                                             const std::vector<int>& directions, std::vector<std::string>& log)
{
    const std::size_t m = A.size();
    // Three values for each controller, stored one controller after another. A controller without
    // an angle or direction would keep zeros.
    std::vector<double> R_mc(3 * m, 0.0);
    const auto rows = [&](const auto& M) {
        for (int j = 0; j < 3; ++j)
            log.push_back(recio::format("(I3,3F12.4)", int32_t(j + 1), double(M[j][0]), double(M[j][1]), double(M[j][2])));
    };
    for (std::size_t i = 0; i < m && i < angles.size() && i < directions.size(); ++i) {
        const float a = angles[i] * 3.1415926f / 180.0f;
        const float ca = std::cos(a), sa = std::sin(a);
        // The turn about the first (member) axis; 0 - sin keeps a zero angle's entry +0.
        const float R[3][3] = {{1, 0, 0}, {0, ca, sa}, {0, 0.0f - sa, ca}};
        double Ad[3][3], P[3][3];
        // The member's matrix comes as nine floats row by row and is widened here, so the product
        // is summed in double.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) Ad[r][k] = double(A[i][3 * r + k]);
        // P = A R turns the member's local axes about the first one. With A the identity and an
        // angle of 90 degrees, direction 2 becomes (0, 0, -1) and direction 3 becomes (0, 1, 0),
        // apart from rounding. Direction 1 is the member axis itself, so the angle does not change
        // it.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                double sum = 0.0;
                for (int j = 0; j < 3; ++j) sum += Ad[r][j] * double(R[j][k]);
                P[r][k] = sum;
            }
        // The code 1..3 picks a column of P. WRITE_REDUCED_ORDER_MODEL has already refused other
        // codes, so the clamp only guards the index for other callers.
        const int d = std::clamp(directions[i], 1, 3) - 1;
        for (int r = 0; r < 3; ++r) R_mc[3 * i + std::size_t(r)] = P[r][d];
        log.push_back("");
        log.push_back("");
        log.push_back("回転行列:制御器番号" + recio::format("(I4)", int32_t(i + 1)));
        log.push_back("");
        log.push_back("軸方向回転:回転角度(度)" + recio::format("(F12.4)", double(angles[i])));
        rows(R);
        log.push_back("");
        log.push_back("部材回転  :");
        rows(Ad);
        log.push_back("");
        log.push_back("制御力方向:");
        rows(P);
    }
    log.push_back("");
    log.push_back("");
    log.push_back("制御力の3次元方向:制御器数" + recio::format("(I4)", int32_t(m)));
    for (std::size_t i = 0; i < m; ++i)
        log.push_back(recio::format("(I3,3F12.4)", int32_t(i + 1), R_mc[3 * i], R_mc[3 * i + 1], R_mc[3 * i + 2]));
    return R_mc;
}

BraceTables BUILD_JEND_TABLES(const std::vector<ControllerEntry>& controllers, int& status,
                              std::vector<std::string>& log)
{
    const std::size_t m = controllers.size();
    // Needed only for the call; its lines are not passed on. WRITE_REDUCED_ORDER_MODEL makes the
    // group listing itself.
    std::vector<std::string> listing;
    const GroupTable groups = CONTROLLER_GROUP_TABLE(controllers, listing);
    const int G = groups.G;
    const std::vector<int>& count = groups.count;
    const std::vector<int>& lowest = groups.lowest;
    // Failure is the preset, so the early return below hands back empty tables with status 1.
    status = 1;
    // Layers must lie in 1..count of their group. The ordering loop further down visits only those
    // layers, so a controller with layer 0 or a larger number would be missing from order.
    for (const ControllerEntry& e : controllers)
        if (e.group > 0 && (e.layer < 1 || e.layer > count[std::size_t(e.group)])) return {};
    BraceTables t;
    t.same.assign(m, 0);
    t.jcount.assign(m, 0);
    t.jlist.assign(m, {});
    std::vector<std::vector<int>> bottom(count.size());
    for (std::size_t i = 0; i < m; ++i) {
        const ControllerEntry& e = controllers[i];
        if (e.group <= 0) continue;
        // Controller numbers in the tables are 1-based, hence the + 1 here and the - 1 where they
        // are used as indexes.
        if (e.layer == lowest[std::size_t(e.group)]) bottom[std::size_t(e.group)].push_back(int(i) + 1);
        // Counts the controller itself too, so a grouped controller has at least 1. Ungrouped ones
        // skip this line and keep 0, which INDEPENDENT_BRACE_INPUT_MATRIX treats as no sharing.
        for (const ControllerEntry& o : controllers) t.same[i] += o.group == e.group && o.layer == e.layer;
    }
    for (std::size_t i = 0; i < m; ++i) {
        const ControllerEntry& e = controllers[i];
        if (e.group <= 0 || e.layer == lowest[std::size_t(e.group)]) continue;
        // A brace above the lowest layer refers to all the braces of its group's lowest layer; the
        // lowest layer itself and ungrouped controllers get an empty list. Controllers 1, 2 and 3
        // in one group with layers 1, 1 and 2 give same = 2, 2, 1 and lists {3}, {3} and {}.
        t.jlist[i] = bottom[std::size_t(e.group)];
        t.jcount[i] = int(t.jlist[i].size());
    }
    // Control order: ungrouped controllers first, then group by group from the top layer down,
    // with table order inside a layer.
    for (std::size_t i = 0; i < m; ++i)
        if (controllers[i].group <= 0) t.order.push_back(int(i) + 1);
    for (int g = 1; g <= G; ++g)
        for (int layer = 1; layer <= count[std::size_t(g)]; ++layer)
            for (std::size_t i = 0; i < m; ++i)
                if (controllers[i].group == g && controllers[i].layer == layer) t.order.push_back(int(i) + 1);

    const auto i4 = [](const std::vector<int>& values) {
        std::string line;
        for (int v : values) line += recio::format("(I4)", int32_t(v));
        return line;
    };
    // Each group's lowest layer, the ungrouped ones first as group 0.
    if (std::any_of(controllers.begin(), controllers.end(), [](const ControllerEntry& e) { return e.group <= 0; }))
        log.push_back("グループ番号=" + recio::format("(I4)", int32_t(0)) + "  最下層の同一層数=" +
                      recio::format("(I4)", int32_t(0)) + ":");
    for (int g = 1; g <= G; ++g) {
        const std::vector<int>& list = bottom[std::size_t(g)];
        if (count[std::size_t(g)] == 0) continue;
        log.push_back("グループ番号=" + recio::format("(I4)", int32_t(g)) + "  最下層の同一層数=" +
                      recio::format("(I4)", int32_t(list.size())) + ":" + i4(list));
    }
    log.push_back("  グループ別各層の同一層数");
    // At most 100 counts go on one line; std::min ends the last slice at m.
    for (std::size_t from = 0; from < m; from += 100)
        log.push_back(i4(std::vector<int>(t.same.begin() + std::ptrdiff_t(from),
                                          t.same.begin() + std::ptrdiff_t(std::min(m, from + 100)))));
    std::vector<int> numbers(m);
    for (std::size_t i = 0; i < m; ++i) numbers[i] = int(i) + 1;
    log.push_back("制御器番号：   " + i4(numbers));
    log.push_back("j端制御器番号：" + i4(t.order));
    log.push_back("各制御器のj端情報 ");
    log.push_back("制御器番号   j端数 ：j端制御器番号");
    for (std::size_t i = 0; i < m; ++i)
        log.push_back(recio::format("(2I10)", int32_t(i + 1), int32_t(t.jcount[i])) + ":" + i4(t.jlist[i]));
    status = 0;
    return t;
}

std::vector<double> INDEPENDENT_BRACE_INPUT_MATRIX(const std::vector<double>& phi, int c, int nodes,
                                                   const std::vector<ControllerEntry>& controllers,
                                                   const std::vector<double>& R_mc, const BraceTables& t,
                                                   int& status)
{
    status = 1;
    const std::size_t m = controllers.size(), rows = 3 * std::size_t(std::max(nodes, 0));
    // phi must hold c columns of three values for each node, and the tables one entry for each
    // controller. These tests come before any indexing; a mismatch returns an empty matrix with
    // status 1.
    if (c < 0 || phi.size() != rows * std::size_t(c) || R_mc.size() != 3 * m || t.same.size() != m ||
        t.jcount.size() != m || t.jlist.size() != m)
        return {};
    const auto on_node = [&](int node) { return node >= 1 && node <= nodes; };
    for (std::size_t i = 0; i < m; ++i) {
        if (!on_node(controllers[i].i_node) || !on_node(controllers[i].j_node)) return {};
        // Only the list entries are checked here. The i-end nodes of the controllers they name are
        // covered because this loop visits each controller.
        for (int r : t.jlist[i])
            if (r < 1 || std::size_t(r) > m) return {};
    }
    // phi_k(node) . e of controller r (0-based).
    const auto dot = [&](std::size_t k, int node, std::size_t r) {
        double sum = 0;
        // Projects the mode's three displacements at the node onto the force direction of
        // controller r.
        for (std::size_t d = 0; d < 3; ++d) sum += phi[k * rows + 3 * std::size_t(node - 1) + d] * R_mc[3 * r + d];
        return sum;
    };
    std::vector<double> K_B(std::size_t(c) * m, 0.0);
    for (std::size_t i = 0; i < m; ++i) {
        const ControllerEntry& e = controllers[i];
        const int S = t.same[i], J = t.jcount[i];
        // The braces of one layer share the force: with S = 2, the term of the j end counts half.
        const double share = S != 0 ? double(float(S)) : 1.0;
        for (std::size_t k = 0; k < std::size_t(c); ++k) {
            double v = dot(k, e.j_node, i) / share;
            if (J == 0) {
                // On the lowest layer, or without a group, the brace pushes back on its own i end
                // with the same share as at its j end.
                v -= dot(k, e.i_node, i) / share;
            } else {
                // Higher braces put their reaction on the i ends of the lowest layer, each along
                // that lower brace's own direction. With S = 2 and J = 3 each of the three terms
                // is divided by 6, so together they carry the same half as the j end.
                const double split = double(float(S != 0 ? J * S : J));
                for (int r : t.jlist[i]) v -= dot(k, controllers[std::size_t(r - 1)].i_node, std::size_t(r - 1)) / split;
            }
            K_B[i * std::size_t(c) + k] = v;
        }
    }
    status = 0;
    return K_B;
}

std::vector<std::string> design_data_records(const ReducedOrderRequest& r, const ControlPoints& p,
                                             const ReducedOrderModel& m)
{
    std::vector<std::string> out;
    const std::size_t c = std::size_t(r.c), s = std::size_t(r.s), nm = std::size_t(r.m);
    const std::size_t q = std::size_t(r.q), n = std::size_t(r.n);
    // 1: the name with a comma after its last non-blank character.
    std::string name = r.name.substr(0, 60);
    // Padding to 60 columns fixes the record's length before the comma is set. "ABC" becomes
    // "ABC," followed by blanks, an empty name gets its comma in column 60, and a name whose last
    // character stands in column 60 goes without one.
    name.resize(60, ' ');
    const std::size_t last = name.find_last_not_of(' ');
    if (last == std::string::npos) name[59] = ',';
    else if (last < 59) name[last + 1] = ',';
    out.push_back(name);
    // 2: the header.
    out.push_back("x11 c s m q,x2");
    const int32_t header[6] = {r.code, r.c, r.s, r.m, r.fifth, r.auxiliary};
    out.push_back(row<int32_t>(header, "(I3)"));
    // 3: the adopted modes.
    out.push_back("Cmode(c),   " + recio::format("(I4)", r.c));
    const std::vector<int32_t> modes(r.modes.begin(), r.modes.end());
    out.push_back(row<int32_t>(modes, "(I6)"));
    // 4: the control-input matrix.
    out.push_back("K_B(cxm)," + recio::format("(2I6)", r.c, r.m));
    add_matrix(out, m.K_B, c, nm, "(F16.6)");
    // 5: the outputs observe the first q state variables.
    out.push_back("K_C(qxn),  " + recio::format("(2I6)", r.q, r.n));
    // q rows and n columns held by columns, so element (i, i) is at i * q + i. With q = 2 and n =
    // 4 the rows are 1, 0, 0, 0 and 0, 1, 0, 0.
    std::vector<double> K_C(q * n, 0.0);
    for (std::size_t i = 0; i < q && i < n; ++i) K_C[i * q + i] = 1.0;
    add_matrix(out, K_C, q, n, "(F16.6)");
    // 6, 7: the state equation's terms.
    out.push_back("d1:Kc(cxc), " + recio::format("(I4)", r.c));
    add_matrix(out, m.Kc, c, c, "(F16.6)");
    out.push_back("d2:Cc(cxc),  " + recio::format("(I4)", r.c));
    add_matrix(out, m.Cc, c, c, "(F16.6)");
    // 8, 9: the sensors' mode values and the force directions.
    out.push_back("a:Phi_s(cxs)," + recio::format("(2I4)", r.c, r.s));
    add_matrix(out, m.Phi_s, c, s, "(1PE16.8)");
    out.push_back("f:R_mc(3xm)," + recio::format("(I4)", r.m));
    add_matrix(out, m.R_mc, 3, nm, "(1PE16.8)");
    // 10: the sensors.
    out.push_back("m_sensor(ixs),    " + recio::format("(I6)", r.s));
    std::vector<int32_t> sn, sd, sk;
    // Sensors are written as three records, the nodes, the directions and the kinds, and not as
    // one record for each sensor.
    for (const SensorEntry& e : p.sensors) sn.push_back(e.node), sd.push_back(e.direction), sk.push_back(e.kind);
    for (const auto* v : {&sn, &sd, &sk}) out.push_back(row<int32_t>(*v, "(I6)"));
    // 11: the controllers.
    const auto& k = p.controllers;
    out.push_back("m_control(ixm)," + recio::format("(I6)", r.m));
    out.push_back(row<int32_t>(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.i_node; }), "(I6)"));
    out.push_back(row<int32_t>(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.j_node; }), "(I6)"));
    out.push_back(row<int32_t>(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.direction; }), "(I6)"));
    const std::vector<float> angles(p.angles.begin(), p.angles.end());
    out.push_back(row<float>(angles, "(F12.4)"));
    const std::vector<int32_t> codes(p.member_codes.begin(), p.member_codes.end());
    out.push_back(row<int32_t>(codes, "(I12)"));
    // 12: groups, layers, the control order (table order) and the
    // same-layer counts, which only the independent brace sets.
    out.push_back("Group number of Active Controller" + recio::format("(I6)", r.m));
    out.push_back(row<int32_t>(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.group; }), "(I12)"));
    out.push_back(row<int32_t>(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.layer; }), "(I12)"));
    // The brace tables count only when they cover every controller. WRITE_REDUCED_ORDER_MODEL
    // fills them for code 13; for the other codes the order falls back to 1, 2, 3 and so on, and
    // the same-layer counts to 0.
    const bool tables = m.braces.order.size() == k.size() && m.braces.same.size() == k.size();
    std::vector<float> order;
    std::vector<int32_t> same(k.size(), 0);
    for (std::size_t i = 0; i < k.size(); ++i) order.push_back(float(tables ? m.braces.order[i] : int(i + 1)));
    if (tables) same.assign(m.braces.same.begin(), m.braces.same.end());
    out.push_back(row<float>(order, "(F12.4)"));
    out.push_back(row<int32_t>(same, "(I12)"));
    return out;
}

std::vector<std::string> design_data_echo(const ReducedOrderRequest& r, const ControlPoints& p,
                                          const ReducedOrderModel& m)
{
    std::vector<std::string> out;
    const std::size_t c = std::size_t(r.c), s = std::size_t(r.s), nm = std::size_t(r.m);
    const std::size_t q = std::size_t(r.q), n = std::size_t(r.n);
    // Values run on, at most 100 a line, without separators.
    const auto lines = [&](const auto& values, const char* fmt) {
        // 250 values give lines of 100, 100 and 50. Exactly 100 give one line with no empty one
        // after it, while an empty list still leaves one blank line under its label.
        std::string line;
        std::size_t on_line = 0;
        for (const auto& v : values) {
            line += recio::format(fmt, v);
            if (++on_line == 100) {
                out.push_back(line);
                line.clear();
                on_line = 0;
            }
        }
        if (on_line > 0 || values.empty()) out.push_back(line);
    };
    const auto matrix = [&](const std::vector<double>& a, std::size_t rows, std::size_t cols) {
        // The log shows F12.4 where the design file has F16.6 or 1PE16.8, so small values can look
        // like zero here and still be present in the file.
        for (std::size_t i = 0; i < rows; ++i) lines(matrix_row(a, rows, cols, i), "(F12.4)");
    };
    const auto block = [&](const std::string& label) {
        out.push_back("");
        out.push_back(label);
    };
    std::string name = r.name.substr(0, 60);
    name.resize(60, ' ');
    block(name);
    block("x11 c s m q x2");
    out.push_back(recio::format("(6I3)", r.code, r.c, r.s, r.m, r.fifth, r.auxiliary));
    block("採用モード番号" + recio::format("(I4)", r.c));
    lines(std::vector<int32_t>(r.modes.begin(), r.modes.end()), "(I5)");
    block("K_B(cxm):" + recio::format("(2I6)", r.c, r.m));
    matrix(m.K_B, c, nm);
    // K_C is not kept in the model, so it is built again in the same way as for the file.
    std::vector<double> K_C(q * n, 0.0);
    for (std::size_t i = 0; i < q && i < n; ++i) K_C[i * q + i] = 1.0;
    block("K_C(qxn):" + recio::format("(2I6)", r.q, r.n));
    matrix(K_C, q, n);
    block("d1:Kc(cxc):" + recio::format("(I6)", r.c));
    matrix(m.Kc, c, c);
    block("d2:Cc(cxc):" + recio::format("(I6)", r.c));
    matrix(m.Cc, c, c);
    block("a:Phi_s(cxs):" + recio::format("(2I6)", r.c, r.s));
    matrix(m.Phi_s, c, s);
    block("f:R_mc(3xm):" + recio::format("(I6)", r.m));
    matrix(m.R_mc, 3, nm);
    std::vector<int32_t> sn, sd, sk;
    for (const SensorEntry& e : p.sensors) sn.push_back(e.node), sd.push_back(e.direction), sk.push_back(e.kind);
    block("センサー情報: s" + recio::format("(I6)", r.s));
    for (const auto* v : {&sn, &sd, &sk}) lines(*v, "(I4)");
    const auto& k = p.controllers;
    block("制御器情報: m" + recio::format("(I6)", r.m));
    lines(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.i_node; }), "(I4)");
    lines(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.j_node; }), "(I4)");
    lines(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.direction; }), "(I4)");
    lines(std::vector<float>(p.angles.begin(), p.angles.end()), "(F12.4)");
    lines(std::vector<int32_t>(p.member_codes.begin(), p.member_codes.end()), "(I12)");
    block("アクティブ制御器グループ番号: m" + recio::format("(I6)", r.m));
    lines(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.group; }), "(I12)");
    lines(column_of<int32_t>(k, [](const ControllerEntry& e) { return e.layer; }), "(I12)");
    const bool tables = m.braces.order.size() == k.size() && m.braces.same.size() == k.size();
    std::vector<int32_t> order, same(k.size(), 0);
    // The control order is printed as integers here, while the design file carries it as reals.
    for (std::size_t i = 0; i < k.size(); ++i) order.push_back(tables ? m.braces.order[i] : int32_t(i + 1));
    if (tables) same.assign(m.braces.same.begin(), m.braces.same.end());
    lines(order, "(I12)");
    lines(same, "(I12)");
    return out;
}

namespace {

// The virtual-node model over the normalised modes: the modes at the
// virtual nodes (the sensors), each node's equivalent mass 1 / (largest
// amplitude)², the lumped-mass system of MAKE_VIRTUAL_NODE_MODEL and its
// control input -1 at a controller's i-end node and +1 at its j-end node
// (the virtual node listed last of a node), each row divided by its mass.
// Returns ROM_WRITTEN, ROM_REFUSED (a sensor off the run's nodes),
// ROM_ZERO_AMPLITUDE or ROM_NO_CONVERGENCE with `why`.
int virtual_node_model(const std::vector<double>& phi, int N, const std::vector<double>& lambda,
                       const std::vector<double>& C, const ControlPoints& p, ReducedOrderModel& m, std::string& why)
{
    // The caller must already have matched the sensors to the modes: the loops below read
    // sensors[l] for each l below c.
    const std::size_t c = lambda.size(), rows = 3 * std::size_t(N), nm = p.controllers.size();
    m.Phi_s.assign(c * c, 0.0);
    for (const char* line : {"", "", "仮想節点の情報", ""}) log_line(line);
    for (std::size_t l = 0; l < c && l < p.sensors.size(); ++l) {
        const SensorEntry& e = p.sensors[l];
        log_line(recio::format("(4I4)", int32_t(l + 1), int32_t(e.node), int32_t(e.direction), int32_t(e.kind)));
    }
    for (std::size_t l = 0; l < c; ++l) {
        const SensorEntry& e = p.sensors[l];
        if (e.node < 1 || e.node > N || e.direction < 1 || e.direction > 3) {
            why = "!! センサーの節点番号あるいは方向が固有値解析の節点と合いません。";
            return ROM_REFUSED;
        }
        // One column for each mode and one row for each virtual node, which makes a square c x c
        // matrix.
        for (std::size_t k = 0; k < c; ++k)
            m.Phi_s[k * c + l] = phi[k * rows + 3 * std::size_t(e.node - 1) + std::size_t(e.direction - 1)];
    }
    std::vector<double> meq(c, 0.0);
    int zero = 0;
    for (const char* line : {"", "", "仮想節点の等価質量", ""}) log_line(line);
    for (std::size_t l = 0; l < c; ++l) {
        double amax = 0;
        for (std::size_t k = 0; k < c; ++k) amax = std::max(amax, std::abs(m.Phi_s[k * c + l]));
        if (amax == 0) {
            // The loop goes on after a zero amplitude, so the masses of the other nodes still
            // reach the log; the message names the last such node.
            zero = int(l) + 1;
            continue;
        }
        // A node whose largest amplitude over the adopted modes is 0.5 gets the mass 1 / 0.25 = 4.
        meq[l] = 1 / (amax * amax);
        log_line(recio::format("(I5,F12.4)", int32_t(l + 1), meq[l]));
    }
    if (zero != 0) {
        why = "!! 仮想節点 " + std::to_string(zero) + " の振幅が採用モードの全てでゼロです。";
        return ROM_ZERO_AMPLITUDE;
    }
    // Stiffness-proportional damping from the mode of the longest period.
    double beta = 0, longest = 0;
    for (std::size_t k = 0; k < c; ++k) {
        const double omega = std::sqrt(lambda[k]);
        if (omega > 0 && 2 * 3.14159265358979 / omega > longest) {
            longest = 2 * 3.14159265358979 / omega;
            // C is 2 omega h and lambda is omega squared. With omega = 2 and h = 0.02, 0.08 / 4 =
            // 0.02, the same as 2 h / omega. Modes of zero frequency are skipped, which also
            // avoids dividing by zero.
            beta = C[k] / lambda[k];   // 2 h / omega
        }
    }
    log_line("");
    log_line("");
    log_line("仮想節点系低次元化モデルの反復解放開始");
    // A copy goes into the call, so the Phi_s written to the file cannot be changed by it.
    std::vector<double> check = m.Phi_s;
    int built = 1;
    std::vector<std::string> iteration;
    MAKE_VIRTUAL_NODE_MODEL(int(c), meq, lambda, beta, check, m.Kc, m.Cc, built, iteration);
    for (const std::string& line : iteration) log_line(line);
    if (built != 0) {
        why = " !! 集中質量系モデルの解が収束しませんでした";
        return ROM_NO_CONVERGENCE;
    }
    // Each end's virtual node: the last listed at that node.
    const auto virtual_node = [&](int node) {
        int v = 0;
        // The search compares nodes only, not directions, so a later row for the same node
        // replaces an earlier one. The result 0 means no virtual node stands there.
        for (std::size_t l = 0; l < c; ++l)
            if (p.sensors[l].node == node) v = int(l) + 1;
        return v;
    };
    m.K_B.assign(c * nm, 0.0);
    for (std::size_t i = 0; i < nm; ++i) {
        const int a = virtual_node(p.controllers[i].i_node), b = virtual_node(p.controllers[i].j_node);
        // An end without a virtual node leaves no entry, so such a controller acts on the model
        // through its other end alone.
        if (a != 0) m.K_B[i * c + std::size_t(a - 1)] = -1;
        if (b != 0) m.K_B[i * c + std::size_t(b - 1)] = 1;
    }
    for (std::size_t i = 0; i < nm; ++i)
        for (std::size_t l = 0; l < c; ++l) m.K_B[i * c + l] /= meq[l];
    for (const std::string& line : virtual_input_log(m.K_B, int(c), int(nm))) log_line(line);
    return ROM_WRITTEN;
}

}  // namespace

void WRITE_REDUCED_ORDER_MODEL(ModelCase& c, const ModelStore& s, const ReducedOrderRequest& r,
                               const ControlPoints& p, int& result, std::string& message)
{
    // Refusal is the preset result, so the refuse calls below only have to supply the message. A
    // refusal also leaves the log open; the next log opened by CHECK_EIGEN_FILE closes it first.
    result = ROM_REFUSED;
    message.clear();
    const auto refuse = [&](const char* why) {
        message = why;
        log_line(why);
    };
    // The active brace's groups and storey tables come first: block 12
    // carries their order and same-storey counts whichever brace type.
    ReducedOrderModel m;
    int braces = 0;
    // An invalid layer is only remembered in braces at this point and reported after the general
    // checks, so a wrong code or wrong dimensions are named first.
    if (r.code == 13) {
        std::vector<std::string> listing;
        CONTROLLER_GROUP_TABLE(p.controllers, listing);
        for (const std::string& line : listing) log_line(line);
        listing.clear();
        m.braces = BUILD_JEND_TABLES(p.controllers, braces, listing);
        for (const std::string& line : listing) log_line(line);
    }
    log_line("");
    log_line("");
    log_line(" 制御情報：低次元化モデル 自由度=" + recio::format("(I4)", r.c) + " センサー数=" +
             recio::format("(I4)", r.s) + " 制御器数=" + recio::format("(I4)", r.m));
    const bool virtual_nodes = r.code >= 21 && r.code <= 24;
    if ((r.code < 11 || r.code > 14) && !virtual_nodes)
        return refuse("!! モード系・仮想質点系以外の低次元化モデルは作成できません。");
    // The sensors are the virtual nodes: one a degree of freedom.
    if (virtual_nodes && r.s != r.c) return refuse("!! 仮想質点系ではセンサーの数sをモデル自由度cとしてください。");
    // Code 13 with any other auxiliary value uses the ordinary modal input matrix, though its
    // brace tables are still written to the file.
    const bool independent = r.code == 13 && r.auxiliary == 1;
    // The counts in the request must equal the real list lengths, since the record and matrix
    // builders index by r.c, r.s and r.m without testing them again.
    if (r.c < 1 || int(r.modes.size()) != r.c || r.s != int(p.sensors.size()) || r.m != int(p.controllers.size()) ||
        r.s < 1 || r.m < 1 || r.q < 0 || r.q > r.n || p.angles.size() != p.controllers.size() ||
        p.member_codes.size() != p.controllers.size())
        return refuse("!! 低次元化モデルの次元とセンサー・制御器の数が合いません。");
    for (const ControllerEntry& e : p.controllers)
        if (e.group < 0 || e.layer < 0) return refuse("!! グループ番号と通し番号は0以上にしてください。");
    if (braces != 0)
        return refuse("!! アクティブブレースのグループ内の通り番号が不適切です。グループ番号をリセットしてください。");
    // Strictly ascending numbers also rule out duplicates: 1, 2, 4 passes and 1, 3, 3 is refused.
    // The last entry is then the highest, which lets the test against the mode file look at
    // modes.back() alone.
    for (std::size_t i = 0; i < r.modes.size(); ++i)
        if (r.modes[i] < 1 || (i > 0 && r.modes[i] <= r.modes[i - 1]))
            return refuse("!! 採用モード番号は1以上で、小さい順に指定してください。");

    // The adopted modes from the eigen run.
    const dyn::ResultCase files = eigen_result_files(c);
    int modes_in_file = 0, first_nodes = 0, N = 0, st = -1;
    dyn::READ_MODE_COUNTS(files, modes_in_file, first_nodes, N, st);
    if (st != 0 || N < 1 || r.modes.back() > modes_in_file) {
        // Failures of the mode files return their own result and leave message empty.
        result = ROM_MODE_FILE;
        return;
    }
    std::vector<float> table(5 * std::size_t(modes_in_file)), extremes(6);
    dyn::READ_MODE_TABLE(files, table, modes_in_file, st, 0, extremes);
    if (st != 0) {
        result = ROM_MODE_FILE;
        return;
    }
    const std::size_t rows = 3 * std::size_t(N), cc = std::size_t(r.c);
    std::vector<double> phi(rows * cc), lambda(cc), C(cc), damping(cc);
    std::vector<float> shape(rows);
    for (std::size_t k = 0; k < cc; ++k) {
        // The frequency and the shape of the last segment's table, the
        // segment of the second weights.
        float omega = 0;
        if (!read_segment_mode(c, r.modes[k], N, shape, omega)) {
            result = ROM_MODE_FILE;
            return;
        }
        // The table is held by columns of modes_in_file values, and the damping ratio is read from
        // the third. With 10 modes in the file, mode 4 is at index 20 + 3 = 23.
        const double h = table[2 * std::size_t(modes_in_file) + std::size_t(r.modes[k] - 1)];
        damping[k] = h;
        lambda[k] = double(omega) * double(omega);
        C[k] = 2.0 * double(omega) * h;
        for (std::size_t i = 0; i < rows; ++i) phi[k * rows + i] = shape[i];
    }
    for (const std::string& line : eigen_damping_log(r.modes, damping, lambda, C)) log_line(line);
    // The masses below are read from the model's nodes 1..N, so an eigen run with more nodes than
    // the model has would index past them.
    if (N > std::min<int>(s.counts.n_node, int(s.node_array.size())))
        return refuse("!! 固有値解析の節点数がモデルの節点数を超えています。先に固有値解析を実施してください。");
    std::vector<double> mass(static_cast<std::size_t>(N));
    // The second weight of the node divided by 980: a weight of 1960 counts as a mass of 2.
    for (std::size_t k = 0; k < mass.size(); ++k) mass[k] = double(s.node_array[k].mass[1]) / 980.0;
    std::vector<int> unscaled;
    // phi is normalised in place and must be so before the sensor and input matrices below are
    // taken from it.
    normalise_modes(phi, r.c, mass, unscaled, st);
    for (const std::string& line : normalisation_log(r.modes, phi, mass, unscaled)) log_line(line);

    // The force directions: the member's local axis of the direction code,
    // turned about the member axis by the angle. Words 17-25 hold the
    // rotation matrix row by row, the member axis its first column.
    std::vector<ControllerEnds> ends;
    std::vector<std::pair<int, int>> end_pairs;
    std::vector<const float*> A;
    std::vector<int> directions;
    for (const ControllerEntry& e : p.controllers) {
        if (e.member < 1 || e.member > std::min<int>(s.counts.n_member, int(s.member_array.size())) || e.direction < 1 ||
            e.direction > 3)
            return refuse("!! 制御器の部材番号あるいは制御力方向が不適切です。");
        // These pointers lead into the store's member array, which stays unchanged through this
        // function; no copy of the matrices is made.
        A.push_back(s.member_array[std::size_t(e.member - 1)].direction);
        directions.push_back(e.direction);
        ends.push_back({e.i_node, e.j_node});
        end_pairs.emplace_back(e.i_node, e.j_node);
    }
    std::vector<std::string> direction_log;
    m.R_mc = CONTROL_FORCE_DIRECTIONS(A, p.angles, directions, direction_log);
    const auto write_log = [](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) log_line(line);
    };
    // R_mc is needed on both paths because the file carries it. On the virtual-node path it does
    // not enter K_B, which has only the end entries divided by the masses.
    if (virtual_nodes) {
        write_log(direction_log);
        const int built = virtual_node_model(phi, N, lambda, C, p, m, message);
        if (built != ROM_WRITTEN) {
            // virtual_node_model sets its message without logging it, so the line is written here,
            // and its own result code replaces the preset refusal.
            log_line(message);
            result = built;
            return;
        }
        // The test after both branches reads st, which on this path would otherwise still hold the
        // status of normalise_modes.
        st = 0;
    } else {
        std::vector<Sensor> sensors;
        for (const SensorEntry& e : p.sensors) sensors.push_back({e.node, e.direction});
        m.Phi_s = sensor_mode_matrix(phi, r.c, mass, sensors, st);
        if (st != 0) return refuse("!! センサーの節点番号あるいは方向が固有値解析の節点と合いません。");
        write_log(sensor_matrix_log(m.Phi_s, r.c, r.s));
        write_log(direction_log);
        state_equation_terms(lambda, C, m.Kc, m.Cc);
        write_log(state_terms_log(m.Kc, m.Cc, r.c));
        if (independent) {
            m.K_B = INDEPENDENT_BRACE_INPUT_MATRIX(phi, r.c, N, p.controllers, m.R_mc, m.braces, st);
            if (st == 0) write_log(independent_input_log(r.c, r.m, m.braces, m.K_B));
        } else {
            m.K_B = modal_input_matrix(phi, r.c, N, ends, m.R_mc, st);
            if (st == 0) write_log(modal_input_log(phi, r.c, N, end_pairs, m.R_mc, m.K_B));
        }
    }
    // On the modal path st now comes from whichever input matrix was built; neither matrix is
    // logged when it failed.
    if (st != 0) return refuse("!! 制御器の端部節点が固有値解析の節点と合いません。");

    // The file, written whole or not at all.
    std::string path, second;
    ACTIVE_FILE_PATHS(c, 1, KIND_A_RDIM, path, second);
    // All records are made in memory before the output is opened, so the refusals above leave an
    // earlier design file as it was.
    const std::vector<std::string> records = design_data_records(r, p, m);
    const bool written = WRITE_TEXT_RECORDS(path, records, DESIGN_UNIT);
    if (!written) {
        log_line("低次元化モデル出力用ファイルのオープンエラー");
        log_close();
        result = ROM_OUTPUT_FILE;
        return;
    }
    log_line("");
    log_line("");
    log_line("制御器設計データ出力");
    for (const std::string& line : design_data_echo(r, p, m)) log_line(line);
    // The note is blanked and the control file updated only after the data has been written, so a
    // failed write leaves both untouched.
    c.note(KIND_A_RDIM).assign(20, ' ');
    UPDATE_CTL_FILE(c, 1);
    log_close();
    result = ROM_WRITTEN;
}

}  // namespace mw
