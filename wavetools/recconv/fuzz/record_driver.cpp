// wavetools/recconv/fuzz/record_driver.cpp
// A driver of scripts/fuzz-runs: Recconv's two commands on a strong-motion
// record (given), as the dialog runs them: the header shown by the input
// command, then the output command with the fields the user typed (the
// count, the step, the scale, the header lines, the target maximum), the
// wave written to <folder>/record.dat unless the command's own check of
// the typed values refuses them (OUTPUT_CHECK_RC, as the dialog asks it).
// One line on standard output: the result of each command, or the refusal.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "wavetools/recconv/logic/record_files.h"

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s record folder count step scale header-lines target\n", argv[0]);
        return 2;
    }
    const std::string record = argv[1];
    const std::string wave = std::string(argv[2]) + "/record.dat";
    const int N = std::atoi(argv[3]);
    const float dt = std::strtof(argv[4], nullptr);
    float scale = std::strtof(argv[5], nullptr);
    const int H = std::atoi(argv[6]);
    const float target = std::strtof(argv[7], nullptr);

    int header = 0;
    rc::HeaderLines lines;
    rc::FILIN_FN_KNET_RC(header, text::fixed(record, rc::PATH_WIDTH), int(record.size()), lines);

    // The dialog's output command: the count and the step as typed, the
    // whole record as the window, refused as the dialog refuses them.
    if (const std::string m = rc::OUTPUT_CHECK_RC(N, dt, scale, target, 0.0f, 0.0f); !m.empty()) {
        std::printf("header %d refused %s\n", header, text::to_utf8(m).c_str());
        return 0;
    }
    if (scale == 0.0f) scale = 1.0f;
    std::vector<float> values(std::size_t(N) + 10, 0.0f);
    int read = 0;
    rc::READ_OTHER_RECORD_RC(read, text::fixed(record, rc::PATH_WIDTH), int(record.size()), Vec1<float>(values), N,
                             scale, H, target, 1);
    int written = -1;
    if (read == rc::RC_OK) {
        int S = 0, E = 0;
        rc::WAVE_WINDOW(0.0f, 0.0f, dt, N, S, E);
        float peak = 0.0f;
        for (int i = S; i < E; ++i) peak = std::max(peak, std::fabs(values[std::size_t(i)]));
        if (const std::string m = rc::PEAK_REFUSAL_RC(peak); !m.empty()) {
            std::printf("header %d refused %s\n", header, text::to_utf8(m).c_str());
            return 0;
        }
        rc::WRITE_KNET_WAVE_FILE_RC(written, text::fixed(wave, rc::PATH_WIDTH), int(wave.size()),
                                    Vec1<const float>(values), dt, rc::TITLE_FIELD("fuzz"), S, E);
    }
    std::printf("header %d read %d written %d\n", header, read, written);
    return 0;
}
