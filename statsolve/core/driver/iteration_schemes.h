// statsolve/core/driver/iteration_schemes.h, namespace statsolve
// The equilibrium iteration of one static load step, after the step's
// tangent has been assembled and decomposed: the load-increment scheme (the
// load factors grow by the stage's increments), the displacement-increment
// scheme (one freedom moves by the stage's amount, the load factor
// follows) and the arc-length scheme (the combined length of displacement
// and load increment is prescribed). All three iterate on the one factor of
// the step (modified Newton-Raphson): each iteration is one solution (two in
// the first iteration of the displacement and arc-length schemes) and one
// pass over the members for their end forces, which the members whose law
// bends within a step take from their laws at the trial displacement
// (law_forces.h), so that a converged step is in equilibrium with the laws.
// The driver may ask the load-increment and displacement-increment schemes
// to go on from an iterate of an earlier pass and to form the tangent
// again at every iterate (StepSystem::resume, ::retangent: Newton's
// method). A step that does not converge within n_roop iterations ends at its
// iterate of the smallest correction; its members' states are put on their
// laws there by the commit, and what stays unbalanced is carried into the
// next step's right-hand side with the committed forces. AnalysisType 1
// (linear) takes the first solution as the answer.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"
#include "statsolve/core/driver/load_stages.h"
#include "structure/model/static_records.h"

namespace statsolve {

struct IncrementModel;

// The model and the factor a step iterates on; read only.
struct StepSystem {
    const ControlRecord* control = nullptr;
    const ParameterRecord* parameter = nullptr;
    const Array1<dyn::NodeData>* nodes = nullptr;
    const Array1<dyn::ElementData>* elements = nullptr;
    const Array1<dyn::MemberData>* members = nullptr;
    const Array1<dyn::MemberMatrix>* member_matrix = nullptr;
    Vec1<const double> member_end_axes;     // 18 per member
    Mat1<const double> end_force_committed; // 12 x members, global axes
    Vec1<const double> case_loads;          // 3 per equation, the case fastest
    // The run's members for the law pass of every iteration
    // (SUBTRACT_LAW_DEFECTS_STATIC: their states are put back as they
    // were); null: every member's force is its tangent's.
    const IncrementModel* law = nullptr;
    int analysis_type = 0;                  // 1 linear: no iteration
    int n = 0;                              // unknowns
    int threads = 1;
    // The decomposed tangent (DECOMP_SKY_PA) and the solution's scratch.
    dyn::SkylineLayout sky_diag;
    Vec1<const double> sky_values, sky_pivot_inv;
    Vec1<const std::int32_t> sky_first_row;
    Vec1<double> sky_work, sky_block_sum;
    // Set: the load-increment and displacement-increment schemes iterate on
    // the tangent of every iterate (Newton) instead of the one factor.
    // After each iteration's correction retangent(disp_increment) puts the
    // members' tangents at total_disp + disp_increment and decomposes their
    // sum in place of the factor above (the views stay valid); false when
    // it cannot (a singular tangent, or under a growing load one that is
    // not positive definite), which ends the scheme at its kept iterate as
    // after its last iteration (SCHEME_CARRIED).
    const std::function<bool(Vec1<const double>)>* retangent = nullptr;
    // Set: the load-increment and displacement-increment schemes begin at
    // this iterate of the step (its increment, n terms, and load-factor
    // increment step_alph of the displacement scheme) instead of at zero;
    // its first iteration is a correction, so the increment ratio is not
    // taken from it.
    const struct StepStart* resume = nullptr;
};

struct StepStart {
    Vec1<const double> disp_increment;
    double step_alph = 0.0;
};

// The vectors of a step, n each. total_disp is the state before the step
// (the step's increment is added after it); disp_increment is the step's
// answer. committed_forces: minus the members' committed end forces at
// their equations, formed once at the step's start (the committed forces
// do not change within a step); every later residual starts from a copy.
// fallback_disp: the iterate a step that does not converge ends at;
// first_disp: the step's first iterate (the solution of its tangent).
struct StepVectors {
    Vec1<double> disp_increment, iter_disp, resid_disp, total_disp, unbalanced_force, unbalanced_force_2;
    Vec1<double> committed_forces;
    Vec1<double> fallback_disp, first_disp;
};

// What the schemes carry from step to step.
struct SchemeCarry {
    double S1 = 0.0, S2 = 0.0;        // load factors; advanced only on convergence
    double prev_first_alph = 1.0;     // first load-factor increment of the last
                                      // displacement-controlled step
    double increment_ratio = 0.0;     // this step's first increment / that one (logged)
    int fallback_iteration = 0;       // SCHEME_CARRIED: the iterate the step ended at,
    double fallback_norm = 0.0;       // the norm of the correction that followed it,
    double fallback_alph = 0.0;       // and its load-factor increment (step_alph)
};

enum SchemeOutcome : int {
    SCHEME_CONVERGED = 0,
    SCHEME_NOT_CONVERGED = 1,   // no iteration could run (n_roop below 1, no unknown), a
                                // control freedom the reference load does not move, or a
                                // member the force pass cannot form; logged ("  収束エラー"
                                // or "  Error of displacement method :")
    SCHEME_NO_ROOT = 2,         // arc length: no real root after n_roop halvings,
                                // or a reference load that moves nothing (a1 = a2 = 0);
                                // logged ("  収束エラー(解が見つからない！）")
    SCHEME_CARRIED = 3,         // n_roop iterations without convergence: disp_increment
                                // and the load factors are those of the iterate whose
                                // following correction was the smallest
                                // (carry.fallback_iteration); logged ("  収束エラー")
};

// LOAD_INCREMENT_SCHEME  S1, S2 grow by amp_load_static(1), (2).
int LOAD_INCREMENT_SCHEME(const StepSystem& system, const StepVectors& v, const StaticLoadRecord& stage,
                          SchemeCarry& carry);

// DISP_INCREMENT_SCHEME  Freedom nm_free of node nm_point moves by
// amp_disp (equation 1 when that freedom is restrained; a node or freedom
// outside the model was refused by the set-up); the reference load is
// amp_load_static(1) P1 + amp_load_static(2) P2. The first increment of the
// step is bounded by limit_increment / increment_limit of Control.
int DISP_INCREMENT_SCHEME(const StepSystem& system, const StepVectors& v, const StaticLoadRecord& stage,
                          SchemeCarry& carry);

// ARC_LENGTH_SCHEME  Arc length amp_disp (its sign the direction), load
// scale psi = Control.beta, reference load ±(P1 + P2) over the cases that
// have their load file. The root is chosen by the controlled freedom of the
// stage (the first root when it has no equation). A negative discriminant
// halves the arc length for the rest of the step, at most n_roop times per
// iteration.
int ARC_LENGTH_SCHEME(const StepSystem& system, const StepVectors& v, const StaticLoadRecord& stage,
                      SchemeCarry& carry);

// ARC_LENGTH_ROOTS  The load-factor increment of one arc-length iteration
// from the constraint a1 x² + 2 a2 x + a3 = 0 (D = a2² - a1 a3):
// returns 0 and one candidate in x1 (x2 = x1) when a1 = 0 (x = -a3 / 2 a2)
// or D = 0 (x = -a2 / a1); 0 and both roots when D > 0; 1 when there is no
// real root (D < 0, or a1 = a2 = 0).
int ARC_LENGTH_ROOTS(const double& a1, const double& a2, const double& a3, const double& D, double& x1, double& x2);

}  // namespace statsolve
