// appkit/logic/solid_scene.h, namespace appkit
// The solid display of a structure window without OpenGL: its materials,
// light and drawing-section defaults, the material a MATERIAL_INDEX takes,
// and the parts of the scene (members, joints, walls, floors; undeformed
// before the first chunk, at the drawn step after it, with the plastic
// marks) as faces handed to a SolidEmitter. The OpenGL window sets up the
// camera, lights and blending around them (ui/solid_view.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/display_buffers.h"
#include "appkit/logic/member_draw_settings.h"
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

// How a program resolves a member's solid beyond its fibre section. The
// defaults draw as the dynamic program does; a static program takes its
// element's own member section first and draws hinge-mark pieces in the
// member's shape only where that comes from the fibre section.
struct SolidShapeRules {
    // The element's member section (FL_member_danmen shape 1..5 with its own
    // sizes) before the drawing-section row of its model type.
    bool element_section_first = false;
    // Hinge-mark pieces of a member whose solid does not come from its fibre
    // section are lines.
    bool fibre_shaped_marks_only = false;
    // The drawing-section rows' shape indices: `other` draws a line.
    SectionShapes row_shapes{};
};

// The outline record (word 0 the shape code) of a member section: word k
// of the record is word k + 6 of FL_member_danmen, where the start-up
// parse puts a pipe's diameter (3), a tube's or an H's width and depth
// (5, 6), an H's web and flange (7, 8), a rectangle's width and depth
// (6, 7) and a solid circle's radius (6).
std::array<float, 12> member_section_record(const dyn::disp::MemberSection& section);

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
    SolidShapeRules rules{};
};

// What a member is drawn as: the painter shape `m` (1..6, 100 a special
// section, else a line) and the section record its outline reads (word 0
// the shape code), from its fibre section, its element's own member section
// (by the rules) or the drawing-section row of its model type or device.
struct MemberSolidShape {
    int m = 0;
    std::span<const float> record;      // words from the shape word on
    int special = -1;                   // special section number for m = 100
    bool own = false;                   // the record is `words` (an element's member section)
    std::array<float, 12> words{};
    bool fibre = false;                 // the shape comes from the fibre section
    std::span<const float> words_in_use() const { return own ? std::span<const float>(words) : record; }
};
// Member i (1-based) of element `element` (0 none).
MemberSolidShape member_solid_shape(const SolidScene& s, int i, int element);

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
