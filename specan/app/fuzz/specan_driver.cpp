// specan/app/fuzz/specan_driver.cpp
// A driver of scripts/fuzz-runs: Specan's reading of a wave file (given),
// the analysis with the dialogs' first values (the whole record, Parzen
// window, the default period table and dampings), and the results file
// written to <folder>/results.csv as the output command writes it. One line
// on standard output per step that refused, with its message.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "specan/app/logic/specan_doc.h"
#include "specan/core/csv_output.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s wave folder\n", argv[0]);
        return 2;
    }
    using namespace sa::app;
    SpecanDoc d;
    if (const std::string m = load_wave(d, argv[1], "wave"); !m.empty()) {
        std::printf("wave refused: %s\n", m.c_str());
        return 0;
    }
    FourierInput f;
    f.totalSteps = d.pointCount;
    f.timeStep = d.timeStep;
    f.points = std::min(d.pointCount, 4096);
    if (const std::string m = apply_fourier(d, f); !m.empty()) {
        std::printf("fourier refused: %s\n", m.c_str());
        return 0;
    }
    if (const std::string m = apply_response(d, ResponseInput{}); !m.empty()) {
        std::printf("response refused: %s\n", m.c_str());
        return 0;
    }
    if (const std::string m = run_analysis(d); !m.empty()) {
        std::printf("analysis refused: %s\n", m.c_str());
        return 0;
    }
    const std::string path = std::string(argv[2]) + "/results.csv";
    int status = 0;
    const std::vector<float> dampings(d.dampings.begin(), d.dampings.end());
    sa::WRITE_RESULTS_CSV(path, int(path.size()), d.pointCount, d.timeStep, Vec1<const float>(d.wave.acc), "fuzz",
                          status, Vec1<const float>(d.response.acc), Vec1<const float>(d.response.vel),
                          Vec1<const float>(d.response.disp), Vec1<const float>(d.fourier.raw),
                          Vec1<const float>(d.fourier.smooth), Vec1<const float>(d.response.periods),
                          Vec1<const float>(dampings), d.timeStep, d.periodCount, d.dampingCount,
                          d.ShownSpectrumCount, d.fftLength, d.frequencyAxis, d.linearPeriodAxis, d.waveKind,
                          Vec1<const float>(d.fourier.dispFd), Vec1<const float>(d.fourier.velFd));
    std::printf("results %d\n", status);
    return 0;
}
