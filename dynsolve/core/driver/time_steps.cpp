// Mode 1 of SUBMAIN_DYNAMIC: a chunk of time steps, each integrated by the
// Newmark-beta method for the acceleration at its end. Three passes compute
// a step: the linear pass (IANAL 7), the iterative pass (constant effective
// matrix, equilibrium iteration) and the implicit pass (effective matrix of
// the current tangents, solved once), which takes over a step whose
// iteration does not settle.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_step.h"
#include "dynsolve/core/activecontrol/control_tables.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "dynsolve/core/driver/driver_modes.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/driver/energy.h"
#include "dynsolve/core/driver/fibre_output.h"
#include "dynsolve/core/driver/step_members.h"
#include "structure/elements/spring_family.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/dampers/link_springs.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/globals.h"
#include "structure/iteration/convergence.h"
#include "structure/iteration/damper_loops.h"
#include "structure/iteration/element_loops.h"
#include "structure/iteration/linear_mass_damping.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/output_codes.h"
#include "casehub/input_values.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/model/model_records.h"
#include "structure/output/member_display.h"
#include "structure/output/member_records.h"
#include "structure/output/node_forces.h"
#include "structure/output/node_records.h"
#include "structure/output/result_slots.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/skyline/skyline.h"
#include "dynsolve/core/step/damper_terms.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "dynsolve/core/step/load_terms.h"
#include "dynsolve/core/step/newmark_step.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"

