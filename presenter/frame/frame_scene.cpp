// presenter/frame/frame_scene.cpp
#include "presenter/frame/frame_scene.h"

#include <algorithm>
#include <type_traits>

namespace dynview {

namespace {

// Strips the pointer and const from what data() returns, so one template gives a read-only view of
// an array of floats or integers alike. The view owns nothing and holds only while the array keeps
// its storage.
template <class C>
auto all_of(const C& c)
{
    using T = std::remove_cv_t<std::remove_pointer_t<decltype(c.data())>>;
    return std::span<const T>(c.data(), c.size());
}

}  // namespace

void fill_frame_model(FrameModel& md, const dyn::disp::StaticDisplayModel& m, std::vector<std::int32_t>& model_flags)
{
    model_flags.assign(m.element_class.size(), 0);
    for (std::size_t e = 0; e < m.element_class.size(); ++e) model_flags[e] = m.element_class.data()[e] == 1 ? 1 : 0;
    // Resetting drops the views of an earlier model; the curve and mass flags, which are not set
    // below, therefore end up empty.
    md = FrameModel{};
    md.nodes = std::max(0, m.node_count);
    md.members = std::max(0, m.member_count);
    md.coordinates = all_of(m.node_xyz);
    md.member_ends = all_of(m.member_nodes);
    md.member_groups = all_of(m.member_group);
    md.member_elements = all_of(m.member_element);
    md.member_lengths = all_of(m.member_length);
    md.member_axes = all_of(m.member_axis_matrix);
    md.element_layouts = all_of(m.element_layout_kind);
    // Taken after the assign above, which may move the storage; resizing the vector later would
    // leave this view dangling.
    md.element_model_flags = std::span<const std::int32_t>(model_flags.data(), model_flags.size());
    md.np = all_of(m.element_np);
    md.myp = all_of(m.element_mpy);
    md.mzp = all_of(m.element_mpz);
    md.support_codes = all_of(m.node_support_kind);
}

}  // namespace dynview
