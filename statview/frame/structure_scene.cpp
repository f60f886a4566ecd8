// statview/frame/structure_scene.cpp, namespace statview
#include "statview/frame/structure_scene.h"

#include <algorithm>

#include "statview/shell/step_files.h"

namespace statview {

namespace {

template <class T, class A>
std::span<const T> loaded(bool flag, const std::vector<T, A>& v)
{
    return flag ? std::span<const T>(v.data(), v.size()) : std::span<const T>{};
}

}  // namespace

ui::Colour window_background(int picture_kind, int grey_background, int colour_display, int result_quantity)
{
    if (grey_background == 1) return ui::rgb(200, 200, 200);
    switch (picture_kind) {
    case 0: return ui::rgb(200, 200, 220);
    case 1: return colour_display != 0 && result_quantity == 0 ? ui::rgb(10, 30, 120) : ui::WHITE;
    case 2: return ui::rgb(220, 220, 240);
    case 3:
    case 4: return ui::rgb(30, 140, 80);
    default: return ui::rgb(200, 200, 200);
    }
}

void fill_scene(StatScene& out, const StatModelStore& m, const StaticResultStore& s, const WindowChoice& w)
{
    const dyn::disp::StaticDisplayModel& md = m.model;
    dynview::fill_frame_model(out.model, md, out.model_flags);
    // Members of element type 1 (the elastic beams) bend as curves.
    out.curve_flags.assign(md.element_model_type.size(), 0);
    for (std::size_t e = 0; e < out.curve_flags.size(); ++e)
        out.curve_flags[e] = element_type_of(md.element_model_type.data()[e]) == 1 ? 1 : 0;
    out.model.element_curve_flags = std::span<const std::int32_t>(out.curve_flags.data(), out.curve_flags.size());
    out.section_numbers = std::span<const std::int32_t>(md.section_refs.data(), md.section_refs.size());
    out.model_types = std::span<const std::int32_t>(md.element_model_type.data(), md.element_model_type.size());

    dynview::FrameResults& r = out.results;
    r = dynview::FrameResults{};
    r.loaded_steps = std::max(0, w.loaded_steps);
    r.response[0] = loaded(s.disp_loaded, s.step_disp);
    r.end_steps = loaded(s.end_disp_loaded, s.step_end_disp);
    r.plastic_states = loaded(s.spring_loaded, s.spring_code);
    r.member_values = {loaded(s.spring_loaded, s.spring_values[0]), loaded(s.spring_loaded, s.spring_values[1]),
                       loaded(s.spring_loaded, s.spring_values[2]), loaded(s.spring_loaded, s.spring_values[3])};
    // The hinge-section members' shear diagrams take the record's two shear
    // forces in its order: Qy, the partner of Mz, along the local y axis
    // with the Mz diagram (the layer's `shear_z` diagram), then Qz along the
    // local z axis (its `shear_y` diagram).
    r.shear_z = loaded(s.spring_loaded, s.spring_values[4]);
    r.shear_y = loaded(s.spring_loaded, s.spring_values[5]);
    r.nodal_forces = loaded(s.node_force_loaded, s.step_node_force);
    r.nodal_force_max = s.node_force_peak;
    r.unbalanced_forces = loaded(s.unbalanced_loaded, s.step_unbalanced);
    r.unbalanced_force_max = s.unbalanced_peak;
    r.static_loads[0] = loaded(s.sload1_loaded, s.sload1);
    r.static_load_max[0] = s.sload1_largest;
    r.static_loads[1] = loaded(s.sload2_loaded, s.sload2);
    r.static_load_max[1] = s.sload2_largest;

    dynview::FrameSettings& st = out.settings;
    st = dynview::FrameSettings{};
    // The maximum-stress picture draws its own circles; here it is the frame.
    st.displayMode = w.picture_kind == 3 ? 1 : w.picture_kind;
    st.responseKind = 0;
    st.greyBackground = w.grey_background;
    if (const appkit::PresentationSettings* p = w.presentation) {
        st.displacementDirection = p->displacement_direction;
        st.hingeDisplay = p->plastic_hinges;
        st.memberColouring = p->colouring;
        st.graphKind = p->graph_kind;
        st.arrowKind = p->arrows;
        st.gradeUpper = p->level_high;
        st.gradeLower = p->level_low;
        st.stressLowerLimit = p->stress_limit;
    }
    st.cuttingOn = w.member_selection == 1 ? 1 : 0;
    st.cuttingFilter = w.member_shown;
    st.curvedMembers = w.curve_members;
    st.memberDivisions = std::clamp(w.member_divisions, dynview::MEMBER_DIVISIONS_MIN, dynview::MEMBER_DIVISIONS_MAX);
    st.arrowMagnification = w.option_arrow;
    if (w.picture_kind == 0) {
        st.optionGroupColouring = w.group_colouring;
        st.optionGroupNumber = w.group_number;
        st.optionBoundaries = w.boundaries;
        st.optionStaticLoad = w.static_load;
        st.optionMemberAxes = w.member_axes;
    }
    // Statview's members: 2 pixels, white on coloured members, else blue
    // (0, 0, 250).
    st.plainMemberColour = ui::rgb(0, 0, 250);
    st.plainMemberWidth = 2;
    st.uniformPrintMembers = true;
    // Its diagrams: green (0, 220, 0), and with the group filter the z
    // moments blue beside the green y moments.
    st.diagramGreen = ui::rgb(0, 220, 0);
    st.filteredMomentsApart = true;
    // The stress chart's second end nodes stand inside their cells.
    st.chartEndNodeInset = 56;

    dynview::FrameView& v = out.view;
    v.transform = w.transform;
    v.origin = w.origin;
    v.magnifications = {1.0f, 1.0f, w.displacement_scale, w.mode_scale};
    v.circle = w.circle;
    v.moment = w.moment;
    v.shear = w.shear;
    v.arrow = w.arrow;

    const int colour_display = w.presentation ? w.presentation->colouring : 0;
    out.background = window_background(w.picture_kind, w.grey_background, colour_display, w.result_quantity);
    out.search_kind = w.search_kind;
    out.search_number = w.search_number;
}

}  // namespace statview
