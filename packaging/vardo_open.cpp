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
// into the user's temporary folder (TMPDIR, else XDG_RUNTIME_DIR, else a
// folder of the user's alone, /tmp/vardo-UID), and TMP is set to it so
// that the programs Casehub starts find the same file. A folder that
// refuses the file is passed over for the next of these, with a line on
// standard output saying so. Without a case,
// Casehub starts as it is, on whatever case the hand-off file already
// names.
//
//   vardo-open --example NAME
//
// opens the example case NAME installed with the suite (the menu's
// actions of the case manager run it).
//
// An installed example, whoever the user (the superuser, who could write
// there, too), and any case whose folder cannot be written are copied
// first, with the files of their folder, into the user's folder
// VARDO/<the case folder's name> under HOME (a second name, NAME-2 and on,
// when that folder holds something else), and the copy is opened; a copy
// made before is opened again as it stands, so that nothing done in it is
// lost. The line "vardo-open: ... copied to ..." on standard output and
// Casehub's first box say where the copy is (Casehub learns it from
// VARDO_CASE_COPIED_FROM, the case the copy was made from).
//
// Exit status: none when Casehub starts (it takes the process's place);
// 0 after --help and --version; 1 with the reason on standard error when
// the case cannot be handed over or Casehub cannot be started; 2 for
// arguments it does not take.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "casehub/handoff.h"
#include "platform/proc/proc.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;

const char* const USAGE =
    "Usage: vardo-open [--example NAME | CASE.ctl]\n"
    "       vardo-open --help | --version\n"
    "\n"
    "Opens the case control file CASE.ctl of a VARDO case in the case\n"
    "manager Casehub: writes the hand-off file \"vardosys.xxx\" that names the\n"
    "case into the folder of TMP (else TEMP, else the user's temporary folder:\n"
    "TMPDIR, else XDG_RUNTIME_DIR, else /tmp/vardo-UID, and TMP is then set to\n"
    "it) and starts Casehub in the case's folder; a folder that refuses the\n"
    "file is passed over for the next of these. Without a case, Casehub\n"
    "starts on the case the hand-off file names already.\n"
    "\n"
    "An example installed with the suite, whoever the user, and a case whose\n"
    "folder cannot be written are copied first, with the files of their\n"
    "folder, into $HOME/VARDO/<the folder's name>, and the copy is opened; a\n"
    "copy made before is opened again as it stands.\n"
    "\n"
    "Options:\n"
    "  --example NAME  open the example case NAME installed with the suite\n"
    "                  (frame3, frame3-static, pushover, buckling, ...)\n"
    "  --help          print this text and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Exit status: none when Casehub starts; 0 after --help and --version; 1\n"
    "when the case cannot be handed over or Casehub cannot be started (the\n"
    "reason on standard error); 2 for arguments it does not take.\n";

int fail(const std::string& what)
{
    std::fprintf(stderr, "vardo-open: %s\n", what.c_str());
    return 1;
}

bool set(const char* name) { return !text::rtrim(sys::env(name)).empty(); }

// The folder of the installed examples: share/vardo/examples beside the
// folder of this program's bin.
fs::path examples_folder()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "share" / "vardo" / "examples";
}

// The case control file of example `name`: NAME.ctl in its folder, else
// the folder's one case control file.
std::optional<fs::path> example_case(const std::string& name, std::string& why)
{
    const fs::path folder = examples_folder() / name;
    std::error_code ec;
    if (name.empty() || name.find('/') != std::string::npos || !fs::is_directory(folder, ec)) {
        why = "no example \"" + name + "\" in " + examples_folder().string();
        return std::nullopt;
    }
    if (fs::is_regular_file(folder / (name + ".ctl"), ec)) return folder / (name + ".ctl");
    std::optional<fs::path> only;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().extension() != ".ctl") continue;
        if (only) {
            why = folder.string() + " holds more than one case control file";
            return std::nullopt;
        }
        only = e.path();
    }
    if (!only) why = folder.string() + " holds no case control file";
    return only;
}

