/*
 * Carries one linear time-history analysis from the hand-off file to the maxima of the response.
 * The control files are read into locals, checked, and copied into the global records Control,
 * Newmark_P and Dynamic_load, which the later routines take as arguments. Sizes are then counted,
 * the arrays of one DynamicModel allocated and filled, and one StepState is advanced step by step.
 * The order is fixed, since arrays need their counts and the effective matrix needs masses,
 * stiffness and damping coefficients. A stage that fails returns a stop code at once, so later
 * stages can rely on the earlier ones.
 */
#include "consolesolvers/stepsolve/main_dynamic.h"

#include <vector>

#include "casehub/stamp_order.h"
#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/output_codes.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/run.h"
#include "consolesolvers/common/setup.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/common/structure.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "consolesolvers/stepsolve/newmark.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace con {

namespace {

// Both to the log and to the screen.
void announce(const std::string& line)
{
    log_text(line);
    text::print_out(line + "\n");
}

// Seconds since last, which is then moved up to now, so successive calls measure adjoining spans.
// The clock restarts at midnight: from 86390 to 5 the difference is -86385, and adding 86400 gives
// 15. A span of a day or more loses its whole days.
double elapsed_since(double& last)
{
    const double now = sys::seconds_since_midnight();
    double d = now - last;
    if (d < 0.0) d += 86400.0;
    if (d > -0.1 && d < 1e-7) d = 0.0;
    last = now;
    return d;
}

int run()
{
    // The records are globals, so they are put back to their starting state before any reader or
    // setter touches them.
    reset_stepsolve_globals();

    std::string path;
    int code = 0, status = 0;
    READ_HANDOFF_FILE_CON(path, code, status);
    if (status != 0) return error_stop(STEP_CASE_CONTROL, true);
    log("*", " System file input ok. No. of analysis:", code);
    // Codes of 0 or below, 6 and 14 are not time-history cases and end the run before any control
    // file is read.
    if (code <= 0 || code == 6 || code == 14) {
        log("(A,I6)", " Stepsolve: 時刻歴応答解析の解析種別ではない:", code);
        return error_stop(CODE_ANALYSIS_TYPE, true);
    }

    if (const int stopped = read_case_control(path, STEP_CASE_CONTROL); stopped != CODE_OK) return stopped;

    DynamicModel m;
    // The four control readers below all run even when one refuses its file, so one run reports
    // every refused file. This flag remembers a refusal while fail is passed on to the next
    // reader.
    bool failed = false;
    int fail = 0;
    int NINDIT = 0, JIKUZERO = 0;
    double GINDIS = 0.0, t1 = 0.0, G_JIKUZERO_ALPH = 0.0;
    std::array<int, 3> load_s{};
    // The breakpoint tables are the model's own vectors of 30, seen as 10 rows by 3 directions, so
    // the curve data needs no copying later.
    READ_DCONTL_CON(fail, NINDIT, GINDIS, t1, Mat1<double>(m.curve_time, 10, 3), Mat1<double>(m.curve_value, 10, 3),
                    Mat1<int>(m.curve_type, 10, 3), load_s, JIKUZERO, G_JIKUZERO_ALPH);
    if (fail) { ERROR_MESSAGE_BY_CODE_CON(STEP_DCONTL, control_file_refused); failed = true; }
    int steps = 0, method = 0, iroop = 0, load_mass = 0, IT_ANALYS = 0;
    double t2 = 0.0, dt = 0.005, beta = 0.0, gumma = 0.0, eps_v = 0.0;
    std::array<int, 3> load_d{};
    std::array<double, 3> amp{};
    READ_DCALCL_CON(fail, steps, t2, dt, load_d, method, beta, gumma, amp, iroop, eps_v, load_mass, IT_ANALYS);
    if (fail) { ERROR_MESSAGE_BY_CODE_CON(STEP_DCALCL, control_file_refused); failed = true; }
    int IWSTP = 1;
    double SOUTSC = 0.0, DMAXCK = 0.0;
    READ_DOUTCL_CON(fail, IWSTP, SOUTSC, DMAXCK);
    if (fail) { ERROR_MESSAGE_BY_CODE_CON(STEP_DOUTCL, control_file_refused); failed = true; }
    int mode_files = 0, damp_type = 0, damp_1 = 1, damp_2 = 2, ratio_count = 0;
    std::array<double, 5> set1{}, set2{};
    READ_DAMP_CON(fail, mode_files, damp_type, damp_1, damp_2, ratio_count, set1, set2);
    if (fail) { ERROR_MESSAGE_BY_CODE_CON(STEP_CONTROL_DATA, control_file_refused); failed = true; }
    if (failed) return error_stop(STEP_CONTROL_DATA);
    // The periods run from 0 to t1 and on to t1 + t2, one step of dt at a
    // time; the step number must stay an int.
    if (!(t1 >= 0.0) || !(t2 >= 0.0) || !((t1 + t2) / dt + 1.0 < 2147483647.0)) {
        // The conditions are negated comparisons, so a NaN ends here too, as does a dt of 0, whose
        // quotient is infinite or NaN. With t1 = 10, t2 = 20 and dt = 0.005 the count is 6001 and
        // passes.
        log_text(" err: 解析時間 t1, t2 が負か、時間刻み dt に対して長すぎる。");
        log("*", "t1, t2, dt:", t1, t2, dt);
        return error_stop(STEP_DCALCL);
    }
    // The displacement limit ends the run when a step's largest displacement
    // exceeds it: a limit of 0 or below (or none in the file) would end any
    // run after its first moving step, with results too short to use.
    if (!(DMAXCK > 0.0)) {
        log_text(" err: 解析結果の出力データの最大変位の判定値 DMAXCK が 0 以下か、ない。");
        log("*", "DMAXCK:", DMAXCK);
        return error_stop(STEP_DOUTCL);
    }
    // An output interval below 1 step would never write nor report.
    if (IWSTP < 1) IWSTP = 1;
    // A run shorter than one output interval would write no step at all and
    // stamp empty results as complete.
    if ((t1 + t2) / dt + 1.0 < IWSTP) {
        // For example, 1 s at dt = 0.01 gives 101, which an interval of 200 steps would never
        // reach.
        log_text(" err: 解析時間が出力間隔に満たないため、結果が１ステップも書かれない。");
        log("*", "t1, t2, dt, IWSTP:", t1, t2, dt, IWSTP);
        return error_stop(STEP_DCALCL);
    }

    const int zero = 0;
    // IWSTP has been raised to at least 1 by now, so the record and the time loop below work with
    // the same interval.
    SET_CONTROL_CON(Control, code, NINDIT, GINDIS, IWSTP, SOUTSC, DMAXCK, zero, zero, IT_ANALYS, JIKUZERO,
                    G_JIKUZERO_ALPH);
    // The set1 and set2 values go in as damping ratios. SET_RAYLEIGH_DAMPING_CON later overwrites
    // them in place with a0 and a1, so no matrix may be built from Newmark_P before that call.
    SET_NEWMARK_P_CON(Newmark_P, t1, t2, set1[0], set1[1], set2[0], set2[1], dt, beta, eps_v, iroop, gumma,
                      damp_type, damp_1, damp_2);
    // This clears the time steps and counts of the record, so it has to come before the mode 1
    // calls that fill them.
    SET_DYNAMIC_LOAD_CON(Dynamic_load, load_s, load_d, amp, load_mass);

    // The structure file is read twice: here for the sizes in Parameter, and again below for the
    // data, once the arrays have those sizes. The unit is closed before the error test so that a
    // failed read does not leave it open.
    if (const int stopped = open_input_file(1, CODE_STRUCT_OPEN); stopped != CODE_OK) return stopped;
    int error = 0;
    READ_PARAMETER_CON(Parameter, error);
    recio::close(INPUT_UNIT);
    if (error != 0) return error_stop(CODE_STRUCT_DATA, true);

    READ_EARTHQUAKE_WAVES_CON(1, m, Dynamic_load, fail);
    if (fail) return error_stop(STEP_WAVES, true);
    READ_NODAL_LOAD_HISTORY_CON(1, m, Dynamic_load, fail, Newmark_P);

    const std::size_t np = static_cast<std::size_t>(Parameter.n_point);
    const std::size_t nm = static_cast<std::size_t>(Parameter.n_member);
    m.nodes.assign(np);
    m.elements.assign(static_cast<std::size_t>(Parameter.n_element));
    m.members.assign(nm);
    // 18 is 3 directions times 6 components. node_load_at puts node 2, component 3, direction 1 at
    // (6 + 2) * 3 + 0 = 24.
    m.node_load.assign(18 * np, 0.0);
    m.node_mass_seg.assign(2 * np, 0.0);
    m.stiffness.assign(144 * nm, 0.0);
    m.member_mass.assign(144 * nm, 0.0);

    if (const int stopped = open_input_file(1, CODE_STRUCT_OPEN); stopped != CODE_OK) return stopped;
    READ_STRUCTURE_CON(m.nodes, m.members, m.elements, Parameter, error);
    recio::close(INPUT_UNIT);
    // The reader's status doubles as the stop code, with its sign dropped.
    if (error != 0) return error_stop(std::abs(error), true);
    announce_left_out_parts(count_left_out_parts(m.nodes, m.members, Parameter));

    // Mode 1 left the point counts, and mode 2 below writes into these arrays without sizing them.
    // A count of 0 leaves the array empty.
    if (Dynamic_load.n_load_dynamic > 0) m.load_dynamic.assign(3 * static_cast<std::size_t>(Dynamic_load.n_load_dynamic), 0.0);
    if (Dynamic_load.n_load_point > 0) m.load_point_curve.assign(3 * static_cast<std::size_t>(Dynamic_load.n_load_point), 0.0);
    if (Dynamic_load.load_d[0] || Dynamic_load.load_d[1] || Dynamic_load.load_d[2]) {
        READ_EARTHQUAKE_WAVES_CON(2, m, Dynamic_load, fail);
        if (fail) return error_stop(STEP_WAVES, true);
    }
    if (Dynamic_load.load_s[0] || Dynamic_load.load_s[1] || Dynamic_load.load_s[2]) {
        READ_NODAL_LOADS_CON(m, Parameter, Dynamic_load, fail);
        if (fail) return error_stop(STEP_LOAD_POINTS, true);
        READ_NODAL_LOAD_HISTORY_CON(2, m, Dynamic_load, fail, Newmark_P);
    }

    // The masses are stored on the nodes, so this follows the structure read and precedes the copy
    // into node_mass_seg.
    if (const int stopped = open_input_file(2, STEP_MASS_OPEN); stopped != CODE_OK) return stopped;
    READ_MASS_CON(fail, m.nodes, Parameter);
    recio::close(INPUT_UNIT);
    if (fail) return error_stop(STEP_MASS_DATA, true);

    // Frequencies of a structure since changed: the run damps at the wrong
    // ones, which the user is told before it starts.
    if (const std::string stale = casehub::OLDER_RESULT_NOTICE(CaseFiles.kind(43).name, CaseFiles.kind(43).description,
                                                               CaseFiles.kind(1).name, CaseFiles.kind(1).description);
        !stale.empty())
        announce(stale);
    // SET_RAYLEIGH_DAMPING_CON reads the mode tables from the unit opened here, so the file stays
    // open across the call. The notice above does not stop the run.
    if (const int stopped = open_input_file(43, STEP_OMEG_OPEN); stopped != CODE_OK) return stopped;
    SET_RAYLEIGH_DAMPING_CON(Newmark_P, fail);
    recio::close(INPUT_UNIT);
    if (fail) return error_stop(STEP_RAYLEIGH, true);

    // The end matrices and local systems made here are needed below to turn the member matrices
    // and the nodal loads.
    if (const int stopped = set_up_geometry(m.nodes, m.elements, m.members, m.axes, m.local_systems, m.end_axes); stopped != CODE_OK) return stopped;

    StepState state;
    m.load_pattern.assign(3 * static_cast<std::size_t>(Parameter.n_unknown), 0.0);
    // The skyline is laid out before the state is allocated, because allocate takes its length
    // n_skyline.
    if (const int stopped = size_skyline(m.D, m.order, m.members, m.nodes); stopped != CODE_OK) return stopped;
    state.allocate(Parameter.n_unknown, Parameter.n_skyline, Parameter.n_point, Parameter.n_member);

    for (int k = 1; k <= Parameter.n_member; ++k) m.members(k).forces.fill(0.0);
    // The matrices are formed and then turned to global axes within the same array. The pair must
    // run once and in this order, as a second turn would rotate them again.
    MEMBER_STIFFNESS_MATRICES_CON(m.elements, m.members, Parameter, m.stiffness);
    MEMBER_MATRICES_TO_GLOBAL_CON(Parameter, m.stiffness, m.end_axes);
    // Lays the masses out as mass_of expects them, period 1 and then period 2 for each node: node
    // 3 takes indices 4 and 5.
    for (int i = 1; i <= Parameter.n_point; ++i) {
        m.node_mass_seg[2 * static_cast<std::size_t>(i - 1)] = m.nodes(i).node_mass[0];
        m.node_mass_seg[2 * static_cast<std::size_t>(i - 1) + 1] = m.nodes(i).node_mass[1];
    }
    ASSEMBLE_LOAD_PATTERN_CON(m, Parameter, Dynamic_load);

    // The result units are settled before the stepping, so a run that could write no results stops
    // here and not after all its steps.
    flcheck(result_units, fail, Control);
    log("*", " flcheck 0k", Dynamic_load.load_d[0]);
    log_result_units();
    if (const int stopped = refuse_without_results(result_units); stopped != CODE_OK) return stopped;

    log_blank(3);
    text::print_out("\n\n\n");
    announce(recio::format("(A,2I4)", " Dynamic analysis start :", Newmark_P.n_step_total, Dynamic_load.load_d[0]));

    double last = sys::seconds_since_midnight();
    double max_disp = 0.0;
    int max_node = 0;
    const int n1 = Newmark_P.n_step_1;
    for (int i = 1; i <= Newmark_P.n_step_total; ++i) {
        // The system is linear with a constant dt, so the matrix is decomposed at the start and at
        // step n_step_1 and reused in between. When n_step_1 is 1 both tests meet in the same step
        // and it is built once.
        if (i == 1 || i == n1) {
            int decomposed = 0;
            BUILD_EFFECTIVE_MATRIX_CON(step_period(i, Newmark_P), m, state, Parameter, Newmark_P, Dynamic_load,
                                       decomposed);
            if (decomposed != 0) {
                log("*", " decomp_sky err", decomposed);
                return error_stop(CODE_DECOMPOSITION);
            }
        }
        int step_status = 0;
        NEWMARK_STEP_CON(i, m, state, Parameter, Newmark_P, Dynamic_load, result_units, IWSTP, max_disp, max_node,
                         step_status, DMAXCK);
        // Returning here skips the maxima writers below, so no maxima are written from a response
        // that is not finite.
        if (step_status != 0) {
            log("(A,I8)", " エラー：応答が有限の数値でないか結果ファイルの実数に収まらないため解析を中止します。Step No,:", i);
            return error_stop(STEP_RESPONSE_NOT_A_NUMBER);
        }
        // The report line of a stored step names the state the step reached
        // and its records hold: its time, its largest displacement and node.
        if (i % IWSTP == 0) {
            // With an interval of 10 and dt = 0.005, the first report is step 10 at 0.050 s. The
            // elapsed time covers the steps since the previous report, or since the loop began.
            log_blank(1);
            text::print_out("\n");
            announce(recio::format("(A,I6,A,F10.3,A,F12.4,A,I4,A,F12.4)", " Step No,:", i, "    Time：",
                                   i * Newmark_P.dt, "sec.    Max. Disp.：", max_disp, "    Node Number：", max_node,
                                   " times (s):", elapsed_since(last)));
        }
        // Leaving by break, not return, still writes the maxima reached so far and ends the run
        // through end_block. A displacement equal to the limit goes on.
        if (max_disp > DMAXCK) {
            log("(A,I8,A,F12.4,A,I6)", " 最大変位が DMAXCK を超えたので解析を終了する。Step No,:", i, "  Max. Disp.:",
                max_disp, "  Node Number:", max_node);
            break;
        }
    }

    WRITE_NODE_MAXIMA_CON(state, Parameter, result_units);
    WRITE_MEMBER_MAXIMA_CON(state, Parameter, result_units);
    return end_block(path, code);
}

}  // namespace

// Hands run to the common console runner with the log name DOUTPUT and passes the resulting code
// back to the caller.
int MAIN_DYNAMIC_CONSOLE()
{
    return run_console_program("Stepsolve", "DOUTPUT", run);
}

}  // namespace con
