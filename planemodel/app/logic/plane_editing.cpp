/*
 * Converts the packed tables of a PlaneModel to the plain values the node and member dialogs edit,
 * writes them back, and projects, draws and picks the same model. Node and member numbers are
 * 1-based while the tables are indexed by number - 1. A deletion keeps the row, so other numbers
 * do not shift: a node gets state -1, a member the ends {0, 0}, and the drawing and picking code
 * passes over both through live(). project() gives one point per node together with the map that
 * made it, on_paper() rescales both, and drawing and picking work from that pair.
 */
#include "planemodel/app/logic/plane_editing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pm::app {

// A tie is packed into one negative word as -(10 x node + direction): -123 reads as state 0, node
// 12, direction 3. Words above -10 carry no node, so sameNode and refDir stay 0 for them.
Freedom decode_freedom(int32_t c)
{
    // In 64 bits: the word of a damaged file may be the one integer whose
    // negation an int cannot hold.
    const int64_t w = c;
    Freedom f;
    // With no tie in the word the state is 1 - w: 0 gives 1 (free), -1 gives 2 (fixed), 1 gives 0.
    // The clamp to -1..3 keeps far-off values within int, and the next line turns both ends into
    // -1, so -5 reads as no state.
    f.state = w < -9 ? 0 : static_cast<int>(std::clamp<int64_t>(1 - w, -1, 3));
    if (f.state < 0 || f.state > 2) f.state = -1;
    f.sameNode = w < -10 ? static_cast<int>(-w / 10) : 0;
    f.refDir = w < -10 ? static_cast<int>(-w % 10) : 0;
    return f;
}

int32_t encode_freedom(const Freedom& f)
{
    // Integer division does the mapping: 2 / -2 is -1 (fixed), while 1 / -2 and -1 / -2 both
    // truncate to 0. A freedom without a state is therefore written as a free one.
    if (f.state != 0) return f.state / -2;
    const int64_t w = -(10 * static_cast<int64_t>(f.sameNode) + f.refDir);
    // The product is formed in 64 bits and then clamped, because a typed node number such as
    // 300000000 gives -3000000000, which an int32_t cannot hold.
    return static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX));
}

namespace {
bool valid_node(const PlaneModel& pm, int n) { return n >= 1 && n <= pm.m.nNodes; }
bool valid_member(const PlaneModel& pm, int k) { return k >= 1 && k <= pm.m.nMembers; }
// The range test has to come first: it keeps node 0, the end of a deleted member, from indexing
// nodeState at -1.
bool live(const PlaneModel& pm, int n) { return valid_node(pm, n) && pm.nodeState[static_cast<std::size_t>(n - 1)] != -1; }
}  // namespace

bool live_node(const PlaneModel& pm, int n) { return live(pm, n); }

NodeValues node_values(const PlaneModel& pm, int node)
{
    NodeValues v;
    // A number outside the model yields the default values, recognisable by number 0, which
    // store_node in turn ignores.
    if (!valid_node(pm, node)) return v;
    const auto k = static_cast<std::size_t>(node - 1);
    v.number = node;
    v.x = pm.m.nodeXyzFile[k][0];
    v.y = pm.m.nodeXyzFile[k][1];
    v.z = pm.m.nodeXyzFile[k][2];
    v.angles = pm.m.nodeLocalAxes[k];
    for (int d = 0; d < 6; ++d) v.freedoms[d] = decode_freedom(pm.m.nodeRestraint[k][d]);
    v.mass1 = pm.m.nodeMass[k][0];
    v.mass2 = pm.m.nodeMass[k][1];
    for (int l = 0; l < 3; ++l) v.loads[l] = pm.m.nodeLoads[l][k];
    return v;
}

NodeValues new_node_values(const PlaneModel& pm)
{
    NodeValues v;
    v.number = pm.m.nNodes + 1;
    v.z = 1.0f;
    for (Freedom& f : v.freedoms) f.state = 1;
    return v;
}

