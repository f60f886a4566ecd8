// The generator's wave input: the array size table and the amplitude
// spectrum against a direct sum.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "quakegen/core/input_wave.h"

// The count is changed in place: rounded up to a power of two, with exact powers kept, then held
// within the two limits. Above 131072 the result is smaller than the request, as 500000 shows.
TEST(WaveArraySize, PowersOfTwoFrom1024To131072)
{
    const int cases[][2] = {{10, 1024}, {1024, 1024}, {1025, 2048}, {3000, 4096}, {131072, 131072},
                            {131073, 131072}, {500000, 131072}, {0, 1024}};
    for (const auto& c : cases) {
        int count = c[0];
        qg::WAVE_ARRAY_SIZE(count);
        EXPECT_EQ(count, c[1]) << c[0];
    }
}

TEST(InputWaveSpectrum, AmplitudesOfTheDirectSum)
{
    const int NN = 256;
    std::vector<float> wave(NN);
    // The j % 7 sawtooth does not fit 256 samples evenly, so it puts some amplitude into bins
    // beyond 5 and 17.
    for (int j = 0; j < NN; ++j)
        wave[std::size_t(j)] = float(3.0 + 100.0 * std::sin(2.0 * M_PI * 5.0 * j / NN) +
                                     40.0 * std::cos(2.0 * M_PI * 17.0 * j / NN + 0.3) + (j % 7) - 3.0);
    // No magnitude is negative, so a bin left unwritten fails.
    std::vector<float> amplitude(NN / 2 + 1, -1.0f);
    qg::INPUT_WAVE_SPECTRUM(Vec1<const float>(wave), NN, Vec1<float>(amplitude));
    for (int k = 0; k <= NN / 2; ++k) {
        std::complex<double> X = 0.0;
        for (int j = 0; j < NN; ++j) X += double(wave[std::size_t(j)]) * std::polar(1.0, -2.0 * M_PI * k * j / NN);
        EXPECT_NEAR(amplitude[std::size_t(k)], std::abs(X) / NN, 2e-4) << k;
    }
    EXPECT_NEAR(amplitude[5], 50.0, 0.5);   // a sine of 100: two halves of 50
}
