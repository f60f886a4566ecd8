// Statsolve's frame of its own tables: every toolbar button shows a picture
// of its own, in the order of toolbar 128; the menus are sound; the popup
// menu 133 offers the windows a view can become; in English the frame and
// the forms carry no Japanese caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/tests/logic/menu_text.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/japanese_text.h"
#include "platform/ui/tests/toolbar_pictures.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/app/ui/dialogs/about_dialog.h"
#include "statsolve/app/ui/dialogs/control_panel.h"
#include "statsolve/app/ui/analysis_host.h"
#include "statsolve/app/ui/resources.h"

namespace {

using namespace statsolve::app;

TEST(StatsolveResources, EveryToolbarButtonHasItsOwnPicture)
{
    ui::MainFrame frame(frame_spec());
    ui_test::expect_distinct_toolbar_pictures(frame, toolbar_128(), toolbar_icons());
}

TEST(StatsolveResources, ToolbarAndMenusAsTheProgramOffersThem)
{
    const std::vector<int> buttons = {ID_CONTROL_PANEL,     ui::ID_FILE_NEW,       ID_START_ANALYSIS,
                                      ID_STOP_ANALYSIS,     ID_RESUME_ANALYSIS,    ID_FINISH_PROCESSING,
                                      ID_MAGNIFICATION,     ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE,
                                      ID_TOGGLE_SOLID,      ID_MIDCOURSE_EIGEN,    ui::ID_APP_ABOUT};
    std::vector<int> shown;
    for (int id : toolbar_128())
        if (id != 0) shown.push_back(id);
    EXPECT_EQ(shown, buttons);
    for (auto menu : {menu_128(), menu_129(), menu_133()}) EXPECT_EQ(ui::check_menu(menu), "");

    std::vector<int> popup;
    for (const ui::MenuLine& l : ui::first_popup(menu_133()))
        if (l.kind == ui::MenuKind::item) popup.push_back(l.id);
    EXPECT_EQ(popup, (std::vector<int>{ID_WINDOW_PROPERTIES, ID_STRUCTURE_WINDOW, ID_LOAD_DISPLACEMENT_WINDOW,
                                       ID_NODE_DISPLACEMENT_WAVE, ID_CONTROL_PANEL}));
    // The colour-file commands come from no menu or button of this program.
    for (auto menu : {menu_128(), menu_129(), menu_133()})
        for (const ui::MenuLine& l : menu) {
            EXPECT_NE(l.id, ID_LOAD_GL_COLOURS);
            EXPECT_NE(l.id, ID_SAVE_GL_COLOURS);
        }
}

// Menus 128 and 129 as the program assembles them from the kit's pieces
// (appkit/logic/resource_tables.h) and its own lines: every line in its
// place, with both languages' captions, by the numbers the program gives.
TEST(StatsolveResources, Menus128And129HoldEveryLineInItsPlace)
{
    using namespace appkit::test;
    const std::vector<std::string> control_panel = {"32791 制御パネル | Control Panel", "end"};
    EXPECT_EQ(menu_text(menu_128()), lines_of({FILE_POPUP_TEXT, FILE_NEW_TEXT, SEPARATOR_TEXT, FILE_END_TEXT,
                                               VIEW_POPUP_TEXT, control_panel, HELP_TEXT}));

    // Menu 129: File, View, the program's Window popup with the kit's
    // arrangements, the analysis commands, Help.
    const std::vector<std::string> window = {
        "end",
        "popup ｳｨﾝﾄﾞｳ(&W) | &Window",
        "32780 ﾌﾟﾛﾊﾟﾃｨ | Properties of Window",
        "32776 解析画面 | Structure Window",
        "popup 荷重と変位 | Load and Displacement",
        "32789 荷重と変位の関係 | Load and Displacement",
        "32793 節点における変位 | Displacement wave of node",
        "end",
        "32791 制御画面 | Control Window",
        "----",
    };
    const std::vector<std::string> operation = {
        "end",
        "popup 操作 | &Operation",
        "32777 静的解析開始 | Start Static Analysis",
        "32778 計算停止 | Stop Calculation",
        "32779 再開 | Resume Calculation",
        "32795 解析途中の固有値解析 | Eigenvalue Analysis in Mid-course",
        "32790 終了処理 | Finish Calculation",
        "end",
    };
    EXPECT_EQ(menu_text(menu_129()),
              lines_of({FILE_POPUP_TEXT, FILE_NEW_TEXT, SEPARATOR_TEXT, PRINT_TEXT, SEPARATOR_TEXT, FILE_END_TEXT,
                        VIEW_POPUP_TEXT, window, ARRANGE_TEXT, operation, HELP_TEXT}));
}

TEST(StatsolveResources, StartPromptAsTheStringTableGivesIt)
{
    int found = 0;
    for (const ui::CommandText& t : prompts()) {
        if (t.id != ID_START_ANALYSIS) continue;
        ++found;
        EXPECT_STREQ(t.japanese, "静的解析を始める（最初はここから始める）\n静的解析の開始");
    }
    EXPECT_EQ(found, 1);
}

struct English : testing::Test {
    void SetUp() override
    {
        before = ui::language();
        ui::set_language(ui::Language::english);
    }
    void TearDown() override { ui::set_language(before); }
    ui::Language before = ui::Language::english;
};

TEST_F(English, FrameToolTipsAndFormsHaveNoJapaneseCaption)
{
    std::vector<std::string> japanese;
    const auto note = [&japanese](const std::string& where, std::vector<std::string> texts) {
        for (std::string& t : texts) japanese.push_back(where + ": " + t);
    };
    ui::MainFrame frame(frame_spec());
    frame.set_view_factory([] { return new ui::View; });
    frame.add_child(new ui::View);
    note("frame", ui_test::japanese_texts(frame));
    for (const ui::CommandText& t : prompts())
        if (ui_test::contains_japanese(ui::pick(t.japanese, t.english)))
            japanese.push_back("prompt " + std::to_string(t.id));

    ControlPanel panel(PanelFields{}, nullptr);
    note("panel 139", ui_test::japanese_texts(panel));
    note("dialog 233", ui_test::japanese_texts(*thread_dialog(4)));
    for (int resource : {232, 234}) note("dialog " + std::to_string(resource), ui_test::japanese_texts(*run_dialog(resource, 0)));
    note("dialog 158", ui_test::japanese_texts(*appkit::finish_dialog()));
    AboutDialog about;
    note("about", ui_test::japanese_texts(about));
    for (const std::string& t : japanese) ADD_FAILURE() << "Japanese caption in the English build: " << t;
}

}  // namespace
