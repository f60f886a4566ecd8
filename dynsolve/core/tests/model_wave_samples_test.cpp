// Earthquake waves whose files hold no samples: the count pass accepts a
// sample count of 0, and the data pass must then read no values at all.
#include <gtest/gtest.h>

#include <string>

#include "dynsolve/core/casefiles/case_files.h"
#include "dynsolve/core/model/dynamic_loads.h"
#include "model_fixture.h"

namespace {

using namespace mfix;

TEST(ReadEarthquakeWaves, AWaveWithoutSamplesIsAnEmptyColumnInBothPasses)
{
    // The file ends right after its count line, or carries a blank line
    // after it: both are a wave of 0 samples.
    const char* empty_waves[] = {"no samples\n0 0.01\n", "no samples\n0 0.01\n\n"};
    for (const char* empty : empty_waves) {
        SCOPED_TRACE(empty);
        const fs::path dir = scratch();
        LogCapture log(dir);
        use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}, {dyn::KIND_YEATHF, "ywave.dat"}});
        write_file(dir / "xwave.dat", empty);
        write_file(dir / "ywave.dat", "y wave\n3 0.02\n1.0 -4.0 2.0\n");
        dyn::DynamicLoadRecord d;
        d.load_d(1) = 1;
        d.load_d(2) = 1;
        d.amp_load_d(1) = 300.0;
        d.amp_load_d(2) = 200.0;
        int error = -1;
        dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
        ASSERT_EQ(error, 0);
        EXPECT_EQ(d.n_load_dynamic, 3);
        EXPECT_DOUBLE_EQ(d.dt_load_dynamic(1), 0.01);

        Matrix1<double> wave(3, 3, 7.0);
        error = -1;
        dyn::READ_EARTHQUAKE_WAVES(2, wave.view(), d, error);
        EXPECT_EQ(error, 0);
        const double y[] = {50.0, -200.0, 100.0};   // peak 4 scaled to 200
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(wave(1, k), 0.0) << k;
            EXPECT_DOUBLE_EQ(wave(2, k), y[k - 1]) << k;
            EXPECT_EQ(wave(3, k), 7.0) << k;
        }
        EXPECT_FALSE(recio::opened(5));
        EXPECT_FALSE(contains(log.text(), "地震波形ファイルが読めない"));
    }
}

}  // namespace
