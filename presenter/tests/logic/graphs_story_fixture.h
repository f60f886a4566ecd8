// The two-storey frame of the story shear tests: composite member codes
// and the results a story's shear and drift are computed from.
#pragma once

#include <cstdint>
#include <vector>

#include "presenter/graphs/story_shear.h"

namespace storyfix {

// Code of a member: kind part (-1 column, 0 isolator, ...), story, grid
// lines A and B, last digit.
inline std::int32_t code(int lead, int story, int a, int b, int last)
{
    const std::int32_t digits = story * 100000 + a * 1000 + b * 10 + last;
    return lead < 0 ? -(-lead * 10000000 + digits) : lead * 10000000 + digits;
}

// Three nodes on one vertical line at 0, 300 and 600 cm; member 1 from
// node 1 up to node 2 (storey 1), member 2 from node 3 down to node 2
// (storey 2); member 3 a column part of storey 4 that ends in 2 only.
// Local axes: x up, y along X, z along Y.
struct TwoStoreys {
    std::vector<float> coords{0, 0, 0, 0, 0, 300, 0, 0, 600};
    std::vector<std::int32_t> ends{1, 2, 3, 2, 1, 2};
    std::vector<float> axes;
    std::vector<std::int32_t> element_of{1, 1, 1};
    std::vector<std::int32_t> flags{1};
    std::vector<float> disp;       // one step
    std::vector<float> f1, f2, f3, f5, f6;
    std::vector<std::int32_t> codes{code(-1, 1, 1, 1, 1), code(-1, 2, 1, 1, 1), code(-1, 4, 1, 1, 2)};
    TwoStoreys()
    {
        const float m[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
        for (int k = 0; k < 3; ++k) axes.insert(axes.end(), m, m + 9);
        disp = {0, 0, 0, 1.0f, 0.5f, 0, 3.0f, 0.25f, 0};   // node 2 at 1 cm, node 3 at 3 cm in X
        for (auto* f : {&f1, &f2, &f3, &f5, &f6}) f->assign(3 * 5, 0.0f);
        f5[0] = 50.0f;    // member 1 slot 1: shear along X
        f5[5] = 20.0f;    // member 2
        f5[10] = 99.0f;   // member 3: its part ending in 2 brings no shear
        f6[0] = 7.0f;
    }
    dynview::StoryResultData data() const
    {
        dynview::StoryResultData d;
        d.node_count = static_cast<int>(coords.size() / 3);
        d.member_count = static_cast<int>(ends.size() / 2);
        d.coordinates = coords;
        d.end_nodes = ends;
        d.directions = axes;
        d.element_of = element_of;
        d.model_flag = flags;
        d.displacement = disp;
        d.f1 = f1;
        d.f2 = f2;
        d.f3 = f3;
        d.f5 = f5;
        d.f6 = f6;
        return d;
    }
};

}  // namespace storyfix
