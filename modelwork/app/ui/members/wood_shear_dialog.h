// modelwork/app/ui/members/wood_shear_dialog.h, namespace mw::members_ui
// The wood shear member model (247 "木質3次元せん断弾塑性モデル設定"): the
// shear model's one-row grid for a beam, a column or a nailed sheathing
// panel, whose three-break S-slip skeleton comes from the panel size, the
// board and nail and either a standard nailing of the tables or an own
// nailing laid out nail by nail; and its detail dialog of the skeleton's
// six factors (277 "木質パネルの履歴詳細"). The calculations are the member
// models' own (modelwork/members/wood_shear_model.h, wood_calc.h).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/members/element_staging.h"
#include "modelwork/members/wood_calc.h"
#include "modelwork/members/wood_shear_model.h"
#include "platform/ui/dialog.h"

namespace mw::members_ui {

// The wood tables the dialog reads: the panel sizes and boards (their
// lists), the nailing tables by name and the nail table.
struct WoodShearTables {
    std::vector<std::string> panel_sizes, panel_types;
    std::map<std::string, WoodTableRows> nailing_tables;
    WoodTableRows nails;
};

enum : int {
    IDC_WSM_DETAIL_CHANGE = 1012, IDC_WSM_ALPHA2 = 1474,
};

// Cwood_shear_model_set (277): α2..α5, β2, β3.
class Cwood_shear_model_set : public ui::Dialog {
public:
    Cwood_shear_model_set();
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    std::array<float, 6> factors = {0.2f, 0.06667f, 0.01f, 0.0f, 1.25f, 1.5f};
};

enum : int {
    IDC_WS_NUMBER = 1386, IDC_WS_CODE = 1399, IDC_WS_BEAM = 1389, IDC_WS_COLUMN = 1400, IDC_WS_PANEL = 1390,
    IDC_WS_PREFIX_G = 1397, IDC_WS_PREFIX_C = 1387, IDC_WS_PREFIX_P = 1398, IDC_WS_W = 1391, IDC_WS_H = 1392,
    IDC_WS_STANDARD = 1403, IDC_WS_OWN = 1352, IDC_WS_SIZE = 1404, IDC_WS_NAILING = 1402, IDC_WS_BOARD = 1444,
    IDC_WS_NAIL = 1443, IDC_WS_LINES = 1410, IDC_WS_EDGE_NAILS = 1358, IDC_WS_INNER_NAILS = 1359,
    IDC_WS_CHORD_NAILS = 1362, IDC_WS_EY = 1360, IDC_WS_EX = 1361, IDC_WS_KAWA = 1354, IDC_WS_YAMA = 1355,
    IDC_WS_HI = 1356, IDC_WS_DIVISION = 1394, IDC_WS_DETAIL = 1467, IDC_WS_GRID = 1396, IDC_WS_CODE_REQUIRED = 1388,
};

class CShear_Model_Wood : public ui::Dialog {
public:
    explicit CShear_Model_Wood(const WoodShearTables& tables);
    // Runs the dialog over `staged` for the element after `registered`.
    int ShowFor(ElementStaging& staged, int registered);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

    const NailGroupResult& own_nailing() const { return own_; }
    Cwood_shear_model_set& detail_dialog() { return detail_; }

private:
    void set_part(int part);
    void set_mode(int standard);
    void OnSizeChange();
    void OnBoardChange();
    void OnNailChange();
    void OnDecideDivision();
    void OnComboCloseUp(int row, int col);

    const WoodShearTables& tables_;
    ElementStaging* staged_ = nullptr;
    CellLists lists_;
    Cwood_shear_model_set detail_;
    int registered_ = 0, number_ = 0, part_ = 0, standard_ = 1, type_ = 0, detail_set_ = 0;
    int size_ = 0, nailing_ = 0, board_ = 0, nail_ = 0;
    std::string code_;
    NailGroupInput group_;
    NailGroupResult own_;
    double ck_ = 0, cq_ = 0, cxy_ = 0;
    std::array<double, 6> p_{};   // p3, p4, p5, p6, p8, p10
    const WoodTableRows* nailing_table_ = nullptr;
    bool filling_ = false;
};

}  // namespace mw::members_ui
