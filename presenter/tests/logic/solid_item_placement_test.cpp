// Placement of section items along a member: the stations of each kind
// worked by hand (layers at 1.5, 98.5 and 50 %, bar zones 0.1 long, items
// pulled in from the ends, hinge squares), the second sets (prisms and
// mirrored squares), and the two drawings agreeing where they must: with no
// deflection and with a rigid translation the deflected placement lands
// exactly where the chord placement does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "presenter/solid/item_placement.h"

using namespace dynview;

namespace {

// A member of length 10 along x from (1, 2, 3), identity view, scale 1.
MemberFrame frame()
{
    MemberFrame f;
    f.axes = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    f.end_i = {1, 2, 3};
    for (std::size_t r = 0; r < 3; ++r) f.view[r][r] = 1.0f;
    return f;
}

ChordMember chord() { return ChordMember{{11, 2, 3}, {}, {}, 0.0f, 10.0f}; }

// n points at (0, 0.1, -0.1) each, room for 2n.
std::vector<float> items(std::size_t n)
{
    std::vector<float> p(6 * n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) p[3 * i + 1] = 0.1f, p[3 * i + 2] = -0.1f;
    return p;
}

// Where along the member (0 ... 1) the world point i lies.
float station_of(const std::vector<float>& world, std::size_t i) { return (world[3 * i] - 1.0f) / 10.0f; }

}  // namespace

TEST(ItemPlacement, ChordStationsByKind)
{
    const MemberFrame f = frame();
    const std::array<float, 2> none{0, 0}, rigid{0.1f, 0.1f};
    std::vector<float> p, w;

    const std::vector<std::int32_t> layers = {2, 2, 2};
    p = items(6), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_FIBRE_SECTIONS_CHORD(chord(), p, f, layers, none, w));
    EXPECT_NEAR(station_of(w, 0), 0.015f, 1e-6);
    EXPECT_NEAR(station_of(w, 2), 0.985f, 1e-6);
    EXPECT_NEAR(station_of(w, 4), 0.5f, 1e-6);
    EXPECT_NEAR(w[1], 2.1f, 1e-6);

    // Bar zones: 0.02-0.12, 0.88-0.98, 0.47-0.57 without rigid zones.
    const std::vector<std::int32_t> bars = {1, 1, 1};
    p = items(24), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_REBAR_ZONES_CHORD(chord(), p, f, bars, none, w));
    const float zones[3] = {0.02f, 0.88f, 0.47f};
    for (std::size_t g = 0; g < 3; ++g) {
        EXPECT_NEAR(station_of(w, 8 * g), zones[g], 1e-6);
        EXPECT_NEAR(station_of(w, 24 + 8 * g), zones[g] + 0.1f, 1e-6);
    }
    p = items(8), w.assign(p.size(), 0);
    const std::vector<std::int32_t> one_bar = {1};
    ASSERT_TRUE(PLACE_REBAR_ZONES_CHORD(chord(), p, f, one_bar, {0.1f, 0.0f}, w));
    EXPECT_NEAR(station_of(w, 0), 0.1f, 1e-6);

    // One fibre element's bars sit in the end-j zone; two in both end zones.
    const std::vector<float> records = {0.3f, 0, 0, 0.6f, 0, 0};
    p = items(8), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_ARB_REBAR_ZONES_CHORD(chord(), p, f, one_bar, records, rigid, w));
    EXPECT_NEAR(station_of(w, 0), 0.8f, 1e-6);
    const std::vector<std::int32_t> two_bars = {1, 1};
    p = items(16), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_ARB_REBAR_ZONES_CHORD(chord(), p, f, two_bars, records, none, w));
    EXPECT_NEAR(station_of(w, 0), 0.02f, 1e-6);
    EXPECT_NEAR(station_of(w, 8), 0.88f, 1e-6);

    // Items at the member's ends are pulled in by 0.05 w.
    const std::vector<float> ends = {0.0f, 0, 0, 1.0f, 0, 0};
    const std::vector<std::int32_t> squares = {1, 1}, directions = {2, 3};
    p = items(8), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_ARB_ELEMENT_ITEMS_CHORD(chord(), p, f, squares, ends, none, directions, w));
    EXPECT_NEAR(station_of(w, 0), 0.05f, 1e-6);
    EXPECT_NEAR(station_of(w, 4), 0.95f, 1e-6);
    EXPECT_NEAR(w[3 * 8 + 1], 1.9f, 1e-6);    // direction 2 mirrored in y
    EXPECT_NEAR(w[3 * 12 + 2], 3.1f, 1e-6);   // direction 3 mirrored in z

    // Hinge squares at 0.05, 0.95, 0.5; with rigid zones 0.18, 0.82, 0.5.
    std::vector<float> positions(9, -1.0f);
    p = items(36), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_HINGE_ITEMS_CHORD(chord(), p, f, 3, positions, none, w));
    EXPECT_NEAR(station_of(w, 0), 0.05f, 1e-6);
    EXPECT_NEAR(station_of(w, 12), 0.95f, 1e-6);
    EXPECT_NEAR(station_of(w, 24), 0.5f, 1e-6);
    p = items(36), w.assign(p.size(), 0);
    ASSERT_TRUE(PLACE_HINGE_ITEMS_CHORD(chord(), p, f, 3, positions, rigid, w));
    EXPECT_FLOAT_EQ(positions[3], 0.9f);
    EXPECT_NEAR(station_of(w, 0), 0.18f, 1e-6);
    EXPECT_NEAR(station_of(w, 12), 0.82f, 1e-6);
}

