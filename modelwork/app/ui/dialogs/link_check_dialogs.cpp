// modelwork/app/ui/dialogs/link_check_dialogs.cpp, namespace mw::dialogs
#include "modelwork/app/ui/dialogs/link_check_dialogs.h"

#include <cstdio>
#include <utility>

#include "platform/proc/proc.h"
#include "platform/ui/asker.h"

namespace mw::dialogs {

namespace {

// Turns the numeric results of the link check into the texts of a result dialog whose buttons
// repair the store directly, and runs the renumbering from a dialog of choices. run_link_check
// does the check first, then fills the dialog with set_results and SetRepairCounts before showing
// it, because the buttons test those counts and the data exchange shows the stored lines.
// Renumbering works the other way round: the dialog collects a RenumberChoice, which is converted
// to RenumberOptions and passed on only after OK.
const char* const CAPTION = "VARDO";
// An index into lines_ and LINK_CHECK_LINES, not a control id; both repair buttons report in this
// slot.
constexpr int FREE_NODE_LINE = 3;   // line 1062

// The format must hold exactly one int conversion, since n is the only argument; text beyond 199
// bytes is cut.
std::string counted(const char* format, int n)
{
    char text[200];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// "%4d 個、不適切です" when some are wrong, else the all-well text.
std::string tally(int n, const char* some, const char* none) { return n != 0 ? counted(some, n) : none; }

}  // namespace

// A line whose records are absent says that the check cannot be made, so a count of 0 is not
// mistaken for a good result. With members and elements present, r[0] = 3 gives the "不適切" text
// with "   3"; r[0] = 0 gives the all-well text. The order of l must match LINK_CHECK_LINES.
std::array<std::string, 8> link_check_lines(const LinkCheckResult& r, const LinkCheckPresence& p)
{
    const bool members = p[0] != 0, elements = p[1] != 0, nodes = p[2] != 0, sections = p[3] != 0;
    std::array<std::string, 8> l;
    l[0] = members && elements ? tally(r[0], "部材の要素データは%4d 個、不適切です。", "部材から要素データへのリンクは適切です。")
                               : "部材か要素データがないので要素データへのリンクチェックはできません。";
    l[1] = members ? tally(r[1], "部材の節点データは%4d 個、不適切です。", "部材から節点データへのリンクは適切です。")
                   : "部材データがないので節点データへのリンクチェックはできません。";
    l[2] = elements && sections
               ? tally(r[2], "要素の特殊断面データは%4d 個、不適切です。", "要素から特殊断面データへのリンクは適切です。")
               : "要素か特殊断面データがないので特殊断面データへのリンクチェックはできません。";
    l[3] = members && nodes ? tally(r[3], "部材が連結しない自由節点は%4d 個あります。", "部材が連結しない自由節点はありません。")
                            : "節点データか部材データがないので自由節点のチェックができません。";
    // Six results, r[4] to r[9], share this one line, so from here on the indexes of l and r no
    // longer agree: l[5] takes r[10].
    if (nodes) {
        char text[200];
        std::snprintf(text, sizeof text, "u(x):%2d  v(y):%2d  w(z):%2d  θx:%2d  θy:%2d  θz:%2d  ", r[4], r[5], r[6],
                      r[7], r[8], r[9]);
        l[4] = text;
    } else {
        l[4] = "節点データがないので境界条件のチェックができません。";
    }
    // The last three lines depend on their counts alone, without a presence test.
    l[5] = tally(r[10], "長さゼロの部材は%4d 個あります。", "長さゼロの部材はありません。");
    l[6] = tally(r[11], "重複節点は%4d 個あります。", "重複節点はありません。");
    l[7] = tally(r[12], "重複部材は%4d 個あります。", "重複部材はありません。");
    return l;
}

// The asker and the store are held by reference and must outlive the dialog; the listing path is
// the dialog's own.
Dig_check_struct::Dig_check_struct(ui::Asker& asker, ModelStore& s, std::string listing_path)
    : ui::Dialog(221, "構造データのリンクチェック結果"), asker_(asker), store_(s),
      listing_path_(std::move(listing_path))
{
    // Same order as LinkCheckPresence: members, elements, nodes, special sections, shown in edits
    // 1031 to 1034.
    const char* const count_labels[4] = {"現在の部材数", "現在の要素数", "現在の節点数", "現在の特殊断面数"};
    for (int k = 0; k < 4; ++k) {
        edit(1031 + k, count_labels[k], 8, true);
        next_row();
    }
    for (std::size_t k = 0; k < LINK_CHECK_LINES.size(); ++k) {
        // The boundary condition line gets a heading above it that explains its 1 and 0 values.
        if (LINK_CHECK_LINES[k] == 1064) {
            label("境界条件( 1:固定　0:自由）", 1063);
            next_row();
        }
        span_next(0);
        label("", LINK_CHECK_LINES[k]);
        next_row();
    }
    button(1014, "自由節点の消去");
    button(1015, "部材と節点修復");
    label("重複節点及び長さゼロ部材の消去");
    button(1396, "分析結果の詳細");
    next_row();
    button(ui::IDOK, "OK");
    on_button(1014, [this] { OnDeleteFreeNodes(); });
    on_button(1015, [this] { OnRepairNodesMembers(); });
    on_button(1396, [this] { OnShowDetails(); });
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 4; ++k) ui::ddx_int(dx, 1031 + k, counts_[std::size_t(k)]);
        for (std::size_t k = 0; k < LINK_CHECK_LINES.size(); ++k) ui::ddx_text(dx, LINK_CHECK_LINES[k], lines_[k]);
    });
}

