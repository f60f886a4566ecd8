// dynview/ui/properties_window.cpp, namespace dynview
#include "dynview/ui/properties_window.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "dynview/ui/commands.h"
#include "presenter/shell/control_readers.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/window_texts.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "dynview/ui/dynview_view.h"
#include "presenter/ui/graph_window.h"
#include "dynview/ui/mode_window.h"
#include "dynview/ui/program.h"
#include "dynview/ui/stress_windows.h"
#include "presenter/ui/wave_windows.h"
#include "dynview/ui/window_parts.h"
#include "platform/ui/asker.h"

namespace dynview {

namespace {

const char* const CANNOT_EXECUTE = " Sorry! System cannot excute this option. ";

void stop_animation(Program& p, CDynviewView& v)
{
    if (p.clock.running == 1) v.commands().run(ID_DYNAMIC_STOP);
}

// Loads one on-demand result into its allocated arrays: a result file is
// read under the progress dialog, the absolute displacements are computed
// from the displacements and the ground waves. False when it did not load.
bool load_result(Program& p, CDynviewView& v, OnDemand r)
{
    DynResultStore& s = p.store;
    if (r == OnDemand::absolute_displacement) return p.files && p.files->absolute_displacements() != 1;
    if (r == OnDemand::member_end) {
        // Every step the displacements hold, so that any window's steps fit.
        if (s.loaded_step_count <= 0) return false;
        const int n = v.structure().load_steps(ProgressKindOf(r), s.loaded_step_count);
        if (n >= 0) p.loaded.member_end_steps = s.loaded_step_count;
        return n >= 0;
    }
    return v.structure().load_steps(ProgressKindOf(r), s.stored_step_count) >= 0;
}

// The results `choices` need, each loaded once. False when a failure ends
// the command (its message shown); `choices` lose what did not load.
bool load_needed(Program& p, CDynviewView& v, ResultChoices& choices)
{
    for (OnDemand r : ResultsNeeded(choices, p.loaded)) {
        LoadEnd end = LoadEnd::loaded;
        if (r == OnDemand::absolute_displacement && !p.loaded.displacements) end = LoadEnd::not_available;
        else if (!AllocateResult(p.store, r)) end = LoadEnd::no_memory;
        else if (!load_result(p, v, r)) end = LoadEnd::failed;
        say_unshowable(p);
        // A file of another model is said in its own words, and the command
        // ends there.
        const std::string misfit = end == LoadEnd::failed ? refusal_or(p, "") : std::string();
        const LoadVerdict verdict = AfterLoad(r, end, choices, p.loaded);
        if (!misfit.empty()) ui::message_box(misfit);
        else if (verdict.message) ui::message_box(verdict.message);
        if (verdict.end_command || !misfit.empty()) return false;
    }
    return true;
}

// The node mass flags, read once; `choice` back to 0 when they cannot be had.
void load_mass_flags(Program& p, int& choice)
{
    if (choice <= 0 || p.loaded.mass_flags) return;
    bool allocated = true;
    int status = -1;
    try {
        p.loaded.node_mass_flags.assign(2 * std::size_t(std::max(0, p.store.node_count)), 0);
    } catch (const std::exception&) {
        allocated = false;
    }
    if (allocated && p.files) status = p.files->mass_flags(p.loaded.node_mass_flags);
    if (const char* m = AfterMassFlags(allocated, status, choice, p.loaded)) ui::message_box(m);
}

// The group filter of a dialog's list into the window's settings: off
// unless the list is switched on for a model of at most 1000 elements.
void apply_group_list(const Program& p, int check, const std::array<int, 10>& list,
                      appkit::PresentationSettings& s)
{
    s.group_display = 0;
    if (p.store.model.element_count <= 1000 && check != 0)
        s.group_display = BuildGroupFilter(list, p.store.model.member_group_max, s.group_visible);
}

// Dialog 135 on a time response, a mode decomposition or a mode shape.
void structure_presentation(Program& p, CDynviewView& v)
{
    WindowSettings& w = WindowSettingsOf(v);
    StructureWindow& sw = v.structure();
    appkit::PresentationSettings& s = sw.settings();
    ResultChoices& c = sw.choices();
    CDlg_Pstruct dlg;
    if (w.presentation) dlg.fields = *w.presentation;
    appkit::PresentationChoice& f = dlg.fields;
    f.displacement = c.response_kind;
    f.displacement_direction = s.displacement_direction;
    f.plastic_hinges = c.hinge_display;
    f.colouring = c.member_colouring;
    f.graph_kind = c.graph_kind;
    f.arrows = c.arrow_kind;
    f.mass_marks = c.mass_visible;
    f.level_high = s.level_high;
    f.level_low = s.level_low;
    f.stress_limit = s.stress_limit;
    f.origin_values = s.origin_offsets;
    if (dlg.do_modal() != ui::IDOK) return;
    w.presentation = dlg.fields;
    // The clock stays on the step the windows show: the new choices draw
    // that step, and the information of a pick reads the same step the
    // time label names.

    // Levels, limits and the origin as the kit takes them back; the group
    // list by this window's own rule.
    appkit::PresentationChoice taken = dlg.fields;
    taken.group_display = 0;
    s = appkit::apply_presentation(taken, s, p.store.model).settings;
    apply_group_list(p, dlg.fields.group_display, dlg.fields.groups, s);
    c.response_kind = std::max(0, f.displacement);
    c.hinge_display = std::max(0, f.plastic_hinges);
    c.member_colouring = std::max(0, f.colouring);
    c.graph_kind = std::max(0, f.graph_kind);
    c.arrow_kind = std::max(0, f.arrows);
    c.mass_visible = std::max(0, f.mass_marks);

    load_mass_flags(p, c.mass_visible);
    const bool go_on = load_needed(p, v, c);
    // The picture shows only what loaded.
    s.mass_marks = c.mass_visible;
    s.displacement_kind = std::min(c.response_kind, 3);
    s.plastic_hinges = c.hinge_display;
    s.colouring = c.member_colouring;
    s.graph_kind = c.graph_kind;
    s.arrows = c.arrow_kind;
    if (go_on) v.invalidate();
}

// Dialog 144 on an option window: its marks, the masses and the static
// load they need read once; the window is drawn again even on Cancel.
void option_properties(Program& p, CDynviewView& v)
{
    StructureWindow& sw = v.structure();
    OptionSettings& o = sw.pictures().option;
    appkit::Cprop_win dlg;
    dlg.fields = o;
    if (dlg.fields.arrow <= 0.0f) {
        const float stored = p.store.display_factors_2[0];
        dlg.fields.arrow = stored > 0.0f ? stored : 1.0f;
    }
    if (dlg.do_modal() != ui::IDOK) return v.invalidate();
    o = dlg.fields;
    o.static_load = std::clamp(o.static_load, 0, 3);
    o.mass = std::clamp(o.mass, 0, 2);

    // The origin as dialog 135 takes it.
    appkit::PresentationSettings& s = sw.settings();
    appkit::PresentationChoice origin = appkit::presentation_choice(s, {});
    origin.origin_options = o.origin_options;
    origin.origin_values = o.origin_values;
    s.origin_offsets = appkit::apply_presentation(origin, s, p.store.model).settings.origin_offsets;

    load_mass_flags(p, o.mass);
    if (o.group_colouring > 0 && o.group_number < 1) o.group_colouring = 0;
    if (o.static_load > 0 && !LoadStaticLoad(p, o.static_load)) o.static_load = 0;
    v.invalidate();
}

// Dialog 147 on a maximum-stress window.
void maximum_stress(Program& p, CDynviewView& v)
{
    WindowSettings& w = WindowSettingsOf(v);
    CDIG_stmax dlg;
    dlg.fields = w.max_stress;
    if (dlg.do_modal() != ui::IDOK) return;
    w.max_stress = dlg.fields;
    const MaxStressFields& f = w.max_stress;
    const float value = MaxStressExtreme(p.store.member_extremes, f.kind, f.side);
    v.set_caption(4);
    v.set_status(4, {.member = f.side, .a = f.kind, .b = f.side, .value = value});
    v.invalidate();
}

// Dialog 149 on a maximum-response window.
void maximum_response(Program& p, CDynviewView& v)
{
    WindowSettings& w = WindowSettingsOf(v);
    StructureWindow& sw = v.structure();
    CDig_max dlg;
    dlg.fields = w.max_response;
    dlg.fields.response = w.maximum_kind - 1;
    if (dlg.do_modal() != ui::IDOK) return;
    w.max_response = dlg.fields;
    const int r = std::clamp(dlg.fields.response, 0, 3);
    w.maximum_kind = r + 1;
    ResultChoices& c = sw.choices();
    c.response_kind = r;
    apply_group_list(p, dlg.fields.group_check, dlg.fields.groups, sw.settings());
    // Only the response: the window's other choices are not this dialog's.
    ResultChoices response;
    response.response_kind = r;
    const bool go_on = load_needed(p, v, response);
    c.response_kind = response.response_kind;
    sw.settings().displacement_kind = c.response_kind;
    if (!go_on) return;
    const float value = MaximumResponseValue(p.store.response_extremes, c.response_kind);
    v.set_caption(3);
    v.set_status(3, {.member = c.response_kind, .a = c.response_kind, .b = c.response_kind, .value = value});
    v.invalidate();
}

}  // namespace

bool LoadStaticLoad(Program& p, int k)
{
    LoadedResults& l = p.loaded;
    const std::size_t i = std::size_t(k - 1);
    if (l.static_load_read[i]) return true;
    const int nodes = std::max(0, p.store.node_count);
    try {
        l.static_loads[i].assign(3 * std::size_t(nodes), 0.0f);
    } catch (const std::exception&) {
        l.static_loads[i] = {};
        ui::message_box("Sorry! Memory allocation failure. You should stop this application.");
        return false;
    }
    int status = -1;
    float largest = 1.0f;
    READ_DYNAMIC_LOAD_CASE(p.startup.c, k, nodes, Mat1<float>(l.static_loads[i].data(), 3, std::size_t(nodes)),
                           status, largest);
    if (status != 0) {
        l.static_loads[i] = {};
        char text[64];
        std::snprintf(text, sizeof text, " File of load No. %d could not open.", k);
        ui::message_box(text);
        return false;
    }
    l.static_load_read[i] = true;
    l.static_load_max[i] = largest;
    return true;
}

WindowSettings& WindowSettingsOf(CDynviewView& v)
{
    if (!v.window_settings) v.window_settings = std::make_shared<WindowSettings>();
    return *v.window_settings;
}

int BuildGroupFilter(std::array<int, 10> list, int group_count, std::vector<std::int32_t>& flags)
{
    return appkit::ApplyGroupList(list, std::clamp(group_count, 0, GROUP_LIST_LIMIT), flags);
}

float MaxStressExtreme(const std::array<float, 10>& extremes, int kind, int side)
{
    if (kind < 0 || kind > 3 || side < 0 || side > 1) return 0.0f;
    return extremes[std::size_t(kind + 4 * side)];
}

const CDynviewwave* wave_of_window(const CDynviewView& v)
{
    if (auto* window = dynamic_cast<GraphWindow*>(v.content())) {
        if (auto* wave = dynamic_cast<WavePicture*>(&window->graph())) return &wave->graph;
        if (auto* history = dynamic_cast<StressHistoryPicture*>(&window->graph())) return &history->graph();
    }
    return mode_group_wave(v);
}

void OnPropertiesOfWindow(Program& p, CDynviewView& v)
{
    const int kind = v.kind();
    if (kind == KIND_STRUCTURE) {
        const int mode = v.display_mode;
        // A response, mode-decomposition or mode-shape window stops the
        // animation before its dialog, the solid drawing dialog as the
        // presentation dialog.
        if (mode == 1 || mode == 2) stop_animation(p, v);
        if (solid_window_properties(p, v)) return;
        if (mode == 0) {
            option_properties(p, v);
        } else if (mode == 1 || mode == 2) {
            structure_presentation(p, v);
        } else if (mode == 3) {
            maximum_stress(p, v);
        } else if (mode >= 4) {
            maximum_response(p, v);
        }
        return;
    }
    if (kind != KIND_GRAPH && kind != KIND_MODE_TABLE) return;
    // A story-shear window has no curve to take a spectrum of.
    if (kind == KIND_GRAPH && v.display_mode == 2) {
        ui::message_box(CANNOT_EXECUTE);
        return;
    }
    if (kind == KIND_MODE_TABLE) {
        participation_properties(p, v);
        return;
    }
    // An energy graph chooses its curves; any other graph window becomes
    // the Fourier spectrum of the curve its wave graph object holds.
    if (v.display_mode == 3) {
        stop_animation(p, v);
        if (WindowContent* c = v.content()) c->properties();
        return;
    }
    open_spectrum_window(p, v, wave_of_window(v));
}

}  // namespace dynview
