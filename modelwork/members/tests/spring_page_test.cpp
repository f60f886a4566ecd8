// The spring page without its window: springs listed from node DOF codes,
// the rules offered, a row's defaults, and the apply's records and
// refusals.
#include <gtest/gtest.h>

#include "modelwork/members/spring_page.h"

namespace {

mw::SpringRow row(const char* direction, const char* rule, std::initializer_list<const char*> params)
{
    mw::SpringRow r;
    r[0] = direction;
    r[1] = rule;
    int c = 2;
    for (const char* p : params) r[std::size_t(c++)] = p;
    return r;
}

TEST(SpringPage, DirectionsFromTheNodeCodes)
{
    // Element 1 (0-based) between node rows 1 and 2; one case per DOF.
    mw::AnyModelSlot m;
    m.n = 3;
    const int i_codes[6] = {1, -1, 1, 1, 0, 31};
    const int j_codes[6] = {1, 1, -3, 10, 21, 1};
    for (int d = 0; d < 6; ++d) {
        m.dof[1][std::size_t(d)] = i_codes[d];
        m.dof[2][std::size_t(d)] = j_codes[d];
    }
    // d0 1/1 listed; d1 -1/1 listed; d2 1/-3 listed; d3 b = 10 never;
    // d4 b = 21 joins node 2 = element 1's own j end (21/10 - 1 = 1) so not;
    // d5 a = 31: 31/10 - 2 = 1 is the element itself, not listed.
    EXPECT_EQ(mw::list_spring_directions(m, 1, false), (std::vector<int>{0, 1, 2}));
    m.dof[2][4] = 31;                              // joins a later node: a spring
    m.dof[1][5] = 41;                              // 41/10 - 2 = 2, another element
    EXPECT_EQ(mw::list_spring_directions(m, 1, false), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(mw::list_spring_directions(m, 1, true), (std::vector<int>{1, 2}));
    EXPECT_TRUE(mw::list_spring_directions(m, -1, false).empty());
    EXPECT_TRUE(mw::list_spring_directions(m, 50, false).empty());
}

TEST(SpringPage, RulesOfferedAndMemberKind)
{
    EXPECT_EQ(mw::offered_spring_rules(3, 2), (std::vector<int>{14, 15, 16}));
    EXPECT_EQ(mw::offered_spring_rules(0, 1).size(), 16u);
    EXPECT_EQ(mw::offered_spring_rules(1, 3), (std::vector<int>{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(mw::offered_spring_rules(2, 5).size(), 7u);
    EXPECT_TRUE(mw::offered_spring_rules(0, 4).empty());
    // After a spring count typed by hand: steel without the isolators'
    // rules, SRC as RC, the others as before.
    EXPECT_EQ(mw::offered_spring_rules(0, 1, true).size(), 13u);
    EXPECT_EQ(mw::offered_spring_rules(1, 3, true), (std::vector<int>{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(mw::offered_spring_rules(3, 1, true), (std::vector<int>{14, 15, 16}));
    EXPECT_EQ(mw::offered_spring_rules(2, 5, true).size(), 7u);
    EXPECT_EQ(mw::spring_member_kind("M-1"), 3);
    EXPECT_EQ(mw::spring_member_kind("G1"), 0);
    EXPECT_EQ(mw::spring_member_kind(""), -1);
    EXPECT_EQ(mw::spring_rule_position("43:菊池モデル"), 16);
    EXPECT_EQ(mw::spring_rule_position("43:菊池"), 0);
    EXPECT_EQ(mw::spring_direction_code("6:z軸曲げバネ"), 6);
}

TEST(SpringPage, DefaultsOfAChosenRule)
{
    mw::ElementStaging e;
    e.e[10] = 12.5f;   // e11 first stiffness
    e.e[11] = 1.25f;   // e12
    e.e[12] = 40.0f;   // e13 yield shear
    e.e[9] = 30.0f;    // e10 height
    e.e[8] = 100.0f;   // e09 diameter
    mw::SpringRow r = row("2:y軸方向せん断バネ", "", {"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"});
    mw::default_spring_cells(15, e, r);
    const char* iso[11] = {"12.5", "1.25", "40", "30", "100", "0", "0", "0", "0", "0", "0"};
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(r[std::size_t(c)], iso[c - 2]) << c;
    mw::default_spring_cells(3, e, r);
    const char* slip[11] = {"", "", "0", "0", "0", "", "0", "0", "0", "0", "0"};
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(r[std::size_t(c)], slip[c - 2]) << c;
    mw::default_spring_cells(6, e, r);
    EXPECT_EQ(r[2], " ");
    EXPECT_EQ(r[8], "0");
}

TEST(SpringPage, ApplyWritesTheHeaderAndRecords)
{
    mw::SpringPageContext ctx;
    ctx.rc_axial_force = true;
    ctx.beam_width = 40;
    ctx.beam_depth = 80;
    ctx.section_param_count = 12;
    ctx.fiber_part_count = 30;
    std::vector<mw::SpringRow> rows = {
        row("2:y軸方向せん断バネ", "31:原点指向型", {"100", "50", "10", "20", "40", "60", "0", "21", "41", "61", "0"}),
        row("5:y軸曲げバネ", "38:非対称圧縮側一部スリップモデル", {"7", "8", "9", "0.00", "-0", "0", "0", "0", "0", "", ""}),
    };
    mw::FiberSectionRecord h;
    std::array<mw::SectionParamRecord, 6> p{};
    p[4].values[3] = 5.0f;                         // a row beyond the count is cleared
    ASSERT_EQ(mw::spring_apply(rows, 2, ctx, h, p), "");
    EXPECT_EQ(h.values[0], 2.0f);
    EXPECT_EQ(h.values[1], 0.0f);
    EXPECT_EQ(h.values[18], 13.0f);
    EXPECT_EQ(h.values[19], 30.0f);
    EXPECT_EQ(h.values[20], 21.0f);
    const float* a = p[0].values;
    EXPECT_EQ(a[2], 34.0f);                        // 31 with the axial force
    EXPECT_EQ(a[11], 34.0f);
    EXPECT_EQ(a[3], 2.0f);
    EXPECT_EQ(a[6], 40.0f);
    EXPECT_EQ(a[7], 80.0f);
    const float rc[11] = {100, 50, 10, 20, 40, 60, 0, 21, 41, 61, 0};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(a[13 + k], rc[k]) << k;
    const float* b = p[1].values;
    EXPECT_EQ(b[2], 38.0f);
    EXPECT_EQ(b[3], 1.0f);                         // rule 38 is axial whatever the row says
    EXPECT_EQ(b[12], 1.0f);
    EXPECT_EQ(b[13], 7.0f);
    EXPECT_EQ(b[16], 0.0f);                        // "0.00" and "-0" are numbers
    EXPECT_EQ(b[18], 0.0f);
    EXPECT_EQ(p[4].values[3], 0.0f);
}

TEST(SpringPage, IsolatorRuleRecords)
{
    mw::SpringPageContext ctx;
    ctx.isolator_indicators = {1, 0};
    ctx.analysis_selection = 1;
    ctx.rubber_total = 20.0f;
    ctx.lead_plug[0] = 3.0f;
    ctx.lead_plug[1] = 4.0f;
    std::vector<mw::SpringRow> rows = {
        row("2:y軸方向せん断バネ", "43:菊池モデル", {"12", "1.2", "40", "30", "100", "0", "0", "0", "0", "0", "0"}),
        row("4:ねじれバネ", "41:せん断バイリニア", {"11", "1.1", "35", "0", "0", "0", "0", "0", "0", "0", "0"}),
    };
    mw::FiberSectionRecord h;
    std::array<mw::SectionParamRecord, 6> p{};
    ASSERT_EQ(mw::spring_apply(rows, 2, ctx, h, p), "");
    EXPECT_EQ(h.values[1], 99.0f);
    EXPECT_EQ(h.values[2], 20.0f);
    EXPECT_EQ(h.values[3], 30.0f);
    const float kikuchi[8] = {12, 1.2f, 40, 2, 30, 100, 3, 4};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(p[0].values[13 + k], kikuchi[k]) << k;
    EXPECT_EQ(p[1].values[2], 41.0f);
    EXPECT_EQ(p[1].values[3], 0.0f);               // torsion is no shear direction
}

TEST(SpringPage, RefusalsWriteNothing)
{
    const auto full = [](const char* rule) {
        return row("1:軸方向バネ", rule, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    };
    struct Case {
        mw::SpringRow r;
        std::vector<int> indicators;
        int selection;
        const char* message;
    } cases[] = {
        {row("1:軸方向バネ", "23:スリップバイリニア", {"1", "2", "", "4"}), {}, -1,
         "!! 入力されていないパラメータがあります。"},
        {row("", "23:スリップバイリニア", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}), {}, -1,
         "!! 入力されていないパラメータがあります。"},
        {full("99:なし"), {}, -1, "!! 入力されていないパラメータがあります。"},
        {row("1:軸方向バネ", "23:スリップバイリニア", {"1", "2", "abc", "4", "5", "6", "7", "8", "9"}), {}, -1,
         "!! 数字以外の文字がセットされています。"},
        {row("1:軸方向バネ", "27:圧縮側弾性スリップトリリニア", {"1", "2", "3", "4", "5", "6", "7", "8", "9", ""}), {},
         -1, "!! 入力されていないパラメータがあります。"},   // column 11 is read by rule 27
        {row("1:軸方向バネ", "31:原点指向型", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "x"}), {}, -1,
         "!! 数字以外の文字がセットされています。"},         // column 12 by rule 31
        {full("42:修正バイリニア"), {}, -1,
         "!!　修正バイリニア用の免震履歴データが設定されていません。バイリニアモデルを選択してください。"},
        {full("42:修正バイリニア"), {-1}, 0,
         "!!　選択履歴モデルが免震履歴モデルと適合しません。菊池モデルを選択してください。"},
        {full("43:菊池モデル"), {}, -1,
         "!!　菊池モデル用の免震履歴データが設定されていません。バイリニアモデルを選択してください。"},
        {full("43:菊池モデル"), {1}, 0,
         "!!　選択履歴モデルが免震履歴モデルと適合しません。修正バイリニアモデルを選択してください。"},
    };
    for (const Case& c : cases) {
        mw::SpringPageContext ctx;
        ctx.isolator_indicators = c.indicators;
        ctx.analysis_selection = c.selection;
        mw::FiberSectionRecord h;
        h.values[0] = 5.0f;
        std::array<mw::SectionParamRecord, 6> p{};
        p[0].values[2] = 5.0f;
        EXPECT_EQ(mw::spring_apply({c.r}, 1, ctx, h, p), c.message) << c.r[1];
        EXPECT_EQ(h.values[0], 5.0f);
        EXPECT_EQ(p[0].values[2], 5.0f);
    }
    // An indicator of 0 fits both isolator rules.
    mw::SpringPageContext ctx;
    ctx.isolator_indicators = {0};
    ctx.analysis_selection = 0;
    mw::FiberSectionRecord h;
    std::array<mw::SectionParamRecord, 6> p{};
    EXPECT_EQ(mw::spring_apply({full("42:修正バイリニア"), full("43:菊池モデル")}, 2, ctx, h, p), "");
    EXPECT_EQ(mw::spring_apply({full("23:スリップバイリニア")}, 2, ctx, h, p), "!! 入力されていないパラメータがあります。");
    EXPECT_EQ(mw::spring_apply({}, 0, ctx, h, p), "");   // no springs: the empty element
    EXPECT_EQ(h.values[0], 0.0f);
}

}  // namespace

namespace {

// The wood-joint dialogs' values reach the rows their rules and directions
// take: the pins' axial set on an axial S-slip row, their bending set on a
// bending trilinear row, the nailing on the compression-side slip rows, the
// hold-down on an axial bilinear slip row and nowhere else.
TEST(SpringPage, DetailDialogsFillTheirRows)
{
    mw::SpringDetails d;
    d.pin = true;
    d.pin_axial = {100, 1, 0.5, 90, 12};
    d.pin_shear = {200, 2, 1, 180, 24};
    d.pin_bending = {5000, 1000, 50, 100, 5000, 300, 600};
    const mw::ElementStaging element;
    struct Case { int position, direction; std::array<const char*, 11> cells; };
    const Case cases[] = {
        {1, 1, {"100", "1", "0.5", "90", "0", "12", "0", "0", "0", "0", "0"}},
        {1, 3, {"200", "2", "1", "180", "0", "24", "0", "0", "0", "0", "0"}},
        {1, 4, {"", "", "", "", "0", "", "0", "0", "0", "0", "0"}},
        {2, 6, {"5000", "1000", "50", "100", "5000", "300", "600", "0", "0", "0", "0"}},
        {5, 1, {"100", "10", "90", "10", "0", "6", "12", "4", "100", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.position << " direction " << c.direction);
        mw::SpringRow row;
        mw::spring_cells_for_choice(c.position, c.direction, element, d, row);
        for (int k = 0; k < 11; ++k) EXPECT_EQ(row[std::size_t(2 + k)], c.cells[std::size_t(k)]) << "column " << 2 + k;
    }
    mw::SpringDetails nail;
    nail.nailing = true;
    nail.nail = {50, 10, 0.5, 0.4, 45, 3.3731, 10.1193, 30};
    mw::SpringRow row;
    mw::spring_cells_for_choice(7, 2, element, nail, row);
    EXPECT_EQ(row[2], "50");
    EXPECT_EQ(row[8], "10.1193");
    EXPECT_EQ(row[11], "30");
    mw::spring_cells_for_choice(6, 1, element, nail, row);
    EXPECT_EQ(row[4], "45");          // E_5 as the third column, E_6 the fourth
    EXPECT_EQ(row[5], "30");
    mw::SpringDetails hold;
    hold.hold_down = true;
    hold.hold = {48, 0.48, 848, 20};
    mw::spring_cells_for_choice(6, 1, element, hold, row);
    EXPECT_EQ(row[4], "0.48");        // H1 / 100
    EXPECT_EQ(row[5], "848");
    EXPECT_EQ(row[7], "20");
    row[2] = "kept";
    mw::spring_cells_for_choice(6, 2, element, hold, row);
    EXPECT_EQ(row[2], "kept");
}

// The RC springs' dialogs fill the rows of their rules: the shear strength
// the origin-oriented rule of a y or z shear row with that direction's
// block (another direction keeps the plain defaults), over the wall's
// shear spring; the wall's bending spring the degrading trilinear rule,
// its axial spring the elastic unloading rule and the beam bending spring
// the asymmetric trilinear rule, zeros after their values.
TEST(SpringPage, RcSpringDialogsFillTheirRows)
{
    mw::SpringDetails d;
    d.rc_shear = d.shear = d.bending = d.axial = d.beam = true;
    d.rc_shear_y = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    d.rc_shear_z = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    d.wall_bending = {9000, 1800, 9, 400, 1200, 0.5, 0.25, 0.125};
    d.wall_axial = {7000, 0.07, 700, -1, 90000, 0.9};
    d.beam_bending = {1e6, 1000, 10, 150, 450, 100, 300};
    const mw::ElementStaging element;
    struct Case { int position, direction; std::array<const char*, 11> cells; };
    const Case cases[] = {
        {8, 2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {8, 3, {"21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"}},
        {8, 1, {"", "", "", "", "", "", "0", "0", "0", "0", "0"}},
        {9, 6, {"9000", "1800", "9", "400", "1200", "0.5", "0.25", "0.125", "0", "0", "0"}},
        {10, 1, {"7000", "0.07", "700", "-1", "90000", "0.9", "0", "0", "0", "0", "0"}},
        {11, 5, {"1e+06", "1000", "10", "150", "450", "100", "300", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.position << " direction " << c.direction);
        mw::SpringRow row;
        mw::spring_cells_for_choice(c.position, c.direction, element, d, row);
        for (int k = 0; k < 11; ++k) EXPECT_EQ(row[std::size_t(2 + k)], c.cells[std::size_t(k)]) << "column " << 2 + k;
    }
    // Without the shear strength the wall's shear spring: K_1..Qu, Qy', Qc', zeros.
    mw::SpringDetails wall;
    wall.shear = true;
    wall.wall_shear = {5000, 500, 5, 100, 300, 310, 0.2, 0.1};
    mw::SpringRow row;
    mw::spring_cells_for_choice(8, 2, element, wall, row);
    const std::array<const char*, 11> shear = {"5000", "500", "5", "100", "300", "310", "0.2", "0.1", "0", "0", "0"};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(row[std::size_t(2 + k)], shear[std::size_t(k)]) << "column " << 2 + k;
}

}  // namespace
