// The wizard's pictures: what each sketch draws, on a recording canvas,
// and the pages that show them, the structure page's three pictures as
// its buttons and the shape page's preview of the shape clicked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <set>
#include <tuple>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/app/ui/generators/wizard_pages.h"
#include "modelwork/app/ui/generators/wizard_pictures.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

constexpr int W = 240, H = 170;

// The segments drawn, each end inside the picture.
std::vector<Drawn> lines_inside(const RecordingCanvas& c)
{
    const std::vector<Drawn> lines = c.of(Drawn::line);
    for (const Drawn& l : lines) {
        EXPECT_GE(std::min(l.x1, l.x2), 0);
        EXPECT_LT(std::max(l.x1, l.x2), W);
        EXPECT_GE(std::min(l.y1, l.y2), 0);
        EXPECT_LT(std::max(l.y1, l.y2), H);
    }
    return lines;
}

std::set<std::tuple<int, int, int, int>> segments(const std::vector<Drawn>& lines)
{
    std::set<std::tuple<int, int, int, int>> out;
    for (const Drawn& l : lines) out.insert({l.x1, l.y1, l.x2, l.y2});
    return out;
}

TEST(WizardPictures, TheStructuresAreAPortalAFrameAndARoofOnColumns)
{
    RecordingCanvas plane, solid, roof;
    draw_structure_picture(plane, StructurePicture::plane_frame, W, H);
    draw_structure_picture(solid, StructurePicture::solid_frame, W, H);
    draw_structure_picture(roof, StructurePicture::lattice_roof, W, H);
    // A plane frame of 2 bays and 3 storeys: 3 x 3 columns and 2 x 3 beams,
    // each column foot with its support mark of three strokes.
    EXPECT_EQ(lines_inside(plane).size(), 9u + 6u + 3u * 3u);
    // The frame in depth: twice the columns and beams of the plane frame
    // and the beams across, 3 x 3 of them.
    EXPECT_EQ(lines_inside(solid).size(), 18u + 12u + 9u + 6u * 3u);
    EXPECT_GT(lines_inside(roof).size(), 12u * 4u);   // 12 columns with their supports, and the roof
}

TEST(WizardPictures, EachRoofShapeHasItsOwnPreviewAndTheShellsNone)
{
    std::vector<std::set<std::tuple<int, int, int, int>>> drawn;
    for (int shape = 0; shape < mw::SHAPE_COUNT; ++shape) {
        SCOPED_TRACE(shape);
        RecordingCanvas c;
        draw_roof_shape_picture(c, shape, W, H);
        const std::vector<Drawn> lines = lines_inside(c);
        const bool shell = shape == mw::SHAPE_EP_SHELL || shape == mw::SHAPE_HP_SHELL || shape == mw::SHAPE_HP_SHELL_DIAGONAL;
        EXPECT_EQ(roof_shape_has_picture(shape), !shell);
        if (shell) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_GT(lines.size(), 40u);
        for (const auto& other : drawn) EXPECT_NE(segments(lines), other);
        drawn.push_back(segments(lines));
    }
    EXPECT_EQ(drawn.size(), 8u);
}

TEST(WizardPictures, ThePagesShowThem)
{
    SelectPage select;
    for (int id : {1250, 1251, 1252}) {
        auto* b = qobject_cast<QAbstractButton*>(select.control(id));
        ASSERT_NE(b, nullptr) << id;
        EXPECT_FALSE(b->icon().isNull()) << id;
    }
    mw::ModelStore store;
    ShapePage page(store);
    page.begin_modal();
    const int radios[mw::SHAPE_COUNT] = {1018, 1019, 1020, 1009, 1010, 1011, 1012, 1013, 1014, 1023, 1024};
    auto shown = [&page] {
        std::vector<int> ids;
        for (int k = 0; k < mw::SHAPE_COUNT; ++k)
            if (const int id = ShapePage::preview_id(k); id != 0 && !page.control(id)->isHidden()) ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(shown(), std::vector<int>{1252});   // the first shape's on opening
    for (int k = 0; k < mw::SHAPE_COUNT; ++k) {
        const int id = ShapePage::preview_id(k);
        if (id == 0) continue;
        SCOPED_TRACE(k);
        auto* l = qobject_cast<QLabel*>(page.control(id));
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->pixmap().isNull());
        page.press(radios[k]);
        EXPECT_EQ(shown(), std::vector<int>{id});
    }
    const std::vector<int> expected = {1252, 1258, 1254, 1253, 1256, 0, 0, 0, 1257, 1251, 1255};
    for (int k = 0; k < mw::SHAPE_COUNT; ++k) EXPECT_EQ(ShapePage::preview_id(k), expected[std::size_t(k)]) << k;
    page.end(ui::IDCANCEL);
}

}  // namespace
