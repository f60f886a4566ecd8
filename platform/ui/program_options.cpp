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
           "--version.\n";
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
