// modelwork/app/ui/control/controller_registration.h, namespace mw::control_ui
// The controller registration dialog (532) of command 33002: the engineer
// searches the new-controller file and the analysis controller file of the
// case, then replaces the analysis file by the new controller, appends it,
// or deletes one registered controller. The dialog works on a backup made
// when it opens: OK keeps the edits, Cancel puts the file back.
#pragma once

#include <array>
#include <string>

#include "modelwork/control/controller_files.h"
#include "modelwork/store/model_case.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::control_ui {

// The result text of an operation's status ("" for another status).
std::string registration_result_text(int status);

// The five cells of a listed controller: reduction method, kind, design
// method, delay (9 bytes), title (59 bytes); a value outside its list
// leaves its cell empty.
std::array<std::string, 5> controller_row(const ControllerSummary& s);

class CDig_makanalys : public ui::Dialog {
public:
    CDig_makanalys(ui::Asker& asker, ModelCase& c);

    bool on_init() override;
    void on_ok() override;
    void on_cancel() override;

    // A double-click on row `row` of the list (-1: where no row is).
    void OnDblclkList(int row);
    int search_state() const { return search_state_; }

private:
    void OnSearch();
    void OnRun();
    void OnOperation(int operation);
    void fill_list();

    ui::Asker& asker_;
    ModelCase& case_;
    int operation_ = 0;
    int search_state_ = 0;
    std::string analysis_path_, backup_path_;
    std::string new_name_, analysis_name_, count_text_, selected_title_, result_text_, selected_text_;
    std::array<int, 7> marks_{};   // 2339 2338 2343 2344 2340 2341 2345
    int selected_ = -1;
    int count_ = 0;
    float delay_ = 0.0f;
};

// Command 33002 "解析用制御器の統合": the dialog; after OK the notice that
// the active analysis environment changed, and the limit and semi-active
// isolation files of the case are removed.
void run_controller_integration(ui::Asker& asker, ModelCase& c);

}  // namespace mw::control_ui
