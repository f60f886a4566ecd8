// The dynamic solver's time history of the benchmarks' frame (9 x 9 bays,
// 34 storeys, 20,400 unknowns) in the supernodal kernel, in AMD's and in
// METIS's order, against the skyline kernel in its best profile: the sums
// run in another order, and the displacements after every step agree to
// 1e-9 of their peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace drv;

struct KernelAgreement : DriverTest {};

// The frame of the dynamic benchmark: columns and beams of two steel
// sections, bases fixed, 300 kN at every upper node; node (x, y, z) is
// 1 + x + 10 (y + 10 z).
Frame benchmark_frame(int bays, int storeys)
{
    const int line = bays + 1, floor = line * line, nodes = floor * (storeys + 1);
    const int columns = floor * storeys, beams = 2 * bays * line * storeys;
    auto id = [&](int x, int y, int z) { return 1 + x + line * (y + line * z); };
    std::ostringstream s;
    s << "1\nbenchmark frame\n" << nodes << " 2 " << columns + beams << " " << floor << " 0 0\n";
    for (int z = 0; z <= storeys; ++z)
        for (int y = 0; y < line; ++y)
            for (int x = 0; x < line; ++x) s << id(x, y, z) << " " << 600 * x << " " << 600 * y << " " << 350 * z << " 0\n";
    for (int n = 1; n <= floor; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << "1 20500 7880 200 50000 60000 60000 0 0 0 0 8000 60000 60000 0\n";
    s << "1 20500 7880 120 20000 80000 30000 0 0 0 0 6000 80000 80000 0\n";
    int m = 0;
    for (int z = 0; z < storeys; ++z)
        for (int y = 0; y < line; ++y)
            for (int x = 0; x < line; ++x) s << ++m << " " << id(x, y, z) << " " << id(x, y, z + 1) << " 1 0 0 0 0 0 0 0 0 0\n";
    for (int z = 1; z <= storeys; ++z)
        for (int y = 0; y < line; ++y)
            for (int x = 0; x < bays; ++x) {
                s << ++m << " " << id(x, y, z) << " " << id(x + 1, y, z) << " 2 0 0 0 0 0 0 0 0 0\n";
                s << ++m << " " << id(y, x, z) << " " << id(y, x + 1, z) << " 2 0 0 0 0 0 0 0 0 0\n";
            }
    std::ostringstream mass;
    mass << nodes - floor << "\n";
    for (int n = floor + 1; n <= nodes; ++n) mass << n << " 300 300\n";
    return {s.str(), mass.str()};
}

TEST_F(KernelAgreement, TheBenchmarkFramesTimeHistoryAgreesInEitherKernel)
{
    const Frame frame = benchmark_frame(9, 34);
    Controls c;
    c.steps = 8;
    c.damp_type = 3;
    c.damp_ratio = 0.02f;
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER", "TMP"});
    const fs::path dir = scratch() / "frame";
    // The displacements after every step, one step a call (the call that
    // takes the last step also finishes the run and releases its arrays).
    auto history = [&](const char* kernel, bool supernodal) {
        testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string(kernel));
        reset_all();
        fs::remove_all(dir);
        fs::create_directories(dir);
        const CaseFolder f = write_case(dir, frame, c);
        Window w;
        w.setup(f, 7);
        EXPECT_EQ(w.error, 0);
        EXPECT_EQ(dyn::Run.skyline().supernodal() != nullptr, supernodal) << kernel;
        std::vector<double> out;
        for (int guard = 0; w.error == 0 && w.finished == 0 && guard < 100; ++guard) {
            w.chunk = 1;
            w.call(1);
            out.insert(out.end(), dyn::Run.disp_n.begin(), dyn::Run.disp_n.end());
        }
        EXPECT_EQ(w.error, 0);
        reset_all();
        return out;
    };
    const std::vector<double> ref = history("profile", false);
    ASSERT_EQ(ref.size(), 7u * 20400);
    double peak = 0.0;
    for (const double v : ref) peak = std::max(peak, std::abs(v));
    ASSERT_GT(peak, 0.0);
    for (const char* kernel : {"amd", "metis"}) {
        SCOPED_TRACE(kernel);
        const std::vector<double> x = history(kernel, true);
        ASSERT_EQ(x.size(), ref.size());
        double worst = 0.0;
        for (std::size_t k = 0; k < x.size(); ++k) worst = std::max(worst, std::abs(x[k] - ref[k]));
        EXPECT_LE(worst, 1e-9 * peak);
    }
}

}  // namespace
