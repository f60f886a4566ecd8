// The member models' computations against hand values and closed forms:
// the bearing of the textbook example, a six-nail group, the side plate's
// Johansen strength, the hold-down's embedment stiffness, the analogy
// springs and the inner-node DOF codes.
#include <gtest/gtest.h>

#include <cmath>

#include "modelwork/members/wood_calc.h"

namespace {

constexpr double kPi = 3.14159265358979;

// A bearing of diameter 100 with rubber layers 0.5 thick. ntr is the total rubber thickness, 20,
// not a layer count, as S2 = 100 / 20 = 5 shows. The material constants keep their defaults, which
// the closed form below repeats as numbers.
mw::RubberBearingInput example_bearing()
{
    mw::RubberBearingInput in;
    in.d = 100;
    in.tr = 0.5f;
    in.ntr = 20;
    in.h = 30;
    return in;
}

TEST(RubberBearing, ExampleMatchesHaringxClosedForm)
{
    const mw::RubberBearingResult r = mw::rubber_bearing(example_bearing());
    ASSERT_EQ(r.message, "");
    EXPECT_NEAR(r.a, 7853.98, 0.05);
    EXPECT_NEAR(r.i, 4.9087e6, 50);
    // First shape factor, diameter over four layer thicknesses: 100 / (4 x 0.5) = 50.
    EXPECT_FLOAT_EQ(r.s1, 50);
    EXPECT_FLOAT_EQ(r.s2, 5);
    EXPECT_NEAR(r.e0, 1.176, 1e-5);
    EXPECT_NEAR(r.ec, 4999.18, 0.05);
    EXPECT_NEAR(r.er, 1667.18, 0.05);
    EXPECT_NEAR(r.ecb, 96.771, 1e-3);
    EXPECT_NEAR(r.erb, 69.776, 1e-3);
    EXPECT_NEAR(r.krc / 5.1377e8, 1.0, 1e-4);
    EXPECT_NEAR(r.ks, 461.81, 0.01);
    EXPECT_NEAR(r.pcr, 50779, 2);
    EXPECT_NEAR(r.k0, 15.394, 1e-3);
    // With no axial force set there is no reduction, so kh equals k0.
    EXPECT_FLOAT_EQ(r.kh, r.k0);

    // Haringx in double precision from the textbook section values.
    const double a = kPi * 50 * 50, i = kPi * std::pow(50.0, 4) / 4;
    // The modulus grows with the square of the shape factor, 50² = 2500, giving about 1667.2. The
    // next line combines it in series with the bulk modulus 1200, which caps it.
    const double er = 1.176 * (1 + 2.0 / 3 * 0.85 * 2500);
    const double erb = 0.1 * er * 1200 / (er + 1200);
    // Both stiffnesses are scaled by height over rubber thickness, 30 / 20, because only the
    // rubber deforms while the buckling formula works with the full height 30.
    const double krc = erb * i * 30 / 20, ks = 0.1 * 0.392 * a * 30 / 20;
    const double pcr = (std::sqrt(4 * kPi * kPi * krc / (ks * 900) + 1) - 1) * 0.5 * ks;
    // Compared as a ratio, since the result is a float of about 50779 and an absolute tolerance
    // would say little.
    EXPECT_NEAR(r.pcr / pcr, 1.0, 1e-5);
}

// The first run, without axial force, supplies the buckling load. Half of it must leave 1 - 0.5² =
// 0.75 of the unloaded stiffness, about 11.55.
TEST(RubberBearing, AxialForceReducesStiffnessParabolically)
{
    mw::RubberBearingInput in = example_bearing();
    const float pcr = mw::rubber_bearing(in).pcr;
    in.p = 0.5f * pcr;
    const mw::RubberBearingResult r = mw::rubber_bearing(in);
    ASSERT_EQ(r.message, "");
    EXPECT_NEAR(r.kh, 0.75 * 15.394, 1e-3);
}

// Each case breaks one input of the valid example. An inner diameter equal to the outer one is
// already refused, and 60000 lies above the buckling load of about 50779. A refusal also leaves kh
// at 0.
TEST(RubberBearing, RefusesMissingInputsAndUnbearableForces)
{
    struct Case {
        void (*change)(mw::RubberBearingInput&);
        const char* message;
    };
    const Case cases[] = {
        {[](mw::RubberBearingInput& in) { in.d = 0; }, "!! 免震ゴムの直径が設定されていません。設定して下さい。"},
        {[](mw::RubberBearingInput& in) { in.kappa = 0; }, "!! 免震ゴムのκが設定されていません。設定して下さい。"},
        {[](mw::RubberBearingInput& in) { in.di = 100; }, "!! 内径が直径以上です。設定して下さい。"},
        {[](mw::RubberBearingInput& in) { in.p = 60000; }, "!! 想定軸力が座屈荷重を超えています。"},
    };
    for (const Case& c : cases) {
        mw::RubberBearingInput in = example_bearing();
        c.change(in);
        const mw::RubberBearingResult r = mw::rubber_bearing(in);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.kh, 0.0f);
    }
}

