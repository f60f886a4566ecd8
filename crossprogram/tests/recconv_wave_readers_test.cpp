// A wave file that Recconv writes (a 300-character title, eight values a
// line in 18 columns) is read by the dynamic solver's ground-motion reader
// with the count, time step and values of the record's window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/tests/model/model_fixture.h"
#include "wavetools/recconv/logic/record_files.h"

TEST(RecconvWave, DynamicSolverReadsTheWindow)
{
    namespace fs = std::filesystem;
    const fs::path dir = testkit::scratch();
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    // Samples 1..30 of a record, of which 10..20 (offsets 9 and 20) are kept.
    std::vector<float> values(30);
    for (int i = 0; i < 30; ++i) values[std::size_t(i)] = float(i + 1) * (i % 2 == 0 ? 1.0f : -1.0f);
    const std::string name = "rcwave.dat";
    int result = -1;
    rc::WRITE_KNET_WAVE_FILE_RC(result, name, int(name.size()), Vec1<const float>(values), 0.01f,
                                "converted record", 9, 20);
    ASSERT_EQ(result, 0);

    mfix::use_case(dir, {{dyn::KIND_XEATHF, "rcwave.dat"}});
    dyn::DynamicLoadRecord d;
    d.load_d(1) = 1;
    d.amp_load_d(1) = 40.0;   // twice the window's peak of 20
    int error = -1;
    dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(d.n_load_dynamic, 11);
    EXPECT_NEAR(d.dt_load_dynamic(1), 0.01, 1e-9);
    Matrix1<double> table(3, 11, 0.0);
    dyn::READ_EARTHQUAKE_WAVES(2, table.view(), d, error);
    ASSERT_EQ(error, 0);
    for (int k = 1; k <= 11; ++k) EXPECT_NEAR(table(1, k), 2.0 * values[std::size_t(9 + k - 1)], 1e-5) << k;
    recio::close_all();
    fs::current_path(before);
}
