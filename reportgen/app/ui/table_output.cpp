// reportgen/app/ui/table_output.cpp
#include "reportgen/app/ui/table_output.h"

#include <optional>

#include "platform/proc/proc.h"
#include "platform/ui/asker.h"

namespace rg::app {

// Runs the chain behind one file button: ask for a path, pass it to the writer callback, then open
// the table. Each step depends on the one before, so a cancelled dialog, an empty path or a
// nonzero status ends it early.
void save_report_table(bool csv, const std::function<int(const std::string&)>& write)
{
    ui::FileRequest request;
    request.save = true;
    request.name = csv ? "****.csv" : "****.out";
    request.default_ext = csv ? "csv" : "out";
    request.filter =
        csv ? "Output of data (*.csv)|*.csv|All files|*.*||" : "Output of data (*.out)|*.out|All files|*.*||";
    const std::optional<std::string> path = ui::asker().file(request);
    if (!path || path->empty()) return;
    if (write(*path) != 0) {
        ui::message_box("Error! The system can not output this file.");
        return;
    }
    if (!csv) return;
    // Reached only after write returned 0, so the program never gets a half-made table.
    const proc::StartResult opened = proc::open_with_desktop(*path);
    if (!opened.ok)
        ui::message_box(std::string("Error! The system can not start the spreadsheet program.\n") + opened.message);
}

}  // namespace rg::app