TEST(BearingSkeleton, LeadPlugAndHighDampingByHand)
{
    // Lead plug D 10: Ap = 25π = 78.54; K2 = (0.0588·78.54 + 461.81)·0.78/30.
    mw::BearingSkeletonInput lead;
    lead.kind = 3;
    lead.ks = 461.81f;
    lead.h = 30;
    lead.di = 10;
    const mw::BearingSkeleton l = mw::bearing_skeleton(lead);
    ASSERT_EQ(l.message, "");
    const double ap = kPi * 25, k2 = (0.0588 * ap + 461.81) * 0.78 / 30;
    EXPECT_NEAR(l.k2, k2, 1e-3);
    EXPECT_NEAR(l.k1, 13 * k2, 1e-2);
    // The factor 13/12 is K1 / (K1 - K2) with K1 = 13 K2; it turns the force at zero displacement
    // into the yield force, as the high-damping case below does with its own stiffnesses.
    EXPECT_NEAR(l.qy, 0.833 * 2.04 * ap * 13 / 12, 1e-2);

    // u = 0.5, heq = 0.2: K1 = (1 - 0.5·0.2π) Kh / (1 - 0.2π).
    mw::BearingSkeletonInput hd;
    hd.kind = 2;
    hd.kh = 10;
    hd.heq = 0.2f;
    hd.qm = 100;
    hd.qu = 50;
    const mw::BearingSkeleton h = mw::bearing_skeleton(hd);
    ASSERT_EQ(h.message, "");
    const double k1 = (1 - 0.1 * kPi) * 10 / (1 - 0.2 * kPi);
    EXPECT_NEAR(h.k1, k1, 1e-4);
    // u is qu / qm = 50 / 100, so the second stiffness is (1 - u) Kh = 5.
    EXPECT_NEAR(h.k2, 5, 1e-6);
    EXPECT_NEAR(h.qy, 50 * k1 / (k1 - 5), 1e-3);

    // 2u = π·heq has no first stiffness.
    hd.heq = static_cast<float>(1.0 / kPi);
    // With u still 0.5, π·heq is 1 up to float rounding and the denominator of K1 vanishes, so a
    // message is required instead of a huge stiffness.
    EXPECT_NE(mw::bearing_skeleton(hd).message, "");
    // Without a damper the rubber alone: K1 = K2 = Kh, Qy = Qd even when 0.
    mw::BearingSkeletonInput nat;
    nat.kh = 15.394f;
    const mw::BearingSkeleton n = mw::bearing_skeleton(nat);
    EXPECT_EQ(n.message, "");
    EXPECT_FLOAT_EQ(n.k1, 15.394f);
    EXPECT_FLOAT_EQ(n.k2, 15.394f);
    EXPECT_EQ(n.qy, 0.0f);
}

// Two lines of three nails, 10 in from the edges of a 100 x 100 panel: x is 10 or 90 and y is 10,
// 50 or 90.
mw::NailGroupInput six_nails()
{
    mw::NailGroupInput in;
    in.w = in.h = 100;
    in.lines = 2;
    in.edge_nails = 3;
    in.ey = in.ex = 10;
    return in;
}

TEST(NailGroup, SixNailsMatchHandSums)
{
    const mw::NailGroupResult r = mw::nail_group(six_nails());
    ASSERT_EQ(r.message, "");
    ASSERT_EQ(r.x.size(), 6u);
    // dx = ±40 six times, dy = ±40 four times.
    EXPECT_DOUBLE_EQ(r.sx, 9600);
    // The two middle nails sit on the centroid's height and add nothing, which leaves 4 x 40² =
    // 6400 against 6 x 40² = 9600.
    EXPECT_DOUBLE_EQ(r.sy, 6400);
    EXPECT_DOUBLE_EQ(r.a, 10000);
    EXPECT_NEAR(r.ck, 9600.0 * 6400 / 16000 / 10000, 1e-12);
    // The corner nail governs, 40 away from the centroid in both directions, so its two force
    // components are combined as a vector.
    EXPECT_NEAR(r.cq, 1 / (10000 * std::sqrt(std::pow(40 / 9600.0, 2) + std::pow(40 / 6400.0, 2))), 1e-9);
    EXPECT_NEAR(r.cxy, 0.916988, 1e-5);
}

