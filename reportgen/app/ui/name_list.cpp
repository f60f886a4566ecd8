// reportgen/app/ui/name_list.cpp
#include "reportgen/app/ui/name_list.h"

#include <QComboBox>

#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"

namespace rg::app {

// Replaces the names in a dialog's combo box. Signals stay blocked from clear to setCurrentIndex,
// so no change handler runs on a half-filled list.
void fill_name_list(ui::Dialog& d, int id, const std::vector<std::string>& names)
{
    auto* box = static_cast<QComboBox*>(d.control(id));
    box->blockSignals(true);
    box->clear();
    for (const std::string& n : names) box->addItem(ui::to_q(n));
    box->setCurrentIndex(names.empty() ? -1 : 0);
    box->blockSignals(false);
}

}  // namespace rg::app
