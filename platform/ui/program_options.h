// platform/ui/program_options.h, namespace ui
// What a windowed program is to the desktop and to its command line: its
// name, which is the class of its windows (WM_CLASS, the desktop entries'
// StartupWMClass), its desktop entry "vardo-<name in lower case>" with the
// icon of that name, and the answer to --help and --version, given before
// anything needs a display (the programs take their case from the hand-off
// file, never from their arguments).
#pragma once

#include <optional>
#include <string>

namespace ui {

// How the program finds what it works on, for its --help.
enum class ProgramRole {
    case_program,   // the case of the hand-off file, written by Casehub
    manager,        // Casehub: the case of the hand-off file, if any; starts the others
    tools,          // the wave files chosen in its dialogs
};

struct ProgramIdentity {
    const char* name = "";    // "Statview": file name and window class
    const char* about = "";   // what the program does: one paragraph, CP932, lines of
                              // at most 72 columns ending in '\n'
    ProgramRole role = ProgramRole::case_program;
};

// The program's --help text: the synopsis "Usage: <name> [--help |
// --version]", `about`, how it finds its case, the options and the exit
// status, paragraphs apart (the manual page is made from it).
std::string program_usage(const ProgramIdentity& program);

// Answers the command line before the window layer starts: --help (or -h)
// prints program_usage on standard output, --version "<name> <version>";
// either ends the program with status 0, the first one given deciding.
// An option that is neither these nor one of Qt's own (such as -display or
// -platform) prints its name and program_usage on standard error and ends
// the program with status 2, before anything needs a display. Otherwise
// nothing (the program runs; Qt takes its own options, and words without a
// dash are left to the program). Keeps `program` for the Application,
// which names the windows' class and desktop entry after it and gives them
// its icon (program_icon_path). Call it first in main.
std::optional<int> answer_program_options(int argc, char** argv, const ProgramIdentity& program);

// The program kept by answer_program_options; an empty name before.
const ProgramIdentity& current_program();

// "vardo-statview": the desktop entry and icon name of a program.
std::string desktop_name(const std::string& program);

// The program's icon for a program in `folder` (UTF-8): the scalable
// hicolor icon installed with the suite, `folder`/../share/icons/hicolor/
// scalable/apps/<desktop name>.svg (the build lays its bin/ and share/ out
// the same way); "" when there is none, and the icon theme is asked.
std::string program_icon_path(const std::string& folder, const std::string& program);

}  // namespace ui