// The order matters: the tables must have room before the row is written, and the count must be
// raised first because store_node rejects a number above nNodes. Whatever number the caller left
// in v is replaced.
void add_node(PlaneModel& pm, NodeValues v)
{
    grow_plane_model(pm);
    v.number = ++pm.m.nNodes;
    store_node(pm, v);
}

void store_node(PlaneModel& pm, const NodeValues& v)
{
    if (!valid_node(pm, v.number)) return;
    const auto k = static_cast<std::size_t>(v.number - 1);
    sm::BuilderModel& m = pm.m;
    // Storing also revives a node: one that delete_node marked -1 is live again after this.
    pm.nodeState[k] = 1;
    // Both coordinate tables receive the same point and must stay in step. The picture and
    // node_values read nodeXyzFile.
    m.nodeXyzFile[k] = m.nodeXyz[k] = {v.x, v.y, v.z};
    m.nodeLocalAxes[k] = v.angles;
    m.nodeHasLocalAxes[k] = std::any_of(v.angles.begin(), v.angles.end(), [](float a) { return a != 0.0f; }) ? 1 : 0;
    std::array<int32_t, 6> words{};
    for (int d = 0; d < 6; ++d) words[d] = encode_freedom(v.freedoms[d]);
    m.nodeRestraint[k] = words;
    // The flag follows the encoded words, not the dialog states, so a freedom in state 0 with node
    // and direction 0 encodes to 0 and does not count as a restraint.
    const bool restrained = std::any_of(words.begin(), words.end(), [](int32_t w) { return w != 0; });
    m.nodeHasRestraint[k] = restrained ? 1 : 0;
    pm.restraintClass[k] = restrained ? restraint_class(words) : 0;
    m.nodeMass[k] = {v.mass1, v.mass2};
    for (int l = 0; l < 3; ++l) m.nodeLoads[l][k] = v.loads[l];
    // The totals are counted afresh over the nodes, since this store may have set, cleared or left
    // alone either flag of a new or an existing node.
    int restrained_nodes = 0, local = 0;
    for (int n = 0; n < m.nNodes; ++n) {
        restrained_nodes += m.nodeHasRestraint[n] != 0 ? 1 : 0;
        local += m.nodeHasLocalAxes[n] != 0 ? 1 : 0;
    }
    m.nRestrainedNodes = restrained_nodes;
    m.nLocalAxes = local;
}

// Only the state changes. Coordinates, loads and masses stay in their rows, and members still name
// the node, but drawn_member leaves them out of the picture.
void delete_node(PlaneModel& pm, int node)
{
    if (valid_node(pm, node)) pm.nodeState[static_cast<std::size_t>(node - 1)] = -1;
}

// Kind -1, layer 2, x 3, y 4, position 1 give 10000000 + 200000 + 3000 + 40 + 1, stored as
// -10203041. Layer, x and y have two digits each and position one; a larger value carries into its
// neighbour, as nothing here checks the ranges. For kind 0 the code is positive.
int32_t encode_member_code(const MemberCode& c)
{
    const int magnitude = std::abs(c.kind) * 10000000 + c.layer * 100000 + c.x * 1000 + c.y * 10 + c.position;
    return c.kind < 0 ? -magnitude : magnitude;
}

MemberCode decode_member_code(int32_t code)
{
    // Widened before the absolute value is taken, because the smallest int32_t has no positive
    // counterpart in 32 bits.
    const long long a = std::llabs(static_cast<long long>(code));
    // Drops the position digit and the kind, leaving six digits of layer, x and y: 10203041
    // becomes 20304, which splits into 2, 3 and 4. The kind is divided out of the signed code,
    // which keeps its sign.
    const int d = static_cast<int>((a / 10) % 1000000);
    return {static_cast<int>(code / 10000000), d / 10000, (d % 10000) / 100, d % 100, static_cast<int>(a % 10)};
}

namespace {
constexpr int KINDS[] = {0, 1, 2, -1, -2, -3};
}

// A kind missing from the list lands on position 2, so member values read with such a kind and
// stored again carry kind 2.
int kind_position(int kind)
{
    for (int p = 0; p < 6; ++p)
        if (KINDS[p] == kind) return p;
    return 2;
}

