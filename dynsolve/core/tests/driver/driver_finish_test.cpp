// The finishing work of a time history: a kind the run does not produce is
// neither left as a file nor stamped, whatever its header records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace drv;
namespace fs = std::filesystem;

using DriverFinish = DriverTest;

// The one-storey spring models (no fibre, no listed section) under the
// elasto-plastic analysis: their section and fibre stresses and strains
// are no results of them, whatever header records their files begin with,
// nor are the mid-course modes of a run that computed none, nor the member
// deformations of a bearing (element type 5), which has no record of them
// beyond its header; the shear spring (type 2) has. No such file is left
// in the case folder and no such kind is stamped; the displacements are
// written and stamped.
TEST_F(DriverFinish, KindsASpringModelDoesNotProduceAreNeitherWrittenNorStamped)
{
    struct Row {
        int type;
        std::vector<std::string> unproduced, produced;
    };
    const Row rows[] = {
        {2, {"stbm_d", "ave_d", "Stra_D", "T_Eign"}, {"disp_d", "dibm_d", "stsp_d"}},
        {5, {"dibm_d", "stbm_d", "ave_d", "Stra_D", "T_Eign"}, {"disp_d", "stsp_d"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "element type " << row.type);
        reset_all();
        const fs::path dir = scratch();
        fs::create_directories(dir);
        Controls c;
        c.analysis = 9;
        const CaseFolder f = write_case(dir, spring_storey::storey(row.type), c);
        Window w;
        w.setup(f, 9);
        ASSERT_EQ(w.error, 0);
        w.run(5);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);
        const std::string ctl = testkit::read_file(f.ctl);
        for (const std::string& kind : row.unproduced) {
            SCOPED_TRACE(kind);
            EXPECT_FALSE(fs::exists(dir / (kind + ".dat")));
            EXPECT_EQ(stamp_of(ctl, kind).find(" /"), std::string::npos) << stamp_of(ctl, kind);
        }
        for (const std::string& kind : row.produced) {
            SCOPED_TRACE(kind);
            EXPECT_TRUE(fs::exists(dir / (kind + ".dat")));
            EXPECT_NE(stamp_of(ctl, kind).find(" /"), std::string::npos) << stamp_of(ctl, kind);
        }
        EXPECT_EQ(records_of(dir / "disp_d.dat").size(), 50u);   // 25 steps of the storey's 2 nodes
    }
}

}  // namespace
