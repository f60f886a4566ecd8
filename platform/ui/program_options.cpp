// platform/ui/program_options.cpp, namespace ui
#include "platform/ui/program_options.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/sys/command_line.h"
#include "platform/text/text.h"

namespace ui {

namespace {

ProgramIdentity kept;

const char* role_text(ProgramRole role)
{
    switch (role) {
    case ProgramRole::manager:
        return "At its start it opens the case that the hand-off file \"vardosys.xxx\"\n"
               "names, in the folder of TMP (else TEMP, else the current folder);\n"
               "vardo-open writes that file for a case control file (*.ctl) given to\n"
               "it. From its menus the control data of the case are edited, its files\n"
               "checked and the other programs of the suite started.\n";
    case ProgramRole::tools:
        return "It works on the earthquake wave files chosen in its dialogs; the case\n"
               "manager Casehub starts it.\n";
    case ProgramRole::case_program:
        break;
    }
    return "It works on the case that the hand-off file \"vardosys.xxx\" names, in\n"
           "the folder of TMP (else TEMP, else the current folder), which the case\n"
           "manager Casehub writes before it starts the program.\n";
}

// Qt's own options, which QApplication takes from the command line: those
// followed by a value, and those that stand alone. Qt reads each with one
// dash or two, and a value also after '='.
constexpr std::string_view QT_VALUE_OPTIONS[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name",
    "title", "visual", "ncols", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button",
    "im", "inputstyle"};
constexpr std::string_view QT_FLAG_OPTIONS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap",
                                                "testability"};

// How many arguments from argv[k] on a Qt option takes (1 or 2); 0 when
// argv[k] is no option of Qt's.
int qt_option_length(int argc, char** argv, int k)
{
    std::string_view a = argv[k];
    if (a.size() < 2 || a[0] != '-') return 0;
    a.remove_prefix(a.size() > 2 && a[1] == '-' ? 2 : 1);
    const std::size_t equals = a.find('=');
    const std::string_view name = a.substr(0, equals);
    for (std::string_view o : QT_FLAG_OPTIONS)
        if (equals == std::string_view::npos && name == o) return 1;
    for (std::string_view o : QT_VALUE_OPTIONS)
        if (name == o) return equals != std::string_view::npos || k + 1 >= argc ? 1 : 2;
    return 0;
}

}  // namespace

std::string program_usage(const ProgramIdentity& program)
{
    const std::string name = program.name;
    return "Usage: " + name + " [--help | --version]\n\n" + program.about + "\n" + role_text(program.role) +
           "It takes no other arguments than Qt's own (such as -display).\n"
           "\n"
           "Options:\n"
           "  --help     print this text and exit\n"
           "  --version  print the version and exit\n"
           "\n"
           "Exit status: 0 when its main window is closed, and after --help and\n"
           "--version; 2 after an option it does not take.\n";
}

std::optional<int> answer_program_options(int argc, char** argv, const ProgramIdentity& program)
{
    kept = program;
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        if (a != "--help" && a != "-h" && a != "--version") continue;
        // Answered as the console programs answer their one option.
        char* one[] = {argv[0], argv[k], nullptr};
        const std::string usage = program_usage(program);
        return sys::answer_command_line(2, one, program.name, VARDO_VERSION, usage.c_str());
    }
    // An option neither ours nor Qt's is answered here as the console
    // programs answer it (its name and the usage on standard error, status
    // 2): Qt would take it for nothing, and without a display it would
    // abort in its platform plugin before the program could say a word.
    // Words without a dash stay the program's (Casehub starts Modelwork
    // with one).
    for (int k = 1; k < argc;) {
        const std::string_view a = argv[k];
        if (const int length = qt_option_length(argc, argv, k); length > 0) {
            k += length;
            continue;
        }
        if (a.size() > 1 && a[0] == '-') {
            char* one[] = {argv[0], argv[k], nullptr};
            const std::string usage = program_usage(program);
            return sys::answer_command_line(2, one, program.name, VARDO_VERSION, usage.c_str());
        }
        ++k;
    }
    return std::nullopt;
}

const ProgramIdentity& current_program() { return kept; }

std::string desktop_name(const std::string& program)
{
    std::string lower = program;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return "vardo-" + lower;
}

std::string program_icon_path(const std::string& folder, const std::string& program)
{
    namespace fs = std::filesystem;
    fs::path bin = fs::path(folder).lexically_normal();
    if (!bin.has_filename()) bin = bin.parent_path();   // a folder given with its separator
    const fs::path icon =
        bin.parent_path() / "share" / "icons" / "hicolor" / "scalable" / "apps" / (desktop_name(program) + ".svg");
    std::error_code ec;
    return fs::is_regular_file(icon, ec) ? icon.string() : std::string();
}

}  // namespace ui
