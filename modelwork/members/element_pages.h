// modelwork/members/element_pages.h, namespace mw
// The element-page sheet of an arbitrary-type member (its second step):
// which page serves each section, the state the sheet and its pages share
// (applied flags, counts, the values a section page offers the analogy
// page) and the records the analogy page writes on its apply. Pure: the
// window side (modelwork/app/ui/members/element_sheet.h) shows the pages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/element_staging.h"
#include "modelwork/members/rc_page.h"
#include "modelwork/members/wood_calc.h"
#include "modelwork/sections/wall_springs.h"
#include "modelwork/store/model_store.h"

namespace mw {

// Page classes as the sheet counts them; 0 means the section has no page.
enum ElementPageClass : int {
    kPageNone = 0, kPageSteel = 1, kPageRc = 2, kPageSrc = 3, kPageAnalogy = 4, kPageSpring = 5,
    kPageWood = 6, kPageRcWall = 7, kPageIsolatorMacro = 8,
};

// The class serving a section of `kind` (inner element kinds 1..9, 20, 21)
// for material kind `mate` (1 steel, 2 RC, 3 SRC, 5 wood) and use part
// (0 beam, 1 column, 2 wall, 3 isolator).
int element_page_class(int kind, int mate, int use_part);

struct ElementPagePlan {
    int section_no = 0;      // 1-based
    int section_kind = 0;
    int element_index = 0;   // the spring page's inner element (0-based)
    int page_class = 0;
};

// What the isolator macro-model page publishes for the spring page.
struct IsolatorPublished {
    int published = 0;              // 1 after the isolator page's apply
    int selection = 0;              // the chosen isolator hysteresis set, 0-based
    float rubber_total = 0;         // ntr
    float lead_plug[2] = {};        // plug stiffness and yield force (lead-plug sets only)
};

// What the RC shear-wall page publishes at its apply for the wall
// springs, beside the wall itself: the horizontal bars (count, one bar's
// area, pitch, arrangement 0 single, 1 staggered, 2 double) and the
// transformed second moments and areas of the applied shape and the other.
struct WallSpringSource {
    int published = 0;
    int horizontal_count = 0, arrangement = 0;
    float horizontal_area = 0, pitch = 0;
    float inertia_own = 0, inertia_other = 0, area_own = 0, area_other = 0;
};

// What the RC page publishes at its apply for the RC springs: the section
// as it was applied and its values.
struct RcPublished {
    int published = 0;
    RcPageInput in;
    RcPageResult result;
};

// What the sheet, its pages and the first step share while the sheet is
// open. Index 1..50 of `applied`. `element` is the element being
// registered: its label gives the spring page the member kind, and the
// isolator page writes the bearing's values into it.
struct ElementSheetShared {
    ElementStaging element;
    IsolatorPublished isolator;
    std::array<int, 51> applied{};
    int count = 0;
    int incomplete = 0;
    std::array<int, 10> class_counts{};
    int any_model_slot = 0;
    int use_part = 0;
    std::array<float, 6> analogy_defaults{};   // EA, EIy, EIz, Np, Mpy, Mpz
    WallSectionBlock wall;                     // the shear wall last applied, for the wall springs
    WallSpringSource wall_springs;
    RcPublished rc;                            // the RC section last applied, for the RC springs
};

inline constexpr int kMaxSheetSections = 50;

// The pages of a sheet over n = kinds.size() sections, in section order
// (sections without a page are left out). Resets and refills the class
// counts, sets count = n and the applied flags: 0 for a section with a
// page, 1 for one without (it has nothing to apply, so it never holds the
// sheet incomplete). More than 50 sections, or indices and kinds of
// different lengths: empty plan, count 0.
std::vector<ElementPagePlan> plan_element_sheet(const std::vector<int>& kinds, const std::vector<int>& element_indices,
                                                int mate, ElementSheetShared& shared);

// The sheet's OK check: incomplete = 0 when every section 1..count is
// applied, else 1. True when complete.
bool check_sheet_complete(ElementSheetShared& shared);

inline constexpr const char* kPageNotAppliedMessage = "!!　適用ボタンが押されていません。データを設定して下さい。";
inline constexpr const char* kSheetIncompleteMessage =
    "!!　一部のシートで適用ボタンが押されておらず、データが設定されていません。\n 処理をキャンセルします。";

// ---- Analogy page -------------------------------------------------------------

struct AnalogyPageValues {
    int yield_row = -1;                 // 0..2 for yield functions 11..13, -1 none
    float axial = 0, bend_y = 0, bend_z = 0;
    float np = 0, mpy = 0, mpz = 0;
};

// The analogy page's apply: checks the choice and the stiffnesses, then
// writes the section header and the part-parameter record (every word
// rewritten, those the page does not set 0). Returns the message of the
// failed check, empty on success; on failure both records are untouched.
std::string analogy_apply(const AnalogyPageValues& v, FiberSectionRecord& header, SectionParamRecord& part);

// ---- Isolator macro-model page ---------------------------------------------------

struct IsolatorMacroValues {
    RubberBearingInput bearing;     // D, Di, tr, ntr, h, G, Eb, κ, E0, N
    RubberBearingResult basic;      // the last basic calculation
    int computed = 0;               // 1 after a successful basic calculation
    int circumferential = 12, radial = 6;
    float fibre_e = 0, fibre_a = 0, fibre_i = 0, sigma_cy = 0, sigma_u = -0.2f, e2 = 0, sigma_ty = 0.147f, e3 = 0;
    float k1 = 0, k2 = 0, qy = 0;
    float alpha = 0.0588f, sigma_pb = 0.833f;
    int selection = 0;              // chosen isolator hysteresis set, 0-based
    int set_model_code = 0;         // its model code (21..30: lead plug)
};

// The isolator page's apply: checks K1, K2, Qy and the basic calculation,
// then writes the fibre section header and part record (every word), the
// bearing's values into the element (e01..e13, kei 5, ntype 19, the
// description "○-%g" of D/2) and what the spring page reads. Returns the
// first failed check's message, empty on success; nothing is written on
// failure.
std::string isolator_macro_apply(const IsolatorMacroValues& v, FiberSectionRecord& header, SectionParamRecord& part,
                                 ElementStaging& element, IsolatorPublished& published);

}  // namespace mw
