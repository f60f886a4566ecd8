// modelwork/app/ui/sections/material_catalogue.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/material_catalogue.h"

#include <algorithm>

#include "modelwork/sections/steel_sections.h"

namespace mw::secdlg {

// Builds a temporary fibre section from the size's dimensions just to read the defaults in its
// header; each catalogue value above zero then replaces its own default independently.
SteelFibreStart steel_fibre_start(int shape, const SteelSize& size)
{
    // Indexed by the shape code, so the order must stay pipe, box, H.
    static const SteelShape shapes[3] = {SteelShape::pipe, SteelShape::box, SteelShape::h_shape};
    const SteelFibreSection own = steel_fibre_section(shapes[std::clamp(shape, 0, 2)], size.h, size.b, size.tw, size.tf, 0, 0);
    const float* f = own.header.values;
    const bool pipe = shape == 0;
    SteelFibreStart out;
    out.rule = size.rule > 0 ? size.rule : f[2];
    // The default sits in slot 0 for a pipe, slot 3 otherwise; the cast drops any fraction.
    out.divisions1 = int(size.divisions1 > 0 ? size.divisions1 : pipe ? f[0] : f[3]);
    // A pipe gets 0 even when the catalogue gives a second count.
    out.divisions2 = pipe ? 0 : int(size.divisions2 > 0 ? size.divisions2 : f[4]);
    return out;
}

}  // namespace mw::secdlg
