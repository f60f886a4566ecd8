// presenter/ui/dialogs/section_stress_dialog.cpp, namespace dynview
#include "presenter/ui/dialogs/section_stress_dialog.h"

#include <algorithm>

#include "platform/ui/asker.h"

namespace dynview {

namespace {

// Lets the user pick which open window a member is sent to and how that window shows it. The
// constructor fills the window combo from alive_, row for row, chooses the row to start on and
// binds the number boxes and option radios to choice_; on_ok reads them back and turns the combo
// row into a table index through the same alive_. This holds only while the combo has one row per
// entry of alive_ in the same order, so an index without a label gives an empty row instead of
// being skipped.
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

std::vector<std::string> trimmed(std::vector<std::string> items)
{
    for (std::string& s : items)
        while (!s.empty() && s.back() == ' ') s.pop_back();
    return items;
}

}  // namespace

StressWindowForm static_stress_window_form()
{
    StressWindowForm f;
    f.resource = 162;
    f.heading = 1198;
    f.count_edit = 0;
    f.count_text = 1201;
    f.windows = 1196;
    f.member = 1197;
    f.items = 1202;
    f.options[0] = 1199;
    f.options[1] = 1200;
    f.point = 1082;
    f.no_fallback_for_sort_1 = true;
    return f;
}

// The member alive_ is declared before count_, so count_ can take its size. The parameter alive
// has been moved from by then and must not be read in the body.
CDIG_STRESS_D::CDIG_STRESS_D(const StressWindowChoice& in, std::vector<int> alive,
                             const std::vector<std::string>& labels, const std::vector<std::string>& items,
                             const StressWindowForm& form)
    : ui::Dialog(form.resource, "応力断面表示割付ダイアログ"), choice_(in), alive_(std::move(alive)),
      count_(int(alive_.size())), f_(form)
{
    label(in.count_label, form.heading);
    if (form.count_edit != 0)
        edit(form.count_edit, {}, 6, true);
    else
        label(std::to_string(count_), form.count_text);
    next_row();
    combo(form.windows, "", listed(alive_, labels));
    next_row();
    edit(form.member, "部材番号：", 8, true);
    if (form.point != 0) edit(form.point, "点番号：", 6);
    next_row();
    combo(form.items, "", in.sort == 0 ? trimmed(items) : std::vector<std::string>{});
    next_row();
    begin_group("");
    radio(form.options[0], in.sort == 0 ? "断面内応力色表示" : "応力ー歪履歴表示画面", true);
    radio(form.options[1], in.sort == 0 ? "断面内応力矢印表示" : "応力履歴表示画面");
    end_group();
    next_row();
    ok_cancel();
    if (in.sort != 0) enable(form.items, false);
    // The exchange runs later than the constructor, when form may be a temporary that is gone, so
    // it reads the copy f_.
    set_exchange([this](ui::DataExchange& dx) {
        if (f_.count_edit != 0) ui::ddx_int(dx, f_.count_edit, count_);
        ui::ddx_int(dx, f_.member, choice_.member);
        if (f_.point != 0) ui::ddx_int(dx, f_.point, choice_.point);
        ui::ddx_radio(dx, f_.options[0], choice_.option);
    });
    // The window to preselect when it is open, else the first open one;
    // the row shown is the window OK reports.
    const int wanted = form.no_fallback_for_sort_1 && in.sort != 0 && in.window == -1 ? 0 : in.window;
    // With windows 2 and 5 open, a wanted 5 gives row 1. A wanted 3 is closed and gives row 0, or
    // no row (-1) for sort 1 in a form with no_fallback_for_sort_1.
    const auto at = std::find(alive_.begin(), alive_.end(), wanted);
    if (at != alive_.end())
        opened_row_ = int(at - alive_.begin());
    else if (!alive_.empty() && !(form.no_fallback_for_sort_1 && in.sort != 0))
        opened_row_ = 0;
    set_combo_index(form.windows, opened_row_);
    // The clamp needs at least one item, or its upper bound would be -1, below the lower one. With
    // 5 items a stored position 7 selects row 4.
    if (in.sort == 0 && !items.empty()) set_combo_index(form.items, std::clamp(in.item, 0, int(items.size()) - 1));
}

void CDIG_STRESS_D::on_ok()
{
    if (!update_data(true)) return;
    const int s = combo_index(f_.windows);
    const int none = f_.no_fallback_for_sort_1 ? -1 : 0;
    choice_.window = s >= 0 && std::size_t(s) < alive_.size() ? alive_[std::size_t(s)] : none;
    choice_.item = choice_.sort == 0 ? combo_index(f_.items) : -1;
    end(ui::IDOK);
}

}  // namespace dynview
