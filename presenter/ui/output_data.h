// presenter/ui/output_data.h, namespace dynview
// The data output of a window (".out" listings and CSV tables for the
// spreadsheet): which writer serves which window, under which file filter,
// and the data a window hands over. A graph window's GraphPicture (or any
// other window content) that can be written out implements DataOutputSource;
// the command chooses the writer from the window's kind and display mode
// and takes the data from it.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "presenter/graphs/graph_export.h"

#include "platform/ui/asker.h"

namespace dyn::disp {
struct DisplayCase;
}

namespace dynview {

// The output rows: what a window can write.
enum class OutputRow : int {
    none,
    frequency_response,   // kind 17
    section,              // kind 8 showing a fibre history or its stress-strain
    wave,                 // kind 2, time history
    story_shear,          // kind 2, story shear
    energy,               // kind 2, energy (CSV only)
    spectrum,             // kind 2, Fourier spectrum (CSV only)
};

// The file dialog's filter of a row (CP932).
const char* OutputFilter(OutputRow row, bool csv);

// What a window hands the writers; only the members of its row are read.
struct GraphData {
    // Frequency response: |H|, phase and abscissa at points 0..divisions.
    std::span<const double> amplitude, phase, abscissa;
    int divisions = 0;
    // Time histories: the time step and value count they are written with,
    // and the step number of the first value (1 for a run's stored steps
    // and for an input wave, 0 for load steps): value i is at
    // (first_step + i) dt.
    float dt = 0.0f;
    int count = 0;
    int first_step = 0;
    // Section: a fibre's stress and strain histories.
    std::span<const float> stress, strain;
    // Wave: the content code (0 input wave ... 10), its series (count
    // values each), the maximum value; energy: the six series.
    int curve_type = 0;
    int quantity = 5;   // of content codes 0 and 1 (WRITE_WAVE_CSV)
    std::span<const float> values;
    float maximum = 0.0f;
    // Story shear: `curves` blocks of `count` (drift, shear) pairs and the
    // story of each; drift_angle 1 names the drift an angle.
    int curves = 0;
    std::span<const float> pairs;
    std::span<const int> stories;
    int drift_angle = 0;
    // Spectrum: rows shown, FFT length, axis (1 frequency) and the raw
    // then smoothed amplitudes.
    int rows = 0, n_fft = 0, axis = 0;
    std::span<const float> spectrum;
    // Section windows: the section's display kind.
    int section_display_kind = 0;
};

class DataOutputSource {
public:
    virtual ~DataOutputSource() = default;
    virtual GraphData graph_data() const = 0;
};

// The language of the tables written: the user interface's.
TableLanguage table_language();

// WriteOutputRow  Runs the writer of `row` (".out" or CSV) on `path`;
// the writer's error flag: 0 written whole, 1 not (an earlier file of the
// name as it was). A path longer than the writers' field is refused, 1.
int WriteOutputRow(OutputRow row, bool csv, const std::string& path, const GraphData& d);

// The file name a row's file dialog starts on: a name of the export's own
// ("wave_data.out", "hw_data.csv", ...), never one a result file of the
// case could have, so that accepting the dialog as it comes writes no
// result over.
std::string OutputFileName(OutputRow row, bool csv);
// The save dialog of a row: that name, the row's filter, its extension.
ui::FileRequest OutputRequest(OutputRow row, bool csv);

// Which of a case's files `path` names: the kind text of a file kind of
// `files` ("disp_d"), "case control file" for `control_path`, "" for a
// path that is none of them. Paths compare as the file system resolves
// them.
using CaseFileCheck = std::function<std::string(const std::string& path)>;
CaseFileCheck CaseFilesOf(const dyn::disp::DisplayCase& files, const std::string& control_path);

// SaveAndOpen  Asks for a file to save by `request`, writes it with
// `write` (its error flag: 0 written) and, when `open`, opens it in the
// desktop's spreadsheet program. Cancelled or empty: nothing. A chosen
// path that `case_file` names as a file of the case is written only when
// the user answers Yes to the question that names it (No is the default):
// an export must not silently take the place of a result. A path over the
// writers' 550-byte field, a failed write and a spreadsheet that does not
// start are each said in a message box.
void SaveAndOpen(const ui::FileRequest& request, const std::function<int(const std::string&)>& write, bool open,
                 const CaseFileCheck& case_file = {});

}  // namespace dynview
