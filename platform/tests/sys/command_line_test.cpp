// A console program's command line: --help and --version answered on
// standard output, anything else refused with the usage on standard error,
// and no argument at all lets the program run.
#include "platform/sys/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The table expects this text back exactly as it went in, so its closing newline is part of the
// string and the callee must not add another.
const char* const USAGE = "Usage: Probe [--help | --version]\n\nWhat the probe does.\n";

// What one call returned and printed. An empty status means the program should go on; a number
// means the command line was dealt with, 0 for an answer and 2 for a refusal.
struct Answer {
    std::optional<int> status;
    std::string out, err;
};

// Takes the arguments by value because argv needs writable characters. The pointers refer into
// these strings, so args must not be changed until the call has returned.
Answer answer(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // As in main, a null pointer follows the last argument and is not counted: for two arguments
    // argv has three entries and the count passed is 2.
    argv.push_back(nullptr);
    // Both streams are captured around the call alone and released before returning, so the
    // caller's failure messages are not swallowed.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Answer a;
    a.status = sys::answer_command_line(int(args.size()), argv.data(), "Probe", "1.2.3", USAGE);
    a.out = testing::internal::GetCapturedStdout();
    a.err = testing::internal::GetCapturedStderr();
    return a;
}

}  // namespace

TEST(CommandLine, HelpVersionAndWhatIsNotUnderstood)
{
    struct Case {
        std::vector<std::string> args;
        std::optional<int> status;
        std::string out, err;
    };
    // The check on the number of arguments comes before their meaning: --help followed by x is
    // refused, although --help alone is answered. The message counts what follows the first
    // argument, hence "1 more".
    const Case cases[] = {
        {{"Probe"}, std::nullopt, "", ""},
        {{"Probe", "--help"}, 0, USAGE, ""},
        {{"Probe", "-h"}, 0, USAGE, ""},
        {{"Probe", "--version"}, 0, "Probe 1.2.3\n", ""},
        {{"Probe", "--frobnicate"}, 2, "", std::string("Probe: unknown option \"--frobnicate\"\n") + USAGE},
        {{"Probe", "case.ctl"}, 2, "", std::string("Probe: no argument is taken: \"case.ctl\"\n") + USAGE},
        {{"Probe", "--help", "x"}, 2, "", std::string("Probe: too many arguments: \"--help\" and 1 more\n") + USAGE},
    };
    for (const Case& c : cases) {
        // args[0] is the program name, and the first row has nothing after it.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "no argument");
        const Answer a = answer(c.args);
        // An empty optional differs from 0, so "let the program run" cannot pass for "answered
        // successfully".
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.out, c.out);
        EXPECT_EQ(a.err, c.err);
    }
}
