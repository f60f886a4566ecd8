#include "consolesolvers/modesolve/main_eigen.h"

int main()
{
    return con::MAIN_EIGEN_CONSOLE();
}
