// The animation of the response spectra: frame by frame to the end of the
// record the current spectra reach the spectra of the whole record, the
// instantaneous ones follow the exact recurrence, and past the end the
// oscillators swing freely.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "specan/core/response.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Animation {
    int NP;
    std::vector<float> disp, vel, acc, energy, axis, positions = std::vector<float>(27), values = std::vector<float>(27);
    std::vector<int> labels = std::vector<int>(27);
    std::vector<float> wmax = std::vector<float>(3), wd, wv;
    std::vector<std::vector<float>> work;
    Animation(int np, int N)
        : NP(np), disp(3 * std::size_t(np)), vel(3 * std::size_t(np)), acc(3 * std::size_t(np)),
          energy(3 * std::size_t(np)), axis(std::size_t(np) + 1), wd(std::size_t(N)), wv(std::size_t(N)),
          work(8, std::vector<float>(std::size_t(np)))
    {
    }
    int frame(float h, const std::vector<float>& periods, const std::vector<float>& a, float dt, int S)
    {
        sa::AnimationWork w{Vec1<float>(work[0]), Vec1<float>(work[1]), Vec1<float>(work[2]), Vec1<float>(work[3]),
                            Vec1<float>(work[4]), Vec1<float>(work[5]), Vec1<float>(work[6]), Vec1<float>(work[7])};
        int status = -1;
        sa::RESPON_ANIM(h, Vec1<const float>(periods), NP, Vec1<const float>(a), dt, int(a.size()), Vec1<float>(disp),
                        Vec1<float>(vel), Vec1<float>(acc), Vec1<float>(energy), Vec1<float>(axis),
                        Vec1<float>(positions), Vec1<int>(labels), Vec1<float>(values), Vec1<float>(wmax),
                        Vec1<float>(wd), Vec1<float>(wv), S, w, 0, status);
        return status;
    }
};

}  // namespace

TEST(Animation, FramesReachTheWholeRecordSpectra)
{
    const float dt = 0.01f;
    const int N = 800;
    std::vector<float> a(N);
    for (int j = 0; j < N; ++j) a[std::size_t(j)] = float(100.0 * std::sin(2 * PI * 1.1 * j * dt) * std::exp(-0.3 * j * dt));
    const std::vector<float> periods{0.2f, 0.7f, 2.0f};
    Animation m(3, N);
    ASSERT_EQ(m.frame(0.05f, periods, a, dt, 0), 0);
    for (int S = 1; S <= N - 1; ++S) ASSERT_EQ(m.frame(0.05f, periods, a, dt, S), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.disp[std::size_t(i)], m.disp[std::size_t(6 + i)]) << i;
        EXPECT_EQ(m.vel[std::size_t(i)], m.vel[std::size_t(6 + i)]) << i;
        EXPECT_EQ(m.acc[std::size_t(i)], m.acc[std::size_t(6 + i)]) << i;
        EXPECT_EQ(m.energy[std::size_t(i)], m.energy[std::size_t(6 + i)]) << i;
        // Block 2 gathered every increment since it was last cleared: all.
        std::vector<float> e = m.energy;
        sa::ENERGY_EQUIV_VELOCITY(1, Vec1<float>(e), 3);
        EXPECT_NEAR(e[std::size_t(3 + i)], m.energy[std::size_t(i)], 1e-3f * m.energy[std::size_t(i)]) << i;
        sa::ENERGY_EQUIV_VELOCITY(0, Vec1<float>(e), 3);
        EXPECT_EQ(e[std::size_t(3 + i)], 0.0f);
    }
    // Past the end the ground is at rest: the damped free swing decays, so
    // the displacement stays below the free amplitude sqrt(x² + (v/ω)²) it
    // had at the end of the record.
    const float x = m.work[2][1], v = m.work[1][1];
    const double w = 2 * PI / 0.7, amplitude = std::sqrt(x * x + (v / w) * (v / w));
    for (int S = N; S < N + 200; ++S) ASSERT_EQ(m.frame(0.05f, periods, a, dt, S), 0);
    EXPECT_LE(m.disp[4], amplitude * 1.001);
    EXPECT_LT(std::fabs(m.work[2][1]), amplitude);
}

TEST(Animation, RefusesZeroPeriodsAndFramesBeforeTheStart)
{
    const std::vector<float> a(10, 1.0f);
    Animation m(2, 10);
    EXPECT_EQ(m.frame(0.05f, {0.5f, 0.0f}, a, 0.01f, 0), 1);
    Animation shorter(2, 10);
    shorter.work[7].resize(1);
    EXPECT_EQ(shorter.frame(0.05f, {0.5f, 1.0f}, a, 0.01f, 0), 1);
}
