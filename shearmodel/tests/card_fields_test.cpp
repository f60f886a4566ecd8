// The card file of the link conversion as the readers see it: which lines
// are stored, how a card is found and cut into fields, and the general
// field notations (ranges, repeats, name successors, axis and level look-ups).
#include <gtest/gtest.h>

#include <sstream>

#include "shearmodel/core/card_fields.h"

namespace {

using namespace sm;

CardStore store_of(const std::string& text)
{
    std::istringstream in(text);
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    CardStore s;
    BUILDLP_LOAD_CARD_LINES(in, count, s, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    EXPECT_EQ(s.size(), count);
    return s;
}

std::string trimmed(const std::string& s)
{
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

TEST(CardStore, StoresCardsRepeatsAndContinuationsUpToEnd)
{
    const CardStore s = store_of("     lines before any keyword are skipped\n"
                                 "SHA1 2 2 3\n"
                                 "* a comment\n"
                                 "&    4\n"
                                 "     5\n"
                                 "XXXX unknown\n"
                                 "     under the unknown keyword\n"
                                 "&    also\n"
                                 "GME1 1F G1 H-600*200*11*17*13\r\n"
                                 "END \n"
                                 "CME1 after END\n");
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s.keyword, (std::vector<std::int32_t>{KW_SHA1, -KW_SHA1, KW_SHA1, KW_GME1}));
    EXPECT_EQ(s.fileLine, (std::vector<int>{2, 4, 5, 9}));
    EXPECT_EQ(s.area[0].size(), 75u);
    EXPECT_EQ(trimmed(s.area[3]), "1F G1 H-600*200*11*17*13");   // the carriage return is not data

    int line = 0, n = 0;
    FIND_CARD(KW_SHA1, 1, s.size(), s, line, n);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(n, 2);   // the comment does not break the card
    FIND_CARD(KW_SHA1, line + n, s.size(), s, line, n);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(n, 1);
    FIND_CARD(KW_CME1, 1, s.size(), s, line, n);
    EXPECT_EQ(line, 0);
}

TEST(CardStore, EndNeedsItsBlankAndEmptyFilesStoreNothing)
{
    EXPECT_EQ(store_of("").size(), 0);
    EXPECT_EQ(store_of("* only a comment\n").size(), 0);
    EXPECT_EQ(store_of("END \nSHA1 2 2 2\n").size(), 0);
    EXPECT_EQ(store_of("ENDX\nSHA1 2 2 2\n").size(), 1);   // not END: an unknown keyword
}

TEST(SplitFields, WordsOfAllLinesInOrderCutToTheSlot)
{
    // The last word starts in column 80, the last of the data area.
    const CardStore s = store_of("PLM1 X1   X2      X3\n&    ABCDEFGHIJKL" + std::string(62, ' ') + "X\n");
    CardFields f;
    ASSERT_TRUE(SPLIT_FIELDS_10(2, s, 1, 2, f));
    ASSERT_EQ(f.count(), 5);
    EXPECT_EQ(f[1], "X1        ");
    EXPECT_EQ(f[3], "X3        ");
    EXPECT_EQ(f[4], "ABCDEFGHIJ");   // a 12-character word in a 10-character field
    EXPECT_EQ(f[5], "X         ");   // a word that starts in the last column
    EXPECT_EQ(f[6], "          ");   // beyond the count: blank
    ASSERT_TRUE(SPLIT_FIELDS_60(2, s, 1, 2, f));
    EXPECT_EQ(trimmed(f[4]), "ABCDEFGHIJKL");
}

TEST(SplitFields, TitleSlashesAndBlanks)
{
    CardFields f;
    const CardStore a = store_of("TITL word /First title/Second/ /X//\n");
    SPLIT_FIELDS_60(1, a, 1, 1, f);
    ASSERT_GE(f.count(), 6);
    EXPECT_EQ(trimmed(f[1]), "First title");
    EXPECT_EQ(trimmed(f[2]), "Second");
    EXPECT_EQ(trimmed(f[3]), "");   // one character or less stays blank
    EXPECT_EQ(trimmed(f[4]), "");
    EXPECT_EQ(trimmed(f[5]), "");   // two adjacent slashes: an empty title
    // Without a slash every blank opens a field: the first word is dropped.
    const CardStore b = store_of("TITL Alpha Beta  Gamma\n");
    SPLIT_FIELDS_60(1, b, 1, 1, f);
    EXPECT_EQ(trimmed(f[1]), "Beta");
    EXPECT_EQ(trimmed(f[2]), "");
    EXPECT_EQ(trimmed(f[3]), "Gamma");
}

TEST(SplitFields, DoubleByteCharactersAreNotSeparators)
{
    // 0x81 0x40 is the double-byte blank, 0x95 0x2F a character whose
    // second byte is "/": neither separates.
    const std::string line = std::string("TITL /A\x81\x40") + "B\x95/C/D E\n";
    const CardStore s = store_of(line);
    CardFields f;
    SPLIT_FIELDS_60(1, s, 1, 1, f);
    EXPECT_EQ(trimmed(f[1]), std::string("A\x81\x40") + "B\x95/C");
    EXPECT_EQ(trimmed(f[2]), "D E");
}

TEST(SplitFields, MoreThanSixtyFieldsAreRefused)
{
    std::string text = "PLM1";
    for (int l = 0; l < 7; ++l) {
        text += l == 0 ? " " : "\n&    ";
        for (int w = 0; w < 10; ++w) text += "G" + std::to_string(w) + " ";
    }
    const CardStore s = store_of(text + "\n");
    CardFields f;
    EXPECT_FALSE(SPLIT_FIELDS_60(2, s, 1, 7, f));
    EXPECT_EQ(f.count(), 60);   // nothing past the store
    EXPECT_TRUE(SPLIT_FIELDS_60(2, s, 1, 6, f));
    EXPECT_TRUE(SPLIT_FIELDS_10(2, s, 1, 7, f));   // 70 short fields fit
}

TEST(FieldReaders, KindsRepeatsAndNumbers)
{
    struct Case {
        const char* field;
        int kind;
    };
    for (const Case& c : {Case{"   ", FIELD_OMITTED}, Case{"*", FIELD_OMITTED}, Case{"=", FIELD_SAME},
                          Case{"- ", FIELD_NONE}, Case{"-A", FIELD_VALUE}, Case{"G1", FIELD_VALUE}})
        EXPECT_EQ(FIELD_KIND(c.field), c.kind) << c.field;
    double n = 0.0, v = 0.0;
    ASSERT_TRUE(READ_REPEAT_60("3*2.5", n, v));
    EXPECT_EQ(n, 3.0);
    EXPECT_EQ(v, 2.5);
    ASSERT_TRUE(READ_REPEAT_10("2.5       ", n, v));
    EXPECT_EQ(n, 1.0);
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(READ_REPEAT_60("*6000", n, v));   // nothing before "*"
    EXPECT_FALSE(READ_REPEAT_60("3*", n, v));
    EXPECT_FALSE(READ_NUMBER("12A", v));
    EXPECT_TRUE(READ_NUMBER("  -1.5E2, 3", v));
    EXPECT_EQ(v, -150.0);
    // The model's reals are single precision: a 40-digit value is none.
    EXPECT_FALSE(READ_NUMBER("1" + std::string(39, '0'), v));
    EXPECT_FALSE(READ_NUMBER("-3.5E38", v));
    EXPECT_TRUE(READ_NUMBER("3.4E38", v));
    EXPECT_EQ(v, 3.4e38);
    int i = 0;
    EXPECT_FALSE(READ_INTEGER("2.5", i));
}

TEST(FieldReaders, RangeCountAndNextName)
{
    struct Case {
        const char* field;
        int count;
        const char* first;
    };
    for (const Case& c : {Case{"1F:5F", 5, "1F  "}, Case{"10F:12F", 3, "10F "}, Case{"A:D", 4, "A   "},
                          Case{"8:11", 4, "8   "}, Case{"B2", 1, "B2  "}}) {
        int count = 0;
        std::string first;
        ASSERT_TRUE(RANGE_COUNT(c.field, count, first)) << c.field;
        EXPECT_EQ(count, c.count) << c.field;
        EXPECT_EQ(first, c.first) << c.field;
    }
    struct Next {
        const char* name;
        const char* next;
    };
    for (const Next& c : {Next{"Y1  ", "Z1  "}, Next{"B1  ", "C1  "}, Next{"9   ", "10  "}, Next{"9F  ", "10F "},
                          Next{"10F ", "11F "}, Next{"99F ", "100F"}, Next{"1F  ", "2F  "}}) {
        std::string name = c.name;
        ASSERT_TRUE(NEXT_NAME(name)) << c.name;
        EXPECT_EQ(name, c.next) << c.name;
    }
    for (const char* undefined : {"Z1  ", "999 ", "#1  "}) {
        std::string name = undefined;
        EXPECT_FALSE(NEXT_NAME(name)) << undefined;
    }
}

TEST(FieldReaders, AxisAndLevelRangesLookUpTheirLists)
{
    const NameList cx{"X1  ", "X2  ", "X3  ", "X4  "}, cy{"Y1  ", "Y2  ", "X9  "};
    struct Case {
        const char* field;
        int first, last, list;
    };
    for (const Case& c : {Case{"X1:X4", 1, 4, 1}, Case{"X2", 2, 2, 1}, Case{"Y1:Y2", 1, 2, 2},
                          Case{"X1:X9", 1, 0, 1},   // X9 only in the other list: not looked up there
                          Case{"Q1", 0, 0, 0}}) {
        int a = -1, b = -1, list = -1;
        EXPECT_EQ(READ_AXIS_RANGE(c.field, cx, cy, a, b, list), FIELD_VALUE);
        EXPECT_EQ(a, c.first) << c.field;
        EXPECT_EQ(b, c.last) << c.field;
        EXPECT_EQ(list, c.list) << c.field;
    }
    int a = 0, b = 0;
    READ_LEVEL_RANGE("2F:3F", NameList{"1F  ", "2F  ", "3F  "}, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
}

TEST(FieldReaders, PairsKindsLocationsAndLetters)
{
    double a = 0, b = 0;
    bool ok = false;
    READ_REAL_PAIR("0:300", a, b, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 300.0);
    READ_REAL_PAIR("12.5", a, b, ok);
    EXPECT_EQ(b, 12.5);
    READ_REAL_PAIR("1:x", a, b, ok);
    EXPECT_FALSE(ok);
    int k = -1;
    for (auto [f, want] : {std::pair{"G ", 1}, std::pair{"C ", 2}, std::pair{"GC", 3}, std::pair{"CG", 0}}) {
        READ_MEMBER_KIND(f, k);
        EXPECT_EQ(k, want) << f;
    }
    const NameList cx{"A   ", "B   "}, cy{"1   ", "2   "};
    int code = 9, index = -1, list = -1;
    READ_LOCATION("-2", cx, cy, code, index, list);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list, 1);   // the second list given is looked up first
    READ_LOCATION("-B", cx, cy, code, index, list);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list, 2);
    code = 7;
    READ_LOCATION("Q", cx, cy, code, index, list);
    EXPECT_EQ(code, 7);
    READ_LOCATION("E", cx, cy, code, index, list);
    EXPECT_EQ(code, 2);
    for (auto [f, want] : {std::pair{"Z", 1}, std::pair{"N", 2}, std::pair{"X", 3}, std::pair{"K", 0}}) {
        READ_LETTER_CODE(f, k);
        EXPECT_EQ(k, want) << f;
    }
}

}  // namespace
