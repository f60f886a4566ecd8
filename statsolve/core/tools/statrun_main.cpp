// statsolve/core/tools/statrun_main.cpp
// Statrun: the static analysis of the case named by the hand-off file, run
// to its end without windows. Prints where it ended with the driver's code
// and its meaning, and the reason of a failure on standard error; exits 0
// only when the run ended by itself with its results in place.
// A linear buckling case (AnalysisType 5) runs the eigen-only run; its load
// factors are in "mode_s" and in the log "SEOUTPUT".
#include <omp.h>

#include <cstdio>
#include <string>

#include "platform/recio/recio.h"
#include "platform/sys/command_line.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/eigen/eigen_run.h"

namespace {

const char* const USAGE =
    "Usage: Statrun [--help | --version]\n"
    "\n"
    "The static analysis of a VARDO case, without windows: the case that\n"
    "the hand-off file \"vardosys.xxx\" names, in the folder of TMP (else\n"
    "TEMP, else the current folder), as the case manager Casehub writes it,\n"
    "run through its load steps to its end. A linear buckling case (analysis\n"
    "type 5) gives its load factors and buckling modes (mode_s, log\n"
    "SEOUTPUT). Prints the case, where the run ended with the driver's code\n"
    "and its meaning, and the reason of a failure on standard error; the\n"
    "results go to the case's result files, the log SOUTPUT to the current\n"
    "folder.\n"
    "\n"
    "Options:\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 when the run ended by itself with its results in place;\n"
    "1 when it stopped; 2 for an argument it does not take.\n";

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = sys::answer_command_line(argc, argv, "Statrun", VARDO_VERSION, USAGE))
        return *answered;
    // Threads that spin at the barriers take the cores from the rest of a
    // busy machine and stall the run when one of them is descheduled: the
    // team sleeps instead, unless the user chose otherwise.
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);
    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(omp_get_max_threads());
    char line[512];
    const bool buckling = r.analysis_type == statsolve::BUCKLING_ANALYSIS;
    if (buckling)
        std::snprintf(line, sizeof line, "Statrun: code %d (%s), linear buckling\n", r.code,
                      statsolve::buckling_code_summary(r.code));
    else
        std::snprintf(line, sizeof line,
                      "Statrun: code %d (%s) after %d load steps (%d of them unconverged); S1 = %.4f, S2 = %.4f; "
                      "largest displacement %.4f cm at node %d\n",
                      r.code, statsolve::static_code_summary(r.code), r.steps, r.unconverged, r.s1, r.s2,
                      r.max_disp, r.max_node);
    // No case line when the hand-off file named none.
    const std::string case_path(text::rtrim(r.case_path));
    if (!case_path.empty()) text::print_out(case_path + "\n");
    text::print_out(line);
    // The reason reaches the console even when the log could not take it;
    // a failed run names its log, which says more, when it has one.
    if (r.code != 0) {
        std::string why = !r.reason.empty() ? r.reason
                                            : (buckling ? statsolve::buckling_code_summary(r.code)
                                                        : statsolve::static_code_summary(r.code));
        if (!r.log_path.empty() && recio::exists(r.log_path)) why += "; the log " + r.log_path + " has the details";
        text::print_err("Statrun: " + why + "\n");
    } else if (!r.reason.empty()) {
        text::print_err("Statrun: " + r.reason + "\n");
    }
    return r.code == 0 ? 0 : 1;
}
