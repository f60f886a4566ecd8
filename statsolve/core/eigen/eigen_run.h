// statsolve/core/eigen/eigen_run.h, namespace statsolve
// The static program's eigen-only run (AnalysisType 5): linear buckling of
// the structure under its reference load. The case is read and the model
// built by the run itself (its own Control, Parameter and model-type table,
// never those of an incremental static run); the elastic solution of the
// point loads of the active load cases (factor 1) gives the members' forces,
// their geometric stiffness B, and the block iteration the lowest load
// factors λ of K φ = λ B φ with their modes, written to mode_s and to the
// message log "SEOUTPUT".
#pragma once

#include <cstdint>

#include "structure/casefiles/static_case_files.h"
#include "structure/eigen/eigen_record.h"

namespace statsolve {

// Result codes of SUBMAIN_EIGEN_STATIC.
enum StaticEigenResult : std::int32_t {
    SEIGEN_OK = 0,
    SEIGEN_CASE_CONTROL = 1,     // the case control file cannot be loaded, or cannot be rewritten
    SEIGEN_SCONTL = 2,           // scontl cannot be read (the last failing reader decides)
    SEIGEN_SEIGEN = 4,           // seigen, or soutcl, cannot be read
    SEIGEN_STRUCT = 10,          // the structure file cannot be opened or read
    SEIGEN_INPUT = 11,           // inidis or fiberm cannot be opened or read; result files not opened
    SEIGEN_LOAD_POINTS = 14,     // the point loads cannot be read
    SEIGEN_SCOM = 19,            // the arbitrary members' model file cannot be read
    SEIGEN_ELEMENT_SETUP = 63,   // a member's set-up refused its data (log: member, reason)
    SEIGEN_SINGULAR = 100,       // the elastic stiffness has an exactly zero pivot
    SEIGEN_SOLVER = 998,         // the block iteration failed, or gave a load factor or mode that is not finite
    SEIGEN_ANALYSIS_TYPE = 999,  // the AnalysisType is not 5
    SEIGEN_NO_MODES = 1000,      // NMODE is 0
    SEIGEN_RECORD_IO = 1008,     // a case file ended early or held a malformed field, or a result file
                                 // could not be written to its end
    SEIGEN_SYSTEM_FAULT = 1010,  // a routine could not go on (memory, a size): log " エラー：" and what
};

// Eigen_s: the eigenvalue control of the eigen-only run, filled by
// PRINT_EIGEN_D_STATIC at each run; the layout of the dynamic Eigen_d
// (NTYPE is the start method of the block iteration, always 1 here).
extern dyn::EigenRecord Eigen_s;

// PRINT_EIGEN_D_STATIC  Stores NMODE, n_iteration, epsj, method_type (in
// NTYPE) and load_memb_mass into e (eigen_method unchanged) and echoes
// them under " 構造体：Eigen_d: ", the value first and its label after it.
void PRINT_EIGEN_D_STATIC(dyn::EigenRecord& e, const int& NMODE, const int& n_iteration, const double& epsj,
                          const int& method_type, const int& load_memb_mass);

// SUBMAIN_EIGEN_STATIC  The whole run.
// analysis_type  in   the window layer's AnalysisType; it overrules the
//                     hand-off file's (999 unless it is 5).
// finished       out  1 when the modes are written; untouched otherwise.
// driver_mode    in   not read.
// result         out  a StaticEigenResult. Whatever the outcome, the log,
//                     the result files and unit 5 are closed and every array
//                     released. The files go into place through
//                     FINISH_STATIC_RUN, as a static run's do: after a run
//                     that wrote its modes the mode_s stamp is cleared in
//                     the case control file, the files replace the old ones,
//                     then mode_s is stamped (a case control file that takes
//                     no stamp gives SEIGEN_CASE_CONTROL, the modes in place
//                     unstamped); any other run leaves the old files and the
//                     case control file as they were. Static_run.failure
//                     holds the reason of a refused structure file (its
//                     path, the record and what should stand there, as
//                     the static run gives it) or of a failed finish.
void SUBMAIN_EIGEN_STATIC(std::int32_t& analysis_type, std::int32_t& finished, std::int32_t& driver_mode,
                          std::int32_t& result);

}  // namespace statsolve
