// casehub/app/ui/rename_dialog.cpp
#include "casehub/app/ui/rename_dialog.h"

#include <QLabel>

#include "platform/ui/commands.h"

namespace casehub::app {

namespace {
// Gives the note a control number of its own, so that the constructor can find the label again
// through control(); it must not equal RENAME_OLD or RENAME_NEW.
constexpr int NOTE = 20000;   // beyond every control number
}  // namespace

RenameDialog::RenameDialog(RenameNames& names)
    : ui::Dialog(RENAME_DIALOG, ui::pick("ﾌｧｲﾙ名の変更", "Rename of file ")), names_(names)
{
    span_next(0);
    label(ui::pick("このﾌｧｲﾙは読み込み不可能です。\n"
                   "ﾌｧｲﾙ名をつけなおすのであれば、新しいﾌｧｲﾙ名を入力して、OKボタンを押してください。",
                   "This file have read_protect.\n"
                   "Please input a new name of this file and push the 'OK' button, if you wish to rewrite new data."),
          NOTE);
    // The cast gives null when the control is no QLabel, and the note then simply stays unwrapped.
    if (auto* l = qobject_cast<QLabel*>(control(NOTE))) l->setWordWrap(true);
    next_row();
    edit(RENAME_OLD, {}, RENAME_LIMIT, true);
    next_row();
    edit(RENAME_NEW, {}, RENAME_LIMIT);
    next_row();
    ok_cancel();
}

// Works directly on the caller's pair through the reference, so that pair must outlive the dialog.
// Each length check follows its own field's transfer.
void RenameDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_text(dx, RENAME_OLD, names_.old_name);
    ui::ddv_max_chars(dx, names_.old_name, RENAME_LIMIT);
    ui::ddx_text(dx, RENAME_NEW, names_.new_name);
    ui::ddv_max_chars(dx, names_.new_name, RENAME_LIMIT);
}

}  // namespace casehub::app
