// Helpers of the tests of a static run's files, for the static core's tests
// and those of the programs that read the files it writes: a case folder
// written by the test (case control file and the files it names) and the
// resets of every record the tests touch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "casehub/case_records.h"
#include "structure/casefiles/case_files.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/control/control_data.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "structure/control/static_control_readers.h"
#include "structure/model/static_records.h"

namespace statfix {

namespace fs = std::filesystem;
using testkit::lines_of;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;
// The control-data writer and the log capture of the dynamic core's tests.
using fixture::list_line;
using fixture::LogCapture;
using fixture::write_control_data;

// One record of the case control file: kind, file name, flag A and flag B
// (true: blank, the file may be read / written; false: "*").
struct Entry {
    std::string kind, name;
    bool a = true, b = true;
    std::string description = {};
};

// Writes "case.ctl" (title record first) into dir; returns its path.
inline fs::path write_case_control(const fs::path& dir, const std::vector<Entry>& entries,
                                   const std::string& title = "static test case")
{
    std::vector<std::string> records;
    std::string t = casehub::make_title_record();
    casehub::set_record_title(t, title);
    records.push_back(t);
    for (const Entry& e : entries) {
        std::string r = casehub::make_kind_record(e.kind, e.name);
        casehub::set_record_entry(r, e.name, e.a ? 1 : 0, e.b ? 1 : 0,
                                  e.description.empty() ? std::string("desc-") + e.kind : e.description);
        records.push_back(r);
    }
    const fs::path p = dir / "case.ctl";
    const recio::Result w = casehub::write_case_control_file(p.string(), records);
    EXPECT_TRUE(w.ok()) << w.message;
    return p;
}

// Opens a result file on `unit` as the writers and readers of the static
// core do: replaced for writing, old for reading; unformatted unless said.
inline void open_unit(int unit, const fs::path& p, bool write, bool unformatted = true)
{
    recio::OpenOptions o;
    o.status = write ? recio::Status::Replace : recio::Status::Old;
    o.access = write ? recio::Access::Write : recio::Access::Read;
    o.form = unformatted ? recio::Form::Unformatted : recio::Form::Formatted;
    recio::open(unit, p.string(), o);
}

// The 550-byte path field of a path.
inline std::string field(const fs::path& p) { return text::fixed(p.string(), dyn::PATH_WIDTH); }

// Sets the case folder and reads the registry of the case control file.
// 0 read, -1 not (as the static core's CTL_REGISTRY_IO_STATIC answers).
inline int load_case(const fs::path& ctl)
{
    dyn::SET_PROJECT_FOLDER(field(ctl));
    int mode = 0;
    std::string title(dyn::NAME_WIDTH, ' ');
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    dyn::CTL_REGISTRY_IO(mode, field(ctl), title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    return mode == -1 ? -1 : 0;
}

inline void reset_all()
{
    recio::close_all();
    dyn::CaseFileTable.reset();
    dyn::Control_data_images.reset();
    statsolve::Static_control_images.reset();
    statsolve::reset_static_records();
}

struct StatTest : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { recio::close_all(); }
};

}  // namespace statfix
