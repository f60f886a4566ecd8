// modelwork/sections/wood_sections.cpp, namespace mw
#include "modelwork/sections/wood_sections.h"

#include "modelwork/sections/torsion.h"

#include <cstddef>

namespace mw {

bool wood_section_values(double b, double d, const std::vector<WoodBlock>& blocks, WoodSectionValues& out)
{
    if (!(b > 0) || !(d > 0) || blocks.empty() || blocks.size() > std::size_t(MAX_WOOD_BLOCKS)) return false;
    int total = 0;
    for (const WoodBlock& k : blocks) {
        if (k.laminae < 1) return false;
        total += k.laminae;
    }
    WoodSectionValues v;
    v.area = float(d * b);
    v.iy = float(d * d * d * b / 12);
    v.iz = float(b * b * b * d / 12);
    v.torsion = float(RectTorsionConstant(b, d));
    v.shear = v.area / 1.2f;
    if (blocks.size() == 1) {
        v.e01 = blocks[0].modulus;
    } else {
        // Each lamina about the section's mid-depth, in single precision.
        const float bf = float(b), t = float(d) / float(total);
        float ei = 0;
        int above = 0;
        for (const WoodBlock& k : blocks) {
            for (int w = 0; w < k.laminae; ++w) {
                const float y = float(d) / 2 - t / 2 - t * float(above) - float(w) * t;
                ei += k.modulus * (bf * t * y * y + bf * t * t * t / 12);
            }
            above += k.laminae;
        }
        v.e01 = 0.95f * ei / float(d * d * d * b / 12);
    }
    v.e02 = v.e01 / 15;
    out = v;
    return true;
}

}  // namespace mw
