// Statview's menus, toolbar and prompts as the program assembles them from
// the presenters' pieces (presenter/ui/resources.h), the kit's
// (appkit/logic/resource_tables.h) and its own lines: every line in its
// place, with both languages' captions, by the numbers the program gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "presenter/tests/ui/presenter_menus.h"
#include "statview/ui/resources.h"

namespace {

using namespace appkit::test;
using namespace dynview::test;
using namespace statview;

TEST(StatviewResources, Menus128And129HoldEveryLineInItsPlace)
{
    EXPECT_EQ(menu_text(menu_128()),
              lines_of({FILE_POPUP_TEXT, NEW_WINDOW_TEXT, FILE_END_TEXT, VIEW_POPUP_TEXT, END_TEXT, HELP_TEXT}));

    // Menu 129: File with Statview's print items, View, Operation with the
    // fibre memory and the solid items, then the window
    // popup 133 as the right button shows it, then Windows and Help.
    const std::vector<std::string> print = {
        "57607 &Print...\tCtrl+P | &Print...\tCtrl+P",
        "57609 Print Pre&view | Print Pre&view",
    };
    const std::vector<std::string> operation = {
        "32838 Input memory of fiber numbers | Input memory of fiber numbers",
        "32841 Memory crear of fiber numbers | Memory crear of fiber numbers",
        "----",
        "32853 高精度ソリッド描画区間設定 | Divisions of Precise Solid Drawing",
        "32855 ファイバー断面内鉄筋描画 | Bars in Fibre Sections",
        "end",
    };
    const std::vector<std::string> popup = menu_text(menu_133());
    EXPECT_EQ(menu_text(menu_129()),
              lines_of({FILE_POPUP_TEXT, NEW_WINDOW_TEXT, print, FILE_END_TEXT, VIEW_POPUP_TEXT, END_TEXT,
                        OPERATION_TEXT, operation, popup, WINDOWS_TEXT, ARRANGE_TEXT, END_TEXT, HELP_TEXT}));

    // The window popup opens with its title and Properties of Window and
    // closes with Comments of Graph and the colour file.
    const std::vector<std::string> popup_end = {
        "32836 Comments of Graph | Comments of Graph",
        "32920 OpenGL用描画データ出力 | Write OpenGL Drawing Data...",
        "32918 OpenGL用描画データ入力 | Read OpenGL Drawing Data...",
        "end",
    };
    ASSERT_GT(popup.size(), WINDOW_POPUP_HEAD_TEXT.size() + popup_end.size());
    EXPECT_TRUE(std::equal(WINDOW_POPUP_HEAD_TEXT.begin(), WINDOW_POPUP_HEAD_TEXT.end(), popup.begin()));
    EXPECT_EQ(popup[2], "32776 構造画面 | Structure Window");
    EXPECT_TRUE(std::equal(popup_end.begin(), popup_end.end(), popup.end() - std::ptrdiff_t(popup_end.size())));
    // The English form reaches every command the Japanese form has: no
    // item of either menu is without its English caption.
    for (const std::vector<std::string>& menu : {menu_text(menu_128()), menu_text(menu_129())})
        for (const std::string& line : menu) EXPECT_EQ(line.find("| (none)"), std::string::npos) << line;
}

TEST(StatviewResources, ToolbarAndPromptsOfEveryCommand)
{
    const std::vector<int> toolbar = {
        32829, 57607, 0, 32787, 32788, 32820, 0, 32821, 32823, 0, 32826, 57651, 57650, 0,
        32809, 32810, 32807, 32808, 32838, 32841, 0, 32845, 32852, 32851, 32850, 32849, 32846, 32854, 32855, 32856,
    };
    EXPECT_EQ(std::vector<int>(toolbar_128().begin(), toolbar_128().end()), toolbar);
    // Every command of the toolbar but the standard ones has its prompt, and
    // so has the spreadsheet output of the window popup.
    std::vector<int> prompted;
    for (const ui::CommandText& t : prompts()) prompted.push_back(t.id);
    std::sort(prompted.begin(), prompted.end());
    std::vector<int> expected = {32863};
    for (int id : toolbar)
        if (id != 0 && id != ui::ID_FILE_PRINT && id != ui::ID_WINDOW_TILE_HORZ && id != ui::ID_WINDOW_CASCADE)
            expected.push_back(id);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(prompted, expected);
}

}  // namespace
