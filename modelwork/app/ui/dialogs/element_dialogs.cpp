// modelwork/app/ui/dialogs/element_dialogs.cpp, namespace mw::dialogs
#include "modelwork/app/ui/dialogs/element_dialogs.h"

#include "modelwork/store/element_listing.h"
#include "platform/proc/proc.h"
#include "platform/ui/asker.h"

namespace mw::dialogs {

void run_element_listing(ui::Asker& asker, const ModelStore& s, const std::string& case_folder)
{
    const std::string path = element_listing_path(case_folder);
    int result = 0;
    const recio::Result written = WRITE_ELEMENT_LISTING(s, result, path);
    if (result == -1) return;
    if (!written.ok()) {
        asker.message(written.message, "VARDO", ui::MB_OK);
        return;
    }
    const proc::StartResult opened = proc::open_with_desktop(path);
    if (!opened.ok) asker.message(opened.message, "VARDO", ui::MB_OK);
}

Cdelg_memberx::Cdelg_memberx(const GroupDeletionChoice& choice)
    : ui::Dialog(271, "グループ別部材の削除"), choice_(choice)
{
    span_next(0);
    label("指定したグループ番号を有する部材を全て削除します。");
    next_row();
    edit(1397, "グループ番号", 8);
    next_row();
    const char* const kinds[8] = {"全て", "X方向はり", "Y方向はり", "柱", "ブレース", "せん断部材", "免震部材", "床置換部材"};
    for (int k = 0; k < 8; ++k) {
        radio(1006 + k, kinds[k], k == 0);
        if (k % 4 == 3) next_row();
    }
    span_next(0);
    label("注意：一度削除すると復帰できません。注意して使用してください。");
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1397, choice_.group);
        ui::ddx_radio(dx, 1006, choice_.kind_choice);
    });
}

int run_group_deletion(ui::Asker& asker, ModelStore& s, GroupDeletionChoice& kept)
{
    Cdelg_memberx d(kept);
    if (asker.dialog(d) != ui::IDOK) return -1;
    kept = d.choice();
    int deleted = 0;
    DELETE_GROUP_MEMBERS(s, kept.group, kept.kind_choice, deleted);
    asker.message(group_deletion_message(deleted), ui::app_title(), ui::MB_OK);
    return deleted;
}

}  // namespace mw::dialogs
