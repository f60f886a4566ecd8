// The mode decomposition dialogs driven as the user fills them: slot k's
// mode number and options by their control numbers, the range check of the
// shown mode numbers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dynview/ui/dialogs/structure_decomposition_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dynview;

TEST(ModeDecompositionDialogs, SlotsPairModeNumbersWithTheirOptions)
{
    // Slot 1 stands apart from the others: from slot 2 on the mode boxes lie four numbers apart,
    // so slot 20 is at 1189 + 18 * 4 = 1261, its options starting one above.
    const struct { int k, mode, option; } cases[] = {{1, 1177, 1178}, {2, 1189, 1190}, {3, 1193, 1194}, {20, 1261, 1262}};
    for (const auto& s : cases) {
        EXPECT_EQ(decomposition_mode_control(s.k), s.mode);
        EXPECT_EQ(decomposition_option_control(s.k), s.option);
    }
    ui::ScriptedAsker script;
    CDIG_demodx set;
    // The answer is queued before do_modal, which runs it while the dialog is open.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1177, "3");
        d.set_text(1189, "5");
        d.set_text(1261, "7");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(set.do_modal(), ui::IDOK);
    // Slots count from 1 but the array from 0, so slot 20's box 1261 lands in modes[19].
    EXPECT_EQ(set.modes[0], 3);
    EXPECT_EQ(set.modes[1], 5);
    EXPECT_EQ(set.modes[19], 7);

    CDIG_demode choose;
    choose.modes = set.modes;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1189), "5");
        // A slot's option number is the first of three choices, and the offset pressed is the
        // value kept: 1190 + 2 leaves 2 in options[1].
        d.press(1190 + 2);   // slot 2 "-"
        d.press(1178 + 1);   // slot 1 "+"
        d.press(IDC_PRACTICAL_DISPLACEMENT);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(choose.do_modal(), ui::IDOK);
    EXPECT_EQ(choose.practical, 1);
    EXPECT_EQ(choose.options[0], 1);
    EXPECT_EQ(choose.options[1], 2);
    // Slot 3 was never pressed, so it keeps the first choice, 0.
    EXPECT_EQ(choose.options[2], 0);
}

// The English dialog 156 names each slot's first choice "Unused"; the
// Japanese one keeps its own words.
TEST(ModeDecompositionDialogs, EachSlotsFirstChoiceReadsUnusedInEnglish)
{
    // The language is shared by the whole program, so it is put back after the loop for the tests
    // that follow.
    const ui::Language before = ui::language();
    for (const auto& [language, unused] : {std::pair{ui::Language::english, "Unused"},
                                           std::pair{ui::Language::japanese, "不使用"}}) {
        ui::set_language(language);
        CDIG_demode choose;
        ui::ScriptedAsker script;
        // The handler takes its own string, since a structured binding cannot be captured by name
        // before C++20.
        script.answer_dialog([unused = std::string(unused)](ui::Dialog& d) {
            for (int k : {1, 2, 20}) {
                EXPECT_EQ(d.text(decomposition_option_control(k)), unused) << k;
                EXPECT_EQ(d.text(decomposition_option_control(k) + 1), "+");
                EXPECT_EQ(d.text(decomposition_option_control(k) + 2), "-");
            }
            d.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        EXPECT_EQ(choose.do_modal(), ui::IDCANCEL);
    }
    ui::set_language(before);
}

TEST(ModeDecompositionDialogs, AShownModeAboveTenThousandKeepsTheDialogOpen)
{
    ui::ScriptedAsker script;
    CDIG_demode choose;
    // One above the upper limit of 10000, the smallest value refused.
    choose.modes[0] = 10001;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        // OK left the dialog open, so the handler itself ends it with Cancel.
        return ui::IDCANCEL;
    });
    // This answers the range message that pressing OK raises, so it too must be queued before
    // do_modal.
    script.answer(ui::IDOK);
    EXPECT_EQ(choose.do_modal(), ui::IDCANCEL);
    EXPECT_EQ(script.messages(), std::vector<std::string>{ui::message_integer_range(0, 10000)});
}

}  // namespace
