// The data tables against CP932 files written by hand from the tables'
// formats (statview/tests/logic/data/), the section-position labels, and
// the failures: a file that cannot be opened, a history mode without a
// table.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/testkit/testkit.h"
#include "statview/shell/section_labels.h"
#include "statview/shell/tables.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;

// The golden files in the source tree (the build may name sources by
// relative paths, so not through __FILE__).
const fs::path DATA = fs::path(VARDO_SOURCE_DIR) / "statview/tests/logic/data";

struct Tables : testing::Test {
    fs::path dir = testkit::scratch();
    std::string path(const char* name) const { return (dir / name).string(); }
    void expect_golden(const char* name) const
    {
        EXPECT_EQ(read_file(dir / name), read_file(DATA / name)) << name;
    }
};

TEST_F(Tables, MemberAndNodeTables)
{
    statview::MemberTable m;
    m.member = 7;
    m.m_type = 3;   // an axial member: shear labels
    m.step = 12;
    m.current = {{{1.5f, -2.25f, 0.0f}, {10, 20, 30}, {-1, 0, 1}, {0.5f, 0.25f, 1.0f}}};
    m.maximum = {{{3, -4.5f, 0}, {100, 200, 300}, {-10, 0, 10}, {1, 0.5f, 2}}};
    int status = -1;
    statview::WRITE_MEMBER_CSV_STATIC(path("member_type3.csv"), status, m);
    EXPECT_EQ(status, 0);
    expect_golden("member_type3.csv");

    // Beams and fibre members carry the moment labels in both blocks.
    for (int type : {1, 12}) {
        m.m_type = type;
        statview::WRITE_MEMBER_CSV_STATIC(path("member.csv"), status, m);
        const std::string text = read_file(dir / "member.csv");
        const std::string moment = " y軸曲げモーメント:";
        const std::size_t first = text.find(moment);
        ASSERT_NE(first, std::string::npos) << type;
        EXPECT_NE(text.find(moment, first + 1), std::string::npos) << type;
        EXPECT_EQ(text.find(" y軸せん断力:"), std::string::npos) << type;
    }

    statview::NodeTable n;
    n.node = 2;
    n.step = 5;
    n.displacement = {0.1f, -0.2f, 0.0f};
    n.negative = {-0.5f, -1.0f, 0.0f};
    n.positive = {0.3f, 0.0f, 0.0f};
    statview::WRITE_NODE_CSV_STATIC(path("node.csv"), status, n);
    EXPECT_EQ(status, 0);
    expect_golden("node.csv");
}

TEST_F(Tables, GraphAndSectionTables)
{
    int status = -1;
    // Load-displacement: H over dmax 3, the two load factors over lmax 2;
    // stored every 10 load steps, the rows are load steps 10, 20, 30.
    const std::vector<float> H = {0.0f, 0.5f, 1.0f}, L = {0.0f, 0.5f, 1.0f, 0.0f, 0.25f, 0.5f};
    statview::WRITE_HISTORY_CSV_STATIC(0, path("load_displacement.csv"), 1.0f, 3, H, L, status, 3.0f, 2.0f, 10);
    EXPECT_EQ(status, 0);
    expect_golden("load_displacement.csv");

    // Plastic function with Np, Mpy, Mpz: the step column holds the load
    // steps 1 and 2 the rows stand for, where the graph draws them.
    const std::vector<float> P = {0.1f, 0.2f, 100, 100, 50, 50, 60, 60};
    statview::WRITE_HISTORY_CSV_STATIC(2, path("plastic_function.csv"), 1.0f, 2, P, {}, status, 1.0f, 1.0f, 1);
    EXPECT_EQ(status, 0);
    expect_golden("plastic_function.csv");

    // Axial force: block 1 unused, force, displacement; written
    // displacement first.
    const std::vector<float> A = {9, 9, 5, 6, 0.1f, 0.2f};
    statview::WRITE_HISTORY_OUT_STATIC(4, path("axial_force.out"), 1.0f, 2, A, {}, status, 1.0f, 1.0f, 1);
    EXPECT_EQ(status, 0);
    expect_golden("axial_force.out");

    const std::vector<float> stress = {100, -200}, strain = {0.0009765625f, -0.001953125f};   // 2^-10, -2^-9: exact in single precision
    statview::WRITE_STRESS_STRAIN_CSV_STATIC(path("stress_strain.csv"), 2, stress, strain, status, 5);   // load steps 5, 10
    EXPECT_EQ(status, 0);
    expect_golden("stress_strain.csv");

    const std::vector<float> energy = {1, 2, 3, 4, 0, 0};
    statview::WRITE_ENERGY_CSV_STATIC(path("energy.csv"), 2, energy, status, 1);
    EXPECT_EQ(status, 0);
    expect_golden("energy.csv");

    // Two stories of two steps, (Q, dv) per step; written dv first; the
    // CSV's steps stored every 2 load steps.
    const std::vector<float> pairs = {10, 0.015625f, 20, 0.03125f, 5, 0.0078125f, 6, 0.00390625f};
    const std::vector<int> stories = {3, 5};
    statview::WRITE_STORY_SHEAR_CSV_STATIC(path("story_shear.csv"), 2, 2, pairs, status, stories, 1, 2);
    EXPECT_EQ(status, 0);
    expect_golden("story_shear.csv");
    statview::WRITE_STORY_SHEAR_OUT_STATIC(path("story_shear.out"), 2, 2, pairs, status, stories, 1);
    EXPECT_EQ(status, 0);
    expect_golden("story_shear.out");
}

