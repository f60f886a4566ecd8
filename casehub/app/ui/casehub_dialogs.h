// casehub/app/ui/casehub_dialogs.h
// Casehub's dialogs, built from the editor and file-set tables: one class
// for every control-data editor and one for every file-set check, each
// over the plain record its engine works on.
#pragma once

#include "casehub/app/logic/editor_engine.h"
#include "casehub/app/logic/file_sets.h"
#include "platform/ui/dialog.h"

namespace casehub::app {

class EditorDialog : public ui::Dialog {
public:
    EditorDialog(const EditorSpec& spec, Form form, EditorState& state);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;

private:
    void step_button(int id, int code);
    // Whether the form shows its Japanese captions (the sequence forms have
    // no others).
    bool japanese() const;
    void live_handlers();
    void eigen_choice(int problem, int method);
    const EditorSpec& spec_;
    Form form_;
    EditorState& state_;
    bool quiet_ = false;   // the slider and the scale edit updating each other
};

class FileSetDialog : public ui::Dialog {
public:
    FileSetDialog(const FileSetForm& form, FileSetState& state);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;

private:
    void pick_wave(int kind);
    const FileSetForm& form_;
    FileSetState& state_;
};

}  // namespace casehub::app