void Dig_check_struct::set_results(const LinkCheckResult& result, const LinkCheckPresence& presence)
{
    for (std::size_t k = 0; k < 4; ++k) counts_[k] = presence[k];
    lines_ = link_check_lines(result, presence);
}

void Dig_check_struct::SetRepairCounts(int free_nodes, int zero_length_members, int coincident_nodes)
{
    free_nodes_ = free_nodes;
    zero_length_ = zero_length_members;
    coincident_ = coincident_nodes;
}

// Clearing the count makes a second click answer that there are no free nodes instead of running
// the deletion again. The other lines and the four counts keep what the check found.
void Dig_check_struct::OnDeleteFreeNodes()
{
    if (free_nodes_ == 0) {
        asker_.message(" 部材が連結しない自由節点は存在しません。", CAPTION, ui::MB_OK);
        return;
    }
    DELETE_FREE_NODES(store_);
    free_nodes_ = 0;
    // The text is stored as well as shown, so that a later exchange from lines_ does not bring the
    // old one back.
    lines_[FREE_NODE_LINE] = " 部材が連結しない自由節点を消去しました。";
    set_text(LINK_CHECK_LINES[FREE_NODE_LINE], lines_[FREE_NODE_LINE]);
}

void Dig_check_struct::OnRepairNodesMembers()
{
    // One call repairs both kinds, so either count is enough to run it, and both are cleared
    // afterwards.
    if (zero_length_ == 0 && coincident_ == 0) {
        asker_.message(" 重複節点及び長さゼロ部材は存在しません。", CAPTION, ui::MB_OK);
        return;
    }
    REPAIR_MEMBERS_AND_NODES(store_);
    zero_length_ = 0;
    coincident_ = 0;
    lines_[FREE_NODE_LINE] = "重複節点及び長さゼロ部材を消去しました。";
    set_text(LINK_CHECK_LINES[FREE_NODE_LINE], lines_[FREE_NODE_LINE]);
}

void Dig_check_struct::OnShowDetails()
{
    const proc::StartResult r = proc::open_with_desktop(listing_path_);
    if (!r.ok) asker_.message(r.message, CAPTION, ui::MB_OK);
}

