/*
 * Draws the model through a PictureMap and finds what a click on that picture hits. Drawing,
 * marking and picking all project the nodes with project_nodes and move dampers by the same
 * offset, so a click matches what is seen only if they are given the same map and model. Node and
 * member numbers are 1-based throughout, with 0 for none, while the arrays are 0-based.
 */
#include "shearmodel/app/logic/structure_picture.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sm::app {

namespace {

int nodes_of(const BuilderModel& m)
{
    // The smaller of the stated count and the stored array wins, so 10 nodes with 8 positions
    // count as 8 and a negative count as 0.
    return std::max(0, std::min<int>(m.nNodes, static_cast<int>(m.nodeXyz.size())));
}
std::span<const std::array<int32_t, 2>> members_of(const BuilderModel& m)
{
    const int k = std::max(0, std::min<int>(m.nMembers, static_cast<int>(m.memberNodes.size())));
    // The span points into the model, so it must not outlive a change of memberNodes.
    return std::span(m.memberNodes.data(), static_cast<std::size_t>(k));
}
bool valid_node(const BuilderModel& m, int n) { return n >= 1 && n <= nodes_of(m); }

// Goes from the member to its element and from there to the model type, where 6 is the Maxwell
// damper. A number out of range at either step means no damper.
bool is_damper(const BuilderModel& m, int k)
{
    if (k < 1 || static_cast<std::size_t>(k) > m.memberElement.size()) return false;
    const int e = m.memberElement[static_cast<std::size_t>(k - 1)];
    return e >= 1 && static_cast<std::size_t>(e) <= m.elemModelType.size() &&
           m.elemModelType[static_cast<std::size_t>(e - 1)] == 6;
}
// Marking and picking use this shift; it has to equal the dx of draw_structure, or the mark and
// the click would miss the drawn damper.
float damper_shift(const BuilderModel& m, int k) { return is_damper(m, k) ? static_cast<float>(DAMPER_OFFSET) : 0.0f; }
int round_px(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

StructureView shear_view(const BuilderModel& m, const std::array<float, 3>& eye, const std::array<float, 3>& target,
                         float angle, int width, int height)
{
    return open_structure_view(std::span(m.nodeXyz.data(), static_cast<std::size_t>(nodes_of(m))), eye, target,
                               angle, width, height);
}

std::vector<ScreenPoint> project_nodes(const BuilderModel& m, const PictureMap& map)
{
    return map_points(map, std::span(m.nodeXyz.data(), static_cast<std::size_t>(nodes_of(m))));
}

void draw_structure(appkit::Canvas& c, const BuilderModel& m, const ShearModelInput& in, const PictureMap& map,
                    ui::Colour background)
{
    // The fill comes before the test for nodes, so an empty model still clears the old picture.
    c.fill(0, 0, map.width, map.height, background);
    const std::vector<ScreenPoint> p = project_nodes(m, map);
    if (p.empty()) return;
    const auto members = members_of(m);
    for (int k = 1; k <= static_cast<int>(members.size()); ++k) {
        const auto& nodes = members[static_cast<std::size_t>(k - 1)];
        // Both ends index p below, so a member with a bad node number is skipped.
        if (!valid_node(m, nodes[0]) || !valid_node(m, nodes[1])) continue;
        const bool damper = is_damper(m, k);
        const int dx = damper ? DAMPER_OFFSET : 0;
        c.pen(damper ? DAMPER_RED : SPRING_BLUE, 1);
        const ScreenPoint a = p[nodes[0] - 1], b = p[nodes[1] - 1];
        c.line(round_px(a.x) + dx, round_px(a.y), round_px(b.x) + dx, round_px(b.y));
    }
    c.pen(ui::rgb(0, 0, 0), 1);
    for (const ScreenPoint& q : p) c.ellipse(round_px(q.x) - 3, round_px(q.y) - 3, round_px(q.x) + 4, round_px(q.y) + 4);
    ui::Font font;
    font.height = 12;
    font.face = "ＭＳ　ゴシック";
    // There is one level more than stories, as level 0 is the base.
    for (int level = 0; level <= in.nStories; ++level) {
        const std::string name = slot_name(in.levelNames, level);
        const int n = level_node(m, in, level);
        if (name.empty() || n < 1 || n > static_cast<int>(p.size())) continue;
        const ScreenPoint& q = p[static_cast<std::size_t>(n - 1)];
        // Half the font height of 12 goes above the node, which centres the name on it.
        c.text(round_px(q.x) - 36, round_px(q.y) - 6, name, font, ui::rgb(0, 0, 0), background, false);
    }
}

int level_node(const BuilderModel& m, const ShearModelInput& in, int level)
{
    const int nodes = nodes_of(m);
    if (nodes == 0 || level < 0 || level > in.nStories) return 0;
    // Heights are measured from the lowest node, not from zero, so a centred model works too: with
    // nodes at -325, -25 and 325 and storeys of 300 and 350, level 2 gives -325 + 650 = 325.
    float base = m.nodeXyz[0][2];
    for (int n = 1; n < nodes; ++n) base = std::min(base, m.nodeXyz[static_cast<std::size_t>(n)][2]);
    double z = base;
    for (int s = 0; s < level && static_cast<std::size_t>(s) < in.storyHeights.size(); ++s)
        z += in.storyHeights[static_cast<std::size_t>(s)];
    // The search runs upwards and stops at the first hit, which makes the lowest number win.
    for (int n = 0; n < nodes; ++n)
        if (std::abs(m.nodeXyz[static_cast<std::size_t>(n)][2] - z) < 1.0) return n + 1;
    return 0;
}

void draw_pick(appkit::Canvas& c, const BuilderModel& m, const PictureMap& map, int mode, int picked)
{
    draw_pick_mark(c, project_nodes(m, map), members_of(m), picked, mode == 1,
                   [&m](int k) { return damper_shift(m, k); });
}

int pick(const BuilderModel& m, const PictureMap& map, int x, int y, int mode)
{
    const NodeMemberPick got = PICK_NEAREST_NODE_MEMBER(project_nodes(m, map), members_of(m), x, y, {},
                                                        [&m](int k) { return damper_shift(m, k); });
    // Both nearest items are found and the mode picks one; draw_pick needs the same mode to read
    // the number rightly.
    return mode == 1 ? got.node : got.member;
}

}  // namespace sm::app
