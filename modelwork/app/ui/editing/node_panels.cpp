// modelwork/app/ui/editing/node_panels.cpp, namespace mw::app
#include "modelwork/app/ui/editing/node_panels.h"

#include <utility>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace mw::app {

using ui::pick;

namespace {

// Two dialogs that edit node data as text: one spreads the nodes over nine tabs, the other lists
// grid nodes in a single grid. Both follow the same path: on_init fetches rows from the store,
// keeps them and fills the grids, then on_ok copies the kept rows, overwrites the copy from the
// grids and hands both to an apply function. The position in this array is the tab number, so its
// order must match the captions, headers and rows, which are also fetched by tab.
const int NODE_GRIDS[NODE_PANEL_TABS] = {1095, 1074, 1081, 1075, 1076, 1077, 1078, 1079, 1080};
const char* const GRID_NODE_HEADERS[11] = {"節点番号", "状態",   "層",         "x通",        "y通",       "x座標",
                                           "y座標",    "ｚ座標", "図心ずれｘ", "図心ずれｙ", "図心ずれｚ"};

}  // namespace

// A tab outside the range gives 0 instead of reading past the array; tab 2 gives 1081.
int NodePanel::grid_id(int tab) { return tab >= 0 && tab < NODE_PANEL_TABS ? NODE_GRIDS[tab] : 0; }

NodePanel::NodePanel(ModelStore& s, std::vector<int> nodes)
    : ui::Dialog(177, pick("節点情報", "Node Information")), s_(s), nodes_(std::move(nodes))
{
    for (int tab = 0; tab < NODE_PANEL_TABS; ++tab) {
        begin_page(node_panel_caption(tab));
        grid(NODE_GRIDS[tab], 1, int(node_panel_headers(tab).size()), 1, 1);
        end_page();
    }
    ok_cancel();
}

bool NodePanel::on_init()
{
    const bool ok = ui::Dialog::on_init();
    shown_ = node_panel_rows(s_, nodes_);
    for (int tab = 0; tab < NODE_PANEL_TABS; ++tab) {
        const std::vector<std::string> headers = node_panel_headers(tab);
        ui::Grid g = grid_view(NODE_GRIDS[tab]);
        // The grid is sized by the node count but filled by the kept rows, so a tab must not have
        // more rows than there are nodes.
        g.set_size(int(nodes_.size()) + 1, int(headers.size()), 1, 1);
        g.set_editable(true);
        for (std::size_t c = 0; c < headers.size(); ++c) g.set_text(0, int(c), headers[c]);
        const auto& rows = shown_[std::size_t(tab)];
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) g.set_text(int(r) + 1, int(c), rows[r][c]);
    }
    return ok;
}

void NodePanel::on_ok()
{
    // Column 0 is not read back: it keeps the shown text in both tables and so cannot count as
    // changed.
    NodePanelTable edited = shown_;
    for (int tab = 0; tab < NODE_PANEL_TABS; ++tab) {
        ui::Grid g = grid_view(NODE_GRIDS[tab]);
        auto& rows = edited[std::size_t(tab)];
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 1; c < rows[r].size(); ++c) rows[r][c] = g.text(int(r) + 1, int(c));
    }
    std::string message;
    // The nine tabs go over in one call, so a refusal concerns the whole panel, which stays open
    // with its typed texts.
    if (!apply_node_panel(s_, nodes_, shown_, edited, message)) {
        ui::message_box(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    end(ui::IDOK);
}

GridNodePanel::GridNodePanel(ModelStore& s, std::vector<int> grid_nodes)
    : ui::Dialog(274, pick("通心節点情報", "Grid Node Information")), s_(s), nodes_(std::move(grid_nodes))
{
    grid(1095, 1, 11, 1, 1);
    next_row();
    begin_group(pick("注意", "Note"));
    // Tells the user that once a grid coordinate is changed, the real nodes are set to that value
    // from then on.
    label("通心座標を変更すると、以後、実節点はこの座標値が設定されます。");
    end_group();
    ok_cancel();
}

bool GridNodePanel::on_init()
{
    const bool ok = ui::Dialog::on_init();
    shown_ = grid_node_panel_rows(s_, nodes_);
    ui::Grid g = grid_view(1095);
    g.set_size(int(shown_.size()) + 1, 11, 1, 1);
    g.set_editable(true);
    for (int c = 0; c < 11; ++c) g.set_text(0, c, GRID_NODE_HEADERS[c]);
    for (std::size_t r = 0; r < shown_.size(); ++r)
        for (int c = 0; c < 11; ++c) g.set_text(int(r) + 1, c, shown_[r][std::size_t(c)]);
    // Column 1 is the state column of GRID_NODE_HEADERS; moving a heading means changing this key
    // too.
    lists_.attach(g, {{1, {"有効", "削除"}}}, {});
    return ok;
}

void GridNodePanel::on_ok()
{
    std::vector<GridNodePanelRow> edited = shown_;
    ui::Grid g = grid_view(1095);
    for (std::size_t r = 0; r < edited.size(); ++r)
        for (int c = 1; c < 11; ++c) edited[r][std::size_t(c)] = g.text(int(r) + 1, c);
    std::string message;
    if (!apply_grid_node_panel(s_, nodes_, shown_, edited, message)) {
        ui::message_box(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    end(ui::IDOK);
}

}  // namespace mw::app
