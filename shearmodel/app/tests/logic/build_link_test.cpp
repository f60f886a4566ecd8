// The decisions of the Build.LP Link command: the relative name of a
// chosen file and the settings the two passes read from dialog 235's
// values.
#include <gtest/gtest.h>

#include "shearmodel/app/logic/build_link.h"

namespace {

using namespace sm::app;

TEST(BuildLink, ChosenFilesRelativeToTheCaseFolder)
{
    struct Case { const char* base; const char* chosen; const char* stored; };
    const Case cases[] = {
        {"/d/cases/a/", "/d/cases/a/x.inp", "x.inp"},
        {"/d/cases/a/", "/d/cases/b/x.inp", "../b/x.inp"},
        {"/d/cases/a/", "/d/x.inp", "../../x.inp"},
        {"/d/cases/a/", "/e/x.inp", "/e/x.inp"},            // only the root in common
        {"/d/work/case1/", "/d/work/case/x.inp", "../case/x.inp"},   // a separator counts only where both have one
        {"D:/cases/a/", "D:/x.inp", "D:/x.inp"},            // only the drive root in common
        {"D:/cases/a/", "E:/x.inp", "E:/x.inp"},
        {"/d/表/a/", "/d/表/b/x.inp", "../b/x.inp"},         // a double-byte folder name compared whole
        {"/d/表/a/", "/d/裏/a/x.inp", "../../裏/a/x.inp"},
        {"", "/d/x.inp", "/d/x.inp"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeRelativePath(c.base, c.chosen), c.stored) << c.base << " " << c.chosen;
}

TEST(BuildLink, SettingsInTheOrderThePassesReadThem)
{
    BuildLinkValues v;
    v.m_direction = 2;
    v.m_frameNo = 3;
    v.m_beamDivX = 5;
    v.m_beamDivY = 6;
    v.m_modelColumn = 1;
    v.m_basement = 1;
    v.m_divPipe = 12;
    v.m_divBoxX = 7;
    v.m_divBoxY = 8;
    v.m_divHFlange = {11, 21, 31};
    v.m_divHWeb = {12, 22, 32};
    v.m_divRectWidth = {13, 23, 33};
    v.m_divRectDepth = {14, 24, 34};
    const sm::LinkSettings s = link_settings(v);
    EXPECT_EQ((std::array{s.direction, s.frame, s.beamDivX, s.beamDivY, s.modelColumn, s.modelGirderX}),
              (std::array{3, 3, 5, 6, 1, 0}));
    EXPECT_TRUE(s.basement);
    EXPECT_FALSE(s.penthouse);
    EXPECT_EQ(s.tubeCounts, (std::array{12, 7, 8}));
    EXPECT_EQ(s.fibreCounts, (std::array{11, 12, 21, 22, 31, 32, 13, 14, 23, 24, 33, 34}));
    // The defaults of the dialog: X, all frames, three pieces, elastic,
    // 24 pipe fibres, 6 x 6 box, 4 everywhere else.
    const sm::LinkSettings d = link_settings(BuildLinkValues{});
    EXPECT_EQ((std::array{d.direction, d.frame, d.beamDivX, d.beamDivY}), (std::array{1, 0, 3, 3}));
    EXPECT_EQ(d.tubeCounts, (std::array{24, 6, 6}));
    EXPECT_EQ(d.fibreCounts, (std::array{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
}

}  // namespace