// The copy of the case `ctl` in the user's folder: made unless a copy of
// the same case is there already. The path of the copy's case control
// file; nothing (and `why`) when it cannot be made.
std::optional<fs::path> user_copy(const fs::path& ctl, std::string& why, bool& made)
{
    const std::string home(text::rtrim(sys::env("HOME")));
    if (home.empty()) {
        why = ctl.string() + " is not to be written where it lies, and HOME names no folder to copy it into";
        return std::nullopt;
    }
    const fs::path source = ctl.parent_path();
    const fs::path base = fs::path(home) / "VARDO" / source.filename();
    std::error_code ec;
    for (int n = 1; n < 100; ++n) {
        const fs::path target = n == 1 ? base : fs::path(base.string() + "-" + std::to_string(n));
        if (fs::exists(target, ec)) {
            if (fs::is_regular_file(target / ctl.filename(), ec)) {
                made = false;
                return target / ctl.filename();
            }
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        fs::copy(source, target, fs::copy_options::recursive, ec);
        if (ec) {
            why = "cannot copy " + source.string() + " to " + target.string() + ": " + ec.message();
            fs::remove_all(target, ec);
            return std::nullopt;
        }
        // The copies are the user's to change, whatever the installed files allowed.
        for (const auto& e : fs::recursive_directory_iterator(target, ec))
            fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
        made = true;
        return target / ctl.filename();
    }
    why = "no free folder for a copy of " + source.string() + " under " + base.parent_path().string();
    return std::nullopt;
}

// Whether `ctl` lies among the examples installed with the suite, which
// stay as they were installed, whoever could write there.
bool installed_example(const fs::path& ctl)
{
    std::error_code ec;
    const fs::path examples = fs::weakly_canonical(examples_folder(), ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(ctl, ec);
    if (ec) return false;
    const fs::path inside = real.lexically_relative(examples);
    return !inside.empty() && *inside.begin() != "..";
}

// The folders the hand-off file may go into, in order: TMP, else TEMP (the
// folder the programs read it from), then the user's temporary folder:
// TMPDIR, else XDG_RUNTIME_DIR (the user's own, as a desktop session sets
// it), else /tmp/vardo-UID, made for the user alone. A folder that refuses
// the file is passed over for the next: a TMP shared with another user who
// left a hand-off file there (which this user may not replace), or a
// runtime folder inherited from another user's session, would otherwise end
// the start with the reason on standard error only, where a desktop's menu
// shows nothing at all.
std::vector<std::string> handoff_folders()
{
    std::vector<std::string> folders;
    const auto add = [&folders](const char* name) {
        const std::string value(text::rtrim(sys::env(name)));
        if (!value.empty() && std::find(folders.begin(), folders.end(), value) == folders.end())
            folders.push_back(value);
    };
    add(set("TMP") ? "TMP" : "TEMP");
    add("TMPDIR");
    add("XDG_RUNTIME_DIR");
    folders.push_back("/tmp/vardo-" + std::to_string(::geteuid()));
    return folders;
}

// /tmp/vardo-UID for the hand-off file: made for the user alone, and never
// a folder another user owns, whose hand-off file that user wrote; false
// and `why` when it is such a folder or cannot be made.
bool own_temporary_folder(const std::string& folder, std::string& why)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "cannot make the temporary folder " + folder + " for the hand-off file: " + std::strerror(errno);
        return false;
    }
    struct stat st{};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 022) != 0) {
        why = folder + " is not a folder of this user's alone, so the hand-off file is not put there; set TMP "
                       "to a folder of your own";
        return false;
    }
    return true;
}

// Writes the hand-off file for the case `argument` names and moves into its
// folder; "" when done, else why not (UTF-8).
std::string hand_over(const std::string& argument)
{
    std::error_code ec;
    fs::path ctl = fs::absolute(argument, ec);
    if (ec || !fs::is_regular_file(ctl, ec)) return argument + ": no such case control file";
    ctl = ctl.lexically_normal();
    const bool example = installed_example(ctl);
    if (example || sys::folder_writable(ctl.parent_path().string()) != sys::FolderWritable::Yes) {
        std::string why;
        bool made = false;
        const std::optional<fs::path> copy = user_copy(ctl, why, made);
        if (!copy) return why;
        std::printf("vardo-open: %s %s; %s %s\n", ctl.string().c_str(),
                    example ? "is an example installed with the suite" : "cannot be written where it lies",
                    made ? "copied to" : "opening the copy made before in", copy->parent_path().c_str());
        std::fflush(stdout);
        setenv("VARDO_CASE_COPIED_FROM", ctl.c_str(), 1);
        ctl = *copy;
    }
    const std::optional<std::string> cp932 = text::from_utf8(ctl.string());
    if (!cp932) return ctl.string() + ": the path has no Shift-JIS (CP932) form, which the case files need";
    const fs::path folder = ctl.parent_path();
    if (chdir(folder.c_str()) != 0) return folder.string() + ": cannot move into the case's folder";
    // The first folder that takes the hand-off file; TMP then names it for
    // Casehub and the programs it starts, unless it is TEMP's and TMP is
    // not set. The first refusal is the one said when none takes it.
    const std::vector<std::string> folders = handoff_folders();
    std::string first_refusal;
    for (std::size_t k = 0; k < folders.size(); ++k) {
        const std::string& place = folders[k];
        std::string why;
        if (k + 1 == folders.size() && !own_temporary_folder(place, why)) {
            if (first_refusal.empty()) first_refusal = why;
            break;
        }
        const bool named_by_tmp = k == 0 && (set("TMP") || set("TEMP"));
        if (!named_by_tmp) setenv("TMP", place.c_str(), 1);
        const recio::Result written = casehub::write_handoff_file(casehub::handoff_file_path(), 1, *cp932);
        if (written) {
            if (!first_refusal.empty())
                std::printf("vardo-open: %s\nvardo-open: the hand-off file is in %s instead, and TMP names it\n",
                            first_refusal.c_str(), place.c_str());
            std::fflush(stdout);
            return {};
        }
        if (first_refusal.empty()) first_refusal = text::to_utf8(written.message);
    }
    return first_refusal;
}

int usage_error(const std::string& what)
{
    std::fprintf(stderr, "vardo-open: %s\n%s", what.c_str(), USAGE);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<std::string> case_argument;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("vardo-open %s\n", VARDO_VERSION);
        return 0;
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--example") {
        if (argc != 3) return usage_error("--example takes the name of one example");
        std::string why;
        const std::optional<fs::path> example = example_case(argv[2], why);
        if (!example) return fail(why);
        case_argument = example->string();
    } else if (argc == 2 && argv[1][0] == '-') {
        return usage_error(std::string("unknown option \"") + argv[1] + "\"");
    } else if (argc == 2) {
        case_argument = argv[1];
    } else if (argc > 2) {
        return usage_error("one case at a time");
    }
    const std::string casehub = proc::find_program("Casehub");
    if (casehub.empty()) return fail("Casehub is neither beside vardo-open nor on PATH");
    if (case_argument) {
        const std::string why = hand_over(*case_argument);
        if (!why.empty()) return fail(why);
    }
    execl(casehub.c_str(), "Casehub", static_cast<char*>(nullptr));
    return fail(casehub + ": cannot be started");
}
