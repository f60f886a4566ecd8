// The member drawing dialog's decisions: slider scales, the vector an item
// edits, the initial values and what goes back to the window.
#include <gtest/gtest.h>

#include "dynsolve/app/graphs/solid_scene.h"
#include "dynsolve/app/views/member_draw_settings.h"

namespace {

using namespace dyn::app;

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
    };
    for (const Case& c : cases)
        EXPECT_EQ(value_to_slider(c.value, c.k, c.item), c.position) << c.value << " " << c.k;
    EXPECT_FLOAT_EQ(slider_to_value(255, 0, ITEM_LIGHT_POSITION), 2.55f);
    EXPECT_FLOAT_EQ(slider_to_value(0, 0, ITEM_LIGHT_POSITION), -2.55f);
    EXPECT_FLOAT_EQ(slider_to_value(255, 3, ITEM_LIGHT_POSITION), 1.0f);
    EXPECT_FLOAT_EQ(slider_to_value(51, 0, ITEM_MATERIAL), 0.2f);
    EXPECT_FLOAT_EQ(slider_to_value(42, 4, ITEM_MATERIAL), 42.0f);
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

}  // namespace