TEST(ItemPlacement, EqualEndValuesShiftEverything)
{
    const MemberFrame f = frame();
    ChordMember moved = chord();
    moved.values_i = moved.values_j = {0.01f, -0.02f, 0.03f};
    moved.magnification = 10.0f;
    const std::vector<std::int32_t> bars = {1, 1};
    std::vector<float> still = items(16), ws(still.size()), p = items(16), w(p.size());
    ASSERT_TRUE(PLACE_REBAR_ZONES_CHORD(chord(), still, f, bars, {0, 0}, ws));
    ASSERT_TRUE(PLACE_REBAR_ZONES_CHORD(moved, p, f, bars, {0, 0}, w));
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_NEAR(w[3 * i] - ws[3 * i], 0.1f, 1e-5);
        EXPECT_NEAR(w[3 * i + 1] - ws[3 * i + 1], -0.2f, 1e-5);
        EXPECT_NEAR(w[3 * i + 2] - ws[3 * i + 2], 0.3f, 1e-5);
    }
}

TEST(ItemPlacement, DeflectedAgreesWithChordWithoutBending)
{
    StationTables tables;
    HERMITE_TABLE(8, tables);
    const MemberFrame f = frame();
    // A rigid translation of the whole member: local values equal at both
    // ends, no rotations; the chord gets the same values at its nodes.
    DeflectedMember bent{{0.01f, 0.02f, 0.03f, 0, 0, 0, 0.01f, 0.02f, 0.03f, 0, 0, 0}, 10.0f, 5.0f, 8, &tables};
    ChordMember straight = chord();
    straight.values_i = straight.values_j = {0.01f, 0.02f, 0.03f};
    straight.magnification = 5.0f;
    const std::array<float, 2> rigid{0.05f, 0.1f};
    const std::vector<float> records = {0.0f, 0, 0, 0.4f, 0, 0, 1.0f, 0, 0};
    const std::vector<std::int32_t> three = {2, 3, 1}, bars = {1, 2, 1}, squares = {1, 2, 1},
                                    directions = {1, 5, 6, 4};
    struct Case {
        const char* name;
        std::size_t points;
        std::function<bool(std::span<float>, std::span<float>)> chord, deflected;
    };
    std::vector<float> positions(9);
    const Case cases[] = {
        {"layers", 6,
         [&](auto p, auto w) { return PLACE_FIBRE_SECTIONS_CHORD(straight, p, f, three, rigid, w); },
         [&](auto p, auto w) { return PLACE_FIBRE_SECTIONS(bent, p, f, three, rigid, w); }},
        {"element layers", 6,
         [&](auto p, auto w) { return PLACE_ARB_FIBRE_SECTIONS_CHORD(straight, p, f, three, records, rigid, w); },
         [&](auto p, auto w) { return PLACE_ARB_FIBRE_SECTIONS(bent, p, f, three, records, rigid, w); }},
        {"bars", 32,
         [&](auto p, auto w) { return PLACE_REBAR_ZONES_CHORD(straight, p, f, bars, rigid, w); },
         [&](auto p, auto w) { return PLACE_REBAR_ZONES(bent, p, f, bars, rigid, w); }},
        {"element bars", 32,
         [&](auto p, auto w) { return PLACE_ARB_REBAR_ZONES_CHORD(straight, p, f, bars, records, rigid, w); },
         [&](auto p, auto w) { return PLACE_ARB_REBAR_ZONES(bent, p, f, bars, records, rigid, w); }},
        {"items", 16,
         [&](auto p, auto w) {
             return PLACE_ARB_ELEMENT_ITEMS_CHORD(straight, p, f, squares, records, rigid, directions, w);
         },
         [&](auto p, auto w) { return PLACE_ARB_ELEMENT_ITEMS(bent, p, f, squares, records, rigid, directions, w); }},
        {"hinges", 24,
         [&](auto p, auto w) { return PLACE_HINGE_ITEMS_CHORD(straight, p, f, 2, positions, rigid, w); },
         [&](auto p, auto w) { return PLACE_HINGE_ITEMS(bent, p, f, 2, positions, rigid, w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> p1 = items(c.points), w1(p1.size()), p2 = items(c.points), w2(p2.size());
        for (std::size_t i = 0; i < c.points; ++i) p1[3 * i + 1] = p2[3 * i + 1] = 0.01f * float(i);
        ASSERT_TRUE(c.chord(p1, w1));
        ASSERT_TRUE(c.deflected(p2, w2));
        for (std::size_t k = 0; k < p1.size(); ++k) EXPECT_NEAR(p1[k], p2[k], 2e-5) << "float " << k;
    }
}

TEST(ItemPlacement, RefusedLayouts)
{
    const MemberFrame f = frame();
    std::vector<float> p = items(8), w(p.size());
    const std::vector<std::int32_t> four = {1, 1, 1, 1}, negative = {-1};
    EXPECT_FALSE(PLACE_REBAR_ZONES_CHORD(chord(), p, f, four, {0, 0}, w));
    EXPECT_FALSE(PLACE_FIBRE_SECTIONS_CHORD(chord(), p, f, negative, {0, 0}, w));
    const std::vector<std::int32_t> two = {1, 1};   // 16 points and their prisms: 32 > 16
    EXPECT_FALSE(PLACE_REBAR_ZONES_CHORD(chord(), p, f, two, {0, 0}, w));
    std::vector<float> short_records(3);
    EXPECT_FALSE(PLACE_ARB_REBAR_ZONES_CHORD(chord(), p, f, two, short_records, {0, 0}, w));
}
