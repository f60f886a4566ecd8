// Stress of member (32804) and Stress of member in memory (32812) through
// Statview's own frame, command table and dialogs on the pushover results:
// the window becomes the nondimensional chart of the ordered member chain,
// its curves stand where the members' results over their capacities put
// them, it prints as a page, and the refusals say why.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/text_log.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/dialogs/stress_dialogs.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/stress_chart_picture.h"

namespace {

using namespace statview;
using statview_test::let_it_load;

struct Chart : statview_test::PushoverProgram {
    // A structure window with the displacements and, through Properties of
    // Window (plastic hinges shown), the member results of every step.
    CDynviewView* load_member_results(ui::ScriptedAsker& script)
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        script.answer_dialog(let_it_load);
        EXPECT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        script.answer_dialog([](ui::Dialog& d) {
            d.press(1013);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer_dialog(let_it_load);
        EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
        EXPECT_TRUE(program.store.spring_loaded);
        return v;
    }
    // Dialog 138 answered with `members`, `count` of them taken.
    static std::function<int(ui::Dialog&)> members(int count, std::vector<int> numbers)
    {
        return [count, numbers](ui::Dialog& d) {
            auto& dlg = static_cast<dynview::CDig_prop_mem&>(d);
            dlg.count = count;
            std::copy(numbers.begin(), numbers.end(), dlg.members.begin());
            return ui::IDOK;
        };
    }
    // The capacities the structure file gives element e's sections (the
    // example leaves them out, so the model holds 1.0).
    void set_capacities(int e, float np, float myp, float mzp)
    {
        auto& m = program.model.model;
        for (std::size_t k = 1; k <= 5; ++k) {
            m.element_np(k, std::size_t(e)) = np;
            m.element_mpy(k, std::size_t(e)) = myp;
            m.element_mpz(k, std::size_t(e)) = mzp;
        }
    }
    // Value `item` (0 N, 1 My, 2 Mz) of `member`'s section slot `slot` at
    // load step `step`, as the member results hold it.
    float value(int item, int step, int member, int slot) const
    {
        const std::size_t members = std::size_t(program.model.model.member_count);
        return program.store.spring_values[std::size_t(item)]
                                          [(std::size_t(step - 1) * members + std::size_t(member - 1)) * 5 +
                                           std::size_t(slot)];
    }
};

bool colour_near(const QImage& image, int x, int y, QRgb colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        if (y + dy >= 0 && y + dy < image.height() && (image.pixel(x, y + dy) & 0xffffffu) == colour) return true;
    return false;
}

TEST_F(Chart, StressOfMemberShowsTheChainsRatiosAtTheLoadStepAndPrintsThem)
{
    ui::ScriptedAsker script;
    CDynviewView* structure = load_member_results(script);
    const int steps = structure->loaded_steps;
    ASSERT_GT(steps, 1);
    // Beam 5 (nodes 3-4), column 4 (4-6), beam 6 (5-6, run from 6 to 5);
    // 99 is no member of the model and drops out of the chain.
    set_capacities(1, 100.0f, 1.0f, 1.0f);
    set_capacities(3, 1.0f, 1.0f, 50.0f);
    CDynviewView* w = open_new_window(program);
    w->resize(640, 400);
    frame->activate(w);
    script.answer_dialog(members(4, {5, 4, 99, 6}));
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_MEMBER));
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(w->kind(), KIND_MEMBER_STRESS_CHART);
    EXPECT_EQ(ChoosePicture(w->state(), false), Picture::stress_chart);
    EXPECT_EQ(w->title(), "  Static Load History Graph of Plastic Function and Member Stress");
    EXPECT_EQ(w->status_text(), " Stress Graph of 3 Members (5 - 6)  Red: Plastic function  White: Nx/Np  "
                                "Blue: My/Myp  Yellow: Mz/Mzp");
    const auto* chart = dynamic_cast<const MemberStressChart*>(w->content());
    ASSERT_NE(chart, nullptr);
    const dynview::MemberChain chain = chart->chain();
    ASSERT_EQ(chain.count, 3);
    EXPECT_EQ((std::vector<int>{chain.members[0], chain.members[1], chain.members[2]}), (std::vector<int>{5, 4, 6}));
    EXPECT_EQ((std::vector<int>{chain.directions[0], chain.directions[1], chain.directions[2]}),
              (std::vector<int>{1, 1, -1}));

