// modelwork/app/ui/dialogs/element_dialogs.h, namespace mw::dialogs
// Two commands of the "作成" menu on the registered elements and member
// groups: the element listing (32927), written to "ELEMENT_output" in the
// case folder and opened in the text editor, and the group-wise member
// deletion (32928) through dialog 271.
#pragma once

#include <string>

#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::dialogs {

// Command 32927 "要素データの出力". Without elements nothing happens. A
// listing that cannot be written, or an editor that cannot be started, is
// said (caption "VARDO").
void run_element_listing(ui::Asker& asker, const ModelStore& s, const std::string& case_folder);

// The group and kind choice of dialog 271, both 0 at first and kept by the
// caller between uses. Kind choice 0 "全て", 1 "X方向はり", 2 "Y方向はり",
// 3 "柱", 4 "ブレース", 5 "せん断部材", 6 "免震部材", 7 "床置換部材".
struct GroupDeletionChoice {
    int group = 0;
    int kind_choice = 0;
};

// Cdelg_memberx (271): the group (edit 1397) and the kind choice (radios
// from 1006).
class Cdelg_memberx : public ui::Dialog {
public:
    explicit Cdelg_memberx(const GroupDeletionChoice& choice);
    const GroupDeletionChoice& choice() const { return choice_; }

private:
    GroupDeletionChoice choice_;
};

// Command 32928 "グループ別　部材削除": the dialog with the last choice; on OK
// the members of the group (of the chosen kind) are marked deleted and the
// count is said with the application's title as caption. The number of
// members marked; -1 when cancelled. The caller redraws every view after OK.
int run_group_deletion(ui::Asker& asker, ModelStore& s, GroupDeletionChoice& kept);

}  // namespace mw::dialogs
