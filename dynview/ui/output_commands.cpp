// dynview/ui/output_commands.cpp, namespace dynview
// The data output of the active window (".out" listings, CSV tables opened
// in the spreadsheet program), the print comment and line widths, and the
// magnifications with the animation speed.
#include "dynview/ui/window_parts.h"

#include "appkit/ui/dialogs/magnification_dialog.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/properties_window.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "platform/ui/window.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/ui/dialogs/comment_dialog.h"
#include "presenter/ui/dialogs/properties_dialogs.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/output_data.h"

namespace dynview {

namespace {

using ui::MenuKind;

const ui::MenuLine LINES[] = {
    {MenuKind::separator},
    {MenuKind::item, ID_OUTPUT_WAVE_DATA, "波形ﾃﾞｰﾀ出力", "Output of wave data"},
    {MenuKind::item, ID_OUTPUT_TO_SPREADSHEET, "EXCEL起動：波形データ出力", "Output of wave data to EXCEL"},
    {MenuKind::item, ID_GRAPH_COMMENTS, "コメントと色指定", "Comments of Graph"},
    // The window's print preview, beside its data output.
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "グラフ出力", "Output of Graph"},
};

const char* const NO_OUTPUT = "この画面ではデータの出力はできません。";
const char* const NO_SPREADSHEET_OUTPUT = "この画面ではEXCELデータの出力はできません。";

// ChooseOutputRow  The row of a window of registry kind `kind`, view
// display mode `display_mode` and, for a section window, the section's
// display kind (1 fibre history, 2 fibre stress-strain); `csv` for the
// spreadsheet command. OutputRow::none when the window has nothing to write.
OutputRow ChooseOutputRow(int kind, int display_mode, int section_display_kind, bool csv)
{
    switch (kind) {
    case KIND_FREQUENCY_RESPONSE: return OutputRow::frequency_response;
    case KIND_SECTION:
        return section_display_kind == 1 || section_display_kind == 2 ? OutputRow::section : OutputRow::none;
    case KIND_GRAPH:
        switch (display_mode) {
        case 0: return OutputRow::wave;
        case 2: return OutputRow::story_shear;
        case 3: return csv ? OutputRow::energy : OutputRow::none;
        case 1: return csv ? OutputRow::spectrum : OutputRow::none;
        default: return OutputRow::none;
        }
    default: return OutputRow::none;
    }
}

// What a window hands the writers: its content's data, or that of the graph
// a graph window shows.
const DataOutputSource* data_output_of(WindowContent* content)
{
    if (auto* graph = dynamic_cast<GraphWindow*>(content)) return dynamic_cast<const DataOutputSource*>(&graph->graph());
    return dynamic_cast<const DataOutputSource*>(content);
}

// Commands 32842 (`csv` false) and 32886 (true).
void output_data(const Program& p, CDynviewView& v, bool csv)
{
    if (v.slot() <= 0) return;
    const DataOutputSource* source = data_output_of(v.content());
    const GraphData d = source ? source->graph_data() : GraphData{};
    const OutputRow row = source ? ChooseOutputRow(v.kind(), v.display_mode, d.section_display_kind, csv)
                                 : OutputRow::none;
    if (row == OutputRow::none) {
        ui::message_box(csv ? NO_SPREADSHEET_OUTPUT : NO_OUTPUT);
        return;
    }
    SaveAndOpen(OutputRequest(row, csv), [&](const std::string& path) { return WriteOutputRow(row, csv, path, d); },
                csv, case_files_of(p));
}

// Command 32845: the print settings of every window; Cancel keeps them.
void graph_comments(Program& p)
{
    CDIG_coment dlg;
    dlg.fields = {p.print.comment, 0, p.print.members_line_width, p.print.other_line_width, p.print.background};
    if (dlg.do_modal() != ui::IDOK) return;
    p.print.comment = dlg.fields.comment;
    p.print.colour_printing = dlg.fields.colour_printing;
    p.print.members_line_width = dlg.fields.members_line_width;
    p.print.other_line_width = dlg.fields.other_line_width;
    p.print.background = dlg.fields.background;
    p.print.pens = PenWidthsFor(p.print.members_line_width, p.print.other_line_width);
}

// Command 32826: the program's magnifications and animation speed, and the
// window's own magnifications; nothing while the animation runs.
void magnification(Program& p, CDynviewView& v)
{
    if (p.clock.running == 1) return;
    WindowSettings& w = WindowSettingsOf(v);
    std::array<float, 4>& table = p.store.display_factors_1;
    appkit::MagnificationValues m;
    m.arrow = w.magnifications.arrow;
    m.moment = w.magnifications.moment;
    m.acceleration = table[0];
    m.velocity = table[1];
    m.displacement = table[2];
    m.mode = table[3];
    m.circle = w.magnifications.circle;
    m.shear = w.magnifications.shear;
    m.strain = w.magnifications.strain;
    m.stress = w.magnifications.stress;
    m.redraw_interval_ms = p.clock.interval;
    m.steps_per_frame = p.clock.steps_per_tick;
    appkit::MagnificationDialog dlg(m, p.store.stored_step_interval);
    if (dlg.do_modal() != ui::IDOK) return;
    const appkit::MagnificationValues& r = dlg.values();
    w.magnifications.arrow = r.arrow;
    w.magnifications.moment = r.moment;
    table = {r.acceleration, r.velocity, r.displacement, r.mode};
    w.magnifications.circle = r.circle;
    w.magnifications.shear = r.shear;
    w.magnifications.strain = r.strain;
    w.magnifications.stress = r.stress;
    p.clock.interval = r.redraw_interval_ms;
    p.clock.steps_per_tick = r.steps_per_frame;
    // The table's magnifications are every window's: each draws its step
    // again now, as the clock's step would, without moving the clock.
    BroadcastStep(p.registry,
                  [&p](int n) { ui::send_message(p.registry.handle(n), WM_STEP_CHANGED, 0, n); });
}

}  // namespace

