#include "shearmodel/app/logic/structure_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sm::app {

namespace {
constexpr int MARGIN = 40;

int nodes_of(const BuilderModel& m)
{
    return std::min<int>(m.nNodes, static_cast<int>(m.nodeXyz.size()));
}
int members_of(const BuilderModel& m)
{
    return std::min<int>(m.nMembers, static_cast<int>(m.memberNodes.size()));
}
bool valid_node(const BuilderModel& m, int n) { return n >= 1 && n <= nodes_of(m); }

ScreenPoint mid(const std::vector<ScreenPoint>& p, int i, int j)
{
    return {(p[i - 1].x + p[j - 1].x) * 0.5f, (p[i - 1].y + p[j - 1].y) * 0.5f};
}
bool is_damper(const BuilderModel& m, int k)
{
    const int e = m.memberElement[static_cast<std::size_t>(k - 1)];
    return e >= 1 && static_cast<std::size_t>(e) <= m.elemModelType.size() &&
           m.elemModelType[static_cast<std::size_t>(e - 1)] == 6;
}
int round_px(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

std::vector<ScreenPoint> project_nodes(const BuilderModel& m, int dir, int width, int height)
{
    const int n = nodes_of(m);
    std::vector<ScreenPoint> out(static_cast<std::size_t>(n));
    if (n == 0) return out;
    const int h = dir == 0 ? 1 : 0;
    float lo_h = std::numeric_limits<float>::max(), hi_h = -lo_h, lo_z = lo_h, hi_z = -lo_h;
    for (int k = 0; k < n; ++k) {
        lo_h = std::min(lo_h, m.nodeXyz[k][h]);
        hi_h = std::max(hi_h, m.nodeXyz[k][h]);
        lo_z = std::min(lo_z, m.nodeXyz[k][2]);
        hi_z = std::max(hi_z, m.nodeXyz[k][2]);
    }
    const float w = std::max(1.0f, static_cast<float>(width - 2 * MARGIN));
    const float ht = std::max(1.0f, static_cast<float>(height - 2 * MARGIN));
    float s = std::min(hi_h > lo_h ? w / (hi_h - lo_h) : std::numeric_limits<float>::max(),
                       hi_z > lo_z ? ht / (hi_z - lo_z) : std::numeric_limits<float>::max());
    if (s == std::numeric_limits<float>::max()) s = 1.0f;
    const float ch = (lo_h + hi_h) * 0.5f, cz = (lo_z + hi_z) * 0.5f;
    for (int k = 0; k < n; ++k)
        out[k] = {static_cast<float>(width) * 0.5f + (m.nodeXyz[k][h] - ch) * s,
                  static_cast<float>(height) * 0.5f - (m.nodeXyz[k][2] - cz) * s};
    return out;
}

void draw_structure(appkit::Canvas& c, const BuilderModel& m, const ShearModelInput& in, int width, int height,
                    ui::Colour background)
{
    c.fill(0, 0, width, height, background);
    const std::vector<ScreenPoint> p = project_nodes(m, in.analysisDirection, width, height);
    if (p.empty()) return;
    for (int k = 1; k <= members_of(m); ++k) {
        const auto& nodes = m.memberNodes[static_cast<std::size_t>(k - 1)];
        if (!valid_node(m, nodes[0]) || !valid_node(m, nodes[1])) continue;
        const bool damper = is_damper(m, k);
        const int dx = damper ? DAMPER_OFFSET : 0;
        c.pen(damper ? DAMPER_RED : SPRING_BLUE, 1);
        const ScreenPoint a = p[nodes[0] - 1], b = p[nodes[1] - 1];
        c.line(round_px(a.x) + dx, round_px(a.y), round_px(b.x) + dx, round_px(b.y));
    }
    c.pen(ui::rgb(0, 0, 0), 1);
    for (const ScreenPoint& q : p) c.ellipse(round_px(q.x) - 3, round_px(q.y) - 3, round_px(q.x) + 4, round_px(q.y) + 4);
    // Level names beside the nodes of the first frame: its base node, then
    // one node per story.
    ui::Font font;
    font.height = 12;
    font.face = "ＭＳ　ゴシック";
    for (int level = 0; level <= in.nStories && level < static_cast<int>(p.size()); ++level) {
        const std::string name = slot_name(in.levelNames, level);
        if (name.empty()) continue;
        c.text(round_px(p[level].x) - 36, round_px(p[level].y) - 6, name, font, ui::rgb(0, 0, 0), background,
               false);
    }
}

void draw_pick(appkit::Canvas& c, const BuilderModel& m, int dir, int width, int height, int mode, int picked)
{
    const std::vector<ScreenPoint> p = project_nodes(m, dir, width, height);
    c.pen(ui::rgb(255, 0, 0), 2);
    if (mode == 1 && valid_node(m, picked)) {
        const ScreenPoint q = p[picked - 1];
        c.ellipse(round_px(q.x) - 5, round_px(q.y) - 5, round_px(q.x) + 5, round_px(q.y) + 5);
    } else if (mode == 0 && picked >= 1 && picked <= members_of(m)) {
        const auto& nodes = m.memberNodes[static_cast<std::size_t>(picked - 1)];
        if (!valid_node(m, nodes[0]) || !valid_node(m, nodes[1])) return;
        const int dx = is_damper(m, picked) ? DAMPER_OFFSET : 0;
        c.line(round_px(p[nodes[0] - 1].x) + dx, round_px(p[nodes[0] - 1].y), round_px(p[nodes[1] - 1].x) + dx,
               round_px(p[nodes[1] - 1].y));
    }
}

int pick(const BuilderModel& m, int dir, int width, int height, int x, int y, int mode)
{
    const std::vector<ScreenPoint> p = project_nodes(m, dir, width, height);
    auto distance = [&](ScreenPoint q) { return std::hypot(q.x - static_cast<float>(x), q.y - static_cast<float>(y)); };
    int best = 0;
    float nearest = std::numeric_limits<float>::max();
    if (mode == 1) {
        for (int k = 1; k <= static_cast<int>(p.size()); ++k)
            if (const float d = distance(p[k - 1]); d < nearest) nearest = d, best = k;
        return best;
    }
    for (int k = 1; k <= members_of(m); ++k) {
        const auto& nodes = m.memberNodes[static_cast<std::size_t>(k - 1)];
        if (!valid_node(m, nodes[0]) || !valid_node(m, nodes[1])) continue;
        ScreenPoint q = mid(p, nodes[0], nodes[1]);
        if (is_damper(m, k)) q.x += DAMPER_OFFSET;
        if (const float d = distance(q); d < nearest) nearest = d, best = k;
    }
    return best;
}

}  // namespace sm::app
