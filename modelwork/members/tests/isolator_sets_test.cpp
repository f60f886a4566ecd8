// Isolator property sets evaluated at a strain, against the polynomials
// and power laws worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/members/isolator_sets.h"

namespace {

// Three rows forming two properties: a row's first number is how many rows its property spans,
// with 0 on a continuation row, and its first float is the upper strain limit.
mw::IsolationElement two_properties()
{
    mw::IsolationElement e;
    e.rows = 3;
    e.type = 11;
    e.row[0] = {2, {0.5f, 1.0f, 2.0f, 0, 0, 0, 0}};     // 1 + 2x below 0.5
    // The 3 and 2 act as factor and exponent; as polynomial terms, 3x + 2x^2 would give 5 at
    // strain 1, not the 3 expected below.
    e.row[1] = {0, {2.0f, 0, 3.0f, 2.0f, 0, 0, 0}};     // 3x^2 below 2.0
    e.row[2] = {1, {3.0f, 0.5f, 0, 0, 0, 0, 0.1f}};     // 0.5 + 0.1x^5 below 3.0
    return e;
}

TEST(IsolatorSets, EachPropertyTakesItsFirstCoveringRow)
{
    std::vector<double> v;
    ASSERT_EQ(mw::isolator_property_values(two_properties(), 0.25, v), "");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], 1.5, 1e-6);
    EXPECT_NEAR(v[1], 0.5 + 0.1 * 0.25 * 0.25 * 0.25 * 0.25 * 0.25, 1e-7);
    // Strain 1.0 is past the first row's 0.5, so the continuation row gives 3.
    ASSERT_EQ(mw::isolator_property_values(two_properties(), 1.0, v), "");
    EXPECT_NEAR(v[0], 3.0, 1e-6);
    EXPECT_NEAR(v[1], 0.6, 1e-6);
}

TEST(IsolatorSets, StrainBeyondEveryRowIsRefused)
{
    // Starts non-empty so that the check below proves a refusal clears it.
    std::vector<double> v{9};
    // 2.5 exceeds only the first property's last limit, 2.0; the second reaches 3.0, yet the whole
    // set is refused.
    EXPECT_EQ(mw::isolator_property_values(two_properties(), 2.5, v), "!! 設計ひずみが特性値の適用範囲を超えています。");
    EXPECT_TRUE(v.empty());
    mw::IsolationTable t;
    EXPECT_DOUBLE_EQ(mw::isolator_design_strain(t), 0.125);
    t.strain = 2.5f;
    EXPECT_DOUBLE_EQ(mw::isolator_design_strain(t), 2.5);
}

TEST(IsolatorSets, AllowedTypesAndSpringCounts)
{
    struct Case {
        int type;
        const char* starts;   // nullptr: not allowed
    };
    const Case cases[] = {{1, "免震鋼棒用"}, {2, "免震U型"}, {11, "高減衰ゴム"}, {12, "高減衰ゴム"},
                          {21, "鉛プラグ"},  {22, "鉛プラグ"}, {0, nullptr},        {3, nullptr},
                          {13, nullptr},      {31, nullptr}};
    for (const Case& c : cases) {
        const char* info = mw::isolator_type_information(c.type);
        if (!c.starts) {
            EXPECT_EQ(info, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(info, nullptr) << c.type;
        // rfind from position 0 matches only a prefix.
        EXPECT_EQ(std::string(info).rfind(c.starts, 0), 0u) << c.type;
    }
    // -4 % 4 is 0 in C++, so negatives need their own bound; 36 probes the multiple just past 32.
    for (int n = -4; n <= 36; ++n) EXPECT_EQ(mw::mss_spring_count_allowed(n), n >= 0 && n <= 32 && n % 4 == 0) << n;
}

}  // namespace
