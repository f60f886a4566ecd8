// modelwork/sections/rc_section_values.h, namespace mw
// The values behind the RC section dialog: the confined concrete of the
// core, the number of concrete fibres, the section constants with the bars
// transformed by the modular ratio, the yield moments and the axial
// capacity, and the shear strength of an RC column or beam. Units are kN
// and cm, stresses in kN/cm2, compression negative.
#pragma once

#include <array>

#include "modelwork/sections/steel_sections.h"

namespace mw {

// A multilinear concrete: stiffnesses AK1..AK4, stresses Q1..Q5, the peak
// strain and the strain at 20 % of the peak on the descending branch.
struct ConcreteModelParams {
    float ak1 = 0, ak2 = 0, ak3 = 0, ak4 = 0;
    float q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0;
    float eps_cc = 0, eps_20 = 0;
};

// What confines the core: the section, its hoops and the unconfined
// concrete's table values.
struct ConfinementInput {
    bool circle = false;
    float width = 0;                    // B, or the radius of a circle
    float cover_left = 0, cover_right = 0;   // a circle uses cover_left as its one cover
    int shear_type = 0;                 // 0..3
    float hoop_area = 0;                // one shear bar, cm2
    float pitch = 0;                    // s
    float hoop_yield = 0;               // fyh
    float sigma_b = 0;                  // compressive strength (positive)
    float ak3_unconfined = 0, q1 = 0, q5 = 0;   // the concrete row's AK3, Q1, Q5
    float main_yield = 0, main_modulus = 0;     // fy and Es of the main bars
};

// CalcConcreteModel: the confined set of the core from the hoops' ratio
// rho = 2 a_w / (s d'). Q1 and Q5 stay the unconfined values. The strain
// at 20 % is negative, beyond the peak strain, whether the descending
// stiffness AK3 is given as a slope (negative) or as its size. Refused
// (false, `out` untouched) for a pitch, core width, hoop strength,
// strength or main-bar modulus of 0 or less, and for strengths of 60
// kN/cm2 and more, where the model's branches are not settled.
bool CalcConcreteModel(const ConfinementInput& in, ConcreteModelParams& out);

// CountCircleFibres: the concrete fibres of a circle of radius r and cover
// c with the concrete row's divisions column 20 (sectors) and 21 (rings):
// trunc(col20 / 3) at the centre, then the rings' and the cover ring's.
// With fewer than one ring, or no core, the section has no rings and the
// count is the centre's alone.
int CountCircleFibres(float col20, float col21, float r, float c);

// The faces of a rectangle, in the order of the dialog's bar grid.
enum RcFace { RC_TOP, RC_BOTTOM, RC_LEFT, RC_RIGHT };

struct RcSectionInput {
    bool circle = false;
    float b = 0, d = 0;                          // width (or radius) and depth
    std::array<float, 4> cover{};                // top, bottom, left, right
    std::array<int, 4> main1{}, secondary1{}, main2{};   // bars per face
    float main_area = 0, secondary_area = 0;     // one bar
    int modular_ratio = 0;                       // n
    float fc = 0;                                // concrete strength
    float main_yield = 0, secondary_yield = 0;   // fy of the main bars, 1.1 fy of the secondary bars
    bool shear_wall = false;
    float iy_factor = 1;                         // magnification of Iy for a shear wall
};

struct RcSectionValues {
    int bars = 0;                                // N_b
    float main_steel = 0, secondary_steel = 0;   // As_m, As_s
    double bar_iy = 0, bar_iz = 0;               // the bars' second moments (I_tb, I_lr)
    double face_moment[4] = {};                  // the yield moment of each face's bars
    float e03 = 0, e04 = 0, e05 = 0, e06 = 0, e07 = 0, e08 = 0, e11 = 0, e12 = 0, e13 = 0;
};

// rc_section_values: A, J and the concrete's I (rectangle: B D, the
// Saint-Venant series, D^2 A / 12 and B^2 A / 12, kappa 1.2; circle: pi
// r^2, r^2 A / 4 twice, J = 2 I, kappa 1.1111112), the bars added (n - 1)
// times, the yield moments (7/8 d lever arms, the smaller face's) and the
// axial capacity. A shear wall magnifies Iy and takes J = Iy + Iz.
RcSectionValues rc_section_values(const RcSectionInput& in);

// The encased steel of a steel reinforced concrete rectangle: a pipe, a box
// or H sections (pattern 1 one H turned, its web along y; 2 one upright H;
// 3..7 the first H with a second, crossing one).
struct SrcSteel {
    int shape = 0;          // 0 pipe, 1 box, 2 H
    int pattern = 1;        // H only
    double h = 0, b = 0, tw = 0, tf = 0;          // the (first) steel
    double h2 = 0, b2 = 0, tw2 = 0, tf2 = 0;      // the second H of patterns 3..7
    double sigma_y = 0;
    // The catalogue's values instead of the dimensions' (area, torsion
    // constant, second moments, and the plastic moments as sigma_y times the
    // catalogue's plastic moduli), for the first and the second steel.
    bool tabled = false;
    SteelSectionValues table1, table2;
};

// src_section_values: the concrete and bars of rc_section_values (the
// yield moment the larger face's) plus the steel added (n - 1) times, its
// strength and plastic moments added about the axes it lies on. Iy here is
// about the section's x (depth) axis as the element's e05.
RcSectionValues src_section_values(const RcSectionInput& in, const SrcSteel& steel);

// rc_shear_strength: the mean ultimate shear strength (kN) of an RC
// column or beam, b and j in cm, stresses in kN/cm2, the ratios pt (%) and
// pw (a fraction):
// ((coef pt^0.23 (10 Fc + 18) / (M/Qd + 0.12) + 0.85 sqrt(10 sigma_wy pw)) + 0.1 x 10 sigma0) x 10 b x 10 j / 1000.
double rc_shear_strength(double coefficient, double pt, double fc, double sigma_wy, double pw, double m_qd,
                         double sigma0, double b, double j);

}  // namespace mw
