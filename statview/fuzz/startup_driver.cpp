// statview/fuzz/startup_driver.cpp
// A driver of scripts/fuzz-runs: Statview's start-up load of the case the
// hand-off file given names, then the text results its graph windows read
// whole when they open: the load factors of "pd_s" and the energies of
// "engy_s". One line on standard output per step: the load's status and
// messages, then each window's reader and why it refused.
#include <cstdio>
#include <string>

#include "statview/graphs/wave_graph.h"
#include "statview/shell/startup_load.h"
#include "statview/shell/text_files.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s vardosys.xxx\n", argv[0]);
        return 2;
    }
    statview::StatStartup s = statview::load_startup_case(argv[1]);
    std::printf("startup %d\n", s.status);
    for (const std::string& m : s.messages) std::printf("message %s\n", m.c_str());
    if (s.status != 0) return 0;
    const int steps = s.m.n_result_steps;
    statview::StaticResultStore store;
    std::string why;
    if (statview::load_pd_curve(s.c, steps, store, &why) != 0) std::printf("pd_s refused: %s\n", why.c_str());
    // As the energy window prepares its graph.
    statview::CDynviewwave energy;
    why.clear();
    const int status = energy.PrepareEnergyHistory(s.c, steps, 1.0f, &why);
    if (status != statview::GRAPH_PREPARED) std::printf("engy_s refused %d: %s\n", status, why.c_str());
    return 0;
}
