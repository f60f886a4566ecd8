// appkit/logic/solid_painters.h, namespace appkit
// The face painters of the solid display: each joins given solid points
// (three floats each, already in eye-near coordinates) into faces in a fixed
// order, one normal per face from three of its points, and hands them to a
// SolidEmitter. The OpenGL window's emitter turns a face into one polygon
// (ui/solid_view.cpp); the tests record them.
//
// Point lists of an extruded section of n outline points: 0..n-1 the outline
// at the first end, n..2n-1 the same outline at the second end.
#pragma once

#include <array>
#include <span>

#include "display/geometry_types.h"

namespace appkit {

class SolidEmitter {
public:
    virtual ~SolidEmitter() = default;
    // SetMaterialColor of MATERIAL_INDEX `index` for the faces that follow.
    virtual void material(int index) = 0;
    // One polygon with its normal, vertices in order.
    virtual void face(const dyn::disp::Point3& normal, std::span<const dyn::disp::Point3> vertices) = 0;
    // A band of side faces as one triangle strip, one normal for the band:
    // vertices a0, b0, a1, b1, ... joining edge (a, b) along the stations.
    // An emitter without strips takes the band as its quads a_s, b_s,
    // b_s+1, a_s+1, each with that normal.
    virtual void strip(const dyn::disp::Point3& normal, std::span<const dyn::disp::Point3> vertices);
    // A member drawn as a line, three times the thinnest line width.
    virtual void thick_line(const dyn::disp::Point3& a, const dyn::disp::Point3& b) = 0;
    // A joint sphere of 16 slices and stacks.
    virtual void sphere(const dyn::disp::Point3& centre, float radius) = 0;
};

// Each painter reads `count` (where it takes one) and the points; a list
// shorter than the painter needs draws nothing.
void DrawSolidPipe(SolidEmitter& e, int n, std::span<const float> points);
void DrawSolidBoxTube(SolidEmitter& e, std::span<const float> points);
void DrawSolidHSection(SolidEmitter& e, std::span<const float> points);
void DrawSolidBox(SolidEmitter& e, std::span<const float> points);
void DrawSolidCylinder(SolidEmitter& e, int n, std::span<const float> points);
void DrawSolidTSection(SolidEmitter& e, std::span<const float> points);
void DrawSolidSpecialSection(SolidEmitter& e, int n, std::span<const float> points);
void DrawMemberLine(SolidEmitter& e, std::span<const float> points);
void DrawFloorSlab(SolidEmitter& e, int a, std::span<const float> points);
void DrawPanelQuadPairStrip(SolidEmitter& e, std::span<const float> points);
void DrawPanelQuadTriangle(SolidEmitter& e, std::span<const float> points);
void DrawPanelQuadPair(SolidEmitter& e, std::span<const float> points);
void DrawPanelTrianglePair(SolidEmitter& e, std::span<const float> points);
// The inner parts of see-through members and wall openings (the model
// builder's): DrawPlateQuads, for each group of four points b below a, the
// four sides (b+k, b+k+1, a+b+k+1, a+b+k), k = 0..3, wrapping in the group;
// DrawBarPrisms the same with groups of eight (octagonal prisms);
// DrawWallOpening the face (0, 1, 3, 2) twice, seen from both sides.
void DrawPlateQuads(SolidEmitter& e, int a, std::span<const float> points);
void DrawBarPrisms(SolidEmitter& e, int a, std::span<const float> points);
void DrawWallOpening(SolidEmitter& e, std::span<const float> points);

}  // namespace appkit
