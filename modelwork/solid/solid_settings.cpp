// modelwork/solid/solid_settings.cpp, namespace mw
#include "modelwork/solid/solid_settings.h"

#include "appkit/logic/member_draw_settings.h"
#include "appkit/logic/solid_scene.h"

namespace mw {

int material_index_of_code(int code)
{
    switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 6: return code;
    case 8: return 7;
    case 9: return 10;
    case 10: return 11;
    case 11: return 12;
    case 16: return 16;
    case 100: return 100;
    default: return 0;
    }
}

int viewer_kind_index(int kind)
{
    static constexpr int index[13] = {1, 2, 3, 4, 5, 6, 10, 11, 100, 0, 7, 12, 16};
    return kind >= 0 && kind < 13 ? index[kind] : 0;
}

SolidDrawSettings default_solid_draw_settings()
{
    // The builder's start values are the kit's: one table for the suite.
    SolidDrawSettings s;
    s.colours = appkit::default_solid_settings().table;
    return s;
}

void reset_section_shape_table(dyn::disp::SectionDrawSettings& t) { appkit::ResetSectionDrawSettings(t); }

void copy_viewer_colours(const dyn::disp::SolidColourTable& from, dyn::disp::SolidColourTable& to)
{
    for (int kind = 0; kind < 13; ++kind) to.material(viewer_kind_index(kind)) = from.material(viewer_kind_index(kind));
    // Slots 7 and 8 ride along unchanged: no control reaches them.
    to.material(8) = from.material(8);
    to.material(9) = from.material(9);
    to.solid_light = from.solid_light;
    to.background_colour = from.background_colour;
}

void viewer_initial_values(dyn::disp::SolidColourTable& t)
{
    // The kit's initial set is the builder's but for the slots the builder's
    // viewer does not reach (7, 8 and those beyond 15) and the wall opening.
    const dyn::disp::GlMaterial kept[4] = {t.material(8), t.material(9), t.material(13), t.material(14)};
    appkit::member_draw_initial_values(t);
    t.material(8) = kept[0];
    t.material(9) = kept[1];
    t.material(13) = kept[2];
    t.material(14) = kept[3];
    t.material(16) = {50.0f, {0.8f, 0.8f, 0.8f, 0.5f}, {0, 0, 0, 0.3f}, {0, 0, 0, 0.3f}};
}

}  // namespace mw
