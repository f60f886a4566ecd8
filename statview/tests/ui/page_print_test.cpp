// "Comments of Graph" through Statview's own frame and command table: the
// dialog starts from the program's print settings, OK takes them back with
// the pen widths made again, Cancel keeps them; the comment reaches the
// printed page. And the lines of a printed structure window, read back
// from its PDF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QPrinterInfo>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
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

// One stroked path of a printed page: its width in points (the content's
// line width times the page's scale, its first "cm"), its points as the
// content gives them, and whether it lies inside a clip (the picture).
struct Stroke {
    double width = 0.0;
    std::string path;
    bool clipped = false;
};

// The strokes of the page streams of `pdf`.
std::vector<Stroke> strokes_of(const std::string& pdf)
{
    std::vector<Stroke> strokes;
    for (std::size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at + 6)) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
        std::size_t begin = at + 6;
        if (pdf.compare(begin, 2, "\r\n") == 0) begin += 2;
        else if (pdf[begin] == '\n') ++begin;
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos) break;
        // Page content only: compressed, and not an embedded font program.
        const std::size_t object = pdf.rfind("obj", at);
        const std::string dictionary = object == std::string::npos ? std::string() : pdf.substr(object, at - object);
        if (dictionary.find("/FlateDecode") == std::string::npos || dictionary.find("/Length1") != std::string::npos)
            continue;
        // zlib data, as qUncompress takes it behind the expected length.
        QByteArray packed(4, '\0');
        const std::uint32_t guess = 64u << 20;
        for (int k = 0; k < 4; ++k) packed[k] = char(guess >> (24 - 8 * k) & 0xff);
        packed.append(pdf.data() + begin, qsizetype(end - begin));
        const QByteArray content = qUncompress(packed);
        if (content.isEmpty() || !content.contains(" cm")) continue;
        std::istringstream in(content.toStdString());
        std::vector<std::string> operands;
        struct State {
            double width;
            bool clipped;
        };
        std::vector<State> saved;
        State now{1.0, false};
        double scale = 0.0;
        std::string path;
        for (std::string token; in >> token;) {
            const bool number = std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-' || token[0] == '.';
            if (number) {
                operands.push_back(token);
                continue;
            }
            if (token == "cm" && scale == 0.0 && operands.size() >= 6) scale = std::stod(operands[operands.size() - 6]);
            else if (token == "w" && !operands.empty()) now.width = std::stod(operands.back());
            else if (token == "q") saved.push_back(now);
            else if (token == "Q" && !saved.empty()) {
                now = saved.back();
                saved.pop_back();
            } else if ((token == "m" || token == "l") && operands.size() >= 2)
                path += operands[operands.size() - 2] + " " + operands.back() + " " + token + " ";
            else if (token == "W" || token == "W*") now.clipped = true;
            else if (token == "S") strokes.push_back({now.width * scale, path, now.clipped});
            if (token == "S" || token == "n" || token == "f" || token == "f*" || token == "B") path.clear();
            operands.clear();
        }
    }
    return strokes;
}

// A structure window printed through its own print command onto a PDF
// page, black and white: every line of the page, the frame's members as
// the page's furniture and the picture's border, is drawn with the 1-pixel
// black pen, one unit of the page (1/1200 inch, 0.06 point, at the PDF's
// resolution) and never a zero-width line that a viewer draws at its
// thinnest at every zoom; each member is stroked once, so that no column
// of the frame prints darker than the next.
TEST_F(Pushover, PrintedFrameLinesAreOnePixelOfThePageEachMemberOnce)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed: printing would not write a PDF file";
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    v->resize(480, 360);
    script.answer_dialog(statview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    const std::string pdf = (testkit::scratch() / "structure.pdf").string();
    script.answer_file(pdf);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_PRINT));
    EXPECT_TRUE(script.messages().empty());
    const std::vector<Stroke> strokes = strokes_of(testkit::read_file(pdf));
    const double unit = 72.0 / 1200.0;
    std::vector<std::string> members;
    int thin = 0;
    for (const Stroke& s : strokes) {
        EXPECT_GE(s.width, unit - 1e-6) << s.path;
        thin += std::fabs(s.width - unit) < 1e-6 ? 1 : 0;
        if (s.clipped) members.push_back(s.path);
    }
    // The furniture's lines, the picture's border and the members; only
    // the logo is drawn wider.
    EXPECT_GE(thin, 20);
    EXPECT_EQ(static_cast<int>(members.size()), program.model.model.member_count);
    std::sort(members.begin(), members.end());
    EXPECT_EQ(std::adjacent_find(members.begin(), members.end()), members.end());
}

}  // namespace