TEST(NailGroup, BottomChordAddsNailsAtTheChordPitch)
{
    mw::NailGroupInput in = six_nails();
    in.pattern = mw::NailPattern::Bottom;
    in.lines = 3;
    in.inner_nails = 3;
    in.chord_nails = 7;
    const mw::NailGroupResult r = mw::nail_group(in);
    ASSERT_EQ(r.message, "");
    // Seven chord nails have six gaps, so the 1st, 4th and 7th fall on the three lines and are
    // already counted there. Only four are new, and they follow the nine line nails in the result.
    ASSERT_EQ(r.x.size(), 9u + 4u);
    // The chord's own nails between the lines, pitch 80/6.
    const double pitch = 80.0 / 6;
    const double expect_x[] = {10 + pitch, 10 + 2 * pitch, 10 + 4 * pitch, 10 + 5 * pitch};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(r.x[9 + k], expect_x[k], 1e-12);
        EXPECT_DOUBLE_EQ(r.y[9 + k], 10);
    }
}

// Two lines have no inner nails, so an inner count of 1 is refused only from three lines on. Six
// chord nails leave five gaps, which two bays cannot share equally. The last layout holds 2 x 10 +
// 2 x 50 = 120 nails.
TEST(NailGroup, RefusesLayoutsItCannotHold)
{
    struct Case {
        int lines, edge, inner, chord;
        mw::NailPattern pattern;
        double ey;
        const char* message;
    };
    const Case cases[] = {
        {0, 3, 0, 0, mw::NailPattern::Lines, 10, " !! ｙ方向通り数をセットしてください"},
        {2, 0, 0, 0, mw::NailPattern::Lines, 10, " !! 縁の釘本数をセットしてください"},
        {2, 3, 0, 0, mw::NailPattern::Bottom, 10, " !! 上下の釘本数をセットしてください"},
        {2, 3, 0, 0, mw::NailPattern::Lines, 0, " !! 上下の縁距離をセットしてください"},
        {2, 1, 0, 0, mw::NailPattern::Lines, 10, " !! 通り数・釘本数は2以上をセットしてください"},
        {3, 3, 1, 0, mw::NailPattern::Lines, 10, " !! 通り数・釘本数は2以上をセットしてください"},
        {3, 3, 3, 6, mw::NailPattern::Bottom, 10, " !! 上下の釘本数が通り数と合いません"},
        {2, 51, 0, 0, mw::NailPattern::Lines, 10, " !! 釘の本数が100本を超えています"},
        {4, 10, 50, 0, mw::NailPattern::Lines, 10, " !! 釘の本数が100本を超えています"},
    };
    for (const Case& c : cases) {
        mw::NailGroupInput in = six_nails();
        in.lines = c.lines;
        in.edge_nails = c.edge;
        in.inner_nails = c.inner;
        in.chord_nails = c.chord;
        in.pattern = c.pattern;
        in.ey = c.ey;
        const mw::NailGroupResult r = mw::nail_group(in);
        EXPECT_EQ(r.message, c.message) << c.lines << " " << c.edge;
        EXPECT_TRUE(r.x.empty());
    }
    // Exactly 2 x 50 = 100 nails is still accepted; the limit refuses only more.
    mw::NailGroupInput fifty = six_nails();
    fifty.edge_nails = 50;
    EXPECT_EQ(mw::nail_group(fifty).message, "");
}

TEST(SidePlate, JohansenStrengthAndSlipStiffness)
{
    mw::SidePlateInput in;
    in.nail_count = 10;
    in.kg = 5;
    in.kc = 3;
    in.d = 0.4;
    in.f = 30;
    in.fe = 2;
    in.member_area = 100;
    in.embed_stiffness = 0.5;
    mw::SidePlateResult r = mw::side_plate_joint(in);
    ASSERT_EQ(r.message, "");
    // The first entry is ten nails times kg or kc, and each cross value is 3/5 of its grain value,
    // the ratio of the two.
    const double grain[5] = {50, 10, 0.5, 0.5, 50}, cross[5] = {30, 6, 0.3, 0.3, 30};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(r.grain[k], grain[k], 1e-12);
        EXPECT_NEAR(r.cross[k], cross[k], 1e-12);
    }
    // Two plastic hinges: Q = 2·sqrt(My·d·Fe) per nail, My = d^3 F / 6.
    EXPECT_NEAR(r.grain[6], 10.1193, 1e-4);
    // By default this is a third of the strength above; with q1_fraction = 1 below it becomes two
    // thirds, 6.746.
    EXPECT_NEAR(r.grain[5], 3.3731, 1e-4);
    EXPECT_DOUBLE_EQ(r.cross[6], r.grain[6]);
    // In compression along the grain the member's embedment, 100 x 0.5, works beside the nails'
    // 50. Across the grain only the nails count, and compression_mode 1 drops the embedment along
    // the grain too.
    EXPECT_DOUBLE_EQ(r.grain[7], 100 * 0.5 + 50);
    EXPECT_DOUBLE_EQ(r.cross[7], 30);
    in.q1_fraction = 1;
    in.compression_mode = 1;
    r = mw::side_plate_joint(in);
    EXPECT_NEAR(r.grain[5], 6.74619, 1e-5);
    EXPECT_DOUBLE_EQ(r.grain[7], r.grain[0]);

    in.nail_kind = 3;
    EXPECT_EQ(mw::side_plate_joint(in).message, " !! この釘の種類にはすべり係数がありません");
    // Back to a nail kind that has a coefficient, so the next message can only come from the nail
    // count.
    in.nail_kind = 0;
    in.nail_count = 0;
    EXPECT_EQ(mw::side_plate_joint(in).message, " !! 釘本数をセットしてください");
}

