// structure/members/member_words.h, namespace dyn
// The member and element words the member models read and write. The
// member record of the dynamic solver (MemberData) and its element record
// (ElementData) keep the names the solver gives them; the words only the
// member models use are kept per member in MemberModelWords below, which the
// element routines own and size with the model.
//
// Where each word lives (the member-model texts number the words of one
// flat record; the solver names them):
//   member length L, rigid zones RDI, RDJ     MemberData::length, rigid_i, rigid_j
//   end shear springs ks_i, ks_j               MemberData::member_real(3), (4)
//   plane code (0, 1 local y, 2 local z)       MemberData::plane_axis
//   end connections fi, fj (1 rigid)           MemberData::preset_word(1), (2)
//   elastic marker (-1 stays elastic)          MemberData::member_code(5)
//   end forces, centre forces                  MemberData::state_block(1..12), (13..18)
//   N_k, cy_k, cz_k of sub-element k           MemberModelWords::seg_axial_force,
//                                              chord_dy, chord_dz
//   elongation of types 18, 19                 MemberModelWords::elongation
//   hinge moments My, Mz (type 19), the row-5
//   and row-6 force sums (type 18)             MemberModelWords::row_moment(1), (2)
//   section state codes of positions 1..5      MemberModelWords::section_state
//   brace block of an axial member             MemberModelWords::brace
//   E, G, A, J, Iy, Iz, Asy, Asz               ElementData::E, G, A, RIX, RIY, RIZ, ASY, ASZ
//   axial member: E2, buckling I, strength F   ElementData::G, RIX, RIY
//   hysteresis code                            ElementData::NM_TYPE
// A brace's tension yield force and compression limit depend on the member's
// clear length, so they stay in its own brace block and never go into the
// element record that members of different length share.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"

namespace dyn {

// Brace block of an axial member (element type 3, hysteresis codes 1, 2 and
// 6): written once by the brace set-up, advanced by the brace rules after
// every converged step of an elasto-plastic analysis.
struct BraceBlock {
    int32_t rule_state = 0;
    double slenderness = 0.0;         // lambda = L' sqrt(A / I)
    double initial_stiffness = 0.0;   // k0 = E A / L'
    double second_stiffness = 0.0;    // E2 A / L'
    double tension_yield = 0.0;       // Ny = F A
    double compression_limit = 0.0;   // code 6: Nc (negative); codes 1, 2: yield elongation F L' / E
    double slenderness_factor = 0.0;  // code 6: beta; codes 1, 2: h
    double state_a = 0.0;
    double stiffness_ratio = 0.0;     // state (b): |Ny / k0| (code 6), E2 / E ratio (1, 2)
    double state_c = 0.0;
    double state_d = 0.0;
    double compression_parameter = 0.0;  // code 6: 10 below the limit slenderness, else 0; 1, 2: nc
    Fixed1<double, 10> pairs;         // five pairs (1, nc), codes 1 and 2
    int32_t marker = 0;
    Fixed1<double, 9> p;              // p1..p9, codes 1 and 2
    void reset() { *this = BraceBlock{}; }
};

// The member-model words of one member. Every value is 0 before the
// member's first step; the set-ups and the state updates of the element
// routines write them, the tangent routines only read them.
struct MemberModelWords {
    Fixed1<double, 13> seg_axial_force;  // N_k, tension positive
    Fixed1<double, 10> chord_dy;         // accumulated v_j - v_i of sub-element k
    Fixed1<double, 10> chord_dz;         // accumulated w_j - w_i
    double elongation = 0.0;
    Fixed1<double, 2> row_moment;
    Fixed1<int32_t, 5> section_state;
    BraceBlock brace;
    // The half chain of an axial member (types 18, 19) under geometric
    // terms: the total displacements of its internal freedoms, measured
    // from the straight member, and the stress-free shape they start from
    // (the initial offset), so that the chain's forces follow from where it
    // is and not from a sum of increments. The section sub-element's 12 end
    // forces go with them: it is the one piece whose forces depend on its
    // path.
    Fixed1<double, 24> chain_disp;
    Fixed1<double, 24> chain_shape;
    Fixed1<double, 12> section_force;
    // The whole member of types 18, 19 under geometric terms: its axial
    // force and the chord (v_j - v_i, w_j - w_i) its ends have moved across.
    double member_force = 0.0;
    Fixed1<double, 2> member_chord;
    // The plane a solver's own half chain lies in (HalfChainForm,
    // hinge_chain.h: 1 x-z, 2 x-y), chosen at the set-up; 0 before it.
    int32_t chain_plane = 0;
    void reset() { *this = MemberModelWords{}; }
};

}  // namespace dyn
