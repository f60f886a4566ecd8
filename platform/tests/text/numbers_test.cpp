// A typed text is one number of its kind or none: the table of what the
// dialogs, grids and panels accept and refuse.
#include <gtest/gtest.h>

#include <optional>

#include "platform/text/numbers.h"

namespace {

TEST(TextNumbers, WholeTextsOfTheKindOnly)
{
    struct Case { const char* text; std::optional<long long> integer; std::optional<double> real; };
    const Case cases[] = {
        {"12", 12, 12.0},
        {"  -7 ", -7, -7.0},            // blanks around allowed
        {"2.5", std::nullopt, 2.5},     // a fraction is no whole number
        {"1e3", std::nullopt, 1000.0},
        {"abc", std::nullopt, std::nullopt},
        {"12x", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},   // not finite
        {"inf", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},  // beyond a double
        {"99999999999999999999", std::nullopt, 1e20},   // beyond long long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::parse_integer(c.text), c.integer);
        EXPECT_EQ(text::parse_real(c.text), c.real);
    }
}

}  // namespace
