// Section dimensions from section names, by shape code and unit.
#include <gtest/gtest.h>

#include <vector>

#include "display/section_sizes.h"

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
        {6, 1, "1,2,3", 0, {}},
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
