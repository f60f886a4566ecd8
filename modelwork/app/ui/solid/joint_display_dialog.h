// modelwork/app/ui/solid/joint_display_dialog.h, namespace mw
// Dialog 507 "ソリッド表示の際の接合部の表示する設定ダイアログ" and command 32971
// "接合部表示の全体設定": whether every node, no node or the nodes at grid
// intersections carry a joint solid in the solid display. The dialog opens
// with no radio selected; its choice is the radio clicked last.
#pragma once

#include <functional>

#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace mw {

class JointDisplayDialog : public ui::Dialog {
public:
    JointDisplayDialog();
    bool on_init() override;
    // 0 clear every node, 1 every node, 2 the nodes at grid intersections:
    // the radio clicked last (0 before any click).
    int choice() const { return choice_; }
    // A radio was clicked since the dialog opened.
    bool chosen() const { return chosen_; }

private:
    int choice_ = 0;
    bool chosen_ = false;
};

// Command 32971: runs the dialog; on OK with a radio clicked sets the
// nodes' joint display (SET_JOINT_DISPLAY), asks every view to repaint
// (`invalidate_all`) and says so. OK without a click, like Cancel, changes
// nothing: the dialog shows no choice to apply. The dialog's answer.
int on_joint_display_all(ModelStore& s, JointDisplayDialog& d, const std::function<void()>& invalidate_all);

}  // namespace mw
