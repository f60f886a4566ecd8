// Dynview's menus, toolbar and prompts as the program assembles them from
// the presenters' pieces (presenter/ui/resources.h), the kit's
// (appkit/logic/resource_tables.h) and its own lines: every line in its
// place, with both languages' captions, by the numbers the program gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dynview/ui/resources.h"
#include "platform/ui/frame.h"
#include "presenter/tests/ui/presenter_menus.h"

namespace {

using namespace appkit::test;
using namespace dynview;
using namespace dynview::test;

TEST(DynviewResources, Menus128And129HoldEveryLineInItsPlace)
{
    EXPECT_EQ(menu_text(menu_128()),
              lines_of({FILE_POPUP_TEXT, NEW_WINDOW_TEXT, FILE_END_TEXT, VIEW_POPUP_TEXT, END_TEXT, HELP_TEXT}));

    // Menu 129: File, View and Operation, then the window popup 133 as the
    // right button shows it, then Windows and Help.
    const std::vector<std::string> popup = menu_text(menu_133());
    EXPECT_EQ(menu_text(menu_129()),
              lines_of({FILE_POPUP_TEXT, NEW_WINDOW_TEXT, PRINT_TEXT, FILE_END_TEXT, VIEW_POPUP_TEXT, END_TEXT,
                        OPERATION_TEXT, END_TEXT, popup, WINDOWS_TEXT, ARRANGE_TEXT, END_TEXT, HELP_TEXT}));

    // The window popup opens with its title and Properties of Window, and
    // the groups' lines follow up to the popup's end.
    ASSERT_GT(popup.size(), WINDOW_POPUP_HEAD_TEXT.size() + 1);
    EXPECT_TRUE(std::equal(WINDOW_POPUP_HEAD_TEXT.begin(), WINDOW_POPUP_HEAD_TEXT.end(), popup.begin()));
    EXPECT_EQ(popup[2], "32776 構造図画面 | Structure Window");
    EXPECT_EQ(popup.back(), "end");
    // Output of Graph is the print preview of the window.
    EXPECT_NE(std::find(popup.begin(), popup.end(), "57609 グラフ出力 | Output of Graph"), popup.end());
}

// The command numbers of a menu as the current language shows it, in order.
std::vector<int> commands_shown(std::span<const ui::MenuLine> lines)
{
    std::vector<int> ids;
    for (const ui::MenuLine& l : ui::menu_for_language(lines))
        if (l.kind == ui::MenuKind::item) ids.push_back(l.id);
    return ids;
}

TEST(DynviewResources, EnglishMenusHoldEveryCommandOfTheJapaneseOnes)
{
    const ui::Language before = ui::language();
    const ui::FrameSpec spec = frame_spec();
    const struct {
        const char* name;
        std::span<const ui::MenuLine> lines;
    } menus[] = {{"frame menu", spec.menu}, {"window menu", spec.child_menu}, {"window popup", menu_133()}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        ui::set_language(ui::Language::japanese);
        const std::vector<int> japanese = commands_shown(m.lines);
        ui::set_language(ui::Language::english);
        const std::vector<int> english = commands_shown(m.lines);
        EXPECT_EQ(english, japanese);
        // and each in English words: no caption falls back on the Japanese
        // one.
        for (const ui::MenuLine& l : ui::menu_for_language(m.lines)) {
            if (l.kind != ui::MenuKind::item && l.kind != ui::MenuKind::popup) continue;
            const std::string caption = l.english ? l.english : "";
            EXPECT_TRUE(std::all_of(caption.begin(), caption.end(), [](char c) { return (c & 0x80) == 0; }))
                << l.id << " " << caption;
        }
    }
    // The energy, ground-displacement, section, frequency-response,
    // spreadsheet and colour-file commands are among them.
    ui::set_language(ui::Language::english);
    const std::vector<int> english = commands_shown(spec.child_menu);
    for (int id : {32864, 32865, 32866, 32867, 32873, 32875, 32877, 32879, 32880, 32882, 32886, 32918, 32920})
        EXPECT_NE(std::find(english.begin(), english.end(), id), english.end()) << id;
    ui::set_language(before);
}

// The Japanese build speaks Japanese: every caption of its menus and every
// status-bar prompt holds Japanese words (the tool tips are the string
// table's, one for both builds).
TEST(DynviewResources, JapaneseMenusAndPromptsSpeakJapanese)
{
    const ui::Language before = ui::language();
    ui::set_language(ui::Language::japanese);
    const auto japanese = [](const std::string& t) {
        return std::any_of(t.begin(), t.end(), [](char c) { return (c & 0x80) != 0; });
    };
    const ui::FrameSpec spec = frame_spec();
    for (std::span<const ui::MenuLine> menu : {spec.menu, spec.child_menu, menu_133()})
        for (const ui::MenuLine& l : ui::menu_for_language(menu)) {
            if (l.kind != ui::MenuKind::item && l.kind != ui::MenuKind::popup) continue;
            const std::string caption = l.japanese ? l.japanese : "";
            EXPECT_TRUE(japanese(caption)) << l.id << " " << caption;
        }
    for (const ui::CommandText& t : prompts()) {
        const std::string text = t.japanese ? t.japanese : "";
        EXPECT_TRUE(japanese(text.substr(0, text.find('\n')))) << t.id << " " << text;
    }
    ui::set_language(before);
}

TEST(DynviewResources, ToolbarAndPromptsOfEveryCommand)
{
    const std::vector<int> toolbar = {
        32829, 57607, 0, 32787, 32788, 32820, 0, 32821, 0, 32831, 32823, 0, 32826, 57651, 57650, 0,
        32809, 32810, 32807, 32808, 32851, 32852, 0, 32859, 32872, 32868, 32869, 32871, 32862, 32874, 32875, 32876,
    };
    EXPECT_EQ(std::vector<int>(toolbar_128().begin(), toolbar_128().end()), toolbar);
    // Every command of the toolbar but the standard ones has its prompt, and
    // no other command has one.
    std::vector<int> prompted;
    for (const ui::CommandText& t : prompts()) prompted.push_back(t.id);
    std::sort(prompted.begin(), prompted.end());
    std::vector<int> buttons;
    for (int id : toolbar)
        if (id != 0 && id != ui::ID_FILE_PRINT && id != ui::ID_WINDOW_TILE_HORZ && id != ui::ID_WINDOW_CASCADE)
            buttons.push_back(id);
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(prompted, buttons);
}

}  // namespace
