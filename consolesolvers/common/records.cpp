/*
 * Holds the run-wide records and the routines that fill them. Each routine writes into the record
 * passed to it, not directly into the global, then echoes a titled block to the log from what was
 * stored. The Newmark routine also derives the step counts and integration constants, so changing
 * dt or beta afterwards leaves those stale. The counts reader checks all its input before storing
 * anything, so a failed read leaves the record as it was.
 */
#include "consolesolvers/common/records.h"

#include <string>

#include "casehub/dcalcl.h"
#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "platform/num/convert.h"

namespace con {

ControlRecord Control;
ParameterRecord Parameter;
EigenRecord Eigen_d;
NewmarkRecord Newmark_P;

void reset_globals()
{
    Control.reset();
    Parameter.reset();
    Eigen_d.reset();
    Newmark_P.reset();
    CaseFiles.reset();
    result_units.reset();
}

namespace {
void block_header(const char* text)
{
    log_blank(2);
    log_text(text);
}
}  // namespace

// The parameter order differs from the field order of ControlRecord, and neighbouring arguments
// often share a type, so a swapped pair in a call still compiles.
void SET_CONTROL_CON(ControlRecord& c, const int& IANAL, const int& NINDIT, const double& GINDIS,
                     const int& IWSTP, const double& SOUTSC, const double& DMAXCK, const int& in_disp,
                     const int& in_stres, const int& IT_ANALYS, const int& JIKUZERO,
                     const double& G_JIKUZERO_ALPH)
{
    c.IANAL = IANAL;
    c.NINDIT = NINDIT;
    c.GINDIS = GINDIS;
    c.IWSTP = IWSTP;
    c.SOUTSC = SOUTSC;
    c.DMAXCK = DMAXCK;
    c.in_disp = in_disp;
    c.in_stres = in_stres;
    c.IT_ANALYS = IT_ANALYS;
    c.JIKUZERO = JIKUZERO;
    c.G_JIKUZERO_ALPH = G_JIKUZERO_ALPH;
    block_header(" 構造体：Control: ");
    log("*", c.IANAL, "       =  IANAL");
    log("*", c.in_disp, "       =  in_disp");
    log("*", c.in_stres, "       =  in_stres");
    log("*", c.NINDIT, "       =  NINDIT");
    log("*", c.GINDIS, "       =  GINDIS");
    log("*", c.DMAXCK, "       =  DMAXCK");
    log("*", c.SOUTSC, "       =  SOUTSC");
    log("*", c.IWSTP, "       =  IWSTP");
    log("*", c.IT_ANALYS, "       =  IT_ANALYS");
    log("*", c.JIKUZERO, "       =  JIKUZERO");
    log("*", c.G_JIKUZERO_ALPH, "       =  G_JIKUZERO_ALPH");
}

void SET_NEWMARK_P_CON(NewmarkRecord& p, const double& t1, const double& t2, const double& bet1_1,
                       const double& bet1_2, const double& bet2_1, const double& bet2_2,
                       const double& dt, const double& beta, const double& eps_v, const int& iroop,
                       const double& gumma, const int& n_damp_type, const int& n_damp_1,
                       const int& n_damp_2)
{
    p.t1 = t1;
    p.t2 = t2;
    p.bet1_1 = bet1_1;
    p.bet1_2 = bet1_2;
    p.bet2_1 = bet2_1;
    p.bet2_2 = bet2_2;
    p.dt = dt;
    p.beta = beta;
    p.eps_v = eps_v;
    p.iroop = iroop;
    p.gumma = gumma;
    p.n_damp_type = n_damp_type;
    p.n_damp_1 = n_damp_1;
    p.n_damp_2 = n_damp_2;
    p.t_total = t1 + t2;
    // The last step comes from casehub::run_step_count, not from the plain quotient that the echo
    // label below shows.
    p.n_step_total = casehub::run_step_count(t1, t2, dt);
    // t1 = 10 with dt = 0.5 gives 21. A tiny dt can push the quotient beyond the int range, where
    // a plain cast would be undefined, hence the conversion helper.
    p.n_step_1 = num::saturating_int32(t1 / dt + 1.0);
    p.dt2 = dt * dt;
    // Single-precision thresholds, widened: beta > 0.3f takes gamma = 0.6f.
    p.delta = beta > static_cast<double>(0.3f) ? static_cast<double>(0.6f) : 0.5;
    // These products depend on the delta just chosen. beta = 0.25 keeps delta at 0.5, and with dt
    // = 0.01 gives delta_dt = 0.005 and beta_dt2 = 0.000025. A double beta of 0.3 also keeps 0.5,
    // because 0.3f widens to about 0.300000012, which is slightly larger.
    p.delta_dt = p.delta * dt;
    p.beta_dt2 = beta * dt * dt;
    p.one_minus_delta_dt = (1.0 - p.delta) * dt;
    p.half_minus_beta_dt2 = (0.5 - beta) * dt * dt;
    p.half_dt2 = 0.5 * dt * dt;

    block_header(" 構造体：Newmark_P ");
    log("*", p.t1, "=  t1");
    log("*", p.t2, "=  t2");
    log("*", p.t_total, "=  t1 + t2");
    log("*", p.n_step_1, "=  t1/dt + 1");
    log("*", p.n_step_total, "=  (t1 + t2)/dt");
    log("*", p.n_damp_type, "=  n_damp_type");
    log("*", p.n_damp_1, "=  n_damp_1");
    log("*", p.n_damp_2, "=  n_damp_2");
    log("*", p.bet1_1, "=  bet1_1");
    log("*", p.bet1_2, "=  bet1_2");
    log("*", p.bet2_1, "=  bet2_1");
    log("*", p.bet2_2, "=  bet2_2");
    log("*", p.dt, "=  dt");
    log("*", p.beta, "=  beta");
    log("*", p.delta, "=  delta");
    log("*", p.eps_v, "=  eps_v");
    log("*", p.iroop, "=  iroop");
    log("*", p.gumma, "=  gumma");
    log("*", p.dt2, "=  dt*dt");
    log("*", p.delta_dt, "=  delta*dt");
    log("*", p.beta_dt2, "=  beta*dt*dt");
    log("*", p.one_minus_delta_dt, "=  (1. - delta)*dt");
    log("*", p.half_minus_beta_dt2, "=  (0.5- beta )*dt*dt");
    log("*", p.half_dt2, "=  0.5*dt*dt");
}

void SET_EIGEN_D_CON(EigenRecord& e, const int& NMODE, const int& n_iteration, const double& epsj,
                     const int& method_type, const int& eigen_solver, const int& load_memb_mass)
{
    e.NMODE = NMODE;
    e.n_iteration = n_iteration;
    e.epsj = epsj;
    e.method_type = method_type;
    e.eigen_solver = eigen_solver;
    e.load_memb_mass = load_memb_mass;
    block_header(" 構造体：Eigen_d: ");
    log("*", eigen_solver == 1 ? " Inverse power method " : " Subspace iteration (Ritz) ");
    log("*", e.NMODE, "   =  NMODE");
    // The labels ITER, EPSJ and NTYPE stand for n_iteration, epsj and method_type; search the log
    // by label, not by field name.
    log("*", e.n_iteration, "   =  ITER");
    log("*", e.epsj, "   =  EPSJ");
    log("*", e.method_type, "   =  NTYPE");
    log("*", e.load_memb_mass, "  =  load_memb_mass");
}

void READ_PARAMETER_CON(ParameterRecord& p, int& error)
{
    error = 0;
    int32_t titles = 0;
    // A title count of 0 is accepted: the loop below then does nothing and the counts are read
    // next.
    if (!recio::try_read(INPUT_UNIT, "*", titles).ok() || titles < 0) {
        log_text(" タイトル及び制御データにエラー、矛盾がある。");
        error = 11;
        return;
    }
    // Title lines are read only to move the unit on to the counts record; their text is dropped.
    for (int k = 0; k < titles; ++k) {
        std::string line;
        if (!recio::try_read_line(INPUT_UNIT, line).ok()) {
            log_text(" タイトル及び制御データにエラー、矛盾がある。");
            error = 11;
            return;
        }
    }
    // The order in the file is nodes, elements, members, restraints, local systems, rotations.
    // Zero is allowed for each count here; a negative one is refused.
    int32_t c[6] = {0, 0, 0, 0, 0, 0};
    if (!recio::try_read(INPUT_UNIT, "*", c[0], c[1], c[2], c[3], c[4], c[5]).ok() ||
        c[0] < 0 || c[1] < 0 || c[2] < 0 || c[3] < 0 || c[4] < 0 || c[5] < 0) {
        log_text(" タイトル及び制御データにエラー、矛盾がある。");
        error = 11;
        return;
    }
    // Each node, local system, restraint, element, member and rotation takes
    // at least one record of its own: counts the file cannot hold are refused
    // before anything is reserved for them.
    const long long needed = static_cast<long long>(c[0]) + c[1] + c[2] + c[3] + c[4] + c[5];
    // The sum is made in 64 bits from its first term on, so large counts cannot wrap to a small
    // need. For example, counts of 100, 20, 150, 4, 0 and 0 need 274 records; 273 present stops
    // the read with 11, while extra records are no error.
    const long long present = recio::count_records(INPUT_UNIT, needed);
    if (present < needed) {
        log_text(" タイトル及び制御データにエラー、矛盾がある。");
        log("(A,I12,A,I12)", " data err: records the counts need:", needed, "  records present:", present);
        error = 11;
        return;
    }
    // Stored only once every check has passed. n_unknown, n_skyline and n_sky_ave are not touched
    // here.
    p.n_point = c[0];
    p.n_element = c[1];
    p.n_member = c[2];
    p.n_boundary_p = c[3];
    p.n_local_coord = c[4];
    p.n_rot_axis = c[5];
    // Six freedoms per node is fixed, not read from the file.
    p.n_free = 6;
    block_header(" 構造体：Parameter ");
    log("*", "n_point        ", p.n_point);
    log("*", "n_element      ", p.n_element);
    log("*", "n_member       ", p.n_member);
    log("*", "n_boundary_p   ", p.n_boundary_p);
    log("*", "n_local_coord  ", p.n_local_coord);
    log("*", "n_rot_axis     ", p.n_rot_axis);
    log("*", "n_free         ", p.n_free);
}

}  // namespace con
