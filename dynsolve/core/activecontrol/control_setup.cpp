/*
 * Builds the run-time tables of active control from the controller data file. The file is read
 * twice: READ_ACT_COUNTS goes through it to the end for the counts that size the tables, then
 * SETUP_ACTIVE_CONTROLLERS reopens it and takes the blocks one after another. Each block is copied
 * into the columns of its controller, and node numbers become equation unknowns, where 0 stands
 * for no unknown. ACTIVE_CONTROL_SETUP runs the sequence on the shared ACT_COUNTS and ACT. Its
 * order is fixed by sizes: counts before tables, blocks before brace lists, limit file before the
 * delay ring, state reset last.
 */
#include "dynsolve/core/activecontrol/control_setup.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "dynsolve/core/activecontrol/brace_transfer.h"
#include "dynsolve/core/activecontrol/control_limits.h"
#include "dynsolve/core/activecontrol/control_step.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/control/act_in_file.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// The limit-condition and semi-active files use this same unit, so the controller file has to be
// closed before they are read.
constexpr int UNIT = ACT_FILE_UNIT;

// Unknown number of a node in direction d (1..3), 0 when it has none.
int32_t unknown_of(const Array1<NodeData>& nodes, int32_t node, int32_t d, int32_t n_unknown)
{
    // The range tests come before the table access, so a node number of 0 or one beyond the model
    // gives 0 and is never used as an index.
    if (node < 1 || std::size_t(node) > nodes.size() || d < 1 || d > 3) return 0;
    const int32_t u = nodes(std::size_t(node)).dof(d);
    // A number above n_unknown counts as none too. Callers store the 0 in their maps, and the step
    // code skips such entries.
    return (u >= 1 && u <= n_unknown) ? u : 0;
}

// Row i of table (., ., c) from the block's table `rows` (width `count`,
// row r from 0 at r * count): rows run along the second index.
template <class T> void store_row(Table3<T>& tab, std::size_t i, const std::vector<T>& rows, int32_t r,
                                  int32_t count, int32_t c, bool echo = true)
{
    // The block holds its tables row by row. With count = 3, r = 1 takes elements 3 to 5 and puts
    // them at (i, 1..3, c). A count of 0 stores nothing.
    const auto first = rows.begin() + std::ptrdiff_t(r) * count;
    const std::vector<T> row(first, first + count);
    if (echo) log_list(row);
    for (int32_t j = 1; j <= count; ++j) tab(i, std::size_t(j), std::size_t(c)) = row[std::size_t(j - 1)];
}

// Titles are padded with blanks, or cut, to exactly 100 bytes.
void log_title(const std::string& title)
{
    std::string t = title;
    t.resize(100, ' ');
    log_text(t);
}

}  // namespace

void READ_ACT_COUNTS(ActiveControlCounts& n, int32_t& result)
{
    if (CaseFileTable.input_flag(KIND_ACT_IN) != 1) {
        result = 1;
        return;
    }
    std::string path;
    KIND_FILE_PATH(path, KIND_ACT_IN);
    if (!recio::exists(path) || !recio::try_open(UNIT, path, {recio::Status::Old, recio::Form::Formatted,
                                                             recio::Access::Read}).ok()) {
        result = 2;
        return;
    }
    // The counts stand at the end of the file, so all lines are collected first. The unit is
    // closed again before they are parsed, because SETUP_ACTIVE_CONTROLLERS opens the file afresh
    // from its first record.
    std::vector<std::string> lines;
    std::string line;
    while (recio::try_read_line(UNIT, line).ok()) lines.push_back(line);
    recio::close(UNIT);
    ActTrailerCounts counts;
    counts.count = n.NC;
    result = READ_ACT_TRAILER_COUNTS(lines, counts);
    // NC is taken over before the result is tested, so it can change even when the trailer is
    // refused; the maxima change only on 0.
    n.NC = counts.count;
    if (result != 0) return;
    n.nrdim = counts.maxima[0];
    n.nsens = counts.maxima[1];
    n.nact = counts.maxima[2];
    n.fifth = counts.maxima[3];
    n.nstate = counts.maxima[4];
}

