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
// beyond its header, nor of an arbitrary member of one isolator element
// (model 51, kinds 8 and 9), which has no section whose deformation a step
// could hold; the shear spring (type 2) has. No such file is left in the
// case folder and no such kind is stamped; the displacements are written
// and stamped.
TEST_F(DriverFinish, KindsASpringModelDoesNotProduceAreNeitherWrittenNorStamped)
{
    struct Row {
        std::string name;
        Frame frame;
        std::string model, sections;
        std::vector<std::string> unproduced, produced;
    };
    const Row rows[] = {
        {"element type 2", spring_storey::storey(2), "", "", {"stbm_d", "ave_d", "Stra_D", "T_Eign"},
         {"disp_d", "dibm_d", "stsp_d"}},
        {"element type 5", spring_storey::storey(5), "", "", {"dibm_d", "stbm_d", "ave_d", "Stra_D", "T_Eign"},
         {"disp_d", "stsp_d"}},
        {"model 51, isolator kind 8", arbitrary_bearing::arbitrary_storey(), arbitrary_bearing::bearing_model(8),
         arbitrary_bearing::bearing_section(), {"dibm_d", "stbm_d", "ave_d", "Stra_D", "T_Eign"}, {"disp_d"}},
        {"model 51, isolator kind 9", arbitrary_bearing::arbitrary_storey(), arbitrary_bearing::bearing_model(9),
         arbitrary_bearing::bearing_section(), {"dibm_d", "stbm_d", "ave_d", "Stra_D", "T_Eign"}, {"disp_d"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reset_all();
        const fs::path dir = scratch() / ("row" + std::to_string(&row - rows));
        fs::create_directories(dir);
        Controls c;
        c.analysis = 9;
        const CaseFolder f = write_case(dir, row.frame, c, false, row.sections);
        if (!row.model.empty()) add_model_file(f, row.model);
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