    // The last load step, where the columns carry their largest shears,
    // the texts of the pictures recorded.
    ui::text_log::start();
    frame->activate(structure);
    for (int k = 0; k < steps; ++k) frame->run_command(ID_STEP_FORWARD);
    ASSERT_EQ(program.clock.current_step, steps);
    const QImage image = w->backing().copy();
    const int W = image.width() - 60, H = int((image.height() - 70) * 0.5), y0 = H + 30;
    const float cell = float(W) / 3.0f;
    const auto height_of = [&](float ratio) { return y0 - int(std::clamp(ratio, -2.0f, 2.0f) * float(H)); };
    struct Expected {
        int cell;
        int item;
        float capacity;
        QRgb colour;
    };
    const int chain_members[3] = {5, 4, 6};
    for (const Expected e : {Expected{0, 0, 100.0f, 0xffffffu}, Expected{1, 2, 50.0f, 0xffff00u},
                             Expected{2, 0, 100.0f, 0xffffffu}}) {
        const int m = chain_members[e.cell];
        const float a = value(e.item, steps, m, 0) / e.capacity, b = value(e.item, steps, m, 1) / e.capacity;
        ASSERT_GT(std::abs(a), 0.05f) << "member " << m << " carries next to nothing";
        ASSERT_LT(std::abs(a), 0.95f) << "member " << m << " off the chart";
        // A quarter into the cell along the chain's direction.
        const float from = e.cell == 2 ? b : a, to = e.cell == 2 ? a : b;
        const int x = 40 + int((float(e.cell) + 0.25f) * cell);
        EXPECT_TRUE(colour_near(image, x, height_of(from + 0.25f * (to - from)), e.colour))
            << "member " << m << " ratio " << a << " at y " << height_of(a);
        // Nothing of that colour on the zero line there: the curve is not a
        // value of the wrong scale.
        EXPECT_FALSE(colour_near(image, x, y0 - 6 - int(0.5f * H), e.colour)) << "member " << m;
    }

    // Every text stands whole inside the window, none on another: the
    // second end nodes are written inside their cells.
    for (const auto& f : ui::text_log::faults(ui::text_log::texts_on(&w->backing()))) ADD_FAILURE() << f.what();
    ui::text_log::stop();

    ui::PrintableView doc(*w);
    EXPECT_GT(statview_test::dark_pixels(ui::print_to_bitmap(doc, 840, 1188)), 2000);
}

TEST_F(Chart, StressOfMemberInMemoryTakesTheMemoryAndEmptiesIt)
{
    ui::ScriptedAsker script;
    load_member_results(script);
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    program.member_memory.count = 2;
    program.member_memory.items[0] = 1;
    program.member_memory.items[1] = 3;
    script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });   // the members in memory confirmed
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_MEMBER_IN_MEMORY));
    ASSERT_EQ(w->kind(), KIND_MEMBER_STRESS_CHART);
    EXPECT_EQ(w->title(), "  Static Load History Graph of Plastic Function and Member Stress in Memory");
    EXPECT_EQ(program.member_memory.count, 0);
    const auto* chart = dynamic_cast<const MemberStressChart*>(w->content());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->chain().count, 2);
    // The memory is spent: the next one is refused, the chart kept.
    script.clear();
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_MEMBER_IN_MEMORY));
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{"Sorry! this option is not available. you should input the members in memory."});
    EXPECT_EQ(w->content(), chart);
}

TEST_F(Chart, AChainWithoutMembersIsRefusedAndTheWindowKept)
{
    ui::ScriptedAsker script;
    load_member_results(script);
    const int outside = program.model.model.member_count + 1;
    struct Case {
        const char* name;
        bool memory;
        int count;
        const char* message;
    };
    for (const Case c : {Case{"no member asked", false, 0, "Error_1! Input member data error. "},
                         Case{"none in the model", false, 2, "Error_2! Input member data error. "},
                         Case{"memory of none in the model", true, 1, "Error_2! Input nodes data error. "}}) {
        SCOPED_TRACE(c.name);
        CDynviewView* w = open_new_window(program);
        frame->activate(w);
        script.clear();
        if (c.memory) {
            program.member_memory.count = 1;
            program.member_memory.items[0] = outside;
            script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });
        } else {
            script.answer_dialog(members(c.count, {outside, 0}));
        }
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(c.memory ? ID_STRESS_OF_MEMBER_IN_MEMORY : ID_STRESS_OF_MEMBER));
        EXPECT_EQ(script.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(w->kind(), -1);
        // A refused memory is kept for another try.
        if (c.memory) {
            EXPECT_EQ(program.member_memory.count, 1);
        }
    }
}

}  // namespace
