// modelwork/members/wood_page.h, namespace mw
// The wood section page of an arbitrary-type wood element: a log (a solid
// circle) or a glued-laminated rectangle of up to 50 blocks of laminae.
// The block rows it lays out and recomputes, and its apply: the element's
// values (the laminated section's from the section library), the fibre
// section header and one parameter record per block. Units kN, cm.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/sections/wood_sections.h"
#include "modelwork/store/model_store.h"

namespace mw {

// The species table as the page reads it: per species (1-based row) the
// top grade's modulus and the grades' tension and compression strengths,
// its name, and the strength of a log (column 6).
struct WoodPageTables {
    std::vector<WoodSpeciesRow> species;
    std::vector<std::string> names;
    std::vector<float> log_strength;
    int rectangle_code = 0;   // column 1 of "形状" row 4
};

// A block row of the grid: 0 "%d枚目", 1 樹種, 2 等級, 3 ヤング係数, 4
// ラミナ分割数, 5..7 Et_1..Et_3, 8..10 Ec_1..Ec_3, 11, 12 Pt_1, Pt_2, 13, 14 Pc_1, Pc_2.
using WoodBlockRow = std::array<std::string, 15>;

inline constexpr const char* kWoodNotAppliedMessage = "!!　適応ボタンが押されていません。データを設定して下さい。";

// The grade number ("特級" 0, "1級" 1, "2級" 2) of entry `grade_index` of
// the grades species `species` offers.
int wood_grade_of_index(int species, int grade_index);

// "ブロック決定": `count` rows of the material's species and grade. Refuses
// counts outside 1..50 and a species the table does not hold.
std::string wood_define_blocks(int count, int species, int grade, const WoodPageTables& t, std::vector<WoodBlockRow>& rows);

// A species or grade chosen in a row: its modulus and strengths anew, the
// same modulus for the same grade as the block definition gives. False,
// the row untouched, for a name or grade the table does not hold.
bool wood_row_chosen(const WoodPageTables& t, WoodBlockRow& row);

// An edited Ec_1, Pt_1 or Pc_1 (columns 8, 11, 13) sets the columns derived from it.
void wood_row_edited(WoodBlockRow& row, int col);

struct WoodPageInput {
    int section_no = 0, section_kind = 0;
    int species = 1, grade = 0;          // the material's, grade as a number
    bool log = false;
    float radius = 0;
    int circumferential = 8, radial = 5;
    double b = 0, d = 0;
    int width_divisions = 0;
    bool blocks_defined = false;
    std::vector<WoodBlockRow> rows;
    int fibre_part_count = 0;
};

struct WoodPageResult {
    std::array<float, 13> values{};
    std::string description;
    int kei = 0;
    std::array<float, 6> analogy{};
    FiberSectionRecord header;
    std::vector<SectionParamRecord> params;   // one per block (a log one)
    bool has_records = false;
};

std::string wood_page_apply(const WoodPageInput& in, const WoodPageTables& t, WoodPageResult& out);

}  // namespace mw
