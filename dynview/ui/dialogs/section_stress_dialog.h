// dynview/ui/dialogs/section_stress_dialog.h, namespace dynview
// Dialog 171 "応力断面表示割付ダイアログ": which open section window a
// structure window (sort 0, section-stress windows, with the member's
// section positions as items) or a section window (sort 1, stress-strain
// windows, no items) sends its member to, and how that window shows it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace dynview {

struct SectionWindowTable;

struct StressWindowChoice {
    int sort = 0;              // 0 section-stress windows, 1 stress-strain windows
    std::string count_label;   // label of the window count
    int member = 0;
    int item = 0;              // section position to preselect; out: chosen (-1 sort 1 or none)
    int window = -1;           // table index to preselect (-1 none); out: chosen
    int option = 0;            // display option: 0 first, 1 second button
};

// The table indices of the windows still open, in table order; `kind_of`
// gives a registry slot's window kind (-1 for a free slot).
template <class KindOf>
std::vector<int> alive_section_windows(const SectionWindowTable& t, KindOf kind_of);

class CDIG_STRESS_D : public ui::Dialog {
public:
    // `alive` from alive_section_windows, `labels` the table's labels,
    // `items` the member's item labels (sort 0).
    CDIG_STRESS_D(const StressWindowChoice& in, std::vector<int> alive, const std::vector<std::string>& labels,
                  const std::vector<std::string>& items);
    // After OK: the chosen table index (0 without a choice), item and option.
    StressWindowChoice choice() const { return choice_; }
    void on_ok() override;

private:
    StressWindowChoice choice_;
    std::vector<int> alive_;
    int count_ = 0;
};

}  // namespace dynview

#include "dynview/section/section_windows.h"

namespace dynview {

template <class KindOf>
std::vector<int> alive_section_windows(const SectionWindowTable& t, KindOf kind_of)
{
    std::vector<int> out;
    for (int i = 0; i < t.count && i < SectionWindowTable::CAPACITY; ++i)
        if (kind_of(t.slot[std::size_t(i)]) > 0) out.push_back(i);
    return out;
}

}  // namespace dynview