int32_t CHECK_ACT_COUNTS(const ActiveControlCounts& n)
{
    // The sizes come straight from the file and go on to the table allocation, so they are checked
    // before anything is allocated from them.
    if (n.NC < 0 || n.nrdim < 0 || n.nsens < 0 || n.nact < 0 || n.nstate < 0 ||
        n.nact > ACT_MAX_PER_CONTROLLER) {
        log_format("(A,6I8)", " エラー：アクティブ制御用のファイルの最大数が範囲外です:", n.NC, n.nrdim, n.nsens, n.nact,
                   n.nstate, ACT_MAX_PER_CONTROLLER);
        return 1;
    }
    return 0;
}

void SEMIACT_FORCE_NODE(const int32_t& c, const int32_t& k, ActiveControlTables& t,
                        const Array1<NodeData>& nodes, const int32_t& n_unknown, int32_t& error)
{
    const double ax = std::abs(t.ActuatorDirection(1, k, c)), ay = std::abs(t.ActuatorDirection(2, k, c));
    const double az = std::abs(t.ActuatorDirection(3, k, c));
    int32_t d = 0;
    // Only the size of a component counts, not its sign: (0.6, 0, -0.8) gives 3. The comparisons
    // are strict, so a tie goes to the lower axis: equal x and y give 1, equal y and z above x
    // give 2.
    if (az > std::max(ax, ay)) d = 3;
    else if (ay > ax) d = 2;
    else if (ax > 0.0) d = 1;
    error = 1;
    if (d == 0) return;
    // The order of this list is the preference: e = 0 is the j end, stored below as end 2, and e =
    // 1 the i end, stored as end 1. The i end is reached only when the j end has no unknown in
    // direction d.
    const int32_t ends[2] = {t.ActuatorDef(2, k, c), t.ActuatorDef(1, k, c)};
    for (int e = 0; e < 2; ++e) {
        const int32_t U = unknown_of(nodes, ends[e], d, n_unknown);
        if (U > 0) {
            t.SemiActiveNodes(1, k, c) = ends[e];
            t.SemiActiveNodes(2, k, c) = U;
            t.SemiActiveNodes(3, k, c) = e == 0 ? 2 : 1;
            t.SemiActiveNodes(4, k, c) = d;
            t.SemiActiveNodes(5, k, c) = 1;
            error = 0;
            return;
        }
    }
}

