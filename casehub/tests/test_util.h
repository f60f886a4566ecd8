// casehub/tests/test_util.h
// Small helpers of the case file tests: scratch folders, environment,
// whole-file reads and writes, and runs in a child process.
#pragma once

#include "casehub/registry.h"
#include "platform/recio/recio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace casehub_test {

namespace fs = std::filesystem;

// A fresh folder under the test's working folder, removed afterwards. Its
// path is plain ASCII, so it is the same in CP932 and UTF-8.
class TempDir {
public:
    // Under `base` (the working folder by default; "/tmp" for a path short
    // enough for a 50-byte name field).
    explicit TempDir(const fs::path& base = fs::current_path())
    {
        std::string tmpl = (base / "case_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
        path_ = tmpl;
        fs::permissions(path_, fs::perms::all);
    }
    ~TempDir()
    {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(path_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string folder() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

// Sets or clears environment variables for one test and restores them.
class EnvGuard {
public:
    explicit EnvGuard(std::initializer_list<const char*> names)
    {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            saved_.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
        }
    }
    ~EnvGuard()
    {
        for (const auto& [name, value] : saved_) set(name.c_str(), value);
    }
    static void set(const char* name, const std::optional<std::string>& value)
    {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> lines_of(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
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

// A 120-byte record of a kind, with the flag columns and the description.
inline std::string kind_record(const std::string& kind, const std::string& name, char a = ' ', char b = ' ',
                               const std::string& description = "")
{
    std::string r = "||";
    r += a;
    r += "||";
    std::string k = kind;
    k.resize(6, ' ');
    r += k + "||";
    std::string n = name;
    n.resize(50, ' ');
    r += n + "||";
    r += b;
    r += description;
    r.resize(120, ' ');
    return r;
}

inline std::string title_record(const std::string& title, char mark = 'T')
{
    std::string r = "||";
    r += mark;
    r += "||      ||";
    std::string t = title;
    t.resize(50, ' ');
    r += t + "||";
    r.resize(120, ' ');
    return r;
}

// A case control file: the count in 8 columns, then the records.
inline std::string control_file(const std::vector<std::string>& records)
{
    std::string count = std::to_string(records.size());
    std::string s = std::string(8 - count.size(), ' ') + count + "\n";
    for (const std::string& r : records) s += r + "\n";
    return s;
}

// Runs f in a child process and returns its exit code (-1 when the child
// did not exit normally).
template <class F>
int in_child(F f)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(f());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs f as an ordinary user in a child (the superuser writes anywhere);
// 77 when that is not possible.
template <class F>
int as_ordinary_user(F f)
{
    return in_child([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
        return f();
    });
}

// Every test starts with an empty case table and no open unit.
struct CaseTest : testing::Test {
    void SetUp() override
    {
        casehub::CaseFileTable.reset();
        recio::close_all();
    }
    void TearDown() override { recio::close_all(); }
};

}  // namespace casehub_test
