// dynview/ui/structure_scene.cpp, namespace dynview
#include "dynview/ui/structure_scene.h"

#include <algorithm>
#include <exception>

#include "dynview/ui/program.h"
#include "presenter/shell/modal_projection.h"
#include "structure/eigen/mode_tables.h"

namespace dynview {

namespace {

// The span borrows the vector's storage and copies nothing, so it holds until the vector is
// resized, reassigned or destroyed. The scenes built here depend on that lifetime.
template <class T, class A>
std::span<const T> all(const std::vector<T, A>& v)
{
    return {v.data(), v.size()};
}

// Zero, negative and NaN factors fail the comparison and become 1, so an unset magnification draws
// at natural size instead of collapsing the picture.
float or_one(float f) { return f > 0.0f ? f : 1.0f; }

}  // namespace

// The four spans point into the store, so a reload that resizes these arrays makes an earlier
// result stale. Fetch it again after loading.
MemberResultArrays store_member_values(const DynResultStore& s)
{
    return {all(s.spring_values[0]), all(s.spring_values[1]), all(s.spring_values[2]), all(s.spring_values[3])};
}

// The result borrows from both `d` and this scene's own selection, so fill_store_scene has to run
// first and both objects must outlive the drawing call.
DecompositionSet StoreScene::decomposition(const DecompositionData& d) const
{
    return {d.count, all(d.shapes), all(d.factors), all(selection)};
}

// Most of the scene is views into the store and into vectors that `out` owns. Each owned vector is
// given its final size and contents before a view of it is taken, because a later resize would
// leave that view dangling. Refilling the same `out` replaces the previous picture completely.
void fill_store_scene(StoreScene& out, const Program& p, const ResultChoices& choices,
                      const StructurePictureState& state, const dyn::disp::ViewParameters& view, int display_mode,
                      int grey_background, const appkit::PresentationSettings& shown,
                      std::span<const std::int32_t> cut)
{
    const DynResultStore& s = p.store;
    const dyn::disp::StaticDisplayModel& m = s.model;
    const int nodes = std::max(0, s.node_count), members = std::max(0, s.member_count);

    // Without loaded mass flags the rows become empty, which also removes the rows left from the
    // previous fill.
    out.mass_rows = p.loaded.mass_flags ? p.loaded.node_mass_flags : std::vector<std::int32_t>{};
    FrameModel& md = out.model;
    // The clamped counts are written after this call, so they replace whatever counts the fill put
    // in the model.
    fill_frame_model(md, m, out.model_flags);
    md.nodes = nodes;
    md.members = members;
    md.mass_flags = all(out.mass_rows);

    FrameResults& r = out.results;
    // Starting from a default object drops the views of the previous fill. Entries skipped below,
    // such as unread static loads, then stay empty.
    r = FrameResults{};
    r.loaded_steps = s.loaded_step_count;
    r.response = {all(s.node_displacement), all(s.node_velocity), all(s.node_relative_acceleration),
                  all(s.node_absolute_acceleration), all(s.node_absolute_displacement)};
    r.end_steps = all(s.member_end_displacement);
    r.plastic_states = all(s.spring_state);
    // Values 5 and 6 of a member record are the shears of the hinge-section
    // members.
    r.member_values = store_member_values(s);
    r.shear_y = all(s.spring_values[4]);
    r.shear_z = all(s.spring_values[5]);
    r.nodal_forces = all(s.nodal_force);
    r.unbalanced_forces = all(s.unbalanced_force);
    r.nodal_force_max = s.nodal_force_largest;
    r.unbalanced_force_max = s.unbalanced_force_largest;
    r.maxima = {all(s.max_displacement), all(s.max_velocity), all(s.max_relative_acceleration),
                all(s.max_absolute_acceleration)};
    r.axial_extremes = all(s.max_axial_force);
    r.moment_extremes = all(s.max_bending_moment);
    // The maxima reader keeps five plastic-function values a member, the
    // ratio kernels read positions 1 to 4 of four.
    out.plastic_maxima.assign(4 * std::size_t(members), 0.0f);
    // Member q moves from offset 5q to 4q: for q = 2, values 10 to 13 go to places 8 to 11 and
    // value 14 is left out. If the store holds fewer than five values per member, nothing is
    // copied and the zeros remain.
    if (s.max_plastic_function.size() >= 5 * std::size_t(members))
        for (std::size_t q = 0; q < std::size_t(members); ++q)
            std::copy_n(s.max_plastic_function.begin() + std::ptrdiff_t(5 * q), 4,
                        out.plastic_maxima.begin() + std::ptrdiff_t(4 * q));
    r.plastic_maxima = all(out.plastic_maxima);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!p.loaded.static_load_read[k]) continue;
        r.static_loads[k] = all(p.loaded.static_loads[k]);
        r.static_load_max[k] = p.loaded.static_load_max[k];
    }

    FrameSettings& st = out.settings;
    st = FrameSettings{};
    st.displayMode = display_mode;
    st.responseKind = choices.response_kind;
    st.hingeDisplay = choices.hinge_display;
    st.memberColouring = choices.member_colouring;
    st.graphKind = choices.graph_kind;
    st.arrowKind = choices.arrow_kind;
    st.massVisible = choices.mass_visible;
    st.greyBackground = grey_background;
    st.maximumKind = state.maximum_kind;
    st.maxStressKind = state.max_stress_kind;
    st.maxStressSide = state.max_stress_side;
    st.stressLimitMode = state.stress_limit_mode;
    st.stressLimitLow = state.stress_limit_low;
    st.stressLimitHigh = state.stress_limit_high;
    st.memberDivisions = std::clamp(s.member_divisions, MEMBER_DIVISIONS_MIN, MEMBER_DIVISIONS_MAX);
    // Entry 0 is the switch and entry g is the visibility of group g, hence the extra element. The
    // switch is on for a group display of exactly 1; other values give 0.
    out.group_filter.assign(shown.group_visible.size() + 1, 0);
    out.group_filter[0] = shown.group_display == 1 ? 1 : 0;
    std::copy(shown.group_visible.begin(), shown.group_visible.end(), out.group_filter.begin() + 1);
    st.groupFilter = all(out.group_filter);
    st.cuttingOn = cut.empty() ? 0 : 1;
    st.cuttingFilter = cut;

    // Reals 12 to 15 of the presentation control data: arrow, moment,
    // graph-circle and shear magnifications.
    const std::array<float, 6>& g = s.display_factors_2;
    st.arrowMagnification = or_one(g[0]);
    // The option marks belong to the option picture alone.
    if (display_mode == 0) {
        const OptionSettings& o = state.option;
        st.optionGroupColouring = o.group_colouring;
        st.optionGroupNumber = o.group_number;
        st.optionBoundaries = o.boundaries;
        st.optionStaticLoad = o.static_load;
        st.optionMemberAxes = o.member_axes;
        st.optionMass = o.mass;
        // An option arrow of zero or less keeps the store's magnification set above.
        if (o.arrow > 0.0f) st.arrowMagnification = o.arrow;
    }
    FrameView& v = out.view;
    v.transform = view.transform;
    v.origin = view.origin;
    const std::array<float, 4>& f = s.display_factors_1;
    v.magnifications = {or_one(f[0]), or_one(f[1]), or_one(f[2]), or_one(f[3])};
    v.arrow = or_one(g[0]);
    v.moment = or_one(g[1]);
    v.circle = or_one(g[2]);
    v.shear = or_one(g[3]);
    // The view carries its own arrow factor, so the option window's override is applied here as
    // well to keep it equal to the one in the settings.
    if (display_mode == 0 && state.option.arrow > 0.0f) v.arrow = state.option.arrow;

    // This makes 21 entries, the practical flag and then 20 signs, so slot k of the mode list has
    // its sign at index k + 1.
    out.selection.assign(DECOMPOSITION_SLOTS + 1, 0);
    out.selection[0] = state.practical;
    std::copy(state.signs.begin(), state.signs.end(), out.selection.begin() + 1);
}

