// The plasticity-ratio fold against hand-worked sequences and the
// evaluation functions against their formulas at a chosen point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "reportgen/core/plasticity.h"
#include "structure/model/member_code.h"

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

namespace {

// A member-section strain file of three members written record by record:
// a column with two sections (ratios by |εx/εy|, εy = 0.01), a shear member
// with one record per step (Uy, Uz, yields 0.5 and 0.25), and a member whose
// count 0.2 truncates to no sections. Steps: the worked sequence in the
// column's first section, 0.5 throughout in its second.
struct StrainFile {
    testkit::TempDir dir;
    dyn::ResultCase c;
    std::array<int32_t, 3> codes{};
    static constexpr float dt = 0.01f;

    explicit StrainFile(int steps_written)
    {
        const std::string path = dir.file("dibm_d");
        c.set(dyn::RESULT_DIBM_D, path);
        dyn::ENCODE_MEMBER_CODE(codes[0], 1, 1, 0, 1, 1);
        dyn::ENCODE_MEMBER_CODE(codes[1], 2, 1, 0, 1, 6);
        dyn::ENCODE_MEMBER_CODE(codes[2], 3, 1, 0, 1, 2);
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(30, path, o);
        recio::write_record(30, std::array<float, 4>{2.1f, 100.0f, 0.0f, 0.0f});
        recio::write_record(30, std::array<float, 4>{1.1f, 0.0f, 2.0f, 4.0f});
        recio::write_record(30, std::array<float, 4>{0.2f, 1.0f, 1.0f, 1.0f});
        const float column[] = {0.5f, 1.5f, 2.0f, 1.2f, 1.8f, 0.3f};
        const float uy[] = {0.25f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f};
        for (int s = 0; s < steps_written; ++s) {
            recio::write_record(30, std::array<float, 3>{column[s] / 100.0f, 9.0f, 9.0f});
            recio::write_record(30, std::array<float, 3>{0.005f, 0.0f, 0.0f});
            recio::write_record(30, std::array<float, 3>{0.0f, uy[s], 0.1f});
        }
        recio::close(30);
    }
};

struct Results {
    std::vector<rg::SOSEI_POSITION_RECORD> records = std::vector<rg::SOSEI_POSITION_RECORD>(15);
    std::vector<rg::SOSEI_COUNTER> counters = std::vector<rg::SOSEI_COUNTER>(15);
    std::vector<int32_t> counts = std::vector<int32_t>(3, -7);
    std::vector<std::array<double, 3>> reciprocals = std::vector<std::array<double, 3>>(3);
};

TEST(CalSoseiMax, FramePositionsFromTheStrainFile)
{
    // Written six steps; announcing eight reads what is there and says the
    // run is incomplete.
    for (int announced : {6, 8}) {
        const StrainFile file(6);
        Results r;
        int status = -1;
        rg::CAL_SOSEI_MAX(file.c, status, dyn::RESULT_DIBM_D, 3, 3, r.records, r.counters, r.counts,
                          r.reciprocals, StrainFile::dt, announced, file.codes);
        ASSERT_EQ(status, announced == 6 ? 0 : 2);
        EXPECT_EQ(r.counts, (std::vector<int32_t>{2, 1, 0}));
        EXPECT_DOUBLE_EQ(r.reciprocals[1][2], 4.0);
        EXPECT_NEAR(r.records[0][0], 2.0, 1e-6);
        EXPECT_DOUBLE_EQ(r.records[0][1], double(3.0f * 0.01f));
        EXPECT_NEAR(r.records[0][2], 1.6, 1e-5);
        EXPECT_EQ(r.counters[0][0], 2);
        EXPECT_NEAR(r.records[1][0], 0.5, 1e-6);
        EXPECT_EQ(r.records[1][2], 0.0);
        // The shear member's records are passed over by the frame pass.
        EXPECT_EQ(r.records[5][0], 0.0);
    }
}

TEST(CalSoseiMax, ShearPassAndMissingFile)
{
    const StrainFile file(6);
    Results r;
    int status = -1;
    rg::CAL_SOSEI_MAX_S(file.c, status, dyn::RESULT_DIBM_D, 1, 3, r.records, r.counters, r.counts,
                        r.reciprocals, StrainFile::dt, 6, file.codes);
    ASSERT_EQ(status, 0);
    // |Uy·2|: 0.5, 2, 1, 0, 0, 0: one excursion, Rcum 1.
    EXPECT_DOUBLE_EQ(r.records[5][0], 2.0);
    EXPECT_DOUBLE_EQ(r.records[5][1], double(2.0f * 0.01f));
    EXPECT_DOUBLE_EQ(r.records[5][2], 1.0);
    EXPECT_EQ(r.counters[5][0], 1);
    EXPECT_EQ(r.records[0][0], 0.0);

    dyn::ResultCase none;
    Results untouched;
    rg::CAL_SOSEI_MAX(none, status, dyn::RESULT_DIBM_D, 3, 3, untouched.records, untouched.counters,
                      untouched.counts, untouched.reciprocals, StrainFile::dt, 6, file.codes);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(untouched.counts[0], -7);
}

}  // namespace
