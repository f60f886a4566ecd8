// dynsolve/app/ui/dialogs/semiactive_dialog.h, namespace dyn::app
// Dialog 235 "セミアクティブ免震装置の情報更新": every controller of the case
// in a list; for a semi-active isolation controller chosen by a double
// click, its MR damper coefficients, control type and type constants.
#pragma once

#include <vector>

#include "dynsolve/app/logic/semiactive_dialog.h"
#include "platform/ui/dialog.h"

namespace dyn::app {

class SemiActiveDialog : public ui::Dialog {
public:
    SemiActiveDialog(std::vector<LimitController> controllers, std::vector<SemiActiveRow> rows, float dt);
    const std::vector<SemiActiveRow>& rows() const { return rows_; }
    // The double click on the list.
    void choose_row(int row);

    bool on_init() override;

private:
    void show_fields();

    std::vector<LimitController> controllers_;
    std::vector<SemiActiveRow> rows_;
    float dt_ = 0.0f;
    SemiActiveState state_;
};

}  // namespace dyn::app
