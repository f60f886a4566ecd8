// presenter/ui/output_data.cpp, namespace dynview
#include "presenter/ui/output_data.h"

#include <optional>

#include "platform/proc/proc.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "presenter/graphs/graph_export.h"

namespace dynview {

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

void SaveAndOpen(const ui::FileRequest& request, const std::function<int(const std::string&)>& write, bool open)
{
    const std::optional<std::string> path = ui::asker().file(request);
    if (!path || path->empty()) return;
    if (path->size() > EXPORT_PATH_WIDTH) {
        ui::message_box("Error! The path of this file is too long (550 bytes at most).");
        return;
    }
    if (write(*path) != 0) {
        ui::message_box("Error! The system can not output this file.");
        return;
    }
    if (!open) return;
    const proc::StartResult started = proc::open_with_desktop(*path);
    if (!started.ok)
        ui::message_box(std::string("Error! The system can not start the spreadsheet program.\n") + started.message);
}

TableLanguage table_language()
{
    return ui::language() == ui::Language::english ? TableLanguage::english : TableLanguage::japanese;
}

int WriteOutputRow(OutputRow row, bool csv, const std::string& path, const GraphData& d)
{
    if (path.empty() || path.size() > EXPORT_PATH_WIDTH) return 1;
    const int length = int(path.size());
    int error = 1;
    // The tables' titles and headers speak the user interface's language.
    const TableLanguage l = table_language();
    switch (row) {
    case OutputRow::frequency_response:
        if (csv) WRITE_HW_CSV(path, length, d.amplitude, d.phase, d.abscissa, d.divisions, error, l);
        else WRITE_HW_OUT(path, length, d.amplitude, d.phase, d.abscissa, d.divisions, error, l);
        break;
    case OutputRow::section:
        if (csv) WRITE_STRESS_STRAIN_CSV(path, length, d.dt, d.count, d.stress, d.strain, error, d.first_time, l);
        else WRITE_STRESS_STRAIN_OUT(path, length, d.dt, d.count, d.stress, d.strain, error, d.first_time, l);
        break;
    case OutputRow::wave:
        if (csv)
            WRITE_WAVE_CSV(d.curve_type, path, length, d.dt, d.count, d.values, error, d.maximum, d.first_time, l,
                           d.quantity);
        else
            WRITE_WAVE_OUT(d.curve_type, path, length, d.dt, d.count, d.values, error, d.maximum, d.first_time, l,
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
