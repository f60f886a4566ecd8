// platform/ui/tests/icons_test.cpp
// The layer's button pictures: every one drawn, no two alike at the sizes
// a toolbar uses, and the frame's toolbar showing the program's picture
// before the standard one.
#include "platform/ui/icons.h"

#include <vector>

#include <QAction>
#include <gtest/gtest.h>

#include "platform/ui/frame.h"
#include "platform/ui/tests/toolbar_pictures.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// Pixels of the picture that are not transparent.
int inked(const QImage& img)
{
    int n = 0;
    // Alpha above zero counts as one, so faint antialiased edge pixels are counted as fully as
    // opaque ones.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

TEST(Icons, EveryPictureIsDrawnAndNoTwoAreAlike)
{
    for (int size : {16, 22}) {
        // Started afresh for each size, so pictures are compared only with others of the same
        // size; images of different sizes would differ trivially.
        std::vector<QImage> all;
        // Walks the enum by value from 1 up to but not including count_, so an icon inserted
        // before count_ is tested without a change here.
        for (int i = 1; i < static_cast<int>(ui::Icon::count_); ++i) {
            const QImage img = ui::icon_image(static_cast<ui::Icon>(i), size);
            ASSERT_EQ(img.size(), QSize(size, size)) << i;
            // Something drawn, and not a filled square.
            EXPECT_GT(inked(img), size * size / 8) << i;
            // The bounds scale with the area: at 16 px a picture needs 33 to 255 inked pixels, at
            // 22 px 61 to 483, as 484 / 8 rounds down to 60.
            EXPECT_LT(inked(img), size * size) << i;
            // Each pair is compared once, against earlier pictures only. Index j holds icon j + 1
            // because the walk began at 1.
            for (std::size_t j = 0; j < all.size(); ++j)
                EXPECT_NE(all[j], img) << "icons " << j + 1 << " and " << i << " at " << size << " px";
            // Added after the comparison, or the picture would be compared with itself and fail.
            all.push_back(img);
        }
    }
    EXPECT_TRUE(ui::icon_image(ui::Icon::none).isNull());
    EXPECT_TRUE(ui::icon_of(ui::Icon::none).isNull());
}

TEST(Icons, StandardCommandsHaveTheirPictures)
{
    const struct {
        int id;
        ui::Icon icon;
    } table[] = {
        {ui::ID_FILE_NEW, ui::Icon::new_file},         {ui::ID_FILE_OPEN, ui::Icon::open_file},
        {ui::ID_FILE_SAVE, ui::Icon::save_file},       {ui::ID_FILE_PRINT, ui::Icon::print},
        {ui::ID_FILE_PRINT_PREVIEW, ui::Icon::print_preview}, {ui::ID_FILE_PRINT_SETUP, ui::Icon::print_setup},
        {ui::ID_WINDOW_TILE_HORZ, ui::Icon::tile},     {ui::ID_WINDOW_CASCADE, ui::Icon::cascade},
        {ui::ID_APP_ABOUT, ui::Icon::about},           {ui::ID_APP_EXIT, ui::Icon::exit},
        {32771, ui::Icon::none},
    };
    for (const auto& t : table) EXPECT_EQ(ui::standard_icon(t.id), t.icon) << t.id;
    // A program's table names the picture before the standard one.
    const ui::CommandIcon own[] = {{ui::ID_FILE_NEW, ui::Icon::new_window}};
    // The standard picture for this id is new_file, so getting new_window shows that the program's
    // entry won.
    EXPECT_EQ(ui::icon_for(own, ui::ID_FILE_NEW), ui::Icon::new_window);
    // This id has no entry in own, so the lookup falls back to the standard picture.
    EXPECT_EQ(ui::icon_for(own, ui::ID_FILE_OPEN), ui::Icon::open_file);
}

TEST(Icons, ToolbarButtonsShowThePicturesOfTheirCommands)
{
    static const int toolbar[] = {ui::ID_FILE_NEW, ui::ID_FILE_OPEN, ui::ID_FILE_SAVE, 0, ui::ID_FILE_PRINT,
                                  ui::ID_FILE_PRINT_PREVIEW, 0, ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE,
                                  0, 32800, ui::ID_APP_ABOUT};
    // Gives command 32800 its picture through the program's own table.
    static const ui::CommandIcon icons[] = {{32800, ui::Icon::start}};
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = "icons";
    spec.toolbar = toolbar;
    spec.icons = icons;
    ui::MainFrame frame(spec);
    ui_test::expect_distinct_toolbar_pictures(frame, toolbar, icons);
}

}  // namespace
