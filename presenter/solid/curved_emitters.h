// presenter/solid/curved_emitters.h, namespace dynview
// The faces of curved member solids: the outline repeated at S stations
// along the deflected member (station s holds points s k ... s k + k - 1 of
// a k-point outline), each outline edge (a, b) a strip joining the stations
// with one normal for the whole strip, taken from its first segment
// (P(a, 0), P(b, 0), P(a, 1)), so that a curved member costs one normal per
// edge whatever the division count. The strip reaches the emitter as one
// quad per segment, P(a, s), P(b, s), P(b, s+1), P(a, s+1), all with that
// normal. End faces are polygons with the normal of their first three
// corners; the rectangle's and circle's are left out of a blended member
// (the circle's kept where the program asks), the H, T and special
// sections always have theirs.
#pragma once

#include <cstdint>
#include <span>

#include "appkit/logic/solid_painters.h"

namespace dynview {

// The unit normal of (p1 - p0) x (p2 - p0), the zero vector for degenerate
// points (the display model's normal rule).
dyn::disp::Point3 face_normal(const dyn::disp::Point3& p0, const dyn::disp::Point3& p1, const dyn::disp::Point3& p2);

// Every emitter draws nothing when `points` holds fewer than stations x its
// points per station, or stations < 2.
void GlDrawBoxSidesCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points);
void GlDrawRectSolidCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points,
                           bool transparent);
void GlDrawPipeSidesCurved(appkit::SolidEmitter& e, std::int32_t k, std::int32_t stations, std::span<const float> points);
// k >= 5 (the end-face normals use outline points 0, 2, 4).
void GlDrawCircleSolidCurved(appkit::SolidEmitter& e, std::int32_t k, std::int32_t stations,
                             std::span<const float> points, bool transparent);
void GlDrawHSectionCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points);
void GlDrawTSectionCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points);
// k a multiple of 4.
void GlDrawSpecialSectionCurved(appkit::SolidEmitter& e, std::int32_t k, std::int32_t stations,
                                std::span<const float> points);
// One line through the station points, as thick segments.
void DrawMemberLineCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points);

// The curved emitter of a shape code (solid_outlines.h) over an outline of
// k points; a see-through solid circle keeps its end faces when
// `circle_caps` is set.
void emit_curved_member(appkit::SolidEmitter& e, int code, std::int32_t k, std::int32_t stations,
                        std::span<const float> points, bool transparent, bool circle_caps = false);

// GlDrawPipeSides  The sides of a straight pipe over 2n points: edge (0,
// n-1), then (k, k-1) for k = 1 .. n-1, each by the straight side rule
// (polygon a, b, b', a', normal of its first three), so that the normals
// point out of the pipe as those of its curved form do; no caps.
void GlDrawPipeSides(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points);

// The straight painters of a shape code over 2k points (both ends). A
// see-through (transparent) rectangle or solid circle shows its sides only,
// the circle its end faces too when `circle_caps` is set.
void emit_straight_member(appkit::SolidEmitter& e, int code, std::int32_t k, std::span<const float> points,
                          bool transparent = false, bool circle_caps = false);

}  // namespace dynview
