// modelwork/app/ui/sections/wood_section_dialog.h, namespace mw::secdlg
// The timber section of an element in two steps: dialog 194 (`CDlgWood`,
// "木材の材料・断面設定") takes the use, label, width and depth, the width
// divisions and the blocks of laminae (species, grade, modulus class and
// laminae each), and on OK gives the element its values with the
// laminated section's effective modulus (wood_section_values) and, for a
// model with special sections, the section header; dialog 245
// (`CDlgWood_Next`, "木造の材料・断面設定　2/2") then shows each block's
// tension and compression values and makes one parameter record per block.
#pragma once

#include <string>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// What the first step leaves for the second and for the registration.
struct WoodStaging {
    ElementRecord element;              // label, name, shape, refs, e01..e13
    bool has_section = false;
    FiberSectionRecord header;
    std::vector<SectionParamRecord> params;   // one per block, after the second step
};

// CDlgWood (194): 1325 "No.", use 1326 "はり" / 1327 "柱" with the letters
// 1332 "G" / 1333 "C", 1330 the label, 1328 "幅", 1329 "せい", 1334 the
// width divisions, 1347 the blocks, 1337 "ブロック数決定", grid 1344 (one row
// per block: "木種", "等級", "ヤング係数", "ブロック分割数"). The material's
// species and grade fill the blocks; a species or grade typed into a row
// takes its own modulus class and strengths.
class CDlgWood : public ui::Dialog {
public:
    CDlgWood(ui::Asker& asker, const MaterialCatalogue& catalogue, const MaterialChoice& material,
             const WoodDialogState& state, int model, int number, int section_count);
    void on_ok() override;
    void OnDecideBlocks();
    void OnBlockEdited(int row, int col);
    const WoodDialogState& state() const { return state_; }
    const WoodStaging& staging() const { return staging_; }

private:
    void fill_grid();
    ui::Asker& asker_;
    const MaterialCatalogue& catalogue_;
    const MaterialChoice& material_;
    WoodDialogState state_;
    WoodStaging staging_;
    int model_ = 0, section_count_ = 0;
    bool filling_ = false;
    members_ui::CellLists lists_;   // the species and grade columns
};

// CDlgWood_Next (245): grid 1336, one row per block with "Et_1", "Et_2",
// "Et_3", "Ec_1", "Ec_2", "Ec_3", "Pt_1", "Pt_2", "Pc_1", "Pc_2"; a first
// value typed sets the ones that follow from it. OK makes the blocks'
// parameter records (`param_count` and `part_count` the records and parts
// registered so far).
class CDlgWood_Next : public ui::Dialog {
public:
    CDlgWood_Next(const WoodDialogState& state, const WoodStaging& first, int param_count, int part_count);
    void on_ok() override;
    void OnValueEdited(int row, int col);
    const WoodStaging& staging() const { return staging_; }

private:
    WoodStaging staging_;
    WoodDialogState state_;
    int param_count_ = 0, part_count_ = 0;
    bool filling_ = false;
};

}  // namespace mw::secdlg
