// Fibre members through the time-history driver: a cantilever column of one
// fibre member (types 11 and 12) whose fibres stay elastic moves exactly as
// the same column of one elastic beam; a column whose fibres yield reaches
// further than the elastic one and keeps a drift.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

using namespace drv::fibre_square;

// The top's X displacement of every stored step.
std::vector<double> top_history(const fs::path& dir, int type, double fy, int& error)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.analysis = 9;
    c.steps = 200;
    const CaseFolder f = write_case(dir, fibre_column(type), c, false, type == 1 ? "" : square_section(fy));
    Window w;
    w.setup(f, c.analysis);
    error = w.error;
    if (error != 0) return {};
    w.run(50);
    error = w.error;
    std::vector<double> top;
    const auto disp = records_of(dir / "disp_d.dat");
    for (std::size_t r = 1; r < disp.size(); r += 2) top.push_back(floats_of(disp[r])[0]);
    return top;
}

struct FibreFrame : DriverTest {};

TEST_F(FibreFrame, ElasticFibreColumnMovesAsTheBeam)
{
    int error = -1;
    const std::vector<double> beam = top_history(scratch() / "beam", 1, 1.0e9, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(beam.size(), 200u);
    double peak = 0.0;
    for (double u : beam) peak = std::max(peak, std::abs(u));
    ASSERT_GT(peak, 0.5);   // about 2 g / ω² = 1.07 cm
    for (const int type : {11, 12}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const std::vector<double> fibre = top_history(scratch() / std::to_string(type), type, 1.0e9, error);
        ASSERT_EQ(error, 0);
        ASSERT_EQ(fibre.size(), beam.size());
        // The chain's body is 1 - 4e-9 (type 11) or 1 + 2.4e-8 (type 12)
        // of the clear length; results are single precision.
        for (std::size_t k = 0; k < beam.size(); ++k) EXPECT_NEAR(fibre[k], beam[k], 2e-6 * peak) << k;
    }
}

TEST_F(FibreFrame, YieldingFibreColumnDriftsFurther)
{
    int error = -1;
    const std::vector<double> elastic = top_history(scratch() / "elastic", 11, 1.0e9, error);
    ASSERT_EQ(error, 0);
    // Yield at 30 kN/cm²: the extreme fibres of the base yield near 0.5 cm.
    const std::vector<double> plastic = top_history(scratch() / "plastic", 11, 30.0, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(plastic.size(), elastic.size());
    double peak_e = 0.0, peak_p = 0.0;
    for (std::size_t k = 0; k < elastic.size(); ++k) {
        peak_e = std::max(peak_e, std::abs(elastic[k]));
        peak_p = std::max(peak_p, std::abs(plastic[k]));
        EXPECT_TRUE(std::isfinite(plastic[k]));
    }
    EXPECT_GT(peak_p, 1.05 * peak_e);
    // The elastic column swings about its static deflection g / ω²; the
    // yielded one about a deflection shifted by its plastic drift.
    double mean_e = 0.0, mean_p = 0.0;
    for (std::size_t k = elastic.size() / 2; k < elastic.size(); ++k) {
        mean_e += elastic[k];
        mean_p += plastic[k];
    }
    EXPECT_GT(std::abs(mean_p), 1.3 * std::abs(mean_e));
}

}  // namespace
