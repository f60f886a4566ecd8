// Section dimensions from section names, by shape code and unit.
#include <gtest/gtest.h>

#include <vector>

#include "display/section_names.h"
#include "display/section_sizes.h"
#include "display/solid_points.h"

using namespace dyn::disp;

TEST(ParseSectionSizes, Table)
{
    struct Case {
        int shape, unit;
        const char* name;
        int kept_shape;
        std::vector<std::pair<int, float>> words;   // the words not 0
    };
    const Case cases[] = {
        {1, 1, "216.3,8.2,,,", 1, {{9, 21.63f}, {10, 0.82f}}},
        {1, 0, "216.3,,,,", 1, {{9, 216.3f}, {10, 1.0f}}},
        {2, 0, "200,100,9,,", 2, {{11, 20.0f}, {12, 10.0f}}},     // always tenths, two numbers
        {2, 1, "200 100", 2, {{11, 20.0f}, {12, 10.0f}}},
        // Each number of an H section to its own word: the flange thickness is
        // the fourth.
        {3, 1, "400,200,8,13,,,", 3, {{12, 40.0f}, {11, 20.0f}, {13, 0.8f}, {14, 1.3f}}},
        {3, 1, "400,200,8,,,", 3, {{12, 40.0f}, {11, 20.0f}, {13, 0.8f}}},   // no fourth: 0
        {4, 0, "30,60,,", 4, {{12, 30.0f}, {13, 60.0f}}},
        {4, 1, "300,600,,", 4, {{12, 30.0f}, {13, 60.0f}}},
        {5, 1, "250,,", 5, {{12, 25.0f}}},
        {5, 0, ",250,", 5, {}},                         // an empty first item
        {4, 0, "abc,def,,", 4, {}},                     // no readable number
        // A T section ("W" names): depth, slab width, web, slab thickness,
        // always tenths; the slab reaches (200 - 8) / 2 mm beyond the web.
        {6, 1, "400,200,8,13,,", 6, {{12, 0.8f}, {13, 40.0f}, {14, 9.6f}, {15, 9.6f}, {16, 1.3f}}},
        {6, 0, "400,200,,,", 6, {{13, 40.0f}, {14, 10.0f}, {15, 10.0f}}},   // no web, no slab thickness
        {6, 1, "300,,,", 6, {{13, 30.0f}}},
        {7, 1, "1,2,3", 0, {}},
        {100, 1, "1,2,3", 0, {}},
        {0, 1, "1,2,3", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MemberSection> sections(1);
        sections[0].shape = c.shape;
        sections[0].unit = c.unit;
        sections[0].name = std::string(c.name) + std::string(26 - std::string(c.name).size(), ' ');
        sections[0].dims.fill(99.0f);
        PARSE_SECTION_SIZES(1, sections);
        EXPECT_EQ(sections[0].shape, c.kept_shape);
        std::array<float, 8> expected{};
        for (auto [w, v] : c.words) expected[static_cast<std::size_t>(w - 9)] = v;
        for (std::size_t k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(sections[0].dims[k], expected[k]) << k + 9;
    }
}

TEST(ParseSectionSizes, CountBeyondTheTable)
{
    std::vector<MemberSection> sections(2);
    sections[1].shape = 5;
    sections[1].name = "10" + std::string(24, ' ');
    PARSE_SECTION_SIZES(50, sections);
    EXPECT_EQ(sections[1].dims[3], 10.0f);
    PARSE_SECTION_SIZES(-1, sections);
    EXPECT_EQ(sections[1].dims[3], 10.0f);
}

// A "W" name keeps its T shape through the start-up's two passes, and the
// T outline drawn from its words is the section the name gives: 400 deep,
// a 200 x 13 slab on an 8 web (cm, outline scale 1).
TEST(ParseSectionSizes, WNameDrawsAsItsT)
{
    std::vector<MemberSection> s(1);
    s[0].shape = 3;
    s[0].unit = 1;
    s[0].name = "W-400x200x8x13";
    s[0].name.resize(26, ' ');
    NORMALISE_SECTION_NAMES(1, s);
    PARSE_SECTION_SIZES(1, s);
    ASSERT_EQ(s[0].shape, 6);
    // The outline record holds the section words 9..16 from its place 3 on.
    std::array<float, 12> record{};
    record[0] = float(s[0].shape);
    for (int k = 3; k <= 10; ++k) record[std::size_t(k)] = s[0].word(k + 6);
    std::array<float, 48> out{};   // the outline routines ask room for twice their points
    int n = 0;
    OUTLINE_T(n, out, 1.0f, record, DRAW_CENTROID);
    ASSERT_EQ(n, 8);
    float ymin = 1e9f, ymax = -1e9f, zmin = 1e9f, zmax = -1e9f;
    for (int k = 0; k < n; ++k) {
        ymin = std::min(ymin, out[std::size_t(3 * k + 1)]);
        ymax = std::max(ymax, out[std::size_t(3 * k + 1)]);
        zmin = std::min(zmin, out[std::size_t(3 * k + 2)]);
        zmax = std::max(zmax, out[std::size_t(3 * k + 2)]);
    }
    EXPECT_FLOAT_EQ(ymax - ymin, 20.0f);   // slab width
    EXPECT_FLOAT_EQ(zmax - zmin, 40.0f);   // depth
    // The web: points 5 to 8, 0.8 wide, from the slab's underside 1.3 below
    // the top down to the bottom.
    EXPECT_FLOAT_EQ(out[3 * 4 + 1] - out[3 * 6 + 1], 0.8f);
    EXPECT_NEAR(zmax - out[3 * 4 + 2], 1.3f, 1e-5f);
}
