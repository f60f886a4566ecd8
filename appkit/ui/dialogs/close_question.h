// appkit/ui/dialogs/close_question.h, namespace appkit
// The question a model builder asks when its frame closes over edits its
// files do not hold: the program's own text, and the buttons Save (the
// program's save, then the end once everything is written), Don't save
// (the end, nothing written) and Cancel (the default: the program stays
// with its model). Modelwork, Shearmodel and Planemodel close through it.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"

namespace appkit {

inline constexpr int CLOSE_QUESTION_DIALOG = 9010;
inline constexpr int CLOSE_QUESTION_TEXT = 1001;   // the label of the question
// The buttons, and the codes the dialog ends with.
inline constexpr int CLOSE_SAVE = ui::IDYES;
inline constexpr int CLOSE_DISCARD = ui::IDNO;
inline constexpr int CLOSE_CANCEL = ui::IDCANCEL;

class CloseQuestionDialog : public ui::Dialog {
public:
    // `text` CP932, shown as it stands; `caption` "" stands for the
    // application's title, as a message box's.
    CloseQuestionDialog(const std::string& text, const std::string& caption);
};

// The frame's close: true (the frame closes) when `unsaved` says nothing
// is unwritten; otherwise the question through the asker. Save runs `save`
// and closes only when `unsaved` then says everything is written (a save
// refused or cut short keeps the program and its model); Don't save
// closes; Cancel, or the box closed, keeps the program.
bool close_after_question(const std::string& text, const std::function<bool()>& unsaved,
                          const std::function<void()>& save, const std::string& caption = {});

}  // namespace appkit
