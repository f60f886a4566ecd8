// modelwork/members/drift_pins.h, namespace mw
// A glulam member joined through an inserted steel plate by drift pins:
// the layout of the pins in rings or rectangles about their centroid, the
// strength and stiffness of one pin, the springs the spring page takes
// over, the moment capacity by successive yielding and the yield moment
// under predicted forces. Units kN, cm; the density in kg/m3.
#pragma once

#include <string>
#include <vector>

namespace mw {

inline constexpr int kMaxPinLayers = 15;
inline constexpr int kMaxPins = 150;

struct PinLayer {
    // Rings: length1 the radius, count1 the pins. Rectangles: length1 the
    // vertical side with count1 pins, length2 the horizontal side with count2.
    double length1 = 0, length2 = 0;
    double count1 = 0, count2 = 0;
};

struct DriftPinInput {
    double ew = 0;         // Young's modulus of the wood
    double density_td = 0;
    float width_b = 0;     // member width
    double plate_t = 0;    // L1
    double pin_d = 0;
    double es = 20600;
    double sigma_sy = 49;
    double slack_s = 0;
    int arrangement = 1;   // 0 rings, 1 rectangles
    std::vector<PinLayer> layers;
};

struct DriftPinResult {
    std::string message;   // empty on success
    int pin_count = 0;
    std::vector<double> pin_x, pin_y, pin_k_elastic, pin_k_secant;
    double centre_x = 0, centre_y = 0;
    std::string rotation_centre;
    double py_par = 0, py_perp = 0, k_par = 0, k_perp = 0;
    double slack_ratio = 0;
    double axial_spring[5] = {}, shear_spring[5] = {}, bending_spring[5] = {};
    float strength_axial = 0, strength_shear = 0;
    float strength_moment_max = 0, moment_first_yield = 0;
};

// The layout, the pin's strength and stiffness, the springs and the moment
// capacity. Refuses fewer than two pins in a ring or side, a first ring
// without radius, and layouts over 15 layers or 150 pins.
DriftPinResult drift_pin_joint(const DriftPinInput& in);

// Yield strength of one pin from its embedment strength fe (Johansen's four
// modes for a slotted-in plate).
double drift_pin_yield(double fe, double sigma_sy, double d, float width_b, double plate_t);

struct YieldMomentResult {
    std::string message;
    double yield_moment = 0, max_ratio = 0;
};

// The bending moment at which the first pin yields under an axial force and
// a shear force (use_mq 0) or a ratio M/Q (use_mq 1), by decimal search.
YieldMomentResult drift_pin_yield_moment(const DriftPinResult& joint, double axial_n, double shear_q, int use_mq);

}  // namespace mw