std::span<const ui::MenuLine> output_menu_lines() { return LINES; }

void wire_output_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_OUTPUT_WAVE_DATA, [&p, &v] { output_data(p, v, false); });
    c.on(ID_OUTPUT_TO_SPREADSHEET, [&p, &v] { output_data(p, v, true); });
    c.on(ID_GRAPH_COMMENTS, [&p] { graph_comments(p); });
    c.on(ID_MAGNIFICATION, [&p, &v] { magnification(p, v); });
}

void add_output_screenshots(Program& p, CMainFrame& frame)
{
    using ui::screenshot::shown;
    ui::screenshot::add("presentation-dialog", [&frame] { return shown(new CDlg_Pstruct, frame); });
    ui::screenshot::add("maximum-stress-dialog", [&frame] { return shown(new CDIG_stmax, frame); });
    ui::screenshot::add("maximum-response-dialog", [&frame] { return shown(new CDig_max, frame); });
    ui::screenshot::add("magnification-dialog", [&p, &frame] {
        const auto& t = p.store.display_factors_1;
        appkit::MagnificationValues m{1, 1, t[0], t[1], t[2], t[3], 0, 1, 1000, 10, p.clock.interval};
        m.steps_per_frame = p.clock.steps_per_tick;
        return shown(new appkit::MagnificationDialog(m, p.store.stored_step_interval), frame);
    });
    ui::screenshot::add("comment-dialog", [&p, &frame] {
        auto* d = new CDIG_coment;
        d->fields = {p.print.comment, 0, p.print.members_line_width, p.print.other_line_width, p.print.background};
        return shown(d, frame);
    });
    // A pick of member 1 and node 1 at the clock's step over what is loaded.
    ui::screenshot::add("member-info-dialog", [&p, &frame] {
        const int steps = p.loaded.member_end_steps;
        return shown(new CDIG_MEMPIK(SetMemberInfo(p.store, {}, 1, steps, p.clock.current_step, p.clock.current_time)),
                     frame);
    });
    ui::screenshot::add("node-info-dialog", [&p, &frame] {
        return shown(new CDIG_nodpik(SetNodeInfo(p.store, p.loaded, 1, p.store.loaded_step_count,
                                                 p.clock.current_step, p.clock.current_time)),
                     frame);
    });
}

}  // namespace dynview
