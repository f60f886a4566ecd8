// Helpers of the input tests: fresh copies of the fixture case folders, a
// message log captured into a file, and the resets of every record.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "casehub/control_data.h"
#include "dynsolve/core/casefiles/case_files.h"
#include "dynsolve/core/control/control_data.h"
#include "dynsolve/core/control/control_record.h"
#include "dynsolve/core/control/newmark_record.h"
#include "dynsolve/core/log/message_log.h"
#include "dynsolve/core/log/output_codes.h"
#include "dynsolve/core/results/result_files.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace fixture {

namespace fs = std::filesystem;

// An empty folder of its own for the running test, below the test's working
// folder (never the source tree).
inline fs::path scratch()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::current_path() / "dyn_input1" /
                         (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A fresh copy of fixture case folder `name` (tests/data/input1/<name>).
inline fs::path case_copy(const std::string& name = "case1")
{
    const fs::path dir = scratch() / name;
    fs::create_directories(dir);
    fs::copy(fs::path(VARDO_TEST_DATA) / "input1" / name, dir, fs::copy_options::recursive);
    return dir;
}

inline std::string read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_file(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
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

// One list-directed record as the log holds it.
template <class... T> std::string list_line(const T&... items)
{
    return recio::format("*", items...) + "\n";
}

// The message log on a file of the test's folder; text() closes it and
// returns what was written.
class LogCapture {
public:
    explicit LogCapture(const fs::path& dir) : path_(dir / "log.txt")
    {
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        recio::open(dyn::LOG_UNIT, path_.string(), o);
    }
    ~LogCapture() { recio::close(dyn::LOG_UNIT); }
    std::string text()
    {
        recio::close(dyn::LOG_UNIT);
        return read_file(path_);
    }

private:
    fs::path path_;
};

inline void reset_all()
{
    recio::close_all();
    dyn::CaseFileTable.reset();
    dyn::Control_data_images.reset();
    dyn::Control.reset();
    dyn::Newmark_P.reset();
    dyn::RESULT_SLOT.reset();
    dyn::reset_dyn_error_code();
}

// Sets the project folder and loads the case control file of `dir`.
inline int load_case(const fs::path& dir, const std::string& ctl = "case1.ctl")
{
    const std::string path = text::fixed((dir / ctl).string(), dyn::PATH_WIDTH);
    dyn::SET_PROJECT_FOLDER(path);
    int mode = 0;
    std::string title(dyn::NAME_WIDTH, ' ');
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    dyn::CTL_REGISTRY_IO(mode, path, title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    return mode;
}

// Writes a control-data file with the given integers and reals.
inline void write_control_data(const fs::path& p, const std::vector<std::int32_t>& ints,
                               const std::vector<float>& reals)
{
    std::vector<std::int32_t> i{static_cast<std::int32_t>(ints.size())};
    i.insert(i.end(), ints.begin(), ints.end());
    std::vector<float> r{static_cast<float>(reals.size()) + 0.1f};
    r.insert(r.end(), reals.begin(), reals.end());
    const recio::Result w = casehub::write_control_data(p.string(), i, r);
    ASSERT_TRUE(w.ok()) << w.message;
}

// Environment variable set for one scope, restored after.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

inline double widened(float f) { return static_cast<double>(f); }

}  // namespace fixture
