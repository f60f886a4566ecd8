// The RC section values, the confined concrete, the circle's fibre count,
// the shear strength, the floor panels and the wall's axial spring:
// against the gross section's closed forms, the Saint-Venant table, the
// shear strength formula worked in N and mm, and hand values.
#include <gtest/gtest.h>

#include "modelwork/sections/floor_elements.h"
#include "modelwork/sections/rc_section_values.h"
#include "modelwork/sections/wall_springs.h"

#include <cmath>
#include <numbers>

namespace {

mw::RcSectionInput rectangle_40_60()
{
    mw::RcSectionInput in;
    in.b = 40;
    in.d = 60;
    in.cover = {5, 5, 5, 5};
    in.main1 = {2, 2, 2, 2};
    in.main_area = 5.07f;
    in.secondary_area = 1.27f;
    in.modular_ratio = 15;
    in.fc = 2.4f;
    in.main_yield = 34.5f;
    in.secondary_yield = 1.1f * 29.5f;
    return in;
}

TEST(RcSectionValues, FourCornerBarsAddToTheGrossSection)
{
    const mw::RcSectionInput in = rectangle_40_60();
    const mw::RcSectionValues v = mw::rc_section_values(in);
    const double am = 5.07;
    EXPECT_EQ(v.bars, 4);
    EXPECT_NEAR(v.main_steel, 4 * am, 1e-5);
    EXPECT_NEAR(v.e03, 40 * 60 + 14 * 4 * am, 1e-3);
    // Parallel axes: four bars 25 from the z axis and 15 from the y axis.
    EXPECT_NEAR(v.e05, 40.0 * 60 * 60 * 60 / 12 + 14 * 4 * am * 25 * 25, 1);
    EXPECT_NEAR(v.e06, 60.0 * 40 * 40 * 40 / 12 + 14 * 4 * am * 15 * 15, 1);
    // Saint-Venant: J = beta a b^3 with beta(1.5) = 0.196.
    EXPECT_NEAR(v.e04, 0.196 * 60 * 40 * 40 * 40, 0.005 * v.e04);
    EXPECT_NEAR(v.e07, 2400 / 1.2, 1e-3);
    EXPECT_EQ(v.e07, v.e08);
    EXPECT_NEAR(v.e11, (2400 - 4 * am) * 2.4 + 1.1 * 34.5 * 4 * am, 1e-2);
    // Two bars in tension on the lever arm 7/8 d.
    EXPECT_NEAR(v.e12, 2 * am * 1.1 * 34.5 * 0.875 * 55, 1e-1);
    EXPECT_NEAR(v.e13, 2 * am * 1.1 * 34.5 * 0.875 * 35, 1e-1);
}

TEST(RcSectionValues, BarCountsOfLayersAndSecondaries)
{
    // Corners shared between faces and the second layer's ends counted
    // once: the main steel is the main bars times a_m.
    struct Case { std::array<int, 4> m1, s1, m2; int bars, secondary; };
    for (const Case c : {Case{{4, 2, 2, 2}, {2, 0, 0, 0}, {3, 0, 0, 0}, 9, 2},
                         Case{{3, 3, 4, 4}, {1, 1, 2, 2}, {2, 2, 0, 0}, 16, 6},
                         Case{{2, 2, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, 4, 0}}) {
        mw::RcSectionInput in = rectangle_40_60();
        in.main1 = c.m1;
        in.secondary1 = c.s1;
        in.main2 = c.m2;
        const mw::RcSectionValues v = mw::rc_section_values(in);
        EXPECT_EQ(v.bars, c.bars);
        EXPECT_NEAR(v.main_steel, (c.bars - c.secondary) * 5.07, 1e-4);
        EXPECT_NEAR(v.secondary_steel, c.secondary * 1.27, 1e-5);
    }
}

TEST(RcSectionValues, CirclesAndShearWalls)
{
    mw::RcSectionInput in = rectangle_40_60();
    in.circle = true;
    in.b = 30;
    in.main1 = {};
    in.modular_ratio = 1;   // bars add nothing
    mw::RcSectionValues v = mw::rc_section_values(in);
    const double r = 30, pi = std::numbers::pi;
    EXPECT_NEAR(v.e03, pi * r * r, 1e-2);
    EXPECT_NEAR(v.e05, pi * r * r * r * r / 4, 1e-6 * v.e05);
    EXPECT_EQ(v.e05, v.e06);
    EXPECT_NEAR(v.e04, pi * r * r * r * r / 2, 1e-6 * v.e04);
    EXPECT_NEAR(v.e07, 0.9 * pi * r * r, 1e-2);

    in = rectangle_40_60();
    in.shear_wall = true;
    in.iy_factor = 2;
    const mw::RcSectionValues plain = mw::rc_section_values(rectangle_40_60());
    v = mw::rc_section_values(in);
    EXPECT_FLOAT_EQ(v.e05, 2 * plain.e05);
    EXPECT_FLOAT_EQ(v.e04, v.e05 + v.e06);
}

TEST(SrcSectionValues, AnEncasedBoxAddsItsTextbookValues)
{
    mw::RcSectionInput in = rectangle_40_60();
    in.b = 60;
    mw::SrcSteel box;
    box.shape = 1;
    box.h = box.b = 30;
    box.tw = box.tf = 1.2;
    box.sigma_y = 23.5;
    const mw::RcSectionValues v = mw::src_section_values(in, box);
    const double am = 5.07, hi = 30 - 2.4;
    const double a_box = 30.0 * 30 - hi * hi, i_box = (30.0 * 30 * 30 * 30 - hi * hi * hi * hi) / 12;
    const double zp_box = (30.0 * 30 * 30 - hi * hi * hi) / 4;
    EXPECT_NEAR(v.e03, 3600 + 14 * 4 * am + 14 * a_box, 1e-2);
    EXPECT_NEAR(v.e05, 60.0 * 60 * 60 * 60 / 12 + 14 * i_box + 14 * 4 * am * 25 * 25, 2);
    EXPECT_NEAR(v.e11, 23.5 * a_box + (3600 - 4 * am) * 2.4 + 1.1 * 34.5 * 4 * am, 0.1);
    EXPECT_NEAR(v.e12, 23.5 * zp_box + 2 * am * 1.1 * 34.5 * 0.875 * 55, 0.5);
    EXPECT_NEAR(v.e07, 3600 / 1.2, 1e-3);
}

TEST(SrcSectionValues, TheHsAxesFollowItsPatternAndTheLargerFaceYields)
{
    mw::RcSectionInput in = rectangle_40_60();
    mw::SrcSteel h;
    h.shape = 2;
    h.h = 30;
    h.b = 20;
    h.tw = 0.9;
    h.tf = 1.4;
    h.sigma_y = 23.5;
    const double hw = 30 - 2.8;
    const double strong = (20.0 * 30 * 30 * 30 - (20 - 0.9) * hw * hw * hw) / 12;
    const double weak = (2 * 1.4 * 20.0 * 20 * 20 + hw * 0.9 * 0.9 * 0.9) / 12;
    h.pattern = 1;
    const mw::RcSectionValues lying = mw::src_section_values(in, h);
    h.pattern = 2;
    const mw::RcSectionValues upright = mw::src_section_values(in, h);
    EXPECT_NEAR(upright.e05 - lying.e05, 14 * (strong - weak), 0.5);
    EXPECT_NEAR(lying.e06 - upright.e06, 14 * (strong - weak), 0.5);
    // More bars on top: the SRC section takes the top face's moment, the
    // RC section the bottom's.
    in.main1 = {4, 2, 2, 2};
    const mw::RcSectionValues rc = mw::rc_section_values(in);
    h.shape = 0;   // a pipe of diameter 30, wall 0.9
    const mw::RcSectionValues src = mw::src_section_values(in, h);
    const double top = 4 * 5.07 * 1.1 * 34.5 * 0.875 * 55, bottom = 2 * 5.07 * 1.1 * 34.5 * 0.875 * 55;
    EXPECT_NEAR(rc.e12, bottom, 0.1);
    const double r = 15, t = 0.9;
    const double zp_pipe = 30.0 * 30 * 30 / 6 * (1 - std::pow(1 - t / r, 3));
    EXPECT_NEAR(src.e12, top + 23.5 * zp_pipe, 0.5);
    // The pipe twists as its polar moment: 2 x pi (r^4 - ri^4) / 4.
    const double jp = std::numbers::pi / 2 * (std::pow(r, 4) - std::pow(r - t, 4));
    EXPECT_NEAR(src.e04 - rc.e04, 14 * jp, 1e-4 * src.e04);
}

mw::ConfinementInput hoops(float area)
{
    mw::ConfinementInput in;
    in.width = 60;
    in.cover_left = in.cover_right = 5;
    in.hoop_area = area;
    in.pitch = 10;
    in.hoop_yield = 29.5f;
    in.sigma_b = 2.4f;
    in.ak3_unconfined = -100;
    in.q1 = 0.2f;
    in.q5 = 0.05f;
    in.main_yield = 34.5f;
    in.main_modulus = 2.05e4f;
    return in;
}

TEST(ConfinedConcrete, WithoutHoopsTheCoreIsTheUnconfinedConcrete)
{
    mw::ConcreteModelParams m;
    ASSERT_TRUE(mw::CalcConcreteModel(hoops(0), m));
    EXPECT_FLOAT_EQ(m.q3, -2.4f);
    EXPECT_FLOAT_EQ(m.q2, -1.2f);
    EXPECT_FLOAT_EQ(m.q4, -0.48f);
    EXPECT_FLOAT_EQ(m.ak3, -100);
    EXPECT_FLOAT_EQ(m.eps_cc, 0.002f);
    // The descent of slope 100 from the peak at -0.002 reaches 0.2 x 2.4
    // after a further 1.92 / 100.
    EXPECT_NEAR(m.eps_20, -(0.002 + (2.4 - 0.48) / 100), 1e-7);
    EXPECT_NEAR(m.ak1, 3350 * std::cbrt(0.4), 1e-2);          // 3350 (sigma_B / 6)^(1/3)
    EXPECT_NEAR(m.ak2, -1.2 / (1.2 / m.ak1 - 0.002), 1e-2);  // secant from Q2 to the peak
    EXPECT_NEAR(m.ak4, -0.05 / (34.5 / 2.05e4 - 0.2 / m.ak1), 1e-3);
    EXPECT_EQ(m.q1, 0.2f);
    EXPECT_EQ(m.q5, 0.05f);
    // The descent given by its size instead of its slope: the same strain.
    mw::ConfinementInput size = hoops(0);
    size.ak3_unconfined = 100;
    mw::ConcreteModelParams by_size;
    ASSERT_TRUE(mw::CalcConcreteModel(size, by_size));
    EXPECT_FLOAT_EQ(by_size.eps_20, m.eps_20);
}

TEST(ConfinedConcrete, HoopsRaiseAndWidenThePeak)
{
    mw::ConcreteModelParams plain, confined, clipped, circle;
    ASSERT_TRUE(mw::CalcConcreteModel(hoops(0), plain));
    ASSERT_TRUE(mw::CalcConcreteModel(hoops(1.27f), confined));
    EXPECT_LT(confined.q3, plain.q3);
    EXPECT_GT(confined.eps_cc, plain.eps_cc);
    EXPECT_GT(confined.ak3, plain.ak3);   // a flatter descent
    // Type 3 clips k1 and k2 to 1 (as does a circle, whatever the type);
    // a circle with the same core as the rectangle then agrees with it.
    mw::ConfinementInput t3 = hoops(1.27f);
    t3.shear_type = 3;
    ASSERT_TRUE(mw::CalcConcreteModel(t3, clipped));
    EXPECT_LT(clipped.q3, confined.q3);
    mw::ConfinementInput round = hoops(1.27f);
    round.circle = true;
    round.cover_left = 5;
    ASSERT_TRUE(mw::CalcConcreteModel(round, circle));
    EXPECT_FLOAT_EQ(circle.q3, clipped.q3);
}

TEST(ConfinedConcrete, InputsItCannotDivideByAreRefused)
{
    struct Case { const char* what; void (*change)(mw::ConfinementInput&); };
    const Case cases[] = {
        {"pitch 0", [](mw::ConfinementInput& in) { in.pitch = 0; }},
        {"covers meet", [](mw::ConfinementInput& in) { in.cover_left = in.cover_right = 30; }},
        {"hoop strength 0", [](mw::ConfinementInput& in) { in.hoop_yield = 0; }},
        {"strength 0", [](mw::ConfinementInput& in) { in.sigma_b = 0; }},
        {"strength 60", [](mw::ConfinementInput& in) { in.sigma_b = 60; }},
        {"main bars without modulus", [](mw::ConfinementInput& in) { in.main_modulus = 0; }},
    };
    for (const Case& c : cases) {
        mw::ConfinementInput in = hoops(1.27f);
        c.change(in);
        mw::ConcreteModelParams m;
        m.q3 = 7;
        EXPECT_FALSE(mw::CalcConcreteModel(in, m)) << c.what;
        EXPECT_EQ(m.q3, 7.0f) << c.what;
    }
}

TEST(CircleFibres, RingsOfEqualAreaAndTheCoverRing)
{
    // 12 / 3 = 4 at the centre; 9 / 3 = 3 rings of width 25 / 3: the rings
    // between hold 3 and 5 unit areas (4 x 3, 4 x 5), the cover ring
    // (900 - 625) / (625 / 9) = 3.96 of them, rounded up (4 x 4).
    EXPECT_EQ(mw::CountCircleFibres(12, 9, 30, 5), 4 + 12 + 20 + 16);
    // Fewer than three in column 21 gives no rings, and no division by 0.
    EXPECT_EQ(mw::CountCircleFibres(12, 2, 30, 5), 4);
    EXPECT_EQ(mw::CountCircleFibres(12, 9, 5, 5), 4);
}

TEST(ShearStrength, TheMeanFormulaWorkedInNewtonsAndMillimetres)
{
    // b 400 mm, j 7/8 of 550 mm, Fc 24 N/mm2, pt 0.8 %, pw 0.4 %, sigma_wy
    // 295 N/mm2, M/Qd 1.5, sigma0 2.4 N/mm2; in kN and cm the same column.
    struct Case { double coefficient, m_qd, sigma0; };
    for (const Case c : {Case{0.068, 1.5, 2.4}, Case{0.053, 2.0, 0}, Case{0.068, 1.0, 8.0}}) {
        const double b = 400, j = 0.875 * 550, fc = 24, pt = 0.8, pw = 0.004, swy = 295;
        const double q_newton = (c.coefficient * std::pow(pt, 0.23) * (fc + 18) / (c.m_qd + 0.12) +
                                 0.85 * std::sqrt(pw * swy) + 0.1 * c.sigma0) * b * j;
        const double q = mw::rc_shear_strength(c.coefficient, pt, fc / 10, swy / 10, pw, c.m_qd, c.sigma0 / 10, b / 10,
                                               j / 10);
        EXPECT_NEAR(q, q_newton / 1000, 1e-6 * q);
    }
}

TEST(FloorPanels, BraceAndShearElementAgainstThePanelFormulas)
{
    mw::FloorPanel p;
    p.lx = 300;
    p.ly = 300;
    const double l = std::sqrt(300.0 * 300 + 300.0 * 300);
    EXPECT_NEAR(mw::floor_brace_area(p), l * l * l * 15 * 1.0 * 0.1 / (2 * 300 * 300 * 1.2), 1e-3);
    EXPECT_NEAR(mw::floor_brace_area(p), 530.33, 0.01);
    p.lx = 400;
    p.ly = 200;
    EXPECT_FLOAT_EQ(mw::floor_shear_value(p), 1.25f);
    EXPECT_EQ(mw::check_floor_panel(p), mw::PANEL_OK);
    struct Case { void (*change)(mw::FloorPanel&); mw::FloorPanelField field; };
    const Case cases[] = {
        {[](mw::FloorPanel& q) { q.lx = 0; q.ly = 0; }, mw::PANEL_LX},
        {[](mw::FloorPanel& q) { q.ly = -1; }, mw::PANEL_LY},
        {[](mw::FloorPanel& q) { q.thickness = 0; }, mw::PANEL_THICKNESS},
        {[](mw::FloorPanel& q) { q.opening = 0; }, mw::PANEL_OPENING},
        {[](mw::FloorPanel& q) { q.shape = 0; q.reduction = 0; }, mw::PANEL_SHAPE},
        {[](mw::FloorPanel& q) { q.reduction = 0; }, mw::PANEL_REDUCTION},
    };
    for (const Case& c : cases) {
        mw::FloorPanel q = p;
        c.change(q);
        EXPECT_EQ(mw::check_floor_panel(q), c.field);
    }
}

TEST(WallSprings, AnIShapedWallCountsEachColumnOnce)
{
    mw::WallSectionBlock w;
    w.wall_thickness = 20;
    w.wall_length = 300;
    w.wall_height = 350;
    w.vertical_bar_count = 20;
    w.vertical_bar_area = 0.71f;
    w.modular_ratio = 15;
    w.section_shape = 0;
    w.left_column_width = 60;
    w.left_column_depth = 50;
    w.right_column_width = 40;
    w.right_column_depth = 40;
    w.left_bar_count = 12;
    w.left_bar_area = 5.07f;
    w.right_bar_count = 8;
    w.right_bar_area = 3.87f;
    double area = 0, steel = 0;
    mw::wall_areas(w, 0, area, steel);
    EXPECT_NEAR(area, 6000 + 3000 + 1600, 1e-6);
    EXPECT_NEAR(steel, 14.2 + 60.84 + 30.96, 1e-4);
    mw::wall_areas(w, 1, area, steel);
    EXPECT_NEAR(area, 6000, 1e-6);
    EXPECT_NEAR(steel, 14.2, 1e-4);

    mw::WallAxialSpring s;
    ASSERT_TRUE(mw::wall_axial_spring(w, 2.05e4f, 34.5f, 2.1e3f, -2.4f, s));
    const double as = 106.0, a = 10600;
    EXPECT_NEAR(s.kt1, 100 * as * 2.05e4 / 350, 1e-5 * s.kt1);
    EXPECT_NEAR(s.kt2, 0.001 * as * 2.05e4 / 350, 1e-5 * s.kt2);
    EXPECT_NEAR(s.ny, 1.1 * 34.5 * as, 1e-2);
    EXPECT_NEAR(s.kc1, 100 * (14 * as + a) * 2.1e3 / 350, 1e-5 * s.kc1);
    EXPECT_NEAR(s.nc1, (a - as) * 2.4 + 1.1 * 34.5 * as, 1e-1);
    w.wall_height = 0;
    EXPECT_FALSE(mw::wall_axial_spring(w, 2.05e4f, 34.5f, 2.1e3f, -2.4f, s));
}

TEST(WallSprings, BendingOfTheWallsFlexuralStrengthFormula)
{
    mw::WallSectionBlock w;
    w.wall_thickness = 20;
    w.wall_length = 300;
    w.wall_height = 350;
    w.vertical_bar_count = 20;
    w.vertical_bar_area = 0.71f;
    w.left_column_width = 60;
    w.left_column_depth = 60;
    w.right_column_width = 60;
    w.right_column_depth = 60;
    w.left_bar_count = 12;
    w.left_bar_area = 5.07f;
    w.right_bar_count = 8;
    w.right_bar_area = 5.07f;
    // My = at sy lw + 0.5 aw swy lw + 0.5 N lw: lw the distance between the
    // columns' centres, N = 0.1 Fc of the whole I section.
    const double lw = 360, n = 0.1 * 2.4 * (6000 + 2 * 3600), aw = 14.2, sy = 1.1 * 34.5, swy = 1.1 * 29.5;
    const double inertia = 1.0e8;
    struct Case { int shape; bool left; bool formula; double at; };
    for (const Case c : {Case{0, true, false, 12 * 5.07}, Case{0, false, false, 8 * 5.07}, Case{1, true, true, 0}}) {
        mw::WallBendingSpring s;
        s.cracking_formula = c.formula;
        ASSERT_TRUE(mw::wall_bending_spring(w, c.shape, c.left, inertia, 2.4f, 2.1e3f, 29.5f, 34.5f, s));
        const double axial = c.shape == 0 ? n : 0.1 * 2.4 * 6000;
        const double my = c.at * sy * lw + 0.5 * aw * swy * lw + 0.5 * axial * lw;
        EXPECT_NEAR(s.my, my, 1e-5 * my);
        const double length = c.shape == 0 ? 420 : 300;
        // Cracking: 0.57 sqrt(Fc) Ze + N L / 6, in N and mm.
        const double mc_nmm = 0.57 * std::sqrt(24.0) * (2 * inertia / length * 1000) + axial * 1000 * length * 10 / 6;
        EXPECT_NEAR(s.mc, c.formula ? mc_nmm / 10000 : my / 3, 1e-5 * s.mc);
        EXPECT_NEAR(s.k1, 100 * 4 * 2.1e3 * inertia / 350, 1e-5 * s.k1);
    }
    w.wall_height = 0;
    mw::WallBendingSpring s;
    EXPECT_FALSE(mw::wall_bending_spring(w, 0, true, inertia, 2.4f, 2.1e3f, 29.5f, 34.5f, s));
}

TEST(WallSprings, ShearStrengthOfTheMeanFormulaInNewtonsAndMillimetres)
{
    // Fc 24 N/mm2, pte 0.5 %, pwh 0.25 %, sigma_wh 1.1 x 295 N/mm2, sigma0
    // 2.4 N/mm2, be 250 mm, j 7/8 of 3300 mm, M/QD 1.2.
    struct Case { bool rectangular; int set; double k; bool solver; };
    for (const Case c : {Case{false, 1, 0.068, false}, Case{false, 1, 0.053, false}, Case{false, 2, 0.053, true},
                         Case{true, 1, 0.068, false}}) {
        const double fc = 24, pte = 0.5, pwh = 0.0025, swh = 1.1 * 295, s0 = 2.4, be = 250, j = 0.875 * 3300, mqd = 1.2;
        const double root = c.set == 1 && c.k == 0.053 ? mqd + 0.12 : std::sqrt(mqd + 0.12);
        const double concrete = c.rectangular ? 0 : c.k * std::pow(pte, 0.23) * (fc + 18) / root;
        const double q_newton = (concrete + 0.85 * std::sqrt(pwh * swh) + (c.solver ? 0 : 0.1 * s0)) * be * j;
        mw::WallShearInput in;
        in.rectangular = c.rectangular;
        in.formula_set = c.set;
        in.coefficient = c.k;
        in.pte = pte;
        in.pwh = pwh;
        in.sigma_wh = swh / 10;
        in.sigma0 = s0 / 10;
        in.compressive = -fc / 10;
        in.m_qd = mqd;
        in.be = be / 10;
        in.j = j / 10;
        in.solver_axial = c.solver;
        EXPECT_NEAR(mw::wall_shear_strength(in), q_newton / 1000, 1e-6 * q_newton / 1000);
    }
}

TEST(WallSprings, CrackingStrengthOfAWallWithoutColumnsIsTheRectangles)
{
    // Without columns (Dc 0) lambda is 1 and kappa 3 x 2 x (1 - r) / (4 (1 - r)) = 1.5.
    const double st = 0.396 * std::pow(2.4, 0.73), tau = std::sqrt(st * (st + 0.24));
    EXPECT_NEAR(mw::wall_cracking_strength(2.4, 0.24, 20, 300, 0, 60), 0.77 * 20 * 300 * tau / 1.5, 1e-9);
}

}  // namespace
