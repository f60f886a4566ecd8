// modelwork/app/ui/dialogs/node_check_dialogs.cpp, namespace mw::dialogs
#include "modelwork/app/ui/dialogs/node_check_dialogs.h"

#include <algorithm>

#include "platform/ui/asker.h"

namespace mw::dialogs {

namespace {

// Runs the node check from choice to result: dialog 224 returns an item, and for the two duplicate
// searches the groups found go into dialog 225 or a message says there are none. Both dialogs bind
// their members to controls through an exchange callback, so run_node_check fills the list's
// heading and rows before handing it to the asker. The store is only read.
constexpr int MAX_GROUPS = 10;
constexpr int ID_HEADING = 1099, ID_FIRST_ROW = 1100;

// Paired by index with NODE_CHECK_RADIOS, not by control id, so a change of order in one needs the
// same change in the other.
const char* const NODE_CHECK_TEXTS[13] = {
    "節点チェックなし", "境界条件",     "剛床",         "静的荷重N0.１", "静的荷重N0.２",
    "動的荷重N0.１",   "動的荷重N0.２", "静的荷重N0.３", "質量その１",    "質量その２",
    "同一変位節点",     "同一座標節点のチェック",        "両端同一節点を有する部材のチェック",
};

}  // namespace

CDig_check::CDig_check(int item) : ui::Dialog(224, "節点における外力・質量・境界の有無チェック"), item_(item)
{
    label("実節点を表示した状態で選択すると、平面図・立面図では選択した項目が設定された節点が直ちに赤く表示されます。");
    next_row();
    label("実節点を表示して下さい。");
    next_row();
    for (std::size_t k = 0; k < NODE_CHECK_RADIOS.size(); ++k) {
        radio(NODE_CHECK_RADIOS[k], NODE_CHECK_TEXTS[k], k == 0);
        next_row();
    }
    ok_cancel();
    // item_ is an index from 0 to 12, not a control id; the group is bound through its first
    // radio.
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_radio(dx, NODE_CHECK_RADIOS[0], item_); });
}

Cdig_check_double::Cdig_check_double() : ui::Dialog(225, "多重設定情報")
{
    for (int k = 1; k <= 10; ++k) rows_[std::size_t(k - 1)] = std::to_string(k) + ":";
    span_next(0);
    label("", ID_HEADING);
    next_row();
    for (int k = 0; k < 10; ++k) {
        span_next(0);
        label("", ID_FIRST_ROW + k);
        next_row();
    }
    button(ui::IDOK, "OK");
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, ID_HEADING, heading_);
        for (int k = 0; k < 10; ++k) ui::ddx_text(dx, ID_FIRST_ROW + k, rows_[std::size_t(k)]);
    });
}

void Cdig_check_double::ResetRowTexts()
{
    // The leading space makes one-digit labels as long as "10:".
    for (int k = 1; k <= 9; ++k) rows_[std::size_t(k - 1)] = " " + std::to_string(k) + ":";
    rows_[9] = "10:";
    heading_.clear();
}

bool run_node_check(ui::Asker& asker, const ModelStore& s, int& item)
{
    CDig_check d(item);
    if (asker.dialog(d) != ui::IDOK) return false;
    // Reached only after OK; the dialog worked on its own copy, so Cancel leaves the caller's item
    // as it was.
    item = d.item();
    if (item != CHECK_SAME_NODES && item != CHECK_SAME_MEMBERS) return true;
    const bool members = item == CHECK_SAME_MEMBERS;
    int count = 0;
    std::vector<DuplicateGroup> groups;
    if (members)
        FIND_DUPLICATE_MEMBERS(s, count, groups, MAX_GROUPS);
    else
        FIND_DUPLICATE_NODES(s, count, groups, MAX_GROUPS);
    if (count == 0) {
        // The nodes' message goes under the application's title.
        asker.message(duplicate_none_message(members), members ? "VARDO" : ui::app_title(), ui::MB_OK);
        return true;
    }
    Cdig_check_double list;
    list.ResetRowTexts();
    list.set_heading(duplicate_heading(members, count));
    // Rows stop at ten even if more groups are counted: with count 14, rows 1 to 10 are filled
    // from groups[0] to groups[9], while the heading is still given 14.
    for (int k = 1; k <= std::min(count, MAX_GROUPS); ++k) list.set_row(k, duplicate_row(k, groups[std::size_t(k - 1)]));
    asker.dialog(list);
    return true;
}

}  // namespace mw::dialogs
