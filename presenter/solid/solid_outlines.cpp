/*
 * Builds the outline of a member's section at draw scale as a run of points, three floats each,
 * with the count in n. MEMBER_OUTLINE picks the builder by shape code; the pipe and H builders are
 * here and the others come from dyn::disp. When a builder leaves n at 0, a single point takes the
 * outline's place, which member_draw_kind reads as a line.
 */
#include "presenter/solid/solid_outlines.h"

#include <cmath>

namespace dynview {

namespace {

// Words missing from a short record read as 0, so the dimension concerned vanishes.
float word(std::span<const float> r, std::size_t k) { return k < r.size() ? r[k] : 0.0f; }

float end_offset(float h, int draw_type) { return draw_type == dyn::disp::DRAW_CENTROID ? -0.0f : -h; }

}  // namespace

void PIPE_RING_POINTS(int& n, std::span<float> points, const float& s, std::span<const float> record,
                      const int& draw_type, const float& rebar_scale)
{
    n = 0;
    if (points.size() < 3 * 36) return;
    // Words 3 and 4 together make a diameter: 0.5 and 0.1 with both scales 1 give the radius 0.3.
    const float r = 0.5f * s * (word(record, 3) + word(record, 4) * rebar_scale);
    const float e = end_offset(r, draw_type);
    for (std::size_t k = 0; k < 36; ++k) {
        const float a = static_cast<float>(k) * dyn::disp::TEN_DEGREES;
        points[3 * k] = e;
        points[3 * k + 1] = r * std::sin(a);
        points[3 * k + 2] = r * std::cos(a);
    }
    n = 36;
}

void H_OUTLINE_POINTS(int& n, std::span<float> points, const float& s, std::span<const float> record,
                      const int& draw_type)
{
    n = 0;
    if (points.size() < 3 * 12) return;
    // With words 5 ... 8 of 0.3, 0.6, 0.02, 0.03 and s = 1: b = 0.15, h = 0.3, w = 0.01, g = 0.27.
    const float b = 0.5f * s * word(record, 5), h = 0.5f * s * word(record, 6);
    const float w = 0.5f * s * word(record, 7), g = h - s * word(record, 8);
    // Three separate rectangles of four points, upper flange, web and lower flange, not one
    // contour.
    const float yz[12][2] = {{b, h},  {b, g},   {-b, g},   {-b, h},  {w, g},   {w, -g},
                             {-w, -g}, {-w, g}, {b, -g},   {b, -h},  {-b, -h}, {-b, -g}};
    const float e = end_offset(h, draw_type);
    for (std::size_t k = 0; k < 12; ++k) {
        points[3 * k] = e;
        points[3 * k + 1] = yz[k][0];
        points[3 * k + 2] = yz[k][1];
    }
    n = 12;
}

void MEMBER_OUTLINE(int& n, std::span<float> points, const int& code, std::span<const float> record,
                    const float& s, const int& draw_type, const float& rebar_scale, const SpecialSections& specials)
{
    using namespace dyn::disp;
    n = 0;
    switch (code) {
    case SHAPE_PIPE: PIPE_RING_POINTS(n, points, s, record, draw_type, rebar_scale); break;
    case SHAPE_BOX_TUBE: OUTLINE_BOX_TUBE(n, points, s, record, draw_type); break;
    case SHAPE_H: H_OUTLINE_POINTS(n, points, s, record, draw_type); break;
    case SHAPE_RECTANGLE: OUTLINE_BOX(n, points, s, record, draw_type); break;
    case SHAPE_CIRCLE: OUTLINE_CYLINDER(n, points, s, record, draw_type); break;
    case SHAPE_T: OUTLINE_T(n, points, s, record, draw_type); break;
    default: {
        const int special = special_section_of(code);
        if (special >= 0 && static_cast<std::size_t>(special) < specials.headers.size())
            OUTLINE_SPECIAL(n, points, s, record, draw_type, specials.headers[static_cast<std::size_t>(special)], 0,
                            specials.parts);
    }
    }
    if (n < 1 && points.size() >= 3) OUTLINE_POINT(n, points);
}

}  // namespace dynview
