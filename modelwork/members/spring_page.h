// modelwork/members/spring_page.h, namespace mw
// The spring element page of the element-page sheet, without its window:
// the springs an inner element gets from the DOF codes of its two nodes,
// the hysteresis rules offered and their parameter columns, the defaults a
// row gets when its rule is chosen, and the apply that checks the grid and
// writes the spring element's section header and six part-parameter
// records. Grid rows arrive as the cells' texts, columns 0..12.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/element_staging.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/model_tables.h"

namespace mw {

inline constexpr int kSpringColumns = 13;
inline constexpr int kMaxSprings = 6;
using SpringRow = std::array<std::string, kSpringColumns>;

// Directions 1..6 (axial, y shear, z shear, torsion, y bending, z bending).
inline constexpr const char* kSpringDirectionTexts[6] = {"1:軸方向バネ", "2:y軸方向せん断バネ", "3:z軸方向せん断バネ",
                                                         "4:ねじれバネ", "5:y軸曲げバネ", "6:z軸曲げバネ"};
struct SpringRule {
    const char* text;
    int number;   // HYSTERESIS_NUMBER
};
// Positions 1..16 of the rule list.
inline constexpr SpringRule kSpringRules[16] = {
    {"21:S字型スリップバイリニア", 21}, {"22:S字型スリップトリリニア", 22}, {"23:スリップバイリニア", 23},
    {"24:スリップトリリニア", 24}, {"25:ボックス型スリップモデル", 25}, {"26:圧縮側弾性スリップバイリニア", 26},
    {"27:圧縮側弾性スリップトリリニア", 27}, {"31:原点指向型", 31}, {"33:Degrading_Tri_linear型", 33},
    {"36:弾性除荷モデル", 36}, {"35:非対称Degrading_Tri_linear型", 35}, {"38:非対称圧縮側一部スリップモデル", 38},
    {"39:非対称引張側スリップモデル", 39}, {"41:せん断バイリニア", 41}, {"42:修正バイリニア", 42},
    {"43:菊池モデル", 43},
};

// 1..16 for a rule text, 0 for none; 1..6 for a direction text, 0 for none.
int spring_rule_position(const std::string& text);
int spring_direction_code(const std::string& text);

// Member kind from the first letter of the element label: "G" 0 (beam),
// "C" 1 (column), "W" 2 (wall), "M" 3 (isolator), else -1.
int spring_member_kind(const std::string& label);

// The directions (0-based) listed for inner element `element_index` of the
// model: an isolator member always y and z shear; otherwise the degrees of
// freedom whose codes at the element's two nodes make a spring. An index
// outside the model lists nothing.
std::vector<int> list_spring_directions(const AnyModelSlot& model, int element_index, bool isolator);

// The rule positions offered in a row: isolator members 14-16; else by
// material kind, steel 1-16, RC and SRC 8-13, wood 1-7, others none. Once
// the spring count was changed by hand (`count_typed`) steel offers 1-13,
// without the isolators' rules; SRC keeps 8-13, for with no rule to offer
// its rows could never be applied.
std::vector<int> offered_spring_rules(int member_kind, int mate, bool count_typed = false);

// The parameter cells (columns 2..12) a row gets when rule `position` is
// chosen and no detail dialog has given values; rules 14-16 take the
// isolator's stiffnesses, yield shear, height and diameter from the
// element being registered (e11, e12, e13, e10, e09). Cells not named by
// the rule keep their text.
void default_spring_cells(int position, const ElementStaging& element, SpringRow& row);

// The results of the spring page's wood-joint dialogs, each with its set
// flag: the drift pins' axial and shear springs (E_1..E_4, Q_1) and their
// bending spring (E_1..E_5, Q_1, Q_2 = 2 Q_1), the side-plate nailing's
// eight values (E_1..E_5, Q_1, Q_2, E_6), the hold-down's four (tension
// first and second stiffness, compression stiffness, first break point).
struct SpringDetails {
    bool pin = false, nailing = false, hold_down = false;
    std::array<double, 5> pin_axial{}, pin_shear{};
    std::array<double, 7> pin_bending{};
    std::array<double, 8> nail{};
    std::array<double, 4> hold{};
    // The RC springs' dialogs: the RC shear strength's y and z blocks (K_1,
    // K_2, K_3, Qc, Qy, Qu, Qn, Qc', Qy', Qu', Qn'), the wall's axial spring
    // (Kt_1, Kt_2, Qt_1, Qc_1, Kc_1, Kc_2), bending spring (K_1, K_2, K_3,
    // Mc, My, Mc', My', My''), shear spring (K_1, K_2, K_3, Qc, Qy, Qu, Qy',
    // Qc') and the beam's bending spring (K_1, K_2, K_3, upper Mc, My, lower
    // Mc, My); `solver_*` the dialogs' "ソルバーで軸力考慮".
    bool rc_shear = false, axial = false, bending = false, shear = false, beam = false;
    bool bending_solver = false, shear_solver = false;
    std::array<double, 11> rc_shear_y{}, rc_shear_z{};
    std::array<double, 6> wall_axial{};
    std::array<double, 8> wall_bending{}, wall_shear{};
    std::array<double, 7> beam_bending{};
};

// The parameter cells of a row whose rule `position` was chosen for
// direction `direction` (1..6): the detail dialogs' values where a set
// dialog gives them for that rule and direction, else the defaults of
// default_spring_cells. A hold-down set leaves a bilinear slip row (rule 6)
// of another direction as it was.
void spring_cells_for_choice(int position, int direction, const ElementStaging& element, const SpringDetails& d,
                             SpringRow& row);

// What the apply reads besides the grid.
struct SpringPageContext {
    std::vector<int> isolator_indicators;   // model indicator of each isolator hysteresis set
    int analysis_selection = -1;            // chosen set, 0-based
    float rubber_total = 0;                 // total rubber thickness of the isolator page
    float lead_plug[2] = {};
    bool rc_axial_force = false;            // rule 31 is stored as 34
    float beam_width = 0, beam_depth = 0;   // of the RC page
    int section_param_count = 0, fiber_part_count = 0;
};

// Checks rows 0..n-1 and, when they pass, writes the header and the six
// records (those of rows beyond n all 0). Returns the first failed check's
// message, empty on success; on failure nothing is written. Every cell of
// columns 0..10 must be filled and columns 2..10 be numbers ("0.00" and
// "-0" are); columns 11 and 12 only for the rules that read them.
std::string spring_apply(const std::vector<SpringRow>& rows, int n, const SpringPageContext& ctx,
                         FiberSectionRecord& header, std::array<SectionParamRecord, kMaxSprings>& parts);

}  // namespace mw
