// dynview/ui/structure_commands.cpp, namespace dynview
#include "dynview/ui/window_parts.h"

#include "dynview/ui/commands.h"
#include "presenter/shell/result_files.h"
#include "dynview/ui/dialogs/structure_decomposition_dialogs.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/mode_window.h"
#include "dynview/ui/properties_window.h"
#include "platform/ui/screenshot.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

namespace {

using ui::MenuKind;

// Ties the structure menu to its handlers and registers the screenshots of the structure pictures
// and dialogs. The table and wire_structure_commands share the command ids, so a new row needs a
// handler under the same id. Most handlers go straight to the view's structure window, while the
// mode command first runs a choice that leaves its result in the view's mode state. The window
// screenshots open a new window and, where they need a later time, move the clock by running step
// commands.
const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_STRUCTURE_WINDOW, "構造図画面", "Structure Window"},
    {MenuKind::item, ID_OPTION_WINDOW, "オプション画面", "Option Window"},
    {MenuKind::item, ID_CHANGE_WINDOW_COLOUR, "画面の背景色変更", "Change of Window Color"},
    {MenuKind::item, ID_MODE_WINDOW, "ﾓｰﾄﾞ画面", "Mode Window"},
    {MenuKind::item, ID_MAXIMUM_DISPLACEMENT, "最大変位", "Maximum Displacement"},
    {MenuKind::item, ID_MAXIMUM_STRESS, "最大応力", "Maximum Stress"},
    {MenuKind::item, ID_MODE_DECOMPOSITION_WINDOW, "ﾓｰﾄﾞ分解画面", "Mode Decomposition Window"},
    {MenuKind::item, ID_SET_MODE_DECOMPOSITION, "ﾓｰﾄﾞ分解のﾃﾞｰﾀｾｯﾄ", "Set of Mode Decomposition Data"},
};

}  // namespace

// The span refers to the constant table above, which lives as long as the program, so callers may
// keep it.
std::span<const ui::MenuLine> structure_menu_lines() { return LINES; }

namespace {

// Command 32800: dialog 130 and the chosen mode's shape, then the mode on
// the frame, or in its graph form the mode's history.
void open_mode_window(Program& p, CDynviewView& v)
{
    // Both branches below read the choice and the mode from v.mode_state, so nothing is opened
    // unless choose_mode succeeds.
    if (!choose_mode(p, v)) return;
    const ModeChoice& c = v.mode_state.choice;
    if (c.display == 1) {
        open_mode_history_window(p, v);
        say_unshowable(p, v.mode_state.mode.unshowable);
        return;
    }
    const CDynviewmode& m = v.mode_state.mode;
    // The run number counts only for eigen_kind 1; any other kind passes 0, whatever the choice
    // still holds.
    v.structure().show_mode(c.mode_number, c.eigen_kind, c.eigen_kind == 1 ? c.run : 0, m.data, m.data2, m.omega,
                            m.damping);
    say_unshowable(p, m.unshowable);
}

}  // namespace

void wire_structure_commands(Program& p, CDynviewView& v)
{
    // The handlers keep references to p and v, so both must outlive the registered commands.
    auto& c = v.commands();
    c.on(ID_STRUCTURE_WINDOW, [&v] { v.structure().open(); });
    c.on(ID_OPTION_WINDOW, [&v] { v.structure().open_option(); });
    c.on(ID_CHANGE_WINDOW_COLOUR, [&v] { v.structure().change_colour(); });
    c.on(ID_MODE_WINDOW, [&p, &v] { open_mode_window(p, v); });
    c.on(ID_MAXIMUM_DISPLACEMENT, [&v] { v.structure().open_maximum_displacement(); });
    c.on(ID_MAXIMUM_STRESS, [&v] { v.structure().open_maximum_stress(); });
    c.on(ID_MODE_DECOMPOSITION_WINDOW, [&v] { v.structure().open_decomposition(); });
    c.on(ID_SET_MODE_DECOMPOSITION, [&v] { v.structure().set_decomposition(); });
}

