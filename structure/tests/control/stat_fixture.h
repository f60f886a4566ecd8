// Helpers of the tests of a static run's files, for the static core's tests
// and those of the programs that read the files it writes: a case folder
// written by the test (case control file and the files it names), a static
// case written from a small description, and the resets of every record the
// tests touch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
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

// Static cases written from a small description (structure text, loads,
// stages) with their hand-off file, for the static driver's tests and for
// the tests of the programs that read its results.
namespace drvfix {

using namespace statfix;

struct LoadStage { int steps; double s1, s2 = 0.0; };
struct DispStage { int steps, node, dof; double amp; };

struct StaticCase {
    std::string structure;                // the "struct" file
    std::string sload1, sload2;           // empty: no such load case
    std::vector<LoadStage> loads;
    std::vector<DispStage> disps;
    int selector = 0, plane = 0, n_roop = 30, method = 0, interval = 1;
    double r_eps = 1e-6, beta = 0.0, max_disp = 1e6;
    int limit_on = 0;
    double limit = 0.0;
    std::vector<std::string> outputs = {"pd_s", "disp_s", "engy_s", "stsp_s"};
    std::vector<Entry> extra;             // further case-file entries
    std::vector<std::pair<int, std::int32_t>> soutcl_items;   // (item, value) of further soutcl integers
};

// Writes the folder (case.ctl and its files, vardosys.xxx) and sets TMP
// and the case folder to it.
inline fs::path write_static_case(const fs::path& dir, const StaticCase& c, int handoff_type)
{
    write_file(dir / "struct.dat", c.structure);
    std::vector<Entry> entries = {{"struct", "struct.dat"}, {"scontl", "scontl.dat"}, {"soutcl", "soutcl.dat"}};
    if (!c.sload1.empty()) {
        write_file(dir / "sload1.dat", c.sload1);
        entries.push_back({"sload1", "sload1.dat"});
    }
    if (!c.sload2.empty()) {
        write_file(dir / "sload2.dat", c.sload2);
        entries.push_back({"sload2", "sload2.dat"});
    }
    std::vector<std::int32_t> I(53, 0);
    std::vector<float> R(38, 0.0f);
    auto i = [&](int k) -> std::int32_t& { return I[std::size_t(k - 1)]; };
    auto r = [&](int k) -> float& { return R[std::size_t(k - 1)]; };
    i(2) = static_cast<std::int32_t>(c.loads.size());
    i(3) = static_cast<std::int32_t>(c.disps.size());
    for (std::size_t k = 0; k < c.loads.size(); ++k) {
        i(4 + int(k)) = c.loads[k].steps;
        r(2 + int(k)) = static_cast<float>(c.loads[k].s1);
        r(14 + int(k)) = static_cast<float>(c.loads[k].s2);
    }
    for (std::size_t k = 0; k < c.disps.size(); ++k) {
        const int j = int(k) + 1;
        const bool first = j <= 4;
        i(first ? 15 + j : 29 + j) = c.disps[k].steps;
        i(first ? 19 + j : 35 + j) = c.disps[k].node;
        i(first ? 23 + j : 41 + j) = c.disps[k].dof;
        r(first ? 25 + j : 27 + j) = static_cast<float>(c.disps[k].amp);
    }
    i(30) = c.selector;
    i(31) = c.plane;
    i(32) = c.n_roop;
    i(33) = c.method;
    r(30) = static_cast<float>(c.r_eps);
    r(31) = static_cast<float>(c.beta);
    write_control_data(dir / "scontl.dat", I, R);
    std::vector<std::int32_t> out(27, 0);
    out[0] = c.interval;
    out[18] = c.limit_on;   // integer 19
    for (const auto& [item, value] : c.soutcl_items) out[std::size_t(item - 1)] = value;
    write_control_data(dir / "soutcl.dat", out, {static_cast<float>(c.max_disp), static_cast<float>(c.limit)});
    for (const std::string& kind : c.outputs) entries.push_back({kind, kind + ".dat", false, true});
    for (const Entry& e : c.extra) entries.push_back(e);
    const fs::path ctl = write_case_control(dir, entries);
    setenv("TMP", dir.string().c_str(), 1);
    std::ostringstream handoff;
    handoff.width(8);
    handoff << handoff_type;
    write_file(dir / "vardosys.xxx", handoff.str() + "\n" + ctl.string() + "\n");
    dyn::SET_PROJECT_FOLDER(field(ctl));
    return ctl;
}

// A load file of one point load: node, freedom 1..6, value.
inline std::string point_load(int node, int dof, double value)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n" << node;
    for (int f = 1; f <= 6; ++f) s << " " << (f == dof ? value : 0.0);
    s << "\n";
    return s.str();
}

}  // namespace drvfix
