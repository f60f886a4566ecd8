// A curve drawn through a DashedCanvas: its dashes and gaps measured along
// the line, the pattern running on across the joints of a polyline of
// short steps and starting afresh on a line that does not continue the
// last; everything else passes through.
#include "appkit/logic/dashed_canvas.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"

namespace {

using appkit::DashedCanvas;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

// The x extents of the pieces drawn along the x axis.
std::vector<std::pair<int, int>> pieces(const RecordingCanvas& c)
{
    std::vector<std::pair<int, int>> out;
    for (const Drawn& d : c.of(Drawn::line)) out.emplace_back(d.x1, d.x2);
    return out;
}

TEST(DashedCanvas, DashesRunOnAcrossTheJointsOfAPolyline)
{
    using Pieces = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        std::vector<int> xs;   // a polyline along y = 0 through these x
        Pieces drawn;
    };
    // Dashes of 4, gaps of 2: ink on [0, 4), [6, 10), [12, 16) ...
    const Case cases[] = {
        {"one long line", {0, 16}, {{0, 4}, {6, 10}, {12, 16}}},
        {"steps of 3: a dash spans a joint, a gap is skipped", {0, 3, 6, 9, 12},
         {{0, 3}, {3, 4}, {6, 9}, {9, 10}}},
        {"a step shorter than a gap draws nothing there", {0, 4, 5, 6, 8},
         {{0, 4}, {6, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas target;
        DashedCanvas dashed(target, 4.0, 2.0);
        dashed.pen(ui::RED, 5);
        for (std::size_t k = 1; k < c.xs.size(); ++k) dashed.line(c.xs[k - 1], 0, c.xs[k], 0);
        EXPECT_EQ(pieces(target), c.drawn);
        for (const Drawn& d : target.of(Drawn::line)) {
            EXPECT_EQ(d.colour, ui::RED);
            EXPECT_EQ(d.width, 5);
        }
    }
}

TEST(DashedCanvas, ALineThatDoesNotContinueTheLastStartsAFreshDash)
{
    RecordingCanvas target;
    DashedCanvas dashed(target, 4.0, 2.0);
    dashed.line(0, 0, 5, 0);     // a dash, a gap begun
    dashed.line(0, 10, 5, 10);   // elsewhere: a whole dash first again
    const std::vector<Drawn> lines = target.of(Drawn::line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].x1, 0);
    EXPECT_EQ(lines[1].x2, 4);
    EXPECT_EQ(lines[1].y1, 10);
    // A slanted line: its dash 4 long along it (3-4-5 triangle).
    RecordingCanvas slant;
    DashedCanvas d2(slant, 5.0, 5.0);
    d2.line(0, 0, 6, 8);
    ASSERT_EQ(slant.of(Drawn::line).size(), 1u);
    EXPECT_EQ(slant.of(Drawn::line)[0].x2, 3);
    EXPECT_EQ(slant.of(Drawn::line)[0].y2, 4);
    // An end that is no number draws nothing and breaks the chain.
    RecordingCanvas odd;
    DashedCanvas d3(odd, 4.0, 2.0);
    d3.line(0, 0, std::numeric_limits<double>::quiet_NaN(), 0);
    EXPECT_TRUE(odd.of(Drawn::line).empty());
}

TEST(DashedCanvas, EverythingButLinesPassesThrough)
{
    RecordingCanvas target;
    DashedCanvas dashed(target, 4.0, 2.0);
    dashed.fill(1, 2, 3, 4, ui::rgb(0, 0, 255));
    dashed.ellipse(0, 0, 10, 10);
    dashed.text(5, 6, "S2", ui::Font{}, ui::BLACK, ui::WHITE, true);
    dashed.clip(0, 0, 100, 100);
    dashed.clip_none();
    std::vector<Drawn::Kind> kinds;
    for (const Drawn& d : target.items) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, (std::vector<Drawn::Kind>{Drawn::fill, Drawn::ellipse, Drawn::label, Drawn::clip, Drawn::unclip}));
}

}  // namespace
