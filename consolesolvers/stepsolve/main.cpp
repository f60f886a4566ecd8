#include "consolesolvers/stepsolve/main_dynamic.h"
#include "platform/sys/sys.h"

int main(int, char** argv)
{
    // Threads that spin at the barriers take the cores from the rest of a
    // busy machine: the team sleeps instead, unless the user chose otherwise.
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);
    return con::MAIN_DYNAMIC_CONSOLE();
}
