// modelwork/app/ui/sections/section_number_dialog.h, namespace mw::secdlg
#pragma once

#include <vector>

#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// Dig_data_chang_num (273 "変更用断面番号の選択"): the radios "変更する" (0) and
// "変更しない（特殊断面のみ変更）" (1) each list the candidate numbers; OK is
// refused until one of them is chosen.
class Dig_data_chang_num : public ui::Dialog {
public:
    Dig_data_chang_num(ui::Asker& asker, const std::vector<int>& numbers);
    void on_ok() override;
    int choice() const { return choice_; }
    int selected() const { return selected_; }

private:
    void show_numbers();
    ui::Asker& asker_;
    std::vector<int> numbers_;
    int choice_ = -1, selected_ = 0;
};

}  // namespace mw::secdlg
