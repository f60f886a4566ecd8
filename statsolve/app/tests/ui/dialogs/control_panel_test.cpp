// The control panel 139: its data set hands the method and interval over
// and names the method in its title; OK applies and hides it, Cancel only
// hides it; the load number reads "%8d".
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/app/ui/dialogs/control_panel.h"

namespace {

using namespace statsolve::app;

struct Panel : testing::Test {
    void SetUp() override
    {
        before = ui::language();
        ui::set_language(ui::Language::japanese);
    }
    void TearDown() override { ui::set_language(before); }
    ui::Language before = ui::Language::english;
};

TEST_F(Panel, DataSetTakesTheMethodAndNamesItInTheTitle)
{
    std::vector<PanelFields> taken;
    PanelFields start;
    start.max_load_number = 170.0f;
    start.drawing_interval = 10;
    start.analysis_method = 2;
    ControlPanel panel(start, [&taken](const PanelFields& f) {
        taken.push_back(f);
        return true;
    });
    panel.create(nullptr);
    EXPECT_EQ(panel.text(1023), "弾塑性解析");
    EXPECT_EQ(panel.text(1008), "170");
    panel.press(1007);   // the fifth method: linear buckling
    panel.press(1020);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].analysis_method, 4);
    EXPECT_EQ(taken[0].drawing_interval, 10);
    EXPECT_EQ(panel.text(1012), "data ok");
    EXPECT_EQ(panel.text(1023), "固有値解析");
    panel.destroy();
}

TEST_F(Panel, RefusedDataSetKeepsWhatTheAnalysisUses)
{
    PanelFields start;
    start.analysis_method = 0;
    ControlPanel panel(start, [](const PanelFields&) { return false; });
    panel.create(nullptr);
    panel.press(1005);
    panel.press(1020);
    EXPECT_EQ(panel.fields().analysis_method, 0);
    EXPECT_EQ(panel.checked(1002), 1);
    EXPECT_EQ(panel.text(1012), "現在計算中です。このコマンドは無視します。");
    panel.destroy();
}

TEST_F(Panel, OkAppliesAndHidesCancelOnlyHides)
{
    int data_sets = 0;
    ControlPanel panel(PanelFields{}, [&data_sets](const PanelFields&) { return ++data_sets, true; });
    panel.reveal();
    EXPECT_TRUE(panel.isVisible());
    panel.press(1004);
    panel.press(ui::IDCANCEL);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(data_sets, 0);
    EXPECT_TRUE(panel.is_open());

    panel.reveal();
    EXPECT_TRUE(panel.isVisible());
    panel.press(1004);
    panel.press(ui::IDOK);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(data_sets, 1);
    EXPECT_EQ(panel.fields().analysis_method, 1);

    panel.show_load_number(42);
    EXPECT_EQ(panel.text(1009), "      42");
    panel.destroy();
}

}  // namespace
