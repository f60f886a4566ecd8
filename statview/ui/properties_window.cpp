// statview/ui/properties_window.cpp, namespace statview
#include "statview/ui/properties_window.h"

#include <algorithm>
#include <cstdio>

#include "appkit/logic/window_properties.h"
#include "platform/ui/asker.h"
#include "statview/shell/commands.h"
#include "statview/shell/static_loads.h"
#include "statview/shell/window_loading.h"
#include "statview/ui/animation.h"
#include "statview/ui/dialogs/member_draw_dialog.h"
#include "statview/ui/dialogs/presentation_dialog.h"
#include "statview/ui/dialogs/window_properties_dialog.h"
#include "statview/ui/result_loaders.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

// STRUCTURE_CENTRE of every axis whose origin mode asks for it: the middle
// of the nodes' range (0 with no nodes); the typed value for mode 2.
void apply_origin(const Program& p, PropertiesMemory& m)
{
    const auto& model = p.model.model;
    for (int d = 0; d < 3; ++d) {
        m.view_centre[std::size_t(d)] = 0.0f;
        if (m.origin_modes[std::size_t(d)] == 2) m.view_centre[std::size_t(d)] = m.origin_values[std::size_t(d)];
        if (m.origin_modes[std::size_t(d)] != 1) continue;
        float low = 1.0e6f, high = -1.0e6f;
        for (int k = 1; k <= model.node_count && model.node_xyz.rows() == 3; ++k) {
            low = std::min(low, model.node_xyz(d + 1, k));
            high = std::max(high, model.node_xyz(d + 1, k));
        }
        m.view_centre[std::size_t(d)] = (low + high) * 0.5f;
    }
}

// Dialog 135 on a load-step or buckling-mode window.
void presentation(Program& p, CDynviewView& v)
{
    PropertiesMemory& m = v.properties;
    CDlg_Pstruct dlg;
    dlg.fields = appkit::presentation_choice(v.presentation, m.member_list);
    dlg.fields.group_display = m.member_selection;
    // The origin shows what was chosen last time.
    dlg.fields.origin_options = m.origin_modes;
    dlg.fields.origin_values = m.origin_values;
    // Displacements are the one quantity of a static run.
    dlg.fields.displacement = 0;
    if (dlg.do_modal() != ui::IDOK) return;
    const appkit::PresentationChoice& f = dlg.fields;
    // OK shows every window from the first load step again; the clock's
    // time goes back with the step, so that the step commands go on from it.
    p.clock.current_step = 0;
    p.clock.current_time = 0.0f;
    appkit::PresentationSettings& s = v.presentation;
    s.displacement_direction = std::max(0, f.displacement_direction);
    s.plastic_hinges = f.plastic_hinges;
    s.colouring = std::max(0, f.colouring);
    v.result_quantity = 0;
    s.arrows = f.arrows;
    s.graph_kind = f.graph_kind;
    s.level_high = f.level_high;
    s.level_low = f.level_low;
    s.stress_limit = f.stress_limit;
    m.member_selection = 0;
    if (p.model.model.element_all_count() <= MEMBER_LIST_ELEMENT_LIMIT && f.group_display != 0) {
        m.member_list = f.groups;
        m.member_selection = appkit::ApplyGroupList(m.member_list, p.model.model.member_count, m.member_shown);
    }
    for (int d = 0; d < 3; ++d) {
        m.origin_modes[std::size_t(d)] = std::max(0, f.origin_options[std::size_t(d)]);
        m.origin_values[std::size_t(d)] = f.origin_values[std::size_t(d)];
    }
    apply_origin(p, m);
    for (StructureResult r : ResultsNeeded(s, p.store)) {
        const int steps = r == StructureResult::member_results
                              ? MemberResultSteps(v.loaded_steps, p.model.n_result_steps)
                              : p.model.n_result_steps;
        const LoadVerdict out = AfterStructureLoad(r, load_structure_result(p, r, steps), s, v.result_quantity, p.store);
        if (out.message) ui::message_box(out.message);
        if (out.stop) {
            if (out.repaint) v.invalidate();
            return;
        }
    }
    v.invalidate();
}

