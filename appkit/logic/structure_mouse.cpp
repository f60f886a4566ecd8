// appkit/logic/structure_mouse.cpp, namespace appkit
#include "appkit/logic/structure_mouse.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "appkit/logic/result_registry.h"
#include "display/picking.h"

namespace appkit {

int drag_mode_for(bool double_click, unsigned keys)
{
    // The flags are tested as bits, so other bits in keys do not matter. With keys 12 (both held)
    // this line returns first, giving 1 for a press and 3 for a double click.
    if (keys & MOUSE_CONTROL) return double_click ? 3 : 1;
    if (keys & MOUSE_SHIFT) return double_click ? 2 : 0;
    return -1;
}

bool begin_structure_drag(StructureDrag& drag, int kind, bool double_click, unsigned keys, int x, int y)
{
    // Reset ahead of the kind test, so a refused press does not keep the mode of an earlier drag.
    drag.mode = -1;
    if (kind != KIND_STRUCTURE) return false;
    drag.mode = drag_mode_for(double_click, keys);
    drag.x = x;
    drag.y = y;
    drag.dragging = true;
    return true;
}

bool drag_structure(StructureDrag& drag, dyn::disp::ViewParameters& view, int x, int y, float reference_scale,
                    const dyn::disp::Point3& target)
{
    if (!drag.dragging) return false;
    // The differences cover one move only: from x = 100 to 90 passes +10. The stored position must
    // be replaced after this call, since replacing it first would make both differences 0.
    dyn::disp::drag_view(view, drag.mode, drag.x - x, drag.y - y, reference_scale, target);
    drag.x = x;
    drag.y = y;
    return true;
}

RightClick right_click_choice(int kind, int solid_mode, unsigned keys)
{
    // Tested before the keys, so Ctrl and Shift have no effect outside a wireframe structure
    // window.
    if (kind != KIND_STRUCTURE || solid_mode != 0) return RightClick::menu;
    if (keys & MOUSE_CONTROL) return RightClick::node;
    if (keys & MOUSE_SHIFT) return RightClick::member;
    return RightClick::menu;
}

StructurePick pick_structure(const StructureScene& s, int x, int y)
{
    StructurePick out;
    const dyn::disp::DisplayModel& model = s.model;
    // The smaller of the stated count and the columns present, so that the views built below stay
    // inside the array. An empty model returns member 0, node 0 and no positions.
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    if (n <= 0 || model.node_xyz.rows() != 3) return out;
    out.xy.assign(2 * std::size_t(n), 0.0f);
    const int members = std::min<int>(model.member_count, int(model.member_nodes.cols()));
    const std::array<std::int32_t, 4> extent{0, s.width, 0, s.height};
    // Flags by group number, 1-based; every group visible unless the group
    // display keeps only the chosen ones.
    std::vector<std::int32_t> flags(std::size_t(std::max(0, model.member_group_max)) + 1, 1);
    // A group past the end of group_visible counts as hidden: with a highest group of 3 and
    // settings {1, 0}, groups 1 to 3 get 1, 0, 0.
    for (std::size_t g = 1; g < flags.size(); ++g)
        flags[g] = g <= s.settings.group_visible.size() ? s.settings.group_visible[g - 1] : 0;
    // Members without an entry in member_group keep group 0.
    std::vector<std::int32_t> groups(std::size_t(std::max(0, members)) + 1, 0);
    for (int m = 1; m <= members && m <= int(model.member_group.size()); ++m)
        groups[std::size_t(m)] = model.member_group(std::size_t(m));
    const float mx = float(x), my = float(y);
    // Element 0 of flags and groups is only padding, so both views start one element in, at group
    // 1 and member 1. The call writes its results straight into out.
    dyn::disp::PICK_NEAREST_MEMBER(Mat1<const float>(model.node_xyz.data(), 3, std::size_t(n)), n, s.view.transform,
                              out.xy, extent, 0.0f, 0.0f,
                              Mat1<const std::int32_t>(model.member_nodes.data(), 2, std::size_t(members)),
                              members, mx, my, out.member, out.node, s.view.origin,
                              Vec1<const std::int32_t>(flags.data() + 1, flags.size() - 1),
                              Vec1<const std::int32_t>(groups.data() + 1, groups.size() - 1),
                              s.settings.group_display != 0 ? 1 : 0);
    return out;
}

std::string pick_message(const StructurePick& pick, bool node_wanted)
{
    // Room for either text with the longest int; the return copies it into a string. A pick that
    // found nothing reads as number 0.
    char text[64];
    if (node_wanted) std::snprintf(text, sizeof text, " Number of Node ：%d  ", pick.node);
    else std::snprintf(text, sizeof text, " Number of Member : %d ", pick.member);
    return text;
}

}  // namespace appkit
