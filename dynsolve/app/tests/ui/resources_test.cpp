// Dynsolve's menus 128 and 129 as the program assembles them from the
// kit's pieces (appkit/logic/resource_tables.h) and its own lines: every
// line in its place, with both languages' captions, by the numbers the
// program gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/tests/logic/menu_text.h"
#include "dynsolve/app/ui/resources.h"

namespace {

using namespace appkit::test;
using namespace dyn::app;

TEST(DynsolveResources, Menus128And129HoldEveryLineInItsPlace)
{
    const std::vector<std::string> control_panel = {"32787 Control Panel | Control Panel", "end"};
    EXPECT_EQ(menu_text(menu_128()), lines_of({FILE_POPUP_TEXT, FILE_NEW_TEXT, SEPARATOR_TEXT, FILE_END_TEXT,
                                               VIEW_POPUP_TEXT, control_panel, HELP_TEXT}));

    // Menu 129: File with the program's New, View with its control panel,
    // the analysis commands, then the lines of the window popup 133 that the
    // right button shows, then Help.
    const std::vector<std::string> file_new = {"32784 新規作成(&N)\tCtrl+N | &New\tCtrl+N", "----"};
    const std::vector<std::string> view_and_operation = {
        "32787 Control Panael | Control Panael",
        "end",
        "popup 操作 | &Operation",
        "32771 動的解析開始 | Start Dynamic Analysis",
        "32779 計算停止 | Stop Calculation",
        "32781 計算再開 | Resume Calculation",
        "32792 途中固有値解析 | Eigenvalue Analysis in Mid-course",
        "32782 計算終了処理 | Finish Calculation",
        "32794 アクティブ制御の制限条件の設定 | Limits of Active Control...",
        "32796 セミアクティブ免震の情報更新 | Update of Semi-active Isolation...",
        "end",
    };
    const std::vector<std::string> popup = menu_text(menu_133());
    ASSERT_FALSE(popup.empty());
    EXPECT_EQ(popup.front(), "popup Window | Window");
    // In the menu bar the same lines stand under a caption of each language.
    std::vector<std::string> window = popup;
    window.front() = "popup ｳｨﾝﾄﾞｳ(&W) | &Window";
    EXPECT_EQ(menu_text(menu_129()), lines_of({FILE_POPUP_TEXT, file_new, PRINT_TEXT, SEPARATOR_TEXT, FILE_END_TEXT,
                                               VIEW_POPUP_TEXT, view_and_operation, window, HELP_TEXT}));
}

}  // namespace
