// casehub/app/ui/screenshots.cpp
#include "casehub/app/ui/screenshots.h"

#include <string>

#include "casehub/app/ui/casehub_dialogs.h"
#include "casehub/app/ui/casehub_view.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"

namespace casehub::app {

CasehubPictures::CasehubPictures(ui::MainFrame& frame, CasehubView& hub)
{
    for (const EditorSpec& e : editor_specs()) {
        for (Form f : {Form::menu, Form::sequence}) {
            ui::screenshot::add(std::string(e.name) + (f == Form::menu ? "" : "-step"), [this, frame_ = &frame, hub_ = &hub, f, spec_ = &e]() -> QWidget* {
                dialogs_.push_back(std::make_unique<EditorDialog>(*spec_, f, hub_->editor_state(spec_->kind, f)));
                dialogs_.back()->create(frame_);
                return dialogs_.back().get();
            });
        }
    }
    for (const FileSetForm& f : file_set_forms()) {
        ui::screenshot::add("files-" + std::to_string(f.dialog), [this, frame_ = &frame, hub_ = &hub, form = &f]() -> QWidget* {
            FileSetState& state = hub_->file_state(form->dialog);
            state.rows.assign(shown_rows(*form).size(), RowField{});
            dialogs_.push_back(std::make_unique<FileSetDialog>(*form, state));
            dialogs_.back()->create(frame_);
            return dialogs_.back().get();
        });
    }
}

CasehubPictures::~CasehubPictures() = default;

}  // namespace casehub::app
