// modelwork/editing/info_panels.h, namespace mw
// What the member and grid-node information panels show of its members and what its OK
// writes back, without the window: the texts of each row's two grids, and
// the write-back of the edited texts. Only the cells the user changed are
// written, so values shown rounded keep their full precision; every row is
// checked before anything is written, so a refused OK (and Cancel, which
// writes nothing) leaves the model as it was.
//
// Main grid, by column: 0 member, 1 element "%5d:%s", 2 kind label, 3 group,
// 4 angle "%.2f", 5 analysis kind, 6 initial stress "%.2f" (a TMD: its MTMD
// number), 7 stress output. Ends grid: 0 member, 1 i node, 2 j node, 3..6
// rigid zones and shear stiffness "%.2f" (a TMD: its element's spring
// stiffness / 100, damping, angular frequencies and band widths "%f"),
// 7..10 wall corners (mode 1).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

struct MemberPanelRow {
    std::array<std::string, 8> main;
    std::array<std::string, 11> ends;
};

// The rows of the members (1-based numbers) in panel mode 0 (members) or 1
// (walls).
std::vector<MemberPanelRow> member_panel_rows(const ModelStore& s, const std::vector<int>& members, int mode);

// The grid's reading of a cell: its longest leading decimal number, 0 when
// it begins with none.
double cell_number(const std::string& text);

// The check a dialog makes of a typed value, made of the cells the user
// changed (the grid's own reading, cell_number, would take "abc" as 0): a
// number column must hold a number, a whole-number column an integer,
// blanks around them allowed. `kinds` has one letter per column: 'r' a
// number, 'i' a whole number, 'e' a whole number first (an element cell
// "%5d:%s" keeps its name after it), any other letter text. The first
// changed cell that fails, by row then column; no message when every one
// passes.
struct CellRefusal {
    std::size_t row = 0;         // index into the table
    std::size_t column = 0;
    const char* message = nullptr;   // "数値を入力してください。" or "整数を入力してください。"
};
using PanelTable = std::vector<std::vector<std::string>>;
CellRefusal check_typed_cells(const PanelTable& shown, const PanelTable& edited, const char* kinds);

// OK: checks every edited row (a number typed in each changed number cell,
// an element from 0 to the element count, end nodes from 1 to the node
// count), then writes the changed cells; the
// rotation matrix is taken again from the member's current end nodes when
// they or its angle changed, and a TMD's data go to the element the member
// now refers to. false with `message` (nothing written) on a refusal.
bool apply_member_panel(ModelStore& s, const std::vector<int>& members, int mode,
                        const std::vector<MemberPanelRow>& shown, const std::vector<MemberPanelRow>& edited,
                        std::string& message);

// The grid-node panel: per grid node 0 number, 1 state ("有効" or "削除"),
// 2 level label, 3 its X line's label (under "x通"), 4 its Y line's label
// (under "y通"), 5..7 coordinates and 8..10 offsets "%.2f".
using GridNodePanelRow = std::array<std::string, 11>;
std::vector<GridNodePanelRow> grid_node_panel_rows(const ModelStore& s, const std::vector<int>& grid_nodes);
// OK: the changed coordinates, offsets and states (-1 for "削除", else 1);
// false with `message`, nothing written, when a changed coordinate or
// offset is no number.
bool apply_grid_node_panel(ModelStore& s, const std::vector<int>& grid_nodes,
                           const std::vector<GridNodePanelRow>& shown, const std::vector<GridNodePanelRow>& edited,
                           std::string& message);

// The node panel: nine tabs (coordinates and imperfect coordinates "%.2f",
// local axes "%.2f", fixities and rigid-floor group "%d", the two static
// and three dynamic loads "%.4f", the two weights "%.4f"), one row per
// node, column 0 its number. OK writes only the cells that were changed:
// a value shown rounded keeps its full precision unless it was typed over.
inline constexpr int NODE_PANEL_TABS = 9;
const char* node_panel_caption(int tab);
std::vector<std::string> node_panel_headers(int tab);   // column 0 included
using NodePanelTable = std::array<std::vector<std::vector<std::string>>, NODE_PANEL_TABS>;
NodePanelTable node_panel_rows(const ModelStore& s, const std::vector<int>& nodes);
// false with `message`, nothing written, when a changed cell is no number
// of its kind (tab 2 whole numbers, the others numbers).
bool apply_node_panel(ModelStore& s, const std::vector<int>& nodes, const NodePanelTable& shown,
                      const NodePanelTable& edited, std::string& message);

// The member panel's two other lists, one grid of texts each, column 0 the
// number. Sensor nodes (mode 2): the three sensor kinds ("なし", "変位",
// "速度", "変位・速度") and "有効"/"削除"; OK stores the kinds recognised,
// or clears all three for "削除" (the node's state is never written).
// Controllers (mode 3): end nodes, force direction ("なし", "u方向",
// "v方向", "w方向"), angle, controller ("なし", "AMD", "SA免震",
// "Aブレース", "連結制振") and "有効"/"削除" (a deleted member marked -1).
// Controller OK checks every row's end nodes (1..n_node) before it writes
// anything; numbers are written only where their cells were changed.
std::vector<std::string> sensor_panel_headers();
PanelTable sensor_panel_rows(const ModelStore& s, const std::vector<int>& nodes);
void apply_sensor_panel(ModelStore& s, const std::vector<int>& nodes, const PanelTable& edited);
std::vector<std::string> controller_panel_headers();
PanelTable controller_panel_rows(const ModelStore& s, const std::vector<int>& members);
bool apply_controller_panel(ModelStore& s, const std::vector<int>& members, const PanelTable& shown,
                            const PanelTable& edited, std::string& message);

// Whether an element's name belongs to the element class of the armed
// mode: 0 any, 1 "G", 2 "C", 3 "B", 4 "A" or "P", 5 "M", 6 "W", 7 "S",
// 8 "T", 9 "V", 10 and 11 "R" (first letter); any other class takes any.
bool element_label_fits_class(int element_class, const std::string& name);

// The choice lists of the member panel's listed columns, by column of its
// first grid, for a panel mode: modes 0 and 1 the element ("    0" first,
// then "%5d:%s" of every element whose name fits the class), the analysis
// kind and the stress output; mode 2 the three sensor kinds and the state;
// mode 3 the force direction, the controller and the state. Entries stand
// as the grid's design joins them, empty ones included.
std::vector<std::pair<int, std::vector<std::string>>> member_panel_choices(const ModelStore& s, int mode,
                                                                           int element_class);

}  // namespace mw
