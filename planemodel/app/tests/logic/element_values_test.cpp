// The element dialogs' records: what each dialog shows when adding and
// when changing, and what its OK writes into the element table, worked
// out entry by entry from the dialogs' value tables.
#include <gtest/gtest.h>

#include <array>

#include "planemodel/app/logic/element_values.h"

namespace {

using namespace pm::app;
using P = std::array<float, 13>;

// A model of two elements: 1 an MSS isolator (rule 2), 2 a Maxwell damper
// in Y, each with every value k + 1 and end data.
pm::PlaneModel two_elements()
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 2, 2, 0, 0, 0, 0);
    p.m.nElements = 2;
    p.m.elemModelType[0] = 5, p.m.elemRule[0] = 2;
    p.m.elemModelType[1] = 6, p.m.elemRule[1] = 2;
    for (auto& e : p.m.elemParams)
        for (std::size_t k = 0; k < 13; ++k) e[k] = float(k + 1);
    p.m.elemParams[1][0] = 0.0f;   // the passive type
    for (std::size_t e = 0; e < 2; ++e) {
        p.m.elemPairA[e] = {10, 20};
        p.m.elemPairB[e] = {30, 40};
        p.m.elemInts[e] = {1, 2, 3, 4, 5};
    }
    return p;
}

TEST(ElementValues, AddingStoresTheStartValues)
{
    struct Case { ElementForm form; int type, rule; float p7; };
    const Case cases[] = {
        {ElementForm::elastic, 1, 0, 0.0f},     // no shear deformation, not a negative area
        {ElementForm::fibre, 11, 1, 0.0f},
        {ElementForm::isolator, 5, 1, -0.4f},   // rule position 0 + 1
        {ElementForm::maxwell, 6, 3, 0.0f},     // "3:Z方向"
        {ElementForm::shear, 2, 3, -0.4f},      // "03:Takeda Model" keeps its α
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pm::PlaneModel p = two_elements();
        const ElementValues v = element_values(p, c.form, 2, true);
        EXPECT_EQ(v.number, 3);
        ASSERT_TRUE(store_element(p, c.form, 2, true, v));
        EXPECT_EQ(p.m.nElements, 3);
        EXPECT_EQ(p.m.elemModelType[2], c.type);
        EXPECT_EQ(p.m.elemRule[2], c.rule);
        P expected{};
        expected[6] = c.p7;
        EXPECT_EQ(p.m.elemParams[2], expected);
    }
}

// A change writes only an element the model counts: the slot past the
// count (room for additions) is refused and stays as it was.
TEST(ElementValues, AChangePastTheCountIsRefused)
{
    pm::PlaneModel p = two_elements();
    const ElementValues v = element_values(p, ElementForm::isolator, 2, false);
    const P before = p.m.elemParams[2];
    EXPECT_FALSE(store_element(p, ElementForm::isolator, 2, false, v));
    EXPECT_EQ(p.m.nElements, 2);
    EXPECT_EQ(p.m.elemParams[2], before);
    EXPECT_EQ(p.m.elemModelType[2], 0);
}

// An addition makes the element after the last one and nothing else: an
// addition naming element 1 (or a gap past the count) leaves the table as
// it was instead of overwriting element 1 under "要素を追加しました。".
TEST(ElementValues, AnAdditionWritesOnlyTheNextElement)
{
    for (const int index : {0, 1, 3}) {
        SCOPED_TRACE(index);
        pm::PlaneModel p = two_elements();
        const auto before = p.m.elemParams;
        ElementValues v = element_values(p, ElementForm::elastic, index, true);
        v.p[0] = 20500.0f;
        EXPECT_FALSE(store_element(p, ElementForm::elastic, index, true, v));
        EXPECT_EQ(p.m.nElements, 2);
        EXPECT_EQ(p.m.elemParams, before);
        EXPECT_EQ(p.m.elemModelType[0], 5);
    }
}

