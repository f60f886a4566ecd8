// reportgen/app/ui/table_output.h, namespace rg::app
// The file buttons of the report dialogs: the user names the file (a text
// table "****.out" or a CSV table "****.csv"), the writer writes it whole
// or not at all, and a CSV table is opened in the desktop's spreadsheet
// program. A failed write says so; a cancelled file dialog writes nothing.
#pragma once

#include <functional>
#include <string>

namespace rg::app {

// write(path) returns the writer's status, 0 written.
void save_report_table(bool csv, const std::function<int(const std::string&)>& write);

}  // namespace rg::app
