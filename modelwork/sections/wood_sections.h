// modelwork/sections/wood_sections.h, namespace mw
// The section values of a rectangular (laminated) timber section: blocks
// of laminae from the top down, each block with its Young's modulus and
// its number of laminae of equal thickness.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mw {

inline constexpr int MAX_WOOD_BLOCKS = 50;

struct WoodBlock {
    float modulus = 0;   // Young's modulus of the block's laminae
    int laminae = 1;     // laminae in the block
};

struct WoodSectionValues {
    float e01 = 0, e02 = 0;          // effective Young's modulus, shear modulus E/15
    float area = 0, torsion = 0;     // e03, e04
    float iy = 0, iz = 0;            // e05 = D^3 B / 12, e06 = B^3 D / 12
    float shear = 0;                 // e07 = e08 = A / 1.2
};

// wood_section_values: width B, depth D and the blocks. One block gives its
// modulus; several give 0.95 x the laminae's summed E I over the
// rectangle's I. Refused (false, `out` untouched) for B or D of 0 or less,
// no block, more than MAX_WOOD_BLOCKS, or a block without laminae.
bool wood_section_values(double b, double d, const std::vector<WoodBlock>& blocks, WoodSectionValues& out);

// The species of a block by its name: 1..34 in the order of the species
// table, 0 for a name that matches none.
int wood_species_number(std::string_view name);
// The grade by its text: "特級" 0, "1級" 1, "2級" 2; any other text 0.
int wood_grade_number(std::string_view text);
// The grades a species offers: "1級", "2級" for 26..34, else with "特級" first.
std::vector<std::string> wood_grades_of(int species);

// One row of the wood species table: the top grade's Young's modulus and
// the two grade-dependent values for grades 0, 1, 2.
struct WoodSpeciesRow {
    float modulus = 0;
    float first[3] = {}, second[3] = {};
};
struct WoodBlockValues {
    int modulus = 0;
    float first = 0, second = 0;
};
// wood_block_values: the block's modulus (cut to an integer; grade 1 100
// less, grade 2 200 less below species 20) and its two values. Refused
// (false, `out` untouched) for species 0, a species the table does not
// hold, instead of reading another row, and a species it lists without a
// modulus (its values not entered).
bool wood_block_values(const std::vector<WoodSpeciesRow>& table, int species, int grade, WoodBlockValues& out);

}  // namespace mw
