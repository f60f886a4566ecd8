// Earthquake wave files at the edges of their header line: a sample count
// of 0 (accepted by the count pass, so the data pass reads no values at
// all) and a time step that cannot place the samples in time.
#include <gtest/gtest.h>

#include <string>

#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/tests/model/model_fixture.h"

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

TEST(ReadEarthquakeWaves, SamplesWithoutAPositiveTimeStepAreRefused)
{
    // The step solver skips a direction whose step is 0 and runs a negative
    // one backwards from the first sample: neither is the wave of the file.
    const char* headers[] = {"3 0.0", "3 -0.01"};
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        const fs::path dir = scratch();
        LogCapture log(dir);
        use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}, {dyn::KIND_YEATHF, "ywave.dat"}});
        write_file(dir / "xwave.dat", std::string("x wave\n") + header + "\n1.0 2.0 3.0\n");
        write_file(dir / "ywave.dat", "y wave\n2 0.02\n1.0 2.0\n");
        dyn::DynamicLoadRecord d;
        d.load_d(1) = 1;
        d.load_d(2) = 1;
        d.amp_load_d(1) = 100.0;
        d.amp_load_d(2) = 100.0;
        int error = -1;
        dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(d.dt_load_dynamic(2), 0.0);   // the directions after it are not read
        EXPECT_FALSE(recio::opened(5));
        EXPECT_TRUE(contains(log.text(), " エラー：地震波形ファイル  57の時間刻みが正でない："));
    }

    // Without samples the step places nothing and the file is an empty wave.
    const fs::path dir = scratch();
    use_case(dir, {{dyn::KIND_XEATHF, "xwave.dat"}});
    write_file(dir / "xwave.dat", "x wave\n0 0.0\n");
    dyn::DynamicLoadRecord d;
    d.load_d(1) = 1;
    int error = -1;
    dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(d.n_load_dynamic, 0);
}

}  // namespace