// Expects unit 20 to be open and standing at the first record of block c, so calls must run
// through c = 1, 2, ... in file order. READ_ACT_BLOCK parses the whole block into b before a table
// is touched; a refused block therefore leaves the tables of c as they were.
void READ_CONTROLLER_BLOCK(const int32_t& c, const ActiveControlCounts& n, ActiveControlTables& t,
                           const double& dt, int32_t& status)
{
    status = 0;
    log_text(std::string(84, '-'));
    log_text("");
    // The block's records straight from the unit: the reader asks for no
    // more than the block holds, so the next block starts where it stops.
    const ActRecordSource next = [](std::string& r) { return recio::try_read_line(UNIT, r).ok(); };
    // The maxima are the sizes the tables were allocated with. Passing them lets an oversized
    // header be refused before the loops below index with L, n_s, n_m and n_n.
    const std::array<int32_t, 5> maxima = {n.nrdim, n.nsens, n.nact, n.fifth, n.nstate};
    ActBlock b;
    std::string why;
    const int read = READ_ACT_BLOCK(next, &maxima, b, why);
    if (read == ACT_BLOCK_READ || read == ACT_BLOCK_SIZES) {
        log_title(b.title);
        log_title(b.heading);
    }
    if (read == ACT_BLOCK_SIZES) {
        log_format("(A,I4,A,4I8)", " エラー：制御器の次元が最大数を超えています 制御器:", c, " L,n_s,n_m,n_n:", b.h[5],
                   b.h[6], b.h[7], b.h[9]);
        status = 2;
        return;
    }
    if (read != ACT_BLOCK_READ) {
        log_format("(A,I4,A,I8)", " エラー：制御器データが読めません 制御器:", c, " 行:", int32_t(recio::record_of(UNIT)));
        status = 1;
        return;
    }
    const auto& h = b.h;
    const int32_t L = h[5], n_s = h[6], n_m = h[7], n_n = h[9];
    t.SemiActiveSetting(1, c) = h[0];
    t.SemiActiveSetting(2, c) = h[1];
    t.SemiActiveSetting(3, c) = h[10];
    // For kind 2 this real is the target damping ratio logged below. The other three parameters
    // start at zero, and READ_SEMIACT_SETTINGS fills in the semi-active values later.
    t.SemiActiveParams(2, 1, c) = b.real2;
    for (int k = 2; k <= 4; ++k) t.SemiActiveParams(2, k, c) = 0.0;
    ControllerRecord& r = t.controllers(c);
    r.kind = h[0];
    // One field serves two settings: for kind 3 it holds the brace control method h[10], for the
    // other kinds the semi-active law h[1]. The step code tests method == 1 together with kind ==
    // 3 for this reason.
    r.method = h[0] == 3 ? h[10] : h[1];
    r.law = h[2];
    r.model_type = h[3];
    r.observer = h[4];
    r.L = L;
    r.n_s = n_s;
    r.n_m = n_m;
    r.n_q = h[8];
    r.n_n = n_n;
    r.delay_type = h[11];
    r.delay_time = b.delay;
    // The quotient is cut to whole steps: a delay of 0.05 with dt 0.02 is 2.5 and gives 2. A dt of
    // zero or less gives 0 instead of a division. READ_CONTROL_LIMITS later replaces both the
    // steps and the delay type, with zeros when its file is missing.
    r.delay_steps = dt > 0.0 ? int32_t(b.delay / dt) : 0;

    log_text("");
    log_format("(A,I8)", " 制御器モデル番号:", c);
    log_format("(A,I8,A)", " 制御手法        :", h[0],
               "  ;1:AMD 2:セミアクティブ免振 3:アクティブブレース 4:連結制振");
    if (h[0] == 2)
        log_format("(A,I8,A)", " セミアクト免震  :", h[1],
                   "  ;0:制御なし ;1:LQ制御 2:FF制御 3:SRβ制御 4:SRα制御 ");
    if (h[0] == 3)
        log_format("(A,I8,A)", " Aブレース制御法 :", h[10], "  ;0:制御力依存型　1:制御力独立型 ");
    log_format("(A,I8,A)", " 制御法          :", h[2], "  ;1:LQ制御法 2:H∞制御法");
    log_format("(A,I8,A)", " 低次元化モデル  :", h[3],
               "  ;1:モード系低次元化モデル 2:仮想質点系低次元化モデル ");
    log_format("(A,I8)", " オブザーバの使用:", h[4]);
    log_format("(A,I8)", " 振動方程式自由度:", L);
    log_format("(A,I8)", " 入力数:n_s      :", n_s);
    log_format("(A,I8)", " 制御力の次元:n_m:", n_m);
    log_format("(A,I8)", " 観測出力 n_q    :", h[8]);
    log_format("(A,I8)", " 状態変位次元:n_n:", n_n);
    log_format("(A,F12.5)", " 解析増分時間    :", dt);
    if (h[0] == 2) log_format("(A,F12.5)", " 目標減衰定数    :", b.real2);

    const std::vector<std::string>& headings = b.section_headings;
    log_title(headings[0]);
    const std::vector<int32_t>& modes = b.modes;
    for (int32_t i = 1; i <= L; ++i) t.AdoptedModes(std::size_t(i), std::size_t(c)) = modes[std::size_t(i - 1)];
    if (h[0] == 2 && L >= 1) {
        // A control mode number of 0 means the first adopted mode.
        const int32_t s = h[10] >= 1 && h[10] <= L ? h[10] : 1;
        log_format("(A,I8)", " 制御モード番号  :", modes[std::size_t(s - 1)]);
    }
    log_format("(A,I8)", " 採用モード数　 ：", L);
    log_text(" 採用モード");
    log_list(modes);
    log_text(std::string(38, '-'));
    log_text("");

    log_title(headings[1]);
    // L rows of n_s values. The step code multiplies this matrix by the sensor velocities to get
    // the L modal velocities of a semi-active controller.
    for (int32_t i = 1; i <= L; ++i) store_row(t.ReducedMatrix, std::size_t(i), b.reduced, i - 1, n_s, c);
    log_title(headings[2]);
    for (int d = 1; d <= 3; ++d) store_row(t.ActuatorDirection, std::size_t(d), b.directions, d - 1, n_m, c);
    log_title(headings[3]);
    // The gain tables have one row per actuator. The state gain has n_n columns, the displacement
    // and velocity gains below have n_s, one for each sensor.
    for (int32_t k = 1; k <= n_m; ++k) store_row(t.StateGain, std::size_t(k), b.state_gain, k - 1, n_n, c);
    log_title(headings[4]);
    for (int32_t k = 1; k <= n_m; ++k) store_row(t.DispGain, std::size_t(k), b.disp_gain, k - 1, n_s, c);
    log_title(headings[5]);
    for (int32_t k = 1; k <= n_m; ++k) store_row(t.VelGain, std::size_t(k), b.vel_gain, k - 1, n_s, c);
    log_title(headings[6]);
    // The three rows are node, direction and signal code, with one column per sensor;
    // SETUP_ACTIVE_CONTROLLERS turns them into SensorMap.
    for (int d = 1; d <= 3; ++d) store_row(t.SensorDef, std::size_t(d), b.sensors, d - 1, n_s, c);
    log_title(headings[7]);
    // The actuator rows are echoed together once the control order is
    // converted, below.
    for (int d = 1; d <= 3; ++d) store_row(t.ActuatorDef, std::size_t(d), b.actuators, d - 1, n_m, c, false);
    for (int32_t k = 1; k <= n_m; ++k) {
        const std::size_t i = std::size_t(k - 1);
        t.ActuatorValue(std::size_t(k), std::size_t(c)) = b.values[i];
        t.ActuatorCode(std::size_t(k), std::size_t(c)) = b.codes[i];
        t.BraceGroups(2, std::size_t(k), std::size_t(c)) = b.groups[i];
        t.BraceGroups(3, std::size_t(k), std::size_t(c)) = b.serial[i];
        // 0.2 as the single-precision constant: 2.8 gives 3, 2.7 gives 2.
        t.BraceGroups(1, std::size_t(k), std::size_t(c)) = int32_t(b.order[i] + double(0.2f));
        t.BraceGroups(4, std::size_t(k), std::size_t(c)) = b.same[i];
    }
    // Collects one value per actuator into a row for the log. The values are read back from the
    // tables rather than from b, so the echo shows the control order after its conversion to an
    // integer.
    const auto row_of = [&](auto&& value) {
        std::vector<std::decay_t<decltype(value(1))>> row;
        for (int32_t k = 1; k <= n_m; ++k) row.push_back(value(k));
        return row;
    };
    for (int d = 1; d <= 3; ++d)
        log_list(row_of([&](int32_t k) { return t.ActuatorDef(std::size_t(d), std::size_t(k), std::size_t(c)); }));
    log_list(b.values);
    log_list(b.codes);
    for (int w = 1; w <= 4; ++w)
        log_list(row_of([&](int32_t k) { return t.BraceGroups(std::size_t(w), std::size_t(k), std::size_t(c)); }));
}

