// planemodel/app/fuzz/plane_driver.cpp
// A driver of scripts/fuzz-runs: Planemodel's start-up on the case the
// hand-off file given names (the model files read into the editor), then
// the node dialog's values of every node, as the node information shows
// them. One line on standard output per message of the start-up, and
// whether the model's reals are all finite.
#include <cstdio>
#include <string>

#include "planemodel/app/logic/plane_editing.h"
#include "planemodel/app/logic/plane_program.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s vardosys.xxx\n", argv[0]);
        return 2;
    }
    pm::app::PlaneProgram p;
    for (const std::string& m : p.start(argv[1])) std::printf("message %s\n", m.c_str());
    int tied = 0;
    for (int n = 1; n <= p.model.m.nNodes; ++n)
        for (const pm::app::Freedom& f : pm::app::node_values(p.model, n).freedoms) tied += f.state == 0 ? 1 : 0;
    std::printf("nodes %d tied %d finite %d\n", p.model.m.nNodes, tied, sm::model_reals_finite(p.model.m) ? 1 : 0);
    return 0;
}
