// A model window printed: one page into a PDF file through the window
// layer's printing, and the same page drawn into a bitmap where the page
// frame and the members stand at the page layout's pixels.
#include <filesystem>

#include <gtest/gtest.h>

#include "modelwork/app/ui/print_model.h"
#include "modelwork/drawing/print_page.h"
#include "modelwork/drawing/tests/logic/small_frame.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw;
namespace fs = std::filesystem;

struct Plan {
    ModelStore store = test::small_frame();
    ModelView view;
    DisplaySettings display;
    Plan()
    {
        view.ViewKind = 1, view.PlaneMode = 1, view.PlaneIndex = 2;
        view.DrawScale = 20.0f, view.DrawCentre = {3.0f, 2.5f};
        display.CaseTitle = "frame3";
    }
};

TEST(PrintModel, APlanPrintsIntoAPdfFile)
{
    Plan plan;
    ModelWindowPrint doc({plan.store, plan.view, plan.display, 400, 300, false});
    const fs::path dir = testkit::scratch();
    ui::ScriptedAsker script;
    EXPECT_EQ(ui::print_to_pdf(doc, (dir / "plan.pdf").string()), 1);
    EXPECT_TRUE(script.shown().empty());
    const std::string pdf = testkit::read_file(dir / "plan.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 1000u);
}

TEST(PrintModel, ThePageHasItsFrameAndTheDrawing)
{
    Plan plan;
    ModelWindowPrint doc({plan.store, plan.view, plan.display, 400, 300, false});
    const int width = 1200, height = 1700;
    const ui::Bitmap page = ui::print_to_bitmap(doc, width, height);
    const PageLayout p = page_layout({0, 0, width, height});
    const ui::Colour black = ui::rgb(0, 0, 0), white = ui::rgb(255, 255, 255);
    EXPECT_EQ(page.pixel((p.L + p.R) / 2, p.T), black);          // page frame
    EXPECT_EQ(page.pixel(p.L, (p.T + p.B) / 2), black);
    EXPECT_EQ(page.pixel((p.L + p.R) / 2, p.B - 2 * p.band), black);   // comment box
    EXPECT_EQ(page.pixel(5, 5), white);
    // The X beam on Y1 in the frame fitted to the page area.
    dyn::disp::DrawRect f;
    const float r = FitDrawingScale(p.area.width(), p.area.height(), 400, 300, p.area, f);
    const float s = 20.0f * r;
    const int cx = (f.left + f.right) / 2, cy = (f.top + f.bottom) / 2;
    bool blue = false;
    for (int dy = -2; dy <= 2; ++dy) blue = blue || page.pixel(cx, int(cy + 2.5f * s) + dy) == ui::rgb(0, 0, 200);
    EXPECT_TRUE(blue);
    EXPECT_EQ(page.pixel(f.left, (f.top + f.bottom) / 2), black);   // the drawing's frame
    EXPECT_EQ(print_date_today().size(), 10u);
}

}  // namespace
