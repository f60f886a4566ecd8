/*
 * Chooses the material a part of the scene is drawn with: a hinge state becomes a draw kind, the
 * kind is reduced to one the colour table has a slot for, and the table in use supplies the
 * material. The lookups return references into the caller's settings, which must therefore outlive
 * the result.
 */
#include "presenter/solid/solid_settings.h"

#include "appkit/logic/solid_scene.h"

namespace dynview {

SolidDrawSettings default_draw_settings()
{
    SolidDrawSettings s;
    // Only the table is taken over; both scales keep their member initialisers.
    s.table = appkit::default_solid_settings().table;
    return s;
}

int material_kind(int draw_kind)
{
    return dyn::disp::material_slot(draw_kind) >= 0 ? draw_kind : DRAW_KIND_OTHER;
}

const SolidDrawSettings& settings_in_use(const SolidDrawSettings& stored, const SolidDrawSettings& working,
                                         int direct_drawing)
{
    // Exactly 1 selects the working set; 2 or -1 still gives the stored one.
    return direct_drawing == 1 ? working : stored;
}

const dyn::disp::GlMaterial& member_draw_material(const SolidDrawSettings& stored, const SolidDrawSettings& working,
                                                  int direct_drawing, int draw_kind)
{
    return member_draw_material(stored.table, direct_drawing == 1 ? &working.table : nullptr, draw_kind);
}

const dyn::disp::GlMaterial& member_draw_material(const dyn::disp::SolidColourTable& stored,
                                                  const dyn::disp::SolidColourTable* working, int draw_kind)
{
    return (working ? *working : stored).material(material_kind(draw_kind));
}

int hinge_state_kind(std::int32_t state)
{
    switch (state) {
    case 1: return DRAW_KIND_MEMBER_PLASTIC;
    case 2: return DRAW_KIND_HINGE;
    case 3: return DRAW_KIND_YIELD_AND_CRUSH;
    case 11: return DRAW_KIND_REBAR_YIELD;
    case 12: return DRAW_KIND_CONCRETE_CRUSH;
    case 13: return DRAW_KIND_YIELD_AND_CRUSH;
    default: return state > 0 ? DRAW_KIND_MEMBER_PLASTIC : -1;
    }
}

int hinge_position_count(int hinge_class)
{
    constexpr int COUNTS[4] = {2, 4, 3, 5};
    // The range test guards the index: class 3 reads COUNTS[2] = 3, class 5 gives 0.
    return hinge_class >= 1 && hinge_class <= 4 ? COUNTS[hinge_class - 1] : 0;
}

}  // namespace dynview
