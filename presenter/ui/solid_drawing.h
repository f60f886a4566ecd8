// presenter/ui/solid_drawing.h, namespace dynview
// The solids of a gathered frame on the OpenGL surface of a structure
// window, as both presenters draw them at each paint of their solid view.
#pragma once

#include "presenter/solid/solid_frame.h"
#include "presenter/solid/solid_settings.h"

namespace dynview {

// Whether an OpenGL context of the solid windows' format can be had here,
// tried once per process on a surface of its own: where none can (no GL
// driver, a platform without OpenGL), a solid window would have nothing to
// draw into, so the solid command says so instead (solids_unavailable_text)
// and the program goes on with its line pictures.
bool solids_available();
const char* solids_unavailable_text();

// A gathered frame drawn with its context current: members and joints
// (blended while see-through, their fibre cells and bars coloured by
// stress), then walls and floors always blended; in the materials of
// `stored`, or of the member drawing dialog's `live` table while it draws.
void draw_solid_frame(SolidFrame& frame, const dyn::disp::SolidColourTable& stored,
                      const dyn::disp::SolidColourTable* live, bool transparent);

}  // namespace dynview
