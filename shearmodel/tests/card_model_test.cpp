// The section and placement cards of the link conversion, the shared run
// and count functions, and the model sizing: counts worked out by hand for
// small grids, and the placements refused before they write past the grid.
#include <gtest/gtest.h>

#include <sstream>

#include "shearmodel/core/card_model.h"

namespace {

using namespace sm;

CardStore store_of(const std::string& text)
{
    std::istringstream in(text);
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    CardStore s;
    BUILDLP_LOAD_CARD_LINES(in, count, s, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    return s;
}

const Mat3Grades mat3{3, 3, 3, 3, 3};
const NameList cx{"A   ", "B   "}, cy{"1   ", "2   ", "3   ", "4   ", "5   "}, cz{"1F  ", "2F  ", "3F  ", "4F  "};

TEST(SectionCards, GirderPositionsAndCopies)
{
    const CardStore s = store_of("GME1 1F:2F G1 H-600*200*11*17*13 x x x H-700*200*12*22*13\n"
                                 "GME1 3F:4F G1 H-500*200*10*16*13\n"
                                 "GMD2 * G2 E RC-400*700 4-4-D25 2-D13-100 * * RC-500*800 * * RC-1*1 9-9-D10 2-D10-99\n"
                                 "GME2 2F G3 RC-400*700 4/2-3-D25 2-D13-100 * * * 5-5-D29\n");
    std::vector<GirderSection> gm;
    CardError e;
    ASSERT_TRUE(READ_GIRDER_SECTIONS(gm, cx, cy, cz, mat3, s, e)) << e.message;
    ASSERT_EQ(gm.size(), 4u);
    // Keyword order: the two GME1 cards, then GME2, then GMD2.
    EXPECT_FLOAT_EQ(gm[0].steel[0].dim[0], 60.0f);
    EXPECT_FLOAT_EQ(gm[0].steel[1].dim[0], 60.0f);
    EXPECT_FLOAT_EQ(gm[0].steel[2].dim[0], 70.0f);
    EXPECT_FLOAT_EQ(gm[1].steel[2].dim[0], 50.0f);   // field 7 not given: position 1
    EXPECT_EQ(FIND_GM_SECTION("G1  ", 2, gm), 1);
    EXPECT_EQ(FIND_GM_SECTION("G1  ", 4, gm), 2);
    EXPECT_EQ(FIND_GM_SECTION("G1  ", 5, gm), 0);
    const GirderSection& g3 = gm[2];
    EXPECT_EQ((std::array{g3.first, g3.last}), (std::array{2, 2}));
    EXPECT_EQ(g3.rc[1].topTotal, 6);
    EXPECT_EQ(g3.rc[2].b, 400.0f);     // outline not given: position 1
    EXPECT_EQ(g3.rc[2].topTotal, 5);   // bars given
    EXPECT_EQ(g3.rc[2].bar, 8);
    EXPECT_EQ(g3.rc[2].pitch, 100);
    const GirderSection& g2 = gm[3];
    EXPECT_EQ(g2.location, 2);
    EXPECT_EQ(g2.rc[1].b, 500.0f);
    EXPECT_EQ(g2.rc[1].topTotal, 4);   // not given: position 1
    EXPECT_EQ(g2.rc[2].b, 400.0f);     // "E": fields 12 to 14 are not read
    EXPECT_EQ(g2.rc[2].bar, 6);
    // The level field not given keeps the card read before it (GME2's 2F).
    EXPECT_EQ((std::array{g2.first, g2.last}), (std::array{2, 2}));
}

TEST(SectionCards, ColumnsTubesAndBraces)
{
    const CardStore s = store_of("CME1 * C1 BX-400*19 BX-350*16\n"
                                 "CME1 * C2 H-400*400*13*21 H-390*300*10*16 * *\n"
                                 "CME2 * C3 RC-600*600 3-3-8-D25 2-2-D13-100 * 4-4-12-D29\n"
                                 "BME1 B1 X 12.5-SN400 80\n");
    std::vector<ColumnSection> cm;
    std::vector<BraceSection> bm;
    CardError e;
    ASSERT_TRUE(READ_COLUMN_SECTIONS(cm, cz, mat3, s, e)) << e.message;
    ASSERT_EQ(cm.size(), 3u);
    EXPECT_EQ(cm[0].steel[0][0].code, 3);
    EXPECT_FLOAT_EQ(cm[0].steel[1][0].dim[0], 35.0f);   // a tube: position 2 in X from field 4
    EXPECT_EQ(cm[0].steel[0][1].code, 0);
    EXPECT_FLOAT_EQ(cm[1].steel[0][1].dim[0], 39.0f);
    EXPECT_FLOAT_EQ(cm[1].steel[1][1].dim[0], 39.0f);   // copied from position 1
    EXPECT_EQ(cm[2].rc[1].b, 600.0f);
    EXPECT_EQ(cm[2].rc[1].bars, (std::array{4, 4, 12}));
    EXPECT_EQ(cm[2].rc[1].hoop1, 2);
    ASSERT_TRUE(READ_BRACE_SECTIONS(bm, mat3, s, e));
    ASSERT_EQ(bm.size(), 1u);
    EXPECT_EQ(bm[0].type, 3);
    EXPECT_FLOAT_EQ(bm[0].area, 12.5f);
    EXPECT_EQ(bm[0].grade, 5);
    EXPECT_FLOAT_EQ(bm[0].slenderness, 80.0f);
}

struct PlacementCase : testing::Test {
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    std::vector<BraceSection> bm;
    Placements p;
    CardError e;
    void SetUp() override
    {
        const CardStore s = store_of("GME1 1F:4F G1 H-600*200*11*17\nGME1 1F:4F G2 H-500*200*11*17\nCME1 1F:4F C1 BX-400*19\n"
                                     "BME1 B1 X 10-\n");
        ASSERT_TRUE(READ_GIRDER_SECTIONS(gm, cx, cy, cz, mat3, s, e));
        ASSERT_TRUE(READ_COLUMN_SECTIONS(cm, cz, mat3, s, e));
        ASSERT_TRUE(READ_BRACE_SECTIONS(bm, mat3, s, e));
        p.allocate(2, 5, 4);
    }
};

TEST_F(PlacementCase, GirdersRunsPinsAndTheirRefusals)
{
    ASSERT_TRUE(READ_GIRDER_PLACEMENT(p, gm, cx, cy, cz,
                                      store_of("PLM1 A 2F:3F G1 = * G2\nPLM1 B 2F * =\nPIN1 A 1:3 2F LR 4 3F R\n"), e))
        << e.message;
    for (int k : {2, 3}) {
        EXPECT_EQ(p.G(1, 1, 1, k)[0], 1);
        EXPECT_EQ(p.G(2, 1, 1, k)[0], -1);
        EXPECT_EQ(p.G(3, 1, 1, k)[0], 0);
        EXPECT_EQ(p.G(4, 1, 1, k)[0], 2);
    }
    EXPECT_EQ(p.G(2, 2, 1, 2)[0], 0);   // "=" after a span not given
    for (int j = 1; j <= 3; ++j) EXPECT_EQ((std::array{p.G(j, 1, 1, 2)[1], p.G(j, 1, 1, 2)[2]}), (std::array{1, 1}));
    EXPECT_EQ((std::array{p.G(4, 1, 1, 3)[1], p.G(4, 1, 1, 3)[2]}), (std::array{0, 1}));
    int last = 0, code = 0;
    GIRDER_RUN(p, gm, 2, 1, 1, 1, last, code);
    EXPECT_EQ(last, 2);    // ends before the empty span
    EXPECT_EQ(code, 1);
    GIRDER_RUN(p, gm, 2, 1, 1, 4, last, code);
    EXPECT_EQ(last, 4);    // never past the last span of the line

    const Placements before = p;
    struct Refused {
        const char* card;
        int line;
    };
    for (const Refused& r : {Refused{"PLM1 A 1F G1 G1 G1 G1 G1", 1},   // five names, four spans
                             Refused{"PLM1 Q 1F G1", 1}, Refused{"PLM1 A 9F G1", 1}, Refused{"PLM1 A 1F G9", 1},
                             Refused{"PLM1 A 1F G1\nPIN1 A 1:5 1F L", 2}}) {
        EXPECT_FALSE(READ_GIRDER_PLACEMENT(p, gm, cx, cy, cz, store_of(std::string(r.card) + "\n"), e)) << r.card;
        EXPECT_EQ(e.line, r.line) << r.card;
        EXPECT_EQ(p.girder, before.girder) << r.card;   // nothing written
    }
}

TEST_F(PlacementCase, ColumnsBracesSupportsAndTheirRefusals)
{
    ASSERT_TRUE(READ_COLUMN_PLACEMENT(p, cm, cx, cy, cz, store_of("PLM2 A:B 1F:2F C1 * C1\nPLM2 A 3F = \nPIN2 B 1 1F TB\n"), e))
        << e.message;
    for (int i : {1, 2})
        for (int k : {1, 2}) {
            EXPECT_EQ(p.C(1, i, k)[0], 1);
            EXPECT_EQ(p.C(2, i, k)[0], 0);
            EXPECT_EQ(p.C(3, i, k)[0], 1);
        }
    EXPECT_EQ(p.C(1, 1, 3)[0], -0);   // "=" repeats the value of level k2 (3F, none yet)
    EXPECT_EQ(p.C(1, 2, 1), (std::array{1, 1, 1, 0, 0}));
    int last = 0;
    COLUMN_RUN(p, 1, 1, 1, 3, last);
    EXPECT_EQ(last, 1);   // story 2 holds a positive word: a run of its own

    EXPECT_FALSE(READ_COLUMN_PLACEMENT(p, cm, cx, cy, cz, store_of("PLM2 A 4F C1\n"), e));   // above the top story
    EXPECT_FALSE(READ_COLUMN_PLACEMENT(p, cm, cx, cy, cz, store_of("PLM2 A 1F C1 C1 C1 C1 C1 C1\n"), e));

    ASSERT_TRUE(READ_BRACE_PLACEMENT(p, bm, cx, cy, cz, store_of("PLM3 A 1F:3F B1 = * B1\n"), e));
    EXPECT_EQ((std::array{p.B(1, 1, 1, 3), p.B(2, 1, 1, 3), p.B(3, 1, 1, 3), p.B(4, 1, 1, 3)}),
              (std::array{1, -1, 0, 1}));
    EXPECT_FALSE(READ_BRACE_PLACEMENT(p, bm, cx, cy, cz, store_of("PLM3 A 1F:4F B1\n"), e));

    ASSERT_TRUE(READ_SUPPORT_CARDS(p, 1, cx, cy, cz, store_of("ROLL A 1:2 1F 3\n"), e));
    ASSERT_EQ(p.roll.size(), 1u);   // the last field without its partner is ignored
    EXPECT_EQ(p.roll[0], (std::array{1, 1, 1, 2, 1, 1}));
    EXPECT_FALSE(READ_SUPPORT_CARDS(p, 2, cx, cy, cz, store_of("FIX1 A 1:9 1F\n"), e));
    EXPECT_TRUE(p.fix.empty());
}

TEST(SharedFunctions, FrameSelectionAndFibreCounts)
{
    struct Case {
        int j, i, direction, frame, family, selected;
    };
    for (const Case& c : {Case{3, 2, 1, 0, 2, 1}, Case{3, 2, 1, 2, 0, 1}, Case{3, 2, 1, 2, 1, 1},
                          Case{3, 2, 1, 2, 2, 0}, Case{3, 1, 1, 2, 0, 0}, Case{3, 2, 2, 3, 2, 1},
                          Case{3, 2, 2, 3, 1, 0}, Case{3, 2, 3, 1, 0, 1}, Case{3, 2, 3, 1, 1, 0}, Case{3, 2, 3, 1, 2, 0}})
        EXPECT_EQ(FRAME_SELECTED(c.j, c.i, c.direction, c.frame, c.family), c.selected)
            << c.direction << " " << c.frame << " " << c.family;
    EXPECT_EQ(FIBER_H_COUNT(3, 4), 14);
    EXPECT_EQ(FIBER_H_COUNT(4, 4), 14);
    EXPECT_EQ(FIBER_H_COUNT(2, 6), 12);
    const std::array<int, 12> counts{0, 0, 0, 0, 3, 5, 0, 0, 0, 0, 0, 0};
    SteelShape h, box, pipe, none;
    h.code = 1;
    box.code = 3;
    pipe.code = 4;
    EXPECT_EQ(FIBER_STEEL_COUNT({24, 6, 5}, counts, h, h), 2 * (5 + 8 + 2));   // cross H: X and Y
    EXPECT_EQ(FIBER_STEEL_COUNT({24, 6, 5}, counts, box, none), 4 + 2 * 11);
    EXPECT_EQ(FIBER_STEEL_COUNT({24, 6, 5}, counts, pipe, none), 24);
    EXPECT_EQ((std::array{END_POSITION(1, 4), END_POSITION(2, 4), END_POSITION(3, 4), END_POSITION(3, 2)}),
              (std::array{3, 2, 1, 1}));
}

// The sizing example worked by hand: a 2 x 2 grid on two levels, one
// girder on every line at level 2, four columns in story 1, girder spans
// divided in two. Level 1: 4 points. Level 2: 4 points, one intermediate
// node per X girder and per Y girder: 8. Each generated node once: 12.
TEST(ModelSizing, TwoByTwoPortalByHand)
{
    const NameList ax{"A   ", "B   "}, ay{"1   ", "2   "}, az{"1F  ", "2F  "};
    const CardStore s = store_of("GME1 1F:2F G1 H-600*200*11*17\nCME1 1F:2F C1 BX-400*19\n"
                                 "PLM1 A 2F G1\nPLM1 B 2F G1\nPLM1 1 2F G1\nPLM1 2 2F G1\nPLM2 A:B 1F C1 C1\n");
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    CardError e;
    ASSERT_TRUE(READ_GIRDER_SECTIONS(gm, ax, ay, az, mat3, s, e));
    ASSERT_TRUE(READ_COLUMN_SECTIONS(cm, az, mat3, s, e));
    Placements p;
    p.allocate(2, 2, 2);
    ASSERT_TRUE(READ_GIRDER_PLACEMENT(p, gm, ax, ay, az, s, e)) << e.message;
    ASSERT_TRUE(READ_COLUMN_PLACEMENT(p, cm, ax, ay, az, s, e)) << e.message;
    LinkSettings set;
    set.beamDivX = set.beamDivY = 2;
    ModelSize z;
    MODEL_SIZING(gm, cm, {}, p, 1, 2, set, z);
    EXPECT_EQ((std::array{z.nn, z.nl, z.nr, z.ne, z.nm, z.nj, z.nf, z.ns}), (std::array{12, 0, 4, 12, 12, 0, 0, 0}));
    for (int j = 1; j <= 2; ++j)   // pinned feet
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(z.support[p.point(j, i, 1)], (std::array{-1, -1, 0, -1, -1, 0}));

    // Fibre members: every X and Y girder run registers its ends and centre;
    // equal positions share one fibre section. One record: one section per
    // direction, 14 rows each with the default counts (4 + 2 x 4 + 2);
    // the box column's two equal positions share one of 4 + 2 (6 + 6) rows.
    set.modelGirderX = set.modelGirderY = set.modelColumn = 1;
    MODEL_SIZING(gm, cm, {}, p, 1, 2, set, z);
    EXPECT_EQ(z.girderX.size(), 1u);
    EXPECT_EQ(z.girderY.size(), 1u);
    EXPECT_EQ(z.column.size(), 1u);
    EXPECT_EQ(z.nf, 3);
    EXPECT_EQ(z.ns, 14 + 14 + 28);
    EXPECT_EQ(z.column[0].rowsBefore, 28);

    // An X frame of line A: only its points, girder and columns.
    set.direction = 1;
    set.frame = 1;
    MODEL_SIZING(gm, cm, {}, p, 1, 2, set, z);
    EXPECT_EQ(z.nn, 2 + 3);   // two feet; the two ends and one intermediate node
    EXPECT_EQ(z.nm, 2 + 2);
    EXPECT_EQ(z.nr, z.nn);
}

TEST(ModelSizing, RunsOfSeveralSpansAndXBraces)
{
    const NameList ax{"A   ", "B   "}, ay{"1   ", "2   ", "3   "}, az{"1F  ", "2F  "};
    const CardStore s = store_of("GME1 1F:2F G1 H-600*200*11*17\nCME1 1F:2F C1 BX-400*19\nBME1 B1 X 10-\n"
                                 "PLM1 A 2F G1 =\nPLM2 A 1F C1 C1 C1\nPLM3 A 1F B1\nFIX1 A 1:3 1F\n");
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    std::vector<BraceSection> bm;
    CardError e;
    ASSERT_TRUE(READ_GIRDER_SECTIONS(gm, ax, ay, az, mat3, s, e));
    ASSERT_TRUE(READ_COLUMN_SECTIONS(cm, az, mat3, s, e));
    ASSERT_TRUE(READ_BRACE_SECTIONS(bm, mat3, s, e));
    Placements p;
    p.allocate(2, 3, 2);
    ASSERT_TRUE(READ_GIRDER_PLACEMENT(p, gm, ax, ay, az, s, e));
    ASSERT_TRUE(READ_COLUMN_PLACEMENT(p, cm, ax, ay, az, s, e));
    ASSERT_TRUE(READ_BRACE_PLACEMENT(p, bm, ax, ay, az, s, e));
    ASSERT_TRUE(READ_SUPPORT_CARDS(p, 2, ax, ay, az, s, e));
    LinkSettings set;
    set.beamDivX = 3;
    set.modelBrace = 1;
    ModelSize z;
    MODEL_SIZING(gm, cm, bm, p, 1, 2, set, z);
    // Girder: one run of two spans, 6 members, 3 element records; columns 3;
    // the X brace two diagonals sharing one fibre section of 4 x 4 rows.
    EXPECT_EQ(z.nm, 6 + 3 + 2);
    EXPECT_EQ(z.ne, 3 + 3 + 2);
    EXPECT_EQ(z.brace.size(), 1u);
    EXPECT_EQ(z.ns, 16);
    // Nodes: 3 feet; at level 2 the girder's 7 nodes (3 + 3 + 1... the run
    // start counts 3, the middle point 3, the end 1).
    EXPECT_EQ(z.nn, 3 + 7);
    EXPECT_EQ(z.support[p.point(2, 1, 1)], (std::array{-1, -1, -1, -1, -1, -1}));   // fixed over the pinned foot
}

}  // namespace
