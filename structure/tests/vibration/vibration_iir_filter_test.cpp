// The elliptic IIR filter: every design checked against its design targets
// through the frequency response of its sections, evaluated here on the unit
// circle; the cascade step checked against that response with sinusoids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "structure/model/imperfections.h"
#include "structure/vibration/iir_filter.h"
#include "structure/tests/model/model_fixture.h"

namespace {

using namespace mfix;
using cplx = std::complex<double>;

// |H| of the designed cascade (slot) at frequency f for sampling rate fs.
double gain_at(double f, double fs, int slot = 1)
{
    // The record is the global one that the latest design filled, so a design has to run before
    // this is called, and the next design replaces what is read here.
    const dyn::IirFilterRecord& r = dyn::IIR_filter;
    const double w = 2.0 * std::numbers::pi * f / fs;
    // Both powers of z^-1 on the unit circle: f = fs/4 gives w = pi/2, so z1 = -i and z2 = -1.
    const cplx z1 = std::polar(1.0, -w), z2 = std::polar(1.0, -2.0 * w);
    // Each section has leading coefficient 1 above and below, so the gain enters once for the
    // whole cascade, as it does in APPLY_IIR_FILTER.
    cplx h = r.gain;
    for (int j = 1; j <= r.n_sections; ++j)
        h *= (1.0 + r.coef(3, j, slot) * z1 + r.coef(4, j, slot) * z2) /
             (1.0 + r.coef(1, j, slot) * z1 + r.coef(2, j, slot) * z2);
    return std::abs(h);
}

struct Band { double from, to; };

// Pass bands lie within [10^(-Rp/20), 1], stop bands below 10^(-As/20).
void expect_meets(double Rp, double As, double fs, const std::vector<Band>& pass, const std::vector<Band>& stop)
{
    // With Rp = 1 and As = 40 the pass band floor is 0.8913 and the stop band ceiling 0.01. An
    // elliptic response touches its limits at the ripple extremes, so the comparisons need the
    // relative slack of 1e-7.
    const double floor_pass = std::pow(10.0, -Rp / 20.0), ceiling_stop = std::pow(10.0, -As / 20.0);
    for (const Band& b : pass)
        for (int k = 0; k <= 400; ++k) {
            // 401 points with both ends included; a band whose ends are equal is sampled at that
            // one frequency.
            const double f = b.from + (b.to - b.from) * k / 400.0;
            const double g = gain_at(f, fs);
            EXPECT_GE(g, floor_pass * (1.0 - 1e-7)) << "pass band at " << f;
            EXPECT_LE(g, 1.0 + 1e-7) << "pass band at " << f;
        }
    for (const Band& b : stop)
        for (int k = 0; k <= 400; ++k) {
            const double f = b.from + (b.to - b.from) * k / 400.0;
            EXPECT_LE(gain_at(f, fs), ceiling_stop * (1.0 + 1e-7)) << "stop band at " << f;
        }
}

struct Spec { double Rp, fs, fl, fh, fst, As; };

// Designs into slot 1, the one that gain_at reads by default and that APPLY_IIR_FILTER filters
// with.
void design(const Spec& s, int& order, int& sections, int& error)
{
    dyn::DESIGN_IIR_FILTER(0, s.Rp, s.fs, s.fl, s.fh, s.fst, s.As, order, sections, error, 1);
}

TEST(DesignIirFilter, LowPassMeetsItsSpecification)
{
    const Spec specs[] = {
        {1.0, 100.0, 0.0, 5.0, 7.0, 40.0},
        {0.5, 200.0, 0.0, 10.0, 15.0, 60.0},
        {0.1, 100.0, 0.0, 5.0, 40.0, 20.0},    // wide transition: the estimate is below 1
        {3.0, 1000.0, 0.0, 50.0, 52.0, 80.0},
        {0.2, 100.0, 0.0, 20.0, 21.0, 50.0},
    };
    for (const Spec& s : specs) {
        SCOPED_TRACE(testing::Message() << "Rp " << s.Rp << " fh " << s.fh << " fst " << s.fst << " As " << s.As);
        // error starts at -1, so a 0 afterwards must have been written by the design.
        int order = 0, sections = 0, error = -1;
        design(s, order, sections, error);
        ASSERT_EQ(error, 0);
        ASSERT_GE(order, 1);
        // Order 5 has two conjugate pole pairs and one real pole, hence (5 + 1) / 2 = 3 sections;
        // order 4 has two pairs and 2 sections.
        EXPECT_EQ(sections, (order + 1) / 2);
        EXPECT_EQ(dyn::IIR_filter.n_sections, sections);
        // The edges are moved by one part in a million, the pass edge inwards and the stop edge
        // further out, because the gain sits on its limit at the pass edge and is steep around
        // both.
        expect_meets(s.Rp, s.As, s.fs, {{0.0, s.fh * (1.0 - 1e-6)}}, {{s.fst * (1.0 + 1e-6), s.fs / 2.0}});
        // DC gain: 1 for odd orders, the ripple floor for even ones.
        const double dc = order % 2 == 1 ? 1.0 : std::pow(10.0, -s.Rp / 20.0);
        EXPECT_NEAR(gain_at(0.0, s.fs), dc, 1e-9);
        // The design puts the real pole and the zero at infinity last in their lists, so for an
        // odd order the first-order section is the one numbered `sections`.
        if (order % 2 == 1) {
            // One first-order section, its zero at z = -1.
            EXPECT_EQ(dyn::IIR_filter.coef(2, sections, 1), 0.0);
            EXPECT_EQ(dyn::IIR_filter.coef(4, sections, 1), 0.0);
            EXPECT_NEAR(dyn::IIR_filter.coef(3, sections, 1), 1.0, 1e-12);
        }
        // The polynomials are the product of the sections.
        EXPECT_EQ(static_cast<int>(dyn::IIR_filter.B.size()), order + 1);
        // A is the numerator already multiplied by the gain, and its leading term was 1 before
        // that.
        EXPECT_DOUBLE_EQ(dyn::IIR_filter.A[0], dyn::IIR_filter.gain);
    }
}

// The band type is not an argument: the design infers it from where fl, fh and fst lie relative to
// each other, to 0 and to fs/2.
TEST(DesignIirFilter, OtherBandTypesMeetTheirSpecification)
{
    {
        SCOPED_TRACE("high-pass");
        int order = 0, sections = 0, error = -1;
        // The upper pass edge at fs/2 = 50 makes this a high-pass; the stop edge then has to lie
        // below 20.
        design({1.0, 100.0, 20.0, 50.0, 15.0, 40.0}, order, sections, error);
        ASSERT_EQ(error, 0);
        expect_meets(1.0, 40.0, 100.0, {{20.0 * (1 + 1e-6), 50.0}}, {{0.0, 15.0 * (1 - 1e-6)}});
    }
    {
        SCOPED_TRACE("band-pass");
        int order = 0, sections = 0, error = -1;
        // The stop edge of 5 lies outside the pass band from 10 to 20, which selects a band-pass.
        design({1.0, 100.0, 10.0, 20.0, 5.0, 40.0}, order, sections, error);
        ASSERT_EQ(error, 0);
        // The stop band above the pass band is not sampled: its edge follows from the band
        // transformation and is not an input.
        expect_meets(1.0, 40.0, 100.0, {{10.0 * (1 + 1e-6), 20.0 * (1 - 1e-6)}}, {{0.0, 5.0 * (1 - 1e-6)}});
    }
    {
        SCOPED_TRACE("band-stop");
        int order = 0, sections = 0, error = -1;
        // With the stop edge of 20 between the two pass edges the same argument order gives a
        // band-stop.
        design({1.0, 100.0, 10.0, 30.0, 20.0, 40.0}, order, sections, error);
        ASSERT_EQ(error, 0);
        // The other end of the stop band is not an input either, so the stop limit is checked at
        // the given edge alone.
        expect_meets(1.0, 40.0, 100.0, {{0.0, 10.0 * (1 - 1e-6)}, {30.0 * (1 + 1e-6), 50.0}}, {{20.0, 20.0}});
    }
}

TEST(DesignIirFilter, InconsistentDataIsRefused)
{
    const Spec specs[] = {
        {1.0, 100.0, 0.0, 5.0, 5.0, 40.0},     // stop edge on the pass edge
        {1.0, 100.0, 0.0, 5.0, 50.0, 40.0},    // stop edge at fs/2
        {1.0, 100.0, 10.0, 10.0, 5.0, 40.0},   // both edges equal
        {1.0, 100.0, 0.0, 5.0, -2.0, 40.0},    // no stop edge
        {1.0, 0.0, 0.0, 5.0, 7.0, 40.0},       // no sampling rate
        {0.0, 100.0, 0.0, 5.0, 7.0, 40.0},     // no ripple
        {1.0, 100.0, 20.0, 50.0, 25.0, 40.0},  // high-pass stop edge inside the pass band
    };
    for (const Spec& s : specs) {
        SCOPED_TRACE(testing::Message() << "fs " << s.fs << " fl " << s.fl << " fh " << s.fh << " fst " << s.fst);
        const fs::path dir = scratch();
        LogCapture log(dir);
        // Here error starts at 0, so that the 1 has to come from the refused design.
        int order = 0, sections = 0, error = 0;
        design(s, order, sections, error);
        EXPECT_EQ(error, 1);
        // With no sections and a gain of 0, as a refused design leaves them, the filter step gives
        // 0 for finite input instead of running on old coefficients.
        EXPECT_EQ(dyn::IIR_filter.n_sections, 0);
        // The message is written as two text fields, which must join into this one line without a
        // gap.
        EXPECT_TRUE(has_line(log.text(), " ** データエラー　フィルターデータを再設定して下さい。** "));
    }
}

TEST(DesignIirFilter, EchoOfTheDesign)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    int order = 0, sections = 0, error = -1;
    design({1.0, 100.0, 0.0, 5.0, 7.0, 40.0}, order, sections, error);
    ASSERT_EQ(error, 0);
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, "***** IIR デジタルフィルタの設計*****"));
    EXPECT_TRUE(has_line(text, "サンプリング周波数(Hz)               :         100.000"));
    EXPECT_TRUE(has_line(text, "阻止域（通過域）のエッジ周波数(Hz)   :           7.000"));
    // The type name is a field of ten characters, so its leading and trailing blanks belong to the
    // line.
    EXPECT_TRUE(has_line(text, "                設計フィルター: Low Pass "));
    EXPECT_TRUE(has_line(text, "                SAMPLING FREQUENCY:  100.00000 Hz"));
    EXPECT_TRUE(contains(text, "フィルタの次数："));
    // One coefficient line per j = 0..N.
    for (int j = 0; j <= order; ++j)
        EXPECT_TRUE(contains(text, recio::format("(6X,I4,5X)", j))) << j;
    EXPECT_TRUE(has_line(text, " フィルター設計終了"));
}

