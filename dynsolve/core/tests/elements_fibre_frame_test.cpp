// Fibre members through the time-history driver: a cantilever column of one
// fibre member (types 11 and 12) whose fibres stay elastic moves exactly as
// the same column of one elastic beam; a column whose fibres yield reaches
// further than the elastic one and keeps a drift.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver_fixture.h"

namespace {

using namespace drv;

// A 10 x 10 cm square of 4 x 4 fibres: A = 100, Iy = Iz = 781.25 cm⁴.
constexpr double Ecol = 20000.0, Lcol = 100.0, Wcol = 980.0, Icol = 781.25;

// The section file: one section of 16 code-1 fibres (E, E2 = E / 100, fy).
std::string square_section(double fy)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 16 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            s << "1 1 6.25 " << -3.75 + 2.5 * i << " " << -3.75 + 2.5 * j << " " << Ecol << " " << Ecol / 100
              << " " << fy << " " << Ecol / 2.6 << " 0 0\n";
    return s.str();
}

// The one-member column of drv::column with the member of element type
// `type` (1 elastic beam; 11, 12 fibre members on section 1).
Frame fibre_column(int type)
{
    Frame f = column(Ecol, Icol, Lcol, Wcol);
    if (type == 1) return f;
    std::ostringstream line;
    line.precision(17);
    line << "1 " << Ecol << " " << Ecol / 2.6 << " 100 0 " << Icol << " " << Icol << " 0 0 0 0 0 0 0 0\n";
    std::ostringstream fibre;
    fibre.precision(17);
    fibre << type << " " << Ecol << " " << Ecol / 2.6 << " 100 0 " << Icol << " " << Icol << " 0 0 0 0 0 0 0 0\n"
          << (type == 11 ? "0 0 0 0 1 1\n" : "0 0 0 0 1 1 1\n");
    const std::size_t at = f.structure.find(line.str());
    EXPECT_NE(at, std::string::npos);
    f.structure.replace(at, line.str().size(), fibre.str());
    return f;
}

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
