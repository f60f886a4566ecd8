// Controllers built in memory for the control tests: counts, one record per
// controller, and the tables allocated from them, as the set-up leaves them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace actfix {

// Tables for NC controllers of n_m actuators and n_s sensors each, kind
// `kind`, model type `model`; everything else 0.
inline void make_controllers(dyn::ActiveControlCounts& n, dyn::ActiveControlTables& t, int32_t NC, int32_t n_m,
                             int32_t n_s, int32_t kind = 1, int32_t model = 1, int32_t max_delay = 0)
{
    n.reset();
    n.NC = NC;
    n.nact = n_m;
    n.nsens = n_s;
    n.nrdim = 2;
    n.nstate = 4;
    n.max_delay_steps = max_delay;
    t.reset();
    t.allocate(n);
    for (int32_t c = 1; c <= NC; ++c) {
        dyn::ControllerRecord& r = t.controllers(c);
        r.kind = kind;
        r.model_type = model;
        r.n_m = n_m;
        r.n_s = n_s;
    }
}

}  // namespace actfix

#include <filesystem>
#include <string>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace actfix {

// A case control file naming the controller data, limit-condition and
// semi-active isolation files (Act_in.dat, Act_lm.dat, Act_mn.dat) in
// `dir`, loaded as the case of the test. The files themselves are the
// test's to write.
inline void control_case(const std::filesystem::path& dir)
{
    std::string ctl = text::fixed("||T||      ||control files", 120) + "\n";
    for (const char* k : {"Act_in", "Act_lm", "Act_mn"}) ctl += drv::ctl_record(k, std::string(k) + ".dat", true, false);
    for (const char* k : {"A_out1", "A_out2", "A_out3"}) ctl += drv::ctl_record(k, std::string(k) + ".dat", false, true);
    testkit::write_file(dir / "case.ctl", "       7\n" + ctl);
    ASSERT_EQ(fixture::load_case(dir, "case.ctl"), 0);
}

}  // namespace actfix

#include <sstream>

namespace actfix {

// One controller's block of a controller data file, each row as the
// builder's tools write it (one list-directed line per read).
struct Block {
    int32_t kind = 1, law = 0, method_word = 0, model = 1, L = 1, n_q = 0, delay_type = 0;
    double delay_time = 0.0, target = 0.0;
    std::vector<int32_t> modes{1};
    std::vector<std::vector<double>> reduced;                      // L rows of n_s
    std::vector<std::vector<double>> direction;                    // 3 rows of n_m
    std::vector<std::vector<double>> state, disp_gain, vel_gain;   // n_m rows
    std::vector<std::vector<int32_t>> sensors;                     // nodes, directions, codes
    std::vector<std::vector<int32_t>> actuators;                   // i nodes, j nodes, code
    std::vector<double> values, order;
    std::vector<int32_t> codes, groups, serial, same;
    int32_t n_s() const { return int32_t(sensors.empty() ? 0 : sensors[0].size()); }
    int32_t n_m() const { return int32_t(actuators.empty() ? 0 : actuators[0].size()); }
    int32_t n_n() const { return int32_t(state.empty() ? 0 : state[0].size()); }
};

template <class T> void row(std::ostringstream& s, const std::vector<T>& v)
{
    for (std::size_t i = 0; i < v.size(); ++i) s << (i ? " " : "") << v[i];
    s << "\n";
}

inline std::string block_text(const Block& b)
{
    std::ostringstream s;
    s.precision(17);
    s << "controller title\n design notes\n";
    s << b.kind << " " << b.law << " 1 " << b.model << " 0 " << b.L << " " << b.n_s() << " " << b.n_m() << " "
      << b.n_q << " " << b.n_n() << " " << b.method_word << " " << b.delay_type << " " << b.delay_time << " "
      << b.target << "\n";
    s << "modes\n";
    row(s, b.modes);
    s << "reduced matrix\n";
    for (const auto& r : b.reduced) row(s, r);
    s << "directions\n";
    for (const auto& r : b.direction) row(s, r);
    s << "state gain\n";
    for (const auto& r : b.state) row(s, r);
    s << "displacement gain\n";
    for (const auto& r : b.disp_gain) row(s, r);
    s << "velocity gain\n";
    for (const auto& r : b.vel_gain) row(s, r);
    s << "sensors\n";
    for (const auto& r : b.sensors) row(s, r);
    s << "actuators\n";
    for (const auto& r : b.actuators) row(s, r);
    row(s, b.values);
    row(s, b.codes);
    row(s, b.groups);
    row(s, b.serial);
    row(s, b.order);
    row(s, b.same);
    return s.str();
}

// The whole file: the blocks, then the count record and the maxima.
inline std::string controller_file(const std::vector<Block>& blocks)
{
    std::string text;
    int32_t L = 0, ns = 0, nm = 0, nn = 0;
    for (const Block& b : blocks) {
        text += block_text(b);
        L = std::max(L, b.L);
        ns = std::max(ns, b.n_s());
        nm = std::max(nm, b.n_m());
        nn = std::max(nn, b.n_n());
    }
    std::ostringstream tail;
    tail << blocks.size() << "\n" << L << " " << ns << " " << nm << " 0 " << nn << "\n";
    return text + tail.str();
}

}  // namespace actfix
