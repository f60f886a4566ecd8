// appkit/logic/label_row.h, namespace appkit
// Labels along an axis at the places their graph fixes (a tick's value at
// its tick): each is drawn where it belongs, unless it would overlap the
// label kept before it or reach past the ends of its room, and then it is
// left out; the ticks and grid lines stay. A graph asks before drawing each
// label, in their order along the axis (either way).
#pragma once

namespace appkit {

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
