// platform/sys/command_line.cpp, namespace sys
#include "platform/sys/command_line.h"

#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace sys {

// Sorts the arguments by count first: with argc below 2 it returns nullopt and nothing is printed.
// An option is answered only when it stands alone, so --help followed by one more argument falls
// through to the refusal, which quotes the first argument and adds " and 1 more". An empty
// argument is tested before its first character is read.
std::optional<int> answer_command_line(int argc, char** argv, const char* name, const char* version,
                                       const char* usage)
{
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        text::print_out(usage);
        return 0;
    }
    if (argc == 2 && first == "--version") {
        text::print_out(std::string(name) + " " + version + "\n");
        return 0;
    }
    std::string what = std::string(name) + ": ";
    if (argc > 2) what += "too many arguments: ";
    else what += !first.empty() && first[0] == '-' ? "unknown option " : "no argument is taken: ";
    // The argument comes from the system in UTF-8; the console takes CP932.
    what += "\"" + text::from_utf8(first).value_or("?") + "\"";
    if (argc > 2) what += " and " + std::to_string(argc - 2) + " more";
    text::print_err(what + "\n" + usage);
    return 2;
}

}  // namespace sys
