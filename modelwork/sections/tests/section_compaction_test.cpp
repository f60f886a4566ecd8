// The packing of special sections after the element dialog's changes:
// dropped sections leave no gap, a section taking another's number takes
// its record, parts and parameters, and the elements follow.
#include <gtest/gtest.h>

#include "modelwork/sections/section_compaction.h"

namespace {

// Sections 1..5, section k with `parts[k-1]` parts and one parameter
// record; part and record words 1 mark their section (10 k and 100 k).
struct Model {
    mw::ModelCounts counts;
    std::vector<mw::ElementRecord> elements;
    std::vector<mw::FiberSectionRecord> sections{5};
    std::vector<mw::FiberPartRecord> parts;
    std::vector<mw::SectionParamRecord> params{5};
    std::vector<std::int32_t> refs;

    explicit Model(std::array<int, 5> part_counts = {1, 1, 1, 1, 1})
    {
        int p0 = 0;
        for (int k = 1; k <= 5; ++k) {
            mw::FiberSectionRecord& s = sections[std::size_t(k - 1)];
            s.values[0] = float(part_counts[std::size_t(k - 1)]);
            s.values[1] = float(k);
            s.values[18] = float(k);
            s.values[19] = float(p0);
            for (int j = 0; j < part_counts[std::size_t(k - 1)]; ++j, ++p0) {
                parts.emplace_back();
                parts.back().values[1] = 10.0f * float(k);
            }
            params[std::size_t(k - 1)].values[1] = 100.0f * float(k);
        }
        counts.n_fiber_section = 5;
        counts.n_fiber_part = p0;
        counts.n_section_param = 5;
    }
    void element(int type, std::array<std::int32_t, 3> s)
    {
        mw::ElementRecord e;
        e.m_type = type;
        std::copy(s.begin(), s.end(), e.refs);
        elements.push_back(e);
        counts.n_element = int(elements.size());
    }
    void run(const mw::SectionChangeTable& t)
    {
        mw::COMPACT_SPECIAL_SECTIONS(counts, elements, sections, parts, params, refs, t);
    }
};

TEST(SectionCompaction, OldThreeBecomesFive)
{
    // The change 3 -> 5 as the element dialog leaves it: section 3 given
    // up, section 5 taking section 3's contents.
    Model m;
    m.sections[2].state = -2;
    m.sections[4].state = 3;
    m.element(11, {4, 5, 0});
    m.element(12, {1, 5, 4});
    m.element(51, {1, 3, 0});
    m.element(1, {5, 5, 5});   // not a sectioned type: untouched
    m.refs = {0, 5, 4};
    m.run({{{5, 3}}});

    EXPECT_EQ(m.counts.n_fiber_section, 4);
    EXPECT_EQ(m.counts.n_fiber_part, 4);
    EXPECT_EQ(m.counts.n_section_param, 4);
    const float shape[4] = {1, 2, 4, 3};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        const mw::FiberSectionRecord& s = m.sections[std::size_t(k)];
        EXPECT_EQ(s.values[1], shape[k]);
        EXPECT_EQ(s.values[19], float(k));
        EXPECT_EQ(s.values[18], float(k + 1));
        EXPECT_EQ(s.state, 0);
        EXPECT_EQ(m.parts[std::size_t(k)].values[1], 10 * shape[k]);
        EXPECT_EQ(m.params[std::size_t(k)].values[1], 100 * shape[k]);
    }
    EXPECT_EQ(m.elements[0].refs[0], 3);
    EXPECT_EQ(m.elements[0].refs[1], 4);
    EXPECT_EQ(m.elements[1].refs[1], 4);
    EXPECT_EQ(m.elements[1].refs[2], 3);
    EXPECT_EQ(m.refs, (std::vector<std::int32_t>{0, 4, 3}));
    EXPECT_EQ(m.elements[3].refs[0], 5);
}

