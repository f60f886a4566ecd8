// "Comments of Graph" through Statview's own frame and command table: the
// dialog starts from the program's print settings, OK takes them back with
// the pen widths made again, Cancel keeps them; the comment reaches the
// printed page.
#include <gtest/gtest.h>

#include <array>

#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
using Pushover = statview_test::PushoverProgram;

TEST_F(Pushover, CommentsOfGraphSetTheSettingsEveryPageReads)
{
    // Black and white at start, members 3 and other lines 2 wide: the black
    // pens 2 to 6 are 4, 4, 5, 6 and 7 pixels wide.
    EXPECT_EQ(program.print.colour_printing, 0);
    EXPECT_EQ(program.print.pens.black, (std::array<int, 5>{4, 4, 5, 6, 7}));

    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1149, "Pushed over to the last load step");
        d.press(1001);   // colour printing
        d.set_text(1215, "5");
        d.set_text(1216, "1");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_COMMENTS_OF_GRAPH));
    EXPECT_EQ(program.print.comment, "Pushed over to the last load step");
    EXPECT_EQ(program.print.colour_printing, 1);
    EXPECT_EQ(program.print.members_line_width, 5);
    EXPECT_EQ(program.print.other_line_width, 1);
    EXPECT_EQ(program.print.pens.black, (std::array<int, 5>{6, 3, 4, 5, 6}));

    // Cancel keeps what the last OK set; the dialog starts from it.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1149), "Pushed over to the last load step");
        d.set_text(1149, "dropped");
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_COMMENTS_OF_GRAPH));
    EXPECT_EQ(program.print.comment, "Pushed over to the last load step");
    EXPECT_EQ(script.shown().size(), 2u);
}

}  // namespace
