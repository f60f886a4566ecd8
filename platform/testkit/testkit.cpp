/*
 * Gives tests their own folders, child processes, file readers and tolerance checks. scratch()
 * makes a TempDir below reachable_base() and hands it to a listener, which deletes the folders
 * when a test ends. run_in_case builds on that: it takes a scratch folder for the outputs, starts
 * the program through in_child and reads the outputs back once the child has gone. A forked child
 * holds a copy of the listener's list, so it must drop just the entries it added itself. The near
 * checks return GoogleTest results whose text the EXPECT macros print.
 */
#include "platform/testkit/testkit.h"
#include "platform/testkit/ordinary_user.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace testkit {

namespace {

void remove_folder(const fs::path& path)
{
    // Failures of the calls given ec end there and are not reported: the caller is a destructor.
    std::error_code ec;
    // The body runs before the iterator descends into an entry, so a subfolder that a test had
    // closed has its owner bits back in time to be read and emptied.
    for (const auto& e : fs::recursive_directory_iterator(path, ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

// The folders scratch() handed out during the running test; a listener
// removes them when the test ends, after its fixture is gone.
class ScratchFolders : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { folders_.clear(); }
    // Held by pointer because a TempDir can be neither copied nor moved, which a growing vector
    // would need.
    std::vector<std::unique_ptr<TempDir>> folders_;
};

ScratchFolders& scratch_folders()
{
    // The lambda runs once, at the first call. GoogleTest deletes the listener, so this side keeps
    // a plain pointer and must not delete it.
    static ScratchFolders* folders = [] {
        auto* f = new ScratchFolders;
        testing::UnitTest::GetInstance()->listeners().Append(f);   // owned by GoogleTest
        return f;
    }();
    return *folders;
}

}  // namespace

ProgramRun run_in_case(const fs::path& program, const char* name, const fs::path& folder, bool ordinary_user,
                       const std::vector<std::pair<std::string, std::optional<std::string>>>& env)
{
    // The scratch folder is open to every user: the ordinary user creates
    // the output files and reaches the copy of the program there.
    const fs::path outputs = scratch();
    // These paths are absolute, because scratch() lies below an absolute base; the child opens
    // them after its chdir, when a relative path would lead elsewhere.
    const fs::path out_file = outputs / "stdout.txt", err_file = outputs / "stderr.txt";
    fs::path exe = program;
    if (ordinary_user) {
        exe = outputs / program.filename();
        fs::copy_file(program, exe, fs::copy_options::overwrite_existing);
        fs::permissions(exe, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }
    ProgramRun r;
    r.status = in_child([&] {
        // The group goes first: once setuid has given up the superuser, setgid would be refused.
        // All that follows, from entering the folder to creating the outputs, is then done with
        // the ordinary user's rights.
        if (ordinary_user && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
        if (chdir(folder.c_str()) != 0) return ordinary_user ? 77 : 126;
        setenv("TMP", folder.c_str(), 1);
        unsetenv("TEMP");
        // Applied after the TMP and TEMP lines, so an entry of `env` for either of them wins.
        for (const auto& [variable, value] : env) {
            if (value) setenv(variable.c_str(), value->c_str(), 1);
            else unsetenv(variable.c_str());
        }
        if (!std::freopen(err_file.c_str(), "w", stderr)) return 126;
        if (!std::freopen(out_file.c_str(), "w", stdout)) return 126;
        // On success execl does not return, and the program inherits the two reopened streams. A
        // relative `program` that was not copied is looked up from `folder`, since the chdir came
        // first.
        execl(exe.c_str(), name, static_cast<char*>(nullptr));
        return 127;
    });
    // When the child stopped before opening its outputs, with status 77 for example, the files do
    // not exist and both texts are empty.
    r.out = read_file(out_file);
    r.err = read_file(err_file);
    return r;
}

fs::path temporary_base()
{
    fs::path base;
    for (const char* name : {"TMP", "TEMP"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty value counts as unset. The first one with a value decides: if
        // TMP names a missing folder the answer is "/tmp", and TEMP is not tried.
        if (value && *value) {
            base = value;
            break;
        }
    }
    std::error_code ec;
    if (base.empty()) base = fs::temp_directory_path(ec);
    if (ec || base.empty()) return "/tmp";
    base = fs::absolute(base, ec);
    if (ec || !fs::is_directory(base, ec)) return "/tmp";
    // Every folder from the root down must let others pass (o+x).
    fs::path p;
    // The path grows by one part a round: for /a/b the folders checked are /, /a and /a/b. If /a
    // has mode 0700, the bit for others is missing and "/tmp" is returned.
    for (const fs::path& part : base) {
        p /= part;
        struct stat st{};
        if (stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return "/tmp";
    }
    return base;
}

fs::path reachable_base()
{
    // Worked out at the first call and kept. Being local to the function, it is ready even for a
    // caller that runs while other globals are still being initialised.
    static const fs::path base = temporary_base();
    return base;
}

namespace {
// Taken as the program starts, before a test sets TMP.
const bool taken_at_start = !reachable_base().empty();
}  // namespace

TempDir::TempDir(const fs::path& base, const std::string& stem)
{
    // mkdtemp needs the six X at the end and overwrites them in place, so the real name is known
    // from tmpl only after the call.
    std::string tmpl = (base / (stem + "_XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp " + tmpl);
    path_ = tmpl;
    // mkdtemp creates the folder with mode 0700; this opens it to 0777, and the umask has no say
    // in an explicit change of mode.
    fs::permissions(path_, fs::perms::all);
}

TempDir::~TempDir()
{
    remove_folder(path_);
}

fs::path scratch()
{
    // Null outside a running test. A folder asked for then is named "scratch" and stays in the
    // list until the next test ends.
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string stem = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
    // A slash would make mkdtemp look for a subfolder that does not exist: "Sizes/Grid.Fits/3"
    // becomes "Sizes_Grid.Fits_3".
    for (char& c : stem)
        if (c == '/') c = '_';   // parameterised names
    auto& folders = scratch_folders().folders_;
    folders.push_back(std::make_unique<TempDir>(reachable_base(), stem));
    return folders.back()->path();
}

std::size_t scratch_count() { return scratch_folders().folders_.size(); }

// in_child passes the count it took before the fork. New folders are appended, so those of the
// child are at the back.
void remove_scratch_after(std::size_t kept)
{
    auto& folders = scratch_folders().folders_;
    // Only the folders past `kept` are this process's own: the earlier ones
    // are the parent's, removed when its test ends.
    while (folders.size() > kept) folders.pop_back();
}

EnvGuard::EnvGuard(std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        const char* v = std::getenv(n);
        // The value is copied, since a later setenv may invalidate the pointer from getenv.
        // nullopt keeps "not set" apart from "set to nothing".
        saved_.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
    }
}

EnvGuard::~EnvGuard()
{
    for (const auto& [name, value] : saved_) set(name.c_str(), value);
}

void EnvGuard::set(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const fs::path& path, std::string_view bytes)
{
    // The stream is closed on return, so a program started next reads the whole content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void replace_in(const fs::path& path, const std::string& from, const std::string& to)
{
    std::string text = read_file(path);
    const auto at = text.find(from);
    // ASSERT_NE returns from this function, which therefore has to be void, and does so before the
    // file is written; the caller itself carries on.
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
    write_file(path, text);
}

// Walks frames of length, payload, length. With skip 4, a 20-byte file holding one 12-byte record
// gives (12 - 4) / 4 = 2 reals and ends at 20. One bad frame discards the reals already read.
std::vector<float> record_reals(const std::string& bytes, std::size_t skip)
{
    std::vector<float> reals;
    for (std::size_t at = 0; at < bytes.size();) {
        std::uint32_t length = 0, closing = 0;
        // Room for both length fields is checked first, so that the unsigned subtraction of 8
        // below cannot wrap. `length < skip` comes first there for the same reason.
        if (bytes.size() - at < 8) return {};
        std::memcpy(&length, bytes.data() + at, 4);
        if (length < skip || (length - skip) % 4 != 0 || bytes.size() - at - 8 < length) return {};
        std::memcpy(&closing, bytes.data() + at + 4 + length, 4);
        if (closing != length) return {};
        for (std::size_t q = at + 4 + skip; q < at + 4 + length; q += 4) {
            float x = 0.0f;
            std::memcpy(&x, bytes.data() + q, 4);
            reals.push_back(x);
        }
        at += 8 + length;
    }
    return reals;
}

std::vector<std::string> file_records(const fs::path& path, bool* torn)
{
    const std::string bytes = read_file(path);
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        std::uint32_t n = 0;
        std::memcpy(&n, bytes.data() + at, 4);
        // The sum is made in std::size_t, because a damaged length near 2^32 would wrap in 32 bits
        // and pass. The closing length must be present but is not compared with the opening one.
        if (bytes.size() - at - 4 < std::size_t(n) + 4) break;
        out.push_back(bytes.substr(at + 4, n));
        at += 8 + std::size_t(n);
    }
    // One to three stray bytes after the last record also count as torn. An empty or unreadable
    // file gives no records and is not torn.
    if (torn) *torn = at != bytes.size();
    return out;
}

float real_in(const std::string& record, std::size_t k)
{
    float v = 0.0f;
    // k counts from 0, and a k past the payload gives 0.0.
    if (4 * k + 4 <= record.size()) std::memcpy(&v, record.data() + 4 * k, 4);
    return v;
}

std::vector<std::string> lines_of(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", because start has then reached the
    // end.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> omp_listed(const std::string& err, const std::string& setting)
{
    std::vector<std::string> out;
    const std::string head = setting + " = '";
    for (const std::string& line : lines_of(err)) {
        const std::size_t at = line.find(head);
        if (at == std::string::npos) continue;
        const std::size_t from = at + head.size();
        // `head` ends in a quote, so rfind finds one at from - 1 or later. Without a closing quote
        // the length wraps to npos and the rest of the line is taken.
        out.push_back(line.substr(from, line.rfind('\'') - from));
    }
    return out;
}

int run_in_folder(const fs::path& program, const fs::path& folder)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // The child leaves by _exit on every failure, so that it neither runs the exit handlers
        // inherited from the test program nor flushes its buffered output a second time.
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

testing::AssertionResult real_near(const char* got_text, const char* want_text, const char* rel_text,
                                   const char* abs_text, double got, double want, double rel, double abs)
{
    // For want = 200, rel = 1e-3 and abs = 0 the bound is 0.2: 200.1 passes, 200.3 fails. std:: is
    // needed because the parameter `abs` hides the function.
    const double diff = std::abs(got - want), bound = rel * std::abs(want) + abs;
    // A NaN on either side fails: no bound holds it.
    if (diff <= bound) return testing::AssertionSuccess();
    testing::AssertionResult r = testing::AssertionFailure();
    r << got_text << " = " << testing::PrintToString(got) << " is not within " << rel_text << " = " << rel
      << " of " << want_text << " = " << testing::PrintToString(want);
    if (abs_text) r << " plus " << abs_text << " = " << abs;
    r << ": the difference " << diff << " exceeds " << bound;
    if (want != 0.0) r << " (relative " << diff / std::abs(want) << ")";
    return r;
}

testing::AssertionResult real_near(const char* got_text, const char* want_text, const char* rel_text, double got,
                                   double want, double rel)
{
    // The null text leaves the floor out of the message. With no floor, a reference of 0 accepts
    // nothing but 0.
    return real_near(got_text, want_text, rel_text, nullptr, got, want, rel, 0.0);
}

testing::AssertionResult all_near(const char* got_text, const char* want_text, const char* rel_text,
                                  std::span<const double> got, std::span<const double> want, double rel)
{
    if (got.size() != want.size())
        return testing::AssertionFailure() << got_text << " has " << got.size() << " terms, " << want_text << " "
                                           << want.size();
    double scale = 0.0;
    // std::max keeps `scale` when v is NaN, so a NaN in `want` does not spoil the bound; its own
    // term fails below.
    for (double v : want) scale = std::max(scale, std::abs(v));
    const double bound = rel * scale;
    std::size_t off = 0;
    testing::AssertionResult r = testing::AssertionFailure();
    r << got_text << " differs from " << want_text << " by more than " << rel_text << " = " << rel
      << " of its largest term " << scale << " (" << bound << ") at [0-based]:";
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Written as "within, so skip" because a comparison with NaN is false and the term then
        // counts as off. For want {1000, 0.001} and rel 1e-6 the bound is 0.001 for both terms.
        if (std::abs(got[i] - want[i]) <= bound) continue;
        // Every term off is counted, but just the first eight are printed, so a large matrix does
        // not flood the log.
        if (++off <= 8)
            r << "\n  [" << i << "] " << testing::PrintToString(got[i]) << " vs "
              << testing::PrintToString(want[i]);
    }
    if (off == 0) return testing::AssertionSuccess();
    if (off > 8) r << "\n  ... " << off << " terms in all";
    return r;
}

}  // namespace testkit
