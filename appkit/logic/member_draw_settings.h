// appkit/logic/member_draw_settings.h, namespace appkit
// The decisions of the member drawing dialog of the solid display: which
// vector of the working table an item, colour item and member kind edit,
// the slider scales, the initial values and the read-only parameter grid.
// Plain C++; dialogs/member_draw_dialog.h is the window over it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "display/colour_table.h"

namespace appkit {

// Selected item: 0 light position, 1 light, 2 material, 3 background.
enum DrawItem : int { ITEM_LIGHT_POSITION = 0, ITEM_LIGHT = 1, ITEM_MATERIAL = 2, ITEM_BACKGROUND = 3 };

// The MATERIAL_INDEX a member kind 0..17 edits (1, 2, 3, 4, 5, 6, 10, 11,
// 100, 0, 7, 8, 9, then the bars, yielded bars, crushed concrete, both and
// the wall openings 12 to 16); 0 for any other kind.
int member_kind_entry(int member_kind);
// The entry of a kind in a program's own list of entries (kind 0 first; a
// kind beyond the list 0), or by member_kind_entry when the list is empty.
int member_kind_entry(int member_kind, std::span<const int> entries);

// The four components the dialog edits: light position; light ambient,
// specular or diffuse by colour item 0, 1, 2; the entry's
// ambient-and-diffuse, specular or emission; the background.
std::span<float, 4> selected_vector(dyn::disp::SolidColourTable& t, int item, int colour_item, int member_kind,
                                    std::span<const int> entries = {});

// Slider k 0..3 of the four rows, 4 the shininess. Light position x, y, z:
// v = p / 50 - 2.55; colours and w: v = p / 255; shininess v = p.
float slider_to_value(int position, int k, int item);
// The inverse, truncated and held in 0..255 (0..100 for the shininess).
int value_to_slider(float value, int k, int item);

// The magnification sliders (0..100): k 0 the section drawing, v = p / 10 +
// 1; k 1 the reinforcing bars, v = p / 20 + 1. The inverse is truncated and
// held in 0..100.
float slider_to_scale(int position, int k);
int scale_to_slider(float value, int k);

// Button "初期値": the initial materials, light and background; the
// drawing sections are not touched.
void member_draw_initial_values(dyn::disp::SolidColourTable& t);

// The read-only grid: three rows of four and the shininess.
struct ParameterGrid {
    std::array<std::array<float, 4>, 3> rows{};
    float shininess = 0.0f;
};
ParameterGrid parameter_grid(const dyn::disp::SolidColourTable& t, int item, int member_kind,
                             std::span<const int> entries = {});

// What the dialog exchanges with the window: materials 1..11, 0 and 100,
// the light and the background (13, 14, 15 and 16 stay the window's).
void copy_draw_colours(const dyn::disp::SolidColourTable& from, dyn::disp::SolidColourTable& to);

// The drawing-section settings of the member models (dialog 231): by shape
// index the four parameter labels, which of the edits 1135, 1136, 1137,
// 1138 are open, and their values from the words the outline of that shape
// reads. The shapes a program offers are 0..count-1, of which `other`
// ("その他") stores its index only; the full set is 0..6 (pipe, square
// pipe, H, rectangle, solid circle, T-beam, other), a program that offers
// only pipe, square pipe, H, rectangle and other has count 5, other 4.
// A T-beam's edits are the web width B, depth D, slab width B2 and slab
// thickness T; they go to the web (w6), depth (w7), the slab beyond the web
// on each side (w8 = w9 = (B2 - B) / 2, none when B2 < B) and its
// thickness (w10), so the solid shows what was typed.
struct SectionShapes {
    int count = 7;
    int other = 6;
};
struct ShapeFields {
    bool known = false;                  // false for a shape index the program does not offer
    std::array<const char*, 4> labels{};
    std::array<bool, 4> enabled{};
    std::array<float, 4> values{};
};
ShapeFields shape_fields(const dyn::disp::SectionDrawSetting& r, int shape, SectionShapes shapes = {});
// "データ設定": w0 = the shape index and the values into their words;
// words not listed keep their values.
void store_shape_fields(dyn::disp::SectionDrawSetting& r, int shape, const std::array<float, 4>& values,
                        SectionShapes shapes = {});

// The member models and section shapes a program's dialog 231 offers: model
// k is radio 1265 + k and row k of the table (at most 10 rows, row 10 being
// the joint's); shape k is the k-th of the radios 1276, 1277, 1278, 1279,
// 1280, 1282, 1283. The default offers all of them.
struct SectionForm {
    std::vector<const char*> models{"弾性部材", "せん断部材", "トラス部材", "ケーブル部材", "免震部材",
                                    "制震部材\n連結制振", "TMD・MTMD\nバネ部材", "アクティブ\nAMD・MAMD",
                                    "セミアクティブ\n免震", "アクティブ\n制振・連結制振"};
    std::vector<const char*> shapes{"鋼管", "角型鋼管", "H型鋼", "矩形", "円柱", "T型はり", "その他"};
    int other_shape = 6;   // the shape that stores its index only
    // The controls of the model and shape radios (in the order above) and
    // of the four dimension captions: a program's own template may number
    // them otherwise.
    std::array<int, 10> model_controls{1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274};
    std::array<int, 7> shape_controls{1276, 1277, 1278, 1279, 1280, 1282, 1283};
    std::array<int, 4> label_controls{1100, 1101, 1102, 1103};
    SectionShapes kinds() const { return {int(shapes.size()), other_shape}; }
};

}  // namespace appkit
