// appkit/logic/solid_scene.h, namespace appkit
// The solid display of a structure window without OpenGL: its materials,
// light and drawing-section defaults, the material a MATERIAL_INDEX takes,
// and the parts of the scene (members, joints, walls, floors; undeformed
// before the first chunk, at the drawn step after it, with the plastic
// marks) as faces handed to a SolidEmitter. The OpenGL window sets up the
// camera, lights and blending around them (ui/solid_view.h).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/display_buffers.h"
#include "appkit/logic/solid_painters.h"
#include "display/colour_table.h"
#include "display/display_model.h"
#include "display/projection.h"

namespace appkit {

// The solid display settings of one view.
struct SolidSettings {
    dyn::disp::SolidColourTable table;    // materials, light, background, drawing sections
    int member_draw_type = 0;        // 0 normal, 1 distinguished, 2 centroid
    int draw_joints = 0;
    int show_plastic_marks = 0;
    // Word 0 the visible-only switch, word g the flag of member group g.
    std::vector<std::int32_t> group_visible_flags;
};

// The built-in table: materials, a white positional light at (1, 1, 1),
// background (0.52, 0.62, 0.62, 1), drawing sections as ResetSectionDrawSettings.
void SetDefaultMaterials(dyn::disp::SolidColourTable& t);
void SetDefaultLight(dyn::disp::SolidColourTable& t);
void ResetSectionDrawSettings(dyn::disp::SectionDrawSettings& s);
SolidSettings default_solid_settings();

// The material SetMaterialColor gives index i: the view's, or while the
// member drawing dialog draws live (`live` not null) the dialog's working
// entry for 1..12 and 100, its entry 0 for 16, 0 and any other index, and
// the view's own for 13, 14, 15.
const dyn::disp::GlMaterial& material_in_use(const dyn::disp::SolidColourTable& view, const dyn::disp::SolidColourTable* live,
                                        int index);

struct SolidScene {
    const dyn::disp::DisplayModel& model;
    const SolidSettings& settings;
    const dyn::disp::ViewParameters& view;
    dyn::disp::Point3 target{};
    float fit_scale = 0.003f;              // gl_fit_scale
    const DisplaySnapshot& step;
    float displacement_magnification = 1.0f;
    // Kind codes 1..4 of the control-device members M+1..D, [m - M - 1];
    // a member without one is drawn as a line.
    std::span<const float> device_kinds;
};

// The kind fields of the model's control-device members M+1..D, as the
// scene's device_kinds reads them (empty when the model has none).
std::span<const float> device_kinds_of(const dyn::disp::DisplayModel& model);

// gl_fit_scale of the model: (1 / p) over the largest node distance from
// the view origin along an axis.
float solid_fit_scale(const dyn::disp::DisplayModel& model, const dyn::disp::ViewParameters& view);

// The opaque pass (members and joints) and the translucent pass (walls and
// floors), undeformed while the drawn step is 0 or less.
void DrawSolidOpaque(SolidEmitter& e, const SolidScene& s);
void DrawSolidTranslucent(SolidEmitter& e, const SolidScene& s);

}  // namespace appkit
