// statview/ui/solid_window.cpp, namespace statview
#include "statview/ui/solid_window.h"

#include <cstdio>

#include "appkit/ui/dialogs/colour_file_commands.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "presenter/solid/gl_settings.h"
#include "presenter/ui/solid_drawing.h"
#include "statview/shell/commands.h"
#include "statview/solid/colour_file.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

// Lays a structure window's solid picture on an OpenGL surface that toggle_solid makes at the
// first switch and afterwards hides or shows. Each paint takes a fresh snapshot of program, clock
// and view with solid_state_of, turns it into a frame request, gathers the frame and draws it. The
// drawing settings belong to the surface, while the stress colour flag belongs to the program and
// so is shared between windows. The colour commands need a surface that exists and a view whose
// solid flag is on.
appkit::SolidInputs inputs_of(Program& p, CDynviewView& v)
{
    appkit::SolidInputs in;
    in.model = &p.model.model;
    in.view = &v.view;
    return in;
}

// Keeps a magnification usable as a factor: 2.5 stays 2.5, while 0, a negative value or NaN gives
// 1, because the comparison fails for each of them.
float positive_or_one(float f) { return f > 0.0f ? f : 1.0f; }

}  // namespace

// The base class gets pointers to the program's model and the view's geometry, and the references
// are kept, so both objects must outlive the surface. The tables are built here once and reused by
// each paint.
StaticSolidWindow::StaticSolidWindow(Program& p, CDynviewView& v)
    : appkit::SolidView(inputs_of(p, v)), p_(p), v_(v), tables_(solid_tables_of(p.model))
{
    // The case's colour file, when it has one, gives the window's settings.
    const std::string& folder = p.startup.c.files.folder;
    if (!folder.empty()) {
        // The section settings are read into a copy that replaces the stored ones only when the
        // result is 0. The stress colour flag is handed over as the program's own field, so making
        // a window can change it for the others.
        dyn::disp::SectionDrawSettings sections = stored.table.section_draw_settings;
        int result = 0;
        dynview::LOAD_GL_SETTINGS(result, folder, stored.table, sections, p.solid.stress_colour_flag);
        if (result == 0) stored.table.section_draw_settings = sections;
    }
}

// Reads everything anew at each call, so the result is a snapshot that does not follow later
// changes. It also works before the window has a surface: transparent, joints and draw type then
// keep their defaults.
StaticSolidState solid_state_of(Program& p, CDynviewView& v)
{
    StaticSolidState s;
    const int sub = v.subkind();
    // A subkind that is neither load step nor buckling mode falls back to the undeformed
    // structure.
    s.scene = sub == SUB_LOAD_STEP ? SolidScene::load_step
                                   : (sub == SUB_BUCKLING_MODE ? SolidScene::mode : SolidScene::structure);
    s.current_step = p.clock.current_step;
    s.clock_time = p.clock.current_time;
    s.loaded_steps = v.loaded_steps;
    s.displacement_scale = positive_or_one(p.info.magnification.displacement);
    s.mode_scale = positive_or_one(p.info.magnification.mode);
    s.hinge_display = v.presentation.plastic_hinges != 0;
    s.curved = v.member_end;
    s.fibre_shown = v.fibre_section;
    s.fibre_mode = v.fibre_section_mode;
    // 0 sets no single member; the assigned member is passed on only while the fibre-stress
    // setting is on.
    s.only_member = v.fibre_stress_setting ? v.assignment.member : 0;
    s.stress_colour_reversed = p.solid.stress_colour_flag;
    s.divisions = p.solid.member_divisions;
    s.tables = &p.solid.tables;
    if (v.cut.cut_on == 1) s.cut = v.cut.cut;
    if (const StaticSolidWindow* w = solid_window_of(v)) {
        s.transparent = w->transparent;
        s.joints = w->joints;
        s.draw_type = w->draw_type;
    }
    return s;
}

// The snapshot is stored first because the caption, the turn and the request all read it. Without
// the view's solid flag nothing is drawn, though the paint is still counted.
void StaticSolidWindow::gl_paint()
{
    ++paints_;
    if (!v_.solid) return;
    state_ = solid_state_of(p_, v_);
    // With 20 steps loaded, steps 1 to 20 get a load label; step 0 or 21 gives an empty caption.
    const bool at_step = state_.scene == SolidScene::load_step && state_.current_step >= 1 &&
                         state_.current_step <= state_.loaded_steps;
    const std::string text = at_step ? LoadNumberLabel(state_.current_step, p_.model.output_interval) : "";
    if (caption() != text) set_caption(text);

    const dyn::disp::SolidColourTable& colours = live ? *live : stored.table;
    appkit::gl_begin_solid_frame(colours, printing());
    // A copy is turned, not the view's own geometry. The angle therefore follows from the clock
    // time alone (time 100 adds 1.0) and does not build up from paint to paint.
    dyn::disp::ViewParameters view = v_.view;
    // The undeformed structure turns with the clock.
    if (state_.scene == SolidScene::structure) view.angles[1] += 0.01f * float(state_.clock_time);
    const dynview::SolidFrameRequest r =
        static_solid_request(p_.model, p_.store, state_, view, fit_scale(), stored);
    frame_.gather(solid_source_of(p_.model, tables_), r);
    dynview::draw_solid_frame(frame_, stored.table, live, transparent);
}

