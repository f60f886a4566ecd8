// The arbitrary-type section definitions as "設定" stores them: a new
// section after the stored ones, the parameter limit, a section stored
// again in place or, with other counts, after every stored row without
// touching its neighbours, a deleted one restored, titles and names cut
// on a whole character.
#include <gtest/gtest.h>

#include "modelwork/sections/arb_section_definitions.h"

#include <string>

namespace {

mw::ArbSectionParamRecord quad(int tag)
{
    mw::ArbSectionParamRecord r;
    r.words[56] = tag;   // nd1 marks the record
    r.words[57] = 1;
    return r;
}

mw::ArbSectionDefinition definition(const std::string& title, int params, int quads, int tag)
{
    mw::ArbSectionDefinition d;
    d.title = title;
    for (int k = 0; k < params; ++k) d.names.push_back(title + "p" + std::to_string(k + 1));
    for (int k = 0; k < quads; ++k) d.quads.push_back(quad(tag * 10 + k));
    return d;
}

struct ArbDefinitions : testing::Test {
    mw::ModelStore s;
    void SetUp() override
    {
        mw::init_growth_steps(s.counts);
        // Small steps, so that storing has to grow the arrays.
        s.counts.growth_step[mw::SLOT_ARB_SECTION] = 1;
        s.counts.growth_step[mw::SLOT_ARB_NAME] = 1;
        s.counts.growth_step[mw::SLOT_ARB_PARAM] = 1;
    }
    // A new section through the slot and "設定", as the dialog does it.
    int add(const mw::ArbSectionDefinition& d)
    {
        const int index = mw::open_arb_section_slot(s);
        EXPECT_EQ(index, s.counts.n_arb_section);
        EXPECT_EQ(s.arb_section_array[std::size_t(index)].words[0], 0);
        return mw::store_arb_section(s, index, true, "ファイル", d);
    }
    // Names and quadrilateral tags of section `index` as read back.
    void expect_section(int index, const mw::ArbSectionDefinition& d)
    {
        const mw::ArbSectionDefinition back = mw::arb_section_definition(s, index);
        EXPECT_EQ(back.title, d.title);
        EXPECT_EQ(back.names, d.names);
        ASSERT_EQ(back.quads.size(), d.quads.size());
        for (std::size_t k = 0; k < d.quads.size(); ++k) EXPECT_EQ(back.quads[k].words[56], d.quads[k].words[56]);
    }
};

TEST_F(ArbDefinitions, NewSectionsFollowTheStoredOnes)
{
    const mw::ArbSectionDefinition first = definition("I", 4, 5, 1), second = definition("T", 2, 3, 2);
    ASSERT_EQ(add(first), 0);
    ASSERT_EQ(add(second), 0);
    const mw::ArbSectionRecord& r = s.arb_section_array[1];
    EXPECT_EQ(r.words[0], 1);
    EXPECT_EQ(r.words[1], 2);
    EXPECT_EQ(r.words[2], 4);   // after section 1's four names
    EXPECT_EQ(r.words[3], 3);
    EXPECT_EQ(r.words[4], 5);   // after its five quadrilaterals
    EXPECT_EQ(s.counts.n_arb_section, 2);
    EXPECT_EQ(s.counts.n_arb_name, 6);
    EXPECT_EQ(s.counts.n_arb_param, 8);
    EXPECT_EQ(s.arb_title, "ファイル");
    expect_section(0, first);
    expect_section(1, second);
}

TEST_F(ArbDefinitions, RefusalsChangeNothing)
{
    ASSERT_EQ(add(definition("A", 10, 1, 1)), 0);   // ten parameters are the most
    const mw::ModelCounts before = s.counts;
    const int index = mw::open_arb_section_slot(s);
    const struct { int index; bool new_mode; int params; } cases[] = {
        {index, true, 11},       // eleven parameters
        {index + 1, true, 1},    // a new section past the next slot
        {index, false, 1},       // an existing section that is not stored
        {-1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(mw::store_arb_section(s, c.index, c.new_mode, "x", definition("B", c.params, 1, 2)), 1);
        EXPECT_EQ(s.counts.n_arb_section, before.n_arb_section);
        EXPECT_EQ(s.counts.n_arb_name, before.n_arb_name);
        EXPECT_EQ(s.counts.n_arb_param, before.n_arb_param);
        EXPECT_EQ(s.arb_title, "ファイル");
    }
}

TEST_F(ArbDefinitions, StoredAgainInPlaceOrAfterEveryRow)
{
    ASSERT_EQ(add(definition("A", 2, 2, 1)), 0);
    ASSERT_EQ(add(definition("B", 3, 1, 2)), 0);
    const mw::ArbSectionDefinition b = definition("B", 3, 1, 2);
    // The same counts: section 1 keeps its places.
    mw::ArbSectionDefinition a = definition("A2", 2, 2, 3);
    ASSERT_EQ(mw::store_arb_section(s, 0, false, "ファイル", a), 0);
    EXPECT_EQ(s.arb_section_array[0].words[2], 0);
    EXPECT_EQ(s.arb_section_array[0].words[4], 0);
    EXPECT_EQ(s.counts.n_arb_name, 5);
    EXPECT_EQ(s.counts.n_arb_param, 3);
    expect_section(0, a);
    // More parameters and quadrilaterals: section 1 moves after section
    // 2's rows, which stay as they were.
    a = definition("A3", 4, 3, 4);
    ASSERT_EQ(mw::store_arb_section(s, 0, false, "ファイル", a), 0);
    EXPECT_EQ(s.arb_section_array[0].words[2], 5);
    EXPECT_EQ(s.arb_section_array[0].words[4], 3);
    EXPECT_EQ(s.counts.n_arb_name, 9);
    EXPECT_EQ(s.counts.n_arb_param, 6);
    expect_section(0, a);
    expect_section(1, b);
    // A section added afterwards takes neither the moved rows nor section
    // 2's.
    const mw::ArbSectionDefinition c = definition("C", 1, 1, 5);
    ASSERT_EQ(add(c), 0);
    EXPECT_EQ(s.arb_section_array[2].words[2], 9);
    EXPECT_EQ(s.arb_section_array[2].words[4], 6);
    expect_section(0, a);
    expect_section(1, b);
    expect_section(2, c);
}

TEST_F(ArbDefinitions, DeletedSectionIsRestoredAndTextsAreCut)
{
    ASSERT_EQ(add(definition("A", 1, 1, 1)), 0);
    s.arb_section_array[0].words[0] = -1;   // "削除"
    // 58 single bytes then a double-byte character: the title stops before it.
    mw::ArbSectionDefinition d = definition(std::string(58, 'x') + "断面", 1, 1, 2);
    d.names[0] = std::string(28, 'n') + "幅";
    d.closed = true;
    d.y_code = -1;
    d.z_code = 21;
    ASSERT_EQ(mw::store_arb_section(s, 0, false, std::string(70, 't'), d), 0);
    const mw::ArbSectionRecord& r = s.arb_section_array[0];
    EXPECT_EQ(r.words[0], 1);
    EXPECT_EQ(std::string(r.text), std::string(58, 'x'));
    EXPECT_EQ(s.arb_section_names[0], std::string(28, 'n'));
    EXPECT_EQ(s.arb_title, std::string(60, 't'));
    EXPECT_EQ(r.words[5], -1);
    EXPECT_EQ(r.words[6], 21);
    EXPECT_EQ(r.words[7], 1);
}

}  // namespace
