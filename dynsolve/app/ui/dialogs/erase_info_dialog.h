// dynsolve/app/ui/dialogs/erase_info_dialog.h, namespace dyn::app
// Dialog 146 "解析時の情報ファイル消去": which of the controller files an
// analysis writes (the limit file and the semi-active isolation file) to
// erase, so that the next analysis starts from their initial state; and the
// messages of the erase command.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace dyn::app {

class EraseInfoDialog : public ui::Dialog {
public:
    EraseInfoDialog();
    bool erase_limits() const { return limits_ != 0; }
    bool erase_semiactive() const { return semiactive_ != 0; }

private:
    int limits_ = 0, semiactive_ = 0;
};

// The messages after OK: per file asked for, its result (0 erased, 1 not
// there), in the order limit file, semi-active file; "消去処理を行いませんでした"
// when nothing was erased.
std::vector<std::string> erase_info_messages(bool limits, int limits_result, bool semiactive,
                                             int semiactive_result);

}  // namespace dyn::app
