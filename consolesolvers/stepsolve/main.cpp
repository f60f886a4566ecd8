// consolesolvers/stepsolve/main.cpp
// Stepsolve: the linear time history of the hand-off file's case, without
// windows.
#include "consolesolvers/stepsolve/main_dynamic.h"
#include "consolesolvers/common/run.h"

namespace {

// The file name, the TMP, TEMP, current folder order and the log name stand here as plain text, so
// a change to any of them in the code has to be repeated here by hand.
const char* const ABOUT =
    "Usage: Stepsolve [--help | --version]\n"
    "\n"
    "The linear time-history analysis of a VARDO case, without windows: the\n"
    "response of the case that the hand-off file \"vardosys.xxx\" names, in\n"
    "the folder of TMP (else TEMP, else the current folder), as the case\n"
    "manager Casehub writes it, to its earthquake waves and loads, with\n"
    "Rayleigh damping from the frequencies an eigenvalue analysis wrote\n"
    "(Modesolve). The displacements, velocities, accelerations and their\n"
    "maxima go to the case's result files where the case lets them be\n"
    "written; the log DOUTPUT goes to the current folder.\n";

}  // namespace

int main(int argc, char** argv)
{
    // The analysis is handed over as a function pointer, not called here, and what console_main
    // returns becomes the exit code of the process.
    return con::console_main(argc, argv, "Stepsolve", VARDO_VERSION, ABOUT, &con::MAIN_DYNAMIC_CONSOLE);
}