TEST(ApplyIirFilter, SinusoidsComeOutWithTheDesignedGain)
{
    const double fs = 100.0;
    int order = 0, sections = 0, error = -1;
    design({1.0, fs, 0.0, 5.0, 7.0, 40.0}, order, sections, error);
    ASSERT_EQ(error, 0);
    for (double f : {1.0, 3.5, 9.0, 20.0}) {
        SCOPED_TRACE(f);
        // The line starts with nonzero values: unless mode 1 clears them, the filter starts from a
        // false state.
        std::vector<double> delay(dyn::IIR_DELAY_LENGTH, 3.0);
        double y = -1.0;
        dyn::APPLY_IIR_FILTER(1, 0.0, y, Vec1<double>(delay));
        // Mode 1 resets the delay line and leaves y as it was.
        EXPECT_EQ(y, -1.0);
        // Amplitude of the steady output by projection on sine and cosine
        // over a whole number of periods (10000 samples, after the start).
        const int settle = 20000, window = 10000;
        // 10000 samples at 100 Hz last 100 s, which holds 350 periods of 3.5 Hz, so sine and
        // cosine are orthogonal over the window. The first 20000 samples let the starting
        // transient die out.
        double s_sum = 0.0, c_sum = 0.0;
        for (int k = 0; k < settle + window; ++k) {
            const double phase = 2.0 * std::numbers::pi * f * k / fs;
            dyn::APPLY_IIR_FILTER(2, std::sin(phase), y, Vec1<double>(delay));
            if (k >= settle) {
                s_sum += y * std::sin(phase);
                c_sum += y * std::cos(phase);
            }
        }
        // Each sum equals window / 2 times its component of the output, and hypot combines the two
        // whatever the phase shift of the filter.
        const double amplitude = 2.0 / window * std::hypot(s_sum, c_sum);
        const double g = gain_at(f, fs);
        EXPECT_NEAR(amplitude, g, 1e-6 * g + 1e-9);
    }
}

