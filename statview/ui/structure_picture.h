// statview/ui/structure_picture.h, namespace statview
// The wireframe pictures of a structure window: the undeformed structure,
// the structure turned by the clock, the displacements of the current load
// step and the buckling mode, drawn with the kit's structure drawing. The
// solid pictures show the wireframe until they have their own.
#pragma once

#include "display/projection.h"
#include "platform/ui/dc.h"
#include "statview/shell/window_dispatch.h"

namespace statview {

struct Program;
class CDynviewView;

void paint_structure(Program& p, CDynviewView& v, ui::DC& dc, Picture picture);
// The same picture on paper: the window's picture at its client size, dark
// on white, laid in `area` of the page.
void print_structure(Program& p, CDynviewView& v, ui::DC& page, const ui::Rect& area, Picture picture);

// The case's default view of a window of width x height pixels.
dyn::disp::ViewParameters default_view(const Program& p, int width, int height);

}  // namespace statview
