// appkit/logic/label_row.h, namespace appkit
// Labels along an axis at the places their graph fixes (a tick's value at
// its tick): each is drawn where it belongs, unless it would overlap the
// label kept before it or reach past the ends of its room, and then it is
// left out; the ticks and grid lines stay. A graph asks before drawing each
// label, in their order along the axis (either way).
#pragma once

#include <string_view>

namespace appkit {

// The box the characters of a label drawn from (x, y) take in a font of
// fixed pitch, `char_width` pixels a byte (a CP932 character of two bytes
// is twice as wide) and `height` tall; its blanks at either end take no
// room. Empty (left == right) for a label of blanks.
struct LabelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool inside(int l, int t, int r, int b) const { return left >= l && top >= t && right <= r && bottom <= b; }
};
inline LabelBox label_box(int x, int y, std::string_view text, int char_width, int height)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {x, y, x, y + height};
    const std::size_t last = text.find_last_not_of(' ');
    return {x + int(first) * char_width, y, x + int(last + 1) * char_width, y + height};
}

class LabelRow {
public:
    // The room [low, high) the labels may take along the axis, in pixels,
    // and the least blank between two of them.
    LabelRow(int low, int high, int gap = 0) : low_(low), high_(high), gap_(gap) {}
    // True, and the label kept, when [from, to) lies in the room and clear
    // of the last label kept by the gap; false, and nothing kept, when not.
    bool take(int from, int to)
    {
        if (to < from) {
            const int t = to;
            to = from;
            from = t;
        }
        if (from < low_ || to > high_) return false;
        if (kept_ && from < last_to_ + gap_ && last_from_ < to + gap_) return false;
        kept_ = true;
        last_from_ = from;
        last_to_ = to;
        return true;
    }

private:
    int low_, high_, gap_;
    bool kept_ = false;
    int last_from_ = 0, last_to_ = 0;
};

}  // namespace appkit
