// statsolve/app/logic/solid_scene.cpp, namespace statsolve::app
#include "statsolve/app/logic/solid_scene.h"

#include <cstdio>

namespace statsolve::app {

// Supplies Statsolve's inputs to the shared solid scene: the section form feeds the shape rules,
// the rules go into the scene, and the window's presentation is merged into a copy of its solid
// settings.
appkit::SolidShapeRules solid_shape_rules()
{
    appkit::SolidShapeRules r;
    r.element_section_first = true;
    r.fibre_shaped_marks_only = true;
    // Taken from the dialog's form, so a change to its shape list carries through to the drawing
    // rules.
    r.row_shapes = section_form().kinds();
    return r;
}

appkit::SectionForm section_form()
{
    appkit::SectionForm f;
    f.models = {"弾性部材", "せん断部材", "トラス部材", "ケーブル部材", "免震部材", "制震部材", "TMD・MTMD\nバネ部材"};
    f.shapes = {"鋼管", "角型鋼管", "H型鋼", "矩形", "その他"};
    // Zero-based position of the last shape above; it must move if a shape is inserted before that
    // one.
    f.other_shape = 4;
    return f;
}

appkit::SolidScene solid_scene(const dyn::disp::StaticDisplayModel& model, const appkit::SolidSettings& settings,
                               const dyn::disp::ViewParameters& view, const dyn::disp::Point3& target,
                               float fit_scale, const appkit::DisplaySnapshot& step, float displacement_magnification)
{
    return appkit::SolidScene{model, settings, view, target, fit_scale, step, displacement_magnification, {},
                              solid_shape_rules()};
}

appkit::SolidSettings scene_settings(const appkit::SolidSettings& solid,
                                     const appkit::PresentationSettings& presentation)
{
    appkit::SolidSettings s = solid;
    s.show_plastic_marks = presentation.plastic_hinges;
    // Slot 0 holds the visible-only switch and replaces any flags copied from solid, so group
    // flags 1, 0 with the switch on become 1, 1, 0.
    s.group_visible_flags.assign(1, presentation.group_display);
    s.group_visible_flags.insert(s.group_visible_flags.end(), presentation.group_visible.begin(),
                                 presentation.group_visible.end());
    return s;
}

std::string solid_caption(int drawn_step)
{
    char text[32];
    std::snprintf(text, sizeof text, "Load No. : %5d ", drawn_step);
    return text;
}

}  // namespace statsolve::app
