// The structure data check: one small model with a fault for every check,
// listed against a golden listing and counted; an empty model; and the
// point-on-segment test that decides contained members.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/store/structure_check.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/model/member_code.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;

const fs::path DATA = fs::path(VARDO_SOURCE_DIR) / "modelwork/store/tests/data";

// A portal with one fault of every kind the check looks for.
void faulty_model(mw::ModelStore& s)
{
    mw::alloc_model_arrays(s, -1);
    mw::init_growth_steps(s.counts);
    mw::ModelCounts& c = s.counts;
    c.n_node = 7;
    c.n_element = 3;
    c.n_member = 11;
    c.n_fiber_section = 2;
    ASSERT_EQ(mw::alloc_model_arrays(s, 0), 0);
    const float xyz[7][3] = {{0, 0, 0}, {0, 0, 300}, {500, 0, 300}, {500, 0, 0},
                             {900, 900, 900},      // 5: no member reaches it
                             {0, 0, 300},          // 6: where node 2 stands
                             {250, 0, 300}};       // 7: halfway along the beam
    for (int n = 1; n <= 7; ++n) {
        s.node(n).x = xyz[n - 1][0];
        s.node(n).y = xyz[n - 1][1];
        s.node(n).z = xyz[n - 1][2];
    }
    for (int d = 0; d < 3; ++d) s.node(4).fixity[d] = -1;
    s.node(4).boundary_flag = 1;
    s.node(6).fixity[5] = -1;               // no boundary flag: not counted
    s.element(1).m_type = 1;
    s.element(2).m_type = 11;
    s.element(2).refs[0] = 1;
    s.element(2).refs[1] = 7;               // beyond the two special sections
    s.element(3).m_type = 1;
    s.element(3).state = -1;
    std::int32_t column = 0, beam = 0, floor = 0;
    dyn::ENCODE_MEMBER_CODE(column, 1, 1, 1, 1, 1);
    dyn::ENCODE_MEMBER_CODE(beam, 1, 1, 0, 2, 2);
    dyn::ENCODE_MEMBER_CODE(floor, 1, 2, 0, 2, 8);
    struct M { int i, j, element, group, device; std::int32_t code; };
    const M members[11] = {
        {1, 2, 1, 1, 0, column},
        {4, 3, 2, 1, 0, column},
        {2, 3, 1, 2, 0, beam},
        {3, 2, 1, 2, 0, beam},      // the beam again, turned round
        {2, 7, 1, 2, 0, beam},      // half the beam
        {1, 1, 1, 1, 0, 1234},      // zero length, on the first column
        {1, 4, 3, 1, 0, 1235},      // a deleted element
        {1, 3, 0, 99, 3, 501},      // an active brace controller
        {4, 2, 9, 1, 0, 1236},      // no such element
        {0, 0, 1, 1, 0, 1237},      // no end nodes
        {6, 3, 1, 2, 0, floor},     // a floor member on the beam's ends
    };
    for (int m = 1; m <= 11; ++m) {
        const M& k = members[m - 1];
        mw::MemberRecord& r = s.member(m);
        r.i_node = k.i;
        r.j_node = k.j;
        r.element = k.element;
        r.group = k.group;
        r.stress_output = k.device;
        r.code = k.code;
    }
}

TEST(StructureCheck, OneFaultPerCheckAgainstTheGoldenListing)
{
    const fs::path dir = scratch();
    mw::ModelStore s;
    faulty_model(s);
    mw::LinkCheckResult result;
    mw::LinkCheckPresence presence;
    const std::string path = mw::check_listing_path(dir.string() + "/");
    const recio::Result r = mw::STRUCTURE_DATA_CHECK(s, result, presence, path);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(read_file(path), read_file(DATA / "MDoutput"));
    EXPECT_EQ(result[0], 2);    // deleted element, unknown element
    EXPECT_EQ(result[1], 2);    // both ends of member 10
    EXPECT_EQ(result[2], 1);    // section 7
    EXPECT_EQ(result[3], 1);    // node 5
    EXPECT_EQ((std::array<int, 6>{result[4], result[5], result[6], result[7], result[8], result[9]}),
              (std::array<int, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(result[10], 1);   // member 6
    EXPECT_EQ(result[11], 1);   // nodes 2 and 6
    EXPECT_EQ(presence[0], 11);
    EXPECT_EQ(presence[1], 2);
    EXPECT_EQ(presence[2], 7);
    EXPECT_EQ(presence[3], 2);
}

TEST(StructureCheck, AnEmptyModelListsTheAlwaysChecks)
{
    const fs::path dir = scratch();
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    mw::alloc_model_arrays(s, 0);
    mw::LinkCheckResult result;
    mw::LinkCheckPresence presence;
    const std::string path = mw::check_listing_path(dir.string() + "/");
    ASSERT_TRUE(mw::STRUCTURE_DATA_CHECK(s, result, presence, path).ok());
    const auto lines = testkit::lines_of(read_file(path));
    auto has = [&](const char* text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(has(" 部材から要素へのリンク情報は適切です。"));
    EXPECT_FALSE(has(" ２．部材と節点のリンク"));
    EXPECT_TRUE(has(" ５．長さゼロの部材チェック"));
    EXPECT_TRUE(has(" 重複節点は存在しません。"));
    EXPECT_TRUE(has(" 重複部材は存在しません。"));
    EXPECT_EQ(result, mw::LinkCheckResult{});
}

TEST(StructureCheck, AListingThatCannotBeWrittenStillGivesTheCounts)
{
    const fs::path dir = scratch();
    mw::ModelStore s;
    faulty_model(s);
    mw::LinkCheckResult result;
    mw::LinkCheckPresence presence;
    const recio::Result r = mw::STRUCTURE_DATA_CHECK(s, result, presence, (dir / "no/such/folder/MDoutput").string());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(result[11], 1);
    EXPECT_EQ(presence[2], 7);
}

TEST(PointOnSegment, PlanesAndTolerance)
{
    auto node = [](float x, float y, float z) {
        mw::NodeRecord n;
        n.x = x, n.y = y, n.z = z;
        return n;
    };
    const mw::NodeRecord a = node(0, 0, 0), b = node(300, 400, 0);
    struct Case { const char* what; mw::NodeRecord p; int number; int flag; };
    const Case cases[] = {
        {"an end by its number", node(9, 9, 9), 1, 1},
        {"midpoint", node(150, 200, 0), 5, 1},
        {"off the line by 5e-5", node(150, 200.00005f, 0), 5, 1},
        {"off the line by 1e-2", node(150, 200.01f, 0), 5, 0},
        {"beyond the end", node(330, 440, 0), 5, 0},
        {"above the segment", node(150, 200, 1), 5, 0},
    };
    for (const Case& k : cases) {
        int flag = -1;
        mw::POINT_ON_SEGMENT(flag, 2, 1, a, b, k.number, k.p);
        EXPECT_EQ(flag, k.flag) << k.what;
    }
}

}  // namespace
