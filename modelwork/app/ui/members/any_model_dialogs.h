// modelwork/app/ui/members/any_model_dialogs.h, namespace mw::members_ui
// The arbitrary-type member model dialogs: the list of models (278) with
// its file output of "Scom_M", the detail of one model's inner elements
// and nodes (279), the node-row deletion (280), the output confirmation
// (281) and the warning on leaving without output (283). Checks and
// storage are the member models' own (modelwork/members/any_models.h); the
// dialogs move cells in and out and show the messages (caption "VARDO").
#pragma once

#include <string>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/members/any_models.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/model_tables.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::members_ui {

// Buttons the dialogs' templates number.
enum : int {
    IDC_MODEL_LIST_GRID = 1472, IDC_MODEL_ROW_COUNT = 1471, IDC_MODEL_TITLE_1 = 1477, IDC_MODEL_TITLE_2 = 1483,
    IDC_MODEL_ADD_ROW = 1473, IDC_MODEL_UPDATE_ROWS = 1474, IDC_MODEL_FILE_OUTPUT = 1475,
    IDC_DETAIL_GRID = 1486, IDC_DETAIL_OUTPUT_COUNT = 1480, IDC_DETAIL_MEMBER = 1476, IDC_DETAIL_N = 1478,
    IDC_DETAIL_OUTPUT_1 = 1481, IDC_DETAIL_TITLE = 1479, IDC_DETAIL_MODE = 1487, IDC_DETAIL_SERIAL = 1711,
    IDC_DETAIL_INITIAL_SET = 1488, IDC_DETAIL_DELETE_ROW = 1489,
    IDC_DELETE_ROW_NUMBER = 1490, IDC_DELETE_ROW_CURRENT = 1491,
};

// Cdig_member_model_yes (280 "各種任内部要素削除"): the node row to delete.
class Cdig_member_model_yes : public ui::Dialog {
public:
    Cdig_member_model_yes();
    // Both fields n + 1.
    void SetRows(int n) { row = current = n + 1; }
    void on_ok() override;
    int row = 0, current = 0;
};

// Cdig_member_model_yes2 (281 "ファイル出力許可"): the confirmation after
// all checks; its OK reads "ファイル出力".
class Cdig_member_model_yes2 : public ui::Dialog {
public:
    Cdig_member_model_yes2();
};

// Cdig_any_member_yes3 (283 "警告"): leaving the list without output.
class Cdig_any_member_yes3 : public ui::Dialog {
public:
    Cdig_any_member_yes3();
};

// Cdig_any_member_model_set (279 "各種任意型部材モデルの詳細設定"): one
// model's inner elements over a slot of the table. OK checks and stores the
// slot (store_model_detail); Cancel leaves it.
class Cdig_any_member_model_set : public ui::Dialog {
public:
    explicit Cdig_any_member_model_set(AnyModelTable& t);
    // new_mode 1 "新規作成", 0 "要素変更" (from the slot); row = member
    // number, the slot row - 1.
    void Prepare(int new_mode, int row, const std::string& title);
    bool on_init() override;
    void on_ok() override;

    // The grid as a detail, and back.
    ModelDetail grid_detail() const;
    void show_detail(const ModelDetail& d);

private:
    void OnInitialSet();
    void OnDeleteRow();
    void OnOutputCountChange();
    void OnModelCloseUp(int row);
    void enable_outputs(int count);

    AnyModelTable& table_;
    CellLists lists_;
    int new_mode_ = 1, member_number_ = 0, n_ = 0, output_count_ = 0, serial_ = 0;
    int outputs_[5] = {};
    std::string title_, mode_text_;
    Cdig_member_model_yes deletion_;
};

// What the list dialog keeps between openings in a window: its rows and
// titles (the store keeps the models).
struct AnyModelListState {
    std::vector<ModelListRow> rows;
    std::string title_1, title_2;
};

// Cdig_any_member_model (278 "任意型部材モデルの設定"): the rows, their
// details and the file output.
class Cdig_any_member_model : public ui::Dialog {
public:
    Cdig_any_member_model(ModelCase& c, AnyModelTable& t, AnyModelListState& kept);
    bool on_init() override;
    void on_ok() override;
    void on_cancel() override;
    int output_done() const { return output_done_; }

private:
    void OnAddRow();
    void OnUpdateRows();
    void OnFileOutput();
    // The rows and titles as shown; false when a field could not be read
    // (its message shown).
    bool take_rows();
    void show_rows();

    ModelCase& case_;
    AnyModelTable& table_;
    AnyModelListState& kept_;
    CellLists lists_;
    int output_done_ = 0;
    Cdig_any_member_model_set detail_;
    Cdig_member_model_yes2 confirm_;
    Cdig_any_member_yes3 warning_;
};

// Command 32935 "任意型部材モデルの作成と更新": refused with its message when
// the case does not mark "Scom_M" writable, else the list dialog.
void run_any_member_models(ui::Asker& asker, ModelCase& c, AnyModelTable& t, AnyModelListState& kept);

}  // namespace mw::members_ui
