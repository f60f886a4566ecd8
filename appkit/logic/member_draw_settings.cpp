// appkit/logic/member_draw_settings.cpp, namespace appkit
#include "appkit/logic/member_draw_settings.h"

#include <algorithm>

namespace appkit {

int member_kind_entry(int member_kind)
{
    // The position is the member kind and the value its material entry: kind 6 edits entry 10.
    // Because 0 is both the entry of kind 9 and the answer for an unknown kind, a caller cannot
    // tell the two apart by the result.
    static constexpr int entries[18] = {1, 2, 3, 4, 5, 6, 10, 11, 100, 0, 7, 8, 9, 12, 13, 14, 15, 16};
    return member_kind >= 0 && member_kind <= 17 ? entries[member_kind] : 0;
}

int member_kind_entry(int member_kind, std::span<const int> entries)
{
    if (entries.empty()) return member_kind_entry(member_kind);
    // A list that is not empty replaces the built-in table altogether; a kind beyond its end is
    // not looked up there. The sign is tested before the cast, which would turn a negative kind
    // into a huge index.
    return member_kind >= 0 && std::size_t(member_kind) < entries.size() ? entries[std::size_t(member_kind)] : 0;
}

// Position 50 gives 6.0 for k 0 and 3.5 for any other k; position 0 is a magnification of 1 in
// both.
float slider_to_scale(int position, int k) { return float(position) / (k == 0 ? 10.0f : 20.0f) + 1.0f; }

int scale_to_slider(float value, int k)
{
    return std::clamp(int((k == 0 ? 10.0f : 20.0f) * value - (k == 0 ? 10.0f : 20.0f)), 0, 100);
}

// The span points into the table itself, so writing through it changes `t` at once, and it must
// not outlive `t`. The member kind and `entries` matter for a material only.
std::span<float, 4> selected_vector(dyn::disp::SolidColourTable& t, int item, int colour_item, int member_kind,
                                    std::span<const int> entries)
{
    switch (item) {
    case ITEM_LIGHT_POSITION: return t.solid_light.position;
    case ITEM_LIGHT:
        // Any colour item other than 1 and 2 selects the ambient vector. The order 0, 1, 2 is also
        // the order of the rows in parameter_grid, so the two must change together.
        return colour_item == 1 ? t.solid_light.specular : (colour_item == 2 ? t.solid_light.diffuse : t.solid_light.ambient);
    case ITEM_MATERIAL: {
        dyn::disp::GlMaterial& m = t.material(member_kind_entry(member_kind, entries));
        return colour_item == 1 ? m.specular : (colour_item == 2 ? m.emission : m.ambient_diffuse);
    }
    default: return t.background_colour;
    }
}

float slider_to_value(int position, int k, int item)
{
    if (k == 4) return float(position);
    // Positions 0 to 255 span -2.55 to 2.55, with 200 giving 1.45. The fourth component (k 3) of
    // the light position falls through to the 0 to 1 scale of the colours.
    if (item == ITEM_LIGHT_POSITION && k <= 2) return float(position) / 50.0f - 2.55f;
    return float(position) / 255.0f;
}

int value_to_slider(float value, int k, int item)
{
    if (k == 4) return std::clamp(int(value), 0, 100);
    // The tests stand in the same order as in slider_to_value, so both pick the same scale.
    // Truncation makes the round trip inexact: a light position of 1 gives 177.5, stored as slider
    // 177, which reads back as 0.99.
    if (item == ITEM_LIGHT_POSITION && k <= 2) return std::clamp(int((value + 2.55f) * 50.0f), 0, 255);
    return std::clamp(int(value * 255.0f), 0, 255);
}

void member_draw_initial_values(dyn::disp::SolidColourTable& t)
{
    struct Row { int index; float shininess; dyn::disp::Rgba ad, specular, emission; };
    // Each row names its own entry, so the order of the rows is free. Entries 0 to 14 and 100 are
    // set; any other entry keeps what it holds.
    static constexpr Row rows[] = {
        {1, 70, {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {2, 70, {0, 0, 0.3f, 1}, {0, 0, 0.4f, 1}, {0, 0, 0, 1}},
        {3, 70, {0, 0, 0.6f, 1}, {0, 0.1f, 0.5f, 1}, {0, 0, 0, 1}},
        {4, 70, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {0, 70, {0, 0, 0.1f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {7, 70, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {8, 70, {1, 1, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {9, 70, {1, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}},
        {5, 70, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {6, 70, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {100, 70, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {10, 70, {0.8f, 0.8f, 0.8f, 0.6f}, {0, 0, 0, 0.6f}, {0, 0, 0, 0.6f}},
        {11, 50, {0.8f, 0.8f, 0.8f, 0.3f}, {0, 0, 0, 0.3f}, {0, 0, 0, 0.3f}},
        {12, 70, {1, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}},
        {13, 70, {1, 1, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {14, 70, {1, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}},
    };
    // The braces fill the material by position, so this order has to follow the order of the
    // members of GlMaterial.
    for (const Row& r : rows) t.material(r.index) = {r.shininess, r.ad, r.specular, r.emission};
    t.solid_light.ambient = {1, 1, 1, 1};
    t.solid_light.diffuse = {0.3f, 0.3f, 0.7f, 1};
    t.solid_light.specular = {0.1f, 0.1f, 1, 1};
    t.solid_light.position = {1, 1, 1, 0};
    t.background_colour = {0.784f, 0.863f, 0.984f, 1};
}

ParameterGrid parameter_grid(const dyn::disp::SolidColourTable& t, int item, int member_kind,
                             std::span<const int> entries)
{
    // The grid holds copies and does not follow later edits of the table. Rows an item does not
    // use, and the shininess of anything but a material, stay 0.
    ParameterGrid g;
    if (item == ITEM_LIGHT_POSITION) {
        g.rows[0] = t.solid_light.position;
    } else if (item == ITEM_LIGHT) {
        g.rows = {t.solid_light.ambient, t.solid_light.specular, t.solid_light.diffuse};
    } else if (item == ITEM_MATERIAL) {
        const dyn::disp::GlMaterial& m = t.material(member_kind_entry(member_kind, entries));
        g.rows = {m.ambient_diffuse, m.specular, m.emission};
        g.shininess = m.shininess;
    } else {
        g.rows[0] = t.background_colour;
    }
    return g;
}

void copy_draw_colours(const dyn::disp::SolidColourTable& from, dyn::disp::SolidColourTable& to)
{
    // Only these entries are copied; entry 12, which member_draw_initial_values also sets, keeps
    // the value it has in `to`.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 100}) to.material(i) = from.material(i);
    to.solid_light = from.solid_light;
    to.background_colour = from.background_colour;
}

ShapeFields shape_fields(const dyn::disp::SectionDrawSetting& r, int shape, SectionShapes shapes)
{
    ShapeFields f;
    // For a shape not offered the labels are null pointers, so `known` has to be tested before
    // they are used.
    if (shape < 0 || shape >= shapes.count) return f;
    f.known = true;
    // The program's "other" index is turned into -1 to reach the default before its number can
    // match a case. With count 5 and other 4, shape 4 is "other" and not the solid circle.
    switch (shape == shapes.other ? -1 : shape) {
    case 0: f = {true, {"R:", " ", " ", " "}, {true, false, false, false}, {r[3], 0, 0, 0}}; break;
    case 1: f = {true, {"B:", "D:", " ", " "}, {true, true, false, false}, {r[5], r[6], 0, 0}}; break;
    // The flange thickness comes from w8 and the web thickness from w7, against the order of the
    // words; store_shape_fields crosses them the same way.
    case 2: f = {true, {"B:", "D:", "TF:", "TW:"}, {true, true, true, true}, {r[5], r[6], r[8], r[7]}}; break;
    case 3: f = {true, {"B:", "D:", " ", " "}, {true, true, false, false}, {r[6], r[7], 0, 0}}; break;
    case 4: f = {true, {"R:", " ", " ", " "}, {true, false, false, false}, {r[6], 0, 0, 0}}; break;
    case 5: f = {true, {"B:", "D:", "B2", "T:"}, {true, true, true, true}, {r[6], r[7], r[6] + r[8] + r[9], r[10]}}; break;
    default: f = {true, {" ", " ", " ", " "}, {false, false, false, false}, {0, 0, 0, 0}}; break;
    }
    return f;
}

void store_shape_fields(dyn::disp::SectionDrawSetting& r, int shape, const std::array<float, 4>& v,
                        SectionShapes shapes)
{
    if (shape < 0 || shape >= shapes.count) return;
    // The index is stored before the switch, so the "other" shape, which has no values, is still
    // recorded.
    r[0] = float(shape);
    switch (shape == shapes.other ? -1 : shape) {
    case 0: r[3] = v[0]; break;
    case 1: r[5] = v[0], r[6] = v[1]; break;
    case 2: r[5] = v[0], r[6] = v[1], r[8] = v[2], r[7] = v[3]; break;
    case 3: r[6] = v[0], r[7] = v[1]; break;
    case 4: r[6] = v[0]; break;
    case 5: {
        r[6] = v[0];
        r[7] = v[1];
        // A web of 300 and a slab of 700 leave 200 on each side. The split is even, so words w8 =
        // 100 and w9 = 300, shown as B2 = 700, come back as 200 and 200.
        const float beyond = std::max(0.0f, 0.5f * (v[2] - v[0]));
        r[8] = r[9] = beyond;
        r[10] = v[3];
        break;
    }
    default: break;
    }
}

}  // namespace appkit