TEST(ApplyIirFilter, ModeOneClearsExactlyItsDelayLine)
{
    dyn::IIR_filter.reset();
    // 20 sections take 2 * 20 + 1 = 41 entries; the four beyond them show that the clearing stops
    // there.
    dyn::IIR_filter.n_sections = 20;
    dyn::IIR_filter.gain = 1.0;
    std::vector<double> delay(45, 9.0);
    double y = 0.0;
    dyn::APPLY_IIR_FILTER(1, 0.0, y, Vec1<double>(delay));
    for (int k = 0; k < 41; ++k) EXPECT_EQ(delay[static_cast<std::size_t>(k)], 0.0) << k;
    for (int k = 41; k < 45; ++k) EXPECT_EQ(delay[static_cast<std::size_t>(k)], 9.0) << k;

    dyn::IIR_filter.n_sections = 0;
    dyn::IIR_filter.gain = 0.5;
    dyn::APPLY_IIR_FILTER(2, 4.0, y, Vec1<double>(delay));
    EXPECT_EQ(y, 2.0);   // no sections: H(0) x

    // Three sections need 7 entries and this line has 5, so the output is 0 and the line stays
    // unread and unwritten.
    dyn::IIR_filter.n_sections = 3;
    std::vector<double> short_line(5, 1.0);
    dyn::APPLY_IIR_FILTER(2, 4.0, y, Vec1<double>(short_line));
    EXPECT_EQ(y, 0.0);   // a line too short for the filter is left alone
    EXPECT_EQ(short_line[4], 1.0);
}

