// modelwork/members/wood_shear_model.h, namespace mw
// The nailed sheathing panel of the wood shear model: the skeleton of the
// three-break S-shaped slip model from the panel size, the nailing factors
// and the board and nail values, as the row cells 2..14 of the shear grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/shear_model.h"

namespace mw {

struct WoodPanelInput {
    double w = 0, h = 0;                    // panel width and height (cm)
    double ck = 0, cq = 0, cxy = 0;         // nailing stiffness, strength and shape factors
    double p3 = 0, p4 = 0, p5 = 0, p6 = 0, p8 = 0, p10 = 0;   // board and nail values
    // α2..α5 scale the first stiffness, β2, β3 the first break force.
    std::array<float, 6> factors = {0.2f, 0.06667f, 0.01f, 0.0f, 1.25f, 1.5f};
};

struct WoodPanelSkeleton {
    double gs = 0, k = 0, r = 0, q1 = 0;
    std::array<std::string, 15> cells;     // 2..14 set ("%g"), 0 and 1 empty
};

// Gs = 1 / (1/(cK p3) + 1/(p8 p10)), K = W H Gs / H², r from the nail
// slip, Q1 the least of A Gs/(150 H), A cQ p6/H and 0.2 r A Cxy cQ p6/H.
// False, `out` untouched, when W or H is 0, a stiffness term is not
// positive or the root's argument is negative (no skeleton exists).
bool wood_panel_skeleton(const WoodPanelInput& in, WoodPanelSkeleton& out);
// What the wood shear dialog says when the nail table holds no slip and
// strength values of the chosen board and nail: which values, and that the
// skeleton's cells are typed instead.
const char* wood_panel_values_missing_text();

// The panel sizes the dialog knows and the nailing table each names (a
// row: 1 the nailing, 2 cK, 3 cQ, 4 Cxy).
struct PanelSizeTable {
    const char* size;
    const char* table;
};
inline constexpr PanelSizeTable kPanelSizeTables[11] = {
    {"2'×6'版に釘ピッチ15cm", "木造PA"},  {"2'×6'版に釘ピッチ7.5cm", "木造PB"}, {"3'×2'版に釘ピッチ15cm", "木造PC"},
    {"3'×2'版に釘ピッチ7.5cm", "木造PD"}, {"3'×3'版に釘ピッチ15cm", "木造PE"},  {"3'×3'版に釘ピッチ7.5cm", "木造PF"},
    {"3'×6'版に釘ピッチ15cm", "木造PG"},  {"3'×6'版に釘ピッチ7.5cm", "木造PH"}, {"板0.4'×6'に釘2段", "木造P板I"},
    {"板0.6'×6'に釘2段", "木造P板J"},    {"板1'×6'に釘2段", "木造P板K"},
};
// The nailing table of a panel size, nullptr for a size the dialog does not know.
const char* nailing_table_of(const std::string& size);

// The boards the dialog knows and the key their nails carry in column 9
// of the nail table.
struct PanelBoardKey {
    const char* board;
    const char* key;
};
inline constexpr PanelBoardKey kPanelBoardKeys[12] = {
    {"構造用合板(ラワン)(9mm)", "ラワン(9mm)"},     {"構造用合板(ラワン)(12mm)", "ラワン(12mm)"},
    {"構造用合板(ラワン)(24mm)", "ラワン(24mm)"},   {"構造用合板(ベイマツ)(9mm)", "ベイマツ(9mm)"},
    {"構造用合板(ベイマツ)(12mm)", "ベイマツ(9mm)"}, {"構造用合板(ベイマツ)(24mm)", "ベイマツ(24mm)"},
    {"OSB(9.5mm)", "OSB(9.5mm)"},                   {"石膏ボード(12mm)", "石膏ボード(12mm)"},
    {"石膏ラスボード(12mm)", "石膏ラスボード(12mm)"}, {"杉板(9mm)", "杉板(9mm)"},
    {"杉板(12mm)", "杉板(12mm)"},                   {"杉板(27mm)", "杉板(27mm)"},
};
inline constexpr const char* kGypsumBoard = "石膏ボード(12mm)";

using WoodTableRows = std::vector<std::vector<std::string>>;

// The nails a board lists (column 2 of the nail table's rows whose column
// 9 holds the board's key) and the board and nail values p3, p4, p5, p6,
// p8, p10 of the last of them; the gypsum board's fasteners keep their
// values to their own choice (wood_nail_values). False for a board the
// dialog does not know.
struct PanelNails {
    std::vector<std::string> names;
    bool has_values = false;
    std::array<double, 6> values{};   // p3, p4, p5, p6, p8, p10
};
bool panel_board_nails(const std::string& board, const WoodTableRows& nails, PanelNails& out);

// The values a chosen nail gives: "GN40" row 6, "ボードピス(l=38mm)" row 7
// of the nail table; false (nothing changes) for any other nail.
bool wood_nail_values(const std::string& nail, const WoodTableRows& nails, std::array<double, 6>& values);

// The wood shear dialog's OK: the shear model's values, except that the
// bilinear types 1 and 2 store e03 = AK_1 / 100 and e06 = 0.
std::string wood_shear_cells_to_values(const std::array<std::string, kShearColumns>& cells, ShearElementValues& out);

}  // namespace mw
