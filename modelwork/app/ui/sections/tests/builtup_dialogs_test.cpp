// The built-up sections of the steel section dialog: "ビルドアップ断面" opens
// the dialog of the shape chosen, whose dimensions become the section's,
// named in place of the catalogue's size list; Cancel keeps the dialog as
// it was; a shape chosen afterwards goes back to the sizes. Each dialog
// shows its shape with the names of its dimensions.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/app/ui/sections/builtup_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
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

// Each built-up dialog shows its shape's picture, the name of its
// section's dimensions and "cm" beside every field.
std::unique_ptr<mw::secdlg::BuiltUpSection> dialog_of(int shape, const mw::secdlg::SteelDimensions& d)
{
    switch (shape) {
    case 0: return std::make_unique<mw::secdlg::CDlgBuildK>(d);
    case 1: return std::make_unique<mw::secdlg::CDlgBuildKK>(d);
    case 2: return std::make_unique<mw::secdlg::CDlgBuildH>(d);
    default: return std::make_unique<mw::secdlg::CDlgBuildKukei>(d);
    }
}

TEST(BuiltUpSections, EachShowsItsShapeAndTheNamesOfItsDimensions)
{
    using appkit::test::Drawn;
    using appkit::test::RecordingCanvas;
    struct Case {
        int shape, resource, picture;
        const char* name;
        std::vector<std::string> dimensions;
        int fields;
    };
    const Case cases[] = {
        {0, 262, 264, "○-  R × t", {"R", "t"}, 2},
        {1, 260, 268, "□-  H × B × tw × tf", {"H", "B", "tw", "tf"}, 4},
        {2, 259, 267, "Ｈ-  H × B × tw × tf", {"H", "B", "tw", "tf"}, 4},
        {3, 270, 269, "□-  H × B", {"H", "B"}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape);
        EXPECT_EQ(mw::secdlg::built_up_picture(k.shape), k.picture);
        RecordingCanvas c;
        mw::secdlg::draw_built_up_shape(c, k.shape, 160, 140);
        std::vector<std::string> names;
        for (const Drawn& d : c.of(Drawn::label)) names.push_back(d.text);
        EXPECT_EQ(names, k.dimensions);
        // The H is one outline of twelve corners; the others their plates.
        if (k.shape == 2) {
            const std::vector<Drawn> p = c.of(Drawn::polygon);
            ASSERT_EQ(p.size(), 1u);
            EXPECT_EQ(p[0].points.size(), 12u);
        }
        std::unique_ptr<mw::secdlg::BuiltUpSection> d = dialog_of(k.shape, {});
        d->begin_modal();
        EXPECT_EQ(d->resource(), k.resource);
        auto* picture = qobject_cast<QLabel*>(d->control(k.picture));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());
        std::vector<std::string> labels;
        for (QLabel* l : d->findChildren<QLabel*>()) labels.push_back(ui::from_q(l->text()).value_or(""));
        EXPECT_EQ(std::count(labels.begin(), labels.end(), std::string(k.name)), 1);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), std::string("cm")), k.fields);
    }
}

}  // namespace