int kind_of_position(int position) { return position >= 0 && position < 6 ? KINDS[position] : 0; }

const char* member_type_entry(int type)
{
    switch (type) {
    case 2: return "002 : 3次元せん断弾塑性";
    case 5: return "005 : MSS免震弾塑性";
    case 6: return "006 : Maxwell";
    case 11: return "011 : 両端Fiber";
    case 12: return "012 : 両端，中央Fiber";
    case 15: return "015 : 両端FiberFEM";
    default: return "001 : 有限要素非線形弾性";
    }
}

MemberValues member_values(const PlaneModel& pm, int member)
{
    MemberValues v;
    if (!valid_member(pm, member)) return v;
    const auto k = static_cast<std::size_t>(member - 1);
    const sm::BuilderModel& m = pm.m;
    v.number = member;
    v.nodeI = m.memberNodes[k][0];
    v.nodeJ = m.memberNodes[k][1];
    v.endI = m.memberEndCondition[k][0];
    v.endJ = m.memberEndCondition[k][1];
    v.group = m.memberGroup[k];
    v.element = m.memberElement[k];
    v.analysis = m.memberPlastic[k];
    const MemberCode c = decode_member_code(m.memberPosition[k]);
    v.kindPosition = kind_position(c.kind);
    v.layer = c.layer, v.x = c.x, v.y = c.y, v.position = c.position;
    v.rigidI = m.memberEndReals1[k][0];
    v.rigidJ = m.memberEndReals1[k][1];
    v.shearI = m.memberEndReals2[k][0];
    v.shearJ = m.memberEndReals2[k][1];
    const int e = v.element;
    // An element number outside the model is passed on as type 0, which falls to the default entry
    // instead of indexing past the type table.
    v.type = member_type_entry(e >= 1 && e <= m.nElements ? m.elemModelType[static_cast<std::size_t>(e - 1)] : 0);
    return v;
}

MemberValues new_member_values(const PlaneModel& pm)
{
    MemberValues v;
    v.number = pm.m.nMembers + 1;
    v.group = 1;
    // With no elements yet this is 0; the type lookup below tests for that, and add_member refuses
    // the value until a real element is given.
    v.element = pm.m.nElements;
    v.analysis = 1;
    v.type = member_type_entry(v.element >= 1 ? pm.m.elemModelType[static_cast<std::size_t>(v.element - 1)] : 0);
    return v;
}

const char* member_node_refusal(const PlaneModel& pm, const MemberValues& v)
{
    return live(pm, v.nodeI) && live(pm, v.nodeJ) ? nullptr : MSG_NO_NODE;
}

bool add_member(PlaneModel& pm, MemberValues v)
{
    // Both refusals come before the tables grow or the count rises, so a refused member leaves the
    // model as it was.
    if (member_node_refusal(pm, v)) return false;
    if (v.element < 1 || v.element > pm.m.nElements) return false;
    grow_plane_model(pm);
    v.number = ++pm.m.nMembers;
    store_member(pm, v);
    return true;
}

// Any number other than the next free one gets the message: with 5 elements, typing 9 says that
// element 9 does not exist and that the new one becomes 6. The text is wrong for an existing
// element, so call it only for a number the model lacks.
std::string new_element_number_text(int typed, int element_count)
{
    if (typed == element_count + 1) return {};
    return "要素 " + std::to_string(typed) + " はまだありません。新しい要素を要素 " + std::to_string(element_count + 1) +
           " として作ります。";
}

std::string fibre_section_number_text(int typed, int section_count)
{
    if (typed >= 1 && typed <= section_count) return {};
    const std::string head = "fiber要素番号 " + std::to_string(typed) + " のfiber要素はありません。";
    // Without sections there is no range to offer; the sentence below would otherwise read "1 to
    // 0".
    if (section_count < 1) return head + "このモデルにはfiber要素がまだありません。";
    return head + "1 から " + std::to_string(section_count) + " までの番号を入力して下さい。";
}

