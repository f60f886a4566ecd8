// presenter/solid/solid_outlines.h, namespace dynview
// The section outline of a solid member by its shape code, in the section
// plane (e, y, z): y and z scaled by the section scale, e = -h (the end
// reach of the shape) or -0.0 for the centroid drawing. The display model's
// outline routines serve the box tube, rectangle, solid circle, T-beam,
// special section and line; the pipe ring and the H section are drawn here
// (the pipe's radius takes the second term magnified by the rebar scale,
// and the H's flanges are boxes of the full flange width).
//
// Shape codes: 1 pipe (36 points), 2 box tube (4), 3 H (12), 4 rectangle
// (4), 5 solid circle (36), 6 T-beam (8), above 100 special section (4 per
// part), anything else a line (1 point).
#pragma once

#include <cstdint>
#include <span>

#include "display/solid_points.h"

namespace dynview {

inline constexpr int SHAPE_PIPE = 1, SHAPE_BOX_TUBE = 2, SHAPE_H = 3, SHAPE_RECTANGLE = 4, SHAPE_CIRCLE = 5,
                     SHAPE_T = 6;

// PIPE_RING_POINTS  36 points, r = 0.5 s (d3 + d4 f); point k at angle
// k 10 degrees: (e, r sin, r cos), e = -r. Nothing (n = 0) when 36 points
// do not fit.
void PIPE_RING_POINTS(int& n, std::span<float> points, const float& s, std::span<const float> record,
                      const int& draw_type, const float& rebar_scale);

// H_OUTLINE_POINTS  12 points, three boxes: upper flange, web, lower flange,
// b = 0.5 s B, h = 0.5 s D, w = 0.5 s tw, g = h - s tf (values 5 ... 8).
void H_OUTLINE_POINTS(int& n, std::span<float> points, const float& s, std::span<const float> record,
                      const int& draw_type);

// The special sections of the model, for codes above 100.
struct SpecialSections {
    std::span<const dyn::disp::SpecialSectionHeader> headers;
    std::span<const dyn::disp::SpecialSectionPart> parts;
};

// MEMBER_OUTLINE  The outline of shape `code` from `record` (a section
// record or a drawing-section row). A special code without its section, or
// an outline that does not fit `points`, gives the line's single point, so
// that the member is still drawn.
void MEMBER_OUTLINE(int& n, std::span<float> points, const int& code, std::span<const float> record,
                    const float& s, const int& draw_type, const float& rebar_scale, const SpecialSections& specials);

}  // namespace dynview
