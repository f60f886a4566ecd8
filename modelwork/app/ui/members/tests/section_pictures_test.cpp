// The pictures of an RC member's section: which picture control stands for
// each state, the table of the RC element page as its rows give it, and
// what the drawing draws of a round column and of a beam with walls.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/app/ui/members/section_pictures.h"
#include "modelwork/members/rc_page.h"

namespace {

using mw::members_ui::rc_section_picture;

// The table: per shape (and slab side) the picture without walls, then the
// spandrel wall, the hanging wall and both at positions 1, 2, 3.
TEST(SectionPictures, TheControlOfEachShapeSlabAndWalls)
{
    struct Row {
        int shape, side;
        int plain;
        int walls[3][3];
    };
    const Row rows[] = {
        {mw::kRcRectangle, 2, 2013, {{1939, 1940, 1938}, {1942, 1943, 1941}, {1945, 1946, 1944}}},
        {mw::kRcTee, 0, 2016, {{1948, 1949, 1947}, {1951, 1952, 1950}, {1954, 1955, 1953}}},
        {mw::kRcTee, 1, 2017, {{1957, 1958, 1956}, {1960, 1961, 1959}, {1963, 1964, 1962}}},
        {mw::kRcTee, 2, 2015, {{1930, 1931, 1929}, {1933, 1934, 1932}, {1936, 1937, 1935}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "shape " << r.shape << " side " << r.side);
        EXPECT_EQ(rc_section_picture(r.shape, r.side, 0, 0), r.plain);
        for (int kind = 1; kind <= 3; ++kind)
            for (int position = 1; position <= 3; ++position)
                EXPECT_EQ(rc_section_picture(r.shape, r.side, kind, position), r.walls[kind - 1][position - 1])
                    << kind << " " << position;
        // A position outside 1..3 shows no wall picture.
        EXPECT_EQ(rc_section_picture(r.shape, r.side, 3, 0), r.plain);
        EXPECT_EQ(rc_section_picture(r.shape, r.side, 1, 4), r.plain);
    }
    EXPECT_EQ(rc_section_picture(mw::kRcCircle, 2, 0, 0), 2029);
    EXPECT_EQ(rc_section_picture(mw::kRcCircle, 0, 3, 2), 2029);
    // The rectangle's slab side does not count.
    EXPECT_EQ(rc_section_picture(mw::kRcRectangle, 0, 1, 1), 1939);
}

// A round column: its outline and eight bars; a beam with both walls
// draws more than the beam alone.
TEST(SectionPictures, ARoundColumnAndABeamWithItsWalls)
{
    using appkit::test::Drawn;
    using appkit::test::RecordingCanvas;
    RecordingCanvas round;
    mw::members_ui::draw_rc_section(round, mw::kRcCircle, 2, 0, 0, 200, 160);
    const std::vector<Drawn> outline = round.of(Drawn::ellipse);
    ASSERT_EQ(outline.size(), 9u);
    EXPECT_EQ(outline[0].x1 + outline[0].x2, 200);   // centred
    EXPECT_EQ(outline[0].x2 - outline[0].x1, 2 * (160 * 2 / 5));
    RecordingCanvas plain, walled;
    mw::members_ui::draw_rc_section(plain, mw::kRcTee, 1, 0, 0, 200, 160);
    mw::members_ui::draw_rc_section(walled, mw::kRcTee, 1, 3, 2, 200, 160);
    EXPECT_EQ(walled.of(Drawn::fill).size(), plain.of(Drawn::fill).size() + 2);
}

}  // namespace
