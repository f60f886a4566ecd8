// statview/ui/dialogs/stress_history_dialog.cpp, namespace statview
#include "statview/ui/dialogs/stress_history_dialog.h"

#include <array>

#include "platform/ui/commands.h"

namespace statview {

namespace {

using ui::pick;

constexpr std::array<int, 5> POSITION_BUTTONS{IDC_HISTORY_POSITION, 1001, 1007, 1011, 1021};
constexpr std::array<int, HISTORY_GRAPH_COUNT> GRAPH_BUTTONS{IDC_HISTORY_GRAPH, 1013, 1014, 1015, 1016};

}  // namespace

CDlgstress_sp::CDlgstress_sp() : ui::Dialog(137, pick("断面力の履歴", "Stress of spring"))
{
    edit(IDC_HISTORY_MEMBER, pick("部材番号", "Member"), 8);
    next_row();
    begin_group(pick("断面の位置", "Position"));
    const std::array<const char*, 5> positions{pick("左", "Left"), pick("中央", "Center"), pick("右", "Right"),
                                               pick("左接合部", "Left Joint"), pick("右接合部", "Right Joint")};
    for (std::size_t k = 0; k < positions.size(); ++k) radio(POSITION_BUTTONS[k], positions[k], k == 0);
    end_group();
    next_row();
    begin_group(pick("ｸﾞﾗﾌの選択", "Graph"));
    radio(GRAPH_BUTTONS[HISTORY_GRAPH_TIME], pick("時刻歴", "Time history"), true);
    radio(GRAPH_BUTTONS[HISTORY_GRAPH_INTERACTION], "Nx - My: My - Mz");
    next_row();
    // The truss graph and the two shear graphs belong to members of their
    // own kinds, which the command checks.
    begin_group(pick("ﾄﾗｽ材、ｹｰﾌﾞﾙ材の履歴", "Trusses and cables"));
    radio(GRAPH_BUTTONS[HISTORY_GRAPH_TRUSS], "Nx - disp.");
    end_group();
    next_row();
    begin_group(pick("せん断部材と免震要素、履歴型制振装置の履歴", "Shear members, isolators and hysteretic dampers"));
    // Named as the graphs name their axes: the displacements along the
    // member's local y and z axes are dv and dw.
    radio(GRAPH_BUTTONS[HISTORY_GRAPH_SHEAR_Y], "Qy - dv");
    radio(GRAPH_BUTTONS[HISTORY_GRAPH_SHEAR_Z], "Qz - dw");
    end_group();
    end_group();
    next_row();
    check(IDC_HISTORY_RATIOS, pick("Np,Mpによる無次元表示", "Nondimensional by Np, Mp"));
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_HISTORY_MEMBER, member);
        ui::ddx_radio(dx, IDC_HISTORY_POSITION, position);
        ui::ddx_radio(dx, IDC_HISTORY_GRAPH, graph);
        int ratios = nondimensional ? 1 : 0;
        ui::ddx_check(dx, IDC_HISTORY_RATIOS, ratios);
        nondimensional = ratios == 1;
    });
}

}  // namespace statview
