// modelwork/members/wood_calc.h, namespace mw
// The computations behind the member-model dialogs as plain functions: the
// laminated rubber bearing, the nail group of an own nailing, the steel
// side-plate nailed joint, the hold-down joint, the analogy springs and the
// checks of the inner-node DOF codes. Each takes its inputs by value and
// returns its results with an empty message, or only a message (the text
// the dialog shows) and no results. Nothing here reads a window or a table:
// the dialogs pass the table cells they looked up.
#pragma once

#include <string>
#include <vector>

namespace mw {

// ---- Laminated rubber bearing -------------------------------------------

struct RubberBearingInput {
    float d = 0;       // diameter (cm)
    float di = 0;      // inner diameter, also the lead plug's (cm)
    float tr = 0;      // one rubber layer (cm)
    float ntr = 0;     // total rubber thickness (cm)
    float h = 0;       // bearing height (cm)
    float g = 0.392f;  // shear modulus (N/mm2)
    float eb = 1200.0f;  // bulk modulus (N/mm2)
    float kappa = 0.85f;
    float e0 = 0;      // 0: taken as 3 G
    float p = 0;       // design axial force (kN)
};

struct RubberBearingResult {
    std::string message;  // empty on success
    float a = 0, i = 0, s1 = 0, s2 = 0, e0 = 0, ec = 0, er = 0, ecb = 0, erb = 0;
    float krc = 0, ks = 0, pcr = 0, k0 = 0, kh = 0;
};

// Section values, equivalent moduli, Haringx buckling load and horizontal
// stiffness under the design axial force. Refuses missing inputs, an inner
// diameter not below the diameter, a zero buckling load and an axial force
// at or above it (the stiffness would be zero or negative).
RubberBearingResult rubber_bearing(const RubberBearingInput& in);

// The bilinear skeleton from the bearing kind: 1 natural rubber with a
// damper, 2 high-damping rubber, 3 lead-plug rubber.
struct BearingSkeletonInput {
    int kind = 1;
    float kh = 0, ks = 0, h = 0, di = 0;
    float kd1 = 0, kd2 = 0, qd = 0;     // damper (kind 1)
    float heq = 0, qm = 0, qu = 0;      // high damping (kind 2)
    float ck = 0.78f, cq = 2.04f, alpha = 0.0588f, sigma_pb = 0.833f, beta = 13.0f;  // lead plug (kind 3)
};

struct BearingSkeleton {
    std::string message;
    float k1 = 0, k2 = 0, qy = 0;
    float u = 0, keq = 0;  // high-damping kind only
};

BearingSkeleton bearing_skeleton(const BearingSkeletonInput& in);

// ---- Nail group of an own nailing ---------------------------------------

enum class NailPattern { Lines = 1, Bottom = 2, BottomTop = 3 };

struct NailGroupInput {
    double w = 0, h = 0;
    NailPattern pattern = NailPattern::Lines;
    int lines = 0;        // L, edge lines included
    int edge_nails = 0;   // E
    int inner_nails = 0;  // M
    int chord_nails = 0;  // T
    double ey = 0, ex = 0;
};

struct NailGroupResult {
    std::string message;
    double a = 0, ck = 0, cq = 0, cxy = 0;
    double sx = 0, sy = 0;  // polar sums about the centroid
    std::vector<double> x, y;  // the nails laid out
};

inline constexpr int kMaxNails = 100;

NailGroupResult nail_group(const NailGroupInput& in);

// ---- Steel side-plate nailed joint ---------------------------------------

struct SidePlateInput {
    int nail_count = 0;
    int nail_kind = 0;         // 0..2: one slip table each
    double kg = 0, kc = 0;     // slip modulus per nail along / across the grain (the kind's table)
    double d = 0, f = 0;       // nail diameter (cm) and strength (kN/cm2)
    double fe = 0;             // embedment strength of the wood (kN/cm2)
    int q1_fraction = 0;       // 0 one third, 1 two thirds of Q2
    int compression_mode = 0;  // 0 embedment, 1 tension first stiffness
    double member_area = 0;    // e03
    double embed_stiffness = 0;  // per unit area at the chosen position (kN/cm3)
};

struct SidePlateResult {
    std::string message;
    double grain[8] = {};  // E1, E2, E3, E4, E5, Q1, Q2, E6
    double cross[8] = {};
};

inline constexpr int kSidePlateNailKinds = 3;

SidePlateResult side_plate_joint(const SidePlateInput& in);

// ---- Hold-down hardware ---------------------------------------------------

struct HoldDownInput {
    int nail_count = 0;
    double slip = 0;          // per nail, from the width class's table (kN/cm)
    double q_yield = 0;       // the hardware's strength for the species group (kN)
    int width_class = 0;      // 0..4: 12, 15, 18, 21, 24 cm
    int compression_mode = 0;
    float e = 0, area = 0;    // e01, e03 of the member
};

struct HoldDownResult {
    std::string message;
    double k_tension = 0, k_tension2 = 0, k_compression = 0, q_yield = 0;
};

HoldDownResult hold_down_joint(const HoldDownInput& in);
// The compression stiffness alone, as the embedment radio recomputes it.
double hold_down_compression(int compression_mode, int width_class, double k_tension, float e, float area);

// ---- Analogy springs -------------------------------------------------------

struct AnalogySprings {
    float axial = 0, bend_y = 0, bend_z = 0;
};

// EA·αx/L, EIy·αy/L, EIz·αz/L (product first); false and nothing changed for L <= 0.
bool analogy_springs(float ea, float eiy, float eiz, float ax, float ay, float az, float length,
                     AnalogySprings& out);

// ---- Inner elements of an arbitrary member ------------------------------

// The message for a DOF code of an inner node of a model with n inner
// elements, empty when the code is valid.
std::string dof_code_message(int code, int n);
// The lengths of the inner elements must sum to one; the tolerance accepts
// the dialog's own thirds (0.3333 × 3).
bool inner_lengths_sum_to_one(const std::vector<float>& lengths);

}  // namespace mw
