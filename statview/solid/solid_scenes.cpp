// statview/solid/solid_scenes.cpp, namespace statview
#include "statview/solid/solid_scenes.h"

#include <algorithm>

#include "presenter/frame/pictures.h"

namespace statview {

namespace {

// The buckling mode's circular frequency, as Statview's mode loader sets it.
constexpr double BUCKLING_OMEGA = 0.1;

// `size` values of 0-based row `row` of `values`; empty when not held.
template <class T, class A>
std::span<const T> row_of(const std::vector<T, A>& values, int row, std::size_t size)
{
    const std::size_t from = std::size_t(row) * size;
    // Row 2 of size 6 starts at 12 and needs 18 values. A negative row wraps in the line above,
    // but is rejected here before `from` is used.
    if (row < 0 || size == 0 || from + size > values.size()) return {};
    return std::span<const T>(values).subspan(from, size);
}

}  // namespace

// Copies column k of the 1-based fibre tables to entry k - 1. A fibre whose table has another
// shape or too few columns keeps zeros.
StaticSolidTables solid_tables_of(const StatModelStore& m)
{
    StaticSolidTables t;
    // Clamped before the cast, because a negative count would become an enormous size.
    const std::size_t n = std::size_t(std::max(0, m.n_fiber));
    t.part_values.assign(n, {});
    t.part_limits.assign(n, {});
    for (std::size_t k = 1; k <= n; ++k) {
        if (m.FL_fiber_yz.rows() == 3 && k <= m.FL_fiber_yz.cols())
            for (std::size_t w = 0; w < 3; ++w) t.part_values[k - 1][w] = m.FL_fiber_yz(w + 1, k);
        if (m.FL_fiber_ref.rows() == 2 && k <= m.FL_fiber_ref.cols())
            for (std::size_t w = 0; w < 2; ++w) t.part_limits[k - 1][w] = m.FL_fiber_ref(w + 1, k);
    }
    // The interiors make room for the most fibre parts of one model.
    for (const auto& row : m.ARB_PART_KIND)
        t.arbitrary_fibre_max = std::max<std::int32_t>(
            t.arbitrary_fibre_max, std::int32_t(std::count(row.begin(), row.end(), 2)));
    // `arbitrary_fibre_max` starts at 3 and can only grow: a row with two parts of kind 2 leaves
    // it at 3, a row with five raises it to 5.
    return t;
}

// The source points into `m` instead of owning the model and its tables, so `m` must outlive it
// and those tables must not be resized meanwhile.
dynview::SolidModelSource solid_source_of(const StatModelStore& m, const StaticSolidTables& t)
{
    dynview::SolidModelSource s;
    s.model = &m.model;
    s.member_fibre_offset = &m.FL_steel_st_1;
    s.fibre_part_values = t.part_values;
    s.fibre_part_limits = t.part_limits;
    // Views the whole table as one run, row after row from the first. This needs at least one row,
    // and rows of equal length lying end to end in memory.
    s.arbitrary_kinds = std::span<const std::int32_t>(m.ARB_PART_KIND[0].data(),
                                                      m.ARB_PART_KIND.size() * m.ARB_PART_KIND[0].size());
    s.arbitrary_lengths = std::span<const float>(m.arb_part_lengths[0].data(),
                                                 m.arb_part_lengths.size() * m.arb_part_lengths[0].size());
    s.fibre_output_kind = m.concrete_stress_out;
    s.item_output_flag = m.bane_out;
    s.arbitrary_fibre_max = t.arbitrary_fibre_max;
    return s;
}

appkit::SolidShapeRules static_solid_rules()
{
    appkit::SolidShapeRules r;
    r.element_section_first = true;
    return r;
}

// With the factor 0.1 one full swing takes about 62.8 units of clock time.
float static_mode_factor(double t, float mode_scale) { return dynview::SinFactor(BUCKLING_OMEGA, t, mode_scale); }

// Sets what the scenes share first, then one branch adds the values of the scene. The request
// keeps the addresses of `view` and `settings`, so both must outlive it.
dynview::SolidFrameRequest static_solid_request(const StatModelStore& m, const StaticResultStore& r,
                                                const StaticSolidState& s, const dyn::disp::ViewParameters& view,
                                                float fit_scale, const dynview::SolidDrawSettings& settings)
{
    dynview::SolidFrameRequest q;
    q.view = &view;
    q.target = view.origin;
    q.fit_scale = fit_scale;
    q.settings = &settings;
    q.sections = &settings.table.section_draw_settings;
    q.draw_type = s.draw_type;
    q.transparent = s.transparent;
    q.joints = s.joints;
    q.divisions = s.divisions;
    q.tables = s.tables;
    q.cut = s.cut;
    q.stress_colour_reversed = s.stress_colour_reversed;
    q.rules = static_solid_rules();
    // The value for displaced load steps; the mode branch below replaces it with its swinging
    // factor.
    q.magnification = s.displacement_scale;
    // A plastic code the material table does not name has no zone: it would
    // take whatever material and points were set last.
    q.mark_unnamed_states = false;
    // A see-through curved circle stays a closed prism.
    q.see_through_circle_caps = true;

    const int nodes = m.model.node_count, members = m.model.member_count;
    // Steps count from 1 and stored rows from 0. At step 0 this is -1, which the test of the next
    // line keeps from being used.
    const int k = s.current_step - 1;
    if (s.scene == SolidScene::load_step && s.current_step >= 1 && s.current_step <= s.loaded_steps && r.disp_loaded) {
        q.node_values = row_of(r.step_disp, k, step_array_size(1, nodes, NODE_VALUES));
        // The step is set only when its whole row of displacements is held.
        if (!q.node_values.empty()) q.step = s.current_step;
        // End displacements, hinge codes and fibre stresses each have their own loaded flag, so
        // one that is missing drops out without stopping the others.
        if (s.curved && r.end_disp_loaded)
            q.end_values = row_of(r.step_end_disp, k, step_array_size(1, members, END_DISP_VALUES));
        if (s.hinge_display && r.spring_loaded)
            q.hinge_states = row_of(r.spring_code, k, step_array_size(1, members, SECTION_SLOTS));
        if (s.fibre_shown && r.fibre_stress_loaded)
            q.fibre_values = row_of(r.fibre_stress_all, k, std::size_t(std::max(0, m.n_fiber_values)));
        q.fibre_shown = s.fibre_shown;
        q.fibre_mode = s.fibre_shown ? s.fibre_mode : 0;
        q.one_member_solid = s.only_member > 0;
        q.only_member = s.only_member;
    } else if (s.scene == SolidScene::mode && s.current_step >= 1 &&
               r.mode_shape.size() >= step_array_size(1, nodes, NODE_VALUES) && nodes > 0) {
        q.step = s.current_step;
        // The mode shape is one set of node values for every clock step, so the first set is taken
        // and not row `k`. The size test in the condition must come before `first`, which may not
        // ask for more than is held.
        q.node_values = std::span<const float>(r.mode_shape).first(step_array_size(1, nodes, NODE_VALUES));
        q.magnification = static_mode_factor(s.clock_time, s.mode_scale);
        q.interiors = false;
    } else if (s.scene != SolidScene::mode) {
        // The undeformed picture keeps the history member's rule.
        q.one_member_solid = s.only_member > 0;
        // A load-step scene also ends here when its step is 0 or past the loaded ones, such as
        // step 11 of 10. A mode scene that is not ready takes no branch and gets no node values.
        q.only_member = s.only_member;
    }
    // Has to follow the branches: `end_values` is filled in the load-step branch alone, so the
    // curved switch has no effect without that step's end displacements.
    q.curved = s.curved && !q.end_values.empty();
    return q;
}

}  // namespace statview
