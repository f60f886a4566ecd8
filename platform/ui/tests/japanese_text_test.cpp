// The language tests' check for Japanese script, on CP932 bytes.
#include <gtest/gtest.h>

#include "platform/ui/tests/japanese_text.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

TEST(JapaneseText, KanaKanjiAndFullWidthAreJapaneseSymbolsAndGreekAreNot)
{
    struct Case {
        const char* text;
        bool japanese;
    };
    const Case cases[] = {
        {"", false},
        {"Magnification of displacements", false},
        {"ﾌｧｲﾙ(&F)", true},              // half-width katakana
        {"ひらがな", true},
        {"カタカナ", true},
        {"変位", true},
        {"Ｘ", true},                     // full-width letter
        {"γ1", false},                   // Greek
        {"ΔT", false},
        {"400×200", false},             // symbol row
        {"Node 変位", true},
        {"\x83", false},                  // a lone lead byte at the end
    };
    for (const Case& c : cases) EXPECT_EQ(ui_test::contains_japanese(c.text), c.japanese) << c.text;
}

}  // namespace