TEST(DesignDamperFilter, DesignsFromTheFilterDataOnlyWhenACutOffIsGiven)
{
    struct Case { const char* name; double fc, width, dt; int error, ready; bool designed; };
    const Case cases[] = {
        {"no cut-off", 0.0, 2.0, 0.01, 0, 0, false},
        {"5 Hz at 100 Hz sampling", 5.0, 2.0, 0.01, 0, 1, true},
        {"no transition band", 5.0, 0.0, 0.01, 1, 0, true},
        {"time step 0", 5.0, 2.0, 0.0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        dyn::ModelTypeTable t;
        // Set beforehand, so the rows that expect 0 show that the flag is taken back when no
        // usable design results.
        t.filter_ready = 1;
        // Cut-off, transition width, ripple and attenuation: a cut-off of 5 and a width of 2
        // appear in the log as the edges 5.000 and 7.000, and a step of 0.01 as a sampling rate of
        // 100.
        const double spec[4] = {c.fc, c.width, 1.0, 40.0};
        int error = -1;
        dyn::DESIGN_DAMPER_FILTER(Vec1<const double>(spec, 4), c.dt, t, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(t.filter_ready, c.ready);
        const std::string text = log.text();
        // The heading is logged before the data are checked, so the row without a transition band
        // shows it although its design fails.
        EXPECT_EQ(contains(text, "***** IIR デジタルフィルタの設計*****"), c.designed);
        if (c.ready == 1) {
            EXPECT_TRUE(has_line(text, "サンプリング周波数(Hz)               :         100.000"));
            EXPECT_TRUE(has_line(text, "通過域（阻止域)の低いエッジ周波数(Hz):           0.000"));
            EXPECT_TRUE(has_line(text, "通過域(阻止域)の高いエッジ周波数(Hz) :           5.000"));
            EXPECT_TRUE(has_line(text, "阻止域（通過域）のエッジ周波数(Hz)   :           7.000"));
        }
    }
}

TEST(FilterAuxiliaries, EllipticIntegralNomeAndSectionFactors)
{
    // K(k) against its series for k = 0.5: 1.685750354812596.
    double K = 0.0;
    // error has to be 0 on entry, since FILTER_ELLIPTIC_K writes it on failure and leaves it alone
    // on success.
    int steps = 0, error = 0;
    // The complementary modulus comes first: k' = sqrt(0.75) with k = 0.5 gives K. The swapped
    // call below gives K'.
    dyn::FILTER_ELLIPTIC_K(std::sqrt(0.75), 0.5, 1e-14, std::numbers::pi, K, steps, 0, error);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(K, 1.685750354812596, 1e-13);
    // k = 4 sqrt(q) (S2/S3)^2 inverts the nome q = exp(-pi K'/K) of k = 0.5.
    double Kp = 0.0;
    dyn::FILTER_ELLIPTIC_K(0.5, std::sqrt(0.75), 1e-14, std::numbers::pi, Kp, steps, 0, error);
    double k = 0.0;
    dyn::FILTER_NOME_MODULUS(std::exp(-std::numbers::pi * Kp / K), 1e-15, k);
    EXPECT_NEAR(k, 0.5, 1e-12);
    double second = 0.0, first = 0.0;
    // The root 0.5 + 0.5i and its conjugate make 1 - z^-1 + 0.5 z^-2.
    dyn::SECTION_FROM_ROOT(0.5, 0.5, 1e-14, second, first);
    EXPECT_DOUBLE_EQ(second, 0.5);
    EXPECT_DOUBLE_EQ(first, -1.0);
    // A real root gives the first-order factor 1 + z^-1.
    dyn::SECTION_FROM_ROOT(-1.0, 0.0, 1e-14, second, first);
    EXPECT_EQ(second, 0.0);
    EXPECT_EQ(first, 1.0);
}

}  // namespace
