// The site response against closed forms and references written here: one
// undamped layer over an elastic half-space, identical layers, the
// target-layer cases, the band smoothing of a constant spectrum, the
// linear response against a direct DFT times the closed-form transfer
// function, and the equivalent-linear iterations settling on a soft layer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/address_limit.h"
#include "platform/testkit/testkit.h"
#include "quakegen/core/soil_response.h"

namespace {

using cf = std::complex<float>;
using cd = std::complex<double>;

qg::SoilLayerRecord layer(double H, double rho, double V, double alpha = 0, double beta = 0)
{
    return {float(H), float(rho), float(rho * V * V), float(alpha), float(beta)};
}

qg::SoilAnalysisControl control(int boundary, int direction, int target)
{
    qg::SoilAnalysisControl c;
    c.baseBoundary = boundary;
    c.direction = direction;
    c.targetLayer = target;
    return c;
}

// One layer (H, ρ1, V1) over a half-space (ρ2, V2), outcrop input, surface.
cd one_layer_tf(double w, double H, double r1, double V1, double r2, double V2)
{
    const double k = w / V1, a = r1 * V1 / (r2 * V2);
    return 1.0 / cd(std::cos(k * H), a * std::sin(k * H));
}

}  // namespace

TEST(TransferAtFrequency, OneLayerOverHalfSpaceClosedForm)
{
    const qg::SoilLayerRecord layers[2] = {layer(20, 1.8, 200), layer(10, 2.0, 600)};
    const auto c = control(0, 0, 1);
    cf tf, strain[2];
    for (double w : {0.5, 3.0, 10.0, 15.707963, 22.0, 47.1, 80.0}) {
        qg::TRANSFER_AT_FREQUENCY(float(w), c, 2, layers, tf, strain);
        const cd expected = one_layer_tf(w, 20, 1.8, 200, 2.0, 600);
        EXPECT_NEAR(tf.real(), expected.real(), 2e-4 * std::abs(expected)) << w;
        EXPECT_NEAR(tf.imag(), expected.imag(), 2e-4 * std::abs(expected)) << w;
    }
    // kH = π/2: the peak 1/a.
    qg::TRANSFER_AT_FREQUENCY(float(M_PI / 2 * 200 / 20), c, 2, layers, tf, strain);
    EXPECT_NEAR(std::abs(tf), 1.0 / 0.3, 1e-3);
}

TEST(TransferAtFrequency, IdenticalLayersAndTargetCases)
{
    const qg::SoilLayerRecord same[4] = {layer(7, 1.9, 250), layer(11, 1.9, 250), layer(3, 1.9, 250),
                                         layer(5, 1.9, 250)};
    cf tf, strain[4];
    for (double w = 0.7; w < 200; w *= 1.7) {
        qg::TRANSFER_AT_FREQUENCY(float(w), control(0, 0, 1), 4, same, tf, strain);
        EXPECT_NEAR(std::abs(tf), 1.0, 1e-4) << w;   // only a delay
    }
    const qg::SoilLayerRecord column[3] = {layer(8, 1.7, 150, 0.5, 0.03), layer(12, 1.9, 300, 0, 0.02),
                                           layer(5, 2.1, 700)};
    // The reference is the target's own motion: exactly 1.
    qg::TRANSFER_AT_FREQUENCY(9.0f, control(1, 1, 1), 3, column, tf, strain);
    EXPECT_EQ(tf, cf(1.0f, 0.0f));
    qg::TRANSFER_AT_FREQUENCY(9.0f, control(1, 0, 3), 3, column, tf, strain);
    EXPECT_EQ(tf, cf(1.0f, 0.0f));
    // The base alone: 1 for every switch setting, the strain of one layer.
    for (int boundary : {0, 1})
        for (int direction : {0, 1}) {
            qg::TRANSFER_AT_FREQUENCY(9.0f, control(boundary, direction, 1), 1, &column[2], tf, strain);
            EXPECT_EQ(tf, cf(1.0f, 0.0f)) << boundary << direction;
        }
    qg::TRANSFER_AT_FREQUENCY(9.0f, control(0, 0, 1), 1, &column[2], tf, strain);
    const cd p = cd(0, 1) * std::sqrt(cd(2.1 / column[2].G));
    const cd half = std::exp(5.0 * 9.0 * p / 2.0);
    const cd expected = -((p / 9.0) * (half - 1.0 / half)) / 2.0;
    EXPECT_NEAR(strain[0].real(), expected.real(), 1e-4 * std::abs(expected));
    EXPECT_NEAR(strain[0].imag(), expected.imag(), 1e-4 * std::abs(expected));
}

