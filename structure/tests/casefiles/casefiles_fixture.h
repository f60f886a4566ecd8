// Helpers of the input tests: fresh copies of the fixture case folders, a
// message log captured into a file, control-data files, and the resets of
// every record. The model and driver fixtures build on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "casehub/control_data.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/globals.h"
#include "structure/control/newmark_record.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace fixture {

namespace fs = std::filesystem;

using testkit::lines_of;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

// A section file of one fibre section: four fibres of a quarter of the
// area each at (±1, ±1), of a bilinear law of modulus e, second modulus
// e / 100 and yield stress fy, shear modulus e / 2.6: under an axial load
// the section is a bilinear bar whose corners a test states in closed form.
inline std::string four_fibre_section_file(double e, double fy)
{
    std::ostringstream f;
    f.precision(17);
    f << "1\n1 4 1";
    for (int k = 2; k <= 20; ++k) f << " 0";
    f << "\n";
    int n = 0;
    for (const double y : {-1.0, 1.0})
        for (const double z : {-1.0, 1.0})
            f << ++n << " 1 0.25 " << y << " " << z << " " << e << " " << e / 100 << " " << fy << " " << e / 2.6
              << " 0 0\n";
    return f.str();
}

// The section file of one hinge section of yield function 12
// (n² + my² + mz² = 1): components N, My, Mz, each rigid (1e10) until it
// yields, with a least tangent of 1e-2; axial capacity Np (by default
// 1e9, far beyond the members' forces), bending capacity Mp.
inline std::string hinge_section_file(double Mp, double Np = 1.0e9, double floor = 1e-2)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 3 1.0";
    for (int k = 2; k <= 20; ++k) s << " 0.0";
    s << "\n";
    for (const double cap : {Np, Mp, Mp}) s << "1 12 1e10 " << floor << " 0 " << cap << " 0 0 0 0 0\n";
    return s.str();
}

// A fresh copy of fixture case folder `name` of `set` (the structure tests'
// data/<set>/<name>; the programs above read the same folders).
inline fs::path case_copy(const std::string& name = "case1", const std::string& set = "input1")
{
    const fs::path dir = scratch() / name;
    fs::create_directories(dir);
    fs::copy(fs::path(VARDO_STRUCTURE_TEST_DATA) / set / name, dir, fs::copy_options::recursive);
    return dir;
}

// The names of the files in `dir`.
inline std::set<std::string> files_in(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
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

// The records of the layers above the structure model (the dynamic driver's)
// are reset by the hook their own fixtures install.
inline void (*&extra_reset())()
{
    static void (*hook)() = nullptr;
    return hook;
}

inline void reset_all()
{
    recio::close_all();
    dyn::reset_structure_globals();
    if (extra_reset()) extra_reset()();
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

inline double widened(float f) { return static_cast<double>(f); }

// Every record reset before and after each case-file test.
struct CaseFiles : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// A description field holding a stamp: date, time and two blanks.
inline bool is_stamp(const std::string& s)
{
    static const std::regex pattern("[0-9]{8} /[0-2][0-9]:[0-5][0-9]:[0-6][0-9]  ");
    return s.size() == dyn::STAMP_WIDTH && std::regex_match(s, pattern);
}

}  // namespace fixture
