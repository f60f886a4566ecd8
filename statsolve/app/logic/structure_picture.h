// statsolve/app/logic/structure_picture.h, namespace statsolve::app
// The structure window's wireframe picture of a load step with the member
// result graphics over it, decided against a Canvas; the window strokes it
// through a memory bitmap.
//
// The picture is the kit's structure drawing (background, the nodes moved
// by the displacement magnification, coloured members, plastic state
// marks, the circles of the member ratios) with what the static program
// draws its own way: the plain members in FRAME_PEN, the moment and shear
// diagrams in its own green, the nodal-force arrows ten times as long per
// unit of the arrow size, no circles of graph modes 8 and 9 (its dialog
// offers them disabled), and the load step as the caption.
//
// Graph modes (StructureDisplaySettings::graph_kind): 0 nothing; 1 plastic
// function circles; 2 the N/Np circle at the middle; 3, 4 My/Mpy, Mz/Mpz
// circles; 5 both moment diagrams, 6 the one about local y, 7 about local z;
// 10 both shear diagrams, 11 from the moments about local y, 12 about local
// z. Arrow mode 1 draws the nodal forces.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/display_buffers.h"
#include "appkit/logic/structure_drawing.h"
#include "statsolve/app/logic/display_buffers.h"

namespace statsolve::app {

// StructureDisplaySettings: what one structure window shows, edited by the
// structure presentation dialog. One type for the kit's drawing and both
// programs' dialogs; the static program leaves the displacement kind, the
// mass, support and axis marks at 0 (it has no such choices).
using StructureDisplaySettings = appkit::PresentationSettings;

// Pens of the static picture's own.
// The deformed frame in one colour: white, the pen of the undeformed
// picture the window shows before the first step, so that the frame keeps
// its colour when the first chunk lands and stands out on the window's
// dark ground (20, 20, 22). A dark blue pen there (0, 0, 200) is all but
// invisible.
inline constexpr ui::Colour FRAME_PEN = ui::rgb(255, 255, 255);
inline constexpr ui::Colour DIAGRAM_GREEN = ui::rgb(0, 220, 0);
inline constexpr ui::Colour SHEAR_BLUE = ui::rgb(0, 0, 255);

// What one structure window's picture is drawn from. The MemberResultArrays
// are the shown set's ratio (plastic function), n (axial force), my, mz and
// state, five values per member at its element's section points; `disp`
// and `force` the nodal displacements and forces, three per node. An array
// not switched on draws as zeros.
struct StructurePicture {
    const dyn::disp::DisplayModel& model;   // the static display model
    const dyn::disp::ViewParameters& view;
    int width = 0, height = 0;              // client size, pixels
    const StructureDisplaySettings& settings;
    const DisplayArrays& arrays;            // RunVariables::displays.shown()
    std::int32_t drawn_step = 0;            // DRAWN_STEP
    float displacement_magnification = 1.0f;
    appkit::WindowMagnifications magnifications;   // circle, moment, shear, arrow of dialog 145
};

// The wireframe window's paint: the deformed picture of the drawn step once
// a step is drawn (DrawStructureWireframe), the kit's undeformed quick
// picture before.
void PaintStructureWindow(appkit::Canvas& c, const StructurePicture& picture);

// CStatsolveView::DrawStructureWireframe: background, members moved by the
// displacements of the drawn step, hinge marks when chosen, the member
// result graphics when a graph or arrow mode is chosen, then the caption
// load_caption(drawn step) at (10, 10), black on white.
void DrawStructureWireframe(appkit::Canvas& c, const StructurePicture& picture);

// CStatsolveView::DrawMemberResultGraphics: the graph mode's circles or
// diagrams on every member that passes the member filter, then the nodal
// forces of arrow mode 1 (yellow on a coloured picture, else red); nothing
// before load step 1. `node_screen`: the projected nodes of this picture,
// 2 floats per node.
void DrawMemberResultGraphics(appkit::Canvas& c, const StructurePicture& picture,
                              std::span<const float> node_screen);

// The projected nodes of the drawn step (2 floats per node), as the
// wireframe places them.
std::vector<float> project_step_nodes(const StructurePicture& picture);

// "Load No. : %5d " of the drawn step: right-aligned in five characters and
// one blank, wider above 99999.
std::string load_caption(std::int32_t drawn_step);

}  // namespace statsolve::app
