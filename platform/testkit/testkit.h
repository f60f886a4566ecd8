// platform/testkit/testkit.h, namespace testkit
// What the test programs of every folder need around the code under test:
// folders of their own, environment variables set for one test, whole files
// as bytes, UTF-8 literals as narrow strings, bodies run in a child process
// (as an ordinary user, or a program started in a folder), and reals
// compared within a stated accuracy. Linked by test and benchmark programs
// only.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace testkit {

namespace fs = std::filesystem;

// The temporary folder the environment names now: the value of TMP, else
// of TEMP, else the system's temporary folder; never the working folder,
// so that a test run from the source tree leaves nothing there. "/tmp"
// when that folder is missing or not every user can reach it (a folder
// private to its owner), so that a child dropped to an ordinary user still
// reaches the folders below it.
fs::path temporary_base();
// The folder that test folders go below: temporary_base() as the test
// program started, whatever its tests set TMP to later for the programs
// they run (a case's folder, which goes when the test ends).
fs::path reachable_base();

// A fresh empty folder `<base>/<stem>_XXXXXX`, removed with everything in it
// (write permissions given back first) when the object goes. Its name is
// plain ASCII, so the path is the same in CP932 and UTF-8 when `base` is.
// The folder is open to every user: a child process dropped to an ordinary
// user must reach it.
class TempDir {
public:
    // `base` defaults to reachable_base(); "/tmp" gives a path short enough
    // for a 50-byte name field.
    explicit TempDir(const fs::path& base = reachable_base(), const std::string& stem = "tmp");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string folder() const { return path_.string() + "/"; }   // with its separator

private:
    fs::path path_;
};

// A fresh empty folder for the running test, below reachable_base() and
// named after the test (never the source tree). Each call gives a folder of
// its own; all of them are removed when the test ends.
fs::path scratch();

// Environment variables of one test: the values of `names` are saved and
// restored (or cleared again) when the guard goes.
class EnvGuard {
public:
    explicit EnvGuard(std::initializer_list<const char*> names);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

    // Sets `name` to `value`, or clears it when there is none.
    static void set(const char* name, const std::optional<std::string>& value);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A whole file as bytes ("" when it cannot be read); a file written whole.
std::string read_file(const fs::path& path);
void write_file(const fs::path& path, std::string_view bytes);
// Replaces the first `from` in the file by `to`; a test failure when the
// file does not hold it (a damaged copy that damages nothing tests nothing).
void replace_in(const fs::path& path, const std::string& from, const std::string& to);

// The lines of `bytes` without their '\n'; a last line without one counts.
std::vector<std::string> lines_of(const std::string& bytes);

// The 4-byte reals of every record of an unformatted result file (each
// record framed by its 4-byte little-endian length before and after), after
// the first `skip` bytes of each record (its leading integer, say); empty
// when the framing does not hold or the file holds no record.
std::vector<float> record_reals(const std::string& bytes, std::size_t skip = 0);

// The records of an unformatted file, each its payload's bytes, up to the
// first whose length runs past the end of the file; `torn`, when given,
// tells whether the records stopped short of the file's end.
std::vector<std::string> file_records(const fs::path& path, bool* torn = nullptr);
// The k-th 4-byte real of a record's payload.
float real_in(const std::string& record, std::size_t k);

// The values OpenMP listed for `setting` (OMP_DISPLAY_ENV set) in the
// standard error `err` of a program, in the order its processes started:
// one value per start.
std::vector<std::string> omp_listed(const std::string& err, const std::string& setting);

// A u8"" literal as the narrow string the system's UTF-8 edge expects.
inline std::string u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// How many scratch folders the running test holds; and the removal of the
// ones handed out after the first `kept` (a child process's own, which the
// end of the test in the parent never sees).
std::size_t scratch_count();
void remove_scratch_after(std::size_t kept);

// Runs f (returning int) in a child process; its exit code, or -1 when the
// child did not exit normally. The scratch folders the child made are
// removed before it exits.
template <class F>
int in_child(F f)
{
    const std::size_t kept = scratch_count();
    const pid_t pid = fork();
    if (pid == 0) {
        const int code = f();
        remove_scratch_after(kept);
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs f in a child as an ordinary user (the superuser reads and writes
// anywhere, so permission checks need another user); 77 when the child
// cannot leave the superuser.
template <class F>
int as_ordinary_user(F f)
{
    return in_child([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
        return f();
    });
}

// Starts `program` without arguments in `folder` as its current folder, its
// standard output thrown away, and waits for it. Its exit code; -1 when it
// did not exit normally, 127 when it could not be started.
int run_in_folder(const fs::path& program, const fs::path& folder);

// Mean wall time of one call of f over `repeats` calls, in seconds: the
// benchmarks' measure of a routine against its peer in the same run.
template <class F>
double seconds_per_call(F&& f, int repeats)
{
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    for (int r = 0; r < repeats; ++r) f();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    return (double(t1.tv_sec - t0.tv_sec) + 1e-9 * double(t1.tv_nsec - t0.tv_nsec)) / repeats;
}

// Reals within a stated accuracy. `got` agrees with the reference `want`
// when |got - want| <= rel * |want| + abs: `rel` is the relative accuracy
// the test demands, `abs` the floor for a reference at or near zero. The
// failure names both expressions, both values, the difference and the
// bound. Used through EXPECT_REAL_NEAR and its kin.
testing::AssertionResult real_near(const char* got_text, const char* want_text, const char* rel_text,
                                   const char* abs_text, double got, double want, double rel, double abs);
testing::AssertionResult real_near(const char* got_text, const char* want_text, const char* rel_text, double got,
                                   double want, double rel);

// Every got[i] within rel * scale of want[i], `scale` the largest |want[i]|
// (for matrices and vectors whose small terms are rounding noise of the
// large ones). Equal sizes required; the failure names the terms off (the
// first few) and the scale. Used through EXPECT_ALL_NEAR.
testing::AssertionResult all_near(const char* got_text, const char* want_text, const char* rel_text,
                                  std::span<const double> got, std::span<const double> want, double rel);

}  // namespace testkit

// |got - want| <= rel * |want|
#define EXPECT_REAL_NEAR(got, want, rel) EXPECT_PRED_FORMAT3(::testkit::real_near, got, want, rel)
#define ASSERT_REAL_NEAR(got, want, rel) ASSERT_PRED_FORMAT3(::testkit::real_near, got, want, rel)
// |got - want| <= rel * |want| + abs
#define EXPECT_REAL_NEAR_ABS(got, want, rel, abs) EXPECT_PRED_FORMAT4(::testkit::real_near, got, want, rel, abs)
#define ASSERT_REAL_NEAR_ABS(got, want, rel, abs) ASSERT_PRED_FORMAT4(::testkit::real_near, got, want, rel, abs)
// Term by term within rel * max |want[i]|.
#define EXPECT_ALL_NEAR(got, want, rel) EXPECT_PRED_FORMAT3(::testkit::all_near, got, want, rel)
