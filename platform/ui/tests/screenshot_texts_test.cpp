// platform/ui/tests/screenshot_texts_test.cpp
// The screenshot mode's check of a window's texts: labels of a view that
// overlap or are cut by its edge, and a field too narrow for its value,
// are faults; a window whose texts stand apart has none.
#include "platform/ui/screenshot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "platform/ui/text_log.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

struct Kept : testing::Test {
    void SetUp() override { ui::text_log::start(); }
    void TearDown() override { ui::text_log::stop(); }
};

// A view that writes the labels it is given at their places.
class Labels : public ui::View {
public:
    struct Label {
        int x, y;
        const char* text;
    };
    explicit Labels(std::vector<Label> labels) : labels_(std::move(labels)) {}
    void on_draw(ui::DC& dc) override
    {
        dc.fill_rect({0, 0, 300, 200}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
        dc.set_bk_mode(ui::TRANSPARENT);
        for (const Label& l : labels_) dc.text_out(l.x, l.y, l.text);
        ++draws;
    }
    int draws = 0;

private:
    std::vector<Label> labels_;
};

std::vector<std::string> faults_of(std::vector<Labels::Label> labels, bool narrow_field = false)
{
    QWidget window;
    window.resize(300, 200);
    auto* v = new Labels(std::move(labels));
    v->setParent(&window);
    v->setGeometry(0, 0, 300, 160);
    if (narrow_field) {
        auto* e = new QLineEdit(QStringLiteral("0.000316228"), &window);
        e->setGeometry(0, 165, 30, 30);
    }
    window.show();
    EXPECT_TRUE(ui_test::pump_until([&] { return v->draws > 0; }));
    return ui::screenshot::text_faults(&window);
}

TEST_F(Kept, OverlapsCutsAndNarrowFieldsAreFaults)
{
    // Three labels apart, one of them a blank's width from the next.
    EXPECT_TRUE(faults_of({{10, 10, "10.0"}, {80, 10, "20.0"}, {10, 60, "-0.5"}}).empty());
    // Two run together ("95100"), one past the right edge, one past the top.
    const std::vector<std::string> f = faults_of({{10, 10, "95"}, {22, 10, "100"}, {280, 60, "105"}, {100, -6, "0.5"}});
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NE(f[0].find("\"95\""), std::string::npos);
    EXPECT_NE(f[0].find("overlap"), std::string::npos);
    EXPECT_NE(f[1].find("\"105\""), std::string::npos);
    EXPECT_NE(f[1].find("leaves"), std::string::npos);
    EXPECT_NE(f[2].find("\"0.5\""), std::string::npos);
    // A field narrower than the value it shows.
    const std::vector<std::string> narrow = faults_of({{10, 10, "10.0"}}, true);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_NE(narrow[0].find("field \"0.000316228\""), std::string::npos);
}

}  // namespace
