// modelwork/members/shear_model.h, namespace mw
// The three-dimensional shear elasto-plastic element (M_TYPE 2) as its
// dialog edits it: a one-row grid of 15 cells (hysteresis type, direction,
// stiffnesses, break forces, axial spring, display values) whose type
// decides which cells are asked for, and the element values e01..e13 with
// the spring's rule code that the grid gives. The wood shear dialog shares
// the layout, the type handling and the rule code.
#pragma once

#include <array>
#include <string>

namespace mw {

inline constexpr int kShearColumns = 15;

// ShearHysteresisType 1..6 by its name in column 0.
inline constexpr const char* kShearTypeNames[6] = {"トリリニア", "最大点指向型", "武田モデル", "バイリニア",
                                                   "S字型スリップモデル", "3点折れ点のS字型スリップモデル"};
// Directions of column 1, 1 y, 2 z, 3 both.
inline constexpr const char* kShearDirectionNames[3] = {"y軸方向", "z軸方向", "両軸方向"};
inline constexpr const char* kShearHeaders[kShearColumns] = {
    "履歴モデルのタイプ", "軸方向", "AK_1", "AK_2", "AK_3", "AK_4", "AK_5", "Q_1",
    "Q_2", "Q_3", "AKU", "ALFA", "ANP", "AQPV", "AQPW"};

// The type of a name (exact comparison), 0 for none of the six.
int shear_type_of(const std::string& name);
// The direction of a text, 0 for none of the three.
int shear_direction_of(const std::string& text);

// SPRING_RULE_CODE of a shear spring: the type plus 20 in y, plus 30 in z,
// plus 0 in both directions; 0 when the type or direction is not listed.
int spring_rule_code(int type, int direction);

// What choosing a type does to a parameter cell (columns 2..14) of the row:
// emptied to be filled, set to "0" as unused, or left as typed. Columns 0
// and 1 and an unlisted type: kept.
enum class ShearCell { keep, empty, zero };
ShearCell shear_cell_rule(int type, int column);

// The legend a type shows: 1000, 1001 (Takeda, with α), 1002 (S slip),
// 1061 (three-break S slip); 0 for an unlisted type.
int shear_legend(int type);
// The legend's text (\n between lines); empty for an unknown id.
const char* shear_legend_text(int id);

// The element label "A" + code. The label field holds 8 bytes, so a code of
// more than 7 bytes is refused; an empty code gives the static text's
// message. Returns the message, empty with `label` set on success.
std::string compose_element_label(const char* prefix, const std::string& code, std::string& label);

struct ShearElementValues {
    std::array<float, 13> e{};   // e01..e13
    int ntype = 0;               // SPRING_RULE_CODE
};

// OK's reading of the row: every cell set, the type and direction listed
// and every parameter cell (2..14) a number; then e01..e13 filled by the
// type (bilinear: e03 = AK_2 and e05 = Q_1, a trilinear curve whose second
// and third stiffness and break forces coincide) and ntype from type and
// direction. Returns the message of the first failed check, empty on
// success; `out` is written only on success.
std::string shear_cells_to_values(const std::array<std::string, kShearColumns>& cells, ShearElementValues& out);

}  // namespace mw
