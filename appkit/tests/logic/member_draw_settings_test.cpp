// The member drawing dialog's decisions: slider scales, the vector an item
// edits, the initial values and what goes back to the window.
#include <algorithm>

#include <gtest/gtest.h>

#include "appkit/logic/member_draw_settings.h"
#include "appkit/logic/solid_scene.h"
#include "display/solid_points.h"

namespace {

using namespace appkit;

TEST(MemberDrawSettings, SliderScales)
{
    struct Case { float value; int k, item, position; };
    const Case cases[] = {
        {1.0f, 0, ITEM_LIGHT_POSITION, 177},    // (1 + 2.55) x 50
        {3.0f, 1, ITEM_LIGHT_POSITION, 255},    // held at the end
        {-3.0f, 2, ITEM_LIGHT_POSITION, 0},
        {1.0f, 3, ITEM_LIGHT_POSITION, 255},    // w as a colour
        {0.5f, 0, ITEM_MATERIAL, 127},
        {120.0f, 4, ITEM_MATERIAL, 100},        // shininess held at 100
        {-1.0f, 2, ITEM_BACKGROUND, 0},
        {0.0f, 1, ITEM_LIGHT_POSITION, 127},    // 2.55 x 50 = 127.5, truncated
        {0.0f, 1, ITEM_LIGHT, 0},
        {1.2f, 0, ITEM_LIGHT, 255},             // a colour above 1 held at the end
        {150.7f, 4, ITEM_MATERIAL, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value_to_slider(c.value, c.k, c.item), c.position) << c.value << " " << c.k;
    EXPECT_FLOAT_EQ(slider_to_value(255, 0, ITEM_LIGHT_POSITION), 2.55f);
    EXPECT_FLOAT_EQ(slider_to_value(0, 0, ITEM_LIGHT_POSITION), -2.55f);
    EXPECT_FLOAT_EQ(slider_to_value(255, 3, ITEM_LIGHT_POSITION), 1.0f);
    EXPECT_FLOAT_EQ(slider_to_value(51, 0, ITEM_MATERIAL), 0.2f);
    EXPECT_FLOAT_EQ(slider_to_value(42, 4, ITEM_MATERIAL), 42.0f);
}

TEST(MemberDrawSettings, MagnificationSlidersAndTheKindsBeyondThirteen)
{
    // Section drawing 1 to 11 in steps of 0.1, reinforcing bars 1 to 6 in
    // steps of 0.05; the inverse truncated and held in 0..100.
    EXPECT_FLOAT_EQ(slider_to_scale(20, 0), 3.0f);
    EXPECT_FLOAT_EQ(slider_to_scale(100, 0), 11.0f);
    EXPECT_FLOAT_EQ(slider_to_scale(10, 1), 1.5f);
    EXPECT_FLOAT_EQ(slider_to_scale(100, 1), 6.0f);
    struct Case { float value; int k, position; };
    const Case cases[] = {{3.0f, 0, 20}, {1.0f, 0, 0}, {0.5f, 0, 0}, {20.0f, 0, 100},
                          {1.5f, 1, 10}, {1.04f, 1, 0}, {6.0f, 1, 100}, {9.0f, 1, 100}};
    for (const Case& c : cases) EXPECT_EQ(scale_to_slider(c.value, c.k), c.position) << c.value << " " << c.k;
    // The bars, yielded bars, crushed concrete, both, and the wall openings
    // edit the materials after the thirteen kinds.
    for (int k = 13; k <= 17; ++k) EXPECT_EQ(member_kind_entry(k), k - 1) << k;
    EXPECT_EQ(member_kind_entry(18), 0);
    EXPECT_EQ(member_kind_entry(4), 5);
}

TEST(MemberDrawSettings, SelectedVectorAndGrid)
{
    dyn::disp::SolidColourTable t = default_solid_settings().table;
    // Light: colour item 1 is the specular colour, 2 the diffuse.
    t.solid_light.specular = {0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(selected_vector(t, ITEM_LIGHT, 1, 0).data(), t.solid_light.specular.data());
    EXPECT_EQ(selected_vector(t, ITEM_LIGHT, 2, 0).data(), t.solid_light.diffuse.data());
    // Material of kind 2 ("H型鋼") is entry 3; kind 9 ("その他") entry 0.
    EXPECT_EQ(selected_vector(t, ITEM_MATERIAL, 2, 2).data(), t.material(3).emission.data());
    EXPECT_EQ(selected_vector(t, ITEM_MATERIAL, 0, 9).data(), t.material(0).ambient_diffuse.data());
    const ParameterGrid light = parameter_grid(t, ITEM_LIGHT, 0);
    EXPECT_FLOAT_EQ(light.rows[1][2], 0.3f);   // row 2 the specular
    const ParameterGrid position = parameter_grid(t, ITEM_LIGHT_POSITION, 0);
    EXPECT_FLOAT_EQ(position.rows[1][0], 0.0f);
    EXPECT_FLOAT_EQ(parameter_grid(t, ITEM_MATERIAL, 0).shininess, 100.0f);   // entry 1
}

TEST(MemberDrawSettings, InitialValuesAndTheCopyBack)
{
    dyn::disp::SolidColourTable work = default_solid_settings().table;
    member_draw_initial_values(work);
    EXPECT_EQ(work.material(11).shininess, 50.0f);
    EXPECT_FLOAT_EQ(work.solid_light.position[3], 0.0f);   // a directional light
    EXPECT_FLOAT_EQ(work.background_colour[0], 0.784f);
    work.material(13).shininess = 5.0f;
    dyn::disp::SolidColourTable window = default_solid_settings().table;
    copy_draw_colours(work, window);
    EXPECT_EQ(window.material(1).ambient_diffuse, (dyn::disp::Rgba{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(window.background_colour[2], 0.984f);
    EXPECT_EQ(window.material(13).shininess, 70.0f);   // not exchanged with the window
}

TEST(MemberDrawSettings, ShapeFieldsGoWhereTheOutlinesReadThem)
{
    // Each shape stored from typed values: its outline spans what was typed.
    struct Case { int shape; std::array<float, 4> typed; float width, depth; };
    const Case cases[] = {
        {1, {40, 80, 0, 0}, 40, 80},      // square pipe B x D
        {2, {100, 200, 12, 8}, 100, 200}, // H: B, D, TF, TW
        {3, {30, 50, 0, 0}, 30, 50},      // rectangle
        {5, {30, 60, 100, 10}, 100, 60},  // T-beam: the slab is B2 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        dyn::disp::SectionDrawSetting r{};
        store_shape_fields(r, c.shape, c.typed);
        EXPECT_FLOAT_EQ(r[0], float(c.shape));
        const ShapeFields f = shape_fields(r, c.shape);
        for (int k = 0; k < 4; ++k)
            if (f.enabled[std::size_t(k)]) {
                EXPECT_FLOAT_EQ(f.values[std::size_t(k)], c.typed[std::size_t(k)]) << k;
            }
        std::array<float, 3 * 24> outline{};
        int n = 0;
        switch (c.shape) {
        case 1: dyn::disp::OUTLINE_BOX_TUBE(n, outline, 1.0f, r, 2); break;
        case 2: dyn::disp::OUTLINE_H(n, outline, 1.0f, r, 2); break;
        case 3: dyn::disp::OUTLINE_BOX(n, outline, 1.0f, r, 2); break;
        default: dyn::disp::OUTLINE_T(n, outline, 1.0f, r, 2); break;
        }
        ASSERT_GT(n, 0);
        float ylo = 1e9f, yhi = -1e9f, zlo = 1e9f, zhi = -1e9f;
        for (int k = 0; k < n; ++k) {
            ylo = std::min(ylo, outline[3 * k + 1]), yhi = std::max(yhi, outline[3 * k + 1]);
            zlo = std::min(zlo, outline[3 * k + 2]), zhi = std::max(zhi, outline[3 * k + 2]);
        }
        EXPECT_FLOAT_EQ(yhi - ylo, c.width);
        EXPECT_FLOAT_EQ(zhi - zlo, c.depth);
    }
    // The T-beam's slab thickness is the slab's depth.
    dyn::disp::SectionDrawSetting t{};
    store_shape_fields(t, 5, {30, 60, 100, 10});
    EXPECT_FLOAT_EQ(t[10], 10.0f);
    // A pipe stores only its word 3; "その他" only the shape.
    dyn::disp::SectionDrawSetting p{};
    p.fill(5.0f);
    store_shape_fields(p, 0, {20, 1, 1, 1});
    EXPECT_FLOAT_EQ(p[3], 20.0f);
    EXPECT_FLOAT_EQ(p[5], 5.0f);
    store_shape_fields(p, 6, {9, 9, 9, 9});
    EXPECT_FLOAT_EQ(p[0], 6.0f);
    EXPECT_FLOAT_EQ(p[3], 20.0f);
    EXPECT_FALSE(shape_fields(p, -1).known);
    // A program that offers five shapes, "その他" fourth: index 4 stores
    // only itself and opens no edit, index 5 is none of its shapes.
    const SectionShapes five{5, 4};
    store_shape_fields(p, 4, {9, 9, 9, 9}, five);
    EXPECT_FLOAT_EQ(p[0], 4.0f);
    EXPECT_FLOAT_EQ(p[6], 5.0f);
    EXPECT_FALSE(shape_fields(p, 4, five).enabled[0]);
    EXPECT_STREQ(shape_fields(p, 4, five).labels[0], " ");
    EXPECT_FALSE(shape_fields(p, 5, five).known);
    store_shape_fields(p, 5, {9, 9, 9, 9}, five);
    EXPECT_FLOAT_EQ(p[0], 4.0f);
}

}  // namespace
