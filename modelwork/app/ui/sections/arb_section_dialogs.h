// modelwork/app/ui/sections/arb_section_dialogs.h, namespace mw::secdlg
// The arbitrary-type special sections: dialog 382 (`CDig_Set_TokushuD`)
// defines them, dialog 383 (`CDig_set_tokudan`) chooses one for a steel
// section and takes its parameter values and shear coefficients.
#pragma once

#include <array>
#include <string>

#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// CDig_Set_TokushuD (382 "特殊断面用パラメータ設定ダイアログ"), run by command
// 32950: the file title 1679, the section list 1683 (every title, deleted
// ones included), "新規・追加" 1680, "設定" 1682, "削除" 1687, the edited
// number 1688 and total 1689 (shown only), the section's title 1684,
// parameter count 1685, quadrilateral count 1686, origin codes 1690 and
// 1691, the closed flag 1692; grid 1578 the parameter names, grid 1678
// four rows per quadrilateral (its number, corner, nd1, nd2 on the first
// row; per corner the y term count and three (parameter number,
// coefficient) pairs, then the same for z). Only "設定" stores (into the
// store's arrays, in place); "削除" marks the section -1; OK closes.
class CDig_Set_TokushuD : public ui::Dialog {
public:
    CDig_Set_TokushuD(ui::Asker& asker, ModelStore& s);
    bool on_init() override;
    void on_ok() override;
    int current_index() const { return index_; }
    bool new_mode() const { return new_mode_; }

private:
    void load(int index);
    void fill_titles();
    void rebuild_parameters(int count);
    void rebuild_quadrilaterals(int count);
    void OnNew();
    void OnSet();
    void OnDelete();
    ui::Asker& asker_;
    ModelStore& s_;
    int index_ = 0;
    bool new_mode_ = false;
    bool loading_ = false;
};

// The choice of CDig_set_tokudan that its owner reads after OK; the
// coefficients being edited outlive the openings.
struct ArbSectionChoice {
    int index = 0;                       // 0-based section chosen
    std::array<float, 10> values{};      // p1..pn (cm), the rest 0
    float kappa_y = 1.2f, kappa_z = 1.2f;
};

// CDig_set_tokudan (383 "特殊断面設定ダイアログ"): the chosen number 1001, the
// section list 1683, its quadrilateral and parameter counts 1686, 1685,
// title 1684 and the file title 1679 (shown only), grid 1578 (number,
// name, value), κ 1659 "y軸" and 1660 "z軸". Every opening starts from the
// first section with values 0.00; a deleted section cannot be chosen; OK
// is refused while a value is not above 0.
class CDig_set_tokudan : public ui::Dialog {
public:
    CDig_set_tokudan(ui::Asker& asker, const ModelStore& s, const ArbSectionChoice& choice);
    bool on_init() override;
    void on_ok() override;
    const ArbSectionChoice& choice() const { return choice_; }

private:
    void show_section(int index);
    ui::Asker& asker_;
    const ModelStore& s_;
    ArbSectionChoice choice_;
    int shown_ = 0;
    bool loading_ = false;
};

// Command 32950 "任意型特殊断面データ設定".
void run_arb_section_definitions(ui::Asker& asker, ModelStore& s);

}  // namespace mw::secdlg
