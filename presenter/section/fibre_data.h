// presenter/section/fibre_data.h, namespace dynview
// Where a section's fibre (or spring) values lie in the fibre-stress
// history, and copying them out for the section window: the colour map and
// arrows take all values of the section at every step, the curves one
// fibre's stress (and strain) history with its largest magnitudes. Each
// member has up to three stretches in a step row: its first fibre region,
// its second region (the bars, where concrete and bars are kept apart) and
// its springs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace dynview {

// The result store's tables the routines read (1-based numbers as stored).
struct FibreTables {
    std::span<const std::array<float, 22>> summary;   // per section record: [0] fibres, [1] shape, [5] bars
    std::span<const std::int32_t> element_sections;   // 5 per element
    std::span<const std::int32_t> model_types;        // per element
    std::span<const std::int32_t> member_elements;    // per member
    std::span<const std::int32_t> internal_kinds;     // [20][100] of the arbitrary models 51 ... 70
    std::span<const std::int32_t> sub_sections;       // section of each internal element
    std::int32_t fibre_output_mode = 0;   // 0: bars only of reinforced sections; 1: concrete and bars apart
    std::int32_t spring_switch = 0;       // 1: springs are in the history
};

struct FibreLayout {
    std::int32_t kind = 0;           // 0 fibre section, 1 spring element, 2 plastic-hinge springs
    std::int32_t section = 0;
    std::int32_t value_count = 0, first_count = 0, second_count = 0, spring_values = 0;
    std::int32_t first_offset = 0, second_offset = 0, spring_offset = 0;
    std::int32_t zero_count = 0;     // leading values the history does not hold
    std::int32_t spring_count = 0;
    std::array<std::int32_t, 6> spring_codes{};
};

// FIND_MEMBER_FIBRE_LAYOUT  The section at `position` (0-based) of a member
// (1-based; 0 writes nothing and gives false): of a fibre member its
// section word `position`; of a plastic-hinge member, with the springs in
// the history, the three springs (codes 1, 5, 6) of that hinge section; of
// an arbitrary model the `position`-th of its fibre and (with springs)
// spring internal elements. A spring element of more than six springs, or
// any table entry outside its table, gives the empty layout: the window has
// room for six spring codes and must not read beyond the model.
bool FIND_MEMBER_FIBRE_LAYOUT(const std::int32_t& member, const std::int32_t& position, const FibreTables& t,
                              FibreLayout& layout);

// The history: rows of `stride` floats a step; offsets three a member.
struct FibreHistory {
    std::int32_t stride = 0;
    std::span<const std::int32_t> offsets;
    std::span<const float> stress;
    std::span<const float> strain;
    std::int32_t steps = 0;
};

// GATHER_SECTION_FIBRE_VALUES  For each step the section's values: a spring
// section's spring values, a fibre section's first-region values (or zeros
// for those the history lacks) then its second-region values; a step after
// another. The hinge springs are bounded to the window's three values.
// status out 0 done; 1 the values would not fit `values` or the layout
// reads outside a row or the history (nothing written).
void GATHER_SECTION_FIBRE_VALUES(std::int32_t& status, const FibreHistory& h, const std::int32_t& member,
                                 const FibreLayout& layout, std::span<float> values);

// Values per step that GATHER_SECTION_FIBRE_VALUES writes.
std::int32_t values_per_step(const FibreLayout& layout);

// GATHER_FIBRE_HISTORY  Fibre (or spring) f (1-based) at every step.
// picture 1: stresses, the largest |stress|, and strain 1 for a fibre (0 for
// a spring); otherwise stresses and strains with both largest magnitudes.
// A region without values gives zeros and both largest values 1.
// status 1 (nothing written) for f outside 1 ... value_count, short output
// or reads outside the history.
void GATHER_FIBRE_HISTORY(std::int32_t& status, const FibreHistory& h, const std::int32_t& member,
                          const std::int32_t& f, const FibreLayout& layout, std::span<float> stresses,
                          std::span<float> strains, float& largest_stress, float& largest_strain,
                          const std::int32_t& picture);

// SPRING_FIBRE_LABELS  The labels of a member's selectable sections, 20-byte
// fields one after another; label k names position k.
void SPRING_FIBRE_LABELS(std::string& labels, const std::int32_t& member, std::int32_t& count, const FibreTables& t);

}  // namespace dynview
