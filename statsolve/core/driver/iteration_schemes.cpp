// statsolve/core/driver/iteration_schemes.cpp
#include "statsolve/core/driver/iteration_schemes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "structure/casefiles/message_log.h"
#include "statsolve/core/driver/law_forces.h"
#include "statsolve/core/eigen/point_loads.h"
#include "statsolve/core/solver/arc_length.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/solver/parallel_solver.h"

namespace statsolve {

namespace {

constexpr int LINEAR = 1;

void solve(const StepSystem& s, Vec1<double> b, Vec1<double> x)
{
    SOLVE_SKY_PA(s.parameter->n_skyline, s.n, s.n, s.sky_diag, s.sky_values, s.sky_pivot_inv, s.sky_first_row,
                 s.sky_work, s.sky_block_sum, b, x, s.threads);
}

// vector := -(committed end forces) - (end forces of the step's increment
// so far), the first term as subtract_committed formed it at the step's
// start, which every scheme does before its first residual.
bool unbalanced_after(const StepSystem& s, const StepVectors& v, Vec1<double> vector)
{
    std::copy_n(v.committed_forces.data(), s.n, vector.data());
    int status = 0;
    ELEMENT_FORCES_ALL_STATIC(*s.control, *s.nodes, *s.member_matrix, *s.members, s.parameter->memb, *s.elements,
                              Vec1<const double>(v.total_disp), Vec1<const double>(v.disp_increment),
                              s.member_end_axes, vector, status);
    if (status != 0) return false;
    if (s.law)
        SUBTRACT_LAW_DEFECTS_STATIC(*s.law, Vec1<const double>(v.total_disp), Vec1<const double>(v.disp_increment),
                                    vector);
    return true;
}

double abs_sum(Vec1<const double> x, int n)
{
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += std::abs(x(std::size_t(i)));
    return sum;
}

// The iterate a step ends at when it does not converge: of the iterates
// whose following correction is known, the one whose correction was the
// smallest (the correction measures the iterate's unbalance through the
// step's factor, in the units the convergence test reads). The first
// iterate is taken until a correction says otherwise.
struct Fallback {
    double norm = std::numeric_limits<double>::infinity();
    double step_alph = 0.0;
    int iteration = 0;

