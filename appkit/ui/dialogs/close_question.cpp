// appkit/ui/dialogs/close_question.cpp, namespace appkit
#include "appkit/ui/dialogs/close_question.h"

#include <QPushButton>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace appkit {

CloseQuestionDialog::CloseQuestionDialog(const std::string& text, const std::string& caption)
    : ui::Dialog(CLOSE_QUESTION_DIALOG, caption.empty() ? ui::app_title() : caption)
{
    span_next(3);
    label(text, CLOSE_QUESTION_TEXT);
    next_row();
    button(CLOSE_SAVE, ui::pick("保存(&S)", "&Save"));
    button(CLOSE_DISCARD, ui::pick("保存しない(&N)", "&Don't save"));
    button(CLOSE_CANCEL, ui::pick("ｷｬﾝｾﾙ", "Cancel"));
    // Save only ends the dialog with its code; the saving itself is done by close_after_question()
    // once the dialog has returned.
    on_button(CLOSE_SAVE, [this] { end(CLOSE_SAVE); });
    on_button(CLOSE_DISCARD, [this] { end(CLOSE_DISCARD); });
    // Enter keeps the program: nothing is lost and nothing written by a
    // key pressed in passing.
    if (auto* cancel = qobject_cast<QPushButton*>(control(CLOSE_CANCEL))) {
        cancel->setAutoDefault(true);
        cancel->setDefault(true);
    }
}

bool close_after_question(const std::string& text, const std::function<bool()>& unsaved,
                          const std::function<void()>& save, const std::string& caption)
{
    // With nothing unwritten, no dialog is built and neither the text nor `save` is used.
    if (!unsaved()) return true;
    CloseQuestionDialog question(text, caption);
    switch (ui::asker().dialog(question)) {
    case CLOSE_SAVE:
        if (save) save();
        // `save` returns no result, so asking `unsaved` again is how a failed or partial save is
        // noticed. An empty `save` writes nothing and is judged by the same answer.
        return !unsaved();
    case CLOSE_DISCARD: return true;
    default: return false;
    }
}

}  // namespace appkit
