// The model windows painted into a bitmap through the device context:
// members and grid nodes at the pixels the plane and perspective mappings
// give, the background around them.
#include <gtest/gtest.h>

#include "appkit/ui/print_picture.h"
#include "modelwork/drawing/tests/logic/small_frame.h"
#include "modelwork/drawing/window_drawing.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw;

constexpr ui::Colour MEMBER_BLUE = ui::rgb(0, 0, 200), BACKGROUND = ui::rgb(230, 230, 180),
                     GRID_NODE_GREY = ui::rgb(100, 100, 100);

struct Window {
    ModelStore store = test::small_frame();
    ModelView view;
    DisplaySettings display;
    std::string title;
    ui::Bitmap paint()
    {
        return appkit::picture_of(400, 300, [this](appkit::Canvas& c) {
            title = paint_model_window(c, {store, view, display, 400, 300, false});
        });
    }
};

bool near_colour(const ui::Bitmap& b, int x, int y, ui::Colour colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (b.pixel(x + dx, y + dy) == colour) return true;
    return false;
}

TEST(ModelPicture, PlanMembersAndGridNodes)
{
    // Storey 2 at 20 pixels a unit about (3, 2.5): (0, 0) at (140, 200), (6, 5) at (260, 100).
    Window w;
    w.view.ViewKind = 1, w.view.PlaneMode = 1, w.view.PlaneIndex = 2;
    w.view.DrawScale = 20.0f, w.view.DrawCentre = {3.0f, 2.5f};
    w.view.ShowGridNodes = 1;
    w.display.GridDefined = 1;
    w.store.member_array[0].element = 0;   // the column's end-on square at its full 50 units would cover the corner
    const ui::Bitmap b = w.paint();
    EXPECT_EQ(b.pixel(30, 280), BACKGROUND);
    EXPECT_TRUE(near_colour(b, 200, 200, MEMBER_BLUE));   // X beam on Y1, mid-span
    EXPECT_TRUE(near_colour(b, 200, 100, MEMBER_BLUE));   // X beam on Y2
    EXPECT_TRUE(near_colour(b, 140, 150, MEMBER_BLUE));   // Y beam on X1
    EXPECT_EQ(b.pixel(200, 150), BACKGROUND);              // inside the bay
    // The grid node at (6, 0): a diamond of half size 5 about (260, 200).
    EXPECT_TRUE(near_colour(b, 265, 200, GRID_NODE_GREY) || near_colour(b, 260, 205, GRID_NODE_GREY));
}

TEST(ModelPicture, ElevationAndPerspectiveDrawTheFrame)
{
    Window w;
    w.view.ViewKind = 3;   // X elevation, (y, z) at 20 pixels about (2.5, 1.75)
    w.view.DrawScale = 20.0f, w.view.DrawCentre = {2.5f, 1.75f};
    ui::Bitmap b = w.paint();
    EXPECT_TRUE(near_colour(b, 200, 115, MEMBER_BLUE));   // Y beam at z 3.5, y 2.5
    EXPECT_TRUE(near_colour(b, 150, 150, MEMBER_BLUE));   // column at y 0
    EXPECT_EQ(b.pixel(200, 150), BACKGROUND);
    EXPECT_EQ(w.title, " " + std::string("  立面軸組図（Ｘ面）"));

    // The perspective from far out on +y at scale 20 about (3, 0, 1.75):
    // almost the parallel view, x = 200 - 20 (X - 3), y = 150 - 20 (Z - 1.75).
    w.view = ModelView{};
    w.view.PerspectiveScale = 20.0f;
    w.view.RotationCentre = {3.0f, 0.0f, 1.75f};
    w.display.ViewEye = {0.0f, 1e6f, 0.0f};
    b = w.paint();
    EXPECT_TRUE(near_colour(b, 200, 115, MEMBER_BLUE));   // the X beam at z 3.5
    EXPECT_TRUE(near_colour(b, 259, 150, MEMBER_BLUE));   // the column at x 0
    EXPECT_EQ(b.pixel(200, 150), BACKGROUND);
}

}  // namespace
