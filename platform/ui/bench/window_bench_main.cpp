// platform/ui/bench/window_bench_main.cpp
// The main of a benchmark that draws through the window layer: Qt's
// offscreen platform where no display is named, one application for the
// whole run, then the benchmarks the command line selects.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/ui/frame.h"

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::Application app(argc, argv, "VARDO");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