// Kind 2 combines two shapes with damped cosine and sine factors. Other kinds swing one shape with
// a sine and leave the second span empty. The spans borrow the state's vectors, so the result is
// for immediate drawing.
ModeShape mode_shape_at(const StructurePictureState& state, double t, float a)
{
    ModeShape m;
    m.first = all(state.mode_first);
    if (state.mode_kind == 2) {
        m.damped = true;
        m.second = all(state.mode_second);
        m.f1 = DampedCosFactor(state.omega, state.damping, t, a);
        m.f2 = DampedSinFactor(state.omega, state.damping, t, a);
    } else {
        m.f1 = SinFactor(state.omega, t, a);
    }
    return m;
}

// Counting stops at the first 0 even if modes follow it: the list 3, 5, 0, 7 gives 2. A full list
// gives 20, since the bound is tested before the element is read.
int leading_modes(const std::array<std::int32_t, DECOMPOSITION_SLOTS>& list)
{
    int n = 0;
    while (n < DECOMPOSITION_SLOTS && list[std::size_t(n)] != 0) ++n;
    return n;
}

const char* LoadDecomposition(DecompositionData& d, const std::array<std::int32_t, DECOMPOSITION_SLOTS>& list,
                              const dyn::ResultCase& files, const DynResultStore& s, int& count)
{
    // The list is stored before it is checked, so the dialogs offer it again even when the load
    // fails.
    d.modes = list;
    count = leading_modes(list);
    if (count == 0) return "Error! Input data error. x";
    // The old decomposition is withdrawn before anything is allocated, so a failure further down
    // cannot leave the former count beside new arrays.
    d.count = 0;
    d.present = false;
    d.shapes = {};
    d.factors = {};
    try {
        d.shapes.assign(std::size_t(count) * s.node_step_size(), 0.0f);
        d.factors.assign(std::size_t(count) * s.step_count_size(), 0.0f);
    } catch (const std::exception&) {
        d.shapes = {};
        d.factors = {};
        return "Sorry! Memory allocation failure.";
    }
    d.present = true;
    int status = 0;
    dyn::READ_SELECTED_MODE_SHAPES(files, count, std::span<const std::int32_t>(list.data(), std::size_t(count)),
                                   d.shapes, status, s.node_count);
    if (status == 1) return "Error! Input files did not open";
    if (status != 0) return "Error! Input deta error xx";
    MODAL_DECOMPOSITION(count, s.stored_step_count, s.node_displacement, d.shapes, d.factors, s.node_count);
    // The count is set last. After a failed read it is still 0, and decomposition() then hands the
    // drawing no modes although the arrays are present.
    d.count = count;
    return nullptr;
}

}  // namespace dynview
