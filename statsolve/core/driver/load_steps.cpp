// statsolve/core/driver/load_steps.cpp
#include "statsolve/core/driver/load_steps.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <omp.h>

#include "casehub/input_values.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/output/node_forces.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "statsolve/core/driver/law_forces.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/results/member_forces.h"
#include "structure/output/result_layout.h"
#include "statsolve/core/results/fibre_records.h"
#include "statsolve/core/results/floor_forces.h"
#include "statsolve/core/results/section_records.h"
#include "statsolve/core/results/step_output.h"
#include "statsolve/core/solver/display_export.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/solver/increment_region.h"
#include "statsolve/core/solver/parallel_solver.h"

namespace statsolve {

namespace {

std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// The codes of a member family's pass, apart from the commit region's own.
bool member_family_code(int status)
{
    return status == CODE_MEMBER_FAMILY_SINGULAR || status == CODE_MEMBER_FAMILY_RECORDS
           || status == CODE_MEMBER_FAMILY_WORK_AREA;
}

// A step whose displacements or load factors are not finite numbers has no
// response to write: its results would poison every later step.
bool finite_response(const StaticRunState& r)
{
    const std::size_t n = count(Parameter.n_unknown);
    const auto finite = [](double v) { return std::isfinite(v); };
    return std::isfinite(r.carry.S1) && std::isfinite(r.carry.S2) &&
           std::all_of(r.total_disp.begin(), r.total_disp.begin() + std::min(n, r.total_disp.size()), finite) &&
           std::all_of(r.disp_increment.begin(), r.disp_increment.begin() + std::min(n, r.disp_increment.size()),
                       finite);
}

// The first unknown whose displacement at the end of the step (the total
// before it and the step's increment) the 4-byte reals of disp_s cannot
// hold (0: every one fits), and that displacement.
std::pair<int, double> unrecordable_displacement(const StaticRunState& r)
{
    const std::size_t n = std::min({count(Parameter.n_unknown), r.total_disp.size(), r.disp_increment.size()});
    for (std::size_t i = 0; i < n; ++i)
        if (const double u = r.total_disp[i] + r.disp_increment[i]; !casehub::recordable_real(u)) return {int(i + 1), u};
    return {0, 0.0};
}

// The edit descriptor of a real in 12 columns: Fw.d while the fixed form
// fits them, E12.4 beyond, so that the log prints every value it is given
// rather than a field of asterisks.
std::string real12(double v, int decimals)
{
    const double fits = std::pow(10.0, 12 - 2 - decimals);   // sign, point
    return std::abs(v) < fits ? "F12." + std::to_string(decimals) : "E12.4";
}

// The flag stays set for exactly one run call, however it ends.
struct RunningMark {
    explicit RunningMark(StaticRunState& r) : r_(r) { r_.running = true; }
    ~RunningMark() { r_.running = false; }
    StaticRunState& r_;
};

StepSystem step_system(StaticRunState& r)
{
    StepSystem s;
    s.control = &Control;
    s.parameter = &Parameter;
    s.nodes = &r.nodes;
    s.elements = &r.elements;
    s.members = &r.members;
    s.member_matrix = &r.member_matrix;
    s.member_end_axes = Vec1<const double>(r.end_axes);
    s.end_force_committed = Mat1<const double>(r.end_force, 12, count(Parameter.memb));
    s.case_loads = Vec1<const double>(r.case_loads);
    s.analysis_type = r.analysis_type;
    s.n = Parameter.n_unknown;
    s.threads = r.threads;
    s.sky_diag = r.skyline();
    s.sky_values = Vec1<const double>(r.skyline_matrix.span());
    s.sky_pivot_inv = Vec1<const double>(r.pivot_inv);
    s.sky_first_row = Vec1<const std::int32_t>(r.first_row);
    s.sky_work = Vec1<double>(r.sky_work);
    s.sky_block_sum = Vec1<double>(r.block_sum);
    return s;
}

StepVectors step_vectors(StaticRunState& r)
{
    return {Vec1<double>(r.disp_increment), Vec1<double>(r.iter_disp), Vec1<double>(r.resid_disp),
            Vec1<double>(r.total_disp), Vec1<double>(r.unbalanced_force), Vec1<double>(r.unbalanced_force_2),
            Vec1<double>(r.committed_forces), Vec1<double>(r.fallback_disp), Vec1<double>(r.first_disp)};
}

// Pivots d(j) < 0 of the decomposed tangent (the log has their count).
int negative_pivots(const StaticRunState& r)
{
    int n = 0;
    for (const double p : r.pivot_inv) n += p < 0.0 ? 1 : 0;
    return n;
}

// Tangent of the members as the last step (or the set-up) left them,
// decomposed in place; the decomposition's status. The tangent is the sum
// of the member matrices over the members' fixed unknowns: while those
// matrices are bit for bit the ones the held factor was assembled from,
// the step would assemble and factor the same matrix again, and it solves
// with the held factor instead, its log line as the decomposition writes it.
// The tangent passes say when they changed a slot (Tangent_stores): until
// one did, the slots are the held factor's terms; after, the slots are
// compared with them, since a slot may have changed and come back.
int assemble_and_decompose(StaticRunState& r)
{
    const std::span<const double> terms = dyn::member_matrix_terms(r.member_matrix);
    const bool unchanged = Tangent_stores.changed == 0 && numeric::factor_reuse_allowed();
    if (unchanged || r.factored.holds(terms)) {
        Tangent_stores.changed = 0;
        LOG_DECOMPOSITION_PA(r.factored.negative_pivots());
        return 0;
    }
    SET_SKY_ZERO_PA(Vec1<double>(r.skyline_matrix.span()), Parameter.n_skyline, r.threads);
    ASSEMBLE_TANGENT_STATIC(Vec1<double>(r.skyline_matrix.span()), r.skyline(),
                            r.members, Parameter.memb, r.member_matrix);
    int error = 0;
    DECOMP_SKY_PA(Parameter.n_skyline, Parameter.n_unknown, Parameter.n_unknown,
                  r.skyline(), Vec1<double>(r.skyline_matrix.span()),
                  Vec1<double>(r.pivot_inv), Vec1<std::int32_t>(r.first_row), Vec1<double>(r.sky_work),
                  Vec1<double>(r.block_sum), error, r.decomp_prepared, r.threads);
    ++r.factorisations;
    if (error == 0) {
        r.factored.keep(terms, negative_pivots(r));
        Tangent_stores.changed = 0;
    } else {
        r.factored.forget();
        Tangent_stores.changed = 1;
    }
    return error;
}

// The member end forces summed at the nodes (translations, global axes).
void sum_end_forces_at_nodes(StaticRunState& r)
{
    std::fill(r.node_force.begin(), r.node_force.end(), 0.0);
    for (int m = 1; m <= Parameter.memb; ++m) {
        const dyn::MemberData& md = r.members(std::size_t(m));
        const std::size_t col = 12 * std::size_t(m - 1);
        for (int k = 0; k < 3; ++k) {
            if (md.node_i >= 1 && md.node_i <= Parameter.node)
                r.node_force[3 * std::size_t(md.node_i - 1) + k] += r.end_force[col + k];
            if (md.node_j >= 1 && md.node_j <= Parameter.node)
                r.node_force[3 * std::size_t(md.node_j - 1) + k] += r.end_force[col + 6 + k];
        }
    }
}

// The running extremes: the node envelope and the largest |displacement|,
// whose node is the later one among equal magnitudes.
void update_envelope(StaticRunState& r, double& max_disp, std::int32_t& max_disp_node)
{
    for (int i = 1; i <= Parameter.node; ++i) {
        const dyn::NodeData& node = r.nodes(std::size_t(i));
        for (int k = 1; k <= 6; ++k) {
            const std::int32_t e = node.dof(std::size_t(k));
            if (e < 1 || e > Parameter.n_unknown) continue;
            double& env = r.node_envelope[6 * std::size_t(i - 1) + std::size_t(k - 1)];
            env = std::max(env, std::abs(r.total_disp[std::size_t(e - 1)]));
        }
    }
    int node = max_disp_node;
    MAX_NODE_DISP_STATIC(Parameter.node, r.nodes, Vec1<const double>(r.total_disp), max_disp, node);
    max_disp_node = node;
}

// The pending fibre blocks, the stress file and the strain file on two
// threads at once: as two tasks of the region the step's output runs in,
// or in a region of their own after the last step (one after the other
// when the run has one thread). A write's failure is carried out of its
// thread and raised here.
void write_fibre_blocks(Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, int threads)
{
    std::exception_ptr failed[2];
    auto one = [&](int which) {
        try {
            if (which == 0)
                WRITE_FIBRE_STRESS_STEP(flags, units, Fibre_step_records);
            else
                WRITE_FIBRE_STRAIN_STEP(flags, units, Fibre_step_records);
        } catch (...) {
            failed[which] = std::current_exception();
        }
    };
    if (omp_in_parallel()) {
#pragma omp task default(shared)
        one(0);
#pragma omp task default(shared)
        one(1);
#pragma omp taskwait
    } else {
#pragma omp parallel sections num_threads(2) if (threads > 1)
        {
#pragma omp section
            one(0);
#pragma omp section
            one(1);
        }
    }
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
}

// The step's result records; runs beside the tangent pass of the commit
// region, after total_disp holds the step's increment.
// energy: the members' strain energy of the step, summed by the region's
// stress pass before the output runs.
void write_step(StaticRunState& r, int skip, std::int32_t step_counter, double energy, double& max_disp,
                std::int32_t& max_disp_node, StaticDisplays& displays)
{
    const double S1 = r.carry.S1, S2 = r.carry.S2;
    const Vec1<const std::int32_t> flags = r.flags.view(), units = r.units.view();
    WRITE_PD_RECORD_STATIC(S1, S2, flags, units, skip);
    int status = 0;
    WRITE_MEMBER_FORCES_STATIC(r.members, r.elements, Parameter.memb, flags, units, skip, r.log_switch,
                               Vec1<const std::int32_t>(r.section_state), Vec1<const std::int32_t>(r.model_sections),
                               status, &r.unrecordable);
    WRITE_MEMBER_RESULTS_STATIC(r.section_header, fibre_output_model(r), flags, units, skip);
    // The fibre block gathered on the previous recorded step.
    write_fibre_blocks(flags, units, r.threads);
    // Node vectors as every program writes them: turned into a node's own
    // axes where it has a local system; a rigid floor's horizontal forces
    // given at its master.
    const Vec1<const double> node_axes(r.node_axes);
    sum_end_forces_at_nodes(r);
    const bool floors = skip == 0 && Parameter.rigid_floor_flag != 0;
    const std::vector<std::int32_t> masters =
        floors ? FLOOR_MASTERS_STATIC(r.nodes, Parameter.node, Parameter) : std::vector<std::int32_t>{};
    std::vector<double> carried;
    auto as_written = [&]() -> Vec1<const double> {
        if (!floors) return Vec1<const double>(r.node_force);
        carried = r.node_force;
        CARRY_FLOOR_FORCES_STATIC(Vec1<double>(carried), masters, Parameter.node);
        return Vec1<const double>(carried);
    };
    Vec1<const double> node_force = as_written();
    dyn::WRITE_NODE_FORCE_RECORDS(node_force, r.nodes, node_axes, Parameter.node, r.flags(ENTRY_NOFC_S),
                                  r.units(ENTRY_NOFC_S), skip);
    if (skip == 0 && displays.force_on != 0 && displays.force.size() >= r.node_force.size())
        dyn::COPY_NODE_FORCES_DISPLAY(node_force, r.nodes, node_axes, Parameter.node, displays.force);
    SUBTRACT_NODAL_LOADS_STATIC(S1, S2, Vec1<double>(r.node_force), Vec1<const double>(r.load_table.v),
                                Parameter.node);
    node_force = as_written();
    dyn::WRITE_NODE_FORCE_RECORDS(node_force, r.nodes, node_axes, Parameter.node, r.flags(ENTRY_DISP_L),
                                  r.units(ENTRY_DISP_L), skip);
    WRITE_NODE_DISPLACEMENTS_STATIC(r.nodes, r.members, Parameter.node, Parameter.memb, Parameter,
                                    Vec1<const double>(r.total_disp), Vec1<const double>(r.node_axes),
                                    Vec1<const double>(r.end_axes), flags, units, skip, r.log_switch);
    update_envelope(r, max_disp, max_disp_node);
    r.step_work.current(1) = energy;
    LOAD_WORK_INCREMENTS(flags, Control, Parameter.n_unknown, r.step_work.current(2), r.step_work.current(3), S1, S2,
                         Vec1<const double>(r.case_loads), Vec1<const double>(r.disp_increment));
    WRITE_STEP_WORK(step_counter, S1, S2, flags, units, skip, r.step_work);
}

void export_displays(StaticRunState& r, StaticDisplays& displays)
{
    displays.load_factor(1) = static_cast<float>(r.carry.S1);
    displays.load_factor(2) = static_cast<float>(r.carry.S2);
    if (displays.disp_on != 0 && displays.disp.size() >= 3 * count(Parameter.node))
        EXPORT_NODE_DISPLAY_STATIC(1, Parameter.node, Vec1<const double>(r.total_disp), displays.disp, r.nodes,
                                   Vec1<const double>(r.node_axes), Parameter);
    const std::size_t per_member = 5 * count(Parameter.memb);
    if (displays.member_on != 0 && displays.ratio.size() >= per_member && displays.n.size() >= per_member
        && displays.my.size() >= per_member && displays.mz.size() >= per_member
        && displays.state.size() >= per_member && displays.kind.size() >= count(Parameter.memb))
        EXPORT_MEMBER_DISPLAY_STATIC(r.members, r.elements, Vec1<const double>(r.damper_display), Parameter.memb,
                                     MemberView{displays.ratio, displays.n, displays.my, displays.mz, displays.state,
                                                displays.kind},
                                     Vec1<const std::int32_t>(r.section_state),
                                     Vec1<const std::int32_t>(r.model_sections));
}

// The largest |displacement| the step would leave, from the increment
// before it is committed (the sum the commit forms), over the freedoms the
// envelope watches.
double step_max_displacement(const StaticRunState& r)
{
    double largest = 0.0;
    for (int i = 1; i <= Parameter.node; ++i) {
        const dyn::NodeData& node = r.nodes(std::size_t(i));
        for (int k = 1; k <= 6; ++k) {
            const std::int32_t e = node.dof(std::size_t(k));
            if (e < 1 || e > Parameter.n_unknown) continue;
            const std::size_t j = std::size_t(e - 1);
            largest = std::max(largest, std::abs(r.total_disp[j] + r.disp_increment[j]));
        }
    }
    return largest;
}

// The scheme of the stage: arc length or displacement increments for a
// displacement stage, load increments otherwise.
int run_scheme(const StepSystem& system, const StepVectors& vectors, const StaticLoadRecord& stage, SchemeCarry& carry)
{
    if (stage.type_analysis == 1 && Control.method == 1) return ARC_LENGTH_SCHEME(system, vectors, stage, carry);
    if (stage.type_analysis == 1) return DISP_INCREMENT_SCHEME(system, vectors, stage, carry);
    return LOAD_INCREMENT_SCHEME(system, vectors, stage, carry);
}

// A step that neither tangent of one factor leads to the laws (a
// bilinear spring that yields or unloads within the step meets a branch a
// thousand times stiffer or softer than the factor's: the corrections
// shrink by a few per cent an iteration, or swing between two branches) is
// solved on from the iterate it ended at, by Newton's method on the laws:
// the tangent formed again at every iterate. From that iterate, near the
// answer, the springs' tangents are those of the branches they end on;
// from the step's start they need not be (a first iterate that yields
// every storey has a tangent that throws the next one far beyond). r holds
// the better of the two passes before, which stands unless this one
// converges: the corrections of a pass on other tangents measure its
// unbalance in other units, and from far off a Newton pass that runs out
// can end anywhere. The arc-length scheme is not solved so, nor is a case
// of one iteration a step (n_roop 1), which asks for each step's first
// solution and carries what it leaves unbalanced. Returns the step's
// outcome.
int newton_pass(StaticRunState& r, const IncrementModel& commit, StepSystem& system, const StepVectors& vectors,
                const StaticLoadRecord& stage, const SchemeCarry& before, std::int32_t step_counter)
{
    dyn::log_format("(A,I6)", " 収束しないため各反復の解の状態の接線剛性で解き直すステップ：", step_counter);
    const std::vector<double> kept(r.disp_increment);
    const SchemeCarry kept_carry = r.carry;
    const std::function<bool(Vec1<const double>)> retangent = [&](Vec1<const double> step) {
        int status = 0;
        TRIAL_TANGENTS_STATIC(commit, Vec1<const double>(r.total_disp), step, status);
        if (const int error = assemble_and_decompose(r); error != 0) {
            dyn::log_list(" decomp_sky err", error);
            return false;
        }
        return !(stage.type_analysis != 1 && negative_pivots(r) > 0);
    };
    int outcome = SCHEME_CARRIED;
    if (retangent(Vec1<const double>(kept))) {
        const StepStart start{Vec1<const double>(kept), kept_carry.fallback_alph};
        r.carry = before;
        r.carry.prev_first_alph = kept_carry.prev_first_alph;
        r.carry.increment_ratio = kept_carry.increment_ratio;
        system.retangent = &retangent;
        system.resume = &start;
        outcome = run_scheme(system, vectors, stage, r.carry);
        system.retangent = nullptr;
        system.resume = nullptr;
    }
    if (outcome != SCHEME_CONVERGED) {
        r.disp_increment = kept;
        r.carry = kept_carry;
        outcome = SCHEME_CARRIED;
    }
    return outcome;
}

// The scheme a stage's steps run, on the log at its first step: the
// linear analysis solves each step once; the others iterate, taking the
// yielding members' forces from their laws at every trial.
void log_scheme(const StaticRunState& r, const StaticLoadRecord& stage)
{
    if (r.analysis_type == 1) {
        dyn::log_list(" 解法：線形解析（各ステップを接線剛性の一回の解で求める）");
        return;
    }
    const char* scheme = stage.type_analysis != 1 ? " 解法：荷重増分法"
                         : Control.method == 1     ? " 解法：弧長法"
                                                   : " 解法：変位増分法";
    dyn::log_format("(A,A,I5,A,1PE10.2)", scheme, "、修正ニュートン法（部材の力は各反復で履歴則から）　反復上限：",
                    Control.n_roop, "　収束判定値：", Control.r_eps);
}

// The end of a run that ended by itself: timings, the last fibre block and
// the finish. A log that cannot take its lines leaves the results whole;
// a fibre block that cannot be written does not.
void end_of_analysis(StaticRunState& r, std::int32_t& finished, std::int32_t& error_code, StaticDisplays& displays,
                     double bound_reached = -1.0)
{
    try {
        if (bound_reached >= 0.0)
            dyn::log_format("(A," + real12(bound_reached, 4) + ",A," + real12(Control.collapse_maxdisp, 4) + ")",
                            " 最大変位が制限値を超えたため解析を終了します。最大変位：", bound_reached, "　制限値：",
                            Control.collapse_maxdisp);
        if (r.carried > 0)
            dyn::log_format("(A,I8)", " 収束せず不釣り合い力を繰り越したステップ数：", r.carried);
        r.main_time = sys::cpu_seconds() - r.main_start;
        const std::string dashes(34, '-');
        dyn::log_format("(/,/,A,/,/)", dashes);
        dyn::log_format("(A,F12.5,A)", " 予備計算時間：", r.prelim_time, " sec");
        dyn::log_format("(A,F12.5,A)", " 主計算時間　：", r.main_time, " sec");
        dyn::log_format("(A,F12.5,A)", " 総計算時間　：", r.prelim_time + r.main_time, " sec");
        dyn::log_format("(/,/,A,/,/)", dashes);
    } catch (const recio::Error& error) {
        if (r.failure.empty()) r.failure = error.what();
    }
    export_displays(r, displays);
    try {
        // The block of the last recorded step, which no later step writes.
        write_fibre_blocks(r.flags.view(), r.units.view(), r.threads);
        r.completed = true;
        dyn::log_list(" Static analysis stop. No error.");
    } catch (const recio::Error& error) {
        if (!r.completed) {
            r.failure = error.what();
            error_code = r.stopped = SDRV_RECORD_IO;
        } else if (r.failure.empty()) {
            r.failure = error.what();
        }
    }
    if (const std::int32_t code = FINISH_STATIC_RUN(finished); code != SDRV_OK) error_code = code;
    // The bound ends the run before its loading does: its caller hears so.
    if (bound_reached >= 0.0 && error_code == SDRV_OK) error_code = SDRV_DISPLACEMENT_BOUND;
}

}  // namespace

FibreOutputModel fibre_output_model(StaticRunState& r)
{
    return FibreOutputModel{r.members,
                            r.elements,
                            Parameter.memb,
                            r.families,
                            Vec1<const dyn::NewElementEntry>(r.internal.data(), r.internal.size()),
                            Vec1<const dyn::SCompModel>(r.scom.data(), r.scom.size())};
}

void RUN_STATIC_STEPS(std::int32_t& finished, std::int32_t& error_code, std::int32_t& step_counter,
                      const std::int32_t& steps_per_call, Fixed1<std::int32_t, 2>& start_step, double& max_disp,
                      std::int32_t& max_disp_node, StaticDisplays& displays)
{
    StaticRunState& r = Static_run;
    if (!r.set_up) {
        error_code = SDRV_NOT_READY;
        return;
    }
    // A run stopped in the middle of a step cannot go on from there: a
    // further call would repeat that step.
    if (r.stopped != 0) {
        error_code = r.stopped;
        return;
    }
    RunningMark mark(r);
    const int chunk = steps_per_call;
    const int first = start_step(1), last = first + chunk - 1;
    dyn::log_format("(/,/,A,3I8)", " Analysis start ", r.current_stage, first, last);
    const bool beyond = r.current_stage < 1 || r.current_stage > std::min(Control.nn_step, STAGE_TABLE_SIZE);
    if (beyond || Static_load.stage(std::size_t(r.current_stage)).n_step == 0) {
        r.current_stage += 1;
        start_step(1) = 1;
        // The loading ends at its first empty stage: a run with steps behind
        // it ended by itself, and its results are whole.
        if (r.steps_done > 0) r.completed = true;
        if (const std::int32_t code = FINISH_STATIC_RUN(finished); code != SDRV_OK) error_code = code;
        return;
    }
    if (r.current_stage == 1 && first == 1) r.main_start = sys::cpu_seconds();

    IncrementModel commit;
    commit.control = &Control;
    commit.parameter = &Parameter;
    commit.nodes = &r.nodes;
    commit.elements = &r.elements;
    commit.members = &r.members;
    commit.member_matrix = &r.member_matrix;
    commit.link_state = &r.link_state;
    commit.two_node = &r.families.springs;
    commit.member_end_axes = Vec1<const double>(r.end_axes);
    commit.end_force_committed = Mat1<double>(r.end_force, 12, count(Parameter.memb));
    commit.count = Parameter.memb;
    StepSystem system = step_system(r);
    system.law = &commit;
    const StepVectors vectors = step_vectors(r);

    std::int32_t failure = SDRV_OK;
    try {
        for (int stage_step = first; stage_step <= last; ++stage_step) {
            const StaticLoadRecord& stage = Static_load.stage(std::size_t(r.current_stage));
            step_counter += 1;
            int skip = stage_step == last ? 0 : 1;
            // The members' strengths follow their axial forces once: on the
            // first step after the loading stage the case names.
            Control.final_step =
                r.reset_stage != 0 && r.current_stage == r.reset_stage + 1 && stage_step == 1 ? 1 : 0;
            r.family_control.segment_flag = Control.final_step;
            dyn::log_format("(/,A,I5,A)", " Divided step number：", stage_step, "  --------------------------------------");
            // A member family keeps its first failure of the step here; the
            // step ends on it once the state and changed-members passes ran.
            Member_families.step_error = 0;
            Member_families.failed_member = 0;
            if (const int status = assemble_and_decompose(r); status != 0) {
                failure = SDRV_DECOMPOSITION;
                dyn::log_list(" decomp_sky err", status);
                break;
            }
            if (stage_step == 1) log_scheme(r, stage);
            int outcome = SCHEME_CONVERGED;
            const SchemeCarry step_start = r.carry;
            if (stage.type_analysis != 1 && r.analysis_type != 1 && negative_pivots(r) > 0) {
                // A tangent that is no longer positive definite under a
                // growing load: the load has passed a limit point, and no
                // equilibrium lies beyond it on this path.
                dyn::log_list(" 荷重増分法：接線剛性が正定値でないため、この荷重では釣り合いが得られません。");
                CLEAR_VEC_PA(Parameter.n_unknown, Vec1<double>(r.disp_increment), r.threads);
                outcome = SCHEME_NOT_CONVERGED;
            } else {
                const SchemeCarry before = r.carry;
                outcome = run_scheme(system, vectors, stage, r.carry);
                if (outcome == SCHEME_CARRIED) {
                    // The step-start tangent does not lead the iterations to
                    // the laws (a spring that unloads from a yielded branch
                    // meets its stiff branch on a soft tangent): the step is
                    // solved again on the tangents of the states its first
                    // iterate reached.
                    dyn::log_format("(A,I6)", " 収束しないため初回の解の状態の接線剛性で解き直すステップ：",
                                    step_counter);
                    int status = 0;
                    TRIAL_TANGENTS_STATIC(commit, Vec1<const double>(r.total_disp), Vec1<const double>(r.first_disp),
                                          status);
                    const std::vector<double> first_pass(r.disp_increment);
                    const SchemeCarry first_carry = r.carry;
                    if (const int error = assemble_and_decompose(r); error != 0) {
                        dyn::log_list(" decomp_sky err", error);
                    } else if (stage.type_analysis != 1 && negative_pivots(r) > 0) {
                        // As at a step's start: under a growing load such a
                        // tangent leads nowhere.
                        dyn::log_list(" 荷重増分法：接線剛性が正定値でないため、この荷重では釣り合いが得られません。");
                    } else {
                        r.carry = before;
                        outcome = run_scheme(system, vectors, stage, r.carry);
                    }
                    // The second pass stands when it converged or ended
                    // nearer to equilibrium than the first.
                    if (outcome != SCHEME_CONVERGED
                        && !(outcome == SCHEME_CARRIED && r.carry.fallback_norm < first_carry.fallback_norm)) {
                        r.disp_increment = first_pass;
                        r.carry = first_carry;
                        outcome = SCHEME_CARRIED;
                    }
                    if (outcome != SCHEME_CONVERGED && Control.n_roop > 1
                        && !(stage.type_analysis == 1 && Control.method == 1))
                        outcome = newton_pass(r, commit, system, vectors, stage, before, step_counter);
                }
            }
            if (outcome == SCHEME_NO_ROOT) {
                failure = SDRV_ARC_NO_ROOT;
                break;
            }
            // A norm that is not a number counts as diverged; an infinite one
            // is a correction not yet formed (one iteration a step), whose
            // iterate the response check below still judges.
            const double norm = r.carry.fallback_norm;
            if (outcome == SCHEME_CARRIED && (std::isnan(norm) || (std::isfinite(norm) && norm > DIVERGED_NORM))) {
                dyn::log_format("(A,I6,A,E12.4,A,E12.4)", " エラー：反復が発散したため解析を中止します。ステップ：",
                                step_counter, "　修正量のノルム：", r.carry.fallback_norm, "　限度：", DIVERGED_NORM);
                r.failure = "the iteration of load step " + std::to_string(step_counter) +
                            " diverged: its smallest correction norm " +
                            recio::format("(1PE12.4)", r.carry.fallback_norm) + " is above " +
                            recio::format("(1PE12.4)", DIVERGED_NORM);
                r.unconverged_steps += 1;
                // The run stands where the last written step left it.
                r.carry = step_start;
                failure = SDRV_DIVERGED;
                break;
            }
            if (!finite_response(r)) {
                dyn::log_format("(A,I6)", " エラー：応答が有限の数値でないため解析を中止します。ステップ：",
                                step_counter);
                failure = SDRV_NOT_A_NUMBER;
                break;
            }
            // One beyond the 4-byte reals of disp_s would be stored as an
            // infinity: it is no result, and the run keeps none of its files.
            if (const auto [unknown, value] = unrecordable_displacement(r); unknown != 0) {
                const std::string file(
                    text::trim(dyn::CaseFileTable.file_name(FIRST_RESULT_KIND + ENTRY_DISP_S - 1)));
                casehub::log_unrecordable_response(file, step_counter, unknown, value);
                r.failure = file + ": the displacement " + recio::format("(1PE12.4)", value) + " of unknown " +
                            std::to_string(unknown) + " at step " + std::to_string(step_counter) +
                            " is beyond the file's 4-byte reals";
                failure = SDRV_UNRECORDABLE;
                break;
            }
            // The step that passes the displacement bound ends the run: it
            // is written, whatever its place in the chunk.
            const double step_max = step_max_displacement(r);
            const bool bound = std::max(step_max, max_disp) > Control.collapse_maxdisp;
            if (bound) skip = 0;
            bool stop = false;
            if (outcome == SCHEME_CARRIED) {
                r.carried += 1;
                r.unconverged_steps += 1;
                dyn::log_format("(A,I6,A,I4,A)", " 収束しないステップ：", step_counter, "　反復", r.carry.fallback_iteration,
                                "の解で終え、残る不釣り合い力を次のステップへ繰り越します。");
            }
            if (outcome == SCHEME_NOT_CONVERGED) {
                r.non_converged += 1;
                r.unconverged_steps += 1;
                dyn::log_format("(A,I6)", " 未収束ステップ：", step_counter);
                // The step that stops the run is the last one on file.
                if (r.non_converged > NON_CONVERGED_STEPS_ALLOWED) {
                    stop = true;
                    skip = 0;
                }
            }
            if (Control.tangent_update == 1)
                ELEMENT_STIFFNESS_CHANGED_STATIC(Control, Control.type_analysis, r.nodes, Parameter, r.member_matrix,
                                                 r.members, Parameter.memb, Vec1<const double>(r.end_axes),
                                                 &r.elements);
            // The re-set reads the axial forces the loading stage ended with,
            // before the commit's forces pass advances them by this step.
            std::vector<double> axial_before;
            if (Control.final_step == 1) {
                axial_before.resize(count(Parameter.memb));
                for (int m = 1; m <= Parameter.memb; ++m)
                    axial_before[std::size_t(m - 1)] = r.members(std::size_t(m)).state_block(1);
            }
            r.arbitrary.axial_before = Vec1<const double>(axial_before.data(), axial_before.size());
            double energy = 0.0;
            int status = 0;
            COMMIT_INCREMENT_STATIC(commit, Vec1<double>(r.total_disp), Vec1<const double>(r.disp_increment),
                                    Parameter.n_unknown, energy,
                                    [&] { write_step(r, skip, step_counter, energy, max_disp, max_disp_node, displays); },
                                    r.threads, status);
            r.arbitrary.axial_before = {};
            GATHER_FIBRE_STEP_VALUES(fibre_output_model(r), r.flags.view(), Control.concrete_stress_out,
                                     Control.bane_out, skip, Fibre_step_records);
            r.steps_done += 1;
            dyn::log_format("(/,A,I4,A," + real12(r.carry.S1, 3) + ",A," + real12(r.carry.S2, 3) + ",A,I4,A," +
                                real12(max_disp, 4) + ")",
                            " Step number :", step_counter,
                            " ////    Load S1", r.carry.S1, "    Load S2 ", r.carry.S2, "    Max. disp.(No. node:",
                            max_disp_node, " ) :", max_disp);
            if (Member_families.step_error != 0 || member_family_code(status)) {
                dyn::log_format("(A,I8,A,I4)", " エラー：部材の状態を求められないため解析を中止します。部材：",
                                Member_families.failed_member, "　コード：",
                                Member_families.step_error != 0 ? Member_families.step_error : status);
                failure = SDRV_MEMBER_FAMILY_STEP;
                break;
            }
            if (status != 0) {
                failure = SDRV_ELEMENT_SETUP;
                break;
            }
            if (r.unrecordable.member != 0) {
                // A ratio no 4-byte real holds is no result: the run keeps
                // none of its files rather than one held at the largest.
                const std::string file(text::trim(dyn::CaseFileTable.file_name(r.kinds(std::size_t(ENTRY_STSP_S)))));
                casehub::log_unrecordable_ratio(file, step_counter, r.unrecordable.member, r.unrecordable.ratio);
                r.failure = file + ": the plasticity ratio " + recio::format("(1PE12.4)", r.unrecordable.ratio) +
                            " of member " + std::to_string(r.unrecordable.member) + " at step " +
                            std::to_string(step_counter) + " is beyond the file's 4-byte reals";
                failure = SDRV_UNRECORDABLE;
                break;
            }
            if (stop) {
                dyn::log_list(" 未収束のため解析を中止します。");
                failure = SDRV_NOT_CONVERGED;
                export_displays(r, displays);
                break;
            }
            if (bound || max_disp > Control.collapse_maxdisp) {
                end_of_analysis(r, finished, error_code, displays, max_disp);
                return;
            }
            if (stage_step == stage.n_step) {
                start_step(1) = 1 - chunk;
                r.current_stage += 1;
                break;
            }
        }
    } catch (const recio::Error& error) {
        r.arbitrary.axial_before = {};
        r.failure = error.what();
        failure = SDRV_RECORD_IO;
        try {
            dyn::log_list(" エラー：", error.what());
        } catch (const recio::Error&) {
            // The log itself failed: the console shows the reason kept above.
        }
    }
    if (failure != SDRV_OK) {
        error_code = r.stopped = failure;
        return;
    }
    if (r.current_stage > Control.nn_step) {
        end_of_analysis(r, finished, error_code, displays);
        return;
    }
    if (chunk >= 1) start_step(1) += chunk;
    finished = 0;
    export_displays(r, displays);
}

}  // namespace statsolve
