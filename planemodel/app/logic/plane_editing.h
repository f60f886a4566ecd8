// planemodel/app/logic/plane_editing.h, namespace pm::app
// The decisions of the editor's node and member dialogs without windows:
// the boundary words as the node dialog shows them, the member position
// code, the node and member values a dialog shows and writes back, and
// the projected picture of the model with its picks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "builderkit/app/logic/structure_view.h"
#include "planemodel/core/plane_model.h"

namespace pm::app {

// One degree of freedom in the node dialog: state list position (0 tied,
// 1 free, 2 fixed, -1 none), the node and direction it is tied to.
struct Freedom {
    int state = 0, sameNode = 0, refDir = 0;
};
Freedom decode_freedom(int32_t word);
int32_t encode_freedom(const Freedom& f);

// The values of dialog 238 "節点情報".
struct NodeValues {
    int number = 0;
    float x = 0, y = 0, z = 0;
    std::array<float, 3> angles{};
    std::array<Freedom, 6> freedoms{};
    float mass1 = 0, mass2 = 0;
    std::array<std::array<float, 6>, 3> loads{};
};
NodeValues node_values(const PlaneModel& pm, int node);
// The values a node addition starts with: number count + 1, z 1.0, every
// freedom free (a freedom tied to no node would be no restraint the
// solvers know).
NodeValues new_node_values(const PlaneModel& pm);
// OK of an added node: the tables grown when full, the node stored at the
// end, the count one more.
void add_node(PlaneModel& pm, NodeValues v);
// OK of a changed node: the node live, its values written back. The
// restraint record follows whether a word is not 0.
void store_node(PlaneModel& pm, const NodeValues& v);
// "削除": the node's state -1; members that use it are dropped at Save.
void delete_node(PlaneModel& pm, int node);

// The member position code: sign of the kind x (|kind| x 10^7 + layer x
// 10^5 + X x 10^3 + Y x 10 + position).
struct MemberCode {
    int kind = 0, layer = 0, x = 0, y = 0, position = 0;
};
int32_t encode_member_code(const MemberCode& c);
MemberCode decode_member_code(int32_t code);
// The list position of a member kind (0, 1, 2, -1, -2, -3; another kind 2)
// and back.
int kind_position(int kind);
int kind_of_position(int position);

// The values of dialog 169 "部材情報" of the editor.
struct MemberValues {
    int number = 0, nodeI = 0, nodeJ = 0, endI = 0, endJ = 0, group = 0, element = 0, analysis = 0;
    int kindPosition = 3, layer = 1, x = 1, y = 1, position = 1;
    float rigidI = 0, rigidJ = 0, shearI = 0, shearJ = 0;
    std::string type;   // the member type of its element, as the type list names it
};
MemberValues member_values(const PlaneModel& pm, int member);
// A member addition starts with number count + 1, group 1, the last
// element, elasto-plastic, layer, axes and position 1, kind "-1:柱".
MemberValues new_member_values(const PlaneModel& pm);
// The refusal of a member's nodes: MSG_NO_NODE unless both are live nodes
// of the model (a member on a node the model does not have would be
// dropped at Save), else nullptr.
const char* member_node_refusal(const PlaneModel& pm, const MemberValues& v);
inline constexpr const char* MSG_NO_NODE = "節点番号は 1 から節点数までの、削除していない節点の番号を入力して下さい。";

// OK of an added member: refused (false) when a node is refused or its
// element is not one of the model's (the member dialog runs the element
// dialog that makes one first); else stored at the end, the count one more.
bool add_member(PlaneModel& pm, MemberValues v);
inline constexpr const char* MSG_NO_ELEMENT = "要素番号は 1 から要素数までの番号を入力して下さい。";
// An added member naming an element the model does not have makes a new
// one, numbered after the last: when the number typed is another, what it
// becomes is said before the element's dialog opens ("" when the typed
// number is that one).
std::string new_element_number_text(int typed, int element_count);
// The fibre element page's "詳細" for a typed fibre element number that is
// none of the model's `section_count` sections: what to type instead
// ("" when the number is one of them).
std::string fibre_section_number_text(int typed, int section_count);
void store_member(PlaneModel& pm, const MemberValues& v);
// OK of a changed member: refused (false, nothing stored) when a node is
// refused or its element is not one of the model's — the member would name an element Save does
// not write; else stored.
bool change_member(PlaneModel& pm, const MemberValues& v);
void delete_member(PlaneModel& pm, int member);
// The type list's entry of an M_TYPE ("001 : 有限要素非線形弾性" for a type
// not in the list).
const char* member_type_entry(int type);

// The picture: the live members of the model as the window's view
// projects them (builderkit/app/logic/structure_view.h), on the background
// colour; the nodes as small circles, supports as red squares.
struct Projected {
    std::vector<float> x, y;   // per node (index node - 1)
    sm::app::PictureMap map;   // how a model point reaches the picture
    ui::Point at(const std::array<float, 3>& p) const;
    std::vector<sm::app::ScreenPoint> points() const;
};
// The coordinates of the live nodes, which a window's view is fitted to.
std::vector<sm::app::ModelPoint> live_points(const PlaneModel& pm);
// The view a window opens with over the live nodes (open_structure_view)
// in a client area of width x height: the case's view, or with none the
// oblique one fitted to the model.
sm::app::StructureView plane_view(const PlaneModel& pm, const std::array<float, 3>& eye,
                                  const std::array<float, 3>& target, float angle, int width, int height);
// The nodes through a mapping (the window's, or the paper's).
Projected project(const PlaneModel& pm, const sm::app::PictureMap& map);
// The window's picture on paper: each point scaled by s from the picture's
// top left corner placed at (left, top).
Projected on_paper(const Projected& window, float s, int left, int top);
// A node that is in the model and not deleted.
bool live_node(const PlaneModel& pm, int n);
void draw_plane(appkit::Canvas& c, const PlaneModel& pm, const Projected& p,
                ui::Colour background = ui::rgb(255, 255, 255));
// The load arrows of the picture, as Properties of Window's "静的荷重"
// chooses them: load case k (1 static load 1, 2 static load 2, 3 dynamic
// load 1).
//
// node_load_arrow  The arrow of component j (0 x, 1 y, 2 z) of node n's
// load vector of case k: with c = v / reference x 200 x arrow size, the
// node, the tail P1 and the barbs P2, P3 (model points), the arrow ending
// at the node from the negative side of its axis (the positive side for a
// negative v): x (x - 5c, y, z), (x - c, y, z - c), (x - c, y, z + c); y
// (x, y - 5c, z), (x, y - c, z - c), (x, y - c, z + c); z (x, y, z - 5c),
// (x - c, y, z - c), (x + c, y, z - c). false, nothing to draw, when v or
// the reference is 0, k is not 1..3 or the node is not in the model.
using ArrowPoints = std::array<std::array<float, 3>, 4>;
// The four points of an arrow of size c along axis j ending at `tip`:
// the tip, the tail 5c back and the two barbs c back, as above.
ArrowPoints arrow_points(const std::array<float, 3>& tip, int j, float c);
bool node_load_arrow(const PlaneModel& pm, int n, int j, int k, float reference, float arrow_size,
                     ArrowPoints& points);
// The reference of case k's arrows: its largest absolute force component
// over the live nodes, scaled so that the longest arrow is a fifth of the
// model's largest extent (along x, y or z) times the arrow size, whatever
// the loads' units; the largest component itself for a model without
// extent; 0 when it has none.
float load_reference(const PlaneModel& pm, int k);
// The arrows of case k through a mapping (the window's or the paper's) in
// the pen the caller selected: per live node and direction, three strokes
// from the projected node to its projected P1, P2 and P3.
void draw_load_arrows(appkit::Canvas& c, const PlaneModel& pm, const Projected& p, int k, float arrow_size);
// The three strokes of an arrow: from the projected first point to each of
// the other three.
void draw_arrow_strokes(appkit::Canvas& c, const Projected& p, const ArrowPoints& a);

// The nearest live node (mode 1) or member by its mid-point (mode 0) on
// the window's picture `p` (PICK_NEAREST_NODE_MEMBER over the live
// nodes); 0 when there is none.
int pick(const PlaneModel& pm, const Projected& p, int px, int py, int mode);
// The picture of a pick or of the member search's walk: the live members
// in 1-pixel blue and member `picked` (or node `picked`, node_wanted) over
// them in the red 2-pixel pen (sm::app::DrawHighlightedMember).
void draw_highlighted(appkit::Canvas& c, const PlaneModel& pm, const Projected& p, int picked, bool node_wanted);

// The member search's question before the walk through more than ten
// members, with the count in %d, and its answer when nothing is found.
inline constexpr const char* ASK_SEARCH_WALK = "検索結果 ： %d 部材\n\n部材の表示変更を行いますか？";
inline constexpr const char* MSG_SEARCH_NONE = "データが見つかりません";
inline constexpr int SEARCH_ASK_ABOVE = 10;

}  // namespace pm::app
