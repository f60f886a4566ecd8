/*
 * Supplies the drawings' pens and font as data: the colour scale is computed on each call and
 * returned by value, while the named pens and the font are built once and returned by reference.
 */
#include "statsolve/app/logic/drawing_pens.h"

namespace statsolve::app {

std::array<PenSpec, 101> pen_scale_101()
{
    std::array<PenSpec, 101> pens{};
    // The halves fill inward from both ends, k = 49 reaching entries 49 and 51, which leaves entry
    // 50 for white.
    for (int k = 0; k < 50; ++k) {
        const auto light = static_cast<std::uint8_t>(5 * k + 5);
        pens[static_cast<std::size_t>(k)] = {255, light, light, 1};
        pens[static_cast<std::size_t>(100 - k)] = {light, light, 255, 1};
    }
    pens[50] = {255, 255, 255, 1};
    return pens;
}

const std::array<PenSpec, NAMED_PEN_COUNT>& named_pens()
{
    // Rows follow the order of the NamedPen enumerators, so a new pen goes in at the same place in
    // both.
    static const std::array<PenSpec, NAMED_PEN_COUNT> pens = {{
        {255, 255, 255, 1},
        {255, 0, 0, 1}, {255, 0, 0, 2}, {255, 0, 0, 3},
        {255, 255, 0, 1}, {255, 255, 0, 2},
        {0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, 3}, {0, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 6},
        {0, 100, 255, 2},
        {0, 255, 150, 2},
        {0, 0, 100, 1},
        {0, 0, 220, 1},
        {0, 0, 255, 1},
        {0, 220, 0, 1},
    }};
    return pens;
}

const FontSpec& font_pgothic_48()
{
    static const FontSpec font{48, 0, 400, false, false, false, 128, 48, "ＭＳ　Ｐゴシック"};
    return font;
}

}  // namespace statsolve::app
