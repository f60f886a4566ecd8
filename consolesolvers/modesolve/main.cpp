// consolesolvers/modesolve/main.cpp
// Modesolve: the eigenvalue analysis of the hand-off file's case, without
// windows.
#include "consolesolvers/modesolve/main_eigen.h"
#include "consolesolvers/common/run.h"

namespace {

// Adjacent literals join into one string, so each line must carry its own \n; without it, two
// lines of the usage text would run together.
const char* const ABOUT =
    "Usage: Modesolve [--help | --version]\n"
    "\n"
    "The eigenvalue analysis of a VARDO case, without windows: the natural\n"
    "periods, frequencies, participation factors and mode shapes of the\n"
    "case that the hand-off file \"vardosys.xxx\" names, in the folder of\n"
    "TMP (else TEMP, else the current folder), as the case manager Casehub\n"
    "writes it. The results go to the case's files of kinds omeg_d and\n"
    "mode_d where the case lets them be written; the log EOUTPUT goes to\n"
    "the current folder.\n";

}  // namespace

int main(int argc, char** argv)
{
    // The analysis goes in as a function pointer, so it starts only when console_main calls it;
    // what console_main returns becomes the exit code.
    return con::console_main(argc, argv, "Modesolve", VARDO_VERSION, ABOUT, &con::MAIN_EIGEN_CONSOLE);
}
