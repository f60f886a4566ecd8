// modelwork/sections/wood_sections.h, namespace mw
// The section values of a rectangular (laminated) timber section: blocks
// of laminae from the top down, each block with its Young's modulus and
// its number of laminae of equal thickness.
#pragma once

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

}  // namespace mw
