// consolesolvers/modesolve/main.cpp
// Modesolve: the eigenvalue analysis of the hand-off file's case, without
// windows.
#include "consolesolvers/modesolve/main_eigen.h"
#include "platform/sys/command_line.h"
#include "platform/sys/sys.h"

namespace {

const char* const USAGE =
    "Usage: Modesolve [--help | --version]\n"
    "\n"
    "The eigenvalue analysis of a VARDO case, without windows: the natural\n"
    "periods, frequencies, participation factors and mode shapes of the\n"
    "case that the hand-off file \"vardosys.xxx\" names, in the folder of\n"
    "TMP (else TEMP, else the current folder), as the case manager Casehub\n"
    "writes it. The results go to the case's files of kinds omeg_d and\n"
    "mode_d where the case lets them be written; the log EOUTPUT goes to\n"
    "the current folder.\n"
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
    if (const auto answered = sys::answer_command_line(argc, argv, "Modesolve", VARDO_VERSION, USAGE))
        return *answered;
    // Threads that spin at the barriers take the cores from the rest of a
    // busy machine: the team sleeps instead, unless the user chose otherwise.
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);
    return con::MAIN_EIGEN_CONSOLE();
}
