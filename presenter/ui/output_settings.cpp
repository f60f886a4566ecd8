// presenter/ui/output_settings.cpp, namespace dynview
#include "presenter/ui/output_settings.h"

namespace dynview {

// Derives every pen width from the two line widths: with both at 3, black becomes 4, 5, 6, 7, 8
// and graph pen 15 becomes 5.
PrintPenWidths PenWidthsFor(int members, int other)
{
    PrintPenWidths w;
    w.black = {members + 1, members + 2, other + 3, other + 4, other + 5};
    w.colour_scale = members;
    for (std::size_t k = 0; k < w.graph.size(); ++k) {
        const int pen = int(k) + 1;
        w.graph[k] = pen >= 2 && pen <= 9 ? other + 1 : pen == 15 ? other + 2 : other;
    }
    return w;
}

}  // namespace dynview
