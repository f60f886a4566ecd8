// presenter/solid/solid_settings.h, namespace dynview
// The solid-drawing settings of a structure window as plain data: the
// colour table of the display model (light, materials by draw kind,
// background, drawing-section table) and the two scale factors that the
// colour file does not keep. A view holds a stored set; the member drawing
// dialog edits a working set, which the scenes draw from while direct
// drawing is on.
#pragma once

#include <array>
#include <cstdint>

#include "display/colour_table.h"

namespace dynview {

// Draw kinds: the material a drawer asks for. 1 ... 6 are the section shape
// codes, 100 every special section; any kind not listed draws as "その他".
inline constexpr int DRAW_KIND_OTHER = 0;
inline constexpr int DRAW_KIND_PIPE = 1, DRAW_KIND_BOX = 2, DRAW_KIND_H = 3, DRAW_KIND_RECT = 4,
                     DRAW_KIND_CIRCLE = 5, DRAW_KIND_T = 6;
inline constexpr int DRAW_KIND_JOINT = 7;
inline constexpr int DRAW_KIND_MEMBER_PLASTIC = 8;
inline constexpr int DRAW_KIND_HINGE = 9;
inline constexpr int DRAW_KIND_FLOOR = 10;
inline constexpr int DRAW_KIND_WALL = 11;
inline constexpr int DRAW_KIND_REBAR = 12;
inline constexpr int DRAW_KIND_REBAR_YIELD = 13;
inline constexpr int DRAW_KIND_CONCRETE_CRUSH = 14;
inline constexpr int DRAW_KIND_YIELD_AND_CRUSH = 15;
inline constexpr int DRAW_KIND_WALL_OPENING = 16;
inline constexpr int DRAW_KIND_SPECIAL = 100;

struct SolidDrawSettings {
    dyn::disp::SolidColourTable table;   // light, materials, background, drawing sections
    float section_scale = 1.0f;          // on section outlines
    float rebar_scale = 1.0f;            // on reinforcing bars and items
};

// The defaults of a new view: the materials and light of the solid display,
// background (0.52, 0.62, 0.62, 1), the drawing-section table reset, both
// scales 1.
SolidDrawSettings default_draw_settings();

// The draw kind a table entry stands for: the kind itself for 1 ... 16 and
// 100, DRAW_KIND_OTHER for any other value.
int material_kind(int draw_kind);

// SetMemberDrawMaterial's choice: the material of `draw_kind` from the
// working set while `direct_drawing` is 1, else from the stored set.
const dyn::disp::GlMaterial& member_draw_material(const SolidDrawSettings& stored, const SolidDrawSettings& working,
                                                  int direct_drawing, int draw_kind);
// The same over the two colour tables: the working table while the member
// drawing dialog draws live (`working` not null), for every draw kind.
const dyn::disp::GlMaterial& member_draw_material(const dyn::disp::SolidColourTable& stored,
                                                  const dyn::disp::SolidColourTable* working, int draw_kind);

// The settings set a scene draws from (light, scales, background).
const SolidDrawSettings& settings_in_use(const SolidDrawSettings& stored, const SolidDrawSettings& working,
                                         int direct_drawing);

// The draw kind of a plastic hinge state: 1 member plastic, 2 hinge,
// 3 and 13 yield and crush, 11 bar yield, 12 concrete crush; 0 or below
// none (-1). Any other positive state is a plastic state the table does
// not name: it takes the member-plastic material, so that its mark never
// inherits the colour of whatever was drawn before it.
int hinge_state_kind(std::int32_t state);

// Whether the material table names plastic state `state` (1 ... 3,
// 11 ... 13).
inline bool hinge_state_named(std::int32_t state) { return (state >= 1 && state <= 3) || (state >= 11 && state <= 13); }

// Hinge positions of a class (2, 4, 3, 5); 0 outside 1 ... 4.
int hinge_position_count(int hinge_class);

}  // namespace dynview
