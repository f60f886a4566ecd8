// casehub/app/ui/screenshots.cpp
#include "casehub/app/ui/screenshots.h"

#include <string>

#include "casehub/app/ui/casehub_dialogs.h"
#include "casehub/app/ui/casehub_view.h"
#include "casehub/app/ui/new_case_dialog.h"
#include "casehub/app/ui/rename_dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"

namespace casehub::app {

// Only registers callbacks; no dialog is built until one runs. They hold the addresses of this
// object, the frame and the view, so all three must still exist then.
CasehubPictures::CasehubPictures(ui::MainFrame& frame, CasehubView& hub)
{
    for (const EditorSpec& e : editor_specs()) {
        for (Form f : {Form::menu, Form::sequence}) {
            // The form is captured by value but the spec by address, so the editor table must
            // outlast the callbacks. A spec named "abc" would give "abc" and "abc-step".
            ui::screenshot::add(std::string(e.name) + (f == Form::menu ? "" : "-step"), [this, frame_ = &frame, hub_ = &hub, f, spec_ = &e]() -> QWidget* {
                // On the open case the dialog shows the case's file, as its
                // command would.
                EditorState& state = hub_->editor_state(spec_->kind, f);
                if (hub_->view().ctl_state != -1) {
                    const int read = read_kind_file(*spec_, f, hub_->view(), state);
                    // Results 0 and -1 are both passed on to take_kind_file; after any other
                    // result the dialog opens on the state as read_kind_file left it.
                    if (read == 0 || read == -1) take_kind_file(*spec_, f, hub_->view(), state, read);
                }
                // The vector owns the dialogs through pointers, so the raw pointer returned stays
                // valid when later pictures make it grow.
                dialogs_.push_back(std::make_unique<EditorDialog>(*spec_, f, state));
                dialogs_.back()->create(frame_);
                return dialogs_.back().get();
            });
        }
    }
    for (const FileSetForm& f : file_set_forms()) {
        ui::screenshot::add("files-" + std::to_string(f.dialog), [this, frame_ = &frame, hub_ = &hub, form = &f]() -> QWidget* {
            FileSetState& state = hub_->file_state(form->dialog);
            // With no case open, the rows become blank ones, one for each shown row of the form.
            if (hub_->view().ctl_state != -1)
                fill_rows(*form, state);
            else
                state.rows.assign(shown_rows(*form).size(), RowField{});
            dialogs_.push_back(std::make_unique<FileSetDialog>(*form, state));
            dialogs_.back()->create(frame_);
            return dialogs_.back().get();
        });
    }
    ui::screenshot::add("new-case", [this, frame_ = &frame]() -> QWidget* {
        // The dialog keeps a reference to these fields, hence a member and not a local.
        new_case_ = NewCaseFields{"/home/user/cases/", "frame.ctl", "Frame A", 1};
        dialogs_.push_back(std::make_unique<NewCaseDialog>(new_case_));
        dialogs_.back()->create(frame_);
        return dialogs_.back().get();
    });
    ui::screenshot::add("rename", [this, frame_ = &frame, hub_ = &hub]() -> QWidget* {
        RenameNames& names = hub_->rename_names();
        // Overwrites the view's own pair, not a copy.
        names.old_name = names.new_name = "dcalcl.dat";
        dialogs_.push_back(std::make_unique<RenameDialog>(names));
        dialogs_.back()->create(frame_);
        return dialogs_.back().get();
    });
}

// Defined here because the header only forward-declares ui::Dialog, and deleting through
// unique_ptr needs the complete type.
CasehubPictures::~CasehubPictures() = default;

}  // namespace casehub::app
