// casehub/app/ui/casehub_view.h
// The case manager's view: the open case, the records every editor and
// file-set dialog works on, and the routing of the menu commands to the
// decisions of logic/ (editor_engine.h, file_sets.h, sequence.h,
// case_commands.h, casehub/launcher.h). The records live as long as the
// program, so that a dialog opened again shows what was entered last.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "casehub/app/logic/case_commands.h"
#include "casehub/app/logic/editor_engine.h"
#include "casehub/app/logic/file_sets.h"
#include "casehub/app/logic/output_lists.h"
#include "casehub/app/logic/sequence.h"
#include "casehub/app/ui/rename_dialog.h"
#include "casehub/launcher.h"

namespace ui {
class CommandMap;
class MainFrame;
}

namespace casehub::app {

class CasehubView {
public:
    explicit CasehubView(ui::MainFrame& frame);

    // Every command of the menus, the toolbar and the keys onto `map`.
    void route(ui::CommandMap& map);

    // `tell_path`: the open command shows what the case holds; the start-up
    // open from the hand-off file shows only refusals.
    bool open_case(const std::string& path, bool tell_path = true);

    // Lets go of the case held by this program (the frame's close, which
    // the view asks for itself, and at exit); a box says when its in-use
    // marks could not be cleared, naming the file and why.
    void release_held();

    // How the start commands start a program: the launcher's own process
    // start unless one is given here (a test that runs the program to its
    // end before it goes on).
    void set_starter(Starter start) { starter_ = std::move(start); }

    // What the program does once a case has been taken by the open, new and
    // copy commands and at the start-up open (main: enter_case_folder), with
    // the path of its case control file.
    void set_case_taken(std::function<void(const std::string&)> taken) { case_taken_ = std::move(taken); }
    // The case opened last in an earlier run, where the open and new
    // dialogs start while no case is open.
    void set_remembered_case(std::string path) { remembered_ = std::move(path); }

    CaseView& view() { return view_; }
    EditorState& editor_state(int kind, Form f) { return editor_states_[{kind, f}]; }
    FileSetState& file_state(int dialog) { return file_states_[dialog]; }
    RenameNames& rename_names() { return rename_names_; }

private:
    void open_command();
    OpenResult open_in_viewer(const std::string& path);
    Step editor_step(int kind);
    Step file_step(int dialog);
    bool need_case();
    void sequence(std::vector<int> file_dialogs, std::vector<int> editors, std::vector<int> completion);
    void frame_static();
    void frame_dynamic();
    void copy_command();
    void new_command(bool lumped);
    void rebuild_command();
    // The window's title for the case now open, and what the program does
    // on a case taken.
    void case_taken();

    ui::MainFrame& frame_;
    // The new-case box's check box, kept from its last use: a new case
    // generates its analyses' control files unless the user said not to,
    // since a case without them runs no analysis.
    int generate_ = 1;
    CaseView view_;
    CaseSession session_;   // its view is view_
    std::map<std::pair<int, Form>, EditorState> editor_states_;
    std::map<int, FileSetState> file_states_;
    RenameNames rename_names_;   // the rename dialog's values, kept between uses
    EditorHost editor_host_;
    FileSetHost file_host_;
    Starter starter_;
    std::function<void(const std::string&)> case_taken_;
    std::string remembered_;
};

// The About box: the program's title and the free physical memory.
void show_about();

}  // namespace casehub::app
