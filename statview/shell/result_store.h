// statview/shell/result_store.h, namespace statview
// StaticResultStore: the result arrays of the static presenter, one per
// result quantity. The view allocates an array from the start-up counts
// before it loads that quantity; the step readers (step_files.h) fill it in
// place, one load step per call. Readers never size an array: one that meets
// an array smaller than the counts say refuses it.
//
// Steps are counted from 0; the values of step k start at k x items x
// values-per-item: node quantities [step][n_point][3], member end
// displacements [step][n_member][12], section forces [step][n_member][5].
// Fibre values are flat: the value of slot f of step s lies at
// s x n_fiber_values + f.
//
// Written on the window thread only; the windows read it between loads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "presenter/shell/step_values.h"

namespace statview {

inline constexpr int NODE_VALUES = 3;         // u, v, w
inline constexpr int END_DISP_VALUES = 12;    // both ends' six displacements
inline constexpr int SECTION_SLOTS = 5;       // section points of a member
inline constexpr int SPRING_ITEMS = 7;        // reals of a section-force record
// Spare load steps of the fibre arrays beyond the expected ones, so that a
// file holding more steps than the control data promise is still read whole.
inline constexpr int FIBRE_SPARE_STEPS = 100;

struct StaticResultStore {
    // Node quantities, [step][n_point][3].
    dynview::StepValues step_disp;         // "disp_s", loaded step by step
    std::vector<float> step_vel;           // "vel_d"
    std::vector<float> step_acc;           // "acc_d"
    std::vector<float> step_absacc;        // "absa_d"
    std::vector<float> step_node_force;    // "nofc_s"
    std::vector<float> step_unbalanced;    // "disp_l"
    float node_force_peak = 0.0f;          // largest |component| read into step_node_force
    float unbalanced_peak = 0.0f;          // the same for step_unbalanced
    // Member end displacements, [step][n_member][12] ("shar_s").
    std::vector<float> step_end_disp;
    // Section forces ("stsp_s"), [step][n_member][5]: the record's integer
    // and its seven reals, one array per item.
    std::vector<std::int32_t> spring_code;
    std::array<std::vector<float>, SPRING_ITEMS> spring_values;
    // Complete load steps found in a node file or "shar_s" that ended early.
    std::int32_t steps_loaded = 0;

    // Fibre values ("linr_s", "sry_s"): (n_result_steps + 100) x n_fiber_values.
    std::vector<float> fibre_stress_all;
    std::vector<float> fibre_strain_all;

    // Load factors of "pd_s": row 0 S1, row 1 S2, n_result_steps each,
    // divided by their common peak.
    std::vector<float> pd_curve;
    // Smallest and largest value after the division, the peak |value|
    // before it, the divisor.
    std::array<float, 4> pd_stats{};
    // One buckling mode of "mode_s", [n_point][3], its number and its
    // critical load factor.
    std::vector<float> mode_shape;
    int mode_number = 0;
    double mode_load_factor = 0.0;

    // The member maxima of "beta_d" (the maximum-stress command), per
    // member: the plastic functions [5], the axial forces [2] and the
    // bending moments [20].
    std::vector<float> max_plastic, max_axial, max_bending;
    bool max_stress_loaded = false;

    // Loaded flags of the on-demand results: an array is used only while its
    // flag is set, and a failed read leaves the flag clear so that the next
    // command reads the file again.
    bool disp_loaded = false;
    bool node_force_loaded = false;
    bool unbalanced_loaded = false;
    bool end_disp_loaded = false;
    bool spring_loaded = false;
    bool fibre_stress_loaded = false;
    bool fibre_strain_loaded = false;
    bool pd_loaded = false;
    bool sload1_loaded = false;
    bool sload2_loaded = false;
    // Static loads S1, S2 per node ([n_point][3]) and their largest component.
    std::vector<float> sload1, sload2;
    float sload1_largest = 1.0f, sload2_largest = 1.0f;

    void reset() { *this = StaticResultStore{}; }
};

// Values of `steps` load steps of `items` entries of `per_item` values, as
// the caller allocates them; 0 for any count below 1.
inline std::size_t step_array_size(int steps, int items, int per_item)
{
    if (steps < 1 || items < 1 || per_item < 1) return 0;
    return static_cast<std::size_t>(steps) * static_cast<std::size_t>(items) * static_cast<std::size_t>(per_item);
}

}  // namespace statview