TEST(SmoothSpectrumBand, ConstantSpectrumAndWarning)
{
    // b = 1 Hz, df = 0.0244140625 Hz: L = 44, W0 = 0.033953, ΣW = 0.99706;
    // a constant comes out as A·√ΣW at every point, the ends included.
    const int n = 2049;
    std::vector<float> S(n, 3.0f);
    qg::SMOOTH_SPECTRUM_BAND(n, Vec1<float>(S), 0.0244140625f, 1.0f);
    for (int k : {0, 1, 10, 44, 45, 1000, n - 46, n - 2, n - 1})
        EXPECT_NEAR(S[std::size_t(k)], 3.0 * std::sqrt(0.99706), 2e-4) << k;
    std::vector<float> zeros(n, 0.0f);
    qg::SMOOTH_SPECTRUM_BAND(n, Vec1<float>(zeros), 0.0244140625f, 1.0f);
    for (float z : zeros) EXPECT_EQ(z, 0.0f);

    // A band too narrow for the step: the line on unit 1, and L = 0 leaves
    // √W0 times the values (v = 1.854305/b·df > 2).
    const auto dir = testkit::scratch();
    recio::open(1, (dir / "unit1.txt").string(),
                {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    std::vector<float> narrow{1.0f, 2.0f, 4.0f};
    const float df = 1.0f, b = 0.5f;   // v = 3.708610
    qg::SMOOTH_SPECTRUM_BAND(3, Vec1<float>(narrow), df, b);
    recio::close(1);
    EXPECT_EQ(testkit::read_file(dir / "unit1.txt"), "BAND WIDTH IS TOO SHALLOW.\n");
    const double w0 = 0.75 * 1.854305 / 0.5;
    EXPECT_NEAR(narrow[1], 2.0 * std::sqrt(w0), 1e-5);
    EXPECT_NEAR(narrow[0], 1.0 * std::sqrt(w0), 1e-5);
    EXPECT_NEAR(narrow[2], 4.0 * std::sqrt(w0), 1e-5);
}

TEST(SoilGrid, TransformLengthAndStep)
{
    const int cases[][3] = {{300, 512, 257}, {512, 512, 257}, {513, 1024, 513}, {4096, 4096, 2049}};
    for (const auto& c : cases) {
        int NFFT = 0, NF = 0;
        qg::SOIL_FFT_SIZE(c[0], NFFT, NF);
        EXPECT_EQ(NFFT, c[1]);
        EXPECT_EQ(NF, c[2]);
    }
    float dw = 0;
    qg::SOIL_FREQUENCY_STEP(0.01f, 4096, dw);
    EXPECT_NEAR(dw, 0.15340, 1e-5);
    EXPECT_NEAR(dw * 0.15915494f, 0.024414, 1e-6);
}

namespace {

std::vector<float> base_wave(int N, double dt, double peak)
{
    std::vector<float> a(static_cast<std::size_t>(N));
    double m = 0;
    for (int i = 0; i < N; ++i) {
        const double t = i * dt;
        a[std::size_t(i)] = float(std::exp(-0.3 * t) * std::min(1.0, t) *
                                  (std::sin(2 * M_PI * 2.1 * t) + 0.7 * std::sin(2 * M_PI * 0.8 * t + 1) +
                                   0.4 * std::sin(2 * M_PI * 5.3 * t)));
        m = std::max(m, double(std::fabs(a[std::size_t(i)])));
    }
    for (float& v : a) v = float(v * peak / m);
    return a;
}

// One run of the analysis by the calling protocol; returns the flag of the
// convergence test (1 for the linear method) and the passes made.
struct SoilRun {
    qg::SoilAnalysisControl c;
    std::vector<qg::SoilLayerRecord> layers;
    qg::SoilNonlinearModel model;
    std::vector<float> wave, tf, spec, history, linearStrain, strain, previous;
    float peak = 0, error = 0;
    int passes = 0;
    SoilRun(std::vector<qg::SoilLayerRecord> l, std::vector<float> w, float dt, int method)
        : layers(std::move(l)), wave(std::move(w))
    {
        c.method = method;
        c.N = int(wave.size());
        c.dt = dt;
        qg::SOIL_FFT_SIZE(c.N, c.NFFT, c.NF);
        qg::SOIL_FREQUENCY_STEP(dt, c.NFFT, c.dw);
        c.df = c.dw * 0.15915494f;
        c.layerCount = int(layers.size());
        tf.assign(std::size_t(c.NF), 0);
        spec.assign(std::size_t(c.NF), 0);
        history.assign(std::size_t(c.NFFT), 0);
        linearStrain.assign(layers.size(), 0);
        strain.assign(layers.size(), 0);
        previous.assign(layers.size(), 0);
    }
    int run(int limit, float threshold)
    {
        int status = -1, flag = 1;
        qg::SOIL_RESPONSE(c, c.layerCount, layers.data(), c.N, wave.data(), model, c.NF, tf.data(), spec.data(),
                          c.NFFT, history.data(), peak, linearStrain.data(), status);
        EXPECT_EQ(status, qg::SOIL_DONE);
        if (c.method != qg::SOIL_LINEAR) {
            qg::COPY_REAL_VECTOR(c.layerCount, linearStrain.data(), strain.data());
            passes = 0;
            do {
                qg::SOIL_RESPONSE(c, c.layerCount, layers.data(), c.N, wave.data(), model, c.NF, tf.data(),
                                  spec.data(), c.NFFT, history.data(), peak, strain.data(), status);
                ++passes;
                flag = 0;
                qg::SOIL_CONVERGENCE_CHECK(passes, flag, c.layerCount, strain.data(), previous.data(), threshold,
                                           error);
            } while (flag != 1 && passes < limit);
            c.stage = qg::SOIL_RELEASE;
        }
        qg::SOIL_RESPONSE(c, c.layerCount, layers.data(), c.N, wave.data(), model, c.NF, tf.data(), spec.data(),
                          c.NFFT, history.data(), peak, strain.data(), status);
        return flag;
    }
};

}  // namespace

TEST(SoilResponse, UnitTransferReproducesTheBaseWave)
{
    // The base alone, forward within: the transfer function is 1, so the
    // history is the wave, then zeros up to the transform length.
    SoilRun r({layer(10, 2.0, 500)}, base_wave(300, 0.01, 200.0), 0.01f, qg::SOIL_LINEAR);
    r.c.baseBoundary = 1;
    r.run(1, 0);
    ASSERT_EQ(r.c.NFFT, 512);
    for (int i = 0; i < 512; ++i)
        EXPECT_NEAR(r.history[std::size_t(i)], i < 300 ? r.wave[std::size_t(i)] : 0.0f, 2e-3) << i;
    EXPECT_NEAR(r.peak, 200.0, 2e-3);
    EXPECT_NEAR(r.tf[7], 1.0f, 1e-6);
}

TEST(SoilResponse, LinearLayerAgainstDirectTransform)
{
    const int N = 512;
    const double dt = 0.01;
    const std::vector<float> wave = base_wave(N, dt, 250.0);
    SoilRun r({layer(20, 1.8, 200), layer(10, 2.0, 600)}, wave, float(dt), qg::SOIL_LINEAR);
    r.run(1, 0);
    // Direct DFT of the wave times the closed-form transfer function, then
    // the direct inverse sum over the Hermitian spectrum.
    const double dw = 2 * M_PI / (N * dt);
    std::vector<cd> R(N / 2 + 1);
    for (int k = 0; k <= N / 2; ++k) {
        cd X = 0;
        for (int j = 0; j < N; ++j) X += double(wave[std::size_t(j)]) * std::polar(1.0, -2 * M_PI * j * k / N);
        const cd T = k == 0 ? cd(1) : one_layer_tf(k * dw, 20, 1.8, 200, 2.0, 600);
        R[std::size_t(k)] = X / double(N) * T;
        EXPECT_NEAR(r.tf[std::size_t(k)], std::abs(T), 2e-3 * std::abs(T)) << k;
    }
    double peak = 0;
    for (int j = 0; j < N; j += 1) {
        double v = R[0].real() + R[N / 2].real() * (j % 2 ? -1 : 1);
        for (int k = 1; k < N / 2; ++k) v += 2.0 * (R[std::size_t(k)] * std::polar(1.0, 2 * M_PI * j * k / N)).real();
        peak = std::max(peak, std::fabs(v));
        EXPECT_NEAR(r.history[std::size_t(j)], v, 0.05) << j;
    }
    EXPECT_NEAR(r.peak, peak, 1e-3 * peak);
    EXPECT_GT(peak, 250.0);   // the soft layer amplifies
}

TEST(SoilResponse, EquivalentLinearSettlesOnASoftLayer)
{
    const std::vector<qg::SoilLayerRecord> layers{layer(12, 1.6, 120, 0, 0.02), layer(8, 1.8, 220, 0, 0.02),
                                                  layer(5, 2.0, 600)};
    const std::vector<float> wave = base_wave(2048, 0.01, 300.0);
    for (int method : {qg::SOIL_SHAKE, qg::SOIL_FDEL}) {
        SoilRun r(layers, wave, 0.01f, method);
        for (int j = 0; j < 2; ++j) {
            r.model.kind[std::size_t(j)] = qg::SOIL_MODEL_HYPERBOLIC;
            r.model.gammaR[std::size_t(j)] = 0.05f;
            r.model.hmax[std::size_t(j)] = 0.2f;
        }
        r.model.C = 0.65f;
        const int flag = r.run(30, 0.01f);
        EXPECT_EQ(flag, 1) << method << " passes " << r.passes << " error " << r.error;
        EXPECT_GE(r.passes, 2);
        // Softened layers strain more than the linear column.
        EXPECT_GT(r.strain[0], r.linearStrain[0]) << method;
        if (method == qg::SOIL_SHAKE) {
            // The fixed point: the linear column with the properties of the
            // settled strains strains the layers as much again.
            std::vector<qg::SoilLayerRecord> settled = layers;
            for (int j = 0; j < 2; ++j) {
                const double G0 = layers[std::size_t(j)].G, g = 0.65 * r.strain[std::size_t(j)];
                settled[std::size_t(j)].G = float(G0 / (g / 0.05 + 1));
                settled[std::size_t(j)].beta = float((1 - settled[std::size_t(j)].G / G0) * 0.2);
            }
            SoilRun check(settled, wave, 0.01f, qg::SOIL_LINEAR);
            check.run(1, 0);
            for (int j = 0; j < 2; ++j)
                EXPECT_NEAR(check.linearStrain[std::size_t(j)], r.strain[std::size_t(j)],
                            0.02 * r.strain[std::size_t(j)])
                    << j;
        }
    }
    // Elastic layers only: the three methods give one transfer function.
    std::vector<std::vector<float>> tfs;
    for (int method : {qg::SOIL_LINEAR, qg::SOIL_SHAKE, qg::SOIL_FDEL}) {
        SoilRun r(layers, wave, 0.01f, method);
        r.run(2, 0.01f);
        tfs.push_back(r.tf);
    }
    EXPECT_EQ(tfs[0], tfs[1]);
    EXPECT_EQ(tfs[0], tfs[2]);
}

TEST(SoilConvergenceCheck, RelativeChangesSummed)
{
    std::vector<float> old{0, 0, 0}, now{1.0f, 2.0f, 0.5f};
    int flag = 5;
    float error = -1;
    qg::SOIL_CONVERGENCE_CHECK(1, flag, 3, now.data(), old.data(), 0.1f, error);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(error, 0.0f);
    EXPECT_EQ(old, now);
    std::vector<float> next{1.5f, 2.0f, 0.25f};
    qg::SOIL_CONVERGENCE_CHECK(2, flag, 3, next.data(), old.data(), 1.0f, error);
    EXPECT_EQ(error, 1.0f);   // 0.5 + 0 + 0.5
    EXPECT_EQ(flag, 1);       // a threshold equal to the error holds
    EXPECT_EQ(old, now);
    qg::SOIL_CONVERGENCE_CHECK(3, flag, 3, next.data(), old.data(), 0.5f, error);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(old, next);
    std::vector<float> zero_old{0.0f, 1.0f}, changed{5.0f, 1.0f};
    qg::SOIL_CONVERGENCE_CHECK(2, flag, 2, changed.data(), zero_old.data(), 0.0f, error);
    EXPECT_EQ(error, 0.0f);   // a layer whose previous strain is 0 adds nothing
    EXPECT_EQ(flag, 1);
}

// Work arrays that cannot be had: the analysis says so to its caller and
// on unit 1, and stays at its first stage.
TEST(SoilResponse, FailedAllocationReachesTheCaller)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address limit under the address sanitizer";
    const auto dir = testkit::scratch();
    const std::string unit1 = (dir / "unit1.txt").string();
    const int code = testkit::with_address_room(64u << 20, [&] {
        recio::open(1, unit1, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
        qg::SoilAnalysisControl c;
        c.method = qg::SOIL_SHAKE;
        c.NFFT = 1 << 27;   // a gigabyte of base spectrum
        c.NF = c.NFFT / 2 + 1;
        const qg::SoilLayerRecord layers[1] = {layer(10, 2.0, 500)};
        qg::SoilNonlinearModel model;
        float tf = 0, spec = 0, history = 0, peak = -5.0f, strain = 0;
        int status = 0;
        qg::SOIL_RESPONSE(c, 1, layers, 0, nullptr, model, c.NF, &tf, &spec, c.NFFT, &history, peak, &strain,
                          status);
        recio::close(1);
        return status == qg::SOIL_NO_MEMORY && c.stage == qg::SOIL_FIRST_CALL && peak == -5.0f ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "no address limit can be set";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testkit::read_file(unit1), "FAILURE C_orgnl_data_frr_cff ALLOCATE.\n");
}
