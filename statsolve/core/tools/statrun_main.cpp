// statsolve/core/tools/statrun_main.cpp
// Statrun: the static analysis of the case named by the hand-off file, run
// to its end without windows; prints where it ended and exits with the
// driver's code (0 when the run ended by itself). A linear buckling case
// (AnalysisType 5) runs the eigen-only run; its load factors are in
// "mode_s" and in the log "SEOUTPUT".
#include <omp.h>

#include <cstdio>
#include <string>

#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/eigen/eigen_run.h"

int main(int, char** argv)
{
    // Threads that spin at the barriers take the cores from the rest of a
    // busy machine and stall the run when one of them is descheduled: the
    // team sleeps instead, unless the user chose otherwise.
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);
    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(omp_get_max_threads());
    char line[256];
    if (r.analysis_type == statsolve::BUCKLING_ANALYSIS)
        std::snprintf(line, sizeof line, "Statrun: code %d, linear buckling\n", r.code);
    else
        std::snprintf(line, sizeof line,
                      "Statrun: code %d after %d load steps; S1 = %.4f, S2 = %.4f; "
                      "largest displacement %.4f cm at node %d\n",
                      r.code, r.steps, r.s1, r.s2, r.max_disp, r.max_node);
    text::print_out(r.case_path + "\n");
    text::print_out(line);
    return r.code == 0 ? 0 : 1;
}
