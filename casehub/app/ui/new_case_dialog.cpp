// casehub/app/ui/new_case_dialog.cpp
#include "casehub/app/ui/new_case_dialog.h"

#include "casehub/case_records.h"
#include "platform/ui/commands.h"

namespace casehub::app {

NewCaseDialog::NewCaseDialog(NewCaseFields& fields)
    : ui::Dialog(NEW_CASE_DIALOG, ui::pick("コントロールファイルの確認", "Confirmation of the control file")),
      fields_(fields)
{
    using ui::pick;
    edit(NEW_CASE_FOLDER, pick("パス", "Path"), 40, true);
    next_row();
    edit(NEW_CASE_FILE, pick("コントロールファイル名", "Control file name"), 40, true);
    next_row();
    edit(NEW_CASE_TITLE, pick("タイトル", "Title"), 40);
    next_row();
    label(pick("解析制御用ファイルを自動生成する場合\n以下のマークをチェックしてください。",
               "Check the mark below to generate\nthe control files of the analyses."));
    next_row();
    check(NEW_CASE_GENERATE, pick("解析用ファイルの自動生成", "Generation of the analysis control files"));
    next_row();
    ok_cancel();
}

void NewCaseDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_text(dx, NEW_CASE_FOLDER, fields_.folder);
    ui::ddx_text(dx, NEW_CASE_FILE, fields_.name);
    ui::ddx_text(dx, NEW_CASE_TITLE, fields_.title);
    ui::ddv_max_chars(dx, fields_.title, int(NAME_WIDTH));
    ui::ddx_check(dx, NEW_CASE_GENERATE, fields_.generate);
}

}  // namespace casehub::app
