// The file kind table: lookups by text and number, default names, flags.
#include "casehub/file_kinds.h"

#include <gtest/gtest.h>

#include <string>

using casehub::FileKindTable;

TEST(FileKindTable, LookupByTextIsExactAndTakesTheFirstMatch)
{
    struct Case { std::string text; int kind; };
    // A result of 0 means not found. A short text is filled with blanks to six bytes before
    // comparing, so "mass" matches, but a longer one is not cut: "mass" with three blanks has
    // seven bytes and matches nothing.
    const Case cases[] = {
        {"mass  ", 2}, {"mass", 2},        // a short text is padded with blanks
        {"MASS  ", 0}, {" mass ", 0},      // case and padding matter
        {"mass   ", 0},                    // seven bytes are no kind
        {"struct", 1}, {"S_Cont", 100}, {"windcl", 18},
        {"dmm   ", 61},                    // never 62 to 99
        {"DMMM  ", 20}, {"ABCDEF", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(FileKindTable.find(c.text), c.kind);
    }
    // The second argument is where the search starts, so the placeholder text is found at 62 and
    // not at 61. A third argument sets the end: "struct" is kind 1 and lies outside 2 to 100.
    EXPECT_EQ(FileKindTable.find("dmm", 62), 62);
    EXPECT_EQ(FileKindTable.find("struct", 2, 100), 0);
}

TEST(FileKindTable, DefaultNamesAndLengths)
{
    struct Case { int kind; std::string field; std::string name; std::string description; };
    // field is the kind padded to six bytes, while the default name comes without padding and its
    // length counts just the text, 8 for "mass.dat".
    const Case cases[] = {
        {1, "struct", "struct.dat", "Structure data file"},
        {2, "mass  ", "mass.dat", "Mass data file"},
        {18, "windcl", "outfle.dat", "Window control file"},   // not formed from the kind
        {20, "DMMM  ", "DMMM", ""},
        {23, "disp_l", "unbf_s.dat", "Unbalanced nodal force"},
        {32, "sry_s ", "Stra_S.dat", "S-Strain of fiber sections"},
        {55, "sdout1", "sdout1.dat", ""},
        {74, "A_Rdim", "RdimMd.act", "Reduced dimension A_model"},
        {100, "S_Cont", "S_Cont.ctl", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(FileKindTable.kind_field(c.kind), c.field);
        EXPECT_EQ(FileKindTable.default_name(c.kind), c.name);
        EXPECT_EQ(FileKindTable.default_name_length(c.kind), static_cast<int>(c.name.size()));
        EXPECT_EQ(FileKindTable.description(c.kind), c.description);
    }
    // The placeholder kinds share one text and have no default name, so their name length is 0.
    for (int k : {61, 62, 63, 64, 71, 72, 73, 84, 90, 99}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FileKindTable.kind_field(k), "dmm   ");
        EXPECT_EQ(FileKindTable.default_name_length(k), 0);
    }
    // A number outside 1 to 100 gives a field of six blanks instead of failing.
    EXPECT_EQ(FileKindTable.kind_field(0), "      ");
    EXPECT_EQ(FileKindTable.kind_field(101), "      ");
}

TEST(FileKindTable, FieldsFitTheirWidthsAndPlaceholdersAreWhereExpected)
{
    int placeholders = 0;
    for (int k = 1; k <= casehub::KIND_COUNT; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LE(FileKindTable.kind(k).size(), casehub::KIND_WIDTH);
        EXPECT_FALSE(FileKindTable.kind(k).empty());
        EXPECT_LE(FileKindTable.default_name(k).size(), casehub::DEFAULT_NAME_WIDTH);
        EXPECT_LE(FileKindTable.description(k).size(), casehub::KIND_DESCRIPTION_WIDTH);
        if (FileKindTable.kind(k) == "dmm") ++placeholders;
        // Every kind but the placeholders is found at its own number.
        if (FileKindTable.kind(k) != "dmm") {
            // A search without bounds returns the first match, so this also proves that no two
            // kinds other than the placeholders share a text.
            EXPECT_EQ(FileKindTable.find(FileKindTable.kind(k)), k);
        }
    }
    // The three terms match the runs of placeholders: 61 to 64, 71 to 73 and 84 to 99, together
    // 23.
    EXPECT_EQ(placeholders, 4 + 3 + 16);
}

TEST(FileKindTable, InitialFlags)
{
    struct Case { int kind, a, b; };
    // Kinds 57 to 59 have the first flag set and the second clear, so the two cannot be read as
    // one value. Kind 0 is outside the table and gives 0 for both.
    const Case cases[] = {{1, 1, 1}, {6, 0, 0}, {16, 0, 0}, {19, 1, 1}, {36, 1, 1}, {41, 0, 0},
                          {57, 1, 0}, {58, 1, 0}, {59, 1, 0}, {100, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(FileKindTable.flag_a(c.kind), c.a);
        EXPECT_EQ(FileKindTable.flag_b(c.kind), c.b);
    }
}

TEST(FileKindTable, AProgramsOwnVersionLeavesTheSystemTableAlone)
{
    // This is a copy by value, and the last three checks depend on it: if the copy shared its
    // storage with the system table, the changes below would show there too.
    casehub::KindTable console = FileKindTable;
    console.set_kind(19, "bound2");
    console.set_kind(20, "elemnt");
    // Number 66 is "Toku_D" in the system table, so overwriting 66 to 70 makes that text
    // impossible to find in the copy. Replacing kind 19 does the same to "info".
    for (int k = 66; k <= 70; ++k) console.set_kind(k, "dmm");
    EXPECT_EQ(console.find("bound2"), 19);
    EXPECT_EQ(console.find("info  "), 0);
    EXPECT_EQ(console.find("Toku_D"), 0);
    EXPECT_EQ(FileKindTable.find("info  "), 19);
    EXPECT_EQ(FileKindTable.find("bound2"), 0);
    EXPECT_EQ(FileKindTable.find("Toku_D"), 66);
}

TEST(DynsolveKindTable, DiffersFromTheSystemTableInTwoKinds)
{
    const casehub::KindTable& d = casehub::dynsolve_kind_table();
    EXPECT_EQ(d.kind(60), "dllelt");
    // Kind 100, "S_Cont" in the system table, is a placeholder in this one.
    EXPECT_EQ(d.kind(100), "dmm");
    EXPECT_EQ(d.find("dllelt"), 60);
    for (int k = 1; k <= casehub::KIND_COUNT; ++k) {
        // The two kinds checked above are left out; any other difference between the tables fails
        // here, so a change to one has to be matched in the other.
        if (k == 60 || k == 100) continue;
        EXPECT_EQ(d.kind(k), casehub::FileKindTable.kind(k)) << k;
    }
}
