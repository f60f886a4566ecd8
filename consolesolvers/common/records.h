// consolesolvers/common/records.h, namespace con
// The run-wide records of the console solvers. Each is filled once by its
// store-and-echo routine at start-up and read for the rest of the run; each
// has reset() so that tests start clean.
#pragma once

#include <cstdint>

namespace con {

// Control: analysis control. SET_CONTROL_CON fills it.
struct ControlRecord {
    int IANAL = 0;        // analysis code of the hand-off file (6, 14: eigenvalues)
    int IT_ANALYS = 0;
    int in_disp = 0;      // no source in either program; echoed as 0
    int in_stres = 0;
    int NINDIT = 0;
    double GINDIS = 0.0;
    double DMAXCK = 0.0;  // displacement limit of a time-history run
    double SOUTSC = 0.0;
    int IWSTP = 1;        // output and report interval in steps (1 or more)
    int JIKUZERO = 0;
    double G_JIKUZERO_ALPH = 0.0;
    void reset() { *this = ControlRecord{}; }
    bool operator==(const ControlRecord&) const = default;
};

// Parameter: model counts. READ_PARAMETER_CON reads the counts, the unknown
// numbering sets n_unknown and the skyline sizing n_skyline.
struct ParameterRecord {
    int n_unknown = 0;
    int n_point = 0;
    int n_element = 0;
    int n_member = 0;
    int n_rot_axis = 0;
    int n_local_coord = 0;
    int n_boundary_p = 0;
    int n_free = 6;
    int n_skyline = 0;
    int n_sky_ave = 0;
    void reset() { *this = ParameterRecord{}; }
    bool operator==(const ParameterRecord&) const = default;
};

// Eigen_d: eigenvalue-analysis control (Modesolve only).
struct EigenRecord {
    int eigen_solver = 0;   // 1: full-matrix Jacobi; other: block iteration
    int NMODE = 0;
    int n_iteration = 0;
    double epsj = 0.0;
    int method_type = 1;
    int load_memb_mass = 0; // 0 node masses; 1 member masses with rotary inertia; other without
    void reset() { *this = EigenRecord{}; }
    bool operator==(const EigenRecord&) const = default;
};

// Newmark_P: stepping constants and damping. In Stepsolve the Rayleigh
// set-up replaces the four ratios bet*_* by the coefficients alf*_*
// (mass coefficient first) in the same places.
struct NewmarkRecord {
    double t_total = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
    int n_step_total = 0;   // the last step, at t1 + t2: casehub::run_step_count
    int n_step_1 = 0;
    int n_damp_type = 0;
    int n_damp_1 = 1;
    int n_damp_2 = 2;
    double bet1_1 = 0.0, bet1_2 = 0.0, bet2_1 = 0.0, bet2_2 = 0.0;
    double dt = 0.0;
    double dt2 = 0.0;
    double beta = 0.0;
    double delta = 0.0;
    double delta_dt = 0.0;
    double beta_dt2 = 0.0;
    double one_minus_delta_dt = 0.0;
    double half_minus_beta_dt2 = 0.0;
    double half_dt2 = 0.0;
    double eps_v = 0.0;
    int iroop = 0;
    double gumma = 0.0;
    void reset() { *this = NewmarkRecord{}; }
    bool operator==(const NewmarkRecord&) const = default;
};

extern ControlRecord Control;
extern ParameterRecord Parameter;
extern EigenRecord Eigen_d;
extern NewmarkRecord Newmark_P;

// reset_globals  Every process-wide record of the console solvers' common
// library back to its state at program start: the four records above, the
// case table CaseFiles and result_units (casefiles.h). Each program calls it
// as its run begins; tests before and after each case.
void reset_globals();

// SET_CONTROL_CON  Stores the control values and echoes the Control block.
void SET_CONTROL_CON(ControlRecord& control, const int& IANAL, const int& NINDIT,
                     const double& GINDIS, const int& IWSTP, const double& SOUTSC,
                     const double& DMAXCK, const int& in_disp, const int& in_stres,
                     const int& IT_ANALYS, const int& JIKUZERO, const double& G_JIKUZERO_ALPH);

// SET_NEWMARK_P_CON  Stores the stepping and damping values, derives the
// Newmark constants and the step counts, and echoes the Newmark_P block.
// dt must be positive (the dcalcl reader never gives 0).
void SET_NEWMARK_P_CON(NewmarkRecord& p, const double& t1, const double& t2,
                       const double& bet1_1, const double& bet1_2, const double& bet2_1,
                       const double& bet2_2, const double& dt, const double& beta,
                       const double& eps_v, const int& iroop, const double& gumma,
                       const int& n_damp_type, const int& n_damp_1, const int& n_damp_2);

// SET_EIGEN_D_CON  Stores the eigenvalue control and echoes the Eigen_d block.
void SET_EIGEN_D_CON(EigenRecord& e, const int& NMODE, const int& n_iteration,
                     const double& epsj, const int& method_type, const int& eigen_solver,
                     const int& load_memb_mass);

// READ_PARAMETER_CON  Reads the counts record of the structure file open on
// unit 5 (title count, title lines, six counts), stores them and echoes the
// Parameter block.
// error  out  0 read; 11 the counts could not be read or a count is negative
//             (the log names the fault).
void READ_PARAMETER_CON(ParameterRecord& p, int& error);

}  // namespace con
