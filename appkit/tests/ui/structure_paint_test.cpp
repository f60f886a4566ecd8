// The wireframe painted into a bitmap through the device context: members
// at the pixels the projection gives (an eye far out on +Y, scale 0.3: a
// parallel view of 0.3 pixels per unit about the window centre), and after
// a drag where the turn or rotation puts them.
#include <cmath>

#include <gtest/gtest.h>

#include "appkit/logic/result_registry.h"
#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/structure_mouse.h"
#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"
#include "appkit/ui/print_picture.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;

constexpr ui::Colour WHITE = ui::rgb(255, 255, 255), BACKGROUND = ui::rgb(20, 20, 22);

struct Window {
    dyn::disp::DisplayModel model = test::l_frame();
    dyn::disp::ViewParameters view = opening_view({0.0f, 1e6f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.3f);
    DisplaySnapshot step;
    PresentationSettings settings;
    ui::Bitmap paint()
    {
        const StructureScene scene{model, view, 400, 300, step, settings, {}, {1, 1, 1}, {}};
        return picture_of(400, 300, [&scene](Canvas& c) { PaintStructureWindowBuffered(c, scene); });
    }
    void drag(unsigned keys, int x0, int x1)
    {
        StructureDrag d;
        ASSERT_TRUE(begin_structure_drag(d, KIND_STRUCTURE, false, keys, x0, 100));
        ASSERT_TRUE(drag_structure(d, view, x1, 100, 0.3f, {0, 0, 0}));
    }
};

// A member line passes within a pixel of (x, y).
bool white_near(const ui::Bitmap& b, double x, double y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (b.pixel(int(x) + dx, int(y) + dy) == WHITE) return true;
    return false;
}

TEST(StructurePaint, MembersWhereTheProjectionPutsThem)
{
    Window w;
    const ui::Bitmap b = w.paint();
    EXPECT_EQ(b.pixel(100, 100), BACKGROUND);
    EXPECT_TRUE(white_near(b, 200, 100));    // the column, 300 x 0.3 = 90 up from the centre
    EXPECT_TRUE(white_near(b, 200, 61));
    EXPECT_FALSE(white_near(b, 200, 55));
    EXPECT_TRUE(white_near(b, 275, 150));    // the beam, 500 x 0.3 = 150 to the right
    EXPECT_TRUE(white_near(b, 349, 150));
    EXPECT_FALSE(white_near(b, 355, 150));
}

TEST(StructurePaint, ATurnAndARotationMoveTheMembers)
{
    {
        // Ctrl drag 50 pixels right: 1 rad about the vertical; the beam shortens to 150 cos 1.
        Window w;
        w.drag(MOUSE_CONTROL, 100, 150);
        const ui::Bitmap b = w.paint();
        const double end = 150.0 * std::cos(1.0);   // 81
        const bool right = white_near(b, 200 + end - 3, 150), left = white_near(b, 200 - end + 3, 150);
        EXPECT_TRUE(right != left);
        EXPECT_FALSE(white_near(b, 200 + end + 5, 150));
        EXPECT_FALSE(white_near(b, 200 - end - 5, 150));
        EXPECT_TRUE(white_near(b, 200, 100));   // the column stands as it stood
    }
    {
        // Shift drag 40 pixels left: the picture turns 0.4 rad about the centre.
        Window w;
        w.drag(MOUSE_SHIFT, 300, 260);
        const ui::Bitmap b = w.paint();
        const double s = std::sin(0.4), c = std::cos(0.4);
        const double half = 45.0;   // half the column's 90 pixels
        const bool one = white_near(b, 200 + half * s, 150 - half * c);
        const bool other = white_near(b, 200 - half * s, 150 - half * c);
        EXPECT_TRUE(one != other);
        EXPECT_FALSE(white_near(b, 200, 150 - half));
        // The beam turns with it: its end 150 away at the same angle below or above the centre line.
        EXPECT_TRUE(white_near(b, 200 + 140.0 * c, 150 + 140.0 * s) || white_near(b, 200 + 140.0 * c, 150 - 140.0 * s));
    }
}

}  // namespace