bool change_member(PlaneModel& pm, const MemberValues& v)
{
    if (member_node_refusal(pm, v)) return false;
    if (v.element < 1 || v.element > pm.m.nElements) return false;
    store_member(pm, v);
    return true;
}

// Checks only the member number. Nodes and element are taken as given, so callers go through
// add_member or change_member, which test them first.
void store_member(PlaneModel& pm, const MemberValues& v)
{
    if (!valid_member(pm, v.number)) return;
    const auto k = static_cast<std::size_t>(v.number - 1);
    sm::BuilderModel& m = pm.m;
    m.memberNodes[k] = {v.nodeI, v.nodeJ};
    m.memberElement[k] = v.element;
    m.memberPlastic[k] = v.analysis;
    m.memberGroup[k] = v.group;
    m.memberPosition[k] = encode_member_code({kind_of_position(v.kindPosition), v.layer, v.x, v.y, v.position});
    m.memberEndReals1[k] = {v.rigidI, v.rigidJ};
    m.memberEndReals2[k] = {v.shearI, v.shearJ};
    // Only ever raised here: moving the last member out of the highest group does not lower it.
    pm.maxGroup = std::max(pm.maxGroup, v.group);
}

// Node 0 is never live, so the member drops out of drawn_member while its number and other values
// remain. Storing it with two live nodes brings it back.
void delete_member(PlaneModel& pm, int member)
{
    if (valid_member(pm, member)) pm.m.memberNodes[static_cast<std::size_t>(member - 1)] = {0, 0};
}

std::vector<sm::app::ModelPoint> live_points(const PlaneModel& pm)
{
    std::vector<sm::app::ModelPoint> out;
    const int n = std::min<int>(pm.m.nNodes, static_cast<int>(pm.m.nodeXyzFile.size()));
    for (int k = 1; k <= n; ++k)
        if (live(pm, k)) out.push_back(pm.m.nodeXyzFile[static_cast<std::size_t>(k - 1)]);
    return out;
}

sm::app::StructureView plane_view(const PlaneModel& pm, const std::array<float, 3>& eye,
                                  const std::array<float, 3>& target, float angle, int width, int height)
{
    return sm::app::open_structure_view(live_points(pm), eye, target, angle, width, height);
}

// Deleted nodes are projected too, which keeps index node - 1 valid for every node; leaving them
// out is up to the drawing code.
Projected project(const PlaneModel& pm, const sm::app::PictureMap& map)
{
    Projected p;
    p.map = map;
    const int n = std::min<int>(pm.m.nNodes, static_cast<int>(pm.m.nodeXyzFile.size()));
    const std::vector<sm::app::ScreenPoint> points =
        sm::app::map_points(map, std::span(pm.m.nodeXyzFile.data(), static_cast<std::size_t>(std::max(n, 0))));
    // Sized by the node count rather than by the mapped points, so a node without a coordinate row
    // still has an entry, at 0, 0.
    p.x.assign(static_cast<std::size_t>(std::max(pm.m.nNodes, 0)), 0.0f);
    p.y.assign(p.x.size(), 0.0f);
    for (std::size_t k = 0; k < points.size(); ++k) p.x[k] = points[k].x, p.y[k] = points[k].y;
    return p;
}

// With s 4 and left 100, a window x of 50 lands at 300. The map is rescaled along with the points,
// because at() goes through the map and arrows would otherwise part from their nodes.
Projected on_paper(const Projected& w, float s, int left, int top)
{
    Projected p = w;
    const float l = static_cast<float>(left), t = static_cast<float>(top);
    for (float& x : p.x) x = l + x * s;
    for (float& y : p.y) y = t + y * s;
    p.map = sm::app::paper_map(w.map, s, left, top);
    return p;
}

