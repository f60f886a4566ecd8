// The grid zone lookups against the table the information file's default
// zone writes, a second polar zone, and the oblique quarter turns.
#include <gtest/gtest.h>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/grid_zones.h"
#include "modelwork/app/logic/view_settings.h"

namespace {

using namespace mw::app;

// Zone 0 rectangular over X lines 1-3 (span 1200), Y lines 1-2, levels
// 1-4; zone 1 polar over Y line 3 and X lines 4-6, offset 50 on X.
mw::GridZoneTable two_zones()
{
    mw::GridZoneTable t;
    t.words[0] = 1;
    t.words[71] = 1, t.words[81] = 3, t.words[91] = 1, t.words[101] = 2, t.words[111] = 1, t.words[121] = 4;
    t.set_real(141, 1200.0f);
    t.words[2] = ZONE_POLAR;
    t.words[72] = 4, t.words[82] = 6, t.words[92] = 3, t.words[102] = 3;
    t.set_real(12, 7.0f);
    t.set_real(22, 8.0f);
    t.set_real(132, 50.0f);
    for (int j = 4; j <= 6; ++j) t.words[std::size_t(190 + j)] = 1;
    t.words[690 + 3] = 1;
    return t;
}

TEST(GridZones, SubWindowParamsPerAxis)
{
    const mw::GridZoneTable t = two_zones();
    ZoneAxis a;
    ASSERT_TRUE(GetSubWindowParams(t, 0, 1, a));
    EXPECT_EQ(a.first, 1);
    EXPECT_EQ(a.last, 3);
    EXPECT_FLOAT_EQ(a.span, 1200.0f);
    ASSERT_TRUE(GetSubWindowParams(t, 0, 3, a));
    EXPECT_EQ(a.last, 4);
    ASSERT_TRUE(GetSubWindowParams(t, 1, 1, a));
    EXPECT_EQ(a.first, 4);
    EXPECT_FLOAT_EQ(a.tag, 7.0f);
    EXPECT_FLOAT_EQ(a.reference, 8.0f);
    EXPECT_FLOAT_EQ(a.offset, 50.0f);
    ZoneAxis untouched;
    untouched.first = 99;
    EXPECT_FALSE(GetSubWindowParams(t, 0, 4, untouched));
    EXPECT_FALSE(GetSubWindowParams(t, 10, 1, untouched));
    EXPECT_EQ(untouched.first, 99);
}

TEST(GridZones, DisplayedLineFindsItsZoneAndKind)
{
    const mw::GridZoneTable t = two_zones();
    struct Case {
        int axis, line, zone, kind;
    };
    const Case cases[] = {{1, 0, 0, 0}, {1, 2, 0, 0}, {1, 5, 1, ZONE_POLAR}, {2, 3, 1, ZONE_POLAR}, {3, 4, 0, 0}};
    for (const Case& c : cases) {
        int zone = -1, kind = -1;
        GetDisplayedLine(t, c.axis, c.line, zone, kind);
        EXPECT_EQ(zone, c.zone) << c.axis << " " << c.line;
        EXPECT_EQ(kind, c.kind) << c.axis << " " << c.line;
    }
}

TEST(GridZones, ObliqueTurnsOnlyInAPolarYElevation)
{
    const mw::GridZoneTable t = two_zones();
    ViewSettings v;
    v.ViewKind = 2;
    v.PlaneIndex = 3;
    EXPECT_FALSE(turn_oblique(v, ID_OBLIQUE_RIGHT, t));   // oblique display off
    v.ObliqueOn = 1;
    for (int want : {2, 3, 4, 1}) {
        EXPECT_TRUE(turn_oblique(v, ID_OBLIQUE_RIGHT, t));
        EXPECT_EQ(v.ObliqueTurn, want);
    }
    v.PlaneIndex = 5;                                      // X line 5 is polar for the left turn
    EXPECT_TRUE(turn_oblique(v, ID_OBLIQUE_LEFT, t));
    EXPECT_EQ(v.ObliqueTurn, 4);
    v.PlaneIndex = 1;                                      // a rectangular zone
    EXPECT_FALSE(turn_oblique(v, ID_OBLIQUE_RIGHT, t));
    v.ViewKind = 1;
    v.PlaneIndex = 3;
    EXPECT_FALSE(turn_oblique(v, ID_OBLIQUE_RIGHT, t));
}

}  // namespace
