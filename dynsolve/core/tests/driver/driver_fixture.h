// The calls of SUBMAIN_DYNAMIC as the window layer makes them, over the
// case folders the tests write, and the energy balance of a run.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/driver/submain_dynamic.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/tests/model/case_writer.h"

namespace drv {

inline void reset_all()
{
    fixture::reset_all();
}

// The fixture of the driver tests: every record reset before and after.
struct DriverTest : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// The one-second column of the driver tests: m = 1 (980 kN) and
// k = 12 E I / L³ = 4π², so that ω = 2π (T = 1 s).
namespace column_1s {
inline constexpr double E = 20000.0, L = 100.0, W = 980.0;
inline const double I = 4.0 * std::numbers::pi * std::numbers::pi * L * L * L / (12.0 * E);
}  // namespace column_1s

// The storey of spring_storey with its bearing as an arbitrary member
// (model 51): the model file of one isolator element and its section.
namespace arbitrary_bearing {
using namespace spring_storey;

// Model 51 as one isolator element of `kind` over the whole member.
inline std::string bearing_model(int kind)
{
    std::ostringstream s;
    s << "1\nbearing\n1 51\nbearing\n51 1\n" << kind << "\n" << (kind == 9 ? "1.0" : "0.0") << "\n"
      << "-1 -2 -3 -4 -5 -6\n-7 -8 -9 -10 -11 -12\n0\n0 0 0 0 0 0\n";
    return s.str();
}

// Section 1: one bilinear isolator spring (law 41) of the storey's k1, k3
// and Qy.
inline std::string bearing_section()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 1 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n1 41 0 " << k1 << " " << k3 << " " << Qy << " 0 0 0 0 0\n";
    return s.str();
}

// The storey of drv::spring_storey with its bearing as an arbitrary member.
inline Frame arbitrary_storey()
{
    Frame f = spring_storey::storey(5);
    std::string& s = f.structure;
    const std::size_t at = s.find("\n5 1000 ") + 1;
    const std::size_t end = s.find('\n', at) + 1;
    s.replace(at, end - at, "51 1000 0 100 0 0 0 0 0 0 0 0 0 0 0\n1 1\n");
    return f;
}

}  // namespace arbitrary_bearing

// The window layer's side of the calls.
struct Window {
    int32_t code = 7, finished = 0, mode = 0, error = 0, chunk = 10, start = 1, max_node = 0;
    int32_t iter_max = 0, implicit_count = 0, implicit_on = 0;
    double time = 0.0, unused = 0.0, d_max_v = 0.0;
    std::vector<float> node_view;
    dyn::DynamicViews views;

    void call(int32_t m)
    {
        mode = m;
        dyn::SUBMAIN_DYNAMIC(code, finished, mode, error, time, unused, chunk, start, d_max_v, max_node,
                             views, iter_max, implicit_count, implicit_on);
    }
    // The start-up loading sets the case folder; then mode 0.
    void setup(const CaseFolder& f, int32_t analysis)
    {
        code = analysis;
        dyn::SET_PROJECT_FOLDER(text::fixed(f.ctl.string(), dyn::PATH_WIDTH));
        error = 0;
        call(0);
    }
    // Chunks of `size` steps until the analysis finishes or fails.
    void run(int32_t size)
    {
        for (int guard = 0; guard < 100000 && finished == 0; ++guard) {
            chunk = size;
            error = 0;
            call(1);
            if (error != 0) return;
        }
    }
};

// The description columns (67 to 86, where a run puts its date-time
// stamp) of the record of `kind` in a case control file's text.
inline std::string stamp_of(const std::string& ctl, const std::string& kind)
{
    for (const std::string& line : testkit::lines_of(ctl))
        if (line.find("||" + kind) != std::string::npos && line.size() >= 86) return line.substr(66, 20);
    return "";
}

// The unformatted records of a result file, each as its raw bytes.
inline std::vector<std::string> records_of(const fs::path& p)
{
    const std::string bytes = read_file(p);
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        uint32_t n = 0;
        for (int k = 3; k >= 0; --k) n = (n << 8) | uint8_t(bytes[at + k]);
        out.push_back(bytes.substr(at + 4, n));
        at += 8 + n;
    }
    return out;
}

inline std::vector<float> floats_of(const std::string& record)
{
    std::vector<float> v(record.size() / 4);
    std::memcpy(v.data(), record.data(), v.size() * 4);
    return v;
}

// The largest magnitude of any value of the records: the scale of a
// comparison of two histories.
inline double peak_of(const std::vector<std::string>& records)
{
    double peak = 0.0;
    for (const auto& r : records)
        for (float x : floats_of(r)) peak = std::max(peak, double(std::abs(x)));
    return peak;
}

// The energy balance of a run (engy_d: seven values of 16 columns a line):
// input less damping (the balance, value 7) equals kinetic plus strain
// energy, up to the offset the ground motion's ramp in step 1 leaves, at
// most ½ m (g dt / 2)² with m the moving mass, and the damping integral's
// trapezoidal error.
struct EnergyBalance {
    int lines = 0;
    double largest_input = 0.0, largest_strain = 0.0;
};
// relative: the share of the largest input the balance may miss by. The
// hysteretic springs whose rules move their forces after a step (the shear
// springs, link springs) leave the step's restoring force lagging where a
// spring turns onto a new branch: they take 5e-3.
inline EnergyBalance expect_energy_balance(const fs::path& engy, const Controls& c, double mass,
                                           double relative);
inline EnergyBalance expect_energy_balance(const fs::path& engy, const Controls& c, double mass)
{
    return expect_energy_balance(engy, c, mass, 2e-3);
}
inline EnergyBalance expect_energy_balance(const fs::path& engy, const Controls& c, double mass, double relative)
{
    EnergyBalance b;
    std::istringstream in(read_file(engy));
    const double ramp = 0.5 * mass * std::pow(c.ground * c.dt / 2, 2);
    for (std::string l; std::getline(in, l); ++b.lines) {
        EXPECT_EQ(l.size(), 7u * 16);
        if (l.size() != 7u * 16) break;
        double v[7];
        for (int k = 0; k < 7; ++k) v[k] = std::stod(l.substr(16 * std::size_t(k), 16));
        b.largest_input = std::max(b.largest_input, std::abs(v[4]));
        b.largest_strain = std::max(b.largest_strain, std::abs(v[3]));
        EXPECT_NEAR(v[6], v[1] + v[3], 1.01 * ramp + relative * b.largest_input) << "line " << b.lines;
    }
    return b;
}

}  // namespace drv
