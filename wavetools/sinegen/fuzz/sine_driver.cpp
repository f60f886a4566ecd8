// wavetools/sinegen/fuzz/sine_driver.cpp
// A driver of scripts/fuzz-runs: Sinegen's generation from the dialog's
// fields, read here from a text file (given) of eleven values in the
// order c T0 dt T1 T2 dT interval cycles mode type and a title word, and
// the wave written to <folder>/sine.wav as the dialog's OK writes it. One
// line on standard output: the code and its message.
#include <cstdio>
#include <fstream>
#include <string>

#include "wavetools/sinegen/logic/sine_wave.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s parameters folder\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    sg::SineParameters p;
    // The dialog's fields take what the user types; a field that does not
    // read as a number keeps its start value, as an edit left alone does.
    auto field = [&](auto& v) {
        if (!(in >> v)) {
            in.clear();
            std::string skipped;
            in >> skipped;
        }
    };
    field(p.c), field(p.T0), field(p.dt), field(p.T1), field(p.T2), field(p.dT), field(p.interval);
    field(p.cycles), field(p.mode), field(p.type);
    in >> p.title;
    sg::SineWave w;
    const int code = sg::WriteSineWaveFile(p, std::string(argv[2]) + "/sine.wav", w);
    std::printf("code %d %s\n", code, sg::ErrorMessage(code).c_str());
    return 0;
}
