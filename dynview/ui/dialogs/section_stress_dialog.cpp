// dynview/ui/dialogs/section_stress_dialog.cpp, namespace dynview
#include "dynview/ui/dialogs/section_stress_dialog.h"

#include <algorithm>

#include "platform/ui/asker.h"

namespace dynview {

namespace {

// Builds one combo entry per open window, in the order of alive, because on_ok turns the chosen
// entry back into a table index by that position. An index beyond the labels yields an empty entry
// instead of being skipped, which would shift all entries after it.
std::vector<std::string> listed(const std::vector<int>& alive, const std::vector<std::string>& labels)
{
    std::vector<std::string> out;
    for (const int i : alive) {
        std::string l = std::size_t(i) < labels.size() ? labels[std::size_t(i)] : std::string();
        while (!l.empty() && l.back() == ' ') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// Works on a copy, so the caller's list keeps its padding. An all-blank item becomes empty but
// stays in the list, keeping combo positions equal to item numbers.
std::vector<std::string> trimmed(std::vector<std::string> items)
{
    for (std::string& s : items)
        while (!s.empty() && s.back() == ' ') s.pop_back();
    return items;
}

}  // namespace

// count_ is taken from alive_ after the move has filled it. This relies on alive_ being declared
// before count_ in the class, since members are initialised in declaration order.
CDIG_STRESS_D::CDIG_STRESS_D(const StressWindowChoice& in, std::vector<int> alive,
                             const std::vector<std::string>& labels, const std::vector<std::string>& items)
    : ui::Dialog(171, "応力断面表示割付ダイアログ"), choice_(in), alive_(std::move(alive)),
      count_(int(alive_.size()))
{
    label(in.count_label, 1296);
    edit(1297, {}, 6, true);
    next_row();
    combo(1298, "", listed(alive_, labels));
    next_row();
    edit(1299, "部材番号：", 8, true);
    next_row();
    combo(1300, "", in.sort == 0 ? trimmed(items) : std::vector<std::string>{});
    next_row();
    begin_group("");
    radio(1301, in.sort == 0 ? "断面内応力色表示" : "応力ー歪履歴表示画面", true);
    radio(1302, in.sort == 0 ? "断面内応力矢印表示" : "応力履歴表示画面");
    end_group();
    next_row();
    ok_cancel();
    if (in.sort != 0) enable(1300, false);
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1297, count_);
        ui::ddx_int(dx, 1299, choice_.member);
        ui::ddx_radio(dx, 1301, choice_.option);
    });
    // The window to preselect when it is open, else the first open one.
    const auto at = std::find(alive_.begin(), alive_.end(), in.window);
    // The combo wants a position in alive_, not a table index: with alive_ {0, 2, 5} and window 5
    // it selects entry 2.
    if (!alive_.empty()) set_combo_index(1298, at != alive_.end() ? int(at - alive_.begin()) : 0);
    if (in.sort == 0 && !items.empty()) set_combo_index(1300, std::clamp(in.item, 0, int(items.size()) - 1));
}

// The exchange covers the member and option but not the two combos, so those are read here. If the
// exchange fails, the dialog stays open and the window and item are left unchanged.
void CDIG_STRESS_D::on_ok()
{
    if (!update_data(true)) return;
    const int s = combo_index(1298);
    // Maps the entry back to the table: with alive_ {0, 2, 5}, entry 1 gives window 2.
    choice_.window = s >= 0 && std::size_t(s) < alive_.size() ? alive_[std::size_t(s)] : 0;
    choice_.item = choice_.sort == 0 ? combo_index(1300) : -1;
    end(ui::IDOK);
}

}  // namespace dynview
