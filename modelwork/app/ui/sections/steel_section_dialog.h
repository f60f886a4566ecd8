// modelwork/app/ui/sections/steel_section_dialog.h, namespace mw::secdlg
#pragma once

#include <array>
#include <string>

#include "modelwork/app/ui/sections/material_catalogue.h"
#include "modelwork/sections/steel_sections.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg {

// CDlgSteel: the use site (1224 beam, 1225 column, 1229 brace), whose
// letter alone stands before the label (1230 "G", 1227 "C", 1226 "B"), the shape
// (1053: pipe, box, H, rectangle), the catalogue's sizes of the shape
// (1054 "名称": choosing one fills the dimensions; a shape chosen lists its
// sizes and takes its second), the dimensions H, B, tw, tf in cm
// (1601..1604, typed or given by "ビルドアップ断面" 1014 through the
// built-up dialog of the shape) and the label (1077); "検索" (1245) is
// never enabled. OK computes the section values with
// the grade's strength and names the section in mm ("Ｈ-%.1fX%.1fX%.1fX%.1f"
// and the like); a missing label or a dimension of 0 or less keeps the
// dialog open. "断面性能" chooses where the values come from: "DB値を採用"
// (1126) the catalogue's values of the size chosen, its shear areas
// divided by the shape's form factors; "内部計算値を採用" (1127) those the
// dimensions give. The catalogue's values are offered only while the
// dimensions are those of the size chosen: plates typed or built up, the
// rectangle and the special section have only computed values. A size
// whose row holds no values is refused while "DB値を採用" is chosen.
struct SteelDimensions {
    int use = 0;                       // 0 beam "G", 1 column "C", 2 brace "B"
    int shape = 2;                     // 0 pipe, 1 box, 2 H, 3 rectangle, 4 arbitrary-type special
    float h = 0, b = 0, tw = 0, tf = 0;
    // The size chosen (its row in the shape's list, -1 none) and the
    // value source, 0 the catalogue's, 1 computed. An opening shows the
    // size chosen last with its dimensions.
    // A section of plates (typed or built up) had only computed values: the
    // next opening, on a size again, returns to the catalogue's.
    int size = -1;
    int value_source = 0;
    bool plates = false;
    std::string label;
    // An arbitrary-type section (shape 4): the one chosen (-1 none yet),
    // its parameter values and shear coefficients.
    int arb_index = -1;
    float arb_values[10] = {};
    float kappa_y = 1.2f, kappa_z = 1.2f;
};
class CDlgSteel : public ui::Dialog {
public:
    // `arb`: the model's arbitrary-type sections (counts and arrays), for
    // the shape "任意型特殊"; without it the shape offers none.
    CDlgSteel(int number, const SteelDimensions& dims, float sigma_y, const MaterialCatalogue* catalogue = nullptr,
              const ModelStore* arb = nullptr);
    bool on_init() override;
    void on_ok() override;
    const SteelDimensions& dimensions() const { return dims_; }
    int failed_field() const { return failed_; }
    // The element's label, name, shape code and e03..e13.
    void fill(ElementRecord& e) const;
    // The arbitrary-type section's A, Iy, Iz, J, Zpy, Zpz into `p` and its
    // origin and fibre count (ARB_SECTION_PROPERTIES).
    std::array<float, 3> special_properties(float (&p)[6]) const;

private:
    void list_sizes(bool take_size);
    void size_chosen();
    // Size k of the list of a shape, when the shape has a size list.
    const SteelSize* size_of(int shape, int k) const;
    // True when the dimension fields hold the chosen size's dimensions.
    bool fields_hold_size() const;
    // Offers the catalogue's values only while the fields hold the size's
    // dimensions; otherwise the computed ones are chosen.
    void value_source_rule();
    // The catalogue's values of the chosen size into `v`; false when its
    // row holds none.
    bool catalogue_values(SteelSectionValues& v) const;
    // "ビルドアップ断面" (1014): the built-up dialog of the shape gives the
    // dimensions; the name label 1228 shows the section in place of the
    // size list.
    void OnBuiltUp();
    // Only the letter of the use (0 "G", 1 "C", 2 "B") stands before the code.
    void show_prefix(int use);
    bool no_special_sections() const;
    void special_chosen();
    void choose_special();
    SteelDimensions dims_;
    float sigma_y_;
    int failed_ = 0;
    const MaterialCatalogue* catalogue_ = nullptr;
    const ModelStore* arb_ = nullptr;
    int listed_shape_ = -1;
    bool opening_ = true;
};

// The section name of a steel shape, in mm.
std::string steel_section_name(const SteelDimensions& d);

}  // namespace mw::secdlg
