// builderkit/app/logic/section_mesh.h, namespace sm::app
// The section window's 3-D picture (subkind 3): the loaded section as a
// prism along the member seen through the window's own projection, its
// front face moved by the section's deformation of a step, and one stress
// arrow per fibre in the pen of the fibre's colour index. The prism and
// the arrows are the section windows' common ones (appkit/section_mesh.h);
// what is the builder's own is the cell set-up of its four shapes, the
// colour index against one reference and that nothing is shifted by the
// window's origin.
#pragma once

#include <array>

#include "appkit/logic/canvas.h"
#include "builderkit/app/logic/section_window.h"

namespace sm::app {

// CSection::BuildFibreCells  The prism of the loaded section by its shape
// (section value 1): 1 pipe, the ring points of PIPE_FIBRE_CELLS_SM (D value
// 3, t value 4, one sector per fibre in `subdivisions` cells) with their
// ring and longitudinal edges, 2 P cells' count the ring size and P twice
// it; 2 box tube, the 8 outline points and 24 edges on values 5 .. 8; 3
// H-shape, 12 points and 36 edges on values 5 .. 8 (cells' count 6, P 12);
// 4 rectangle, the 4 corners (value 6 wide, value 7 deep) and the bars,
// the fibres after the value 3 x value 4 concrete cells, value 5 of them.
// The half length is half of value 3 (pipe), value 6 (box tube, H) or
// value 7 (rectangle). Any other shape leaves no prism (P = 0).
void BuildFibreCells(SectionWindowData& w);

// The mesh pictures' projection: looking along the start-up view's line of
// sight (target - eye; (1, -1, 0.6) when the two coincide) from far away,
// at the scale at which the prism fills the window's shorter side `side`
// (appkit::prism_fit_scale).
void SetSectionView(SectionWindowData& w, const std::array<float, 3>& eye, const std::array<float, 3>& target,
                    int side);

// CSection::DrawFibreMeshByShape  The undeformed prism in the client area
// of width x height (the window rectangle 0, 0, width, height): its
// outline edges in RGB(0, 100, 100), the cells' own in white
// (CSection::DrawFibreMesh). Nothing for a section without a prism.
void DrawFibreMeshByShape(appkit::Canvas& c, const SectionWindowData& w, int width, int height);

// CSection::DrawFibreMeshByShapeAtTime  The prism at time t: step
// k = step_at_time(t); the front face moved by the step's three section
// values times the displacement scale (undeformed for a step before the
// first or past the history), then per fibre i with a value v at step k
// the arrow of CSection::DrawArrow at base x = h/2 + dx - dz x_i + dy y_i
// in the pen of STRESS_COLOUR_INDEX_SM(reference_i, v) from the 101 stress
// pens; last "Time:[%6.2f]sec.  " in white at (20, height - 20).
void DrawFibreMeshByShapeAtTime(appkit::Canvas& c, const SectionWindowData& w, int width, int height, float t);

// CSection::DrawArrow  The arrow of value v on fibre (x, y) from `base`
// along the member (appkit::stress_arrow with the window's arrow scale),
// projected through the window's view into the window rectangle
// 0, 0, width, height and drawn in the current pen: the shaft and two
// head lines. Nothing for v = 0.
void DrawArrow(appkit::Canvas& c, const SectionWindowData& w, float v, float base, float x, float y, int width,
               int height);

}  // namespace sm::app
