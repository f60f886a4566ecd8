// presenter/ui/dialogs/section_stress_dialog.h, namespace dynview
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
    int point = 0;             // the picked point sent along (a form with a point edit)
};

// The table indices of the windows still open, in table order; `kind_of`
// gives a registry slot's window kind (-1 for a free slot).
template <class KindOf>
std::vector<int> alive_section_windows(const SectionWindowTable& t, KindOf kind_of);

// The numbers that set one program's form apart. The static presenter's
// dialog 162 shows the window count as a text (1201), has the point number
// sent with the member (1082) and, among
// stress-strain windows, selects no row when the window to preselect is
// closed (a window that is not chosen is never sent to).
struct StressWindowForm {
    int resource = 171;
    int heading = 1296;
    int count_edit = 1297;   // 0: the count is the text of count_text
    int count_text = 0;
    int windows = 1298;
    int member = 1299;
    int items = 1300;
    int options[2] = {1301, 1302};
    int point = 0;           // the point number's edit; 0 none
    bool no_fallback_for_sort_1 = false;
};

// The static presenter's form.
StressWindowForm static_stress_window_form();

class CDIG_STRESS_D : public ui::Dialog {
public:
    // `alive` from alive_section_windows, `labels` the table's labels,
    // `items` the member's item labels (sort 0).
    CDIG_STRESS_D(const StressWindowChoice& in, std::vector<int> alive, const std::vector<std::string>& labels,
                  const std::vector<std::string>& items, const StressWindowForm& form = {});
    // The combo row the dialog opened with (-1 none).
    int opened_row() const { return opened_row_; }
    // After OK: the chosen table index (without a choice 0, or -1 in the
    // static presenter's form), item and option.
    StressWindowChoice choice() const { return choice_; }
    void on_ok() override;

private:
    StressWindowChoice choice_;
    std::vector<int> alive_;
    int count_ = 0;
    StressWindowForm f_;
    int opened_row_ = -1;
};

}  // namespace dynview

#include "presenter/section/section_windows.h"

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
