// The structure pictures through Statview's own frame, views and command
// tables: the pushover's frame moving from load step to load step on the
// screen, its printed page as a bitmap and as a PDF file, and the buckling
// column's mode window swinging with the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <QImage>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
using statview_test::let_it_load;
using Pushover = statview_test::PushoverProgram;
using Buckling = statview_test::BucklingProgram;

const ui::Colour MEMBER_BLUE = ui::rgb(0, 0, 250);

int count_of(const QImage& image, ui::Colour colour)
{
    const QRgb rgb = QRgb(ui::red_of(colour) << 16 | ui::green_of(colour) << 8 | ui::blue_of(colour));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xffffffu) == rgb;
    return n;
}

// The node with the largest z, the top of the frame.
int top_node(const Program& p)
{
    const auto& m = p.model.model;
    int top = 1;
    for (int k = 2; k <= m.node_count; ++k)
        if (m.node_xyz(3, k) > m.node_xyz(3, top)) top = k;
    return top;
}

TEST_F(Pushover, FrameMovesWithTheLoadStepAndPrintsOnItsPage)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    v->resize(480, 360);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    const int steps = v->loaded_steps;
    ASSERT_GT(steps, 2);
    const std::size_t top = 2 * std::size_t(top_node(program) - 1);

    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    ASSERT_EQ(program.clock.current_step, 1);
    const QImage first = v->backing().copy();
    const float x_first = program.structure.xy[top];
    for (int k = 1; k < steps; ++k) frame->run_command(ID_STEP_FORWARD);
    ASSERT_EQ(program.clock.current_step, steps);
    const QImage last = v->backing().copy();
    const float x_last = program.structure.xy[top];

    // White with the frame in Statview's member blue at both steps, the top
    // pushed visibly sideways between them.
    EXPECT_EQ(first.pixel(2, first.height() - 3) & 0xffffff, 0xffffffu);
    EXPECT_GT(count_of(first, MEMBER_BLUE), 100);
    EXPECT_GT(count_of(last, MEMBER_BLUE), 100);
    EXPECT_GT(std::fabs(x_last - x_first), 10.0f) << x_first << " -> " << x_last;
    int changed = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) changed += first.pixel(x, y) != last.pixel(x, y);
    EXPECT_GT(changed, 100);

    // The page: its furniture and the picture in black on white.
    ui::PrintableView doc(*v);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 840, 1188);
    int dark = 0, coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const ui::Colour c = page.pixel(x, y);
            dark += ui::red_of(c) + ui::green_of(c) + ui::blue_of(c) < 200;
            coloured += ui::blue_of(c) > ui::red_of(c) + 60;
        }
    EXPECT_GT(dark, 2000);
    EXPECT_EQ(coloured, 0);   // black and white printing

    // And as a PDF file.
    const testkit::TempDir dir(testkit::reachable_base(), "structure-pdf");
    const std::string pdf = (dir.path() / "page.pdf").string();
    EXPECT_EQ(ui::print_to_pdf(doc, pdf), 1);
    const std::string bytes = testkit::read_file(pdf);
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(Buckling, ModeWindowSwingsWithTheClock)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    v->resize(400, 400);
    script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });   // mode 1
    ASSERT_TRUE(frame->run_command(ID_BUCKLING_MODE_WINDOW));
    ASSERT_EQ(v->subkind(), SUB_BUCKLING_MODE);
    ASSERT_GE(program.store.mode_shape.size(), 3u * std::size_t(program.model.model.node_count));
    EXPECT_TRUE(script.messages().empty());
    program.info.magnification.mode = 50.0f;
    // The node the mode moves most (a pinned column's ends stay).
    const std::vector<float>& shape = program.store.mode_shape;
    std::size_t most = 0;
    for (std::size_t k = 0; 3 * k + 2 < shape.size(); ++k)
        if (std::hypot(shape[3 * k], shape[3 * k + 1]) > std::hypot(shape[3 * most], shape[3 * most + 1])) most = k;
    const std::size_t top = 2 * most;

    // The picture at the clock's time t: the top node's window x.
    program.clock.mode = dynview::CLOCK_TIME;
    program.clock.current_step = 1;
    auto at = [&](double t) {
        program.clock.current_time = float(t);
        v->on_step_changed(v->slot());
        return std::array<float, 2>{program.structure.xy[top], program.structure.xy[top + 1]};
    };
    const double quarter = 5.0 * std::numbers::pi;   // sin(0.1 t) = 1
    const auto rest = at(0.0), out = at(quarter), back = at(3.0 * quarter);
    const QImage image = v->backing().copy();
    EXPECT_EQ(image.pixel(2, 2) & 0xffffff, 0xdcdcf0u);   // (220, 220, 240)
    EXPECT_GT(count_of(image, MEMBER_BLUE), 50);
    const float dx = out[0] - rest[0], dy = out[1] - rest[1];
    EXPECT_GT(std::hypot(dx, dy), 5.0f);
    // Half a period on, the mode stands mirrored about the rest.
    EXPECT_NEAR(back[0] - rest[0], -dx, 0.5f);
    EXPECT_NEAR(back[1] - rest[1], -dy, 0.5f);

    // Printed: the mode's page.
    ui::PrintableView doc(*v);
    EXPECT_GT(statview_test::dark_pixels(ui::print_to_bitmap(doc, 840, 1188)), 1000);
}

}  // namespace
