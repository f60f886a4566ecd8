// dynsolve/app/ui/dialogs/erase_info_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/erase_info_dialog.h"

namespace dyn::app {

// Asks which of two information files to erase and words the outcome afterwards. The dialog only
// records the two ticks; the caller does the erasing after OK and passes ticks and results to
// erase_info_messages.
EraseInfoDialog::EraseInfoDialog() : ui::Dialog(146, "解析時の情報ファイル消去")
{
    check(1058, "解析時制限情報ファイルの消去");
    next_row();
    check(1059, "解析時セミアクティブ免振制御器情報ファイルの消去");
    next_row();
    label("上記のファイルを消去し、初期状態に戻す場合は、チェックを記入し、OKボタンを押す");
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, 1058, limits_);
        ui::ddx_check(dx, 1059, semiactive_);
    });
}

std::vector<std::string> erase_info_messages(bool limits, int limits_result, bool semiactive,
                                             int semiactive_result)
{
    std::vector<std::string> out;
    bool erased = false;
    if (limits) {
        out.push_back(limits_result == 0 ? "制限情報ファイルが消去されました" : "制限情報ファイルは存在しません");
        erased = erased || limits_result == 0;
    }
    if (semiactive) {
        out.push_back(semiactive_result == 0 ? "セミアクティブ免震制御器情報ファイルが消去されました"
                                             : "セミアクティブ免震制御器情報ファイルは存在しません");
        erased = erased || semiactive_result == 0;
    }
    // Added after the messages per file, not in their place: a limit file asked for but absent
    // (result 1) gives two messages, and no tick at all gives this one alone.
    if (!erased) out.push_back("消去処理を行いませんでした");
    return out;
}

}  // namespace dyn::app
