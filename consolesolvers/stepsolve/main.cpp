#include "consolesolvers/stepsolve/main_dynamic.h"

int main()
{
    return con::MAIN_DYNAMIC_CONSOLE();
}
