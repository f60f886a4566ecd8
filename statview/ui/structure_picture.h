// statview/ui/structure_picture.h, namespace statview
// The pictures of a structure window on the screen and on paper: the
// displacements of the clock's load step, the buckling mode swinging with
// the clock, the undeformed structure and the option window, drawn by the
// pictures of statview/frame over a scene of the program's stores and the
// window's choices. A printed structure window is a page of its own: the
// page furniture, the picture's title and text block, and the picture in
// its print frame. The solid pictures show the wireframe until they have
// their own.
#pragma once

#include <vector>

#include "display/projection.h"
#include "appkit/logic/canvas.h"
#include "presenter/frame/print_frame.h"
#include "platform/ui/dc.h"
#include "statview/frame/structure_scene.h"
#include "statview/shell/window_dispatch.h"

namespace statview {

struct Program;
class CDynviewView;
class CMainFrame;

// What the structure pictures of every window share: the background switch
// of "Change of Window Color" and the projected nodes of the last picture.
// A curved member takes the divisions and station tables of the solid
// display (32853), one count for wire and solid.
struct StructurePictures {
    int grey_background = 0;
    std::vector<float> xy;
};

// The magnifications of displacements and buckling modes (and of
// accelerations and velocities) that the case's perspective control data
// give replace the starting ones; a magnification the case leaves 0 stays.
void take_case_magnifications(Program& p);

// The window's choices as the pictures read them.
WindowChoice window_choice(const Program& p, const CDynviewView& v);

// The furniture of a printed page of Statview (outer frame, title band
// with the case title, the program's title and the date, the comment box)
// on the printable area `area`; returns the layout the print forms write
// into, with the print settings' colours and line widths. `colour` marks
// the logo square red.
// The page of a window showing solids: the page head and the title of its
// scene, then the surface's picture for paper in the print frame.
void print_solid_page(Program& p, CDynviewView& v, ui::DC& page, const ui::Rect& area);

dynview::PrintPageLayout draw_page(const Program& p, appkit::Canvas& c, const ui::Rect& area, bool colour);

// Paints `picture` and keeps what it shows as the window's shown picture.
void paint_structure(Program& p, CDynviewView& v, ui::DC& dc, Picture picture);
// The mark of a pick, drawn at once over the picture on the screen: the
// picked member (or, `node_flag` set, the picked node) where the picture
// drew it. The picture itself, its step and its label stay as they are.
void paint_pick_mark(Program& p, CDynviewView& v, int member, int node, int node_flag);
// The window's picture painted again at once, with the members as lines
// and a circle on every node of the node memory where the picture drew it
// (CDynviewView::DrawNodeMarks), so that a right click of the node memory
// input shows what the memory holds.
void paint_node_marks(Program& p, CDynviewView& v);
// The printed page of a structure window on `page`, whose printable area
// is `area`.
void print_structure(Program& p, CDynviewView& v, ui::DC& page, const ui::Rect& area, Picture picture);

// The screenshot scenarios of the structure pictures: a structure window at
// its first and last load steps and its printed page; on a case with
// buckling modes, the first mode's window and its page.
void add_picture_screenshots(Program& p, CMainFrame& frame);

// The case's default view of a window of width x height pixels.
dyn::disp::ViewParameters default_view(const Program& p, int width, int height);

}  // namespace statview