void run_link_check(ui::Asker& asker, ModelStore& s, const std::string& case_folder)
{
    LinkCheckResult result{};
    LinkCheckPresence presence{};
    const std::string listing = check_listing_path(case_folder);
    const recio::Result written = STRUCTURE_DATA_CHECK(s, result, presence, listing);
    // A failed listing does not stop the command: the results are held in memory and are still
    // shown.
    if (!written.ok()) asker.message(written.message, CAPTION, ui::MB_OK);
    Dig_check_struct d(asker, s, listing);
    d.set_results(result, presence);
    // These are the same results that the lines show for free nodes, zero-length members and
    // coincident nodes.
    d.SetRepairCounts(result[3], result[10], result[11]);
    asker.dialog(d);
}

Dig_point_check::Dig_point_check(const RenumberChoice& choice) : ui::Dialog(223, "節点の並び替え"), choice_(choice)
{
    const char* const orders[4] = {"Ｘ通りー＞Ｙ通りー＞層", "Ｙ通りー＞Ｘ通りー＞層", "層ー＞Ｘ通りー＞Ｙ通り",
                                   "層ー＞Ｙ通りー＞Ｘ通り"};
    check(1012, "削除節点を取り除く");
    next_row();
    check(1013, "自由節点を取り除く（部材が連結していない節点）");
    next_row();
    check(1014, "削除部材を取り除く");
    next_row();
    check(1016, "節点を並べ替える");
    next_row();
    for (int k = 0; k < 4; ++k) {
        // The true on the first button starts a new radio group. The exchange numbers a group from
        // its first id, so 1074 gives node_order 2, which is layer, then X, then Y.
        radio(1072 + k, orders[k], k == 0);
        next_row();
    }
    check(1015, "部材を並べ替える");
    next_row();
    for (int k = 0; k < 4; ++k) {
        radio(1076 + k, orders[k], k == 0);
        next_row();
    }
    radio(1394, "はり、柱、その他", true);
    radio(1395, "柱、はり、その他");
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, 1012, choice_.remove_deleted_nodes);
        ui::ddx_check(dx, 1013, choice_.remove_free_nodes);
        ui::ddx_check(dx, 1014, choice_.remove_deleted_members);
        ui::ddx_radio(dx, 1072, choice_.node_order);
        ui::ddx_check(dx, 1015, choice_.sort_members);
        ui::ddx_check(dx, 1016, choice_.sort_nodes);
        ui::ddx_radio(dx, 1076, choice_.member_order);
        ui::ddx_radio(dx, 1394, choice_.member_kind_order);
    });
}

// The values are filled by position and are all ints, so a swapped pair would still compile. The
// order differs from RenumberChoice: node_order comes first, and member_kind_order stands before
// member_order. Flags are reduced to 0 or 1, while the radio indexes pass unchanged.
RenumberOptions renumber_options(const RenumberChoice& c)
{
    auto flag = [](int v) { return v != 0 ? 1 : 0; };
    return {c.node_order, flag(c.remove_deleted_nodes), flag(c.remove_free_nodes), flag(c.remove_deleted_members),
            flag(c.sort_members), flag(c.sort_nodes), c.member_kind_order, c.member_order};
}

bool run_renumber(ui::Asker& asker, ModelStore& s, RenumberChoice& kept)
{
    Dig_point_check d(kept);
    if (asker.dialog(d) != ui::IDOK) {
        asker.message(" !! 処理をキャンセルします", CAPTION, ui::MB_OK);
        return false;
    }
    // Kept before the renumbering runs, so the choices return next time even when it reports a
    // failure; Cancel leaves the earlier ones.
    kept = d.choice();
    int status = 0;
    RENUMBER_MODEL(s, renumber_options(kept), status);
    if (status != 0) {
        asker.message(" !! 通り芯節点に情報が設定されていません。\n処理をキャンセルします", CAPTION, ui::MB_OK);
        return false;
    }
    asker.message(" !!処理は正常終了です", CAPTION, ui::MB_OK);
    return true;
}

}  // namespace mw::dialogs
