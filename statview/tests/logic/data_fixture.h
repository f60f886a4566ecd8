// Static case folders for the presenter's data tests: the static case
// writer, a small frame of fibre members, a composite fibre section and an
// arbitrary-model description, their results made by the built Statrun, and
// the load of the case as the main frame makes it. A test program that
// includes it gets VARDO_STATRUN from the build.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "statview/shell/startup_load.h"
#include "statview/shell/step_files.h"
#include "structure/tests/control/stat_fixture.h"

namespace datafix {

using namespace drvfix;

// Three nodes on a line 100 apart, node 1 fixed; one element of `m_type`
// (sub-record `sub`, none when empty) shared by two members 1-2 and 2-3,
// whose stress output flag is `output` (0: output).
inline std::string line_frame(int m_type, const std::string& sub, int output = 0)
{
    std::ostringstream s;
    s << "1\nline\n3 1 2 1 0 0\n1 0 0 0 0\n2 100 0 0 0\n3 200 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
      << m_type << " 20500 7880 100 0 1000 1000 0 0 0 0 200 50 50 1\n";
    if (!sub.empty()) s << sub << "\n";
    for (int m = 1; m <= 2; ++m) s << m << " " << m << " " << m + 1 << " 1 0 0 0 " << output << " 1 0 0 0 0\n";
    return s.str();
}

// One fibre section (number 1) of kind `kind` with `fibres` fibres of code
// 1, H5 = `steel`; H14 and the rest 0.
inline std::string section_file(int kind, int fibres, int steel)
{
    std::ostringstream s;
    s << "1\n1 " << fibres << " " << kind << " 0 0 0 " << steel;
    for (int k = 6; k <= 20; ++k) s << " 0";
    s << "\n";
    for (int f = 1; f <= fibres; ++f) s << f << " 1 1.0 " << f << " " << -f << " 20500 205 2.4 7880 0 0\n";
    return s.str();
}

struct DataCase : statfix::StatTest {
    fs::path dir = scratch();
    StaticCase c;
    DataCase()
    {
        c.structure = line_frame(1, "");
        c.loads = {{10, 1.0}};
    }
    void write(int handoff_type = 1) { write_static_case(dir, c, handoff_type); }
    // The start-up reaches the case from the hand-off file alone.
    statview::StatStartup load()
    {
        dyn::CaseFileTable.reset();
        return statview::load_startup_case((dir / "vardosys.xxx").string());
    }
};

}  // namespace datafix

