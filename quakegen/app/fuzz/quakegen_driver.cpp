// quakegen/app/fuzz/quakegen_driver.cpp
// A driver of scripts/fuzz-runs: Quakegen's readers and the computations
// they feed, as its commands run them.
//   target <spectrum file> <folder>  the target spectrum read and taken as
//       the parameters of an arbitrary spectrum, a few fitting passes, the
//       wave written to <folder>/wave.out as the output command writes it;
//   soil <soil file> <folder>        a wave of the code's spectrum, then the
//       soil column read, checked as the dialog checks it, its site response
//       computed and the target layer's wave written to <folder>/wave.out;
//   soil-fixture <soil file> -       the soil dialog's first column written
//       as a soil structure file, the fixture the tool damages.
// One line on standard output per step that refused, with its message.
#include <cstdio>
#include <string>
#include <vector>

#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/app/logic/soil_analysis.h"
#include "quakegen/app/logic/soil_structure_input.h"
#include "quakegen/core/design_spectra.h"
#include "quakegen/core/soil_file.h"
#include "waves/wave_file.h"

using namespace qg;
using namespace qg::app;

namespace {

// The generation's parameters: 1024 samples, a few passes.
ParameterInput short_run(int kind)
{
    ParameterInput in;
    in.spectrumKind = kind;
    in.sizePriority = 0;
    in.count = 1024;
    in.seedMode = 1;
    in.seed = 1;
    in.iterationLimit = 3;
    return in;
}

bool generated(QuakegenState& s, const ParameterInput& in, const ArbitrarySpectrum* spectrum)
{
    if (const char* m = ApplyParameters(s, in, {}, spectrum)) {
        std::printf("parameters refused: %s\n", m);
        return false;
    }
    const int run = RunGeneration(s, in.seed);
    if (run < 0) {
        std::printf("generation refused %d\n", run);
        return false;
    }
    return true;
}

void write_wave(QuakegenState& s, int choice, const std::string& folder)
{
    OutputInput out;
    const OutputDefaults file = default_output(s);
    out.outputStep = file.step;
    out.outputCount = file.count;
    out.waveChoice = choice;
    std::vector<float> wave;
    if (const char* m = PrepareOutput(s, out, wave)) {
        std::printf("output refused: %s\n", m);
        return;
    }
    const std::string path = folder + "/wave.out";
    qg::WRITE_WAVE_FILE(path, int(path.size()), out.outputCount, out.outputStep, Vec1<const float>(wave), "fuzz");
    std::printf("written\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s target|soil file folder\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1], file = argv[2], folder = argv[3];
    if (what == "soil-fixture") {
        const SoilStructureInput in = soil_dialog_defaults();
        int status = 0;
        qg::WRITE_SOIL_STRUCT(int(file.size()), file, "fixture", SOIL_SHAKE, in.layerCount, in.layers, status);
        return status == 0 ? 0 : 1;
    }
    QuakegenState s;
    if (what == "target") {
        ArbitrarySpectrum spectrum;
        if (const char* m = ReadTargetSpectrum(spectrum, file)) {
            std::printf("spectrum refused: %s\n", m);
            return 0;
        }
        if (generated(s, short_run(SPECTRUM_ARBITRARY), &spectrum)) write_wave(s, 0, folder);
        return 0;
    }
    if (!generated(s, short_run(3), nullptr)) return 0;
    int result = 0, method = 0, count = 0;
    qg::SoilLayerFile records{};
    qg::READ_SOIL_STRUCT(result, int(file.size()), file, method, count, records);
    if (result != 0) {
        std::printf("soil file refused\n");
        return 0;
    }
    SoilStructureInput in = soil_dialog_defaults();
    soil_input_from_file(in, method, count, records);
    in.iterationLimit = 5;
    if (const std::string m = soil_input_refusal(in); !m.empty()) {
        std::printf("soil data refused: %s\n", m.c_str());
        return 0;
    }
    if (const char* m = ApplySoilData(s, in)) {
        std::printf("soil data refused: %s\n", m);
        return 0;
    }
    const std::string m = RunSoilAnalysis(s);
    std::printf("soil analysis: %s\n", m.c_str());
    if (s.soilResultReady) write_wave(s, 1, folder);
    return 0;
}