// Dialog 144 on the option window; the static load shown is read once.
void window_options(Program& p, CDynviewView& v)
{
    PropertiesMemory& m = v.properties;
    WindowOptions& o = v.options;
    Cprop_win dlg;
    WindowShapeFields& f = dlg.fields;
    f.group = o.group_number;
    f.group_search = o.member_colour;
    f.boundary = o.boundary;
    f.static_load = o.static_load;
    f.member_axes = o.member_axes;
    f.search_number = o.search_number;
    f.search_kind = 0;
    f.arrow_size = o.arrow_magnitude;
    f.origin = m.origin_values;
    f.origin_mode = m.origin_modes;
    if (dlg.do_modal() != ui::IDOK) {
        v.invalidate();
        return;
    }
    o.group_number = f.group;
    o.member_colour = f.group_search;
    o.boundary = f.boundary;
    o.static_load = f.static_load;
    o.member_axes = f.member_axes;
    o.search_number = f.search_number;
    o.search_kind = f.search_kind;
    o.arrow_magnitude = f.arrow_size;
    m.origin_values = f.origin;
    m.origin_modes = f.origin_mode;
    apply_origin(p, m);
    CheckWindowOptions(o, p.model.model.node_count, p.model.model.member_count);
    if (o.static_load == 1 || o.static_load == 2) {
        StaticResultStore& s = p.store;
        const bool first = o.static_load == 1;
        bool& loaded = first ? s.sload1_loaded : s.sload2_loaded;
        std::vector<float>& loads = first ? s.sload1 : s.sload2;
        float& largest = first ? s.sload1_largest : s.sload2_largest;
        if (!loaded) {
            int status = 0;
            READ_STATIC_LOAD_VECTORS(o.static_load, p.model.model.node_count, loads, status, largest);
            loaded = status == 0;
            if (!loaded) {
                char text[64];
                std::snprintf(text, sizeof text, " File of load No. %d could not open.", o.static_load);
                ui::message_box(text);
                std::vector<float>().swap(loads);
                o.static_load = 0;
            }
        }
        if (loaded) v.load_largest = largest;
    }
    v.invalidate();
}

// The drawing factor dialog 230 hands over, the joint spheres' radius in
// the joint record of the drawing sections: 20.0 while none is set, and
// again when the dialog gives back none.
void default_joint_radius(dyn::disp::SolidColourTable& t)
{
    dyn::disp::SectionDrawSetting& joint = t.section_draw_settings[10];
    if (joint[1] != 0.0f) return;
    joint[0] = 7.0f;
    joint[1] = 20.0f;
}

// Dialog 230 on a solid picture edits what its solid window draws. While
// the dialog is open the window draws from the dialog's working table; OK
// keeps it with the drawing type, the joints and the two scale factors,
// Cancel puts the stress colours back as they were before the dialog.
void solid_drawing(Program& p, CDynviewView& v)
{
    StaticSolidWindow* w = solid_window_of(v);
    if (!w) return;
    const std::int32_t reversed = p.solid.stress_colour_flag;
    default_joint_radius(w->stored.table);
    const ui::Handle target = v.handle();
    Dig_member_draw_gl dlg(w->stored.table, w->draw_type, w->joints ? 1 : 0,
                           [target] { ui::send_message(target, WM_SOLID_REDRAW, 0, 1); }, &p.solid.stress_colour_flag);
    dlg.set_scales(w->stored.section_scale, w->stored.rebar_scale);
    w->live = &dlg.work();
    const int answer = dlg.do_modal();
    w->live = nullptr;
    if (answer != ui::IDOK) {
        p.solid.stress_colour_flag = reversed;
        v.invalidate();
        return;
    }
    w->stored.table = dlg.work();
    default_joint_radius(w->stored.table);
    w->draw_type = dlg.draw_type();
    w->joints = dlg.joints() == 1;
    w->stored.section_scale = dlg.scales()[0];
    w->stored.rebar_scale = dlg.scales()[1];
    v.invalidate();
}

// Dialog 147 on a maximum-stress window.
void maximum_stress(CDynviewView& v)
{
    CDIG_stmax dlg;
    dlg.fields = v.properties.max_stress;
    if (dlg.do_modal() != ui::IDOK) return;
    v.properties.max_stress = dlg.fields;
    v.invalidate();
}

}  // namespace

void OnPropertiesOfWindow(Program& p, CDynviewView& v)
{
    if (v.kind() != KIND_STRUCTURE) return;
    switch (v.picture_kind) {
    case SUB_LOAD_STEP:
    case SUB_BUCKLING_MODE:
        if (p.clock.running == 1) v.commands().run(ID_DYNAMIC_STOP);
        if (v.solid) solid_drawing(p, v);
        else presentation(p, v);
        break;
    case SUB_MAXIMUM_STRESS: maximum_stress(v); break;
    default:
        if (v.solid) solid_drawing(p, v);
        else window_options(p, v);
        break;
    }
}

}  // namespace statview
