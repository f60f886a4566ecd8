// casehub/launcher.h
// Starting the programs of the suite from Casehub: the start commands, the
// checks before a start, the hand-off file and the process start. Decisions
// are plain functions; the process start and the message box are callbacks,
// so tests replace both.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace casehub {

// How a command starts its program.
struct StartCommand {
    int id;                  // command id of the menus and toolbars
    int analysis_type;       // AnalysisType of the hand-off file; 0: needs no case
    const char* program;     // executable name, nullptr: the command starts nothing
    const char* caption;     // caption named in the failure message
    bool exclusion;          // run the module exclusion test first
    bool install_retry;      // second attempt in the install folder
    const char* install_subfolder;  // "ia32" for Modelwork, "" otherwise
    bool fiber_argument;     // pass the file name of kind 54 as the one argument
};

// The start command of an id, nullptr when the id is none.
const StartCommand* find_start_command(int id);
// Every start command, in the order of the menus' table.
std::span<const StartCommand> start_commands();

// "Sorry! This module [ " + caption + " ] can not use for no integratiatin in
// the system."
std::string module_missing_message(const std::string& caption);
extern const char* const MSG_MODULE_EXCLUSION;  // the exclusion refusal
// The first line of the message when a start mark could not be cleared;
// the reason follows on the next line.
extern const char* const MSG_START_MARK_NOT_CLEARED;

// Starts a program by name with separate arguments, without waiting, and
// tells whether it started (proc::start_program by default).
struct StartAttempt { bool ok = false; std::string message; };
using Starter = std::function<StartAttempt(const std::string& program,
                                           const std::vector<std::string>& args)>;
// Shows a message; caption "" stands for the application's title.
using MessageSink = std::function<void(const std::string& text, const std::string& caption)>;

// What the view gives a start command.
struct LaunchContext {
    int case_state = -1;        // -1: no case control file open
    std::string ctl_path;       // the case control file (CP932), as the view holds it
    std::string install_folder; // second place for Modelwork, Shearmodel and
                                // Planemodel; "" for none
    Starter start;              // empty: proc::start_program
    MessageSink message;        // empty: messages are dropped
};

// What a start command did.
enum class LaunchResult {
    Started,           // the program was started
    NoCase,            // no case open: the no-control-file message
    HandoffFailed,     // the hand-off file could not be written: message, no start
    ExclusionRefused,  // a program was already started on the case: message, no start
    MarkFailed,        // the case control file could not be read or marked: message, no start
    StartFailed,       // no attempt started the program: the module-missing message
    UnknownCommand,    // the id is no start command
};

// Runs start command `id`:
//  1. a command that needs a case ends with the no-control-file message
//     when none is open;
//  2. a command with exclusion runs the exclusion test on the case (refused:
//     its message; otherwise the program-started mark is set);
//  3. a command that needs a case writes the hand-off file (a failure is
//     reported and nothing is started; the mark of step 2 is released);
//  4. the program is started by name, the file name of kind 54 being its one
//     argument for the fibre modeller; a command with an install retry tries
//     install_folder/[subfolder/]program next;
//  5. when no attempt starts it, the module-missing message with the
//     command's caption, and the mark of step 2 is released.
// Command 32881 starts nothing and always shows the module-missing message.
LaunchResult run_start_command(int id, const LaunchContext& context);

// CheckModuleExclusion: operation 10 on the case; refused (1) with the
// exclusion message when a program was already started, otherwise
// operation 2 marks the start and the result is 0. A case control file that
// cannot be read or marked refuses too (2), with the reason as message.
int check_module_exclusion(const std::string& ctl_path, const MessageSink& message);

}  // namespace casehub