TEST(ElementValues, ChangingAnIsolatorClearsItsHiddenValuesAndEnds)
{
    pm::PlaneModel p = two_elements();
    const ElementValues v = element_values(p, ElementForm::isolator, 0, false);
    EXPECT_EQ(v.number, 1);
    EXPECT_EQ(v.rule, 1);
    EXPECT_EQ(v.p[5], 0.0f);   // P6 is not shown
    ASSERT_TRUE(store_element(p, ElementForm::isolator, 0, false, v));
    EXPECT_EQ(p.m.nElements, 2);
    EXPECT_EQ(p.m.elemParams[0], (P{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 11, 12, 13}));
    EXPECT_EQ(p.m.elemRule[0], 2);
    EXPECT_EQ(p.m.elemPairA[0], (std::array<float, 2>{0, 0}));
    EXPECT_EQ(p.m.elemPairB[0], (std::array<float, 2>{0, 0}));
    EXPECT_EQ(p.m.elemInts[0], (std::array<int32_t, 5>{1, 2, 3, 4, 5}));   // not touched
}

TEST(ElementValues, AMaxwellDamperKeepsItsDirectionAndClearsItsReferences)
{
    pm::PlaneModel p = two_elements();
    const ElementValues v = element_values(p, ElementForm::maxwell, 1, false);
    EXPECT_EQ(v.rule, 1);   // "2:Y方向"
    EXPECT_EQ(v.typePosition, 0);
    EXPECT_EQ(v.filterPosition, 9);
    ASSERT_TRUE(store_element(p, ElementForm::maxwell, 1, false, v));
    EXPECT_EQ(p.m.elemRule[1], 2);
    EXPECT_EQ(p.m.elemParams[1], (P{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(p.m.elemInts[1], (std::array<int32_t, 5>{}));
    EXPECT_EQ(p.m.elemPairA[1], (std::array<float, 2>{0, 0}));
}

// Bilinear: the second stiffness copied into the third, the first break
// point into the second; OK stores rule 4 and no α.
TEST(ElementValues, TheBilinearShearSpring)
{
    pm::PlaneModel p = two_elements();
    ElementValues v = element_values(p, ElementForm::shear, 2, true);
    v.p = {100, 20, 0, 5, 0, 7, 0.3f, 0, 0, 0, 11, 12, 13};
    v.rule = 3;
    const ShearEnabling e = apply_shear_rule(v);
    EXPECT_EQ(v.p[2], 20.0f);
    EXPECT_EQ(v.p[4], 5.0f);
    EXPECT_TRUE(e.stiffness);
    EXPECT_FALSE(e.third);
    EXPECT_FALSE(e.alpha);
    ASSERT_TRUE(store_element(p, ElementForm::shear, 2, true, v));
    EXPECT_EQ(p.m.elemRule[2], 4);
    EXPECT_EQ(p.m.elemParams[2], (P{100, 20, 20, 5, 5, 7, 0, 0, 0, 0, 11, 12, 13}));
    // A code outside the rule table opens at Takeda.
    p.m.elemRule[2] = 7;
    EXPECT_EQ(element_values(p, ElementForm::shear, 2, false).rule, 2);
}

TEST(ElementValues, AFibreMemberKeepsItsSectionsAndEnds)
{
    pm::PlaneModel p = two_elements();
    p.m.elemModelType[0] = 12;
    p.m.elemInts[0] = {7, 8, 9, 0, 0};
    ElementValues v = element_values(p, ElementForm::fibre, 0, false);
    EXPECT_EQ(v.sections, (std::array<int, 3>{7, 8, 9}));
    EXPECT_EQ(v.rigidJ, 20.0f);
    v.sections[0] = 4;
    ASSERT_TRUE(store_element(p, ElementForm::fibre, 0, false, v));
    EXPECT_EQ(p.m.elemModelType[0], 11);
    EXPECT_EQ(p.m.elemRule[0], 1);
    EXPECT_EQ(p.m.elemInts[0], (std::array<int32_t, 5>{4, 8, 9, 0, 0}));
    EXPECT_EQ(p.m.elemPairB[0], (std::array<float, 2>{30, 40}));
}

// An addition at a full table grows it first; an index past the count is
// refused.
TEST(ElementValues, AdditionsGrowTheTable)
{
    pm::PlaneModel p = two_elements();
    p.m.nElements = static_cast<int>(p.m.elemModelType.size());
    const int full = p.m.nElements;
    ASSERT_TRUE(store_element(p, ElementForm::elastic, full, true, element_values(p, ElementForm::elastic, full, true)));
    EXPECT_EQ(p.m.nElements, full + 1);
    EXPECT_EQ(p.m.elemModelType[std::size_t(full)], 1);
    EXPECT_FALSE(store_element(p, ElementForm::elastic, -1, false, ElementValues{}));
}

// Two stored spring records (words k + 1 and k + 101); a shear element of
// rule 12 on record 2 (P10 = 2, reference word 1 = -2 as the structure
// file holds it).
pm::PlaneModel springs_model()
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 2, 1, 0, 2, 0, 0);
    p.nSprings = 2;
    for (std::size_t k = 0; k < 27; ++k) {
        p.springs[0][k] = float(k + 1);
        p.springs[1][k] = float(k + 101);
    }
    p.m.nElements = 1;
    p.m.elemModelType[0] = 2, p.m.elemRule[0] = 12;
    p.m.elemParams[0][8] = 400.0f, p.m.elemParams[0][9] = 2.0f;
    p.m.elemInts[0][0] = -2;
    return p;
}

TEST(SpringRecords, ANumberSelectsAStoredRecordOrTheNextFreeOne)
{
    const pm::PlaneModel p = springs_model();
    struct Case { int typed, number; float word0; bool free; };
    const Case cases[] = {{1, 1, 1.0f, false}, {2, 2, 101.0f, false}, {0, 3, 0.0f, true},
                          {3, 3, 0.0f, true},  {-4, 3, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const SpringSelection s = select_spring(p, c.typed);
        EXPECT_EQ(s.number, c.number);
        EXPECT_EQ(s.words[0], c.word0);
        EXPECT_EQ(is_next_free(p, s), c.free);
    }
    // The detail dialogs start from the record's terms, or from the rule's
    // initial terms for the next free record.
    EXPECT_EQ(ramberg_terms_of(p, select_spring(p, 2))[0], 104.0f);   // word 3
    EXPECT_EQ(ramberg_terms_of(p, select_spring(p, 0)), sm::app::ramberg_initial());
}

TEST(SpringRecords, ChangingARuleTwelveSpringKeepsItsRecord)
{
    pm::PlaneModel p = springs_model();
    ElementValues v = element_values(p, ElementForm::shear, 0, false);
    EXPECT_EQ(v.rule, 5);
    EXPECT_EQ(v.p[8], 400.0f);
    EXPECT_EQ(v.p[9], 2.0f);   // shown, so that OK keeps the reference
    EXPECT_EQ(v.spring.number, 2);
    v.spring.words[3] = 55.0f;
    ASSERT_TRUE(store_element(p, ElementForm::shear, 0, false, v));
    EXPECT_EQ(p.m.elemRule[0], 12);
    EXPECT_EQ(p.m.elemParams[0][8], 400.0f);
    EXPECT_EQ(p.m.elemParams[0][9], 2.0f);
    EXPECT_EQ(p.m.elemInts[0][0], -2);
    EXPECT_EQ(p.nSprings, 2);
    EXPECT_EQ(p.springs[1][3], 55.0f);
    EXPECT_EQ(p.springs[0][3], 4.0f);

    // The next free record is stored as record 3 and counted in.
    v.spring = select_spring(p, 7);
    v.spring.words[0] = 9.0f;
    ASSERT_TRUE(store_element(p, ElementForm::shear, 0, false, v));
    EXPECT_EQ(p.nSprings, 3);
    EXPECT_EQ(p.springs[2][0], 9.0f);
    EXPECT_EQ(p.m.elemParams[0][9], 3.0f);
    EXPECT_EQ(p.m.elemInts[0][0], -3);
}

}  // namespace
