// statview/ui/output_commands.h, namespace statview
// The data output of a window: command 32833 writes a graph or section
// window's data as a fixed-column table (".out"), command 32863 as a CSV
// table that the spreadsheet program then opens. Which window can be
// written by which command is decided here, in plain C++; the tables and
// their filters are the dynamic presenter's rows, written by the static
// writers.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ui/asker.h"
#include "presenter/ui/output_data.h"

namespace statview {

// What a graph window hands the data output while it shows data: the
// writer of a row to a path, returning the writer's error flag (0
// written). A section window hands over nothing: the command writes the
// fibre its content shows.
struct OutputSource {
    std::function<int(dynview::OutputRow row, bool csv, const std::string& path)> write;
};
// The sources by registry slot.
using OutputSources = std::map<int, OutputSource>;

// StaticOutputRow  The row of a window of registry kind `kind` (2 graph,
// 6 section), picture kind `picture_kind` (graphs: 0 wave, 2 story shear,
// 3 energy) and section expression `expression` (1 fibre history, 2 fibre
// stress-strain); `csv` for 32863. none: the window cannot be written by
// that command.
dynview::OutputRow StaticOutputRow(int kind, int picture_kind, int expression, bool csv);

// The refusal of a window without a writer for the command.
const char* output_refusal(bool csv);

// The file dialog of a row: the presenters' own name of the row's table
// ("wave_data.out", ...), never a result file's, its extension and the
// row's filter.
ui::FileRequest output_request(dynview::OutputRow row, bool csv);

struct Program;
// Which of the case's files a path names (its kind, or the case control
// file), so that an export asks before it takes the place of one.
dynview::CaseFileCheck case_files_of(const Program& p);

}  // namespace statview
