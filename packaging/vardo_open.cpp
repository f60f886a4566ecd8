// packaging/vardo_open.cpp
// vardo-open: the desktop's way into the case manager. Opening a case
// control file (*.ctl) from a file manager runs
//
//   vardo-open CASE.ctl
//
// which writes the hand-off file naming that case (analysis type 1, the
// start that needs only the case), as the case manager itself does before
// it starts a program, and starts Casehub in the case's folder; Casehub
// opens the case the hand-off file names. The programs themselves take no
// arguments. The hand-off file goes into TMP, else TEMP; with neither set,
// into the case's folder, and TMP is set to it so that the programs
// Casehub starts find the same file. Without a case, Casehub starts as it
// is, on whatever case the hand-off file already names.
//
// Exit status: none when Casehub starts (it takes the process's place);
// 1 with the reason on standard error when the case cannot be handed over
// or Casehub cannot be started.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "casehub/handoff.h"
#include "platform/proc/proc.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;

int fail(const std::string& what)
{
    std::fprintf(stderr, "vardo-open: %s\n", what.c_str());
    return 1;
}

bool set(const char* name) { return !text::rtrim(sys::env(name)).empty(); }

// Writes the hand-off file for the case `argument` names and moves into its
// folder; "" when done, else why not (UTF-8).
std::string hand_over(const char* argument)
{
    std::error_code ec;
    fs::path ctl = fs::absolute(argument, ec);
    if (ec || !fs::is_regular_file(ctl, ec)) return std::string(argument) + ": no such case control file";
    ctl = ctl.lexically_normal();
    const std::optional<std::string> cp932 = text::from_utf8(ctl.string());
    if (!cp932) return ctl.string() + ": the path has no Shift-JIS (CP932) form, which the case files need";
    const fs::path folder = ctl.parent_path();
    if (chdir(folder.c_str()) != 0) return folder.string() + ": cannot move into the case's folder";
    if (!set("TMP") && !set("TEMP")) setenv("TMP", folder.c_str(), 1);
    const recio::Result written = casehub::write_handoff_file(casehub::handoff_file_path(), 1, *cp932);
    if (!written) return text::to_utf8(written.message);
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2) return fail("usage: vardo-open [CASE.ctl]");
    const std::string casehub = proc::find_program("Casehub");
    if (casehub.empty()) return fail("Casehub is neither beside vardo-open nor on PATH");
    if (argc == 2) {
        const std::string why = hand_over(argv[1]);
        if (!why.empty()) return fail(why);
    }
    execl(casehub.c_str(), "Casehub", static_cast<char*>(nullptr));
    return fail(casehub + ": cannot be started");
}