TEST(SectionCompaction, NothingChangesWithoutADroppedSectionOrWithoutElements)
{
    Model same;
    same.element(11, {5, 5, 0});
    same.run({{{4, 4}}});
    EXPECT_EQ(same.sections[3].state, -1);   // kept in place
    EXPECT_EQ(same.counts.n_fiber_section, 5);
    EXPECT_EQ(same.elements[0].refs[0], 5);

    Model none;
    none.sections[2].state = -2;
    none.run({{{5, 3}}});
    EXPECT_EQ(none.counts.n_fiber_section, 5);
}

TEST(SectionCompaction, MultiPartRunsAndTheLastParameterRun)
{
    // Section 2 given up; section 5 (the last) has three parameter records.
    Model m({2, 3, 1, 1, 2});
    m.params.resize(7);
    m.params[5].values[1] = 501;
    m.params[6].values[1] = 502;
    m.counts.n_section_param = 7;
    m.sections[1].state = -2;
    m.element(12, {1, 3, 5});
    m.run({});
    EXPECT_EQ(m.counts.n_fiber_section, 4);
    EXPECT_EQ(m.counts.n_fiber_part, 6);
    EXPECT_EQ(m.counts.n_section_param, 6);
    EXPECT_EQ(m.sections[3].values[19], 4.0f);
    EXPECT_EQ(m.parts[4].values[1], 50.0f);
    EXPECT_EQ(m.params[5].values[1], 502.0f);
    EXPECT_EQ(m.elements[0].refs[1], 2);
    EXPECT_EQ(m.elements[0].refs[2], 4);
}

TEST(SectionCompaction, ATakenSectionLongerThanTheDroppedOneGrowsTheArrays)
{
    // Section 1 given up; section 5 takes section 2's three parts while
    // section 2 stays: more parts packed than the array held.
    Model m({1, 3, 1, 1, 1});
    m.sections[0].state = -2;
    m.sections[4].state = 2;
    m.sections[3].state = 99;   // names no section: kept in place
    m.element(11, {2, 5, 0});
    m.run({});
    EXPECT_EQ(m.counts.n_fiber_section, 4);
    EXPECT_EQ(m.counts.n_fiber_part, 8);
    ASSERT_GE(m.parts.size(), 8u);
    EXPECT_EQ(m.parts[7].values[1], 20.0f);
    EXPECT_EQ(m.sections[2].values[1], 4.0f);
}

TEST(SectionChanges, AReplacementIsTracedBackToTheNumberItReplaced)
{
    mw::SectionChangeTable t;
    EXPECT_EQ(mw::RecordSectionChange(t, 5, 12), 0);
    EXPECT_EQ(mw::RecordSectionChange(t, 12, 15), 0);
    ASSERT_EQ(t.changes.size(), 2u);
    EXPECT_EQ(t.changes[0].old_number, 12);   // (12, 12): section 12 stays
    EXPECT_EQ(t.changes[0].new_number, 12);
    EXPECT_EQ(t.changes[1].old_number, 5);    // (5, 15)
    EXPECT_EQ(t.changes[1].new_number, 15);
}

TEST(SectionChanges, TheWarningFromThe991stAndNoRoomPastTheLast)
{
    mw::SectionChangeTable t;
    for (int k = 1; k <= 990; ++k) ASSERT_EQ(mw::RecordSectionChange(t, k, 2000 + k), 0);
    EXPECT_EQ(mw::RecordSectionChange(t, 991, 2991), 1);   // warned, recorded
    EXPECT_EQ(t.changes.size(), 991u);
    for (int k = 992; k <= 1000; ++k) mw::RecordSectionChange(t, k, 2000 + k);
    EXPECT_EQ(mw::RecordSectionChange(t, 1001, 3001), 2);   // the 1,001st: refused
    EXPECT_EQ(t.changes.size(), std::size_t(mw::MAX_SECTION_CHANGES));
    EXPECT_EQ(t.changes.back().old_number, 1000);
}

}  // namespace
