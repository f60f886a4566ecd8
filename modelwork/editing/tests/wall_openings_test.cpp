// Wall openings against hand values: the enveloped ratio of the worked
// example (A = 36000 over 540 x 260 and 600 x 300), the envelope of two
// openings, the checks against the clear size, a typed ratio under the same
// bound, Lw and Hw taken from the nodes, and the stored record.
#include <bit>
#include <cmath>

#include <gtest/gtest.h>

#include "modelwork/editing/wall_openings.h"

namespace {

using namespace mw;

// A wall 600 wide and 300 high in the x-z plane: nodes 1 (0,0,0), 2
// (600,0,0), 3 (0,0,300), 4 (600,0,300); member 1 a wall on them.
ModelStore wall_store()
{
    ModelStore s;
    init_growth_steps(s.counts);
    s.counts.n_node = 4;
    s.node_array.resize(4);
    const float p[4][3] = {{0, 0, 0}, {600, 0, 0}, {0, 0, 300}, {600, 0, 300}};
    for (int k = 0; k < 4; ++k) s.node_array[k].x = p[k][0], s.node_array[k].y = p[k][1], s.node_array[k].z = p[k][2];
    s.counts.n_member = 1;
    s.member_array.resize(1);
    MemberRecord& w = s.member_array[0];
    w.i_node = 1, w.j_node = 2, w.kind = 7, w.state = 1;
    // The corners run along the bottom edge and then along the top edge, both in the same
    // direction. Width is thus the distance from corner 1 to 2, 600, and height that from corner 1
    // to 3, 300.
    w.wall_corner[0] = 1, w.wall_corner[1] = 2, w.wall_corner[2] = 3, w.wall_corner[3] = 4;
    return s;
}

WallOpeningForm example(const ModelStore& s)
{
    WallOpeningForm f = load_wall_opening_form(s, 1, EditSettings{});
    f.clear_width = 540, f.clear_height = 260, f.n_openings = 1;
    // A row holds x, z, length and height, in that order. This opening covers 180 x 200 = 36000,
    // which is too much for the ratio bound, so tests that need a passing form shrink it or type a
    // ratio.
    f.opening[0][0] = 100, f.opening[0][1] = 50, f.opening[0][2] = 180, f.opening[0][3] = 200;
    return f;
}

TEST(WallOpenings, WorkedExampleIsRefusedAboveTheBound)
{
    const ModelStore s = wall_store();
    WallOpeningForm f = example(s);
    f.wall_width = 1, f.wall_height = 1;   // an earlier use's sizes are not used
    std::string message;
    EXPECT_FALSE(calculate_wall_openings(s, f, message));
    EXPECT_FLOAT_EQ(f.wall_width, 600);
    EXPECT_FLOAT_EQ(f.wall_height, 300);
    // r0 divides by the clear size, 540 x 260 = 140400, and r1 by the size between the nodes, 600
    // x 300 = 180000. Both are filled in even though the calculation is refused.
    EXPECT_NEAR(f.r0, std::sqrt(36000.0 / 140400.0), 1e-6);
    EXPECT_NEAR(f.r0, 0.5064, 5e-5);
    EXPECT_NEAR(f.r1, 0.4472, 5e-5);
    EXPECT_EQ(f.valid, 0);
    EXPECT_NE(message.find("0.4を上回っています"), std::string::npos);
}

// The openings cover 10000 each, but the ratio takes the rectangle around both, 350 x 200 = 70000,
// including the wall between them. That makes r0 about 0.26 and r1 about 0.62; the calculation
// still passes, so the 0.4 bound applies to r0 and not to r1.
TEST(WallOpenings, EnvelopeOfTwoOpenings)
{
    const ModelStore s = wall_store();
    WallOpeningForm f = load_wall_opening_form(s, 1, EditSettings{});
    f.clear_width = 1000, f.clear_height = 1000, f.n_openings = 2;
    const float o[2][4] = {{50, 0, 100, 100}, {300, 100, 100, 100}};
    std::copy(&o[0][0], &o[0][0] + 8, &f.opening[0][0]);
    std::string message;
    EXPECT_TRUE(calculate_wall_openings(s, f, message)) << message;
    // Envelope x 50..400, z 0..200: A = 70000.
    EXPECT_NEAR(f.r0, std::sqrt(70000.0 / 1.0e6), 1e-6);
    EXPECT_NEAR(f.r1, std::sqrt(70000.0 / 180000.0), 1e-6);
}

TEST(WallOpenings, ChecksAgainstTheClearSize)
{
    const ModelStore s = wall_store();
    struct Case { float x, l; float z, h; bool ok; const char* says; } cases[] = {
        {0, 100, 0, 100, true, ""},
        {440, 100, 0, 100, true, ""},                 // x + l = L exactly
        {441, 100, 0, 100, false, "壁幅を超えています"},
        {500, 80, 0, 100, false, "壁幅を超えています"},   // inside Lw 600, past L 540
        {0, 100, 200, 100, false, "壁高さを超えています"},   // inside Hw 300, past H 260
        {0, 0, 0, 100, false, "データが設定されていません"},
    };
    for (const Case& c : cases) {
        WallOpeningForm f = load_wall_opening_form(s, 1, EditSettings{});
        f.clear_width = 540, f.clear_height = 260, f.n_openings = 1;
        // The case fields run x, l, z, h, so that the two numbers summed by a check stand
        // together, while the form row wants x, z, l, h. In the third case 441 + 100 = 541 exceeds
        // the clear width of 540.
        f.opening[0][0] = c.x, f.opening[0][1] = c.z, f.opening[0][2] = c.l, f.opening[0][3] = c.h;
        std::string message;
        // Ratio check apart: use a large clear size ratio-wise by typing one.
        f.ratio_method = 1, f.r0 = 0.1f;
        EXPECT_EQ(calculate_wall_openings(s, f, message), c.ok) << c.x << " " << c.l << " " << c.z;
        if (!c.ok) {
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
    WallOpeningForm f = example(s);
    f.clear_width = 0;
    std::string message;
    EXPECT_FALSE(calculate_wall_openings(s, f, message));
    // Here the message ends with a full stop; the same error from the OK check comes without it,
    // so the two texts cannot share one exact comparison.
    EXPECT_EQ(message, " エラー：壁の内法寸法が設定されていません。");
}

TEST(WallOpenings, OkNamesMissingValuesWithoutTheFinalStop)
{
    const ModelStore s = wall_store();
    std::string message;
    WallOpeningForm f = example(s);
    // Setting valid by hand stands for an earlier successful calculation, which keeps the refusal
    // for a missing calculation from hiding the error under test.
    f.ratio_method = 1, f.valid = 1;
    f.clear_height = 0;
    EXPECT_FALSE(accept_wall_openings(s, f, message));
    EXPECT_EQ(message, " エラー：壁の内法寸法が設定されていません");
    WallOpeningForm g = example(s);
    g.ratio_method = 1, g.valid = 1, g.n_openings = 2;
    g.opening[1][3] = 0;   // opening 2 without a height
    EXPECT_FALSE(accept_wall_openings(s, g, message));
    // Openings are numbered from 1 in messages, so row index 1 is reported as NO.2.
    EXPECT_EQ(message, " エラー：開口部NO.2のデータが設定されていません");
}

TEST(WallOpenings, OkNeedsACalculationAndBoundsATypedRatio)
{
    const ModelStore s = wall_store();
    std::string message;
    WallOpeningForm f = example(s);
    // With length 50 the area is 50 x 200 = 10000 and the ratio about 0.27, below the bound, so
    // the refusal can only come from the calculation not having been run.
    f.opening[0][2] = 50;   // a small opening that passes
    EXPECT_FALSE(accept_wall_openings(s, f, message));
    EXPECT_EQ(message, " エラー：終了する前に計算ボタンを押してください");
    // The bound is inclusive: 0.4 itself passes. The drawn opening would give 0.5064, so the
    // accepted rows also show that a typed ratio is judged in place of the computed one and is not
    // overwritten by it.
    struct Case { float typed; bool ok; } cases[] = {{0.45f, false}, {0.4f, true}, {0.3f, true}};
    for (const Case& c : cases) {
        WallOpeningForm g = example(s);
        g.ratio_method = 1, g.valid = 1, g.r0 = c.typed;
        EXPECT_EQ(accept_wall_openings(s, g, message), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_FLOAT_EQ(g.r0, c.typed);
        }
    }
}

TEST(WallOpenings, StoredRecordAndClearedOpenings)
{
    ModelStore s = wall_store();
    WallOpeningForm f = example(s);
    f.n_openings = 2;
    // The envelope now runs over x 100..320 and z 10..90, so the area is 220 x 80 = 17600 and r0
    // about 0.354, just inside the bound.
    f.opening[0][2] = 50, f.opening[0][3] = 40;
    f.opening[1][0] = 300, f.opening[1][1] = 10, f.opening[1][2] = 20, f.opening[1][3] = 30;
    f.opening[2][0] = 9;   // a row past n: stored as 0
    std::string message;
    ASSERT_TRUE(calculate_wall_openings(s, f, message)) << message;
    // The order matters: the calculation has to succeed before OK is accepted, and only then is
    // the form stored.
    ASSERT_TRUE(accept_wall_openings(s, f, message)) << message;
    ASSERT_EQ(store_wall_openings(s, 1, f), 0);
    ASSERT_EQ(s.member_array[0].member_model, 1);
    // This reference is used again after the second store below, so it depends on that store
    // reusing the record and not making the array reallocate.
    const MemberModelRecord& r = s.member_model_array[0];
    // The record's words are integers, and real values are kept in them as bit patterns; an
    // ordinary conversion to float would give wrong numbers.
    auto real = [&](int k) { return std::bit_cast<float>(r.words[k]); };
    EXPECT_EQ(r.words[1], 2);
    EXPECT_EQ(r.words[2], 1);
    EXPECT_FLOAT_EQ(real(3), 1.0f);   // direction along x
    EXPECT_FLOAT_EQ(real(4), 0.0f);
    EXPECT_FLOAT_EQ(real(5), 600);
    EXPECT_FLOAT_EQ(real(6), 300);
    EXPECT_FLOAT_EQ(real(17), 0.0f);
    // Opening 2's corners: x 300..320, z 10..40.
    const float want[12] = {300, 0, 10, 320, 0, 10, 300, 0, 40, 320, 0, 40};
    // Words 37 to 48 hold x, y, z for each of the four corners, in the same order as the wall's
    // own: bottom edge first, then top edge.
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(real(37 + k), want[k]) << k;
    EXPECT_FLOAT_EQ(s.member_array[0].value12, f.r0);

    WallOpeningForm none = load_wall_opening_form(s, 1, EditSettings{});
    EXPECT_EQ(none.n_openings, 2);
    // No openings at all is a valid form, unlike an opening without a size. Storing it resets the
    // opening count and the member's ratio to 0 but keeps the wall direction.
    none.n_openings = 0;
    ASSERT_TRUE(calculate_wall_openings(s, none, message));
    ASSERT_TRUE(accept_wall_openings(s, none, message));
    ASSERT_EQ(store_wall_openings(s, 1, none), 0);
    EXPECT_EQ(s.member_array[0].member_model, 1);   // the record stays
    EXPECT_EQ(r.words[1], 0);
    EXPECT_EQ(r.words[2], 1);
    EXPECT_FLOAT_EQ(real(3), 1.0f);
    EXPECT_EQ(s.member_array[0].value12, 0.0f);
}

}  // namespace
