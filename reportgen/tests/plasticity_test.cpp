// The plasticity-ratio fold against hand-worked sequences and the
// evaluation functions against their formulas at a chosen point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reportgen/core/plasticity.h"

namespace {

struct Folded {
    rg::SOSEI_POSITION_RECORD record{};
    rg::SOSEI_COUNTER counter{};
};

// Ratios fed as the axial strain with reciprocal 1 and function |x| (index 3).
Folded fold(const std::vector<float>& ratios, double dt = 0.01)
{
    Folded f;
    for (std::size_t s = 0; s < ratios.size(); ++s)
        rg::ACCUMULATE_SOSEI_STEP(3, double(s + 1) * dt, {ratios[s], 0.0f, 0.0f}, {1.0, 1.0, 1.0}, f.record,
                                  f.counter);
    return f;
}

TEST(AccumulateSoseiStep, WorkedSequence)
{
    // 0.5, 1.5, 2.0, 1.2, 1.8, 0.3: Rmax 2.0 at step 3, Rcum 0.5 + 0.5 + 0.6,
    // two excursions (turning down at 1.2 and at 0.3).
    const Folded f = fold({0.5f, 1.5f, 2.0f, 1.2f, 1.8f, 0.3f});
    EXPECT_DOUBLE_EQ(f.record[0], 2.0);
    EXPECT_DOUBLE_EQ(f.record[1], 0.03);
    EXPECT_NEAR(f.record[2], 1.6, 1e-6);
    EXPECT_NEAR(f.record[3], 0.3, 1e-7);
    EXPECT_EQ(f.counter[0], 2);
    EXPECT_EQ(f.counter[1], -1);
}

TEST(AccumulateSoseiStep, EdgeSequences)
{
    struct Case { std::vector<float> ratios; double rmax, tmax, rcum; int n, q; };
    const Case cases[] = {
        // Exactly 1 adds nothing and starts no run; at or below 1 changes nothing.
        {{1.0f, 0.5f, 1.0f}, 1.0, 0.01, 0.0, 0, 0},
        // A level step above 1 advances the run and adds nothing.
        {{1.5f, 1.5f}, 1.5, 0.01, 0.5, 0, 2},
        // Falling twice counts once (q −1, −2); the next rise sets q to 1.
        {{2.0f, 1.5f, 1.2f}, 2.0, 0.01, 1.0, 1, -2},
        {{2.0f, 1.5f, 1.2f, 1.4f}, 2.0, 0.01, 1.2, 1, 1},
        // A later equal maximum keeps the first time.
        {{3.0f, 0.0f, 3.0f}, 3.0, 0.01, 4.0, 1, 1},
    };
    for (const Case& c : cases) {
        const Folded f = fold(c.ratios);
        EXPECT_DOUBLE_EQ(f.record[0], c.rmax);
        EXPECT_DOUBLE_EQ(f.record[1], c.tmax);
        EXPECT_NEAR(f.record[2], c.rcum, 1e-6);
        EXPECT_EQ(f.counter[0], c.n);
        EXPECT_EQ(f.counter[1], c.q);
    }
}

TEST(AccumulateSoseiStep, EvaluationFunctionsAndRawComponents)
{
    // Normalised x = 0.6, y = 3, z = −4 from raw values and reciprocals.
    const std::array<float, 3> raw{0.003f, 0.03f, -0.08f};
    const std::array<double, 3> r{200.0, 100.0, 50.0};
    const double x = 0.003f * 200.0, y = 0.03f * 100.0, z = -0.08f * 50.0;
    const double b = std::sqrt(y * y + z * z);  // 5
    const double expected[] = {x * x + b, std::sqrt(x * x + b * b), 0.6 + b, 0.6, 3.0, 4.0, b, x * x + b};
    const int index[] = {0, 1, 2, 3, 4, 5, 6, 9};
    for (int i = 0; i < 8; ++i) {
        rg::SOSEI_POSITION_RECORD rec{};
        rg::SOSEI_COUNTER cnt{};
        EXPECT_NEAR(rg::ACCUMULATE_SOSEI_STEP(index[i], 0.1, raw, r, rec, cnt), expected[i], 1e-6) << index[i];
        EXPECT_EQ(rec[4], double(raw[0]));
        EXPECT_EQ(rec[6], double(raw[2]));
    }
}

TEST(AccumulateSoseiStepS, UsesTheChosenShearComponent)
{
    const std::array<float, 3> raw{9.0f, 0.5f, -0.25f};
    const std::array<double, 3> r{1.0, 4.0, 12.0};
    rg::SOSEI_POSITION_RECORD rec{};
    rg::SOSEI_COUNTER cnt{};
    EXPECT_DOUBLE_EQ(rg::ACCUMULATE_SOSEI_STEP_S(2, 0.1, raw, r, rec, cnt), 2.0);
    EXPECT_DOUBLE_EQ(rec[4], 0.5);
    EXPECT_DOUBLE_EQ(rg::ACCUMULATE_SOSEI_STEP_S(3, 0.2, raw, r, rec, cnt), 3.0);
    EXPECT_DOUBLE_EQ(rec[4], -0.25);
    EXPECT_DOUBLE_EQ(rec[5], 0.0);
    EXPECT_DOUBLE_EQ(rec[2], 2.0);  // 2 − 1, then 3 − 2
    EXPECT_DOUBLE_EQ(rec[1], 0.2);
}

}  // namespace
