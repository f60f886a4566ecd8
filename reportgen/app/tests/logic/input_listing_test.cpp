// The input-data listing's steps and refusals: a listing that does not
// open stops everything, a damaged structure file ends its own part and the
// other files are still listed, a file the case lacks says so.
#include "reportgen/app/logic/input_listing.h"

#include <gtest/gtest.h>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

using namespace rg::app;

namespace {

struct Listing : testing::Test {
    testkit::TempDir dir;
    dyn::ResultCase c;
    rg::ReportModel m;
    rg::ReportInfo info;
    void SetUp() override
    {
        recio::close_all();
        // A structure file whose counts line is missing, a mass file of one
        // node.
        testkit::write_file(dir.file("struct"), "1\ntitle\n");
        testkit::write_file(dir.file("mass"), "1\n1 10.0 20.0\n");
        c.set(1, dir.file("struct"));
        c.set(2, dir.file("mass"));
        m.display.node_count = 1;
        m.display.member_count = 0;
        m.display.allocate();
        info.n_floor = 2;
    }
    void TearDown() override { recio::close_all(); }
};

}  // namespace

TEST_F(Listing, StepsReportAndGoOn)
{
    ListingChoice ch{};
    ch[LIST_NODES] = ch[LIST_MASS] = ch[LIST_FIBRE] = true;
    const std::vector<std::string> messages = write_input_listing(c, m, info, ch, dir.file("list.out"));
    EXPECT_EQ(messages, (std::vector<std::string>{"構造に関する基本データを入力できません。",
                                                  "ファイバー断面の読み込み不可能になっています。"}));
    // The masses follow all the same; nothing is left open.
    EXPECT_NE(testkit::read_file(dir.file("list.out")).find("集中質量を持つ節点数＝"), std::string::npos);
    for (int unit : {20, 51, 52, 73}) EXPECT_FALSE(recio::opened(unit)) << unit;
}

TEST_F(Listing, AListingThatDoesNotOpenStops)
{
    ListingChoice ch{};
    ch[LIST_MASS] = true;
    EXPECT_EQ(write_input_listing(c, m, info, ch, dir.file("no/such/folder/list.out")),
              std::vector<std::string>{"ファイルオープンできません。"});
    EXPECT_FALSE(recio::opened(52));
}

TEST_F(Listing, SectionsOfMissingFilesAndEmptyGroupsCannotBeTicked)
{
    const ListingChoice a = listing_sections_available(c, m);
    EXPECT_TRUE(a[LIST_COMMENT]);
    EXPECT_TRUE(a[LIST_NODES]);
    EXPECT_FALSE(a[LIST_MEMBER]);   // no members
    EXPECT_TRUE(a[LIST_MASS]);
    EXPECT_FALSE(a[LIST_RO]);
    EXPECT_FALSE(a[LIST_S1]);
}