TEST_F(Tables, FailuresWriteNothing)
{
    int status = 0;
    // A folder that does not exist.
    statview::WRITE_NODE_CSV_STATIC((dir / "no" / "node.csv").string(), status, {});
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(fs::exists(dir / "no"));
    // An empty path.
    statview::WRITE_ENERGY_CSV_STATIC("", 0, {}, status, 1);
    EXPECT_EQ(status, 1);
    // A history mode with no table leaves an earlier file as it was.
    testkit::write_file(dir / "kept.csv", "earlier\n");
    status = 0;
    statview::WRITE_HISTORY_CSV_STATIC(7, path("kept.csv"), 1.0f, 1, {}, {}, status, 1.0f, 1.0f, 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read_file(dir / "kept.csv"), "earlier\n");
    EXPECT_STREQ(statview::TABLE_OUTPUT_ERROR, "Error! The system can not output this file.");
}

TEST(SectionLabels, ListByMemberType)
{
    dyn::disp::StaticDisplayModel md;
    md.node_count = 2;
    md.element_count = 4;
    md.member_count = 4;
    md.allocate();
    const std::int32_t types[] = {12, 32, 51, 1};
    for (std::size_t k = 1; k <= 4; ++k) {
        md.element_model_type(k) = types[k - 1];
        md.member_element(k) = static_cast<std::int32_t>(k);
    }
    md.section_refs(2, 3) = 4;   // the arbitrary element's four parts
    std::array<std::array<std::int32_t, 100>, 20> kinds{};
    kinds[0][0] = 2;
    kinds[0][1] = 5;
    kinds[0][2] = 7;
    kinds[0][3] = 2;
    struct Row { int member, bane_out, count; std::vector<std::string> shown; };
    const Row rows[] = {
        {1, 0, 3, {"ファイバー i 端", "ファイバー j 端", "ファイバー 中央"}},
        {2, 0, 0, {}},   // no spring output: an empty list
        {2, 1, 3, {"アナロジーバネ i 端", "アナロジーバネ j 端", "アナロジーバネ 中央"}},
        {3, 1, 3, {"ファイバー 1端", "バネモデル 2端", "ファイバー 3端"}},
        {3, 0, 2, {"ファイバー 1端", "ファイバー 2端"}},
        {4, 1, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "member " << r.member << " bane_out " << r.bane_out);
        std::vector<std::string> labels;
        int count = -1;
        statview::SECTION_POSITION_LABELS_STATIC(labels, r.member, count, md, kinds, r.bane_out);
        ASSERT_EQ(count, r.count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(labels[static_cast<std::size_t>(k)], r.shown[static_cast<std::size_t>(k)]);
            EXPECT_LT(labels[static_cast<std::size_t>(k)].size(), statview::SECTION_LABEL_WIDTH);
        }
    }
    // The fibre label of part 1 is 14 bytes: the text, a blank, 1, the end.
    std::vector<std::string> labels;
    int count = 0;
    statview::SECTION_POSITION_LABELS_STATIC(labels, 3, count, md, kinds, 0);
    EXPECT_EQ(labels.front().size(), 14u);
    // Member 0 leaves the count as it was.
    count = 9;
    statview::SECTION_POSITION_LABELS_STATIC(labels, 0, count, md, kinds, 0);
    EXPECT_EQ(count, 9);
}

}  // namespace