    // Iterate `iteration`, with its load factor increment step_alph and the
    // norm of the correction that followed it (infinity: not known yet).
    void offer(const StepSystem& s, const StepVectors& v, int at, double alph, double correction)
    {
        if (iteration == 0) std::copy_n(v.disp_increment.data(), s.n, v.first_disp.data());
        if (iteration != 0 && iteration != at && !(correction < norm)) return;
        if (iteration != at) std::copy_n(v.disp_increment.data(), s.n, v.fallback_disp.data());
        norm = correction;
        step_alph = alph;
        iteration = at;
    }
    // The step ends at the kept iterate: its increment, its load factors.
    int end(const StepSystem& s, const StepVectors& v, double ref1, double ref2, SchemeCarry& carry) const
    {
        std::copy_n(v.fallback_disp.data(), s.n, v.disp_increment.data());
        carry.S1 += step_alph * ref1;
        carry.S2 += step_alph * ref2;
        carry.fallback_iteration = iteration;
        carry.fallback_norm = norm;
        carry.fallback_alph = step_alph;
        dyn::log_list("  収束エラー");
        return SCHEME_CARRIED;
    }
};

// vector, cleared by the step's start region, := -(committed end forces);
// kept in v.committed_forces for the step's later residuals, which would
// form the same sums from zeros again.
void subtract_committed(const StepSystem& s, const StepVectors& v, Vec1<double> vector)
{
    SUBTRACT_ELEMENT_FORCES_ALL_STATIC(vector, *s.members, s.end_force_committed, s.parameter->memb, *s.parameter,
                                       *s.nodes);
    std::copy_n(vector.data(), s.n, v.committed_forces.data());
}

// The start region of a step: the clears side by side, the scalars beside them.
template <class Setup> void start_region(const StepSystem& s, const StepVectors& v, bool second, Setup&& setup)
{
#pragma omp parallel sections num_threads(s.threads)
    {
#pragma omp section
        for (int i = 1; i <= s.n; ++i) v.unbalanced_force(std::size_t(i)) = 0.0;
#pragma omp section
        if (second)
            for (int i = 1; i <= s.n; ++i) v.unbalanced_force_2(std::size_t(i)) = 0.0;
#pragma omp section
        for (int i = 1; i <= s.n; ++i) v.disp_increment(std::size_t(i)) = 0.0;
#pragma omp section
        setup();
    }
}

bool converged(const StepSystem& s, int iteration, const StepVectors& v, Vec1<const double> correction)
{
    if (s.analysis_type == LINEAR) return true;
    return CHECK_CONVERGENCE_STATIC(iteration, s.control->r_eps, Vec1<const double>(v.total_disp), correction, s.n)
           == 0;
}

int not_converged()
{
    dyn::log_list("  収束エラー");
    return SCHEME_NOT_CONVERGED;
}

// The end of iteration i of the displacement and arc-length schemes: on
// convergence the load factors advance by step_alph times the reference
// factors (SCHEME_CONVERGED); after the last iteration the step ends at the
// iterate fallback keeps (SCHEME_CARRIED); when the member forces cannot be
// formed, SCHEME_NOT_CONVERGED (logged); otherwise -1 and
// unbalanced_force_2 holds the next right-hand side. The correction of
// iteration i is in resid_disp and already in disp_increment.
int controlled_iteration_end(const StepSystem& s, const StepVectors& v, int i, int limit, double step_alph,
                             double ref1, double ref2, SchemeCarry& carry, Fallback& fallback)
{
    if (converged(s, i, v, Vec1<const double>(v.resid_disp))) {
        carry.S1 += step_alph * ref1;
        carry.S2 += step_alph * ref2;
        return SCHEME_CONVERGED;
    }
    fallback.offer(s, v, i, step_alph, std::numeric_limits<double>::infinity());
    if (i == limit) return fallback.end(s, v, ref1, ref2, carry);
    if (!unbalanced_after(s, v, v.unbalanced_force_2)) return not_converged();
    return -1;
}

// The iteration limit: a linear analysis solves once whatever n_roop says.
int iteration_limit(const StepSystem& s) { return s.analysis_type == LINEAR ? 1 : s.control->n_roop; }

}  // namespace

int LOAD_INCREMENT_SCHEME(const StepSystem& s, const StepVectors& v, const StaticLoadRecord& stage,
                          SchemeCarry& carry)
{
    start_region(s, v, false, [] {});
    if (s.n < 1) return not_converged();
    if (s.analysis_type != LINEAR) subtract_committed(s, v, v.unbalanced_force);
    if (s.resume && s.analysis_type != LINEAR) {
        std::copy_n(s.resume->disp_increment.data(), s.n, v.disp_increment.data());
        if (!unbalanced_after(s, v, v.unbalanced_force)) return not_converged();
    }
    const int limit = iteration_limit(s);
    if (limit < 1) return not_converged();
    const double amp1 = STAGE_VALUE(stage, 1), amp2 = STAGE_VALUE(stage, 2);
    Fallback fallback;
    for (int i = 1; i <= limit; ++i) {
        const double f1 = s.analysis_type == LINEAR ? amp1 : carry.S1 + amp1;
        const double f2 = s.analysis_type == LINEAR ? amp2 : carry.S2 + amp2;
        ADD_POINT_LD_PA(f1, f2, 0.0, v.unbalanced_force, s.n, *s.control, s.case_loads, s.threads);
        solve(s, v.unbalanced_force, v.iter_disp);
        if (i > 1) fallback.offer(s, v, i - 1, 1.0, abs_sum(Vec1<const double>(v.iter_disp), s.n));
        DISP_TOTL_PA(v.disp_increment, Vec1<const double>(v.iter_disp), s.n, s.threads);
        if (converged(s, i, v, Vec1<const double>(v.iter_disp))) {
            carry.S1 += amp1;
            carry.S2 += amp2;
            return SCHEME_CONVERGED;
        }
        fallback.offer(s, v, i, 1.0, std::numeric_limits<double>::infinity());
        if (i == limit) return fallback.end(s, v, amp1, amp2, carry);
        if (!unbalanced_after(s, v, v.unbalanced_force)) break;
        if (s.retangent && !(*s.retangent)(Vec1<const double>(v.disp_increment)))
            return fallback.end(s, v, amp1, amp2, carry);
    }
    return not_converged();
}

int DISP_INCREMENT_SCHEME(const StepSystem& s, const StepVectors& v, const StaticLoadRecord& stage,
                          SchemeCarry& carry)
{
    double step_alph = 0.0, ref1 = 0.0, ref2 = 0.0, target = 0.0;
    int control_unknown = 1;
    start_region(s, v, true, [&] {
        LOAD_CONTROL_TARGET(*s.nodes, load_step_record(stage), ref1, ref2, control_unknown, target);
    });
    // The control equation indexes the step's vectors: never beyond them.
    if (s.n < 1 || control_unknown < 1 || control_unknown > s.n) return not_converged();
    const auto k = std::size_t(control_unknown);
    Add_point_ld(ref1, ref2, 0.0, v.unbalanced_force, s.n, *s.control, s.case_loads);
    solve(s, v.unbalanced_force, v.iter_disp);
    subtract_committed(s, v, v.unbalanced_force_2);
    const bool resumed = s.resume && s.analysis_type != LINEAR;
    if (resumed) {
        std::copy_n(s.resume->disp_increment.data(), s.n, v.disp_increment.data());
        step_alph = s.resume->step_alph;
        target -= v.disp_increment(k);
        if (!unbalanced_after(s, v, v.unbalanced_force_2)) return not_converged();
    }
    const int limit = iteration_limit(s);
    Fallback fallback;
    for (int i = 1; i <= limit; ++i) {
        const double f1 = step_alph * ref1 + carry.S1, f2 = step_alph * ref2 + carry.S2;
        Add_point_ld(f1, f2, 0.0, v.unbalanced_force_2, s.n, *s.control, s.case_loads);
        solve(s, v.unbalanced_force_2, v.resid_disp);
        const double dd1 = v.iter_disp(k), dd2 = v.resid_disp(k);
        if (dd1 == 0.0) {
            dyn::log_list("  Error of displacement method :", dd1);
            return SCHEME_NOT_CONVERGED;
        }
        double alph = (target - dd2) / dd1;
        if (i == 1 && alph != 0.0 && !resumed) {
            if (s.control->limit_increment != 0) {
                LIMIT_LOAD_INCREMENT(alph, carry.prev_first_alph, carry.increment_ratio, s.control->increment_limit);
            } else {
                carry.increment_ratio = carry.prev_first_alph != 0.0 ? alph / carry.prev_first_alph : alph;
                carry.prev_first_alph = alph;
            }
        } else {
            carry.increment_ratio = 0.0;
        }
        dyn::log_format("(A,5E20.10)", " 係数：amp_disp,dd1,dd2,alph", target, dd1, dd2, alph, carry.increment_ratio);
        target = 0.0;
        ADD_SCALED_VEC(Vec1<const double>(v.iter_disp), v.resid_disp, alph, s.n);
        if (i > 1) fallback.offer(s, v, i - 1, step_alph, abs_sum(Vec1<const double>(v.resid_disp), s.n));
        step_alph += alph;
        DISP_TOTL_PA(v.disp_increment, Vec1<const double>(v.resid_disp), s.n, s.threads);
        if (const int end = controlled_iteration_end(s, v, i, limit, step_alph, ref1, ref2, carry, fallback);
            end >= 0)
            return end;
        if (s.retangent) {
            // The reference load's displacements on the new tangent.
            if (!(*s.retangent)(Vec1<const double>(v.disp_increment))) return fallback.end(s, v, ref1, ref2, carry);
            for (int j = 1; j <= s.n; ++j) v.unbalanced_force(std::size_t(j)) = 0.0;
            Add_point_ld(ref1, ref2, 0.0, v.unbalanced_force, s.n, *s.control, s.case_loads);
            solve(s, v.unbalanced_force, v.iter_disp);
        }
    }
    return not_converged();
}

int ARC_LENGTH_ROOTS(const double& a1, const double& a2, const double& a3, const double& D, double& x1, double& x2)
{
    if (a1 == 0.0) {
        if (a2 == 0.0) return 1;
        x1 = x2 = -a3 / (2.0 * a2);
        return 0;
    }
    if (D == 0.0) {
        x1 = x2 = -a2 / a1;
        return 0;
    }
    if (D < 0.0 || !std::isfinite(D)) return 1;
    x1 = (std::sqrt(D) - a2) / a1;
    x2 = -(std::sqrt(D) + a2) / a1;
    return 0;
}

int ARC_LENGTH_SCHEME(const StepSystem& s, const StepVectors& v, const StaticLoadRecord& stage, SchemeCarry& carry)
{
    double step_alph = 0.0, arc_length = 0.0, psi = 0.0, ref1 = 0.0, ref2 = 0.0;
    start_region(s, v, true, [&] {
        arc_length = stage.amp_disp;
        psi = s.control->beta;
        ref1 = ref2 = stage.amp_disp <= 0.0 ? -1.0 : 1.0;
    });
    if (s.n < 1) return not_converged();
    ADD_POINT_LD_ZERO(ref1, ref2, 0.0, v.unbalanced_force, s.n, *s.control, s.case_loads);
    solve(s, v.unbalanced_force, v.iter_disp);
    subtract_committed(s, v, v.unbalanced_force_2);
    const LoadStepRecord record = load_step_record(stage);
    const int limit = iteration_limit(s);
    const Vec1<const double> t(v.iter_disp), r(v.resid_disp), d(v.disp_increment);
    Fallback fallback;
    for (int i = 1; i <= limit; ++i) {
        const double f1 = step_alph * ref1 + carry.S1, f2 = step_alph * ref2 + carry.S2;
        Add_point_ld(f1, f2, 0.0, v.unbalanced_force_2, s.n, *s.control, s.case_loads);
        solve(s, v.unbalanced_force_2, v.resid_disp);
        double alph = 0.0;
        for (int h = 0;; ++h) {
            double a1 = 0.0, a2 = 0.0, a3 = 0.0, D = 0.0, x1 = 0.0, x2 = 0.0;
            ARC_LENGTH_COEFFICIENTS(s.n, t, r, d, step_alph, psi, arc_length, a1, a2, a3, D);
            const int none = ARC_LENGTH_ROOTS(a1, a2, a3, D, x1, x2);
            if (none == 0) {
                alph = x1;
                if (a1 != 0.0 && D > 0.0) {
                    int status = 0;
                    ARC_LENGTH_ROOT_CHOICE(x1, x2, d, t, r, *s.nodes, record, alph, status);
                    dyn::log_format("(A,I4,7E12.4)", " alph ", i, a1, a2, a3, D, x1, x2, alph);
                }
                break;
            }
            // a1 = a2 = 0: the reference load moves nothing, halving cannot help.
            if (a1 == 0.0 || h + 1 > s.control->n_roop) {
                dyn::log_list("  収束エラー(解が見つからない！）");
                return SCHEME_NO_ROOT;
            }
            arc_length *= 0.5;
        }
        if (i > 1) {
            double correction = 0.0;
            for (int j = 1; j <= s.n; ++j) correction += std::abs(r(std::size_t(j)) + alph * t(std::size_t(j)));
            fallback.offer(s, v, i - 1, step_alph, correction);
        }
        step_alph += alph;
        ARC_LENGTH_UPDATE(v.disp_increment, t, v.resid_disp, alph, s.n);
        if (const int end = controlled_iteration_end(s, v, i, limit, step_alph, ref1, ref2, carry, fallback);
            end >= 0)
            return end;
    }
    return not_converged();
}

}  // namespace statsolve
