// casehub/fibre_section_file.h, namespace casehub
// The layout of the fibre section file that every reader of it needs,
// whichever program reads it: how many values stand on the extra line that
// follows a component line.
#pragma once

#include <cstdint>

namespace casehub {

// FIBRE_EXTRA_VALUES  The values on a component's extra line, by the
// component's material code, the section's eighth header value and the
// component's ninth value; 0 when the component has no extra line.
constexpr int FIBRE_EXTRA_VALUES(std::int32_t code, double section_8, double ninth)
{
    switch (code) {
    case 2: case 6: return 2;
    case 3: return section_8 != 0.0 ? 6 : 5;
    case 4: return 4;
    case 7: return 5;
    case 8: return 9;
    case 16: return section_8 != 0.0 ? 8 : 7;
    case 32: return 1;
    case 34: return ninth != 0.0 ? 3 : 0;
    default: return (code >= 51 && code <= 102) || code >= 111 ? 2 : 0;
    }
}

}  // namespace casehub
