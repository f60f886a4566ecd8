// The element-page sheet's plan (which page serves which section), its
// completeness check and the analogy page's records.
#include <gtest/gtest.h>

#include "modelwork/members/element_pages.h"

namespace {

// The plan lists only sections that have a page, with section numbers counted from 1, so its
// entries may skip numbers. In the third case the first section has no page and the plan starts at
// section 2.
TEST(ElementPages, PlanFollowsKindsMaterialAndUsePart)
{
    struct Case {
        std::vector<int> kinds;
        int mate, use_part;
        // The first two cases differ only in the use part, which switches the section of kind 2
        // from the RC page to the RC wall page. The analogy and spring pages do not depend on it.
        std::vector<int> sections, classes;
    } cases[] = {
        {{2, 4, 5}, 2, 1, {1, 2, 3}, {mw::kPageRc, mw::kPageAnalogy, mw::kPageSpring}},
        {{2, 4, 5}, 2, 2, {1, 2, 3}, {mw::kPageRcWall, mw::kPageAnalogy, mw::kPageSpring}},
        {{1, 4, 5}, 2, 3, {2, 3}, {mw::kPageAnalogy, mw::kPageSpring}},
        {{20, 6, 7}, 1, 0, {1, 2, 3}, {mw::kPageSteel, mw::kPageSpring, mw::kPageIsolatorMacro}},
        {{2, 21, 9}, 3, 0, {1, 2, 3}, {mw::kPageSrc, mw::kPageIsolatorMacro, mw::kPageSpring}},
        {{1, 3, 8}, 5, 0, {1, 3}, {mw::kPageWood, mw::kPageSpring}},
        {{1, 2}, 4, 0, {}, {}},                    // a material kind without a page
    };
    for (const Case& c : cases) {
        mw::ElementSheetShared shared;
        shared.use_part = c.use_part;
        // The old counts must be reset by the plan: if they were added to, the total below would
        // exceed the number of pages.
        shared.class_counts.fill(7);               // left over from an earlier sheet
        const std::vector<int> indices(c.kinds.size(), 0);
        const auto plan = mw::plan_element_sheet(c.kinds, indices, c.mate, shared);
        ASSERT_EQ(plan.size(), c.sections.size());
        int total = 0;
        for (std::size_t k = 0; k < plan.size(); ++k) {
            EXPECT_EQ(plan[k].section_no, c.sections[k]);
            EXPECT_EQ(plan[k].page_class, c.classes[k]);
            EXPECT_EQ(plan[k].section_kind, c.kinds[std::size_t(c.sections[k] - 1)]);
        }
        for (int n : shared.class_counts) total += n;
        EXPECT_EQ(total, int(plan.size()));
        // The shared count covers all sections, including those without a page, so it can be
        // larger than the plan.
        EXPECT_EQ(shared.count, int(c.kinds.size()));
    }
}

// Sections 1 and 3 get no page here and so can never be applied. The completeness check must not
// wait for them, or the sheet could never be finished.
TEST(ElementPages, SectionsWithoutAPageNeedNoApply)
{
    mw::ElementSheetShared shared;
    shared.use_part = 3;
    const auto plan = mw::plan_element_sheet({1, 4, 3}, {0, 1, 2}, 2, shared);
    ASSERT_EQ(plan.size(), 1u);                    // the analogy page only
    EXPECT_FALSE(mw::check_sheet_complete(shared));
    EXPECT_EQ(shared.incomplete, 1);
    // Marking section 2 alone is enough, and the next check also sets incomplete back to 0.
    shared.applied[2] = 1;
    EXPECT_TRUE(mw::check_sheet_complete(shared));
    EXPECT_EQ(shared.incomplete, 0);
}

// The indices 3 and 7 are passed through as given; they are not renumbered by their position in
// the plan, although both pages have the same class.
TEST(ElementPages, SpringPagesKeepTheirElementIndex)
{
    mw::ElementSheetShared shared;
    const auto plan = mw::plan_element_sheet({5, 6}, {3, 7}, 2, shared);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].element_index, 3);
    EXPECT_EQ(plan[1].element_index, 7);
    EXPECT_EQ(shared.class_counts[mw::kPageSpring], 2);
}

// Fifty sections is the most a plan takes; 51 give an empty plan and a count of 0. Lists of kinds
// and indices with different lengths are refused the same way.
TEST(ElementPages, TooManySectionsGiveNoPlan)
{
    mw::ElementSheetShared shared;
    EXPECT_TRUE(mw::plan_element_sheet(std::vector<int>(51, 4), std::vector<int>(51, 0), 1, shared).empty());
    EXPECT_EQ(shared.count, 0);
    EXPECT_TRUE(mw::plan_element_sheet({4, 4}, {0}, 1, shared).empty());
    EXPECT_EQ(mw::plan_element_sheet(std::vector<int>(50, 4), std::vector<int>(50, 0), 1, shared).size(), 50u);
}

