// statview/ui/output_commands.cpp, namespace statview
#include "statview/ui/output_commands.h"

#include "platform/ui/asker.h"
#include "statview/shell/commands.h"
#include "statview/ui/section_window.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

using dynview::OutputRow;

// The row settles both whether the window can be written and which file dialog opens, so a refused
// window gets its message before any path is asked for.
void output_data(Program& p, CDynviewView& v, bool csv)
{
    const int kind = v.kind();
    // A view of kind -1 ends the command silently, without the refusal message.
    if (kind == -1) return;
    // A section window writes what its content shows: the fibre of its
    // stress history or stress-strain curve.
    const StaticSection* section = kind == KIND_SECTION ? static_section_of(v) : nullptr;
    const int expression = section ? section->content.subkind : dynview::SECTION_NOTHING;
    const OutputRow row = StaticOutputRow(kind, v.picture_kind, expression, csv);
    if (row == OutputRow::none) {
        ui::message_box(output_refusal(csv));
        return;
    }
    dynview::SaveAndOpen(
        output_request(row, csv),
        [&](const std::string& path) {
            if (section) return section->write_fibre_table(csv, path);
            // A window that has handed over no data writes nothing.
            const auto s = p.output_sources.find(v.slot());
            // The source is looked up by slot only once a path is there. An entry with an empty
            // writer counts as none, since calling an empty std::function throws; both cases
            // return 1, the writers' error flag.
            return s != p.output_sources.end() && s->second.write ? s->second.write(row, csv, path) : 1;
        },
        csv, case_files_of(p));
}

const ui::MenuLine OUTPUT_LINES[] = {
    {ui::MenuKind::item, ID_OUTPUT_WAVE_DATA, "Output of wave data", "Output of wave data"},
    {ui::MenuKind::item, ID_OUTPUT_CSV, "EXCEL起動：波形データ出力", "Output of wave data to EXCEL"},
};

}  // namespace

// Depends on its arguments alone. Sections are decided by `expression` and graphs by
// `picture_kind`, the other value being ignored: GRAPH_ENERGY gives energy with `csv` true but
// none with it false, so the same window is refused by the fixed-column command.
dynview::OutputRow StaticOutputRow(int kind, int picture_kind, int expression, bool csv)
{
    if (kind == KIND_SECTION) return expression == 1 || expression == 2 ? OutputRow::section : OutputRow::none;
    if (kind != KIND_GRAPH) return OutputRow::none;
    switch (picture_kind) {
    case GRAPH_WAVE: return OutputRow::wave;
    case GRAPH_STORY_SHEAR: return OutputRow::story_shear;
    case GRAPH_ENERGY: return csv ? OutputRow::energy : OutputRow::none;
    default: return OutputRow::none;
    }
}

const char* output_refusal(bool csv)
{
    return csv ? "この画面ではEXCELデータの出力はできません。" : "この画面ではデータの出力はできません。";
}

ui::FileRequest output_request(dynview::OutputRow row, bool csv) { return dynview::OutputRequest(row, csv); }

dynview::CaseFileCheck case_files_of(const Program& p)
{
    return dynview::CaseFilesOf(p.startup.c.files, p.startup.c.session.control_path);
}

// The span points into a constant array of static storage, so it stays valid after the return.
std::span<const ui::MenuLine> output_menu_lines() { return OUTPUT_LINES; }

// Both handlers keep references to `p` and `v`, which must therefore live as long as the commands
// can run. They differ only in the `csv` flag.
void wire_output_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_OUTPUT_WAVE_DATA, [&p, &v] { output_data(p, v, false); });
    c.on(ID_OUTPUT_CSV, [&p, &v] { output_data(p, v, true); });
}

void add_output_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
