// The built-up sections of the steel section dialog: "ビルドアップ断面" opens
// the dialog of the shape chosen, whose dimensions become the section's,
// named in place of the catalogue's size list; Cancel keeps the dialog as
// it was; a shape chosen afterwards goes back to the sizes.
#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

#include "modelwork/app/ui/sections/builtup_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::CDlgSteel;

TEST(BuiltUpSections, EachShapeOpensItsDialogAndTakesItsDimensions)
{
    struct Case {
        int shape;
        int resource;
        std::vector<std::pair<int, const char*>> typed;
        const char* name;
    };
    const Case cases[] = {
        {0, 262, {{1601, "30"}, {1603, "1.2"}}, "○-300.0X12.0"},
        {1, 260, {{1601, "30"}, {1602, "20"}, {1603, "0.9"}, {1604, "1.2"}}, "□-300.0X200.0X9.0X12.0"},
        {2, 259, {{1601, "40"}, {1602, "20"}, {1603, "0.8"}, {1604, "1.3"}}, "Ｈ-400.0X200.0X8.0X13.0"},
        {3, 270, {{1601, "25"}, {1602, "10"}}, "□-250.0X100.0"},
    };
    mw::secdlg::MaterialCatalogue cat;
    cat.h_shapes = {{"H-200x100x5.5x8", 20, 10, 0.55f, 0.8f}, {"H-250x125x6x9", 25, 12.5f, 0.6f, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        ui::ScriptedAsker script;
        CDlgSteel d(1, {}, 23.5f, &cat);
        d.begin_modal();
        d.set_combo_index(1053, c.shape);
        EXPECT_TRUE(d.control(1228)->isHidden());
        script.answer_dialog([&](ui::Dialog& b) {
            EXPECT_EQ(b.resource(), c.resource);
            EXPECT_EQ(b.has_control(1602), c.shape != 0);
            EXPECT_EQ(b.has_control(1604), c.shape == 1 || c.shape == 2);
            for (const auto& [id, text] : c.typed) b.set_text(id, text);
            b.press(ui::IDOK);
            return ui::IDOK;
        });
        d.press(1014);
        for (const auto& [id, text] : c.typed) EXPECT_EQ(d.text(id), text);
        EXPECT_EQ(d.text(1228), c.name);
        EXPECT_FALSE(d.control(1228)->isHidden());
        EXPECT_TRUE(d.control(1054)->isHidden());
        // A cancelled built-up dialog changes nothing.
        script.answer_dialog([](ui::Dialog& b) {
            b.set_text(1601, "99");
            b.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        d.press(1014);
        EXPECT_EQ(d.text(1601), c.typed.front().second);
    }
    // Back to the catalogue: the H sizes, the second one taken.
    ui::ScriptedAsker script;
    CDlgSteel d(1, {}, 23.5f, &cat);
    d.begin_modal();
    d.set_combo_index(1053, 0);
    script.answer_dialog([](ui::Dialog& b) {
        b.set_text(1601, "30");
        b.set_text(1603, "1.2");
        b.press(ui::IDOK);
        return ui::IDOK;
    });
    d.press(1014);
    d.set_combo_index(1053, 2);
    EXPECT_TRUE(d.control(1228)->isHidden());
    EXPECT_FALSE(d.control(1054)->isHidden());
    EXPECT_EQ(d.text(1601), "25");
}

}  // namespace