// Needs the tables already allocated from the counts of READ_ACT_COUNTS. For each controller it
// reads the block, then derives SensorMap, ActuatorMap and, for kind 2, SemiActiveNodes from it,
// so the step code no longer needs the node records.
void SETUP_ACTIVE_CONTROLLERS(ActiveControlCounts& n, ActiveControlTables& t, const int32_t& n_unknown,
                              const double& dt, const Array1<NodeData>& nodes, int32_t& result)
{
    if (CaseFileTable.input_flag(KIND_ACT_IN) != 1) {
        result = 1;
        return;
    }
    std::string path;
    KIND_FILE_PATH(path, KIND_ACT_IN);
    if (!recio::exists(path) ||
        !recio::try_open(UNIT, path, {recio::Status::Old, recio::Form::Formatted, recio::Access::Read}).ok()) {
        result = 2;
        return;
    }
    result = 0;
    log_text("");
    log_text("");
    log_format("(A,A,I4)", "制御器の設定処理開始 最大制御変数一覧", "制御器数", n.NC);
    log_text(std::string("センサー数　   低次元化次数　制御力数") + "  モデル状態変数     未知数　   増分時間");
    log_format("(5I12,F12.4)", n.nsens, n.nrdim, n.nact, n.nstate, n_unknown, dt);
    // READ_CONTROL_LIMITS leaves this value alone when its file is missing, so 1 is what then
    // stays in force.
    n.continuous_delay = 1;
    int32_t total = 0;
    for (int32_t c = 1; c <= n.NC; ++c) {
        int32_t status = 0;
        READ_CONTROLLER_BLOCK(c, n, t, dt, status);
        if (status != 0) {
            result = 3;
            // Leaves the loop instead of returning, so that the unit is still closed below. The
            // blocks after a refused one are not read, since the unit no longer stands at the
            // start of a block.
            break;
        }
        ControllerRecord& r = t.controllers(c);
        // The flags count from 0: kind 2 sets element 1 and kind 3 element 2, the two that
        // ACTIVE_CONTROL_SETUP asks for. Other kinds outside 1..10 set no flag.
        if (r.kind >= 1 && r.kind <= 10) t.ControlKindPresent[std::size_t(r.kind - 1)] = 1;
        total += r.n_m;

        log_text(std::string(30, '-'));
        log_format("(A,I4)", "センサー位置情報:センサー数 ", r.n_s);
        log_text(std::string(30, '-'));
        log_text(std::string("センサー番号  位置節点番号  センサー方向") + "  情報取得記号  変位未知番号  速度未知番号");
        for (int32_t j = 1; j <= r.n_s; ++j) {
            const int32_t N = t.SensorDef(1, j, c), d = t.SensorDef(2, j, c), f = t.SensorDef(3, j, c);
            const int32_t U = unknown_of(nodes, N, d, n_unknown);
            // Code 1 measures displacement, 3 both, any other value velocity. With U = 12, code 1
            // gives (12, 0), code 2 (0, 12) and code 3 (12, 12). An entry of 0 makes the sensor
            // read 0.0 during the steps.
            const int32_t du = (f == 3 || f == 1) ? U : 0, vu = f == 1 ? 0 : U;
            t.SensorMap(1, j, c) = N;
            t.SensorMap(2, j, c) = du;
            t.SensorMap(3, j, c) = vu;
            log_format("(I12,5I14)", j, N, d, f, du, vu);
        }
        log_text(std::string(30, '-'));
        log_format("(A,I4)", "制御器位置情報:制御器数 ", r.n_m);
        log_text(std::string(30, '-'));
        log_text(std::string("制御器番号  i端節点番号  j端節点番号") + " i端未知番号(u,v,w) : j端未知番号(u,v,w)");
        for (int32_t k = 1; k <= r.n_m; ++k) {
            const int32_t I = t.ActuatorDef(1, k, c), J = t.ActuatorDef(2, k, c);
            // Column layout: 1 the i node, 2 to 4 its unknowns in x, y, z, 5 the j node, 6 to 8
            // its unknowns. A restrained direction holds 0 and receives no force.
            t.ActuatorMap(1, k, c) = I;
            t.ActuatorMap(5, k, c) = J;
            for (int d = 1; d <= 3; ++d) {
                t.ActuatorMap(1 + d, k, c) = unknown_of(nodes, I, d, n_unknown);
                t.ActuatorMap(5 + d, k, c) = unknown_of(nodes, J, d, n_unknown);
            }
            log_format("(I10,2I13,A,3I6,A,3I6,A)", k, I, J, "(", t.ActuatorMap(2, k, c), t.ActuatorMap(3, k, c),
                       t.ActuatorMap(4, k, c), "):(", t.ActuatorMap(6, k, c), t.ActuatorMap(7, k, c),
                       t.ActuatorMap(8, k, c), ")");
        }
        if (r.kind == 2) {
            log_text("");
            log_text("セミアクティブ免震における制御器制御節点");
            log_format("(A,I8)", " 免震制御番号    :", c);
            for (int32_t k = 1; k <= r.n_m; ++k) {
                int32_t error = 0;
                SEMIACT_FORCE_NODE(c, k, t, nodes, n_unknown, error);
                // An actuator without a usable node is logged and passed over; the result stays as
                // it is and the set-up goes on with the next one.
                if (error != 0) {
                    log_format("(A,I8)", " 次の制御器の設定が間違っています :", k);
                    continue;
                }
                log_format("(A,I8)", " 制御器番号      :", k);
                log_format("(A,I8)", " 節点番号        :", t.SemiActiveNodes(1, k, c));
                log_format("(A,I8,A)", " 方向(全体座標)  :", t.SemiActiveNodes(4, k, c), " (1:X方向；2:Y方向；3:Z方向)");
                log_format("(A,I8)", " 未知番号        :", t.SemiActiveNodes(2, k, c));
                log_text("");
            }
        }
    }
    recio::close(UNIT);
    // The total over all controllers is limited because their forces go into one output record. An
    // earlier result 3 is kept.
    if (result == 0 && total > ACT_MAX_OUTPUT_VALUES) {
        log_format("(A,I8,A,I8)", " エラー：アクチュエータの総数が多すぎます:", total, " 最大:", ACT_MAX_OUTPUT_VALUES);
        result = 4;
    }
}

