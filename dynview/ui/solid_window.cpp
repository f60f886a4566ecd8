// dynview/ui/solid_window.cpp, namespace dynview
#include "dynview/ui/solid_window.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/program.h"
#include "dynview/ui/section_window.h"
#include "presenter/shell/section_picking.h"
#include "dynview/ui/structure_scene.h"
#include "platform/ui/asker.h"
#include "presenter/frame/frame_scene.h"

namespace dynview {

namespace {

// The base class receives the addresses of the store's model and of this window's view, so both
// objects must stay in place for as long as the surface uses them.
appkit::SolidInputs inputs_of(Program& p, CDynviewView& v)
{
    appkit::SolidInputs in;
    in.model = &p.store.model;
    in.view = &v.structure().view();
    return in;
}

// The step array of a result kind and its magnification, by the wire
// picture's own rule (presenter/frame): a factor not above 0 counts as 1.
struct NodeResult {
    // A view into one of the store's arrays, covering every step; it becomes invalid once that
    // array is reallocated, so it is fetched again at each paint.
    std::span<const float> steps;
    float magnification;
};

// Array and factor are looked up separately from the same kind. The order of the five arrays must
// match the numbering of response_array_index, or a window would move its nodes by another
// result's values.
NodeResult node_result_of(const DynResultStore& s, int kind)
{
    const std::span<const float> arrays[5] = {s.node_displacement, s.node_velocity, s.node_relative_acceleration,
                                              s.node_absolute_acceleration, s.node_absolute_displacement};
    const float f = s.display_factors_1[std::size_t(response_magnification_index(kind))];
    return {arrays[response_array_index(kind)], f > 0 ? f : 1.0f};
}

}  // namespace

SolidWindow::SolidWindow(Program& p, CDynviewView& v) : appkit::SolidView(inputs_of(p, v)), p_(p), v_(v) {}

void SolidWindow::gl_paint()
{
    // Counted before the early return, so a paint that finds no solid display still raises the
    // count.
    ++paints_;
    if (!v_.solid) return;
    const SolidDisplay& d = *v_.solid;
    const DynResultStore& s = p_.store;
    const int sub = p_.registry.subkind(v_.slot());
    const int loaded = v_.structure().loaded_steps();
    const int step = p_.clock.current_step;
    // Steps count from 1. Step 0, or a step beyond those loaded for this window, leaves the time
    // caption empty and the response values below unset.
    const bool at_step = sub == SUB_TIME_RESPONSE && step >= 1 && step <= loaded;

    char text[64] = "";
    if (at_step) std::snprintf(text, sizeof text, "Time : %8.3f sec.", double(stored_step_time(s, step)));
    // The text is empty outside the response steps, so moving back to step 0 also clears an old
    // time.
    if (caption() != text) set_caption(text);

    // The dialog's working table wins over the stored one for as long as the pointer is set.
    const dyn::disp::SolidColourTable& colours = d.live ? *d.live : d.stored.table;
    appkit::gl_begin_solid_frame(colours, printing());

    SolidFrameRequest r;
    r.view = &v_.structure().view();
    r.target = r.view->origin;
    r.fit_scale = fit_scale();
    r.settings = &d.stored;
    // Declared at function level because r.settings may point to it until the gather below. While
    // it is in use, settings other than the two scales have their default values, not the stored
    // ones.
    SolidDrawSettings live_scales;
    if (d.live && d.live_scales) {
        live_scales.section_scale = (*d.live_scales)[0];
        live_scales.rebar_scale = (*d.live_scales)[1];
        r.settings = &live_scales;
    }
    r.sections = &d.stored.table.section_draw_settings;
    r.draw_type = d.draw_type;
    r.transparent = d.transparent != 0;
    r.joints = d.show_joints != 0;
    // With the cut off, the request keeps its default and no member is left out by a stale table.
    if (d.cut_on) r.cut = d.cut;
    // The window's result kind moves the straight members and the walls by
    // its own values and magnification, as the window's settings name them
    // for the wire picture; the curved members keep the displacements.
    const appkit::PresentationSettings& shown = v_.structure().settings();
    const ResultChoices& choices = v_.structure().choices();
    // The member ends always hold displacements, so they take the displacement factor even when
    // the nodes show velocity or acceleration.
    const float f = s.display_factors_1[2];
    const float disp_magnification = f > 0 ? f : 1.0f;
    const NodeResult kind = node_result_of(s, choices.response_kind);
    r.magnification = kind.magnification;
    r.end_magnification = disp_magnification;
    r.direction = shown.displacement_direction;
    r.groups = &shown;
    if (v_.section.fibre_setting_mode == 1) {
        r.one_member_solid = true;
        r.only_member = v_.section.member;
    }
    if (at_step) {
        r.step = step;
        // Rows lie one after another: with 600 values per step, step 3 covers 1200 to 1799. An
        // array too short for the whole row leaves node_values unset instead of being read past
        // its end.
        const std::size_t size = s.node_step_size(), first = std::size_t(step - 1) * size;
        if (first + size <= kind.steps.size())
            r.node_values = kind.steps.subspan(first, size);
        // With 5 members a row is 60 values, so step 2 starts at 60. The max keeps a negative
        // member count from turning into a huge unsigned size.
        const std::size_t ends = 12 * std::size_t(std::max(0, s.member_count)), at = std::size_t(step - 1) * ends;
        if (d.curved && p_.loaded.member_end_steps >= step && at + ends <= s.member_end_displacement.size())
            r.end_values = std::span<const float>(s.member_end_displacement).subspan(at, ends);
        // The plastic zones of the window's hinge display, from the states
        // of the member-end results loaded for it.
        const std::size_t states = s.member_step_size(5), from = std::size_t(step - 1) * states;
        // The load flag is tested as well as the size, since an array of the right length alone
        // does not show that its results were read.
        if (v_.structure().choices().hinge_display != 0 && p_.loaded.is_loaded(OnDemand::member_end) &&
            from + states <= s.spring_state.size())
            r.hinge_states = std::span<const std::int32_t>(s.spring_state).subspan(from, states);
        // The fibre pictures colour by the step's row of the loaded stresses.
        const std::size_t row = std::size_t(std::max(0, s.fibre_result_total)), start = std::size_t(step - 1) * row;
        // Without the test on row, a model with no fibre results would pass the size check with an
        // empty range.
        if (p_.solid.fibre_stresses_loaded && row > 0 && start + row <= s.fibre_stress.size())
            r.fibre_values = std::span<const float>(s.fibre_stress).subspan(start, row);
    }
    r.fibre_shown = d.fibre_in_solid == 1;
    r.fibre_mode = d.fibre_state;
    r.stress_colour_reversed = p_.solid.stress_colour_reversed;
    // A mode window moves the nodes by the mode vector times the mode's time
    // factor, as its wire picture does; before the clock's first step it
    // shows the undeformed frame.
    const StructurePictureState& mode = v_.structure().pictures();
    // mode_first holds a single shape for all nodes, so its first row is used whatever the step;
    // the step only decides whether the mode is shown moved.
    if (sub == SUB_MODE_SHAPE && step >= 1 && mode.mode_kind != 2 && mode.mode_first.size() >= s.node_step_size()) {
        const float a = s.display_factors_1[3];
        r.step = step;
        r.node_values = std::span<const float>(mode.mode_first).first(s.node_step_size());
        r.magnification = mode_shape_at(mode, p_.clock.current_time, a > 0 ? a : 1.0f).f1;
        // Drops the displacement factor set above, which has no meaning for a mode vector.
        r.end_magnification.reset();
        r.interiors = false;
        // A mode shape keeps every member's section, set-up mode or not.
        r.one_member_solid = false;
    }
    r.curved = d.curved != 0;
    r.divisions = p_.solid.member_divisions;
    r.tables = &p_.solid.tables;
    // The gather must come before the drawing and within this paint, because the request points to
    // locals such as the live scales. The result stays in frame_, where frame() can read it
    // afterwards.
    frame_.gather(s, r);

    draw_solid_frame(frame_, d.stored.table, d.live, d.transparent != 0);
}

void repaint_solid(CDynviewView& v) { v.invalidate(); }

void step_solid_section_member(Program& p, CDynviewView& v, int direction)
{
    if (v.section.fibre_setting_mode != 1 || !v.solid) return;
    const SolidDisplay& d = *v.solid;
    const appkit::PresentationSettings& shown = v.structure().settings();
    SectionMemberFilter filter;
    filter.group_filter = shown.group_display == 1 ? 1 : 0;
    filter.group_shown = shown.group_visible;
    // The cut's member table counts only while the cut is on; otherwise members outside it can be
    // reached too.
    filter.shown_only = d.cut_on == 1 ? 1 : 0;
    filter.member_shown = d.cut;
    int member = v.section.member, count = 0;
    const DynResultStore& store = p.store;
    // The search starts from the window's present member and works on a local copy, so when it
    // finds nothing the window keeps its member. The callback supplies the number of section
    // points for each candidate.
    if (!step_section_member(direction, filter, member, count, store.model,
                             [&store](int m, int& n) { COUNT_SECTION_POINTS(m, n, store); })) {
        ui::message_box(NO_SHOWN_SECTION_MEMBER_TEXT);
        return;
    }
    // With section-stress windows counted, the new member goes through send_section_member;
    // otherwise only this window's own number changes.
    if (p.section.stress.count > 0) send_section_member(p, v, member);
    else v.section.member = member;
    v.invalidate();
}

namespace {

// The pictures that a window can show as solids.
bool shows_solids(const Program& p, const CDynviewView& v)
{
    if (v.kind() != KIND_STRUCTURE) return false;
    const int sub = p.registry.subkind(v.slot());
    return sub == SUB_OPTION || sub == SUB_TIME_RESPONSE || sub == SUB_MODE_SHAPE;
}

}  // namespace

void leave_solid_unless_shown(const Program& p, CDynviewView& v)
{
    // Windows not in solid mode return here, so the call is harmless after any change of picture.
    if (!v.solid || v.solid->solid_mode != 1 || shows_solids(p, v)) return;
    v.solid->solid_mode = 0;
    if (v.solid->surface) v.solid->surface->hide();
}

void toggle_solid(Program& p, CDynviewView& v)
{
    if (!shows_solids(p, v)) return;
    SolidDisplay& d = *v.solid;
    if (d.solid_mode == 1) {
        d.solid_mode = 0;
        if (d.surface) d.surface->hide();
    } else {
        // Checked only when switching on. Both refusals return before solid_mode is set, so the
        // window stays in its wire picture.
        if (v.structure().pictures().mode_kind == 2) {
            ui::message_box(COMPLEX_MODE_NO_SOLID_TEXT);
            return;
        }
        // Availability matters only before the first surface is made; an existing one is simply
        // shown again.
        if (!d.surface && !solids_available()) {
            ui::message_box(solids_unavailable_text());
            return;
        }
        d.solid_mode = 1;
        if (!d.surface) {
            d.surface = new SolidWindow(p, v);
            v.set_surface(d.surface);
        }
        d.surface->show();
    }
    v.invalidate();
}

}  // namespace dynview
