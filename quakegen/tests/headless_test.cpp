// A whole run without windows: a fixed-seed wave fitted to the Osaki
// spectrum, written as an earthquake wave file and read back as the
// bedrock wave, then carried up a soil column read from a soil structure
// file, linearly and by the SHAKE-type iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "quakegen/core/design_spectra.h"
#include "quakegen/core/soil_file.h"
#include "quakegen/core/soil_response.h"
#include "quakegen/core/wave_fit.h"
#include "waves/wave_file.h"

namespace fs = std::filesystem;

// One run feeds the next stage: the fit leaves its samples in wave, the file round trip yields N,
// dt, amax and bedrock, and the soil analysis takes those values rather than the fit's own. The
// fit and the soil solver are both driven by repeated calls, with status or c.stage telling each
// call which step to do, so the calls must keep their order: set up, iterate, release.
TEST(Headless, FittedWaveThroughASoilColumn)
{
    const fs::path dir = testkit::scratch(), before = fs::current_path();
    // Both files below are named without a directory, so they land in the scratch directory. The
    // working directory belongs to the whole process, hence the restore at the end.
    fs::current_path(dir);

    // Fit: Osaki, M 7 at 45 km, velocity spectrum, NN 4096 at 0.01 s.
    const int NN = 4096, NF = NN / 2 + 1;
    std::vector<float> wave(NN), A(NF), B(NF), F(NF), envelope(33);
    qg::WaveFitArguments g;
    g.quantity = 2;
    g.spectrumKind = qg::SPECTRUM_OSAKI;
    g.magnitude = 7.0f;
    g.distance = 45.0f;
    g.NN = NN;
    g.dt = 0.01f;
    float td = 0;
    // This must run before g.TL is set: td goes in as 0 and its value afterwards becomes the
    // duration given to the fit.
    qg::TARGET_SPECTRUM_SETUP(g.spectrumKind, g.level, g.limitState, g.magnitude, g.tb, g.tc, td, 33,
                              Vec1<float>(envelope), g.dt, g.NN, qg::SIZE_BOTH, g.td, g.periodMin, g.periodMax);
    g.TL = td;
    g.seed = 4711;
    g.baseWave = Vec1<float>(wave);
    g.fitSpectrumA = Vec1<float>(A);
    g.fitSpectrumB = Vec1<float>(B);
    g.fourierAmplitude = Vec1<float>(F);
    g.envelopeCurve = Vec1<const float>(envelope);
    g.alpha1On = 1;
    g.alpha1Min = 0.85f;
    int status = qg::FIT_SETUP;
    qg::WAVE_FIT_ITERATION(status, g);
    // Each call reports back through status, so it is set to 1 again before every pass. The limit
    // of 60 ends a fit that does not settle.
    while (status != qg::FIT_CONVERGED && g.passIndex < 60) {
        status = 1;
        qg::WAVE_FIT_ITERATION(status, g);
    }
    // A separate variable keeps the fit's last status for the assertion, and releasing first means
    // a failed fit is released too.
    int release = qg::FIT_RELEASE;
    qg::WAVE_FIT_ITERATION(release, g);
    ASSERT_EQ(status, qg::FIT_CONVERGED) << g.passIndex << " passes, α1 " << g.alpha1;

    // The wave file and back.
    const std::string name = "bedrock.dat";
    qg::WRITE_WAVE_FILE(name, int(name.size()), NN, g.dt, Vec1<const float>(wave), "Osaki M7 45km");
    int mode = 0, N = 0;
    float dt = 0, amax = 0;
    std::vector<float> bedrock(NN, 0.0f);
    qg::READ_WAVE_FILE(mode, name, int(name.size()), N, dt, Vec1<float>(bedrock), amax);
    ASSERT_EQ(mode, 0);
    // The first read leaves mode at 0, its success value, so the second step has to be requested
    // anew.
    mode = 1;
    qg::READ_WAVE_FILE(mode, name, int(name.size()), N, dt, Vec1<float>(bedrock), amax);
    ASSERT_EQ(mode, 0);
    EXPECT_NEAR(amax, g.maxAcceleration, 1e-6 * g.maxAcceleration);

    // The soil column from its file: two soft layers over the base.
    qg::SoilLayerFile file{};
    // Depths are cumulative layer bottoms: 6, 14 and 30, not thicknesses.
    file[0] = {6.0f, 3, 4, 15.0f, 130.0f, 0.0f, 0.02f, qg::CURVE_HYPERBOLIC, 0.06f, 0.2f, {}};
    file[1] = {14.0f, 15, 13, 18.5f, 260.0f, 0.0f, 0.02f, qg::CURVE_ELASTIC, 0, 0, {}};
    file[2] = {30.0f, 50, 18, 22.0f, 600.0f, 0.0f, 0.01f, qg::CURVE_ELASTIC, 0, 0, {}};
    int written = -1;
    const std::string soil = "column.dat";
    qg::WRITE_SOIL_STRUCT(int(soil.size()), soil, "two layers", qg::SOIL_SHAKE, 3, file, written);
    ASSERT_EQ(written, 0);
    qg::SoilLayerFile read{};
    int result = -1, method = -1, count = 0;
    qg::READ_SOIL_STRUCT(result, int(soil.size()), soil, method, count, read);
    ASSERT_EQ(result, 0);
    std::vector<qg::SoilLayerRecord> layers;
    qg::SoilNonlinearModel model;
    float top = 0;
    for (int k = 0; k < count; ++k) {
        const auto& r = read[std::size_t(k)];
        // Thicknesses come out as 6 and 14 - 6 = 8. The last layer is the base and gets a tenth of
        // the depth above it, 1.4, so its own depth of 30 is not used.
        const float H = k + 1 < count ? r.depth - top : 0.1f * top;
        // Density, then shear modulus as density times Vs squared: for the top layer about 1.53
        // and 25,900.
        layers.push_back({H, r.unitWeight / 9.80665f, r.unitWeight / 9.8f * r.Vs * r.Vs, r.alpha, r.beta});
        if (r.curveKind == qg::CURVE_HYPERBOLIC) {
            model.kind[std::size_t(k)] = qg::SOIL_MODEL_HYPERBOLIC;
            model.gammaR[std::size_t(k)] = r.gammaR;
            model.hmax[std::size_t(k)] = r.hmax;
        }
        top = r.depth;
    }

    qg::SoilAnalysisControl c;
    c.method = method;
    c.N = N;
    c.dt = dt;
    // NFFT and NF must be known before the frequency step is computed and the buffers below are
    // sized.
    qg::SOIL_FFT_SIZE(N, c.NFFT, c.NF);
    qg::SOIL_FREQUENCY_STEP(dt, c.NFFT, c.dw);
    // The factor is 1/(2π), turning the angular step into hertz.
    c.df = c.dw * 0.15915494f;
    c.layerCount = count;
    std::vector<float> tf(std::size_t(c.NF)), spec(std::size_t(c.NF)), history(std::size_t(c.NFFT));
    const std::size_t layer_count = static_cast<std::size_t>(count);
    std::vector<float> linear(layer_count), strain(layer_count), previous(layer_count);
    float peak = 0, linearPeak = 0, error = 0;
    // This first call is the linear analysis and moves c.stage on, so the same call in the loop
    // below performs an equivalent pass.
    qg::SOIL_RESPONSE(c, count, layers.data(), N, bedrock.data(), model, c.NF, tf.data(), spec.data(), c.NFFT,
                      history.data(), linearPeak, linear.data(), status);
    ASSERT_EQ(status, qg::SOIL_DONE);
    ASSERT_EQ(c.stage, qg::SOIL_EQUIVALENT_PASS);
    // The passes work on a copy, since linear is compared with the final strains at the end.
    qg::COPY_REAL_VECTOR(count, linear.data(), strain.data());
    int passes = 0, flag = 0;
    do {
        qg::SOIL_RESPONSE(c, count, layers.data(), N, bedrock.data(), model, c.NF, tf.data(), spec.data(), c.NFFT,
                          history.data(), peak, strain.data(), status);
        ++passes;
        // Cleared before each check, so a 1 after the loop means convergence and not merely the
        // limit of 30 passes.
        flag = 0;
        qg::SOIL_CONVERGENCE_CHECK(passes, flag, count, strain.data(), previous.data(), 0.01f, error);
    } while (flag != 1 && passes < 30);
    c.stage = qg::SOIL_RELEASE;
    qg::SOIL_RESPONSE(c, count, layers.data(), N, bedrock.data(), model, c.NF, tf.data(), spec.data(), c.NFFT,
                      history.data(), peak, strain.data(), status);
    EXPECT_EQ(flag, 1) << passes << " passes, error " << error;
    EXPECT_GT(linearPeak, amax);        // the soft column amplifies
    EXPECT_GT(strain[0], linear[0]);    // and strains its soft top layer more once softened
    EXPECT_TRUE(std::isfinite(peak) && peak > 0.0f);
    recio::close_all();
    fs::current_path(before);
}
