// The structure pictures through Statview's own frame, views and command
// tables: the pushover's frame moving from load step to load step on the
// screen, its printed page as a bitmap and as a PDF file, and the buckling
// column's mode window swinging with the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QImage>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/text_log.h"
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

    ui::text_log::start();
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    ASSERT_EQ(program.clock.current_step, 1);
    const QImage first = v->backing().copy();
    const float x_first = program.structure.xy[top];
    for (int k = 1; k < steps; ++k) frame->run_command(ID_STEP_FORWARD);
    ASSERT_EQ(program.clock.current_step, steps);
    const QImage last = v->backing().copy();
    const float x_last = program.structure.xy[top];
    // The last stored step is labelled with the solver's load step, as
    // Statrun counted it in its report, and the stored step beside it.
    const std::string report = testkit::read_file(statview_test::pushover_results() / "solver.log");
    const std::size_t after = report.find(" after ");
    ASSERT_NE(after, std::string::npos) << report;
    const int solver_steps = std::stoi(report.substr(after + 7));
    ASSERT_GT(solver_steps, steps);   // more steps than it stored
    char label[80];
    std::snprintf(label, sizeof label, "Load No.: %5d (stored step %d)", solver_steps, steps);
    std::vector<std::string> drawn;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&v->backing())) drawn.push_back(e.text);
    ui::text_log::stop();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), label), drawn.end()) << label;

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

// The critical load factor of mode 1 as the buckling run wrote it: the
// first line of "mode_s", the mode number (I8) and the factor (F16.8).
double first_load_factor(const std::filesystem::path& mode_s)
{
    const std::string text = testkit::read_file(mode_s);
    return std::stod(text.substr(8, 16));
}

// The number that follows `label` in `text` (NaN without the label).
double number_after(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::stod(text.substr(at + label.size()));
}

// The buckling mode moves with the animation clock, through the commands an
// engineer uses: One forward step and Dynamic start. Its critical load
// factor stands in the status text and in the printed title, as the run
// wrote it.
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
    const double factor = first_load_factor(statview_test::buckling_results() / "mode_s.out");
    EXPECT_NEAR(factor, 252.917, 1e-3);
    EXPECT_NEAR(number_after(v->status_text(), "Load factor:"), factor, 1e-3) << v->status_text();
    program.info.magnification.mode = 50.0f;
    // The node the mode moves most (a pinned column's ends stay).
    const std::vector<float>& shape = program.store.mode_shape;
    std::size_t most = 0;
    for (std::size_t k = 0; 3 * k + 2 < shape.size(); ++k)
        if (std::hypot(shape[3 * k], shape[3 * k + 1]) > std::hypot(shape[3 * most], shape[3 * most + 1])) most = k;
    const std::size_t top = 2 * most;
    auto top_node = [&] { return std::array<float, 2>{program.structure.xy[top], program.structure.xy[top + 1]}; };

    // One forward step moves the clock by a load unit: the mode swings as
    // sin(0.1 t), out at t = 16 and mirrored at t = 47.
    ui::text_log::start();
    ASSERT_EQ(program.clock.current_step, 0);
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    const auto rest = top_node();   // t = 1: sin 0.1, nearly at rest
    for (int k = 1; k < 16; ++k) frame->run_command(ID_STEP_FORWARD);
    EXPECT_NEAR(program.clock.current_time, 16.0f, 1e-4);
    const auto out = top_node();
    for (int k = 16; k < 47; ++k) frame->run_command(ID_STEP_FORWARD);
    const auto back = top_node();
    const QImage image = v->backing().copy();
    // The clock swings the mode without a load step: no load number.
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&v->backing()))
        EXPECT_EQ(e.text.find("Load No."), std::string::npos) << e.text;
    EXPECT_EQ(image.pixel(2, 2) & 0xffffff, 0xdcdcf0u);   // (220, 220, 240)
    EXPECT_GT(count_of(image, MEMBER_BLUE), 50);
    const float dx = out[0] - rest[0], dy = out[1] - rest[1];
    EXPECT_GT(std::hypot(dx, dy), 5.0f);
    // Each displacement is sin(0.1 t) times one amplitude.
    const float amplitude_x = dx / (std::sin(1.6f) - std::sin(0.1f));
    EXPECT_NEAR(back[0] - rest[0], amplitude_x * (std::sin(4.7f) - std::sin(0.1f)), 0.5f);

    ui::text_log::stop();
    // Dynamic start runs the clock on its timer: the mode moves without a
    // step command, and the clock goes round again after a swing.
    ASSERT_TRUE(frame->run_command(ID_DYNAMIC_START));
    ASSERT_EQ(program.clock.running, 1);
    std::vector<float> seen;
    for (int k = 0; k < 3000 && seen.size() < 40; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QCoreApplication::processEvents();
        if (program.clock.current_step > 0 && (seen.empty() || top_node()[0] != seen.back()))
            seen.push_back(top_node()[0]);
    }
    frame->run_command(ID_DYNAMIC_STOP);
    EXPECT_EQ(program.clock.running, 0);
    ASSERT_GE(seen.size(), 10u);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()) - *std::min_element(seen.begin(), seen.end()), 5.0f);

    // Printed: the mode's page, titled with its number and load factor.
    ui::PrintableView doc(*v);
    EXPECT_GT(statview_test::dark_pixels(ui::print_to_bitmap(doc, 840, 1188)), 1000);
    const testkit::TempDir dir(testkit::reachable_base(), "buckling-pdf");
    const std::string pdf = (dir.path() / "mode.pdf").string();
    ASSERT_EQ(ui::print_to_pdf(doc, pdf), 1);
    if (std::system("command -v pdftotext > /dev/null") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const std::string txt = (dir.path() / "mode.txt").string();
    ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()), 0);
    const std::string page = testkit::read_file(txt);
    EXPECT_NE(page.find("Buckling mode of structure"), std::string::npos) << page;
    EXPECT_NEAR(number_after(page, "Mode No."), 1.0, 0.0) << page;
    EXPECT_NEAR(number_after(page, "Load factor:"), factor, 1e-3) << page;
}

}  // namespace
