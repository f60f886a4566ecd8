// presenter/ui/output_data.cpp, namespace dynview
#include "presenter/ui/output_data.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "display/display_case.h"
#include "platform/proc/proc.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "presenter/graphs/graph_export.h"

namespace dynview {

// Maps an output row and the choice of CSV or listing to a dialog filter, a starting file name and
// the writer that produces the table. OutputRequest gathers the first two into a save request.
// SaveAndOpen takes that request and carries a path through the length check, the question about
// case files, the write and the optional opening, stopping at the first step that fails or is
// declined. It knows nothing of rows, since the writing comes in as a callback returning 0 for
// success, the same convention WriteOutputRow follows. CaseFilesOf builds the check that
// recognises files of the case.
const char* OutputFilter(OutputRow row, bool csv)
{
    switch (row) {
    case OutputRow::frequency_response:
        return csv ? "Output of Hw (*.csv)|*.csv|All files|*.*||" : "Output of Hw (*.out)|*.out|All files|*.*||";
    case OutputRow::section:
        return csv ? "Output of Section data (*.csv)|*.csv|All files|*.*||"
                   : "Output of Section data (*.out)|*.out|All files|*.*||";
    case OutputRow::wave:
        return csv ? "Output of wave data (*.csv)|*.csv|All files|*.*||"
                   : "Output of wave data (*.out)|*.out|All files|*.*||";
    case OutputRow::story_shear:
    case OutputRow::energy:
    case OutputRow::spectrum:
        return csv ? "Output of shear stresses data (*.csv)|*.csv|All files|*.*||"
                   : "Output of shear stresses data (*.out)|*.out|All files|*.*||";
    default: return "";
    }
}

// The stem follows the row and the extension follows `csv` alone, so the wave row gives
// "wave_data.csv" or "wave_data.out". A row without a stem of its own falls back to "output_data".
std::string OutputFileName(OutputRow row, bool csv)
{
    const char* stem = "";
    switch (row) {
    case OutputRow::frequency_response: stem = "hw_data"; break;
    case OutputRow::section: stem = "section_data"; break;
    case OutputRow::wave: stem = "wave_data"; break;
    case OutputRow::story_shear: stem = "story_shear_data"; break;
    case OutputRow::energy: stem = "energy_data"; break;
    case OutputRow::spectrum: stem = "spectrum_data"; break;
    default: stem = "output_data"; break;
    }
    return std::string(stem) + (csv ? ".csv" : ".out");
}

// Name, filter and default extension all come from the same `row` and `csv`, so the dialog cannot
// offer one format's name under the other's pattern.
ui::FileRequest OutputRequest(OutputRow row, bool csv)
{
    ui::FileRequest r;
    r.save = true;
    r.name = OutputFileName(row, csv);
    r.filter = OutputFilter(row, csv);
    r.default_ext = csv ? "csv" : "out";
    return r;
}

namespace {

// A path as the file system resolves it, for comparing two names of one file.
std::filesystem::path resolved(const std::string& cp932)
{
    // The error_code overload keeps a path that cannot be resolved from throwing. weakly_canonical
    // accepts a file that does not exist yet, which is usual for a save target; on an error the
    // path is only normalised as text, so "a/../b" still compares equal to "b".
    std::error_code ec;
    const std::filesystem::path p(text::os_path(cp932));
    const std::filesystem::path r = std::filesystem::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : r;
}

}  // namespace

CaseFileCheck CaseFilesOf(const dyn::disp::DisplayCase& files, const std::string& control_path)
{
    // Captures copies, not references: the returned check may be called after the caller's case
    // and control path are gone. Each call resolves the paths anew, so it sees the file system as
    // it is then.
    return [files, control_path](const std::string& path) -> std::string {
        const std::filesystem::path chosen = resolved(path);
        if (!control_path.empty() && resolved(control_path) == chosen) return "case control file";
        // File kinds count from 1. A kind without a path is skipped, and the first kind that
        // matches gives the name.
        for (int kind = 1; kind <= dyn::disp::CASE_KIND_COUNT; ++kind) {
            const std::string p = files.path(kind);
            if (p.empty() || resolved(p) != chosen) continue;
            std::string k = dyn::disp::kind_text(kind);
            // Cuts trailing blanks off the kind text, as it is put in the middle of a sentence.
            // For a text of blanks only, npos + 1 wraps to 0 and the whole text is erased.
            k.erase(k.find_last_not_of(' ') + 1);
            return k;
        }
        return {};
    };
}

void SaveAndOpen(const ui::FileRequest& request, const std::function<int(const std::string&)>& write, bool open,
                 const CaseFileCheck& case_file)
{
    const std::optional<std::string> path = ui::asker().file(request);
    if (!path || path->empty()) return;
    // Checked before the question and the write, so the user is told the exact reason and not the
    // general message of a failed write.
    if (path->size() > EXPORT_PATH_WIDTH) {
        ui::message_box("Error! The path of this file is too long (550 bytes at most).");
        return;
    }
    if (case_file) {
        const std::string kind = case_file(*path);
        if (!kind.empty() &&
            ui::message_box(*path + ui::pick("\nはこのケースのファイル（" , "\nis a file of the case (") + kind +
                                ui::pick("）です。書き出すとその内容は失われます。置き換えますか？",
                                         "): writing the table over it loses what it holds. Replace it?"),
                            ui::MB_YESNO | ui::MB_ICONEXCLAMATION | ui::MB_DEFBUTTON2) != ui::IDYES)
            return;
    }
    // A failed write returns here, so the desktop is never asked to open a table that was not
    // written.
    if (write(*path) != 0) {
        ui::message_box("Error! The system can not output this file.");
        return;
    }
    if (!open) return;
    const proc::StartResult started = proc::open_with_desktop(*path);
    if (!started.ok)
        ui::message_box(std::string("Error! The system can not start the spreadsheet program.\n") + started.message);
}

// Any interface language other than English gives Japanese tables.
TableLanguage table_language()
{
    return ui::language() == ui::Language::english ? TableLanguage::english : TableLanguage::japanese;
}

int WriteOutputRow(OutputRow row, bool csv, const std::string& path, const GraphData& d)
{
    if (path.empty() || path.size() > EXPORT_PATH_WIDTH) return 1;
    const int length = int(path.size());
    // Starts as failure: a row without a writer, such as `none`, leaves the switch with 1 and is
    // reported as not written.
    int error = 1;
    // The tables' titles and headers speak the user interface's language.
    const TableLanguage l = table_language();
    switch (row) {
    case OutputRow::frequency_response:
        if (csv) WRITE_HW_CSV(path, length, d.amplitude, d.phase, d.abscissa, d.divisions, error, l);
        else WRITE_HW_OUT(path, length, d.amplitude, d.phase, d.abscissa, d.divisions, error, l);
        break;
    case OutputRow::section:
        if (csv) WRITE_STRESS_STRAIN_CSV(path, length, d.dt, d.count, d.stress, d.strain, error, d.first_step, l);
        else WRITE_STRESS_STRAIN_OUT(path, length, d.dt, d.count, d.stress, d.strain, error, d.first_step, l);
        break;
    case OutputRow::wave:
        if (csv)
            WRITE_WAVE_CSV(d.curve_type, path, length, d.dt, d.count, d.values, error, d.maximum, d.first_step, l,
                           d.quantity);
        else
            WRITE_WAVE_OUT(d.curve_type, path, length, d.dt, d.count, d.values, error, d.maximum, d.first_step, l,
                           d.quantity);
        break;
    case OutputRow::story_shear:
        if (csv)
            WRITE_STORY_SHEAR_CSV(path, length, d.dt, d.curves, d.count, d.pairs, error, d.stories, d.drift_angle, l);
        else WRITE_STORY_SHEAR_OUT(path, length, d.dt, d.curves, d.count, d.pairs, error, d.stories, l);
        break;
    case OutputRow::energy: WRITE_ENERGY_CSV(path, length, d.dt, d.count, d.values, error, l); break;
    case OutputRow::spectrum:
        WRITE_POWER_SPECTRUM_CSV(path, length, d.dt, d.rows, d.n_fft, d.axis, d.spectrum, error, l);
        break;
    default: break;
    }
    return error;
}

}  // namespace dynview
