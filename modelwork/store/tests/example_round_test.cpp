// A headless round on the example case, as a user of the builder makes it:
// load, check, repair and renumber, export a storey as CSV and join it back
// on top, write the files, and have the dynamic solver read the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/store/model_compaction.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/model_load.h"
#include "modelwork/store/model_repair.h"
#include "modelwork/store/struct_csv.h"
#include "modelwork/store/structure_check.h"
#include "platform/testkit/testkit.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;

TEST(ExampleRound, LoadCheckRenumberJoinAndWrite)
{
    const fs::path dir = testkit::scratch();
    fs::copy(fs::path(VARDO_SOURCE_DIR) / "examples/frame3", dir, fs::copy_options::recursive);
    mw::ModelCase c;
    ASSERT_TRUE(mw::load_model_case((dir / "frame3.ctl").string(), c).ok());
    mw::ModelStore s;
    mw::LoadReport load;
    mw::load_case_model(c, s, load);
    ASSERT_TRUE(load.ok()) << load.structure.message << load.info.message << load.values.message;
    ASSERT_EQ(s.counts.n_node, 24);
    ASSERT_EQ(s.counts.n_member, 39);

    // The example is sound: no fault in any check.
    mw::LinkCheckResult result;
    mw::LinkCheckPresence presence;
    ASSERT_TRUE(mw::STRUCTURE_DATA_CHECK(s, result, presence, mw::check_listing_path(c.folder)).ok());
    for (int k : {0, 1, 2, 3, 10, 11, 12}) EXPECT_EQ(result[std::size_t(k)], 0) << "slot " << k + 1;
    EXPECT_EQ(presence[2], 24);
    EXPECT_TRUE(fs::exists(dir / "MDoutput"));

    // The top storey (nodes 19-24, members 27-39) exported and joined back
    // 350 higher: a fourth storey standing on the third.
    mw::ModelStore top;
    mw::init_growth_steps(top.counts);
    top.counts.n_node = 12;
    top.counts.n_member = 13;
    mw::alloc_model_arrays(top, 0);
    for (int n = 1; n <= 12; ++n) top.node(n) = s.node(n + 12);
    for (int m = 1; m <= 13; ++m) {
        top.member(m) = s.member(m + 26);
        top.member(m).i_node -= 12;
        top.member(m).j_node -= 12;
        if (top.member(m).group < 1) top.member(m).group = 1;
    }
    const std::string csv = (dir / "top.csv").string();
    int status = -1;
    mw::WRITE_STRUCT_CSV(csv, status, top);
    ASSERT_EQ(status, 0);
    // Its first node (the old node 13) is the main connection node, on node 19.
    testkit::replace_in(dir / "top.csv", "          700.0000,       0,", "          700.0000,      19,");
    mw::ExternalStructure x;
    mw::SCAN_STRUCT_CSV(csv, x.n_ext_node, x.n_ext_member, status);
    ASSERT_EQ(status, 0);
    mw::READ_STRUCT_CSV(csv, x, status);
    ASSERT_EQ(status, 0);
    int mode = 99, main = 0, merged = 0;
    mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    EXPECT_EQ(main, 19);
    // The rest of the lower level of the part merges onto the nodes below.
    for (int k = 1; k < 6; ++k) x.nodes[std::size_t(k)].code = -1;
    mode = 0;
    mw::MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    ASSERT_EQ(mode, 0);
    EXPECT_EQ(merged, 5);
    mw::JOIN_EXTERNAL_STRUCTURE(x, s, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s.counts.n_node, 30);
    EXPECT_EQ(s.counts.n_member, 52);
    EXPECT_EQ(s.node(25).z, 1400.0f);

    // The joined model is sound as well; a member deleted by the user goes
    // with the renumbering, and nothing that is used goes with it.
    ASSERT_TRUE(mw::STRUCTURE_DATA_CHECK(s, result, presence, mw::check_listing_path(c.folder)).ok());
    for (int k : {0, 1, 2, 3, 10, 11, 12}) EXPECT_EQ(result[std::size_t(k)], 0) << "slot " << k + 1;
    s.member(40).state = -1;   // the first column of the new storey
    int renumbered = -1;
    mw::RENUMBER_MODEL(s, {0, 1, 1, 1, 0, 0, 0, 0}, renumbered);
    ASSERT_EQ(renumbered, 0);
    EXPECT_EQ(s.counts.n_member, 51);
    EXPECT_EQ(s.counts.n_node, 30);
    ASSERT_TRUE(mw::STRUCTURE_DATA_CHECK(s, result, presence, mw::check_listing_path(c.folder)).ok());
    EXPECT_EQ(result[1], 0);

    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    mfix::SolverModel m;
    mfix::solver_read((dir / "struct.dat").string(), m);
    ASSERT_EQ(m.error, 0);
    EXPECT_EQ(m.p.node, 30);
    EXPECT_EQ(m.p.memb, 51);
    EXPECT_DOUBLE_EQ(m.nodes(30).z, 1400.0);
}

}  // namespace
