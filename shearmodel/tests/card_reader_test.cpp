// The grid, story, material and parameter cards of the link conversion,
// the member position code and the first pass with its result codes:
// what each card gives, and the cards that are refused with their line
// number before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/testkit/testkit.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/core/card_reader.h"

namespace {

using namespace sm;
namespace fs = std::filesystem;

// Counts the cards first, because the loading call needs that count. Both calls get the same
// stream and nothing is rewound in between here, so a change to the counting call's handling of
// the stream reaches the tests built on this helper.
CardStore store_of(const std::string& text)
{
    std::istringstream in(text);
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    CardStore s;
    BUILDLP_LOAD_CARD_LINES(in, count, s, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    return s;
}

// Names are four characters wide, padded with blanks, and the list comparisons are exact, so "1F"
// without its padding would not match. Levels run from the lowest up.
const NameList levels3{"1F  ", "2F  ", "3F  "};

TEST(GridCards, Sha2NamesByGroupsAndRanges)
{
    const CardStore s = store_of("SHA2 X A:C Y 1:4 Z 1F:3F\n");
    NameList cx, cy, cz;
    CardError e;
    ASSERT_TRUE(READ_SHA2_CARD(cx, cy, cz, 3, 4, 3, s, e));
    EXPECT_EQ(cx, (NameList{"A   ", "B   ", "C   "}));
    EXPECT_EQ(cy, (NameList{"1   ", "2   ", "3   ", "4   "}));
    EXPECT_EQ(cz, levels3);

    // A group may come back and go on; 9F:11F widens the number.
    ASSERT_TRUE(READ_SHA2_CARD(cx, cy, cz, 2, 2, 4, store_of("SHA2 Z B1 X X1 Z 9F:11F Y Y1 Y2 X X2\n"), e));
    // The range supplies three names, 9F, 10F and 11F, which with B1 fill exactly the four levels
    // asked for.
    EXPECT_EQ(cz, (NameList{"B1  ", "9F  ", "10F ", "11F "}));
    // X2 stands after the Y group and is still appended behind X1 instead of replacing it.
    EXPECT_EQ(cx, (NameList{"X1  ", "X2  "}));

    // A first field that opens no group gives no names.
    ASSERT_TRUE(READ_SHA2_CARD(cx, cy, cz, 2, 2, 2, store_of("SHA2 A X B C\n"), e));
    // Even B and C, which follow a later X, are not taken. The list still has its two entries,
    // both blank, so its size matches the grid.
    EXPECT_EQ(cx, (NameList{"    ", "    "}));
}

TEST(GridCards, Sha2WithMoreNamesThanLinesIsRefused)
{
    struct Case {
        const char* card;
        const char* why;
    };
    for (const Case& c : {Case{"SHA2 X A:D Y 1 2 Z 1F 2F", "X"}, Case{"SHA2 X A B Y 1 2 3 Z 1F 2F", "Y"},
                          Case{"SHA2 X A B Y 1 2 Z #:$", "range"}}) {
        const CardStore s = store_of("* grid\n" + std::string(c.card) + "\n");
        // The starting entry shows whether a refusal leaves the old list alone or resets it. In
        // the second case the X group itself is good and only Y has too many names, yet cx must
        // come back blank as well.
        NameList cx{"keep"}, cy, cz;
        CardError e;
        EXPECT_FALSE(READ_SHA2_CARD(cx, cy, cz, 2, 2, 2, s, e)) << c.card;
        EXPECT_EQ(e.line, 2) << c.card;
        EXPECT_NE(e.message.find("2"), std::string::npos);
        EXPECT_EQ(cx, (NameList{"    ", "    "})) << c.card;   // blank, nothing past the lists
    }
}

TEST(GridCards, Sha1CountsCardsAndSupportPairs)
{
    // A pair is a name or range followed by its level. ROLL has "A:B 1F" and "C 1F", the range
    // counting once and the trailing D, without a level, not at all: 2. FIX1 has one pair on its
    // own line and two on the continuation line: 3. GME1 and GMD2 both count as girder cards.
    const CardStore s = store_of("SHA1 3 4 5\nGME1 G1\nGMD2 G2\nCME1 C1\nBME1 B1\nBME1 B2\n"
                                 "ROLL X1 A:B 1F C 1F D\nFIX1 Y1 A 1F\n     Y2 A 1F B 1F\n");
    CardCounts c;
    CardError e;
    ASSERT_TRUE(READ_SHA1_CARD(c, s, e));
    EXPECT_EQ((std::array{c.ix, c.iy, c.iz, c.igm, c.icm, c.ibm, c.iroll, c.ifix}),
              (std::array{3, 4, 5, 2, 1, 2, 2, 3}));
    EXPECT_EQ(c.rollRecords, 2);
    EXPECT_FALSE(READ_SHA1_CARD(c, store_of("SHA1 3 x 5\n"), e));
    EXPECT_EQ(e.line, 1);
}

TEST(GridCards, Eld2LevelLimitsWithAndWithoutBasementAndPenthouse)
{
    // Level positions are counted from 1, with 0 for a limit not given, so 1F is position 2 and 3F
    // is position 4.
    const NameList cz{"B1  ", "1F  ", "2F  ", "3F  ", "PH  "};
    struct Case {
        const char* card;
        bool basement, penthouse;
        int eld1, eld2, lowest, highest;
    };
    // Without the basement flag the lowest story is the first limit plus one: 1F gives 2 + 1 = 3.
    // With the flag it is 1. The highest is the second limit, or all 5 levels when that limit is 0
    // or the penthouse flag is set.
    for (const Case& c : {Case{"", false, false, 0, 0, 1, 5}, Case{"ELD2 1F", false, false, 2, 0, 3, 5},
                          Case{"ELD2 1F", true, false, 2, 0, 1, 5}, Case{"ELD2 B1 3F", false, false, 1, 4, 2, 4},
                          Case{"ELD2 B1 3F", false, true, 1, 4, 2, 5}, Case{"ELD2 * 3F", false, false, 0, 4, 1, 4}}) {
        std::array<int, 2> eld{-1, -1};
        int lo = -1, hi = -1;
        CardError e;
        ASSERT_TRUE(READ_ELD2_CARD(eld, lo, hi, cz, 5, c.basement, c.penthouse, store_of(std::string(c.card) + "\n"), e))
            << c.card;
        EXPECT_EQ((std::array{eld[0], eld[1], lo, hi}), (std::array{c.eld1, c.eld2, c.lowest, c.highest})) << c.card;
    }
    // The sevens are values the reader would not produce here, so finding them again proves that a
    // refused card writes none of its four outputs.
    std::array<int, 2> eld{7, 7};
    int lo = 7, hi = 7;
    CardError e;
    EXPECT_FALSE(READ_ELD2_CARD(eld, lo, hi, cz, 5, false, false, store_of("ELD2 9F 3F\n"), e));
    EXPECT_EQ((std::array{eld[0], eld[1], lo, hi}), (std::array{7, 7, 7, 7}));
    // Both limits are position 4, so the lowest story would be 5, above the highest, 4.
    EXPECT_FALSE(READ_ELD2_CARD(eld, lo, hi, cz, 5, false, false, store_of("ELD2 3F 3F\n"), e));   // no story
}

TEST(MaterialCards, ConcreteByLevelAndMember)
{
    ConcreteTable t;
    INIT_CONCRETE_TABLE(t, 3);
    CardError e;
    // Two groups of four fields: levels, grade, gamma and G or C for girders or columns. The star
    // leaves gamma at its default 2.3. No group names 1F, so its 210 comes from
    // INIT_CONCRETE_TABLE.
    ASSERT_TRUE(READ_MAT1_CARD(t, levels3, 3, store_of("MAT1 2F:3F FC300 * G 3F LC180 1.8 C\n"), e));
    EXPECT_EQ(t[0].girder.fc, 210);
    EXPECT_EQ(t[1].girder.fc, 300);
    EXPECT_FLOAT_EQ(t[1].girder.gamma, 2.3f);
    EXPECT_EQ(t[2].girder.fc, 300);
    // Columns of the story below level 3F: entry of level 2F.
    EXPECT_EQ(t[1].column.kind, 2);
    EXPECT_EQ(t[1].column.fc, 180);
    EXPECT_FLOAT_EQ(t[1].column.gamma, 1.8f);
    EXPECT_EQ(t[0].column.fc, 210);
    // A level that is not there: refused, the table as it was.
    const ConcreteTable before = t;
    EXPECT_FALSE(READ_MAT1_CARD(t, levels3, 3, store_of("MAT1 * FC240\n     9F FC240\n"), e));
    EXPECT_EQ(e.line, 2);
    EXPECT_EQ(t[0].girder.fc, before[0].girder.fc);
}

TEST(MaterialCards, BarGradesSteelGradesFactorsAndRcParameters)
{
    // Starts as zeros, so the grades of sizes the card does not name are defaults filled in by the
    // reading itself.
    BarGrades g{};
    CardError e;
    ASSERT_TRUE(READ_MAT2_CARD(g, store_of("MAT2 SD390 D19:D25 * D29\n"), e));
    EXPECT_EQ(g[0], 2);    // D10 keeps SD295
    EXPECT_EQ(g[3], 4);    // D19 to D25 SD390
    EXPECT_EQ(g[5], 4);
    EXPECT_EQ(g[6], 3);    // D28 untouched
    EXPECT_EQ(g[7], 4);    // D29 with the grade read last
    EXPECT_EQ(g[13], 6);   // R9 SR235
    EXPECT_FALSE(READ_MAT2_CARD(g, store_of("MAT2 SD390 D99\n"), e));

    Mat3Grades m{};
    READ_MAT3_CARD(m, store_of("MAT3 SN490 * SS400 XX400\n"));
    // The star and the absent fifth field both give the default 3, while a name that is not known
    // gives 0 and no refusal.
    EXPECT_EQ(m, (Mat3Grades{6, 3, 1, 0, 3}));
    std::array<float, 2> f{};
    ASSERT_TRUE(READ_MAT4_CARD(f, store_of("MAT4 * 1.25\n"), e));
    EXPECT_FLOAT_EQ(f[0], 1.1f);
    EXPECT_FLOAT_EQ(f[1], 1.25f);

    RcParams p;
    // "3*5" means the value 5 three times. The eight slots are three for a, three for n and two
    // for f: 5 5 5, then 3 3 and the default 2, then 1.5 and 9. For a the card gives a bar number,
    // 5 becoming 0.053 and 6 becoming 0.068.
    ASSERT_TRUE(READ_RCQC_CARD(p, store_of("RCQC 3*5 2*3 * 1.5 9 9\n"), e));
    EXPECT_EQ(p.a, (std::array{0.053f, 0.053f, 0.053f}));
    EXPECT_EQ(p.n, (std::array{3, 3, 2}));
    EXPECT_FLOAT_EQ(p.f[0], 1.5f);
    EXPECT_FLOAT_EQ(p.f[1], 9.0f);   // the last value beyond slot 8 is dropped
    ASSERT_TRUE(READ_RCQC_CARD(p, store_of("RCQC 3*6 2*3\n"), e));
    EXPECT_EQ(p.a, (std::array{0.068f, 0.068f, 0.068f}));
    EXPECT_EQ(p.n, (std::array{3, 3, 2}));
    // p still held 9.0 from the card before, so 1.2 shows that each reading starts again from the
    // defaults.
    EXPECT_FLOAT_EQ(p.f[1], 1.2f);
}

TEST(PositionCode, PacksKindLayerGridAndDigit)
{
    struct Case {
        int kind, layer, x, y, digit, code;
    };
    // The first case is 1 * 10000000 + 3 * 100000 + 2 * 1000 + 4 * 10 + 1 = 10302041, and the sign
    // of the kind is put on the whole number.
    for (const Case& c : {Case{-1, 3, 2, 4, 1, -10302041}, Case{-2, 3, 12, 5, 1, -20312051},
                          Case{1, 1, 1, 1, 3, 10101013}, Case{2, 99, 99, 99, 9, 29999999}}) {
        int code = 0;
        EXPECT_TRUE(MEMBER_POS_CODE(c.kind, c.layer, c.x, c.y, c.digit, code));
        EXPECT_EQ(code, c.code);
        // Decoding as the member search does gives the parts back.
        const int m = std::abs(code);
        EXPECT_EQ(m % 10, c.digit);
        EXPECT_EQ(m / 10 % 100, c.y);
        EXPECT_EQ(m / 1000 % 100, c.x);
        EXPECT_EQ(m / 100000 % 100, c.layer);
        // Integer division truncates toward zero, so the signed code gives back -1 or -2 directly.
        EXPECT_EQ(code / 10000000, c.kind);
    }
    // Layer, x and y have two decimal places each and the digit one; 100 or 10 would carry into
    // the neighbouring part and name another member.
    for (const Case& c : {Case{1, 100, 1, 1, 1, 0}, Case{1, 1, 100, 1, 1, 0}, Case{-1, 1, 1, 100, 1, 0},
                          Case{1, 1, 1, 1, 10, 0}, Case{3, 1, 1, 1, 1, 0}}) {
        int code = 5;
        EXPECT_FALSE(MEMBER_POS_CODE(c.kind, c.layer, c.x, c.y, c.digit, code));
        EXPECT_EQ(code, 0);
    }
}

const char* const small_frame =
    "TITL /Two-storey frame/Steel/\n"
    "SHA1 2 3 3\n"
    "SHA2 X A B Y 1:3 Z 1F:3F\n"
    "GME1 * G1 H-400*200*8*13\n"
    "CME1 * C1 BX-300*12\n"
    "END \n";

TEST(FirstPass, ResultCodes)
{
    const fs::path dir = testkit::scratch();
    const FirstPassSettings all;
    EXPECT_EQ(BUILDLP_READ_CARDS((dir / "missing.inp").string(), all, smfix::a_time()).code, 1);
    struct Case {
        std::string text;
        int code;
    };
    // Code 2 means no card before END, and cards after END do not count. Code 3 means that SHA1, a
    // girder card or a column card is absent, or that a direction has a single line. Code 4 is a
    // card that was refused.
    for (const Case& c : {Case{"", 2}, Case{"* only comments\n", 2}, Case{"END \nSHA1 2 2 2\n", 2},
                          Case{"SHA1 2 2 2\nGME1 * G1\n", 3}, Case{"SHA1 2 1 2\nGME1 * G1\nCME1 * C1\n", 3},
                          Case{"GME1 * G1\nCME1 * C1\n", 3}, Case{"SHA1 2 2 2\nGME1 * G1\nCME1 * C1\n", 0},
                          Case{"SHA1 2 2 2\nSHA2 X A B C\nGME1 * G1\nCME1 * C1\n", 4},
                          // Counts past the names a group can have are refused
                          // before the grid is sized (64 GB, 6 GB, 10 s of it).
                          Case{"SHA1 2147483647 2 3\nGME1 * G1\nCME1 * C1\n", 4},
                          Case{"SHA1 99999999 2 3\nGME1 * G1\nCME1 * C1\n", 4},
                          Case{"SHA1 2 2 1000000\nGME1 * G1\nCME1 * C1\n", 4},
                          Case{"SHA1 2 2 999\nGME1 * G1\nCME1 * C1\n", 0}}) {
        const fs::path p = dir / "cards.inp";
        testkit::write_file(p, c.text);
        const FirstPassResult r = BUILDLP_READ_CARDS(p.string(), all, smfix::a_time());
        EXPECT_EQ(r.code, c.code) << c.text;
    }
}

TEST(FirstPass, TitleStoriesFramesAndALongFileName)
{
    // A folder name of 300 characters: the whole name is opened.
    const fs::path dir = testkit::scratch() / std::string(200, 'd') / std::string(100, 'e');
    // The 300 characters are split over two folders because common file systems limit a single
    // name to 255.
    fs::create_directories(dir);
    const fs::path p = dir / "frame.inp";
    testkit::write_file(p, small_frame);
    ASSERT_GE(p.string().size(), 256u);
    FirstPassSettings s;
    FirstPassResult r = BUILDLP_READ_CARDS(p.string(), s, smfix::a_time());
    ASSERT_EQ(r.code, 0) << r.error.message;
    EXPECT_EQ(r.title[0].substr(0, 17), "Two-storey frame ");
    EXPECT_EQ(r.title[1].substr(0, 6), "Steel ");
    EXPECT_EQ(r.title[2], std::string(60, ' '));
    // The stamp is 50 characters, so ten blanks fill the 60 of a title line.
    EXPECT_EQ(r.title[3], "Build.LP Convert VARDO Ver2.00 2026/03/07 09:05:03" + std::string(10, ' '));
    EXPECT_EQ(r.stories, 2);   // without ELD2: iz - 1
    EXPECT_EQ(r.cy, (NameList{"1   ", "2   ", "3   "}));
    struct Case {
        int direction, frame, x, y, frames;
    };
    // Direction 1 counts X frames, 2 counts Y frames and 3 both; a frame number other than 0
    // reduces each counted direction to one. The last column is the larger of the two counts, not
    // their sum: 2 and 3 give 3.
    for (const Case& c : {Case{1, 0, 2, 0, 2}, Case{2, 0, 0, 3, 3}, Case{3, 0, 2, 3, 3}, Case{3, 2, 1, 1, 1},
                          Case{1, 2, 1, 0, 1}, Case{2, 1, 0, 1, 1}}) {
        s.direction = c.direction;
        s.frame = c.frame;
        r = BUILDLP_READ_CARDS(p.string(), s, smfix::a_time());
        EXPECT_EQ((std::array{r.framesX, r.framesY, r.frames}), (std::array{c.x, c.y, c.frames}))
            << c.direction << " " << c.frame;
    }
}

TEST(FirstPass, WithoutTitleCardTheTitleStaysBlank)
{
    const fs::path p = testkit::scratch() / "cards.inp";
    testkit::write_file(p, "SHA1 2 2 2\nGME1 * G1\nCME1 * C1\n");
    const FirstPassResult r = BUILDLP_READ_CARDS(p.string(), FirstPassSettings{}, smfix::a_time());
    // The fourth line is blank too, so the conversion stamp depends on the TITL card being there.
    for (const std::string& t : r.title) EXPECT_EQ(t, std::string(60, ' '));
}

TEST(FirstPass, ARefusedCardNamesItsLine)
{
    const fs::path p = testkit::scratch() / "cards.inp";
    testkit::write_file(p, "SHA1 2 2 2\n* levels\nSHA2 X A B Y 1 2 Z 1F 2F\nGME1 * G1\nCME1 * C1\n"
                           "MAT1 1F FC240\n     3F FC240\n");
    const FirstPassResult r = BUILDLP_READ_CARDS(p.string(), FirstPassSettings{}, smfix::a_time());
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(r.error.line, 7);
    EXPECT_EQ(r.error.message.rfind("7", 0), 0u);
}

}  // namespace
