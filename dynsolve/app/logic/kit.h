// dynsolve/app/logic/kit.h
// Dynsolve's code names the window-program kit's registry, analysis
// control, graph object and print path as its own.
#pragma once

namespace appkit {}

namespace dyn::app {
using namespace ::appkit;
}