TEST(HoldDown, EmbedmentStiffnessOverMemberWidth)
{
    mw::HoldDownInput in;
    in.nail_count = 8;
    in.slip = 6;
    in.width_class = 2;  // 18 cm
    in.e = 1000;
    in.area = 360;
    in.q_yield = 25;
    const mw::HoldDownResult r = mw::hold_down_joint(in);
    ASSERT_EQ(r.message, "");
    EXPECT_DOUBLE_EQ(r.k_tension, 48);
    EXPECT_DOUBLE_EQ(r.k_tension2, 0.48);
    // Embedment gives 360000 / 25 / 18 = 800 and acts in parallel with the nails' 48.
    EXPECT_DOUBLE_EQ(r.k_compression, 1000.0 * 360 / 25 / 18 + 48);
    EXPECT_DOUBLE_EQ(r.k_compression, 848);
    EXPECT_DOUBLE_EQ(r.q_yield, 25);
    // A first argument of 1 leaves out the embedment term and returns the nails' stiffness alone.
    EXPECT_DOUBLE_EQ(mw::hold_down_compression(1, 2, 48, 1000, 360), 48);
    in.nail_count = 0;
    EXPECT_EQ(mw::hold_down_joint(in).message, " !! 釘本数をセットしてください");
}

TEST(AnalogySprings, AxialStiffnessIsEAOverLengthTimesFactor)
{
    mw::AnalogySprings s;
    // The ratio 1000 / 250 = 4 multiplies all three: 2050000 becomes 8.2e6, 1 becomes 4 and 2
    // becomes 8.
    ASSERT_TRUE(mw::analogy_springs(20500.0f * 100.0f, 1, 2, 1000, 1000, 1000, 250, s));
    EXPECT_FLOAT_EQ(s.axial, 8.2e6f);
    EXPECT_FLOAT_EQ(s.bend_y, 4.0f);
    EXPECT_FLOAT_EQ(s.bend_z, 8.0f);
    // A zero last argument would divide by zero; the call returns false and keeps the caller's
    // values.
    mw::AnalogySprings kept{1, 2, 3};
    EXPECT_FALSE(mw::analogy_springs(1, 1, 1, 1, 1, 1, 0, kept));
    EXPECT_FLOAT_EQ(kept.axial, 1);
}

TEST(InnerElements, DofCodes)
{
    // A two-digit code is node times ten plus freedom. With 3 passed as the second argument, node
    // 4 is accepted and 5 refused, and freedoms 0 and 7 are refused. Negative codes are outer
    // freedoms, accepted at -12 and refused at -13; a lone 5 is refused while 0 and 1 pass.
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {23, ""},
        {-12, ""},
        {1, ""},
        {0, ""},
        {41, ""},
        {53, "!! 他との同一視節点番号が不適切です。"},
        {27, "!! 他との同一視節点自由度が不適切です。"},
        {20, "!! 他との同一視節点自由度が不適切です。"},
        {-13, "!! 外部節点自由度が不適切です。"},
        {5, "!! 内部節点自由度が不適切です。"},
    };
    for (const auto& c : cases) EXPECT_EQ(mw::dof_code_message(c.code, 3), c.message) << c.code;
}

TEST(InnerElements, LengthSumAcceptsTypedThirds)
{
    // Three typed thirds add up to 0.9999, so the check needs a tolerance, yet 0.9 must fail. An
    // empty list sums to 0 and fails as well.
    EXPECT_TRUE(mw::inner_lengths_sum_to_one({0.3333f, 0.3333f, 0.3333f}));
    EXPECT_TRUE(mw::inner_lengths_sum_to_one({0.5f, 0.5f}));
    EXPECT_FALSE(mw::inner_lengths_sum_to_one({0.5f, 0.4f}));
    EXPECT_FALSE(mw::inner_lengths_sum_to_one({}));
}

}  // namespace
