// modelwork/members/steel_page.h, namespace mw
// The steel section page of an arbitrary-type steel element: the elastic
// values it gives the element (from the catalogue row or computed from the
// dimensions), the fibre section header and parameter record of a fibre
// section, and the analogy page's values of section 1. Pure: the page
// (modelwork/app/ui/members/steel_page_dialog.cpp) passes the catalogue
// row it shows. Units kN, cm.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/element_staging.h"
#include "modelwork/members/steel_section.h"
#include "modelwork/store/model_store.h"

namespace mw {

// Shape indices of the "形状" list and the catalogue texts they compare with.
enum SteelPageShape : int { kShapePipe = 0, kShapeBox = 1, kShapeH = 2, kShapeRectangle = 3, kShapeSpecial = 6 };
inline constexpr const char* kSteelShapeTexts[3] = {"鋼管", "角形鋼管", "Ｈ形鋼"};
inline constexpr const char* kSteelCatalogueTables[3] = {"断面　鋼管", "断面　角型鋼管", "断面　Ｈ形鋼"};
// The catalogue (0..2) a shape text names, -1 for none.
int steel_catalogue_of(const std::string& shape_text);

inline constexpr const char* kUnusableShapeMessage = "使用できない断面形状が選択されています。\n断面形状を変更してください。";
inline constexpr const char* kBuildUpShapeText = "ビルドアップ断面より\n形状を決定してください。";

// An arbitrary-type special section as chosen for the page: its index
// (0-based, -1 none), its parameter count and values (cm), the shear form
// factors κ1, κ2, and its properties about its origin (A, Iy, Iz, J, Zpy,
// Zpz) with the origin's y0, z0 and fibre count.
struct SteelSpecial {
    int index = -1, count = 0;
    std::array<float, 10> params{};
    float kappa1 = 1.2f, kappa2 = 1.2f;
    float a = 0, iy = 0, iz = 0, j = 0, zpy = 0, zpz = 0;
    std::array<float, 3> origin{};
};

// "TD-%.1f×%.1f" of the special section's first two parameters ×10.
std::string steel_special_label(const SteelSpecial& s);

struct SteelPageInput {
    int section_no = 0, section_kind = 0;   // kinds 1, 2, 20
    int shape = 0;                          // SteelPageShape
    int value_source = 0;                   // 0 catalogue values, 1 computed
    int dimension_source = 0;               // 0 catalogue row, 1 built-up
    std::vector<std::string> row;           // the chosen catalogue row, columns 0..24
    SteelDimensions built;                  // pipe d, t; box and H h, b, t1, t2; rectangle d, b
    std::string built_label;                // "○-...", "□-...", "Ｈ-..."
    float e = 0, f = 0;                     // Young's modulus and strength of the steel
    SteelSpecial special;                   // the special shape's section (dimension source 1)
};

struct SteelPageResult {
    std::array<float, 13> values{};         // e01..e13 as the page sets e03..e13
    std::string description;                // 名称
    int kei = 0;
    FiberSectionRecord header;              // kinds 2, 20
    SectionParamRecord part;
    bool has_records = false;
    std::array<float, 6> analogy{};         // E·A, E·I1, E·I2, Ny, Mp1, Mp2
};

// The built-up label of a shape, dimensions ×10 with one decimal.
std::string steel_built_label(int shape, const SteelDimensions& d);

// The page's apply. Refuses shapes other than pipe, box, H, rectangle and
// special, a rectangle or special shape without its built-up definition, catalogue values for a
// shape without a catalogue, and a catalogue cell that is no number.
// Returns the message, empty on success with `out` set.
std::string steel_page_apply(const SteelPageInput& in, const RectTorsion& rect_torsion, SteelPageResult& out);

}  // namespace mw