// Each stage relies on the ones before it. active_on stays 0 on every early return and is set only
// at the very end; error_code tells whether the return was a refusal or a plain run without
// control.
void ACTIVE_CONTROL_SETUP(const int32_t& n_unknown, const double& dt, const Array1<NodeData>& nodes,
                          int32_t& active_on, int32_t& error_code)
{
    ActiveControlCounts& n = ACT_COUNTS;
    ActiveControlTables& t = ACT;
    active_on = 0;
    error_code = 0;
    int32_t result = 0;
    READ_ACT_COUNTS(n, result);
    // Asked before the result, because NC keeps its earlier value when the file is not enabled or
    // cannot be opened. With NC = 0 that is an ordinary analysis without control, so no error text
    // is logged.
    if (n.NC == 0) {
        log_text(std::string(62, '-'));
        log_text(" アクティブ制御器が設定されていません。通常の解析を実施します");
        log_text(std::string(62, '-'));
        return;
    }
    if (result != 0) {
        log_text(std::string(63, '-'));
        if (result == 1) log_text(" エラー：アクティブ制御用のファイルが読み込み可能ではない。");
        if (result == 2) log_text(" エラー：アクティブ制御用のファイルがOPENできない。");
        if (result == 3) log_text(" エラー：アクティブ制御用のファイルの内容に間違いがある。");
        log_text(" 通常の解析を実施します。");
        log_text(std::string(63, '-'));
        return;
    }
    if (CHECK_ACT_COUNTS(n) != 0) {
        error_code = CODE_ACTIVE_CONTROL_DATA;
        return;
    }
    log_text(std::string(63, '-'));
    log_text("              アクティブ制御器の設定を行います。");
    log_text(std::string(63, '-'));
    try {
        t.reset();
        // ACT_COUNTS outlives an analysis, so both start afresh here. With a missing limit file
        // max_delay_steps is not set again, and allocate_delay then works with this 0.
        n.maxsame = 1;
        n.max_delay_steps = 0;
        t.allocate(n);
    } catch (const std::bad_alloc&) {
        t.reset();
        error_code = CODE_ALLOCATION;
        return;
    }
    SETUP_ACTIVE_CONTROLLERS(n, t, n_unknown, dt, nodes, result);
    if (result != 0) {
        error_code = CODE_ACTIVE_CONTROL_DATA;
        return;
    }
    int32_t status = 0;
    // The groups are set up in two passes: pass 0 runs before the brace lists exist, and pass 1
    // only after they have been allocated from n, and only when a controller of kind 3 is present.
    SETUP_BRACE_GROUPS(0, n, t, status);
    if (status == 0) {
        t.allocate_brace_lists(n);
        if (t.ControlKindPresent[2] == 1) {
            log_text("----------------------アクティブブレースの設定");
            SETUP_BRACE_GROUPS(1, n, t, status);
        }
    }
    if (status != 0) {
        error_code = CODE_ACTIVE_CONTROL_DATA;
        return;
    }
    log_text("----------------------制御器系の制限条件設定");
    double dt_file = 0.0;
    READ_CONTROL_LIMITS(n, t, dt_file, status);
    if (status == 2) {
        error_code = CODE_ACTIVE_CONTROL_DATA;
        return;
    }
    // The missing file is written from the values now in the tables. Status is reused for the
    // write, and a failed write does not stop the set-up.
    if (status == 1) WRITE_CONTROL_LIMITS(n, t, dt, status);
    // Must follow READ_CONTROL_LIMITS, which settles the delay steps of the controllers and so the
    // length of the ring.
    t.allocate_delay(n);
    if (t.ControlKindPresent[1] == 1) {
        log_text("----------------セミアクティブ免震用制御器設定");
        READ_SEMIACT_SETTINGS(n, t, status);
        if (status == 2) {
            error_code = CODE_ACTIVE_CONTROL_DATA;
            return;
        }
        if (status == 1) WRITE_SEMIACT_SETTINGS(n, t, status);
    }
    log_text("***--------------制御器系の設定終了");
    // Comes after allocate_delay so that the new ring is cleared too, and the first step starts
    // from slot 0.
    RESET_CONTROL_STATE(n, t);
    active_on = 1;
}

}  // namespace dyn
