// statsolve/app/logic/solid_scene.h, namespace statsolve::app
// The solid scene of Statsolve's structure window: the kit's scene
// (appkit/logic/solid_scene.h: members, joints, walls and slabs, undeformed
// before the first load step and displaced after it, with the hinge marks)
// under Statsolve's rules for a member's solid, the form of its section
// drawing dialog and the caption over the picture.
#pragma once

#include <string>

#include "appkit/logic/member_draw_settings.h"
#include "appkit/logic/solid_scene.h"
#include "appkit/logic/structure_drawing.h"
#include "display/static_display_model.h"

namespace statsolve::app {

// A member whose fibre section names no solid takes its element's own
// member section (shape 1..5 with its sizes) before the drawing-section row
// of its model type; its hinge-mark pieces are lines, only a fibre-section
// solid has marks of its own shape; row shape 4 ("その他") is a line.
appkit::SolidShapeRules solid_shape_rules();

// Dialog 231 as Statsolve offers it: member models 0..6 (rows 0..6 of the
// table; 7..9 unused) and the shapes pipe, square pipe, H, rectangle and
// "その他" (index 4).
appkit::SectionForm section_form();

// The scene of the drawn load step; `step.drawn_step` above 0 draws the
// displaced geometry (node displacements, all three components, and the
// plastic states, 5 per member). The wall panels are the members whose
// member_extra (element_display) word 1 is 1. Statsolve's model has no
// control-device members.
appkit::SolidScene solid_scene(const dyn::disp::StaticDisplayModel& model, const appkit::SolidSettings& settings,
                               const dyn::disp::ViewParameters& view, const dyn::disp::Point3& target,
                               float fit_scale, const appkit::DisplaySnapshot& step, float displacement_magnification);

// The settings a solid window draws with: its own solid settings, with the
// hinge-marks setting and the member filter (the visible-only switch and
// the group flags) of the window's presentation, which the solid shows as
// the wireframe does. The caller keeps them while the scene draws.
appkit::SolidSettings scene_settings(const appkit::SolidSettings& solid,
                                     const appkit::PresentationSettings& presentation);

// PaintSolidWindow's caption at (10, 10): "Load No. : %5d " of the drawn
// load step.
std::string solid_caption(int drawn_step);

}  // namespace statsolve::app
