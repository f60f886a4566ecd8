// modelwork/app/ui/editing/node_panels.h, namespace mw::app
// The node information panel (177 "節点情報": nine tabs of one grid each,
// one row per node) and the grid-node information panel (274 "通心節点情報",
// grid 1095) of a registering band in the node mode. OK writes the cells
// that were changed only; Cancel writes nothing. The grid-node state edits
// through its list "有効|削除".
#pragma once

#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/editing/info_panels.h"
#include "platform/ui/dialog.h"

namespace mw::app {

class NodePanel : public ui::Dialog {
public:
    NodePanel(ModelStore& s, std::vector<int> nodes);
    // The grid of each tab, in tab order.
    static int grid_id(int tab);

private:
    bool on_init() override;
    void on_ok() override;
    ModelStore& s_;
    std::vector<int> nodes_;
    NodePanelTable shown_;
};

class GridNodePanel : public ui::Dialog {
public:
    GridNodePanel(ModelStore& s, std::vector<int> grid_nodes);

private:
    bool on_init() override;
    void on_ok() override;
    ModelStore& s_;
    std::vector<int> nodes_;
    std::vector<GridNodePanelRow> shown_;
    members_ui::CellLists lists_;
};

}  // namespace mw::app
