// statview/ui/dialogs/window_properties_dialog.cpp, namespace statview
#include "statview/ui/dialogs/window_properties_dialog.h"

#include "platform/ui/commands.h"

namespace statview {

namespace {

using ui::pick;

// Index k stands for one axis in all three tables and in fields.origin and fields.origin_mode. For
// k = 1 (Y) the group holds buttons 1063, 1064 and 1070 and the value edit 1065, so a reordered
// table must be matched in the other two.
constexpr std::array<int, 3> ORIGIN_MODES{1060, 1063, 1066};
constexpr std::array<int, 3> ORIGIN_VALUES{1062, 1065, 1068};
// The second and third buttons of each origin group.
constexpr std::array<std::array<int, 2>, 3> ORIGIN_OTHERS{{{1061, 1069}, {1064, 1070}, {1067, 1071}}};

}  // namespace

// Lays out the controls row by row, then registers the exchange that ties them to fields. The
// exchange reaches fields through this object's address, so the dialog must stay where it was
// built for as long as the exchange can run.
Cprop_win::Cprop_win() : ui::Dialog(144, pick("形状ﾌﾟﾛﾊﾟﾃｨ", "Properties of window"))
{
    const char* hidden = pick("非表示", "Hidden");
    const char* shown = pick("表示", "Shown");
    edit(1040, pick("グループ番号", "Group number"), 6);
    begin_group(pick("グループ検索", "Group search"));
    radio(1039, pick("検索しない", "No search"), true);
    radio(1001, pick("検索する", "Search"));
    end_group();
    next_row();
    begin_group(pick("境界条件", "Boundary"));
    radio(1041, hidden, true);
    radio(1011, shown);
    end_group();
    begin_group(pick("静的荷重", "Static load"));
    radio(1043, hidden, true);
    radio(1013, "S1");
    radio(1042, "S2");
    end_group();
    begin_group(pick("部材軸", "Member axes"));
    radio(1058, hidden, true);
    radio(1021, shown);
    end_group();
    next_row();
    static const char* const axes[3] = {"X", "Y", "Z"};
    // One pass per axis, each ending its own group and row, so choosing a button for X leaves Y
    // and Z alone.
    for (std::size_t k = 0; k < 3; ++k) {
        begin_group(pick("グラフ原点", "Graph origin"));
        label(axes[k]);
        radio(ORIGIN_MODES[k], pick("移動しない", "No move"), true);
        radio(ORIGIN_OTHERS[k][0], pick("中央", "Centre"));
        radio(ORIGIN_OTHERS[k][1], pick("原点位置入力", "Input"));
        edit(ORIGIN_VALUES[k], {}, 8);
        end_group();
        next_row();
    }
    begin_group(pick("検索", "Search"));
    radio(1101, pick("検索しない", "No search"), true);
    // The buttons stand in display order, not in order of id: 1015 follows 1055.
    radio(1055, pick("節点", "Node"));
    radio(1015, pick("部材", "Member"));
    radio(1056, pick("要素", "Element"));
    radio(1057, pick("特殊断面", "Special section"));
    edit(1102, pick("番号", "Number"), 6);
    end_group();
    next_row();
    edit(1104, pick("矢印の大きさ", "Arrow size"), 6);
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1040, fields.group);
        ui::ddx_radio(dx, 1041, fields.boundary);
        ui::ddx_radio(dx, 1039, fields.group_search);
        // A radio group is bound by the id of its first button alone: 1043 here stands for 1013
        // and 1042 too.
        ui::ddx_radio(dx, 1043, fields.static_load);
        ui::ddx_radio(dx, 1058, fields.member_axes);
        for (std::size_t k = 0; k < 3; ++k) {
            // The value is exchanged whatever the mode, so origin[k] may hold a number while
            // origin_mode[k] does not ask for one.
            ui::ddx_real(dx, ORIGIN_VALUES[k], fields.origin[k]);
            ui::ddx_radio(dx, ORIGIN_MODES[k], fields.origin_mode[k]);
        }
        ui::ddx_int(dx, 1102, fields.search_number);
        ui::ddx_radio(dx, 1101, fields.search_kind);
        ui::ddx_real(dx, 1104, fields.arrow_size);
    });
}

}  // namespace statview
