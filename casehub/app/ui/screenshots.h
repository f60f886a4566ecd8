// casehub/app/ui/screenshots.h
// The case manager's windows for scripts/screenshots: every control-data
// editor in both forms (<name>, <name>-step) and every file-set dialog
// (files-<dialog>), each over the record the view keeps for it, filled
// from the open case, the new-case confirmation (new-case) and the rename
// prompt (rename).
#pragma once

#include <memory>
#include <vector>

#include "casehub/app/ui/new_case_dialog.h"

namespace ui {
class Dialog;
class MainFrame;
}

namespace casehub::app {

class CasehubView;

// Adds the scenarios to ui::screenshot; the dialogs they open live as long
// as this object, which must outlive Application::run.
class CasehubPictures {
public:
    CasehubPictures(ui::MainFrame& frame, CasehubView& hub);
    ~CasehubPictures();
    CasehubPictures(const CasehubPictures&) = delete;
    CasehubPictures& operator=(const CasehubPictures&) = delete;

private:
    std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
    NewCaseFields new_case_;
};

}  // namespace casehub::app