// Each registered function takes its own copy of the local window helper, as it may run after this
// method has returned. The program and frame are held by reference and must still exist then.
void add_structure_screenshots(Program& p, CMainFrame& frame)
{
    // A window of `picture` with the clock a third through the response;
    // the displacements loaded first where the case lets them be read.
    auto window = [&p](void (*picture)(CDynviewView&)) {
        CDynviewView* v = open_new_window(p);
        if (p.files && p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1) v->structure().open();
        // The count is read after the displacements are loaded. With 900 steps the loop runs 30
        // times and moves 300 steps, a third of the response; with fewer than 30 steps the clock
        // is not moved.
        for (int k = 0; k < p.store.loaded_step_count / 30; ++k) v->commands().run(ID_TEN_STEPS_FORWARD);
        // A null picture leaves the new window as it is. The parameter is a plain function
        // pointer, so the lambdas passed here cannot capture and get the view as their argument.
        if (picture) picture(*v);
        v->invalidate();
        return v;
    };
    ui::screenshot::add("structure-option", [window] {
        return static_cast<QWidget*>(window([](CDynviewView& v) { v.structure().open_option(); }));
    });
    // The option picture with the marks of dialog 144: supports, the loads
    // of the first static load case and the member axes.
    ui::screenshot::add("structure-option-marks", [window, &p] {
        CDynviewView* v = window([](CDynviewView& w) { w.structure().open_option(); });
        // A reference into the window's own pictures, so the marks set below take effect there;
        // the helper has already returned, hence the second invalidate.
        OptionSettings& o = v->structure().pictures().option;
        o.boundaries = 1;
        o.member_axes = 1;
        // The load mark is switched on only when static load case 1 could be loaded.
        if (LoadStaticLoad(p, 1)) o.static_load = 1;
        v->invalidate();
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-maximum-displacement", [window] {
        return static_cast<QWidget*>(window([](CDynviewView& v) { v.structure().open_maximum_displacement(); }));
    });
    ui::screenshot::add("structure-maximum-stress", [window] {
        return static_cast<QWidget*>(window([](CDynviewView& v) { v.structure().open_maximum_stress(); }));
    });
    // Mode 1 on the frame, a quarter through its first period.
    ui::screenshot::add("structure-mode", [&p] {
        CDynviewView* v = open_new_window(p);
        CDynviewmode& m = v->mode_state.mode;
        // If the shape cannot be loaded, the window is still returned, without the mode and
        // without stepping.
        if (m.LoadModeShape(result_case_of(p.startup.c.files), p.store.node_count, 1, MODE_REAL, 0) == MODE_LOADED) {
            v->structure().show_mode(1, MODE_REAL, 0, m.data, m.data2, m.omega, m.damping);
            const float dt = p.store.stored_step_interval;
            // A quarter period is pi/2 divided by omega. With omega 6.2831853 and steps of 0.02
            // that is 0.25 / 0.02 = 12.5, cut to 12 steps. The tests keep a zero interval or
            // frequency from being divided by, and give 0 steps instead.
            const int steps = dt > 0.0f && m.omega > 0.0f ? int(1.5707963f / m.omega / dt) : 0;
            for (int k = 0; k < steps; ++k) v->commands().run(ID_STEP_FORWARD);
        }
        v->invalidate();
        return static_cast<QWidget*>(v);
    });
    // The first two modes subtracted from the displacements.
    ui::screenshot::add("structure-decomposition", [window, &p] {
        CDynviewView* v = window(nullptr);
        int count = 0;
        // LoadDecomposition returns zero or false on success, hence the negation. It is tried only
        // once displacements are loaded, and if either test fails the window is returned without
        // the decomposition.
        if (p.loaded.displacements &&
            !LoadDecomposition(p.structure.decomposition, {1, 2}, result_case_of(p.startup.c.files), p.store, count))
            v->structure().show_decomposition(1, {2, 2});
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-option-dialog", [&frame] {
        auto* d = new appkit::Cprop_win;
        d->fields.arrow = 1.0f;   // as the command presets it from the presentation data
        return ui::screenshot::shown(d, frame);
    });
    ui::screenshot::add("structure-decomposition-data", [&frame] {
        auto* d = new CDIG_demodx;
        d->modes = {1, 2, 3};
        return ui::screenshot::shown(d, frame);
    });
    ui::screenshot::add("structure-decomposition-signs", [&frame] {
        auto* d = new CDIG_demode;
        // The fields are filled before the dialog is handed to shown, so the picture has these
        // modes and options in it.
        d->modes = {1, 2, 3};
        d->options = {2, 1, 0};
        d->practical = 1;
        return ui::screenshot::shown(d, frame);
    });
    // The printed page of the time response, as print_to_bitmap makes it.
    ui::screenshot::add("structure-printed", [window] {
        // No picture is chosen here, so the page printed is that of the window as the helper
        // leaves it, with the clock already advanced.
        CDynviewView* v = window(nullptr);
        return ui::screenshot::printed_page(*v);
    });
}

}  // namespace dynview