namespace datafix {

// A cantilever of one fibre member (type 11, section 1 at both ends) along
// x, 300 long: node 1 clamped, node 2 under -P in z. Section 1: four
// fibres of 100 at (±5, ±5), E 20500, yield far above the stresses, so
// that the member stays elastic with A = 400 and I = 10000.
inline constexpr double CANT_E = 20500.0, CANT_I = 10000.0, CANT_L = 300.0, CANT_P = 10.0;
// The section's shape values follow its first line's count: a steel pipe
// without dimensions, or (`rectangle`) a 20 x 20 rectangle of 2 x 2 cells
// whose centres are the four fibres.
inline std::string cantilever_section(bool rectangle = false)
{
    std::ostringstream s;
    if (rectangle) {
        s << "1\n1 4 4 0 2 2 0 20 20";
        for (int k = 8; k <= 20; ++k) s << " 0";
    } else {
        s << "1\n1 4 1";
        for (int k = 2; k <= 20; ++k) s << " 0";
    }
    s << "\n";
    int n = 0;
    for (const double y : {-5.0, 5.0})
        for (const double z : {-5.0, 5.0})
            s << ++n << " 1 100 " << y << " " << z << " 20500 205 1e6 7884.6 0 0\n";
    return s.str();
}
inline std::string cantilever_structure()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nfibre cantilever\n2 1 1 1 0 0\n1 0 0 0 0\n2 " << CANT_L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
      << "11 " << CANT_E << " " << CANT_E / 2.6 << " 400 " << 2 * CANT_I << " " << CANT_I << " " << CANT_I
      << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n"
      << "1 1 2 1 0 0 0 0 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// Result kinds marked readable in the case control file (a blank in
// column 3), as the user does in the case manager before presenting them.
inline void let_results_be_read(const fs::path& ctl, const std::vector<std::string>& kinds)
{
    std::string text = read_file(ctl);
    for (std::string kind : kinds) {
        kind.resize(6, ' ');
        const std::size_t at = text.find("||" + kind + "||");
        if (at != std::string::npos && at >= 1) text[at - 1] = ' ';
    }
    write_file(ctl, text);
}

// What the built Statrun said of its run, from its line on standard output
// (its values to the four decimals it prints): the driver's code (0: the run
// ended by itself with its results in place; -1 when Statrun printed none),
// the load steps run, the load factor S1 at the end and the largest
// displacement [cm].
struct StatrunRun {
    int code = -1;
    int steps = 0;
    double s1 = 0.0;
    double max_disp = 0.0;
};

// Runs the built Statrun on the case whose hand-off file is in `dir`, as
// scripts/run-example runs it: in the case folder, which is TMP and TEMP,
// on one thread as the driver's own tests run it; what it prints goes to
// dir/statrun.log.
inline StatrunRun run_statrun(const fs::path& dir)
{
    const fs::path log = dir / "statrun.log";
    std::fflush(nullptr);   // nothing of ours is written twice by the child
    testkit::in_child([&] {
        if (chdir(dir.c_str()) != 0 || std::freopen(log.c_str(), "w", stdout) == nullptr) return 126;
        dup2(fileno(stdout), 2);
        setenv("TMP", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        setenv("OMP_NUM_THREADS", "1", 1);
        execl(VARDO_STATRUN, "Statrun", static_cast<char*>(nullptr));
        return 127;
    });
    StatrunRun r;
    for (const std::string& line : lines_of(read_file(log))) {
        if (std::sscanf(line.c_str(), "Statrun: code %d", &r.code) != 1) continue;
        const std::size_t steps = line.find(" after "), s1 = line.find("S1 = "),
                          largest = line.find("largest displacement ");
        if (steps != std::string::npos) r.steps = std::atoi(line.c_str() + steps + 7);
        if (s1 != std::string::npos) r.s1 = std::atof(line.c_str() + s1 + 5);
        if (largest != std::string::npos) r.max_disp = std::atof(line.c_str() + largest + 21);
    }
    return r;
}

// Writes the cantilever case in `dir` for `steps` equal load steps up to P
// with the result files `outputs`, member 1 listed for the section file,
// and its hand-off file for analysis `handoff_type`.
inline void write_cantilever(const fs::path& dir, int steps, const std::vector<std::string>& outputs,
                             int handoff_type, bool rectangle = false)
{
    write_file(dir / "fiberm.dat", cantilever_section(rectangle));
    StaticCase c;
    c.structure = cantilever_structure();
    c.sload1 = point_load(2, 3, -CANT_P);
    c.loads = {{steps, 1.0 / steps}};
    c.extra = {{"fiberm", "fiberm.dat"}};
    c.outputs = outputs;
    c.soutcl_items = {{6, 1}};
    write_static_case(dir, c, handoff_type);
}

// Runs the cantilever in `steps` equal load steps up to P with the result
// files `outputs` through Statrun and lets its results be read.
inline void run_cantilever(const fs::path& dir, int steps, const std::vector<std::string>& outputs,
                           bool rectangle = false)
{
    write_cantilever(dir, steps, outputs, 1, rectangle);
    ASSERT_EQ(run_statrun(dir).code, 0) << read_file(dir / "SOUTPUT");
    let_results_be_read(dir / "case.ctl", outputs);
}

// Reads every step of a node file as the progress dialog does; returns the
// state after the last call (1 every step read, -1 the loading ended), or
// NOTHING when the open found nothing to read.
inline constexpr int NOTHING = 100;
inline int load_nodes(const statview::StatStartup& s, int selector, std::vector<float>& a, std::int32_t& loaded,
                      int steps)
{
    int state = 0;
    statview::READ_STEP_RECORD_STATIC(s.c, selector, a, state, 0, s.m.model.node_count, loaded);
    if (state != 0) return NOTHING;
    for (int k = 0; k < steps && state != -1; ++k) {
        state = 1;
        statview::READ_STEP_RECORD_STATIC(s.c, selector, a, state, k, s.m.model.node_count, loaded);
    }
    int close = -1;
    statview::READ_STEP_RECORD_STATIC(s.c, selector, a, close, 0, s.m.model.node_count, loaded);
    return state;
}

// Writes an unformatted file of section-force records (code, 7 reals).
inline void write_stsp_records(const fs::path& p, const std::vector<std::pair<int, std::array<float, 7>>>& records)
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(90, p.string(), o);
    for (const auto& [code, v] : records) recio::write_record(90, static_cast<std::int32_t>(code), v);
    recio::close(90);
}

}  // namespace datafix
