// modelwork/solid/solid_settings.h, namespace mw
// The solid drawing settings of a perspective window: the light, the
// eighteen material slots, the background and the section shape table of
// the solid scene, kept in the shared colour table of the display so that
// the drawing-data file is the one every program of the suite reads; and
// the fields of the window that say how the scene is drawn.
//
// Material slots and the material codes of the drawing: the builder numbers
// its slots 1..18 in the order the file holds them; the table addresses the
// same slot by the display's material index, so the slot of code k is
//   code 1..4 -> index 1..4 (pipe, square pipe, H, rectangle),
//   5 -> 5 (solid circle), 6 -> 6 (T-beam), 8 -> 7 (joint), 9 -> 10 (floor),
//   10 -> 11 (wall), 11 -> 12 (inner parts), 16 -> 16 (wall opening),
//   100 -> 100 (arbitrary special section), any other code -> 0 ("その他").
#pragma once

#include <array>

#include "display/colour_table.h"
#include "display/geometry_types.h"

namespace mw {

// The display's material index of a drawing material code.
int material_index_of_code(int code);

// The member viewer's material kinds 0..12 (鋼管, 角型鋼管, H型鋼, 矩形,
// 丸柱, T型はり, 床, 壁, 任意型特殊断面, その他, 接合部, 鉄筋, 壁開口部):
// the material index each edits; 0 for any other kind.
int viewer_kind_index(int kind);

// The settings a perspective window draws its solids with.
struct SolidDrawSettings {
    dyn::disp::SolidColourTable colours;   // light, slots, background, section shapes
    float section_draw_scale = 1.0f;       // "断面描画倍率"
};

// Start values: the materials, the white positional light at (1, 1, 1),
// the background (0.52, 0.62, 0.62, 1) and the section shape table (rows
// 1-7 pipes of diameter 20, rows 8-10 square pipes 10 x 20, the joint row a
// sphere of radius 30).
SolidDrawSettings default_solid_draw_settings();
// ResetSectionShapeTable: the section shape table alone to its start values.
void reset_section_shape_table(dyn::disp::SectionDrawSettings& t);

// The member viewer's working copy holds the light, the background and
// slots 1..15; slots 16..18 stay the window's.
void copy_viewer_colours(const dyn::disp::SolidColourTable& from, dyn::disp::SolidColourTable& to);

// The member viewer's "初期値": its own light, background and the slots of
// its thirteen kinds; slots 7 and 8 and the shape table keep their values.
void viewer_initial_values(dyn::disp::SolidColourTable& t);

// The fields of a perspective window that the solid scene owns. The view
// object keeps one; `direct_draw` is the member viewer's (while it draws
// live, the scene draws with its working copy).
struct SolidViewState {
    bool solid_display_on = false;
    bool solid_transparent = false;    // command 32951: members blended, inner parts shown
    int member_draw_type = 0;          // 0 normal, 1 distinguished, 2 centroid
    int joint_drawing = 0;             // 1: the joint pass runs
    float solid_scale = 0.003f;        // the fit: model length to scene length
    dyn::disp::RowMatrix solid_rotation{};
    SolidDrawSettings settings = default_solid_draw_settings();
};

}  // namespace mw
