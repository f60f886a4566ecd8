// Step 1 of an arbitrary-type element: the model's fit to material and
// use part, the section assignment from the grid's cells, and the
// numbering of references and parameter records, worked by hand below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/members/optional_section.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/structure_data.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using mw::SectionAssignment;

TEST(OptionalSection, ModelFitsMaterialAndPart)
{
    struct Case { std::vector<int> kinds; int mate, part; bool ok; };
    const Case cases[] = {
        {{1, 2, 4}, 1, 0, true},
        {{1, 5}, 1, 0, false},       // wood spring with steel
        {{1, 6}, 1, 1, false},       // RC spring with steel
        {{1, 6}, 2, 1, true},
        {{1, 5}, 2, 1, false},       // wood spring with RC
        {{1, 5}, 3, 0, false},       // wood spring with SRC
        {{1, 6}, 5, 0, false},       // RC spring with wood
        {{1, 5}, 5, 0, true},
        {{7, 5}, 1, 3, true},        // an isolator kind cancels the mismatch
        {{8}, 2, 3, true},
        {{8}, 2, 1, false},          // isolator kinds only for the isolator part
        {{9, 2}, 5, 0, false},
        {{}, 2, 3, false},           // an isolator needs an isolator kind
        {{}, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mate " << c.mate << " part " << c.part << " kinds " << c.kinds.size());
        EXPECT_EQ(mw::optional_model_message(c.kinds, c.mate, c.part).empty(), c.ok);
    }
}

TEST(OptionalSection, AssignmentChecksInTheirOrder)
{
    struct Case { std::vector<int> kinds; std::vector<std::string> cells; const char* message; };
    const Case cases[] = {
        {{1, 2}, {"1", ""}, mw::kNoSectionMessage},
        {{1, 2}, {"1", " "}, mw::kNoSectionMessage},
        {{2, 1}, {"2", "2"}, mw::kElasticNotOneMessage},
        {{7}, {"3"}, mw::kElasticNotOneMessage},
        {{1, 2}, {"1", "0"}, mw::kBadSectionMessage},
        {{1, 2}, {"1", "abc"}, mw::kBadSectionMessage},
        {{1, 2}, {"1", "-1"}, mw::kBadSectionMessage},
        {{4, 5}, {"1", "1"}, mw::kSharedSectionMessage},
        {{2, 4}, {"1", "1"}, mw::kSharedSectionMessage},
        {{1, 2, 2}, {"1", "3", "3"}, mw::kGapMessage},
        // the elastic check runs before the gap check
        {{1, 1, 2}, {"1", "2", "4"}, mw::kElasticNotOneMessage},
        {{1, 2}, {"1", "100000000"}, mw::kGapMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SectionAssignment a;
        a.n = -7;
        EXPECT_EQ(mw::assign_optional_sections(c.kinds, c.cells, 0, a), c.message);
        EXPECT_EQ(a.n, -7);   // untouched on a refusal
    }
}

TEST(OptionalSection, SharedSectionsTakeCombinedKinds)
{
    struct Case { std::vector<int> kinds; std::vector<std::string> cells; int part; std::vector<int> section_kinds;
                  std::vector<int> representative; };
    const Case cases[] = {
        {{1, 2}, {"1", "1"}, 0, {20}, {1}},
        {{2, 1}, {"1", "1"}, 0, {20}, {1}},
        {{7, 2}, {"1", "1"}, 3, {21}, {1}},
        {{2, 7}, {"1", "1"}, 3, {21}, {1}},
        {{1, 2, 1}, {"1", "1", "1"}, 0, {20}, {1}},     // a combined kind keeps its representative
        {{2, 4, 2}, {"1", "2", "1"}, 0, {2, 4}, {2, 1}},
        {{7, 2, 8}, {"1", "2", "3"}, 3, {7, 21, 8}, {0, 1, 2}},   // the isolator's fibre section
        {{1, 2, 5}, {"1.9", "2", "3.2"}, 1, {1, 2, 5}, {0, 1, 2}},  // cells truncated
    };
    for (const Case& c : cases) {
        SectionAssignment a;
        ASSERT_EQ(mw::assign_optional_sections(c.kinds, c.cells, c.part, a), "");
        ASSERT_EQ(a.n, int(c.section_kinds.size()));
        for (int s = 0; s < a.n; ++s) {
            EXPECT_EQ(a.kinds[std::size_t(s)], c.section_kinds[std::size_t(s)]) << "section " << s + 1;
            EXPECT_EQ(a.representative[std::size_t(s)], c.representative[std::size_t(s)]) << "section " << s + 1;
        }
    }
}

TEST(OptionalSection, NumberingOfAnRcColumnWithAnalogyAndSpring)
{
    // Rows: elastic and fibre share section 1 (kind 20), an analogy on 2,
    // an RC spring on 3. With 3 fibre sections, 10 parameter records and 5
    // references before: sections 4, 5, 6; the fibre section takes records
    // 11..14, the analogy 15, the spring 16..21; no section is elastic, so
    // W = 0, "断面番号1" = 0 - 3 - 3 and "断面番号2" = 3.
    SectionAssignment a;
    ASSERT_EQ(mw::assign_optional_sections({1, 2, 4, 6}, {"1", "1", "2", "3"}, 1, a), "");
    mw::RegistrationCounts counts{7, 3, 40, 10, 5};
    const mw::OptionalNumbering n = mw::number_optional_sections(a, 2, 1, {}, counts);
    EXPECT_EQ(n.section_words, (std::array<int, 3>{-6, 3, 6}));
    EXPECT_EQ(n.ref_entries, (std::vector<int>{0, 4, 5, 6}));
    EXPECT_EQ(n.first_param, (std::vector<int>{11, 15, 16}));
    EXPECT_EQ(counts.n_fiber_section, 6);
    EXPECT_EQ(counts.n_section_param, 21);
    EXPECT_EQ(counts.n_element_ref, 9);
    EXPECT_EQ(counts.n_fiber_part, 40);
    EXPECT_EQ(counts.n_element, 7);
}

TEST(OptionalSection, NumberingOfElasticWallAndWoodSections)
{
    {   // Only an elastic section: W = 1, no fibre section, "断面番号2" = 0.
        SectionAssignment a;
        ASSERT_EQ(mw::assign_optional_sections({1}, {"1"}, 0, a), "");
        mw::RegistrationCounts counts{0, 2, 0, 4, 0};
        const mw::OptionalNumbering n = mw::number_optional_sections(a, 1, 0, {}, counts);
        EXPECT_EQ(n.section_words, (std::array<int, 3>{1 - 1 - 2, 0, 1}));
        EXPECT_EQ(n.ref_entries, (std::vector<int>{0}));
        EXPECT_EQ(counts.n_fiber_section, 2);
        EXPECT_EQ(counts.n_section_param, 4);
    }
    {   // An RC wall's fibre section takes the four records its page writes,
        // so that the spring section after it does not overwrite them.
        SectionAssignment a;
        ASSERT_EQ(mw::assign_optional_sections({2, 6}, {"1", "2"}, 2, a), "");
        mw::RegistrationCounts counts{0, 0, 0, 0, 0};
        const mw::OptionalNumbering n = mw::number_optional_sections(a, 2, 2, {}, counts);
        EXPECT_EQ(n.first_param, (std::vector<int>{1, 5}));
        EXPECT_EQ(counts.n_section_param, 4 + 6);
    }
    {   // A wood fibre section advances by its page's block count (3).
        SectionAssignment a;
        ASSERT_EQ(mw::assign_optional_sections({2, 5}, {"1", "2"}, 0, a), "");
        mw::RegistrationCounts counts{0, 0, 0, 2, 0};
        const mw::OptionalNumbering n = mw::number_optional_sections(a, 5, 0, {3}, counts);
        EXPECT_EQ(n.first_param, (std::vector<int>{3, 6}));
        EXPECT_EQ(n.wood_blocks, 3);
        EXPECT_EQ(counts.n_section_param, 2 + 3 + 6);
    }
}

mw::ModelStore store_with(int elements, int sections, int params, int refs)
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    s.counts.n_element = elements;
    s.counts.n_fiber_section = sections;
    s.counts.n_section_param = params;
    s.counts.n_element_ref = refs;
    mw::alloc_model_arrays(s, 0);
    s.counts.n_element = elements;
    s.counts.n_fiber_section = sections;
    s.counts.n_section_param = params;
    s.counts.n_element_ref = refs;
    return s;
}

TEST(OptionalSection, ElementAndPageRecordsReachTheStore)
{
    mw::ModelStore s = store_with(2, 1, 3, 4);
    s.element_ref_array[3] = 77;
    SectionAssignment a;
    ASSERT_EQ(mw::assign_optional_sections({1, 4, 6}, {"1", "2", "3"}, 1, a), "");
    std::vector<mw::PageRecords> pages(3);
    pages[1].has_records = true;
    pages[1].header.values[0] = 1;
    pages[1].header.values[1] = 41;
    pages[1].params.resize(1);
    pages[1].params[0].values[0] = 8.2e6f;
    pages[2].has_records = true;
    pages[2].header.values[1] = 42;
    pages[2].params.resize(6);
    for (int j = 0; j < 6; ++j) pages[2].params[std::size_t(j)].values[2] = float(j + 1);
    mw::ElementStaging staged;
    staged.e[0] = 2.1f;
    staged.description = "任意型";
    ASSERT_EQ(mw::add_optional_element(s, 53, 2, 1, "コンクリート", "C1", staged, a, pages), "");
    EXPECT_EQ(s.counts.n_element, 3);
    const mw::ElementRecord& e = s.element(3);
    EXPECT_EQ(e.m_type, 53);
    EXPECT_STREQ(e.name, "C1");
    EXPECT_STREQ(e.label, "コンクリート");
    EXPECT_FLOAT_EQ(e.section[0], 2.1f);
    EXPECT_EQ(e.refs[0], 5);          // after the four references before
    EXPECT_EQ(e.refs[1], 3);
    ASSERT_EQ(s.counts.n_element_ref, 7);
    EXPECT_EQ(s.element_ref_array[3], 77);
    EXPECT_EQ(s.element_ref_array[4], 0);   // the elastic element
    EXPECT_EQ(s.element_ref_array[5], 2);
    EXPECT_EQ(s.element_ref_array[6], 3);
    ASSERT_EQ(s.counts.n_fiber_section, 3);
    EXPECT_FLOAT_EQ(s.fiber_section_array[1].values[1], 41.0f);
    EXPECT_FLOAT_EQ(s.fiber_section_array[1].values[18], 4.0f);
    EXPECT_FLOAT_EQ(s.fiber_section_array[2].values[1], 42.0f);
    EXPECT_FLOAT_EQ(s.fiber_section_array[2].values[18], 5.0f);
    ASSERT_EQ(s.counts.n_section_param, 3 + 1 + 6);
    EXPECT_FLOAT_EQ(s.section_param_array[3].values[0], 8.2e6f);
    for (int j = 0; j < 6; ++j) EXPECT_FLOAT_EQ(s.section_param_array[std::size_t(4 + j)].values[2], float(j + 1));
}

TEST(OptionalSection, TextsCutOnAWholeCharacter)
{
    mw::ModelStore s = store_with(0, 0, 0, 0);
    SectionAssignment a;
    ASSERT_EQ(mw::assign_optional_sections({1}, {"1"}, 0, a), "");
    mw::ElementStaging staged;
    staged.description = std::string(25, 'x') + "木";   // 27 bytes: the last character does not fit 26
    ASSERT_EQ(mw::add_optional_element(s, 51, 1, 0, "鋼材鋼材鋼材鋼材鋼", "G1", staged, a, {mw::PageRecords{}}), "");
    EXPECT_EQ(std::string(s.element(1).description), std::string(25, 'x'));
    EXPECT_EQ(std::string(s.element(1).label), "鋼材鋼材鋼材鋼材");   // 16 bytes, the ninth character left out
}

// The element added to the sample portal is written with the model's files
// and read back as the structure file carries it: its model number, its
// first reference and count, and the references after the sample's four.
TEST(OptionalSection, ElementReachesTheStructureFile)
{
    const auto dir = testkit::scratch();
    mw::ModelCase c = storefix::full_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    SectionAssignment a;
    ASSERT_EQ(mw::assign_optional_sections({1, 4, 4}, {"1", "2", "3"}, 0, a), "");
    std::vector<mw::PageRecords> pages(3);
    for (int k : {1, 2}) {
        pages[std::size_t(k)].has_records = true;
        pages[std::size_t(k)].params.resize(1);
    }
    mw::ElementStaging staged;
    staged.e[0] = 20500;
    ASSERT_EQ(mw::add_optional_element(s, 52, 1, 0, "SS400", "G7", staged, a, pages), "");
    mw::WriteReport written;
    mw::WRITE_MODEL_FILES(c, s, written);
    ASSERT_EQ(written.result, 0) << written.message;
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    mw::ModelStore t;
    mw::ReadReport read;
    mw::load_structure(again, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    ASSERT_EQ(t.counts.n_element, 4);
    EXPECT_EQ(t.element(4).m_type, 52);
    EXPECT_FLOAT_EQ(t.element(4).section[0], 20500);
    EXPECT_EQ(t.element(4).refs[0], 5);
    EXPECT_EQ(t.element(4).refs[1], 3);
    ASSERT_GE(t.counts.n_element_ref, 7);
    // The sample has no fibre sections of its own: the two analogy sections are 1 and 2.
    EXPECT_EQ(std::vector<std::int32_t>(t.element_ref_array.begin() + 4, t.element_ref_array.begin() + 7),
              (std::vector<std::int32_t>{0, 1, 2}));
}

TEST(OptionalSection, PagesOfAnotherCountAreRefused)
{
    mw::ModelStore s = store_with(0, 0, 0, 0);
    SectionAssignment a;
    ASSERT_EQ(mw::assign_optional_sections({4}, {"1"}, 0, a), "");
    EXPECT_NE(mw::add_optional_element(s, 51, 1, 0, "", "G1", {}, a, {}), "");
    EXPECT_EQ(s.counts.n_element, 0);
    EXPECT_EQ(s.counts.n_element_ref, 0);
    // A multi-spring section has no page and so no records: nothing registered.
    ASSERT_EQ(mw::assign_optional_sections({1, 3}, {"1", "2"}, 0, a), "");
    EXPECT_NE(mw::add_optional_element(s, 51, 1, 0, "", "G1", {}, a, std::vector<mw::PageRecords>(2)), "");
    EXPECT_EQ(s.counts.n_element, 0);
    EXPECT_EQ(s.counts.n_fiber_section, 0);
}

}  // namespace