namespace dyn {

namespace {

Vec1<double> v(std::vector<double>& x) { return Vec1<double>(x); }
Vec1<const double> c(const std::vector<double>& x) { return Vec1<const double>(x); }

// What one step reports to the chunk loop.
enum class StepEnd { Done, Failed };

struct ChunkArgs {
    int32_t& error_code;
    double& time;
    double& d_max_v;
    int32_t& max_node;
    DynamicViews& views;
    int32_t& iter_max;
    int32_t& implicit_count;
    int32_t chunk_last;   // last step of the chunk
};

// Ground acceleration of the three directions at the step time, the two
// horizontal ones turned by the incidence angle when it is not 0.
std::array<double, 3> ground_acceleration(double t)
{
    std::array<double, 3> g{};
    for (int d = 1; d <= 3; ++d) g[d - 1] = GROUND_ACCELERATION(t, d, WAVE_TABLE, Dynamic_load, Newmark_P.t1);
    if (Control.AN_KAKUDO != 0.0) ROTATE_GROUND_MOTION(g[0], g[1], Control.AN_KAKUDO_COS, Control.AN_KAKUDO_SIN);
    return g;
}

std::array<double, 3> load_history(double t)
{
    std::array<double, 3> f{};
    for (int d = 1; d <= 3; ++d) f[d - 1] = LOAD_HISTORY_VALUE(t, d, LOAD_HISTORY_TABLE, Dynamic_load);
    return f;
}

// The mass terms of every effective matrix: nodal masses, and the
// consistent member masses when the case asks for them.
void add_mass_terms(int32_t segment)
{
    const ParameterC& p = Parameter_C;
    ASSEMBLE_NODE_MASS(segment, v(Run.SKYLINE_MATRIX), Node_data, p.node, c(Run.NODE_MASS_COPY), Newmark_P,
                       Run.skyline());
    if (Dynamic_load.load_mass != 0) {
        CONSISTENT_MASS_MATRICES(segment, Element_data, Member_data, p, Run.MEMBER_MASS_MATRIX,
                                 Dynamic_load.load_mass);
        MASS_MATRICES_TO_GLOBAL(segment, Element_data, Member_data, p.memb, Run.MEMBER_MASS_MATRIX,
                                c(Run.MEMBER_END_AXES), Dynamic_load.load_mass, Node_data, p);
        ASSEMBLE_MEMBER_MASS(segment, v(Run.SKYLINE_MATRIX), Member_data, p.memb, Run.MEMBER_MASS_MATRIX,
                             Newmark_P, Run.skyline(), Element_data, Dynamic_load.load_mass);
    }
}

// The linear pass's elastic beams in member axes, from the tangents its
// steps keep; none under another pass.
void beam_local_matrices()
{
    const ParameterC& p = Parameter_C;
    if (Control.IANAL != 7) {
        Run.BEAM_LOCAL.assign(0);
        return;
    }
    Run.BEAM_LOCAL.assign(static_cast<std::size_t>(std::max(p.memb, 0)));
    for (int32_t m = 1; m <= p.memb; ++m)
        BEAM_LOCAL_MATRIX(Member_data(m), m, Run.Member_tangent(m), c(Run.MEMBER_END_AXES), Node_data,
                          Run.BEAM_LOCAL(m));
}

// The unknowns whose rows of the effective matrix hold neither mass nor
// damping, read off its diagonal once the masses and the dampers are in
// and before the stiffnesses: with the members' stiffness-proportional
// damping every stiff unknown is damped, and none is free.
void mark_inertia_free(int32_t segment)
{
    const ParameterC& p = Parameter_C;
    const int32_t n = p.n_unknown;
    Run.INERTIA_FREE.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    if ((segment == 1 ? Newmark_P.alf1_2 : Newmark_P.alf2_2) != 0.0) return;
    const SkylineLayout layout = Run.skyline();
    const Vec1<const double> A = c(Run.SKYLINE_MATRIX);
    for (int32_t u = 1; u <= n; ++u) Run.INERTIA_FREE[static_cast<std::size_t>(u - 1)] = A(layout.address(u, u)) == 0.0;
}

// The effective matrix of the iterative and linear passes, decomposed, with
// the dampers' current matrices. Returns the decomposition's error word.
int build_effective_matrix(DriverState& D, int32_t segment)
{
    const ParameterC& p = Parameter_C;
    D.DAMPER_MATRICES_CHANGED = false;
    CLEAR_VEC(v(Run.SKYLINE_MATRIX), p.n_skyline);
    add_mass_terms(segment);
    if (p.n_coupled_damp != 0)
        ASSEMBLE_COUPLED_DAMPING(v(Run.SKYLINE_MATRIX), Member_data, p.memb, Run.damper_matrix_assembled,
                                 Newmark_P, Run.skyline());
    mark_inertia_free(segment);
    ASSEMBLE_MEMBER_STIFFNESS(segment, v(Run.SKYLINE_MATRIX), Member_data, p.memb, Member_matrix,
                              Newmark_P, Run.skyline());
    ASSEMBLE_MEMBER_STIFFNESS_SUM(Run.MEMBER_STIFFNESS_SUM, Member_data, p.memb, p.n_unknown, Member_matrix);
    beam_local_matrices();
    Run.implicit_factored.forget();
    ++Run.factorisations;
    int ierr = 0;
    Decomp_sky(p.n_skyline, p.n_unknown, p.n_unknown, Run.skyline(), v(Run.SKYLINE_MATRIX),
               v(Run.SKYLINE_RPIV), Vec1<int32_t>(Run.SKYLINE_FIRST), v(Run.SKYLINE_WORK), ierr);
    return ierr;
}

// The terms of the implicit pass's matrix that a step may change: the
// members' current tangents. The rest is the run's own (the masses of the
// segment, the initial member matrices, the Newmark factors); the coupled
// dampers add terms of their current state, and a run with them assembles
// and factors every implicit step.
std::span<const double> tangent_terms()
{
    return member_matrix_terms(Run.Member_tangent);
}

// The effective matrix of the implicit pass: the same masses, the
// stiffness-proportional damping of the initial matrices and beta·dt² times
// the current tangents. A step whose tangents are bit for bit those of the
// held factor, in the same segment, would assemble and factor the same
// matrix again: it solves with the held factor.
int build_implicit_matrix(int32_t segment)
{
    const ParameterC& p = Parameter_C;
    const std::span<const double> terms = tangent_terms();
    const bool reusable = p.n_coupled_damp == 0;
    if (reusable && Run.implicit_segment == segment && Run.implicit_factored.holds(terms)) {
        Decomp_sky_held(p.n_unknown, Run.implicit_factored.negative_pivots());
        return 0;
    }
    Run.implicit_factored.forget();
    CLEAR_VEC(v(Run.SKYLINE_MATRIX), p.n_skyline);
    add_mass_terms(segment);
    if (p.n_coupled_damp != 0)
        ASSEMBLE_COUPLED_DAMPING_IMPLICIT(v(Run.SKYLINE_MATRIX), Member_data, Element_data, p.memb,
                                          c(Run.MEMBER_END_AXES), Run.damper_matrix_assembled, Newmark_P,
                                          Run.skyline(), Damper_state, Node_data, p);
    ASSEMBLE_TANGENT_IMPLICIT(segment, v(Run.SKYLINE_MATRIX), Member_data, p.memb, Member_matrix,
                              Run.Member_tangent, Newmark_P, Run.skyline());
    ++Run.factorisations;
    int ierr = 0, negative = 0;
    Decomp_sky(p.n_skyline, p.n_unknown, p.n_unknown, Run.skyline(), v(Run.SKYLINE_MATRIX),
               v(Run.SKYLINE_RPIV), Vec1<int32_t>(Run.SKYLINE_FIRST), v(Run.SKYLINE_WORK), ierr, negative);
    if (ierr == 0 && reusable) {
        Run.implicit_factored.keep(terms, negative);
        Run.implicit_segment = segment;
    }
    return ierr;
}

// The restoring forces of the linear and iterative passes: the set-up's
// member matrices times the predicted state, by the sums built with the
// effective matrix, or member by member where they could not be built.
void member_stiffness_load(int32_t segment)
{
    const ParameterC& p = Parameter_C;
    if (Run.MEMBER_STIFFNESS_SUM.built)
        MEMBER_STIFFNESS_LOAD(segment, v(Run.rhs), Run.MEMBER_STIFFNESS_SUM, p.n_unknown, c(Run.disp_n), c(Run.vel_n),
                              c(Run.acc_n), Newmark_P);
    else
        MEMBER_STIFFNESS_LOAD(segment, v(Run.rhs), Member_data, p.memb, c(Run.disp_n), c(Run.vel_n), c(Run.acc_n),
                              Member_matrix, Newmark_P);
}

// The step's accelerations from its load b. Every pass builds its load
// afresh before it solves, and nothing reads the forward-reduced vector: the
// solution takes b as it is and returns x alone, so that it neither
// reorders that vector back into the unknowns' numbering nor copies it
// into b.
void solve_for_acceleration(const std::vector<double>& b)
{
    const ParameterC& p = Parameter_C;
    SOLVE_SKY_TO(p.n_skyline, p.n_unknown, p.n_unknown, Run.skyline(), c(Run.SKYLINE_MATRIX), c(Run.SKYLINE_RPIV),
                 Vec1<const int32_t>(Run.SKYLINE_FIRST), c(b), v(Run.acc_new));
    NEWMARK_CORRECT(p.n_unknown, v(Run.disp_new), v(Run.vel_new), c(Run.acc_new), c(Run.disp_n),
                    c(Run.vel_n), c(Run.acc_n), Newmark_P);
}

// Ground-motion and load-history terms of a step's load, common to the
// three passes.
void add_ground_and_load_terms(int32_t segment, double t)
{
    const ParameterC& p = Parameter_C;
    std::array<double, 3> g = ground_acceleration(t);
    GROUND_LOAD_NODE_MASS(segment, g[0], g[1], g[2], v(Run.rhs), Node_data, p.node,
                          c(Run.NODE_MASS_COPY), c(Run.NODE_AXES), p);
    GROUND_LOAD_MEMBER_MASS(Node_data, g[0], g[1], g[2], v(Run.rhs), Member_data, p.memb,
                            Run.MEMBER_MASS_MATRIX, c(Run.NODE_AXES), p, Dynamic_load);
    const std::array<double, 3> f = load_history(t);
    ADD_NODAL_LOAD(f[0], f[1], f[2], v(Run.rhs), p.n_unknown, c(Run.load_pattern));
}

bool finite_response()
{
    const std::size_t n = std::size_t(Parameter_C.n_unknown);
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(Run.disp_new[i]) || !std::isfinite(Run.vel_new[i]) || !std::isfinite(Run.acc_new[i]))
            return false;
    return true;
}

// The first unknown of a finite response that its result file's 4-byte
// reals cannot hold, with the slot of that file (0: every value fits).
struct UnrecordableResponse {
    int slot = 0;
    int unknown = 0;
    double value = 0.0;
};

UnrecordableResponse unrecordable_response()
{
    const std::size_t n = std::size_t(Parameter_C.n_unknown);
    const std::array<std::pair<int, const std::vector<double>*>, 3> of{
        {{SLOT_DISP, &Run.disp_new}, {SLOT_VEL, &Run.vel_new}, {SLOT_ACC, &Run.acc_new}}};
    for (const auto& [slot, values] : of)
        for (std::size_t i = 0; i < n; ++i)
            if (!casehub::recordable_real((*values)[i])) return {slot, int(i + 1), (*values)[i]};
    return {};
}

void decomposition_failed(int32_t& error_code, const char* text, int ierr)
{
    error_code = CODE_DECOMPOSITION;
    log_list(text, ierr);
}

// What the passes of one step share.
struct StepRun {
    int32_t S = 0;           // the step
    double t = 0.0;          // its time [s]
    int32_t K = 0;           // 0 on a step whose records are stored
    int32_t s2 = 0;          // first step of segment 2
    int32_t segment = 1;     // analysis segment the step's terms take
    bool implicit = false;   // the implicit pass computes the step
    // Control forces of the step, from the previous step's response (empty
    // without active control). Formed once: the implicit pass that takes
    // over a diverged step adds the same forces rather than advancing the
    // controllers' delays a second time.
    std::vector<double> control_load;
};

void add_control_forces(const StepRun& st)
{
    if (!st.control_load.empty()) ADD_VEC(Parameter_C.n_unknown, v(Run.rhs), c(st.control_load));
}

// 1. Head: time, storage index and the clocks.
void step_head(DriverState& D, StepRun& st, ChunkArgs& a)
{
    a.time = st.S * Newmark_P.dt;
    st.t = a.time;
    st.K = Control.IWSTP <= 1 ? 0 : st.S % Control.IWSTP;
    Control.segment_flag = 0;
    if (st.S == 1) D.MAIN_CPU_TIME = sys::cpu_seconds();
}

// The step's log line, once its state is known: the step, the time of the
// state it reached (the one its records hold, stored step k at k IWSTP dt),
// that state's largest displacement and its node, and the wall-clock
// seconds since the previous step's line.
void step_report(DriverState& D, const StepRun& st, const ChunkArgs& a)
{
    const double now = sys::seconds_since_midnight();
    log_format("(/,A,I6,A,F10.3,A,F12.4,A,I4,A,F12.4)", " Step No,:", st.S, "    Time：", st.t,
               "sec.    Max. Disp.：", a.d_max_v, "    Node Number：", a.max_node, " times (s):",
               now - D.STEP_CLOCK);
    D.STEP_CLOCK = now;
}

// 2. The effective matrix at a segment start.
StepEnd segment_start(DriverState& D, StepRun& st, ChunkArgs& a)
{
    const int32_t S = st.S, s2 = Newmark_P.first_dynamic_step;
    st.s2 = s2;
    bool build = false;
    if (S == 1 && s2 == 1) {
        D.ANALYSIS_SEGMENT = 2;
        Control.segment_flag = 1;
        build = true;
    } else if (S == 1) {
        D.ANALYSIS_SEGMENT = 1;
        build = true;
    } else if (S == s2) {
        D.ANALYSIS_SEGMENT = 2;
        Control.segment_flag = 1;
        build = true;
    } else if (D.LAST_STEP_DONE == 0) {
        // The first step of the run is not step 1 (a start beyond the
        // analysis): no matrix has been factored yet, so the segment the
        // step lies in builds its own rather than solving with none.
        D.ANALYSIS_SEGMENT = S > s2 && s2 > 0 ? 2 : 1;
        if (D.ANALYSIS_SEGMENT == 2) Control.segment_flag = 1;
        build = true;
    } else if (D.DAMPER_MATRICES_CHANGED && !(Control.IANAL != 7 && D.SOLUTION_METHOD == 2)) {
        // A damper changed its coefficient; the implicit pass forms its own
        // matrix with it and leaves this one to its return.
        build = true;
    }
    if (build) {
        const int ierr = build_effective_matrix(D, D.ANALYSIS_SEGMENT);
        if (ierr != 0) {
            decomposition_failed(a.error_code, " Decomp_sky err", ierr);
            return StepEnd::Failed;
        }
        log_format("(A,I4)", " -----------Decomp_sky ok", D.ANALYSIS_SEGMENT);
    }
    st.segment = D.ANALYSIS_SEGMENT;
    return StepEnd::Done;
}

// 3. The linear pass (IANAL 7): the step's load solved once with the
// effective matrix of the segment.
void linear_pass(const StepRun& st)
{
    const ParameterC& p = Parameter_C;
    const NewmarkRecord& nm = Newmark_P;
    const int32_t n = p.n_unknown, segment = st.segment;
    ZERO_VEC(n, v(Run.rhs));
    add_ground_and_load_terms(segment, st.t);
    add_control_forces(st);
    LOAD_NODE_MASS_DAMPING(segment, v(Run.rhs), Node_data, p.node, c(Run.vel_n), c(Run.acc_n),
                           c(Run.NODE_MASS_COPY), nm, p);
    LOAD_MEMBER_MASS_DAMPING(segment, v(Run.rhs), Member_data, p.memb, c(Run.vel_n), c(Run.acc_n),
                             Run.MEMBER_MASS_MATRIX, nm, Element_data, Dynamic_load.load_mass);
    DAMPER_DAMPING_LOAD(v(Run.rhs), Member_data, p.memb, c(Run.vel_n), c(Run.acc_n), Run.damper_matrix, nm,
                        Model_type_table.n_damp_total);
    member_stiffness_load(segment);
    DAMPER_ELEMENT_FORCES(v(Run.rhs), Damper_state, Element_data, Member_data, p.memb, c(Run.MEMBER_END_AXES),
                          Node_data);
    solve_for_acceleration(Run.rhs);
}

// The first trial of an unknown without mass or damping. Its velocity and
// acceleration are only what Newmark's relations make of its displacements
// and play no part in its equilibrium; under the trapezoidal rule a kink in
// its path (a hinge yielding beside it) leaves them an alternating part
// that nothing damps, so the prediction from them can put the unknown
// anywhere: far enough that the trial yields a hinge whose force the
// equilibrium keeps at 0, after which the iteration on the constant
// effective matrix walks it back by no more than that hinge's strength a
// step. Its trial takes its last step's increment instead. The solution
// the iteration converges to is the same.
void inertia_free_trial(int32_t n, const std::vector<double>& last_increment)
{
    if (Run.INERTIA_FREE.size() != static_cast<std::size_t>(n)) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        if (Run.INERTIA_FREE[i] != 0) {
            Run.ddisp[i] = last_increment[i];
            Run.disp_trial[i] = Run.disp_n[i] + last_increment[i];
        }
}

// 4-5. The iterative pass: the constant effective matrix and equilibrium
// iteration. A step whose iteration does not settle within iroop turns to
// the implicit pass (st.implicit) for this and the following step; one
// whose iteration diverged (CODE_ITERATION_DIVERGED) fails.
StepEnd iterative_pass(DriverState& D, StepRun& st, ChunkArgs& a)
{
    const ParameterC& p = Parameter_C;
    const NewmarkRecord& nm = Newmark_P;
    const int32_t n = p.n_unknown, segment = st.segment;
    ZERO_VEC(n, v(Run.rhs));
    NEWMARK_PREDICT(n, v(Run.vel_pred), v(Run.ddisp_pred), nm, c(Run.vel_n), c(Run.acc_n));
    SUBTRACT_MEMBER_END_FORCES(v(Run.rhs), Member_data, p.memb, p, Node_data);
    add_ground_and_load_terms(segment, st.t);
    add_control_forces(st);
    MASS_DAMPING_NODE(segment, v(Run.rhs), Node_data, p.node, c(Run.vel_pred), c(Run.NODE_MASS_COPY), nm, p);
    MASS_DAMPING_MEMBER(segment, v(Run.rhs), Member_data, p.memb, c(Run.vel_pred), Run.MEMBER_MASS_MATRIX,
                        nm, Element_data, Dynamic_load.load_mass);
    DAMPER_DAMPING_LOAD(v(Run.rhs), Member_data, p.memb, c(Run.vel_n), c(Run.acc_n),
                        Run.damper_matrix_assembled, nm, Model_type_table.n_damp_total);
    member_stiffness_load(segment);
    DAMPER_ELEMENT_FORCES(v(Run.rhs), Damper_state, Element_data, Member_data, p.memb, c(Run.MEMBER_END_AXES),
                          Node_data);
    const int start = 0;
    // Run.ddisp holds the last step's increment (node_results) until the
    // first trial takes it over.
    const std::vector<double> last_increment = Run.ddisp;
    NEWMARK_TRIAL_STATE(start, n, v(Run.disp_trial), v(Run.vel_trial), v(Run.ddisp), c(Run.disp_n),
                        c(Run.vel_n), c(Run.acc_n), v(Run.disp_new), v(Run.vel_new), c(Run.dacc),
                        v(Run.acc_new), nm);
    inertia_free_trial(n, last_increment);
    D.ITERATION_NO = 1;
    bool converged = false;
    // The members whose forces follow laws of their own take them from
    // their laws at every trial displacement, so that a step that
    // converges is in equilibrium with the laws; the others move on their
    // tangents.
    const bool laws = nm.iroop >= 1 && law_iteration_begin(Control.IANAL);
    // The smallest norm of the step's iterations; judged only when they ran
    // out (a member that cannot be solved leaves the step before that).
    double least_norm = std::numeric_limits<double>::infinity();
    bool ran_out = nm.iroop >= 1;
    while (nm.iroop >= 1 && D.ITERATION_NO <= nm.iroop) {
        ZERO_VEC(n, v(Run.rhs_iter));
        ADD_MEMBER_MATRIX_PRODUCT(v(Run.rhs_iter), Member_data, p.memb, c(Run.disp_trial), Member_matrix);
        SUBTRACT_MEMBER_MATRIX_PRODUCT(v(Run.rhs_iter), Member_data, p.memb, c(Run.ddisp), Run.Member_tangent);
        // A member that cannot be solved at the trial displacement leaves
        // the step to the implicit pass, whose own update meets it.
        if (laws && law_iteration_trial(v(Run.rhs_iter)) != 0) {
            ran_out = false;
            break;
        }
        ADD_VEC(n, v(Run.rhs_iter), c(Run.rhs));
        solve_for_acceleration(Run.rhs_iter);
        double norm = 0.0;
        if (CHECK_CONVERGENCE(D.ITERATION_NO, p.node, Node_data, n, c(Run.disp_new), c(Run.disp_trial), nm, &norm)
            == 0) {
            converged = true;
            break;
        }
        if (norm < least_norm) least_norm = norm;
        NEWMARK_TRIAL_STATE(D.ITERATION_NO, n, v(Run.disp_trial), v(Run.vel_trial), v(Run.ddisp),
                            c(Run.disp_n), c(Run.vel_n), c(Run.acc_n), v(Run.disp_new), v(Run.vel_new),
                            c(Run.dacc), v(Run.acc_new), nm);
        ++D.ITERATION_NO;
    }
    // Written so that a norm that is not a number counts as diverged.
    if (!converged && ran_out && !(least_norm <= Control.collapse_maxdisp)) {
        log_format("(A,I8,A,E12.4,A,E12.4)", " エラー：反復が発散したため解析を中止します。Step:", st.S,
                   "  Err. Norm:", least_norm, "  限度:", Control.collapse_maxdisp);
        a.error_code = CODE_ITERATION_DIVERGED;
        return StepEnd::Failed;
    }
    if (!converged) {
        log_list("  収束エラー発生、陰解法処理開始");
        log_format("(A,I8)", " 陰解法で計算するステップ:", st.S);
        D.SOLUTION_METHOD = 2;
        a.iter_max = 9999;
        D.IMPLICIT_STEPS_LEFT = 1;
        ++a.implicit_count;
        st.implicit = true;
    }
    return StepEnd::Done;
}

// 6. The implicit pass: the effective matrix of the current tangents,
// solved once; when its steps run out, the iterative method's matrix is
// factored again for the next step.
StepEnd implicit_pass(DriverState& D, StepRun& st, ChunkArgs& a)
{
    const ParameterC& p = Parameter_C;
    const NewmarkRecord& nm = Newmark_P;
    const int32_t n = p.n_unknown;
    const int32_t segment = st.segment = D.ANALYSIS_SEGMENT = st.S < st.s2 ? 1 : 2;
    int ierr = build_implicit_matrix(segment);
    if (ierr != 0) {
        decomposition_failed(a.error_code, " decomp_sky err", ierr);
        return StepEnd::Failed;
    }
    ZERO_VEC(n, v(Run.rhs));
    NEWMARK_PREDICT(n, v(Run.vel_pred), v(Run.ddisp_pred), nm, c(Run.vel_n), c(Run.acc_n));
    SUBTRACT_MEMBER_END_FORCES(v(Run.rhs), Member_data, p.memb, p, Node_data);
    add_ground_and_load_terms(segment, st.t);
    add_control_forces(st);
    MASS_DAMPING_NODE(segment, v(Run.rhs), Node_data, p.node, c(Run.vel_pred), c(Run.NODE_MASS_COPY), nm, p);
    MASS_DAMPING_MEMBER(segment, v(Run.rhs), Member_data, p.memb, c(Run.vel_pred), Run.MEMBER_MASS_MATRIX,
                        nm, Element_data, Dynamic_load.load_mass);
    SUBTRACT_COUPLED_DAMPING_FORCES(v(Run.rhs), Member_data, p.memb, Run.damper_matrix_assembled,
                                    c(Run.vel_pred), Element_data, c(Run.MEMBER_END_AXES), Damper_state,
                                    p.n_coupled_damp, Node_data, p);
    SUBTRACT_STIFFNESS_DAMPING_FORCES(segment, v(Run.rhs), Member_data, p.memb, c(Run.vel_pred),
                                      Member_matrix, nm);
    SUBTRACT_MEMBER_MATRIX_PRODUCT(v(Run.rhs), Member_data, p.memb, c(Run.ddisp_pred), Run.Member_tangent);
    SUBTRACT_MAXWELL_DAMPER_FORCES(v(Run.rhs), Damper_state, Element_data, Member_data, p.memb,
                                   c(Run.MEMBER_END_AXES), Node_data);
    solve_for_acceleration(Run.rhs);
    if (D.IMPLICIT_STEPS_LEFT != -1) {
        --D.IMPLICIT_STEPS_LEFT;
        if (D.IMPLICIT_STEPS_LEFT == 0) {
            D.SOLUTION_METHOD = 1;
            ierr = build_effective_matrix(D, segment);
            if (ierr != 0) {
                decomposition_failed(a.error_code, " decomp_sky err", ierr);
                return StepEnd::Failed;
            }
        }
    }
    return StepEnd::Done;
}

// 8, first part: the step's node records, the energy rates (only when
// engy_d is written) and the node maxima.
void node_results(DriverState& D, EnergyRecord& e, const StepRun& st, ChunkArgs& a)
{
    const ParameterC& p = Parameter_C;
    const NewmarkRecord& nm = Newmark_P;
    const int32_t n = p.n_unknown, segment = st.segment;
    const Vec1<const int32_t> flags = RESULT_SLOT.opened.view();
    const Vec1<const int32_t> units = RESULT_SLOT.unit.view();
    if (D.ITERATION_NO > a.iter_max) a.iter_max = D.ITERATION_NO;
    VEC_DIFF(n, v(Run.ddisp), c(Run.disp_new), c(Run.disp_n));
    D.GROUND_ACC = ground_acceleration(st.t);
    WRITE_NODE_STEP_RECORDS(Node_data, Member_data, p.node, p.memb, p, c(Run.disp_new), c(Run.vel_new),
                            c(Run.acc_new), c(Run.NODE_AXES), c(Run.MEMBER_END_AXES), flags, units,
                            D.GROUND_ACC, st.K);
    if (flags(SLOT_ENGY) != 0) {
        const std::array<double, 3> f = load_history(st.t);
        NODE_ENERGY_RATES(segment, e.cur(1), e.cur(2), e.cur(4), e.cur(5), p, c(Run.vel_new), Node_data,
                          p.node, c(Run.NODE_AXES), D.GROUND_ACC, c(Run.NODE_MASS_COPY), nm, f[0], f[1], f[2],
                          c(Run.load_pattern), n);
        if (Dynamic_load.load_mass != 0)
            MEMBER_MASS_ENERGY_RATES(segment, e.cur(1), e.cur(2), e.cur(4), p, c(Run.vel_new), Node_data,
                                     p.node, c(Run.NODE_AXES), D.GROUND_ACC, Run.MEMBER_MASS_MATRIX, nm,
                                     Element_data, Member_data, p.memb);
        if (p.n_coupled_damp != 0)
            COUPLED_DAMPING_RATE(e.cur(2), Member_data, Element_data, p.memb, Run.damper_matrix, c(Run.vel_new));
        STIFFNESS_DAMPING_RATE(segment, e.cur(2), Member_data, p.memb, Member_matrix, nm, c(Run.vel_new));
    }
    UPDATE_NODE_MAXIMA(v(Run.NODE_MAXIMA), p.node, Node_data, c(Run.disp_new), c(Run.vel_new),
                       c(Run.acc_new), a.d_max_v, a.max_node, D.GROUND_ACC, c(Run.NODE_AXES));
}

// 8, last part: member records and maxima, the step vectors advanced, the
// nodal restoring forces (and their balance on hing_d), the energy
// integrated, the control records. False, with error_code set, when the
// member records held a value beyond their 4-byte reals: the run stops at
// the step, whose log line names the file, the member and the value, and
// its results are discarded.
bool step_records(DriverState& D, EnergyRecord& e, const StepRun& st, ChunkArgs& a)
{
    const ParameterC& p = Parameter_C;
    const NewmarkRecord& nm = Newmark_P;
    const int32_t n = p.n_unknown, segment = st.segment, K = st.K;
    const Vec1<const int32_t> flags = RESULT_SLOT.opened.view();
    const Vec1<const int32_t> units = RESULT_SLOT.unit.view();
    statsolve::UnrecordableRatio unrecordable;
    WRITE_MEMBER_STEP_RECORDS(Member_data, Element_data, p.memb, flags, units, K, S_COMP_MODEL, Damper_state,
                              &unrecordable);
    if (unrecordable.member != 0) {
        casehub::log_unrecordable_ratio(CaseFileTable.file_name(RESULT_SLOT.kind(SLOT_STSP)), st.S,
                                        unrecordable.member, unrecordable.ratio);
        a.error_code = CODE_UNRECORDABLE_RESULT;
        D.RESULTS_DISCARDED = true;
        return false;
    }
    const SectionTables tables{Chain_tables, HINGE_SECTIONS};
    WRITE_STBM_D(tables, Member_data, Element_data, D.STBM_D_HEADER, flags, units, K);
    WRITE_FIBRE_RESULTS(tables, Member_data, Element_data, p.memb, flags, units, K, Control.IRC_CONC_OUT_ST,
                        Control.IRC_BANE_OUT);
    const int step_records = 1;
    const SectionDeformations sections = [&tables](int32_t m) {
        return member_section_deformations(tables, Member_data, Element_data, m);
    };
    // A model whose members have no deformation to record writes no step
    // of dibm_d: its file keeps the headers alone, and the finishing work
    // neither leaves nor stamps it.
    const int32_t dibm_skip = member_deformations_produced(tables, Member_data, Element_data, p.memb) ? K : 1;
    WRITE_DIBM_D(step_records, Member_data, Element_data, Node_data, p.memb, flags, units, dibm_skip, S_COMP_MODEL,
                 c(Run.disp_new), c(Run.MEMBER_END_AXES), sections);
    UPDATE_MEMBER_MAXIMA(Member_data, p.memb, v(Run.MEMBER_MAXIMA));
    // The dampers choose their state for the next step once the step's
    // records are written with the state they ran it in.
    UPDATE_DAMPER_STATES(Member_data, p.memb, Control, Element_data, Damper_state, nm);
    bool damper_matrices_changed = false;
    if (p.n_coupled_damp != 0)
        REFRESH_DAMPER_MATRICES(Run.damper_matrix_assembled, Member_data, p.memb, Element_data,
                                c(Run.MEMBER_END_AXES), Damper_state, Node_data, p, damper_matrices_changed);
    if (damper_matrices_changed) D.DAMPER_MATRICES_CHANGED = true;
    ADVANCE_STEP_VECTORS(n, c(Run.disp_new), c(Run.vel_new), c(Run.acc_new), v(Run.disp_n), v(Run.vel_n),
                         v(Run.acc_n), v(Run.dacc));
    // The nodal restoring forces feed the nofc_d and hing_d records and the
    // force view alone: they are summed on a step that writes or shows them.
    const bool force_view = a.views.force_on == 1 && st.S == a.chunk_last && a.views.force_fits(p.node);
    const bool hinge_balance = flags(SLOT_HING) == 1 && K == 0;
    if ((flags(SLOT_NOFC) == 1 && K == 0) || force_view || hinge_balance) {
        SUM_NODE_RESTORING_FORCES(v(Run.NODE_FORCE_SUM), Member_data, p.memb, Node_data, p.node);
        WRITE_NODE_FORCE_RECORDS(c(Run.NODE_FORCE_SUM), Node_data, c(Run.NODE_AXES), p.node, flags(SLOT_NOFC),
                                 units(SLOT_NOFC), K);
    }
    if (force_view)
        COPY_NODE_FORCES_DISPLAY(c(Run.NODE_FORCE_SUM), Node_data, c(Run.NODE_AXES), p.node, a.views.force);
    if (hinge_balance) {
        const std::array<double, 3> f = load_history(st.t);
        const std::array<double, 3> g = ground_acceleration(st.t);
        Vec1<double> W = v(Run.NODE_FORCE_SUM);
        SUBTRACT_NODAL_LOADS(f, W, LOAD_POINT_TABLE, p.node, Node_data, c(Run.NODE_AXES));
        ADD_GROUND_INERTIA_NODES(segment, g, W, Node_data, p.node, c(Run.NODE_MASS_COPY), c(Run.NODE_AXES), p);
        ADD_GROUND_INERTIA_MEMBERS(g, W, Member_data, p.memb, Run.MEMBER_MASS_MATRIX, c(Run.NODE_AXES), p,
                                   Dynamic_load.load_mass);
        ADD_NODE_INERTIA_DAMPING(segment, W, Node_data, p.node, c(Run.vel_n), c(Run.acc_n),
                                 c(Run.NODE_MASS_COPY), nm, p, c(Run.NODE_AXES));
        ADD_MEMBER_INERTIA_DAMPING(segment, W, Member_data, p.memb, c(Run.vel_n), c(Run.acc_n),
                                   Run.MEMBER_MASS_MATRIX, nm, Element_data, Dynamic_load.load_mass);
        ADD_COUPLED_DAMPING_FORCES(W, Member_data, Element_data, p.memb, c(Run.vel_n), Run.damper_matrix,
                                   p.n_coupled_damp);
        ADD_STIFFNESS_DAMPING_FORCES(segment, W, Member_data, p.memb, c(Run.vel_n), Member_matrix, nm);
        WRITE_NODE_FORCE_RECORDS(c(Run.NODE_FORCE_SUM), Node_data, c(Run.NODE_AXES), p.node, flags(SLOT_HING),
                                 units(SLOT_HING), K);
    }
    INTEGRATE_ENERGY(st.t, nm.dt, flags, units, K, e);
    // The control records follow the output interval of the other results
    // (K = 0 on a stored step).
    if (D.ACTIVE_CONTROL_ON == 1)
        WRITE_CONTROL_OUTPUT(ACT_COUNTS, ACT, c(Run.disp_n), flags(SLOT_A_OUT1), units(SLOT_A_OUT1),
                             flags(SLOT_A_OUT2), units(SLOT_A_OUT2), K);
    return true;
}

// One step S as its numbered parts; its last action is the collapse
// check's log lines.
StepEnd run_step(int32_t S, ChunkArgs& a)
{
    DynamicRunRecord& r = Dynamic_run;
    DriverState& D = r.driver;
    StepRun st;
    st.S = S;
    step_head(D, st, a);
    if (segment_start(D, st, a) == StepEnd::Failed) return StepEnd::Failed;
    if (D.ACTIVE_CONTROL_ON == 1) {
        st.control_load.assign(std::size_t(Parameter_C.n_unknown), 0.0);
        ACTIVE_CONTROL_FORCES(ACT_COUNTS, ACT, c(Run.disp_n), c(Run.vel_n), v(st.control_load), st.t, S);
    }

    // 3-6. The passes.
    st.implicit = Control.IANAL != 7 && D.SOLUTION_METHOD == 2;
    if (Control.IANAL == 7) linear_pass(st);
    else if (!st.implicit && iterative_pass(D, st, a) == StepEnd::Failed) return StepEnd::Failed;
    if (st.implicit && implicit_pass(D, st, a) == StepEnd::Failed) return StepEnd::Failed;

    // A response that is not a number stops the run before anything of the
    // step is written or folded into the maxima.
    if (!finite_response()) {
        a.error_code = CODE_RESPONSE_NOT_A_NUMBER;
        log_format("(A,I8)", " エラー：応答が数値でなくなったため解析を中止します。Step:", S);
        return StepEnd::Failed;
    }
    // One beyond the 4-byte reals of its file would be stored as an
    // infinity: it is no result, and the run keeps none of its files.
    if (const UnrecordableResponse u = unrecordable_response(); u.slot != 0) {
        casehub::log_unrecordable_response(CaseFileTable.file_name(result_slot_spec(u.slot).kind), S, u.unknown,
                                           u.value);
        a.error_code = CODE_UNRECORDABLE_RESULT;
        D.RESULTS_DISCARDED = true;
        return StepEnd::Failed;
    }

    // 8. Common part.
    node_results(D, r.energy, st, a);
    if (!step_member_forces(r.energy.cur(3), S, a.error_code)) return StepEnd::Failed;
    if (!step_records(D, r.energy, st, a)) return StepEnd::Failed;
    step_report(D, st, a);

    // 9. Collapse check.
    log_format("(A,A)", "収束条件：istep,Newmark_P.nn_step :", "d_max_v,Control.collapse_maxdisp");
    log_format("(2I6,2F12.4)", S, Newmark_P.nn_step, a.d_max_v, Control.collapse_maxdisp);
    return StepEnd::Done;
}

// The scheme the chunk's steps run, on the log beside the chunk's start:
// the linear pass, the implicit pass at every step, or the iteration with
// its limits (its members on their laws under the elasto-plastic codes).
void log_scheme(const DriverState& D)
{
    if (Control.IANAL == 7) {
        log_text(" 解法：線形（ステップごとに一回の求解）");
        return;
    }
    const bool laws = Control.IANAL == 9 || Control.IANAL == 10;
    if (D.SOLUTION_METHOD == 2 && D.IMPLICIT_STEPS_LEFT == -1) {
        log_text(laws ? " 解法：陰解法（各ステップ現在の接線剛性で一回の求解、部材力はステップ末に履歴則上、"
                        "不釣合い力は次ステップへ）"
                      : " 解法：陰解法（各ステップ現在の接線剛性で一回の求解）");
        return;
    }
    log_format("(A,I6,1PE12.4)",
               laws ? " 解法：反復法（初期剛性の有効行列、反復ごとに部材力を履歴則から、収束しないステップは陰解法）"
                      "  iroop, eps_v:"
                    : " 解法：反復法（初期剛性の有効行列、収束しないステップは陰解法）  iroop, eps_v:",
               Newmark_P.iroop, Newmark_P.eps_v);
}

void export_views(DynamicViews& views)
{
    if (views.node_on == 1 && views.node_fits(Parameter_C.node))
        EXPORT_NODE_VIEW(1, Parameter_C.node, c(Run.disp_n), views.node, Node_data, c(Run.NODE_AXES), Parameter_C);
    if (views.member_on == 1 && views.member_fits(Parameter_C.memb))
        COPY_MEMBER_DISPLAY_ARRAYS(Member_data, Element_data, Parameter_C.memb, views.member);
}

}  // namespace

