// reportgen/app/ui/name_list.h, namespace rg::app
// The story and grid-line lists of the report dialogs: the names added at
// the end in file order, never sorted ("X10" would come before "X2"), so
// that a list position + 1 is the story or line number, the first made the
// current entry (none when there are no names). Filling sends no change
// notifications.
#pragma once

#include <string>
#include <vector>

namespace ui {
class Dialog;
}

namespace rg::app {

void fill_name_list(ui::Dialog& d, int id, const std::vector<std::string>& names);

}  // namespace rg::app
