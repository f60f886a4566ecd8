// planemodel/app/logic/element_values.h, namespace pm::app
// The decisions of the five element dialogs of the editor, one per member
// model type it offers: 240 the elastic finite-element beam (M_TYPE 1),
// 242 the 3-D elasto-plastic shear spring (2), 247 the multi-shear-spring
// isolator (5), 241 the Maxwell damper (6) and 243 the fibre member (11,
// also for member types 12 and 15). Each edits one element of the model's
// table as one plain record; the table is written only on OK.
#pragma once

#include <array>

#include "planemodel/core/plane_model.h"
#include "builderkit/app/logic/dialog_logic.h"

namespace pm::app {

enum class ElementForm { elastic, shear, isolator, maxwell, fibre };

// The dialog of an M_TYPE (any type not offered: the elastic one, as the
// member dialog's type list shows it at position 0).
ElementForm element_form(int m_type);
// The M_TYPE a dialog writes.
int element_type(ElementForm f);

// The shear spring's rule list: positions 0..5 to the codes 1, 2, 3, 4,
// 11, 12 (the list offers the first four).
inline constexpr std::array<int, 6> SHEAR_RULES{1, 2, 3, 4, 11, 12};

// The spring record of a shear element of rule 11 (modified bilinear) or
// 12 (modified Ramberg-Osgood) while its dialog is open: the record's
// number (1-based; the spring count + 1 for the next free record) and its
// 27 words as the dialog holds them. The model's table is written only by
// the dialog's OK.
struct SpringSelection {
    int number = 0;
    sm::SpringModelRecord words{};
};

// One element as a dialog shows it: the number (index + 1), P1..P13 in
// p[0..12], the rigid zones and end shear stiffnesses of the i and j ends,
// the rule (or direction) list position, the Maxwell type and filter list
// positions (P1, P9), the fibre section numbers of the i end, j end and
// centre, and the shear spring's record for rules 11 and 12.
struct ElementValues {
    int number = 0;
    std::array<float, 13> p{};
    float rigidI = 0, rigidJ = 0, shearI = 0, shearJ = 0;
    int rule = 0;
    int typePosition = 0, filterPosition = 0;
    std::array<int, 3> sections{};
    SpringSelection spring;
};

// The record a hysteresis characteristic number (1286) selects: a stored
// record 1..spring count with its words, any other number the next free
// record (count + 1) with cleared words. Nothing is reserved.
SpringSelection select_spring(const PlaneModel& pm, int number);
bool is_next_free(const PlaneModel& pm, const SpringSelection& s);

// "詳細" of rule 11 and 12: the detail dialog's terms from the selected
// record (the initial terms for the next free one), and the record the
// dialog's OK gives back (area: the Ramberg-Osgood dialog's, P9).
sm::app::BilinearTerms bilinear_terms_of(const PlaneModel& pm, const SpringSelection& s);
sm::app::RambergTerms ramberg_terms_of(const PlaneModel& pm, const SpringSelection& s);

// The fields at construction. Adding (the element index is then the
// element count): every value 0 but P7 = -0.4 for the shear and isolator
// dialogs (the elastic beam's P7, its y shear area, starts at 0), the
// shear rule at position 2 ("03:Takeda Model"), the Maxwell direction at
// position 2 ("3:Z方向"). Changing element `index`
// (0-based): the values the dialog shows, read from the table (the shear
// dialog P1..P7, P9, P11..P13 with its rule's position, 2 for a code not
// in the table, and for rules 11 and 12 the spring record P10 names, its
// number shown as P10; the isolator P1..P5 and P11..P13; the Maxwell
// P2..P8, P10..P13 with its type and filter positions).
ElementValues element_values(const PlaneModel& pm, ElementForm f, int index, bool adding);

// The shear dialog's rule-dependent values: the bilinear rule (position
// 3) copies the second stiffness into the third and the first break-point
// shear into the second. `enabled` gives, for positions 0..5, whether the
// first, second and first break-point edits (1277, 1278, 1280), the third
// stiffness and second break point (1279, 1281) and α (1283) take input.
struct ShearEnabling {
    bool stiffness = true, third = true, alpha = false;
};
ShearEnabling apply_shear_rule(ElementValues& v);

// OK: writes M_TYPE, NM_TYPE, P1..P13 and the dialog's end data and
// reference words of element `index` (the elastic dialog both end pairs;
// the shear dialog none, P7 only with Takeda and P8..P10 0 (rules 11 and
// 12: P9 the area, P10 the spring record's number, the record's words
// stored, the spring count one more for the next free record, reference
// word 1 minus the record's number as the structure file holds it); the isolator
// its hidden P6..P10 as the fields hold them (0 when changing, P7 -0.4
// when adding) and both end pairs 0; the Maxwell both end pairs and all five
// reference words 0; the fibre dialog both end pairs and reference words
// 1..3). Adding at the element count grows the tables first and counts
// the element in. false, nothing stored, when the slot is outside the
// tables, a change names a slot past the element count, or an addition
// names any slot but the element count (it would overwrite an element).
bool store_element(PlaneModel& pm, ElementForm f, int index, bool adding, const ElementValues& v);

inline constexpr const char* MSG_ELEMENT_ADDED = "要素を追加しました。";
inline constexpr const char* MSG_ELEMENT_CHANGED = "要素を変更しました。";

}  // namespace pm::app