void dynamic_chunk(const int32_t& analysis_code, int32_t& finished, int32_t& error_code,
                   double& time, const int32_t& chunk_steps, int32_t& start_step, double& d_max_v,
                   int32_t& max_node, DynamicViews& views, int32_t& iter_max,
                   int32_t& implicit_count, const int32_t& implicit_on)
{
    DriverState& D = Dynamic_run.driver;
    // A run stopped on a refused step goes no further: the step would be
    // begun again unchanged and refused again.
    if (D.STOPPED_CODE != 0) {
        error_code = D.STOPPED_CODE;
        return;
    }
    // 1-3.
    SET_IANAL(Control, analysis_code);
    iter_max = 0;
    if (implicit_on == 1) {
        D.IMPLICIT_STEPS_LEFT = -1;
        D.SOLUTION_METHOD = 2;
    }
    log_format("(/,/,/,A,3I6)", " Dynamic analysis start:", start_step, chunk_steps, Dynamic_load.load_d(1));
    log_scheme(D);

    // 4. The chunk.
    const int32_t first = start_step;
    const int32_t last = first + chunk_steps - 1;
    ChunkArgs args{error_code, time, d_max_v, max_node, views, iter_max, implicit_count, last};
    bool analysis_ends = false;
    // The step that failed ends the run; its code stays for every later call.
    const auto stopped = [&](int32_t S) {
        if (error_code == 0) error_code = CODE_MEMBER_SINGULAR;
        D.STOPPED_CODE = error_code;
        D.STOPPED_STEP = S;
    };
    for (int32_t S = first; S <= last; ++S) {
        if (run_step(S, args) == StepEnd::Failed) return stopped(S);
        D.LAST_STEP_DONE = S;
        if (S < Newmark_P.nn_step && !(d_max_v > Control.collapse_maxdisp)) {
            int member_status = 0;
            ArbitraryModels arbitrary = arbitrary_models();
            ELEMENT_STIFFNESS_ALL(Control, Control.IANAL, Node_data, Parameter_C, Run.Member_tangent, Member_data,
                                  Parameter_C.memb, Model_type_table, Element_data, c(Run.disp_n),
                                  c(Run.MEMBER_END_AXES), Spring_family_states, &Chain_tables,
                                  &member_status, &arbitrary);
            // The tangents for the next step: that step cannot be begun.
            if (members_failed(member_status, arbitrary, error_code)) return stopped(S + 1);
            if (member_chain_failed(error_code, S)) return stopped(S + 1);
            continue;
        }
        analysis_ends = true;
        break;
    }
    if (!analysis_ends) {
        if (chunk_steps >= 1) start_step = last + 1;
        finished = 0;
        export_views(views);
        return;
    }

    // End of the analysis inside this call: timing, views, finishing work.
    D.MAIN_CPU_TIME = sys::cpu_seconds() - D.MAIN_CPU_TIME;
    const std::string dashes = "----------------------------------";
    log_format("(/,A,I10,/)", dashes, Newmark_P.nn_step);
    log_format("(A,F12.5,A)", " 予備計算時間：", D.PREP_CPU_TIME, " sec");
    log_format("(A,F12.5,A)", " 主計算時間　：", D.MAIN_CPU_TIME, " sec");
    log_format("(A,F12.5,A)", " 総計算時間　：", D.PREP_CPU_TIME + D.MAIN_CPU_TIME, " sec");
    log_format("(/,A,/)", dashes);
    export_views(views);
    dynamic_finish(finished);
}

}  // namespace dyn
