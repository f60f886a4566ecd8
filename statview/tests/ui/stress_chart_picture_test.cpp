// The member stress window through Statview's own frame and commands: the
// chart of two stacked columns of the pushover at the clock's load step on
// the screen and on its printed page.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/stress_chart_picture.h"

namespace {

using namespace statview;
using statview_test::let_it_load;
using Pushover = statview_test::PushoverProgram;

int count_of(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xffffffu) == colour;
    return n;
}

TEST_F(Pushover, StressChartShowsTheChainAtTheLoadStepAndPrints)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    // The member results, through the window's properties.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.store.spring_loaded);

    // Columns 1 (nodes 1-3) and 3 (nodes 3-5) stand one on the other.
    CDynviewView* w = open_new_window(program);
    ASSERT_TRUE(w->take_slot(KIND_MEMBER_STRESS_CHART));
    w->loaded_steps = v->loaded_steps;
    w->resize(480, 360);
    auto content = std::make_unique<MemberStressChart>(program, *w, std::vector<int>{1, 3});
    const dynview::MemberChain chain = content->chain();
    w->set_content(std::move(content));
    ASSERT_EQ(chain.count, 2);
    EXPECT_EQ(chain.directions[0], 1);
    EXPECT_EQ(chain.directions[1], 1);

    frame->activate(v);
    for (int k = 0; k < v->loaded_steps; ++k) frame->run_command(ID_STEP_FORWARD);
    const QImage image = w->backing().copy();
    EXPECT_GT(count_of(image, 0x0a1e78u), image.width() * image.height() / 2);   // (10, 30, 120)
    EXPECT_GT(count_of(image, 0xffffffu), 200);                                 // axes and N/Np
    EXPECT_GT(count_of(image, 0xff0000u) + count_of(image, 0xffff00u), 20);     // curves, texts

    ui::PrintableView doc(*w);
    EXPECT_GT(statview_test::dark_pixels(ui::print_to_bitmap(doc, 840, 1188)), 2000);
}

}  // namespace
