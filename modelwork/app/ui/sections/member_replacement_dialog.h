// modelwork/app/ui/sections/member_replacement_dialog.h, namespace mw::secdlg
// The command "部材の要素モデルの集団取替え": dialog 275 (`rep_member`) picks the
// element to replace and its replacement, narrows the members by kind,
// storey and grid line, and "処理開始" shows the count in the report 276
// (`Crep_member_yes`), whose OK gives those members the new element.
// "処理終了" closes; several replacements can be made in one run.
#pragma once

#include <string>

#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// The choices of the replacement that outlive one run of the dialog.
struct ReplacementChoice {
    int kind = 0;          // 0 all .. 6 isolators
    int storey_mode = 0;   // 0 all storeys, 1 the storey chosen
    int storey = 0;        // 0-based row of the storey list
    int line_mode = 0;     // 0 none, 1 an X line, 2 a Y line
    int line = 0;          // 0-based row of the line list
};

// Crep_member_yes (276 "部材の要素番号集団取替えレポート"): the count (1456),
// the old and new element's label and name (1466..1469), the kind (1474),
// the storey (1470, 1472) and the line (1471, 1473), read only; OK
// "処理開始" confirms.
class Crep_member_yes : public ui::Dialog {
public:
    Crep_member_yes();
    // Fills the fields; floor_list: the storey is one of the floor labels.
    void Prepare(const ModelStore& s, int old_element, int new_element, int count, int kind, int storey_mode,
                 int storey, int line_mode, int line, int floor_list);
};

// rep_member (275 "  部材要素の取替え処理"): the element lists 1452 ("変更前要素")
// and 1453 ("変更後要素"), the kind radios 1440..1446, the storey radios
// 1447, 1448 and list 1459, the line radios 1460..1462 and list 1463, the
// result 1454, "処理開始" (1455) and "処理終了".
class rep_member : public ui::Dialog {
public:
    rep_member(ui::Asker& asker, ModelStore& s, ReplacementChoice& choice);
    // "処理開始": the checks, the count, the report and the replacement.
    void OnStart();
    const std::string& result() const { return result_; }

private:
    void fill_storeys();
    void fill_lines();
    int combo_count(int id) const;
    bool floor_list() const { return choice_.kind == 1 || choice_.kind == 2; }

    ui::Asker& asker_;
    ModelStore& s_;
    ReplacementChoice& choice_;
    int old_ = 0, new_ = 0;   // 0-based rows of the element lists
    std::string result_;
};

// The command: the dialog over the store, until "処理終了".
void run_member_replacement(ui::Asker& asker, ModelStore& s, ReplacementChoice& choice);

}  // namespace mw::secdlg
