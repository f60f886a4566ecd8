// modelwork/sections/wall_springs.cpp, namespace mw
#include "modelwork/sections/wall_springs.h"

#include <cmath>

namespace mw {

// Turns a wall's dimensions, bars and material strengths into axial and bending spring values and
// into shear and cracking strengths. The areas summed here feed both the axial stiffness and the
// bending defaults; wall_axial_spring scales the former, and wall_bending_spring fills a
// WallBendingInput that wall_bending_moments evaluates. The two strength formulas stand alone and
// work from their arguments only.
void wall_areas(const WallSectionBlock& w, int shape, double& area, double& steel)
{
    area = double(w.wall_length) * w.wall_thickness;
    steel = double(w.vertical_bar_count) * w.vertical_bar_area;
    if (shape == 0) {
        // Each boundary column once: its own width by its own depth.
        area += double(w.left_column_width) * w.left_column_depth + double(w.right_column_width) * w.right_column_depth;
        steel += double(w.left_bar_count) * w.left_bar_area + double(w.right_bar_count) * w.right_bar_area;
    }
}

bool wall_axial_stiffness(const WallSectionBlock& w, int shape, float es, float fy, float ec, float compressive,
                          WallAxialStiffness& out)
{
    if (!(w.wall_height > 0)) return false;
    double area = 0, steel = 0;
    wall_areas(w, shape, area, steel);
    out.tension = steel * es / w.wall_height;
    // The gross area already counts the bars once as concrete, so they add only n - 1 times their
    // area.
    out.compression = (double(w.modular_ratio - 1) * steel + area) * ec / w.wall_height;
    out.ny = 1.1 * fy * steel;
    // The compressive strength arrives negative and is turned positive here: -2.4 with area 1000,
    // steel 10 and ny 330 gives 990 x 2.4 + 330 = 2706.
    out.nc = (area - steel) * -double(compressive) + out.ny;
    return true;
}

bool wall_axial_spring(const WallSectionBlock& w, float es, float fy, float ec, float compressive, WallAxialSpring& out)
{
    WallAxialStiffness k;
    if (!wall_axial_stiffness(w, w.section_shape, es, fy, ec, compressive, k)) return false;
    // The factors come from a fresh struct, so whatever factors the caller held in `out` are
    // replaced by the defaults.
    WallAxialSpring s;
    s.kt1 = float(s.factor * k.tension);
    s.kt2 = float(double(s.alpha) * k.tension);
    s.ny = float(k.ny);
    s.kc1 = float(s.factor * k.compression);
    s.kc2 = float(double(s.beta) * k.compression);
    s.nc1 = float(k.nc);
    out = s;
    return true;
}

void wall_bending_moments(const WallBendingInput& in, WallBendingSpring& s)
{
    const double t = 0.5 * in.n * in.lw;
    const double steel = 0.5 * in.aw * in.sigma_wy * in.lw + (in.i_shaped ? in.at * in.sigma_y * in.lw : 0.0);
    s.my = float(in.solver_axial ? steel : steel + t);
    s.my_axial = in.solver_axial ? float(in.lw / 2) : 0.0f;
    s.my_axial2 = 0;
    const double crack = 0.57 * std::sqrt(10.0 * in.fc) * in.ze * 1000;
    s.mc_axial = 0;
    if (!s.cracking_formula) {
        // With solver_axial this is a ratio to the yield moment and not a moment, unlike the other
        // branches.
        s.mc = in.solver_axial ? 0.333333f : float(double(s.my) / 3);
    } else if (!in.solver_axial) {
        // Both terms are in N mm, and 10000 N mm make 1 kN cm; the axial term comes down to N L' /
        // 6, the same L' / 6 that mc_axial carries when the solver adds it.
        s.mc = float((crack + in.n * 1000 * in.length * 10 / 6) / 10000);
    } else {
        s.mc = float(crack / 10000);
        s.mc_axial = float(in.length / 6);
    }
    // Without a height the stiffnesses become 0, while the moments above are still filled in.
    const double base = in.height > 0 ? 4 * in.ec * in.inertia / in.height : 0.0;
    s.n = float(in.n);
    // factor, alpha2 and alpha3 are read from the caller's `s`, as is cracking_formula, so they
    // must be set before the call and are kept.
    s.k1 = float(s.factor * base);
    s.k2 = float(s.alpha2 * base);
    s.k3 = float(s.alpha3 * base);
}

bool wall_bending_spring(const WallSectionBlock& w, int shape, bool left, double inertia, float fc, float ec,
                         float main_yield, float column_yield, WallBendingSpring& s)
{
    WallBendingInput in;
    in.i_shaped = shape == 0;
    in.length = in.i_shaped ? double(w.left_column_width) + w.wall_length + w.right_column_width : double(w.wall_length);
    if (!(w.wall_height > 0) || !(in.length > 0)) return false;
    double area = 0, steel = 0;
    wall_areas(w, shape, area, steel);
    in.lw = 0.5 * w.left_column_width + w.wall_length + 0.5 * w.right_column_width;
    in.n = 0.1 * fc * area;
    in.at = in.i_shaped ? (left ? double(w.left_bar_count) * w.left_bar_area : double(w.right_bar_count) * w.right_bar_area)
                        : 0.0;
    in.sigma_y = 1.1 * column_yield;
    in.aw = double(w.vertical_bar_count) * w.vertical_bar_area;
    in.sigma_wy = 1.1 * main_yield;
    // The inertia over half the full length, the distance to the extreme fibre of a symmetric
    // section.
    in.ze = 2 * inertia / in.length;
    in.fc = fc;
    in.ec = ec;
    in.inertia = inertia;
    in.height = w.wall_height;
    wall_bending_moments(in, s);
    return true;
}

double wall_shear_strength(const WallShearInput& in)
{
    // Fc + 18 in N/mm2, from a negative strength in kN/cm2: -2.4 gives 42.
    const double fc18 = 18 - 10 * in.compressive;
    // The coefficient is compared exactly, so it has to be the double 0.053; one widened from a
    // float takes the square root instead.
    const double r = in.formula_set == 1 && in.coefficient == 0.053 ? in.m_qd + 0.12 : std::sqrt(in.m_qd + 0.12);
    const double tc = in.rectangular ? 0.0 : in.coefficient * std::pow(in.pte, double(0.23f)) * fc18 / r;
    const double ts = 0.85 * std::sqrt(in.pwh * in.sigma_wh * 10);
    const double tn = in.solver_axial ? 0.0 : 0.1 * in.sigma0 * 10;
    // be and j go from cm to mm, and the division by 1000 brings N back to kN.
    return (tc + ts + tn) * (in.be * 10) * (in.j * 10) / 1000;
}

double wall_cracking_strength(double sigma_b, double sigma0, double b, double d, double dc, double bc)
{
    const double st = 0.396 * std::pow(sigma_b, 0.73);
    const double tau = std::sqrt(st * (st + sigma0));
    // With dc = 0 and b = bc, lambda is 1 and r is 0, so kappa is 1.5, the value for a plain
    // rectangle.
    const double l = dc + d, lambda = d / (2 * dc + d), r = 1 - b / bc;
    const double kappa = 3 * (1 + lambda) * (1 - lambda * lambda * r) / (4 * (1 - lambda * lambda * lambda * r));
    return 0.77 * b * l * tau / kappa;
}

}  // namespace mw