// The cast gives nullptr both for a view without a surface and for a surface of another type.
StaticSolidWindow* solid_window_of(CDynviewView& v) { return dynamic_cast<StaticSolidWindow*>(v.surface()); }

void toggle_solid(Program& p, CDynviewView& v)
{
    if (v.kind() != KIND_STRUCTURE) return;
    const int sub = v.subkind();
    if (sub != SUB_OPTION && sub != SUB_LOAD_STEP && sub != SUB_BUCKLING_MODE) return;
    StaticSolidWindow* w = solid_window_of(v);
    if (v.solid) {
        v.solid = false;
        if (w) w->hide();
    } else {
        // Availability is asked only when a surface must be made. A refusal returns before the
        // flag changes, so the window stays a wireframe.
        if (!w && !dynview::solids_available()) {
            ui::message_box(dynview::solids_unavailable_text());
            return;
        }
        // Set before the surface is shown, since gl_paint draws nothing while the flag is off.
        v.solid = true;
        if (!w) {
            w = new StaticSolidWindow(p, v);
            v.set_surface(w);
        }
        w->show();
    }
    v.invalidate();
}

namespace {

void save_colours(Program& p, CDynviewView& v)
{
    StaticSolidWindow* w = solid_window_of(v);
    if (!v.solid || !w) return;
    const auto path = ui::asker().file(appkit::colour_file_request(true, p.startup.c.files.folder));
    // No path or an empty one ends the command without writing.
    if (!path || path->empty()) return;
    int status = 0;
    WRITE_GL_SETTINGS_STATIC(status, *path, int(path->size()), w->stored.table, p.solid.stress_colour_flag);
    // A file left as it was is said, so that no setting is lost unnoticed.
    if (status != 0) ui::message_box(appkit::colour_file_not_written_text(*path));
}

void load_colours(Program& p, CDynviewView& v)
{
    StaticSolidWindow* w = solid_window_of(v);
    if (!v.solid || !w) return;
    // Loading works on a copy of the window's table, so when it returns false neither the window
    // nor the program's flag has changed.
    appkit::SolidSettings read;
    read.table = w->stored.table;
    if (!appkit::load_colour_file(read, p.startup.c.files.folder)) return;
    w->stored.table = read.table;
    p.solid.stress_colour_flag = read.table.colour_file_int;
    v.invalidate();
}

}  // namespace

void wire_solid_commands(Program& p, CDynviewView& v)
{
    // The handlers hold references to the program and the view, so both must live as long as the
    // commands can run.
    auto& c = v.commands();
    c.on(ID_WIRE_TO_SOLID, [&p, &v] { toggle_solid(p, v); });
    c.on_update(ID_WIRE_TO_SOLID, [&v](ui::CommandUI& u) { u.check = v.solid ? 1 : 0; });
    c.on(ID_SEE_THROUGH, [&v] {
        if (StaticSolidWindow* w = solid_window_of(v)) {
            w->transparent = !w->transparent;
            v.invalidate();
        }
    });
    c.on_update(ID_SEE_THROUGH, [&v](ui::CommandUI& u) {
        const StaticSolidWindow* w = solid_window_of(v);
        u.check = w && w->transparent ? 1 : 0;
    });
    c.on(ID_LOAD_GL_COLOURS, [&p, &v] { load_colours(p, v); });
    c.on(ID_SAVE_GL_COLOURS, [&p, &v] { save_colours(p, v); });
    wire_cut_commands(p, v);
}

namespace {

CDynviewView* solid_screenshot_window(Program& p)
{
    CDynviewView* v = open_new_window(p);
    v->commands().run(ID_STRUCTURE_WINDOW);
    // The structure window command comes first because a new window has no steps loaded. Half is
    // rounded down: 7 loaded steps give 3 steps forward.
    for (int k = 0; k < v->loaded_steps / 2; ++k) v->commands().run(ID_STEP_FORWARD);
    toggle_solid(p, *v);
    return v;
}

}  // namespace

void add_solid_screenshots(Program& p)
{
    ui::screenshot::add("solid", [&p] { return static_cast<QWidget*>(solid_screenshot_window(p)); });
    ui::screenshot::add("solid-printed", [&p] { return ui::screenshot::printed_page(*solid_screenshot_window(p)); });
}

}  // namespace statview
