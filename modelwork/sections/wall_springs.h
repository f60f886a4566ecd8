// modelwork/sections/wall_springs.h, namespace mw
// The shear wall last applied on the RC shear-wall page, from which the
// wall springs take their defaults, and the default axial spring.
#pragma once

namespace mw {

struct WallSectionBlock {
    float wall_thickness = 0, wall_length = 0, wall_height = 0;   // b, D, h (cm)
    int vertical_bar_count = 0;
    float vertical_bar_area = 0;
    int modular_ratio = 0;
    int section_shape = 1;   // 0 I-shaped with boundary columns, 1 rectangular
    float left_column_width = 0, left_column_depth = 0, right_column_width = 0, right_column_depth = 0;
    int left_bar_count = 0, right_bar_count = 0;
    float left_bar_area = 0, right_bar_area = 0;
};

// The axial spring: rigid-plastic in tension (Kt1 = factor x As Es / h,
// Kt2 = alpha x As Es / h, yield Ny = 1.1 fy As), elastic in compression
// (Kc1 = factor x ((n - 1) As + A) Ec / h, Kc2 = beta x the same) with the
// computed compressive strength (A - As) sigma_B + Ny.
struct WallAxialSpring {
    float factor = 100, alpha = 0.001f, beta = 0.001f;
    float kt1 = 0, kt2 = 0, ny = 0;
    float kc1 = 0, kc2 = 0, nc1 = 0;
};

// The wall's gross area and bar area as `shape` (0 I-shaped, 1
// rectangular) has them: an I-shaped wall adds each boundary column once.
void wall_areas(const WallSectionBlock& w, int shape, double& area, double& steel);

// The elastic axial stiffnesses of a wall as `shape` has it: tension As Es
// / h, compression ((n - 1) As + A) Ec / h (kN/cm), the yield force Ny =
// 1.1 fy As and the compressive strength (A - As) sigma_B + Ny (kN).
// Refused (false, `out` untouched) for a wall height of 0 or less.
struct WallAxialStiffness {
    double tension = 0, compression = 0, ny = 0, nc = 0;
};
bool wall_axial_stiffness(const WallSectionBlock& w, int shape, float es, float fy, float ec, float compressive,
                          WallAxialStiffness& out);

// wall_axial_spring: the defaults for the block's own shape, with Es and
// fy of the main bars, Ec and the (negative) compressive strength of the
// concrete. Refused (false, `out` untouched) for a wall height of 0 or
// less.
bool wall_axial_spring(const WallSectionBlock& w, float es, float fy, float ec, float compressive, WallAxialSpring& out);

// The bending spring of a wall about its length, from the values its
// dialog shows: My = at sigma_y lw + 0.5 aw sigma_wy lw + 0.5 N lw (a
// rectangular section has no column bars at); Mc = My / 3 or, by the
// cracking formula, (0.57 sqrt(10 Fc) Ze 1000 + N 1000 L' 10 / 6) / 10000
// (L' the section's full length, Fc in kN/cm2, Ze in cm3); K1, K2, K3 =
// factor, alpha2, alpha3 x 4 Ec I / h. With `solver_axial` the solver adds
// the axial terms: My leaves out 0.5 N lw and My' = lw / 2; Mc = My / 3
// becomes the coefficient 0.333333, the cracking formula leaves out its N
// term with Mc' = L' / 6.
struct WallBendingSpring {
    float factor = 100, alpha2 = 0.2f, alpha3 = 0.001f;
    bool cracking_formula = false;
    float my = 0, mc = 0, k1 = 0, k2 = 0, k3 = 0, n = 0;
    float mc_axial = 0, my_axial = 0, my_axial2 = 0;   // Mc', My', My''
};
struct WallBendingInput {
    bool i_shaped = false, solver_axial = false;
    double at = 0, sigma_y = 0, aw = 0, sigma_wy = 0, lw = 0, n = 0, ze = 0, length = 0;
    double fc = 0, ec = 0, inertia = 0, height = 0;
};
void wall_bending_moments(const WallBendingInput& in, WallBendingSpring& s);

// wall_bending_spring: the defaults for `shape` (0 I-shaped, 1
// rectangular): lw = Dc/2 + D + Dc/2 (the columns' centres), N = 0.1 Fc x
// the section's area, Ze = 2 I / L', sigma_y and sigma_wy 1.1 times the
// yield strengths. `left` picks the tension column; `inertia` is the
// transformed section's in-plane I. Refused (false) for a wall height or
// section length of 0.
bool wall_bending_spring(const WallSectionBlock& w, int shape, bool left, double inertia, float fc, float ec,
                         float main_yield, float column_yield, WallBendingSpring& s);

// The shear strength of a wall (kN) from the mean formula in N and mm:
// Qy = (k Pte^0.23 (Fc + 18) / R + 0.85 sqrt(Pwh sigma_wh) + 0.1 sigma0)
// be j, with R = sqrt(M/QD + 0.12) except R = M/QD + 0.12 for the first
// formula set with k = 0.053. A rectangular section has no concrete term
// and takes its thickness for be. `solver_axial` leaves out the axial
// term (the solver adds it). Inputs in kN/cm2 and cm; Pte in %, Pwh a
// fraction; compressive is the concrete's negative strength.
struct WallShearInput {
    bool rectangular = false;
    int formula_set = 1;
    double coefficient = 0.068;
    double pte = 0, pwh = 0, sigma_wh = 0, sigma0 = 0, compressive = 0, m_qd = 1;
    double be = 0, j = 0;
    bool solver_axial = false;
};
double wall_shear_strength(const WallShearInput& in);

// The cracking strength of an I-shaped wall (kN): sigma_t = 0.396 sigma_B^0.73,
// tau = sqrt(sigma_t (sigma_t + sigma0)), Qc = 0.77 b l tau / kappa with
// l = Dc + D, lambda = D / (2 Dc + D), r = 1 - b / bc and kappa =
// 3 (1 + lambda)(1 - lambda^2 r) / (4 (1 - lambda^3 r)). Units as the
// formula takes them (sigma_B in kN/cm2, lengths in cm).
double wall_cracking_strength(double sigma_b, double sigma0, double b, double d, double dc, double bc);

}  // namespace mw
