// casehub/tests/test_util.h
// Small helpers of the case file tests: records and case control files
// written in the tests, and the fixture that starts each test afresh.
#pragma once

#include "casehub/registry.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace casehub_test {

namespace fs = std::filesystem;

using testkit::as_ordinary_user;
using testkit::EnvGuard;
using testkit::lines_of;
using testkit::read_file;
using testkit::TempDir;
using testkit::write_file;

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

// Every test starts with an empty case table and no open unit.
struct CaseTest : testing::Test {
    void SetUp() override
    {
        casehub::reset_globals();
        recio::close_all();
    }
    void TearDown() override { recio::close_all(); }
};

}  // namespace casehub_test
