// planemodel/app/logic/element_values.cpp, namespace pm::app
#include "planemodel/app/logic/element_values.h"

#include <algorithm>

namespace pm::app {

ElementForm element_form(int m_type)
{
    switch (m_type) {
    case 2: return ElementForm::shear;
    case 5: return ElementForm::isolator;
    case 6: return ElementForm::maxwell;
    case 11: case 12: case 15: return ElementForm::fibre;
    default: return ElementForm::elastic;
    }
}

// Not a full inverse of element_form: types 12 and 15 open the fibre form too, and that form gives
// 11.
int element_type(ElementForm f)
{
    switch (f) {
    case ElementForm::shear: return 2;
    case ElementForm::isolator: return 5;
    case ElementForm::maxwell: return 6;
    case ElementForm::fibre: return 11;
    default: return 1;
    }
}

ElementValues element_values(const PlaneModel& pm, ElementForm f, int index, bool adding)
{
    ElementValues v;
    const sm::BuilderModel& m = pm.m;
    if (adding) {
        v.number = m.nElements + 1;
        // The shear spring's α and the isolator's P7 start at -0.4; the
        // elastic beam's P7 is its y shear area, which starts at 0 (no
        // shear deformation): a negative area would turn the beam's shear
        // flexibility round.
        if (f == ElementForm::shear || f == ElementForm::isolator) v.p[6] = -0.4f;
        if (f == ElementForm::shear || f == ElementForm::maxwell) v.rule = 2;
        return v;
    }
    v.number = index + 1;
    // An index outside the table gives the default values with only the number set.
    if (index < 0 || static_cast<std::size_t>(index) >= m.elemParams.size()) return v;
    const auto e = static_cast<std::size_t>(index);
    const std::array<float, 13>& p = m.elemParams[e];
    const int rule = m.elemRule[e];
    // Takes the words by their 1-based P numbers, so 9 copies p[8]. Words not listed stay 0 in the
    // record.
    const auto copy = [&](std::initializer_list<int> words) {
        for (int k : words) v.p[static_cast<std::size_t>(k - 1)] = p[static_cast<std::size_t>(k - 1)];
    };
    switch (f) {
    case ElementForm::elastic:
    case ElementForm::fibre:
        v.p = p;
        v.rigidI = m.elemPairA[e][0], v.rigidJ = m.elemPairA[e][1];
        v.shearI = m.elemPairB[e][0], v.shearJ = m.elemPairB[e][1];
        if (f == ElementForm::fibre)
            for (std::size_t k = 0; k < 3; ++k) v.sections[k] = m.elemInts[e][k];
        break;
    case ElementForm::shear: {
        const auto at = std::find(SHEAR_RULES.begin(), SHEAR_RULES.end(), rule);
        // The stored code becomes its list position: code 11 is found at position 4, and an
        // unknown code shows position 2.
        v.rule = at == SHEAR_RULES.end() ? 2 : static_cast<int>(at - SHEAR_RULES.begin());
        copy({1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13});
        if (v.rule >= 4) {
            // The record the element names, shown by its number so that OK
            // keeps it.
            v.spring = select_spring(pm, static_cast<int>(p[9]));
            v.p[9] = static_cast<float>(v.spring.number);
        }
        break;
    }
    case ElementForm::isolator:
        // The stored direction counts from 1 and the list from 0; store_element adds the 1 back.
        v.rule = rule - 1;
        copy({1, 2, 3, 4, 5, 11, 12, 13});
        break;
    case ElementForm::maxwell:
        v.rule = rule - 1;
        // P1 and P9 travel as list positions and are left out of the copy below; store_element
        // puts them back into the parameters.
        v.typePosition = static_cast<int>(p[0]);
        v.filterPosition = static_cast<int>(p[8]);
        copy({2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13});
        break;
    }
    return v;
}

SpringSelection select_spring(const PlaneModel& pm, int number)
{
    SpringSelection s;
    // The table can be longer than the spring count, since store_element grows it with spare room,
    // so the smaller of the two bounds what counts as stored. With 3 records, 3 selects the third,
    // while 0 or 7 gives number 4 with cleared words.
    const int stored = std::min<int>(pm.nSprings, static_cast<int>(pm.springs.size()));
    if (number >= 1 && number <= stored) {
        s.number = number;
        s.words = pm.springs[static_cast<std::size_t>(number - 1)];
    } else {
        s.number = pm.nSprings + 1;
    }
    return s;
}

bool is_next_free(const PlaneModel& pm, const SpringSelection& s) { return s.number > pm.nSprings; }

sm::app::BilinearTerms bilinear_terms_of(const PlaneModel& pm, const SpringSelection& s)
{
    // Code 0 in place of 11 goes with the next free record, whose words hold nothing stored yet.
    return sm::app::bilinear_terms(is_next_free(pm, s) ? 0 : 11, s.words);
}

sm::app::RambergTerms ramberg_terms_of(const PlaneModel& pm, const SpringSelection& s)
{
    return sm::app::ramberg_terms(is_next_free(pm, s) ? 0 : 12, s.words);
}

// Changes the record as well as reporting the enabling. Position 3 has the third stiffness and
// second break point closed to input because they are copies of the values before them; positions
// 4 and 5 close all the edits, their values being in the spring record.
ShearEnabling apply_shear_rule(ElementValues& v)
{
    if (v.rule == 3) {
        v.p[2] = v.p[1];
        v.p[4] = v.p[3];
    }
    ShearEnabling e;
    e.stiffness = v.rule != 4 && v.rule != 5;
    e.third = v.rule >= 0 && v.rule <= 2;
    e.alpha = v.rule == 2;
    return e;
}

bool store_element(PlaneModel& pm, ElementForm f, int index, bool adding, const ElementValues& v)
{
    sm::BuilderModel& m = pm.m;
    // Growth comes before the bounds check, because the slot of a new element may lie just past
    // the present tables and would otherwise be refused.
    if (adding && index == m.nElements) grow_plane_model(pm);
    if (index < 0 || static_cast<std::size_t>(index) >= m.elemModelType.size()) return false;
    // A change writes only an element the model has: a slot past the count
    // is saved nowhere. An addition makes the element after the last one:
    // any other slot is an element the model has already, or a gap.
    if (!adding && index >= m.nElements) return false;
    if (adding && index != m.nElements) return false;
    const auto e = static_cast<std::size_t>(index);
    std::array<float, 13> p = v.p;
    int rule = 0;
    switch (f) {
    case ElementForm::elastic: rule = 0; break;
    case ElementForm::fibre: rule = 1; break;
    case ElementForm::shear:
        // Clamped before it indexes the table, so a position of -1 writes code 1 and one above 5
        // writes code 12.
        rule = SHEAR_RULES[static_cast<std::size_t>(std::clamp(v.rule, 0, 5))];
        if (rule != 3) p[6] = 0.0f;
        p[7] = 0.0f;
        // For codes 11 and 12 P9 is kept from the fields, while P10 is replaced further down by
        // the record's final number.
        if (rule != 11 && rule != 12) p[8] = p[9] = 0.0f;
        break;
    case ElementForm::isolator: rule = v.rule + 1; break;
    case ElementForm::maxwell:
        rule = v.rule + 1;
        p[0] = static_cast<float>(v.typePosition);
        p[8] = static_cast<float>(v.filterPosition);
        break;
    }
    m.elemModelType[e] = element_type(f);
    m.elemRule[e] = rule;
    m.elemParams[e] = p;
    if (f == ElementForm::elastic || f == ElementForm::fibre) {
        m.elemPairA[e] = {v.rigidI, v.rigidJ};
        m.elemPairB[e] = {v.shearI, v.shearJ};
    } else if (f == ElementForm::isolator || f == ElementForm::maxwell) {
        // The shear form takes neither branch, so the pairs already in its slot stay as they are.
        m.elemPairA[e] = {0.0f, 0.0f};
        m.elemPairB[e] = {0.0f, 0.0f};
    }
    if (f == ElementForm::maxwell) m.elemInts[e] = {};
    if (f == ElementForm::shear && (rule == 11 || rule == 12)) {
        const SpringSelection& s = v.spring;
        // A number outside the stored records becomes count + 1, which keeps the records without
        // gaps: with 4 stored, both 5 and 9 are stored as 5. A number from 1 to 4 overwrites that
        // record, and every element naming it sees the new words.
        const int number = s.number >= 1 && s.number <= pm.nSprings ? s.number : pm.nSprings + 1;
        // The spare room spares a resize for each further record. The selection refers to the
        // caller's values and not to this table, so the resize leaves it valid.
        if (pm.springs.size() < static_cast<std::size_t>(number)) pm.springs.resize(static_cast<std::size_t>(number) + ROOM);
        pm.springs[static_cast<std::size_t>(number - 1)] = s.words;
        if (number > pm.nSprings) pm.nSprings = number;
        // Written after the parameters were copied in, which would otherwise overwrite it. Record
        // 3 gives P10 = 3 and first reference word -3.
        m.elemParams[e][9] = static_cast<float>(number);
        m.elemInts[e][0] = -number;
    }
    if (f == ElementForm::fibre)
        for (std::size_t k = 0; k < 3; ++k) m.elemInts[e][k] = v.sections[k];
    // Counted only once the slot is filled; the index tests above compare with the old count.
    if (adding && index == m.nElements) ++m.nElements;
    return true;
}

}  // namespace pm::app
