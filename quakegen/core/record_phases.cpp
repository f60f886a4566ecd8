/*
 * Loads a record into a zero-padded array of NN samples and derives phases and moduli from it.
 * READ_PHASE_WAVE comes first, because it supplies both the wave and the step that RECORD_PHASES
 * compares with the generator's. RECORD_PHASES replaces the wave with its resampled form before
 * transforming it.
 */
#include "quakegen/core/record_phases.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "platform/recio/recio.h"
#include "quakegen/core/transform.h"
#include "waves/wave_file.h"

namespace qg {

void READ_PHASE_WAVE(int& status, const std::string& path, const int& pathLength, const int& NN, float& dtRecord,
                     Vec1<float> wave)
{
    for (int i = 1; i <= NN; ++i) wave(i) = 0.0f;
    std::string name = path.substr(0, std::size_t(std::clamp(pathLength, 0, int(path.size()))));
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    // Set before the first exit, so that any early return reports failure.
    status = -1;
    if (!recio::try_open(WAVE_FILE_UNIT, name, o).ok()) return;
    std::string title;
    std::int32_t n = 0;
    float step = 0.0f;
    bool ok = recio::try_read_line(WAVE_FILE_UNIT, title).ok() && recio::try_read(WAVE_FILE_UNIT, "*", n, step).ok() &&
              n >= 0 && step > 0.0f && std::isfinite(step);
    std::vector<float> values;
    if (ok) {
        // Values past NN are not read. A count of 0 skips the read and succeeds with a wave of
        // zeros.
        values.assign(std::size_t(std::min(NN, n)), 0.0f);
        ok = values.empty() || recio::try_read(WAVE_FILE_UNIT, "*", values).ok();
        ok = ok && std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    }
    recio::close(WAVE_FILE_UNIT);
    if (!ok) return;
    // Copied after all values have passed, so a bad value late in the file leaves no partial wave.
    for (std::size_t i = 0; i < values.size(); ++i) wave(int(i) + 1) = values[i];
    dtRecord = step;
    status = 0;
}

void RECORD_PHASES(Vec1<float> wave, Vec1<float> phases, const int& NN, const float& dt, const float& dtRecord,
                   Vec1<float> amplitudes)
{
    if (NN < 2) return;
    const std::size_t n = std::size_t(NN);
    if (dt != dtRecord) {
        // The loop overwrites wave in place, while later samples still interpolate between the old
        // ones.
        const std::vector<float> r(wave.data(), wave.data() + n);
        for (int j = 1; j <= NN; ++j) {
            const float t = float(j) * dt;
            // With dt = 0.01 and dtRecord = 0.02, j = 3 gives t = 0.03 and u = 1, so w is midway
            // between r[0] and r[1].
            const int u = int(t / dtRecord);
            // Times at or past the last sample hold its value.
            float w = r[n - 1];
            if (u < 1) {
                w = r[0] * t / dtRecord;
            } else if (u < NN) {
                const float before = r[std::size_t(u - 1)], after = r[std::size_t(u)];
                w = before + (after - before) * (t - float(u) * dtRecord) / dtRecord;
            }
            wave(j) = w;
        }
    }
    std::vector<std::complex<float>> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = std::complex<float>(wave(int(i) + 1), 0.0f);
    FFT_RADIX2_QG(NN, Vec1<std::complex<float>>(x), NN, -1);
    for (int k = 0; k < NN / 2; ++k) {
        const double a = x[std::size_t(k)].real(), b = x[std::size_t(k)].imag();
        amplitudes(k + 1) = float(std::sqrt(a * a + b * b));
        phases(k + 1) = std::atan2(float(b), float(a));
    }
}

}  // namespace qg
