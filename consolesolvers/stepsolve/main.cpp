// consolesolvers/stepsolve/main.cpp
// Stepsolve: the linear time history of the hand-off file's case, without
// windows.
#include "consolesolvers/stepsolve/main_dynamic.h"
#include "platform/sys/command_line.h"
#include "platform/sys/sys.h"

namespace {

const char* const USAGE =
    "Usage: Stepsolve [--help | --version]\n"
    "\n"
    "The linear time-history analysis of a VARDO case, without windows: the\n"
    "response of the case that the hand-off file \"vardosys.xxx\" names, in\n"
    "the folder of TMP (else TEMP, else the current folder), as the case\n"
    "manager Casehub writes it, to its earthquake waves and loads, with\n"
    "Rayleigh damping from the frequencies an eigenvalue analysis wrote\n"
    "(Modesolve). The displacements, velocities, accelerations and their\n"
    "maxima go to the case's result files where the case lets them be\n"
    "written; the log DOUTPUT goes to the current folder.\n"
    "\n"
    "Options:\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 when the analysis ended normally; 1 when it stopped (the\n"
    "reason on standard error and in the log); 2 for an argument it does not\n"
    "take.\n";

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = sys::answer_command_line(argc, argv, "Stepsolve", VARDO_VERSION, USAGE))
        return *answered;
    // Threads that spin at the barriers take the cores from the rest of a
    // busy machine: the team sleeps instead, unless the user chose otherwise.
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);
    return con::MAIN_DYNAMIC_CONSOLE();
}
