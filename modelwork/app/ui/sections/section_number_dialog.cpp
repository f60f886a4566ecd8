// modelwork/app/ui/sections/section_number_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/section_number_dialog.h"

#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

// Asks whether a change of section also changes the element data, and which section number it
// concerns. The constructor keeps each number once, in the order first met, and builds the two
// radios over an empty list. Pressing a radio records choice_ and fills the list through
// show_numbers. on_ok refuses to close while choice_ is still -1; otherwise it stores the position
// chosen.
Dig_data_chang_num::Dig_data_chang_num(ui::Asker& asker, const std::vector<int>& numbers)
    : ui::Dialog(273, "変更用断面番号の選択"), asker_(asker)
{
    for (int n : numbers)
        if (std::find(numbers_.begin(), numbers_.end(), n) == numbers_.end()) numbers_.push_back(n);
    span_next(0);
    label("断面の変更によって要素データの変更を行うか否かを選択する");
    next_row();
    radio(1447, "変更する", true);
    radio(1448, "変更しない（特殊断面のみ変更）");
    next_row();
    span_next(0);
    label("", 1450);
    next_row();
    span_next(0);
    label("変更断面番号を選択して下さい");
    next_row();
    span_next(0);
    combo(1449, "", {});
    next_row();
    // The choice is asked for: OK is the only way on.
    button(ui::IDOK, "OK");
    for (int k = 0; k < 2; ++k)
        on_button(1447 + k, [this, k] {
            choice_ = k;
            show_numbers();
        });
}

void Dig_data_chang_num::show_numbers()
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "選択した要素の断面数は[%d]です。", int(numbers_.size()));
    set_text(1450, buf);
    auto* box = qobject_cast<QComboBox*>(control(1449));
    if (!box) return;
    box->clear();
    for (int n : numbers_) {
        std::snprintf(buf, sizeof buf, "断面番号:%5d", n);
        box->addItem(ui::to_q(buf));
    }
    if (!numbers_.empty()) set_combo_index(1449, 0);
}

void Dig_data_chang_num::on_ok()
{
    if (choice_ == -1) {
        asker_.message("データを入力してください", "警告", ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    // The result is a position in the distinct numbers, not a section number: from {3, 7, 3},
    // choosing 7 gives 1. A negative index becomes 0.
    selected_ = std::max(combo_index(1449), 0);
    end(ui::IDOK);
}

}  // namespace mw::secdlg
