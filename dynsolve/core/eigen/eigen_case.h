// dynsolve/core/eigen/eigen_case.h, namespace dyn
// What the real and the complex eigenvalue runs (analysis code 6) share:
// the model a run builds for itself from the case (nothing is shared with
// the time-history driver's), and the run from the hand-off file through the
// control and model input, the set-up and the opening of the result files
// to the closing of the units and the stamping of the written kinds. Each
// driver hands in only its solution.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/eigen/eigen_record.h"
#include "structure/model/model_records.h"
#include "structure/model/scom_model.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/setup/element_families.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// Result codes of an eigenvalue run beside EigenRunResult. The section,
// spring-model and isolation files stop a run with the time-history
// set-up's codes of the same names (25, 26, 35, 36) or with EIGEN_MENSIN.
inline constexpr int32_t EIGEN_MENSIN = 7;            // the isolation-device file cannot be read
inline constexpr int32_t EIGEN_ELEMENT_SETUP = 61;    // a member's set-up refused its data (log: member, reason)
inline constexpr int32_t EIGEN_SCOM_DATA = 62;        // the data pass of the arbitrary models' file failed
inline constexpr int32_t EIGEN_RECORD_IO = 1008;     // a case file ended early or held a malformed field
inline constexpr int32_t EIGEN_NO_UNKNOWNS = 1009;   // the model has no free unknown
inline constexpr int32_t EIGEN_SYSTEM_FAULT = 1010;  // a routine could not go on (memory, a size): log " エラー：" and what
// A mass set of the case holds no mass at all (every node weight of the
// segment 0, and no member mass): its segment has no eigen problem, so the
// run is refused before any result file is opened; the log names the set
// and where its weights are entered.
inline constexpr int32_t EIGEN_NO_MASS_SEGMENT_1 = 1011;
inline constexpr int32_t EIGEN_NO_MASS_SEGMENT_2 = 1012;

// Result slots of the eigenvalue runs and the lines of the slot table the
// log lists after flcheck.
inline constexpr int SLOT_MODE_D = 7, SLOT_OMEG_D = 8, SLOT_C_EIGN = 18;
inline constexpr int SLOT_LINES = 16;

// The model of one eigenvalue run: built by the call, gone with it, so that
// no array outlives a run, whichever way it ends. Rayleigh coefficients of
// the complex run in newmark (alf2_1, alf2_2: segment 2).
struct EigenModel {
    ControlRecord control;
    NewmarkRecord newmark;
    ModelTypeTable types;
    ParameterC pc;
    Array1<NodeData> nodes;
    Array1<ElementData> elements;
    Array1<MemberData> members;
    Array1<MemberMatrix> stiffness, mass_matrices;
    Array1<SCompModel> scom;
    Array1<NewElementEntry> new_elements;
    ElementFamilyTables families;   // section, spring and arbitrary-member tables of the set-up
    // The complex run's dampers: the type-6 members' coefficients (by
    // n_model_type) and the coupled-damping matrices in node freedoms (by
    // nm_damp), empty in a real run and in a model without dampers.
    Array1<DamperState> dampers;
    Array1<MemberMatrix> damper_matrix;
    std::vector<double> member_axes, end_axes, node_axes, node_masses, check_sums;
    std::vector<int32_t> diag, table;
    SkylineOrder order;   // the kernel's order of the unknowns, set with diag
    ResultSlotTables slots;
    int load_mass = 0;
    double factor = 0.0;   // deigen's Krylov factor as read (0: the solver's default)
    // The layout every skyline matrix of the run is held in.
    SkylineLayout layout() const { return SkylineLayout(diag, order); }
};


// The solution of one run: from the prepared model and the eigenvalue
// control, the result code (EIGEN_OK when its results are written).
using EigenSolve = std::function<int32_t(EigenModel&, const EigenRecord&)>;

// RUN_EIGEN_ANALYSIS  One eigenvalue run with EOUTPUT open on unit 76: the
// case is read and set up (a case control file that cannot be rewritten
// refused with EIGEN_CASE_CONTROL before any result file is opened), then
// solve runs; on EIGEN_OK the result files replace the old ones, finished
// becomes 1 and the written kinds are stamped in the case control file
// (rewritten when any was). Any other outcome drops the result files, so
// the old ones stay; a file that cannot be completed gives EIGEN_RECORD_IO.
// A failed run whose log cannot take its reason puts the reason on
// standard error. Whatever the outcome, every result unit, unit 5 and the
// log are closed and every array released, so that a following run in the
// same process starts clean.
// analysis_code  in   must be 6 (999 otherwise); it overrules the hand-off
//                     file's code.
// complex_flag   in   0 real run (mode_d, omeg_d); 1 complex run (C_Eign,
//                     and the Rayleigh coefficients from omeg_d: code 29
//                     when that file is missing, 30 when it is unusable;
//                     the coupled dampers' matrices in damper_matrix, a
//                     type-6 member the time history would refuse ending
//                     the run with EIGEN_ELEMENT_SETUP).
// result         out  EigenRunResult, 11 to 18 the structure reader's, the
//                     element families' files (25, 26 sections; 35, 36
//                     spring models; EIGEN_MENSIN), EIGEN_SCOM_DATA,
//                     EIGEN_ELEMENT_SETUP, EIGEN_NO_MASS_SEGMENT_1 or _2 (the
//                     real run solves both segments, the complex run segment
//                     2 alone), or the code solve returned. Every
//                     member type is set up as the time history sets it up;
//                     none is refused for its type.
void RUN_EIGEN_ANALYSIS(int32_t& analysis_code, int32_t& finished, int32_t& result, const int& complex_flag,
                        const EigenSolve& solve);

// ASSEMBLE_EIGEN_SKYLINES  K := the sum of the member stiffness matrices,
// M := the masses of analysis segment s (1 or 2): nodal masses (with the
// rigid-floor eccentric terms when consistent), and the members' consistent
// masses when the case asks for them. Both skylines (n_skyline terms) are
// cleared first. M is a diagonal of n_unknown terms when consistent is 0,
// a skyline of the profile of K otherwise.
// Result: EIGEN_OK, or EIGEN_PROFILE when a term falls outside the profile.
int32_t ASSEMBLE_EIGEN_SKYLINES(EigenModel& m, const int& s, Vec1<double> K, Vec1<double> M, const int& consistent);

// The line " エラー" with which an eigenvalue run ends after a failed
// solver, once, below the solver's own lines that say what failed.
void log_solver_error_lines();

}  // namespace dyn
