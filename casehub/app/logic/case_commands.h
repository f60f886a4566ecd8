// casehub/app/logic/case_commands.h
// The case file commands of the case manager as plain functions: open a
// case control file (releasing the case held so far and marking the new
// one held), copy it under a new name, and rebuild the start-up state of a
// case whose marks were left set. The dialogs' answers come in as values;
// messages go out through a sink.
#pragma once

#include <functional>
#include <string>

#include "casehub/app/logic/editor_engine.h"

namespace casehub::app {

// The view's case state beyond what the editors use.
struct CaseSession {
    CaseView* view = nullptr;   // ctl_state, ctl_path, read_flags
    std::string file_name;      // m_strCtlFileName: the file name part
    std::string case_folder;    // g_strCaseFolder: ends with '/', "" before a case
    std::string held_path;      // m_heldCtlPath
    bool held = false;          // m_bCtlHeld
    std::string title;          // the window title
    bool japanese = true;       // the language of the boxes that tell what a case holds
    // A question with Yes and No: true for Yes. Unset, nothing is asked
    // and the answer is No.
    std::function<bool(const std::string& question)> ask;
};

using Sink = std::function<void(const std::string& text, const std::string& caption)>;

inline constexpr const char* TITLE_PREFIX = "VARDO Ver.4.10 - ";

// OnOpenControlFile after the file dialog: refuses a case held by a
// running Casehub (the in-use message); otherwise takes it, releases the
// case held so far, marks this one held, keeps it (casehub/case_lock.h)
// and shows what the case holds (open_summary) unless `tell` is false (the
// start-up open of the hand-off file's case, which shows only refusals).
// A hold mark that no running program keeps (its Casehub crashed, or was
// closed where the mark could not be cleared) is said, and `ask`ed whether
// to clear it and open the case. True when opened.
bool open_case(CaseSession& s, const std::string& path, const Sink& message, bool tell = true);

// The question of a hold mark that no running program keeps, in Japanese
// or English.
std::string stale_mark_question(const std::string& path, bool japanese);

// The box the open command shows, from the case table as the open loaded
// it: the path of the case control file on its first line, then the
// case's title and, for the structure data and the results of the
// eigenvalue, time-history and static analyses, the file and when it was
// last written (the date its writer stamped), that it lies there without a
// date, or that it is not there yet. In Japanese or English.
std::string open_summary(const std::string& path, bool japanese);

// What the start-up does with the case the hand-off file `file` names: the
// case control file to open, or a box that says which file and what is
// wrong (in Japanese or English): the hand-off file cannot be read, names
// no case control file, names one whose name holds bytes that are no
// character, or one that is not there or is no file. Neither when there is
// no hand-off file (a start of its own).
struct HandoffCase {
    std::string ctl_path;   // "" nothing to open
    std::string message;    // "" nothing to say
};
HandoffCase handoff_case(const std::string& file, bool japanese);

// The box of a start on a copy the desktop's opener made of a case that
// is not written where it lies (an installed example, or a case in a
// folder that cannot be written): which case was copied, and where the
// copy that is open now lies.
std::string copied_case_text(const std::string& from, const std::string& copy, bool japanese);

// Where the open and new dialogs start: the folder of the case open now,
// else of `remembered` (the case opened last, in an earlier run), with its
// file name proposed; nothing proposed when neither is known.
struct DialogStart {
    std::string folder;   // ends without '/'; "" none
    std::string name;
};
DialogStart dialog_start(const CaseSession& s, const std::string& remembered);

// Where the new dialog starts: the folder of the case open now, else
// `current_folder` (where Casehub was started): a case made before any was
// opened in this run belongs where the user is, not beside the case of an
// earlier run.
std::string new_dialog_folder(const CaseSession& s, const std::string& current_folder);

// OnCopyControlFile after the copy dialog. `confirm` shows the new path
// and answers whether to go on. The copy becomes the current case, held by
// this Casehub; the source is released, and the copy never inherits the
// source's program-started mark. True when the copy was written.
struct CopyRequest {
    std::string new_name;    // in the case folder
    std::string new_title;
    std::string extension;   // up to 3 characters; "" leaves the result names' base
};
bool copy_case(CaseSession& s, const CopyRequest& request, const std::function<bool(const std::string&)>& confirm,
               const Sink& message);

// OnRebuildStartup after its file dialog: both marks of `path` released;
// the box says so in the build's language.
void rebuild_case(const std::string& path, const Sink& message, bool japanese);

// What the new-case confirmation answered: OK or not, its check box (the
// analyses' control files generated) and the case's title as typed.
struct NewCaseAnswer {
    bool ok = false;
    bool generate = false;
    std::string title;
};

// OnNewControlFile after the save dialog: takes `path` (refusing an empty
// name), loads or builds its table, asks `confirm` (the confirmation
// dialog, given the case's title as it stands) for the title, written at
// once, and whether to run the nine editors (`run_editors`), then marks
// the case held. The case held before is released. True when the case was
// taken.
bool new_case(CaseSession& s, const std::string& path,
              const std::function<NewCaseAnswer(const std::string& title)>& confirm,
              const std::function<void()>& run_editors, const Sink& message);

// OnNewLumpedMassControlFile after the save dialog: takes `path`, loads
// it or writes the lumped-mass defaults, marks the case held and keeps it
// as the open command does (the case held before is released), and runs
// `run_sequence`.
bool new_lumped_case(CaseSession& s, const std::string& path, const std::function<void()>& run_sequence,
                     const Sink& message);

// Releases the held case (at exit and before another case is taken): its
// marks cleared and its keep let go. "" when done; else what to tell the
// user: the marks stay in the file (a full disk, a file that cannot be
// written), named with the reason, and that the next open asks to clear
// them (mark_not_cleared_message).
std::string release_held_case(CaseSession& s);
std::string mark_not_cleared_message(const std::string& path, const std::string& reason, bool japanese);

}  // namespace casehub::app
