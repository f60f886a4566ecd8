// modelwork/app/ui/editing/editing_dialogs.h, namespace mw::app
// The dialogs that set what the editing modes write (boundaries, loads,
// node weights, member defaults), what a window shows of the members, the
// structure title, the batch stress output and the floor records, built in
// code with their controls by number. Each holds its values as plain
// members: the command fills them, runs the dialog and reads them back on
// OK only, so Cancel changes nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/drawing/view_state.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace mw::app {

// 174 "境界条件の設定": the boundary-type combo 1000 (codes -1..5, entry =
// code + 1), the six fixity boxes 1071, 1072, 1016, 1018, 1019, 1020 and the
// local-axis angles 1028-1030. The boxes and the combo follow each other;
// what is stored is always what the boxes say.
class BoundaryDialog : public ui::Dialog {
public:
    BoundaryDialog();
    std::int32_t fixity[6] = {};   // 0 free, -1 fixed
    float angles[3] = {};
    int boundary_type = 0;         // set on OK from the boxes

private:
    bool on_init() override;
    void boxes_changed();
    void type_chosen();
};

// 176 "荷重設定": five rows (static loads 1, 2, dynamic loads 1..3) of six
// edits (Px, Py, Pz kN, Mx, My, Mz kNcm), control 1101 + 6 row + column.
class LoadDialog : public ui::Dialog {
public:
    LoadDialog();
    float loads[5][6] = {};
    static int control(int row, int column) { return 1101 + 6 * row + column; }
};

// 220 "節点質量項の設定": the node weights for the pseudo-static (1031) and
// the dynamic analysis (1032), kN per node.
class MassDialog : public ui::Dialog {
public:
    MassDialog();
    float weights[2] = {};
};

// 215 "部材設定用パネル": element 1031 (0 none, else an element of the
// model: one past the count is refused), group 1032, axis rotation 1037,
// rigid zones 1033/1034, end shear stiffness 1035/1036.
class MemberSettingsDialog : public ui::Dialog {
public:
    explicit MemberSettingsDialog(int element_count);
    int element = 0, group = 1;
    float rotation = 0;
    float rigid_zone[2] = {}, shear_stiffness[2] = {};

private:
    int element_count_;
};

// 212 "節点・部材の表示項目変更": the switches of member kinds 1..7
// (boxes 1012-1018).
class MemberKindsDialog : public ui::Dialog {
public:
    MemberKindsDialog();
    std::array<int, 7> shown{};
};
// A window's kind switches after dialog 212: kinds 1..7 from the boxes;
// the dampers (kind 10) are drawn with the isolators and dampers (box 5).
void store_member_kinds(std::array<int, 13>& kind_shown, const std::array<int, 7>& boxes);

// 219 "構造ファイルのタイトル": the line count 1001 (0..8) and the lines
// 1044-1051, disabled until "内容変更" (1014); a change of the count
// enables that many lines.
class StructureTitleDialog : public ui::Dialog {
public:
    StructureTitleDialog();
    int count = 0;
    std::array<std::string, 8> lines;
    // The store's title into the dialog (the lines above its count keep
    // what they held).
    void load_title(const ModelStore& s);

private:
    bool on_init() override;
    void enable_lines();
};

// 384 "ファイバー応力出力部材の選択": the batch request of the stress output.
class StressOutputDialog : public ui::Dialog {
public:
    // The storey names (for the columns) and the floor names (the other
    // classes), the X and Y lines' labels.
    StressOutputDialog(const std::vector<std::string>& storey_names, const std::vector<std::string>& floors,
                       const std::vector<std::string>& x_lines, const std::vector<std::string>& y_lines);
    int mode = 0;                 // radio 1701: 0 current, 1 all set, 2 all cleared
    int selection = 0;            // radio 1006: 0..4
    std::array<int, 4> clear{}, set{};
    std::array<int, 2> lines{};   // combos 1718, 1719
    std::array<std::array<int, 2>, 4> storeys{};   // 1710/1711 .. 1716/1717

private:
    bool on_init() override;
    void mode_changed();
    void selection_changed();
    std::vector<std::string> x_lines_, y_lines_;
};

// 286 "床表示用データの削除・変更": the floor records in use (state 1), one
// grid row each: number, state change ("有効", "変更", "削除"), thickness,
// offset, member, node count and the record's own nodes (no more than it
// holds). "実施" (IDOK) writes "変更" rows and deletes "削除" rows.
class FloorDataDialog : public ui::Dialog {
public:
    explicit FloorDataDialog(ModelStore& s);

private:
    bool on_init() override;
    void on_ok() override;
    ModelStore& s_;
    std::vector<int> shown_;   // the record of each row
    members_ui::CellLists lists_;   // "状態変更": "有効", "変更", "削除"
};

// 142 "骨組表示選択": what the perspective window draws with its wire
// picture. The number edits start disabled at every opening and follow the
// display-kind radios (1023-1025) and "構造物表示" (1027) once clicked.
class PerspectiveItemsDialog : public ui::Dialog {
public:
    PerspectiveItemsDialog();
    PerspectiveItemSet items;

private:
    bool on_init() override;
    void numbers_enabled(bool groups, bool elements);
};

// 216 "登録する部材・境界などの選択": the mode (radios 1006.., "はり" to
// "剛床条件" = modes 1..10) and the operation (radios 1032-1035).
class ModeChoiceDialog : public ui::Dialog {
public:
    ModeChoiceDialog();
    int choice = 0;      // mode - 1
    int operation = 0;
};

// 217 "剛床グループ番号": the rigid-floor group (1031); OK only.
class RigidFloorGroupDialog : public ui::Dialog {
public:
    RigidFloorGroupDialog();
    int group = 1;
};

// 182 "ブレースの選択": the brace type by its picture (buttons 1097
// general, 1096 X, 1094 V, 1095 inverted V); the chosen type's label
// (1000-1002 for X, V, inverted V) is enabled, the others disabled.
class BraceTypeDialog : public ui::Dialog {
public:
    BraceTypeDialog();
    int type = 0;   // 0 general, 1 X, 2 V, 3 inverted V

private:
    bool on_init() override;
    void choose(int t);
};

// 228 "通り芯のずれ設定": the offset of one grid node, or of a run of grid
// nodes interpolated between two ends, in the window's plane (1 plan, 2 Y
// elevation, 3 X elevation) and frame (0: every frame). The four offsets
// are the caller's, kept from one use to the next.
struct GridOffsetValues {
    float a_start = 0, b_start = 0, a_end = 0, b_end = 0;
};
class GridOffsetsDialog : public ui::Dialog {
public:
    GridOffsetsDialog(int view_plane, const std::string& shown_text, std::vector<std::string> x_lines,
                      std::vector<std::string> y_lines, std::vector<std::string> levels, GridOffsetValues& offsets);
    int point_mode = 0;           // 0 single point, 1 two points
    int direction = 0;            // 1 after radio 1124, 2 after 1125, 0 neither
    int position = 0, start = 0, end = 0;   // 0-based picks of lists 1123, 1126, 1127

private:
    bool on_init() override;
    void refill(int d);
    void two_points(bool on);
    int plane_;
    std::vector<std::string> x_, y_, levels_;
    GridOffsetValues& offsets_;
};

}  // namespace mw::app