// Both records start with a stray 9 in a word the page does not use, so the apply has to clear
// them before filling in its own words.
TEST(ElementPages, AnalogyApplyWritesBothRecords)
{
    mw::FiberSectionRecord header;
    mw::SectionParamRecord part;
    header.values[30] = 9.0f;                      // words the page does not set are cleared
    part.values[22] = 9.0f;
    mw::AnalogyPageValues v{2, 8.2e6f, 1.5e5f, 2.5e5f, 100.0f, 200.0f, 300.0f};
    ASSERT_EQ(mw::analogy_apply(v, header, part), "");
    EXPECT_EQ(header.values[0], 3.0f);
    EXPECT_EQ(header.values[20], 11.0f);
    EXPECT_EQ(header.values[30], 0.0f);
    // The six float values of the page follow one another from the fourth word on, in the order
    // they are given.
    const float expect[9] = {3.0f, 0.0f, 13.0f, 8.2e6f, 1.5e5f, 2.5e5f, 100.0f, 200.0f, 300.0f};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(part.values[k], expect[k]) << k;
    EXPECT_EQ(part.values[22], 0.0f);
}

// The first value must lie in 0 to 2, so -1 and 3 are refused just outside the range. Each of the
// next three must be greater than zero; a zero or negative one in any place gives the same
// message.
TEST(ElementPages, AnalogyApplyRefusalsLeaveTheRecords)
{
    struct Case {
        mw::AnalogyPageValues v;
        const char* message;
    } cases[] = {
        {{-1, 1, 1, 1, 0, 0, 0}, " !! 適用降伏関数をセットして下さい。"},
        {{3, 1, 1, 1, 0, 0, 0}, " !! 適用降伏関数をセットして下さい。"},
        {{0, 0, 1, 1, 0, 0, 0}, " !! バネ定数をセットして下さい。"},
        {{0, 1, -2, 1, 0, 0, 0}, " !! バネ定数をセットして下さい。"},
        {{1, 1, 1, 0, 0, 0, 0}, " !! バネ定数をセットして下さい。"},
    };
    for (const Case& c : cases) {
        mw::FiberSectionRecord header;
        mw::SectionParamRecord part;
        // The 4 in each record stands for earlier content, which a refused apply must neither
        // overwrite nor clear.
        header.values[5] = 4.0f;
        part.values[5] = 4.0f;
        EXPECT_EQ(mw::analogy_apply(c.v, header, part), c.message);
        EXPECT_EQ(header.values[5], 4.0f);
        EXPECT_EQ(part.values[5], 4.0f);
    }
}

// Each case leaves out one input and sets the others, so every message is tied to its own check.
// Values that are complete but not yet computed are refused too.
TEST(ElementPages, IsolatorApplyChecksInOrderAndWritesNothingOnRefusal)
{
    struct Case {
        float k1, k2, qy;
        int computed;
        const char* message;
    } cases[] = {
        {0, 1, 1, 1, "!! せん断ばねの第一剛性が設定されていません。設定して下さい。"},
        {1, 0, 1, 1, "!! せん断ばねの第二剛性が設定されていません。設定して下さい。"},
        {1, 1, 0, 1, "!! せん断ばねの第一折れ点が設定されていません。設定して下さい。"},
        {1, 1, 1, 0, "!!　計算ボタンを押し、データを設定してください。"},
    };
    for (const Case& c : cases) {
        mw::IsolatorMacroValues v;
        v.k1 = c.k1;
        v.k2 = c.k2;
        v.qy = c.qy;
        v.computed = c.computed;
        mw::FiberSectionRecord h;
        mw::SectionParamRecord p;
        mw::ElementStaging e;
        // The preset kei would change if the element were written before the checks had finished.
        e.kei = 3;
        mw::IsolatorPublished out;
        EXPECT_EQ(mw::isolator_macro_apply(v, h, p, e, out), c.message);
        EXPECT_EQ(e.kei, 3);
        EXPECT_EQ(out.published, 0);
        EXPECT_EQ(h.values[0], 0.0f);
    }
}

// The plug spring follows from the bearing and the basic values: ap = 78.54 gives (78.54·0.0588 +
// 300)/25 = 12.18 for the stiffness and 78.54·0.833 = 65.42 for the strength.
TEST(ElementPages, LeadPlugSetPublishesThePlugSpring)
{
    mw::IsolatorMacroValues v;
    v.k1 = 10;
    v.k2 = 1;
    v.qy = 5;
    v.computed = 1;
    v.bearing.d = 80;
    v.bearing.di = 10;
    v.bearing.h = 25;
    v.bearing.ntr = 16;
    v.basic.ks = 300;
    v.selection = 2;
    v.set_model_code = 22;
    mw::FiberSectionRecord h;
    mw::SectionParamRecord p;
    mw::ElementStaging e;
    mw::IsolatorPublished out;
    ASSERT_EQ(mw::isolator_macro_apply(v, h, p, e, out), "");
    const double ap = 3.1415925 * 25.0;   // plug of diameter 10
    EXPECT_NEAR(out.lead_plug[0], (ap * 0.0588 + 300.0) / 25.0, 1e-4);
    EXPECT_NEAR(out.lead_plug[1], ap * 0.833, 1e-3);
    EXPECT_EQ(out.selection, 2);
    EXPECT_EQ(out.rubber_total, 16.0f);
    EXPECT_EQ(e.description, "○-40");
    v.set_model_code = 12;                // high damping: no plug
    // The same output is used again, so the plug values of the first apply must be set back to
    // zero and not merely left unwritten.
    ASSERT_EQ(mw::isolator_macro_apply(v, h, p, e, out), "");
    EXPECT_EQ(out.lead_plug[0], 0.0f);
    EXPECT_EQ(out.lead_plug[1], 0.0f);
}

}  // namespace