ui::Point Projected::at(const std::array<float, 3>& point) const
{
    const sm::app::ScreenPoint q = map.at(point);
    return {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
}

namespace {
int px(float v) { return static_cast<int>(std::lround(v)); }
bool drawn_member(const PlaneModel& pm, int k)
{
    const auto& nodes = pm.m.memberNodes[static_cast<std::size_t>(k - 1)];
    return live(pm, nodes[0]) && live(pm, nodes[1]);
}
}  // namespace

void draw_plane(appkit::Canvas& c, const PlaneModel& pm, const Projected& p, ui::Colour background)
{
    c.fill(0, 0, p.map.width, p.map.height, background);
    const int n = std::min<int>(pm.m.nNodes, static_cast<int>(p.x.size()));
    c.pen(ui::rgb(0, 0, 200), 1);
    for (int k = 1; k <= pm.m.nMembers; ++k) {
        if (!drawn_member(pm, k)) continue;
        const auto& nodes = pm.m.memberNodes[static_cast<std::size_t>(k - 1)];
        // The picture may hold fewer nodes than the model, for instance if it was projected before
        // a node was added; such ends have no point to draw to.
        if (nodes[0] > n || nodes[1] > n) continue;
        c.line(px(p.x[nodes[0] - 1]), px(p.y[nodes[0] - 1]), px(p.x[nodes[1] - 1]), px(p.y[nodes[1] - 1]));
    }
    // Nodes come after the members so that their marks lie on top of the lines. Only restraint
    // class 1 gets the square; nodes of other classes are drawn as circles.
    for (int k = 1; k <= n; ++k) {
        if (!live(pm, k)) continue;
        const int x = px(p.x[k - 1]), y = px(p.y[k - 1]);
        const bool support = pm.restraintClass[static_cast<std::size_t>(k - 1)] == 1;
        c.pen(support ? ui::rgb(200, 0, 0) : ui::rgb(0, 0, 0), support ? 2 : 1);
        if (support) {
            c.line(x - 5, y - 5, x + 5, y - 5), c.line(x + 5, y - 5, x + 5, y + 5);
            c.line(x + 5, y + 5, x - 5, y + 5), c.line(x - 5, y + 5, x - 5, y - 5);
        } else {
            c.ellipse(x - 3, y - 3, x + 4, y + 4);
        }
    }
}

// Tests that the node number is in range but not whether the node is deleted, so callers skip
// deleted nodes themselves. On false, points is left untouched.
bool node_load_arrow(const PlaneModel& pm, int n, int j, int k, float reference, float arrow_size,
                     ArrowPoints& points)
{
    if (k < 1 || k > 3 || j < 0 || j > 2 || !valid_node(pm, n) || reference == 0.0f) return false;
    const auto& loads = pm.m.nodeLoads[static_cast<std::size_t>(k - 1)];
    if (static_cast<std::size_t>(n) > loads.size() || static_cast<std::size_t>(n) > pm.m.nodeXyzFile.size())
        return false;
    const float v = loads[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(j)];
    if (v == 0.0f) return false;
    points = arrow_points(pm.m.nodeXyzFile[static_cast<std::size_t>(n - 1)], j, v / reference * 200.0f * arrow_size);
    return true;
}

// A negative c mirrors the arrow: for a tip at x 10 and c -2 the tail is at 20 and the barbs at
// 12. Barbs spread along z for x and y arrows, but along x for z arrows, whose shaft already runs
// along z.
ArrowPoints arrow_points(const std::array<float, 3>& tip, int j, float c)
{
    const float x = tip[0], y = tip[1], z = tip[2];
    ArrowPoints points;
    points[0] = tip;
    if (j == 0) points[1] = {x - 5 * c, y, z}, points[2] = {x - c, y, z - c}, points[3] = {x - c, y, z + c};
    else if (j == 1) points[1] = {x, y - 5 * c, z}, points[2] = {x, y - c, z - c}, points[3] = {x, y - c, z + c};
    else points[1] = {x, y, z - 5 * c}, points[2] = {x - c, y, z - c}, points[3] = {x + c, y, z - c};
    return points;
}

// For a largest component of 20 and an extent of 50 the result is 20 x 1000 / 10 = 2000.
// node_load_arrow then gets c = 20 / 2000 x 200 = 2 at arrow size 1, a shaft of 10, one fifth of
// 50. Only the first three of a load's six components count.
float load_reference(const PlaneModel& pm, int k)
{
    if (k < 1 || k > 3) return 0.0f;
    const auto& loads = pm.m.nodeLoads[static_cast<std::size_t>(k - 1)];
    float largest = 0.0f;
    for (int n = 1; n <= pm.m.nNodes && static_cast<std::size_t>(n) <= loads.size(); ++n) {
        if (!live(pm, n)) continue;
        for (std::size_t j = 0; j < 3; ++j) largest = std::max(largest, std::abs(loads[static_cast<std::size_t>(n - 1)][j]));
    }
    // The longest arrow, 5c = 1000 x arrow size x v / reference, set to a
    // fifth of the extent: a reference of the largest value alone would draw
    // arrows of 1000 model units, longer than most frames.
    std::array<float, 3> lo{}, hi{};
    // The first live node seeds both bounds. Starting from zero would pull the origin in: a frame
    // from x 100 to 110 would measure 110 instead of 10.
    bool any = false;
    for (int n = 1; n <= pm.m.nNodes && static_cast<std::size_t>(n) <= pm.m.nodeXyzFile.size(); ++n) {
        if (!live(pm, n)) continue;
        const auto& xyz = pm.m.nodeXyzFile[static_cast<std::size_t>(n - 1)];
        for (std::size_t a = 0; a < 3; ++a) {
            lo[a] = any ? std::min(lo[a], xyz[a]) : xyz[a];
            hi[a] = any ? std::max(hi[a], xyz[a]) : xyz[a];
        }
        any = true;
    }
    const float extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    return extent > 0.0f ? largest * 1000.0f / (extent / 5.0f) : largest;
}

// Goes through at() and not the stored node points, since the tail and barbs are model points that
// belong to no node.
void draw_arrow_strokes(appkit::Canvas& c, const Projected& p, const ArrowPoints& a)
{
    const ui::Point q0 = p.at(a[0]);
    for (std::size_t t = 1; t < 4; ++t) {
        const ui::Point q = p.at(a[t]);
        c.line(q0.x, q0.y, q.x, q.y);
    }
}

void draw_load_arrows(appkit::Canvas& c, const PlaneModel& pm, const Projected& p, int k, float arrow_size)
{
    const float reference = load_reference(pm, k);
    if (reference == 0.0f) return;
    ArrowPoints a;
    for (int n = 1; n <= pm.m.nNodes; ++n) {
        if (!live(pm, n)) continue;
        for (int j = 0; j < 3; ++j)
            if (node_load_arrow(pm, n, j, k, reference, arrow_size, a)) draw_arrow_strokes(c, p, a);
    }
}

std::vector<sm::app::ScreenPoint> Projected::points() const
{
    std::vector<sm::app::ScreenPoint> out(std::min(x.size(), y.size()));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = {x[k], y[k]};
    return out;
}

namespace {
// A view into the model's own table, valid only until memberNodes is resized. The length is capped
// by the table so that a larger member count cannot reach past it.
std::span<const std::array<int32_t, 2>> member_ends(const PlaneModel& pm)
{
    const int members = std::min<int>(pm.m.nMembers, static_cast<int>(pm.m.memberNodes.size()));
    return std::span(pm.m.memberNodes.data(), static_cast<std::size_t>(std::max(members, 0)));
}
}  // namespace

// One search returns both the nearest node and the nearest member, and mode only selects which is
// handed back. The predicate keeps deleted nodes, and with them their members, out of the search.
int pick(const PlaneModel& pm, const Projected& p, int px_, int py_, int mode)
{
    const sm::app::NodeMemberPick got = sm::app::PICK_NEAREST_NODE_MEMBER(p.points(), member_ends(pm), px_, py_,
                                                                          [&pm](int k) { return live(pm, k); });
    return mode == 1 ? got.node : got.member;
}

void draw_highlighted(appkit::Canvas& c, const PlaneModel& pm, const Projected& p, int picked, bool node_wanted)
{
    sm::app::DrawHighlightedMember(c, p.points(), member_ends(pm), picked, node_wanted,
                                   [&pm](int k) { return live(pm, k); });
}

}  // namespace pm::app
