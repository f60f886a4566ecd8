// dynview/ui/mode_commands.cpp, namespace dynview
#include "dynview/ui/window_parts.h"

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/mode_window.h"
#include "platform/ui/screenshot.h"
#include "presenter/shell/result_files.h"

namespace dynview {

namespace {

using ui::MenuKind;

// Supplies the mode group's menu lines, binds their commands to a result window and registers the
// group's screenshots. The handlers only pass on to the functions of the mode window, which do the
// reading, asking and drawing. The screenshot helpers follow the same path where no dialog stands
// in the way; otherwise they fill the view's mode_state themselves and call the step that comes
// after the dialog.
const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_MODE_FREQUENCIES, "固有振動数", "Frequency of modes"},
    {MenuKind::item, ID_PARTICIPATION_FACTORS, "刺激係数", "Participation factor "},
    {MenuKind::item, ID_RESPONSE_ESTIMATION, "ﾚｽﾎﾟﾝｽの評価", "Estimation of Response"},
    {MenuKind::item, ID_FREQUENCY_RESPONSE, "周波数応答関数計算（複素固有値使用)",
     "Frequency Response Function (Complex Modes)"},
};

}  // namespace

std::span<const ui::MenuLine> mode_menu_lines() { return LINES; }

// The handlers keep references to p and v and belong to the view's own command table, so each
// window acts on its own mode_state. The last argument of open_mode_table_window picks the table:
// 0 frequencies, 1 participation factors.
void wire_mode_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_MODE_FREQUENCIES, [&p, &v] { open_mode_table_window(p, v, 0); });
    c.on(ID_PARTICIPATION_FACTORS, [&p, &v] { open_mode_table_window(p, v, 1); });
    c.on(ID_RESPONSE_ESTIMATION, [&p, &v] { estimate_response(p, v); });
    c.on(ID_FREQUENCY_RESPONSE, [&p, &v] { open_frequency_response(p, v); });
}

namespace {

// A window of the mode group opened by its command on the example's results.
QWidget* mode_table(Program& p, int table_type, int x_axis)
{
    CDynviewView* v = open_new_window(p);
    // Running the command instead of calling the function takes the picture through the handler
    // that the menu uses. The axis is set afterwards because the options apply to the table that
    // the command has loaded.
    v->commands().run(table_type == 0 ? int(ID_MODE_FREQUENCIES) : int(ID_PARTICIPATION_FACTORS));
    if (x_axis != 0) v->mode_state.mode.SetGraphOptions(x_axis, 0, 0, 0.0f);
    v->invalidate();
    return v;
}

// The time history of mode 1, the displacements loaded first as a structure
// window loads them.
CDynviewView* mode_history(Program& p)
{
    // Does without the dialog of choose_mode: the choice and the shape of mode 1 are set here
    // directly. The order matters, since open_mode_history_window refuses to work without loaded
    // displacements and takes the mode number from the stored choice.
    CDynviewView* v = open_new_window(p);
    // Only a case that lets its displacements be read shows a history.
    if (!p.loaded.displacements && p.files && p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1)
        v->structure().open();
    v->mode_state.choice = ModeChoice{1, 1, 0, 0};
    if (v->mode_state.mode.LoadModeShape(result_case_of(p.startup.c.files), p.store.node_count, 1, MODE_REAL, 0) ==
        MODE_LOADED)
        open_mode_history_window(p, *v);
    v->invalidate();
    return v;
}

}  // namespace

void add_mode_screenshots(Program& p, CMainFrame& frame)
{
    ui::screenshot::add("mode-periods", [&p] { return mode_table(p, 0, 0); });
    ui::screenshot::add("mode-participation", [&p] { return mode_table(p, 1, 0); });
    ui::screenshot::add("mode-participation-frequency", [&p] { return mode_table(p, 1, 1); });
    // The cast back to the view holds because mode_table returns the CDynviewView it opened,
    // merely typed as a QWidget.
    ui::screenshot::add("mode-participation-print", [&p] {
        return ui::screenshot::printed_page(*static_cast<CDynviewView*>(mode_table(p, 1, 0)));
    });
    ui::screenshot::add("mode-periods-print", [&p] {
        return ui::screenshot::printed_page(*static_cast<CDynviewView*>(mode_table(p, 0, 0)));
    });
    ui::screenshot::add("mode-participation-frequency-print", [&p] {
        return ui::screenshot::printed_page(*static_cast<CDynviewView*>(mode_table(p, 1, 1)));
    });
    ui::screenshot::add("mode-history", [&p] { return static_cast<QWidget*>(mode_history(p)); });
    // The Fourier spectrum of mode 1's history, Parzen-smoothed, on the period axis.
    ui::screenshot::add("spectrum", [&p] {
        CDynviewView* v = mode_history(p);
        // There is no wave when the history could not be opened; the window is then returned as it
        // stands.
        if (const CDynviewwave* w = mode_group_wave(*v)) {
            v->mode_state.spectrum.range = 512;
            open_spectrum_window_with(p, *v, *w, v->mode_state.spectrum);
        }
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("spectrum-print", [&p] {
        CDynviewView* v = mode_history(p);
        if (const CDynviewwave* w = mode_group_wave(*v)) {
            v->mode_state.spectrum.range = 512;
            open_spectrum_window_with(p, *v, *w, v->mode_state.spectrum);
        }
        return ui::screenshot::printed_page(*v);
    });
    // The frequency response only of a case that holds complex modes:
    // without them the window would stay empty.
    if (p.startup.c.files.input_flag(dyn::RESULT_C_EIGN) == 1)
        ui::screenshot::add("frequency-response", [&p] {
            CDynviewView* v = open_new_window(p);
            FrequencySettings f;
            // Picks node 2, or node 1 in a smaller model: a node count of 50 gives 2, while 1 and
            // 0 both give 1.
            f.output_node = std::min(2, std::max(1, p.store.node_count));
            compute_frequency_response(p, *v, f);
            return static_cast<QWidget*>(v);
        });
    // A static outlives this call, so the dialog-mode lambda can use it without capturing it.
    static dyn::ResultCase files;
    files = result_case_of(p.startup.c.files);
    ui::screenshot::add("dialog-mode", [&frame] { return ui::screenshot::shown(new CCprop(files), frame); });
    ui::screenshot::add("dialog-participation", [&frame] { return ui::screenshot::shown(new CDID_PARTIC, frame); });
    ui::screenshot::add("dialog-spectrum", [&frame] { return ui::screenshot::shown(new CDIG_FOUR, frame); });
    ui::screenshot::add("dialog-frequency-response", [&frame] { return ui::screenshot::shown(new CDig_Hw, frame); });
    ui::screenshot::add("dialog-response-estimate", [&p, &frame] {
        // The estimate dialog works on the entries of a view, so a window is opened first to
        // supply them.
        CDynviewView* v = open_new_window(p);
        auto* d = new CDig_resp(p, v->mode_state.estimate, v->mode_state.estimate_modes);
        return ui::screenshot::shown(d, frame);
    });
}

}  // namespace dynview
