// presenter/section/section_content.cpp, namespace dynview
#include "presenter/section/section_content.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <numbers>

#include "appkit/logic/fibre_graphs.h"
#include "platform/num/convert.h"
#include "platform/text/text.h"
#include "presenter/section/axis_range.h"
#include "presenter/shell/result_store.h"

namespace dynview {

namespace {

// A file's real as a code or a pixel: truncated, any real within the
// integers (num::pixel_int32), so that a damaged file's 1e30 is a code no
// table has, or a point far off the window, never an undefined conversion.
int whole(float v) { return num::pixel_int32(v + 0.5f); }
int trunc_int(float v) { return num::pixel_int32(v); }

constexpr ui::Colour BLUE = ui::rgb(0, 0, 220);
constexpr ui::Colour LIGHT = appkit::SECTION_LIGHT;

ui::Font screen_font() { return appkit::section_screen_font(); }

std::string format_int(const char* f, int v) { return text::c_format(f, v); }

std::string format(const char* f, double v) { return text::c_format(f, v); }

// The colour of a stress between its fibre's limits.
ui::Colour cell_colour(const StressLimits& limits, float v)
{
    std::int32_t r = 255, g = 255, b = 255;
    const float reversed = 0.0f;
    STRESS_COLOUR_RGB(r, g, b, limits, v, reversed);
    return ui::rgb(r, g, b);
}

ui::Colour arrow_colour(const StressLimits& limits, float v)
{
    std::int32_t index = 50;
    const float reversed = 0.0f;
    STRESS_COLOUR_INDEX(index, limits, v, reversed);
    const auto c = stress_pen_colour(index);
    return ui::rgb(c[0], c[1], c[2]);
}

// The corners run round the cell, so closed_outline can join neighbours and close the figure from
// the last to the first.
std::vector<SectionPoint> rectangle(const SectionCell& r)
{
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

}  // namespace

SectionShape section_shape(int is_spring, const std::array<float, 20>& shape)
{
    // The spring test comes first because `shape` still holds the record's own code, which says
    // nothing about a spring picture.
    if (is_spring != 0) return SectionShape::spring;
    // The code is stored as a real, so it is rounded: 3.9999 becomes 4. Codes above 100 are
    // tables; 100 itself would be table 0 and falls through to `none`.
    const int k = trunc_int(shape[0] + 0.5f);
    if (k > 100) return SectionShape::table;
    switch (k) {
    case 1: return SectionShape::pipe;
    case 2: return SectionShape::box_tube;
    case 3: return SectionShape::h_shape;
    // Code 4 splits on word 7: a value that rounds to non-zero selects the rectangle with a cover,
    // which build_map and build_outline mesh by other routines.
    case 4: return trunc_int(shape[7] + 0.5f) != 0 ? SectionShape::rect_cover : SectionShape::rect;
    case 5: return SectionShape::circular;
    default: return SectionShape::none;
    }
}

// The tables are spans over the store's arrays, not copies. The store must outlive them and must
// not resize its arrays meanwhile.
FibreTables fibre_tables_of(const DynResultStore& store)
{
    FibreTables t;
    const auto& m = store.model;
    t.summary = m.fibre_sections;
    t.element_sections = {m.section_refs.data(), m.section_refs.size()};
    t.model_types = {m.element_model_type.data(), m.element_model_type.size()};
    t.member_elements = {m.member_element.data(), m.member_element.size()};
    // The two-dimensional kinds table is passed as one flat span from its first row; the layout
    // search finds a row by multiplying.
    t.internal_kinds = {store.arbitrary.arbitrary_model_kinds[0].data(),
                        std::size_t(ARBITRARY_MODEL_ROWS) * ARBITRARY_MODEL_ITEMS};
    t.sub_sections = m.arb_list;
    t.fibre_output_mode = store.stress_output_17;
    t.spring_switch = store.stress_output_19;
    return t;
}

void READ_MEMBER_FIBRE_SECTION(const DynResultStore& store, const std::int32_t& section, const std::int32_t& is_spring,
                               std::span<const std::int32_t> spring_codes, std::array<float, 20>& shape,
                               std::vector<SectionPoint>& fibre_positions, std::vector<StressLimits>& limits,
                               std::int32_t& status)
{
    READ_MEMBER_FIBRE_SECTION(store.model, store.fibre.fibre_part_values, store.fibre.fibre_part_limits, section,
                              is_spring, spring_codes, shape, fibre_positions, limits, status);
}

void READ_MEMBER_FIBRE_SECTION(const dyn::disp::DisplayModel& model, std::span<const std::array<float, 3>> values,
                               std::span<const std::array<float, 2>> part_limits, const std::int32_t& section,
                               const std::int32_t& is_spring, std::span<const std::int32_t> spring_codes,
                               std::array<float, 20>& shape, std::vector<SectionPoint>& fibre_positions,
                               std::vector<StressLimits>& limits, std::int32_t& status)
{
    // Status stays 1 until everything is read. The refusals below come before the first write, so
    // a refused section leaves the caller's shape, positions and limits unchanged.
    status = 1;
    const auto& heads = model.fibre_sections;
    if (section < 1 || static_cast<std::size_t>(section) > heads.size()) return;
    std::size_t first = 0;
    // Fibre parts lie section after section, so the start is the sum of the earlier counts. After
    // sections of 40 and 60 parts, section 3 starts at part 100. A negative count adds nothing.
    for (std::int32_t k = 1; k < section; ++k) first += static_cast<std::size_t>(std::max(0, trunc_int(heads[std::size_t(k - 1)][0])));
    const int parts = trunc_int(heads[std::size_t(section - 1)][0]);
    if (parts < 0 || parts > SECTION_FIBRE_MAX) return;
    if (first + std::size_t(parts) > values.size() || first + std::size_t(parts) > part_limits.size()) return;
    // Shifts the record by one: shape[0] is the shape code and shape[4] the number of bars, while
    // the record's fibre count is left out.
    for (std::size_t k = 0; k < 20; ++k) shape[k] = heads[std::size_t(section - 1)][k + 1];
    // Slot 0 of the positions is spare, so fibre i (1-based) is at index i. The limits have no
    // spare slot and are 0-based; mixing the two would colour a fibre by its neighbour's limits.
    fibre_positions.assign(std::size_t(parts) + 1, SectionPoint{});
    limits.assign(std::size_t(parts), StressLimits{});
    for (int k = 0; k < parts; ++k) {
        const std::size_t p = first + std::size_t(k);
        fibre_positions[std::size_t(k) + 1] = {values[p][1], values[p][2]};
        limits[std::size_t(k)] = part_limits[p];
    }
    if (is_spring != 0) {
        // The springs stand in the cells of their codes on the 60 x 10
        // placeholder: codes 1 ... 3 in the upper row, 4 ... 6 in the lower.
        const std::size_t n = spring_codes.size();
        fibre_positions.assign(n + 1, SectionPoint{});
        // Springs without limits of their own get 1 and 1. Existing entries are kept, and the list
        // is not shortened.
        if (limits.size() < n) limits.resize(n, StressLimits{1.0f, 1.0f});
        for (std::size_t k = 0; k < n; ++k) {
            // Code 5 gives column (5 - 1) % 3 = 1 and the lower row, so the point (0, -2.5); code
            // 1 gives (-20, 2.5). The clamp keeps an odd code inside the six cells.
            const int code = std::clamp(int(spring_codes[k]), 1, 6);
            fibre_positions[k + 1] = {-20.0f + 20.0f * float((code - 1) % 3), code <= 3 ? 2.5f : -2.5f};
        }
    }
    status = 0;
}

// ---------------------------------------------------------------- loads

namespace {

// The returned history views `offsets`, so that vector must outlive it and must not be resized
// while it is read.
FibreHistory history_of(const DynResultStore& store, std::vector<std::int32_t>& offsets)
{
    const std::int32_t members = store.model.member_count;
    offsets.assign(std::size_t(std::max(0, members)) * 3, 0);
    const auto& o = store.member_fibre_offset;
    for (std::int32_t m = 1; m <= members; ++m)
        for (int k = 1; k <= 3; ++k)
            if (o.size() >= std::size_t(m) * 4) offsets[std::size_t(m - 1) * 3 + std::size_t(k - 1)] = o(k, m);
    FibreHistory h;
    h.stride = store.fibre_result_total;
    h.offsets = offsets;
    h.stress = store.fibre_stress;
    h.strain = store.fibre_strain;
    // Counts the whole rows the stress array really holds, and the smaller number wins. With a
    // stride of 1000 and 25,500 values, 25 steps are used even if the store names 30. A stride of
    // 0 gives no steps.
    const std::int32_t held = h.stride > 0 ? std::int32_t(store.fibre_stress.size() / std::size_t(h.stride)) : 0;
    h.steps = std::min(store.stored_step_count, held);
    return h;
}

}  // namespace

void section_source_of(const DynResultStore& store, SectionSource& source)
{
    source.tables = fibre_tables_of(store);
    // source.history points into source.offsets, so the source has to stay in place while its
    // history is read.
    source.history = history_of(store, source.offsets);
    source.model = &store.model;
    source.part_values = store.fibre.fibre_part_values;
    source.part_limits = store.fibre.fibre_part_limits;
    source.step_interval = store.stored_step_interval;
}

int SectionContent::LoadSectionStress(const DynResultStore& store, int member_number, int section_position, int kind,
                                      int fibre_number)
{
    SectionSource source;
    section_source_of(store, source);
    // The source may end with this call: the values are copied out, and the model pointer that is
    // kept refers to the store, which therefore has to outlive its use here.
    return LoadSectionStress(source, member_number, section_position, kind, fibre_number);
}

int SectionContent::LoadFibreStress(const DynResultStore& store, int member_number, int section_position, int kind,
                                    int fibre_number)
{
    SectionSource source;
    section_source_of(store, source);
    return LoadFibreStress(source, member_number, section_position, kind, fibre_number);
}

int SectionContent::LoadSectionStress(const SectionSource& source, int member_number, int section_position, int kind,
                                      int fibre_number)
{
    fibre = fibre_number;
    member = member_number;
    subkind = kind;
    position = section_position;
    FibreLayout layout;
    // The result is not needed: member 0 leaves the fresh layout as it is, and its value_count of
    // 0 ends the load below.
    FIND_MEMBER_FIBRE_LAYOUT(member, position, source.tables, layout);
    // The old picture is dropped before the new one is checked. value_rows stays 0 until the load
    // has succeeded, and has_row then keeps step pictures from showing values that were not
    // loaded.
    values.clear();
    strains.clear();
    centre_disp.clear();
    outline.clear();
    edges.clear();
    value_rows = 0;
    ring_subdivision = 4;
    const int f = values_per_step(layout);
    if (layout.value_count < 1 || f < 1 || f > SECTION_FIBRE_MAX) return -1;
    const FibreHistory& h = source.history;
    const int s = h.steps;
    if (s < 1 || !source.model) return -1;
    try {
        values.assign(std::size_t(s + 1) * std::size_t(f), 0.0f);
        // Three displacements a step, zero at first, so the slice stays in its undisplaced plane
        // unless they are filled in afterwards.
        centre_disp.assign(std::size_t(s) * 3, 0.0f);
    } catch (const std::bad_alloc&) {
        message = ALLOCATION_FAILURE_TEXT;
        return -1;
    }
    std::int32_t status = 0;
    GATHER_SECTION_FIBRE_VALUES(status, h, member, layout, values);
    if (status != 0) return -1;
    is_spring = layout.kind;
    spring_count = layout.spring_count;
    for (std::size_t k = 0; k < 6; ++k) spring_code[k] = layout.spring_codes[k];
    // The clamp bounds the span to the six codes the layout has room for.
    const std::span<const std::int32_t> codes(layout.spring_codes.data(), std::size_t(std::clamp(spring_count, 0, 6)));
    READ_MEMBER_FIBRE_SECTION(*source.model, source.part_values, source.part_limits, layout.section, is_spring, codes,
                              shape, fibre_pos, limits, status);
    if (status != 0) return -1;
    // fibre_count is the row width that value_at multiplies by, so it must equal the number of
    // values gathered for each step.
    fibre_count = f;
    // The drawing loops index limits and positions by value number without a test, so both lists
    // are lengthened to cover a full row. A record with fewer parts gets limits of 1 and positions
    // at the origin.
    if (limits.size() < std::size_t(f)) limits.resize(std::size_t(f), StressLimits{1.0f, 1.0f});
    if (fibre_pos.size() < std::size_t(f) + 1) fibre_pos.resize(std::size_t(f) + 1, SectionPoint{});
    value_rows = s;
    step_count = s;
    const float dt = source.step_interval;
    // An interval of 0 or less gives 0 instead of a division by zero.
    inv_dt = dt > 0.0f ? 1.0f / dt : 0.0f;
    model_ = source.model;
    // Comes last because build_outline reads the shape, positions, fibre count, spring data and
    // model set above.
    if (subkind == SECTION_ARROWS) build_outline();
    return 0;
}

int SectionContent::LoadFibreStress(const SectionSource& source, int member_number, int section_position, int kind,
                                    int fibre_number)
{
    fibre = fibre_number;
    member = member_number;
    subkind = kind;
    position = section_position;
    FibreLayout layout;
    FIND_MEMBER_FIBRE_LAYOUT(member, position, source.tables, layout);
    // Tested before anything is cleared, so a fibre outside the section leaves the earlier curve's
    // values standing. An empty layout has value_count 0 and refuses every number.
    if (fibre < 1 || fibre > layout.value_count) return -1;
    values.clear();
    strains.clear();
    centre_disp.clear();
    value_rows = 0;
    const FibreHistory& h = source.history;
    const int s = h.steps;
    if (s < 1) return -1;
    try {
        values.assign(std::size_t(s), 0.0f);
        strains.assign(std::size_t(s), 0.0f);
    } catch (const std::bad_alloc&) {
        message = ALLOCATION_FAILURE_TEXT;
        return -1;
    }
    std::int32_t status = 0;
    float largest_stress = 0, largest_strain = 0;
    // The subkind serves as the `picture` argument: 1 asks for stresses alone, and `strains` then
    // keeps the zeros it was given above.
    GATHER_FIBRE_HISTORY(status, h, member, fibre, layout, values, strains, largest_stress, largest_strain, subkind);
    if (status != 0) return -1;
    fibre_count = layout.value_count;
    is_spring = layout.kind;
    spring_count = layout.spring_count;
    for (std::size_t k = 0; k < 6; ++k) spring_code[k] = layout.spring_codes[k];
    max_stress = largest_stress;
    max_strain = largest_strain;
    value_rows = s;
    step_count = s;
    const float dt = source.step_interval;
    inv_dt = dt > 0.0f ? 1.0f / dt : 0.0f;
    inv_step_count = 1.0f / float(s);
    // The time axis runs to steps x interval: 200 steps at 0.02 end at 4.0. s is at least 1 here,
    // so the reciprocal above is defined.
    end_time = float(s) * dt;
    model_ = source.model;
    return 0;
}

// Describes a history that does not come from the result store. `values` is left alone and is
// later read as `rows` rows of `per_step` floats, so it has to be filled in that order. The model
// is kept by pointer and must outlive its use.
int SectionContent::TakeSectionHistory(const dyn::disp::DisplayModel& model,
                                       std::span<const std::array<float, 3>> part_values,
                                       std::span<const std::array<float, 2>> part_limits, int section, int per_step,
                                       int rows, float dt)
{
    if (rows < 1 || per_step < 1) return -1;
    fibre_count = per_step;
    is_spring = 0;
    spring_count = 0;
    std::int32_t status = 0;
    READ_MEMBER_FIBRE_SECTION(model, part_values, part_limits, section, 0, {}, shape, fibre_pos, limits, status);
    if (status != 0) return -1;
    if (limits.size() < std::size_t(per_step)) limits.resize(std::size_t(per_step), StressLimits{1.0f, 1.0f});
    if (fibre_pos.size() < std::size_t(per_step) + 1) fibre_pos.resize(std::size_t(per_step) + 1, SectionPoint{});
    value_rows = rows;
    step_count = rows;
    inv_dt = dt > 0.0f ? 1.0f / dt : 0.0f;
    model_ = &model;
    if (subkind == SECTION_ARROWS) {
        build_outline();
        // Asks the next screen drawing of the arrows to fit the view afresh, since another section
        // may have another size.
        fit_view = true;
    }
    return 0;
}

// Takes over the scales and times for a curve whose `values` and `strains` are supplied
// separately. The cursor reads values[k] up to `rows`, so there must be at least that many.
int SectionContent::TakeFibreHistory(int rows, float dt, float largest_stress, float largest_strain)
{
    if (rows < 1) return -1;
    max_stress = largest_stress;
    max_strain = largest_strain;
    value_rows = step_count = rows;
    inv_dt = dt > 0.0f ? 1.0f / dt : 0.0f;
    inv_step_count = 1.0f / float(rows);
    end_time = float(rows) * dt;
    return 0;
}

bool SectionContent::has_row(int step) const { return step >= 0 && step < value_rows; }

// Row-major lookup: with 120 values a step, value 5 of step 2 is at 245. An index past the end
// gives 0, but a negative step is not caught here, which is why the pictures ask has_row first.
float SectionContent::value_at(int step, int i) const
{
    const std::size_t k = std::size_t(step) * std::size_t(fibre_count) + std::size_t(i);
    return k < values.size() ? values[k] : 0.0f;
}

// ---------------------------------------------------------------- colour map

// The colour map's geometry of the loaded section: painted cells with the
// value (fibre or spring) that colours each, the bars drawn as dots, the
// outline the step picture draws over the cells, and the size that fits
// the picture.
struct SectionContent::MapGeometry {
    std::vector<std::vector<SectionPoint>> cells;   // drawn empty by the screen picture
    std::vector<std::vector<SectionPoint>> painted;
    // Runs parallel to `painted`: entry k is the 0-based value that colours polygon k. It is also
    // used to index `limits`.
    std::vector<int> painted_value;
    std::vector<int> bars;                          // 0-based fibres
    std::vector<std::array<SectionPoint, 2>> outline;
    std::vector<int> red_cells;                     // spring cells present
    float width = 0, depth = 0;
    // When set, the step and printed pictures need shape[1] to round to 1 before they draw the
    // section. Rectangles, tubes, H shapes and pipes set it; springs, circles and tables do not.
    bool switch_test = false;
    bool axes = true;
};

void SectionContent::build_map(MapGeometry& g) const
{
    const auto& s = shape;
    const auto w = [&](int k) { return whole(s[std::size_t(k)]); };
    auto add_cells = [&](std::span<const SectionCell> cells, int count) {
        for (int i = 0; i < count; ++i) {
            g.cells.push_back(rectangle(cells[std::size_t(i)]));
            // Cells beyond the number of values are still outlined on the screen, but get no
            // colour because there is no value to read for them.
            if (i < fibre_count) {
                g.painted.push_back(g.cells.back());
                g.painted_value.push_back(i);
            }
        }
    };
    auto add_bars = [&](int first) {
        // Bars follow the cells in the value order: with 100 cells and 120 values, the bars are
        // values 100 to 119.
        for (int i = first; i < fibre_count; ++i) g.bars.push_back(i);
    };
    auto add_edges = [&](std::span<const SectionPoint> points, std::span<const OutlineEdge> list, int count) {
        for (int e = 0; e < count && std::size_t(e) < list.size(); ++e) {
            const auto a = list[std::size_t(e)].a, b = list[std::size_t(e)].b;
            // Point numbers are 1-based. An edge naming a point outside the list is left out.
            if (a < 1 || b < 1 || std::size_t(a) > points.size() || std::size_t(b) > points.size()) continue;
            g.outline.push_back({points[std::size_t(a - 1)], points[std::size_t(b - 1)]});
        }
    };
    auto box_outline = [&](float b, float h) {
        const SectionPoint p[4] = {{-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}, {-b / 2, -h / 2}};
        for (int k = 0; k < 4; ++k) g.outline.push_back({p[k], p[(k + 1) % 4]});
    };
    std::vector<SectionCell> cells(8000 / 4);
    std::int32_t count = 0;
    const std::span<const SectionPoint> fibres =
        fibre_pos.size() > 1 ? std::span<const SectionPoint>(fibre_pos).subspan(1) : std::span<const SectionPoint>{};
    switch (section_shape(is_spring, shape)) {
    case SectionShape::spring: {
        GRID_SECTION_CELLS(10.0f, 60.0f, 3, 2, cells, count);
        for (int i = 0; i < count; ++i) g.cells.push_back(rectangle(cells[std::size_t(i)]));
        for (int i = 0; i < spring_count && i < 6; ++i) {
            const int cell = spring_code[std::size_t(i)] - 1;
            if (cell < 0 || cell >= count) continue;
            g.painted.push_back(g.cells[std::size_t(cell)]);
            // The value belongs to the spring's place in the code list, not to its cell. For hinge
            // codes 1, 5 and 6, the cells 0, 4 and 5 take the values 0, 1 and 2.
            g.painted_value.push_back(i);
            g.red_cells.push_back(cell);
        }
        box_outline(60.0f, 10.0f);
        g.width = 60.0f, g.depth = 10.0f;
        break;
    }
    case SectionShape::rect:
    case SectionShape::rect_cover: {
        const bool cover = section_shape(is_spring, shape) == SectionShape::rect_cover;
        if (cover) {
            float ct = s[8], cb = s[9], cl = s[10], cr = s[11];
            // The mesh routines take the depth before the width, whereas box_outline takes the
            // width first, hence s[6], s[5] here and s[5], s[6] below.
            COVERED_SECTION_CELLS(s[6], s[5], ct, cb, cl, cr, w(2), w(3), cells, count);
        } else {
            GRID_SECTION_CELLS(s[6], s[5], w(2), w(3), cells, count);
        }
        add_cells(cells, count);
        if (w(4) != 0) add_bars(count);
        box_outline(s[5], s[6]);
        g.width = s[5], g.depth = s[6];
        g.switch_test = true;
        break;
    }
    case SectionShape::box_tube: {
        BOX_TUBE_CELLS(s[5], s[4], s[7], s[6], w(3), w(2), cells, count);
        add_cells(cells, count);
        box_outline(s[4], s[5]);
        // The inner edge lies one wall inside on both sides, so twice the thickness comes off: a
        // width of 300 with walls of 10 leaves 280. The walls may differ between width (s[6]) and
        // depth (s[7]).
        box_outline(s[4] - 2 * s[6], s[5] - 2 * s[7]);
        g.width = s[4], g.depth = s[5];
        g.switch_test = true;
        break;
    }
    case SectionShape::h_shape: {
        H_SHAPE_CELLS(s[5], s[4], s[7], s[6], w(3), w(2), cells, count);
        add_cells(cells, count);
        std::vector<OutlineEdge> e(36);
        std::vector<SectionPoint> p(12);
        std::int32_t first = 0, n = 0;
        H_SHAPE_PRISM_POINTS(s[5], s[4], s[7], s[6], e, first, n, p);
        // The routine yields the edges of a whole prism. The flat map takes no more than the first
        // twelve and leaves out the rest.
        add_edges(p, e, std::min<std::int32_t>(12, n));
        g.width = s[4], g.depth = s[5];
        g.switch_test = true;
        break;
    }
    case SectionShape::pipe: {
        const int c = ring_subdivision;
        // Room for two circles, each with `ring_subdivision` points per fibre: 12 fibres at 4
        // points need 48 points a circle and 96 in all.
        std::vector<SectionPoint> ring(std::size_t(std::max(0, fibre_count)) * std::size_t(c) * 2);
        std::int32_t n = 0;
        RING_SECTION_POINTS(s[2], s[3], fibre_count, ring, n, c);
        if (n > 0) {
            for (int i = 0; i < fibre_count; ++i) {
                std::vector<SectionPoint> poly;
                for (const std::int32_t k : ring_cell_outline(i, fibre_count, c))
                    if (k >= 0 && std::size_t(k) < ring.size()) poly.push_back(ring[std::size_t(k)]);
                g.cells.push_back(poly);
                g.painted.push_back(poly);
                g.painted_value.push_back(i);
            }
            // The first circle occupies points 0 to n - 1 and the second n to 2n - 1. Each point
            // is joined to the one before it, and the remainder closes the circle by joining point
            // 0 to point n - 1.
            for (int r = 0; r < 2; ++r)
                for (int k = 0; k < n; ++k)
                    g.outline.push_back({ring[std::size_t(r * n + (k + n - 1) % n)], ring[std::size_t(r * n + k)]});
        }
        g.width = g.depth = s[2];
        g.switch_test = true;
        break;
    }
    case SectionShape::circular: {
        const int bars = w(4);
        // The bars come last among the values, so the concrete cells are the first fibre_count -
        // bars of them, and cell i takes value i.
        const int concrete = fibre_count - bars;
        std::vector<OutlineEdge> e(std::size_t(std::max(concrete, 0)) + 8000);
        std::vector<Spoke> spokes(8000);
        std::int32_t spoke_count = 0, edge_count_out = 0;
        if (bars != 0)
            CIRCLE_FIBRE_MESH(s[5], s[6], w(3), w(2), bars, e, spokes, spoke_count, edge_count_out);
        else
            CIRCLE_RING_MESH(s[5], w(3), w(2), e, spokes, spoke_count, edge_count_out);
        for (int i = 0; i < concrete && i < edge_count_out; ++i) {
            // An edge is read here as a pair of 1-based spoke numbers, the two sides of one cell.
            // Pairs that name no existing spoke are passed over.
            const auto a = e[std::size_t(i)].a, b = e[std::size_t(i)].b;
            if (a < 1 || b < 1 || a > spoke_count || b > spoke_count) continue;
            const Spoke& sa = spokes[std::size_t(a - 1)];
            const Spoke& sb = spokes[std::size_t(b - 1)];
            // The cell between the spokes, its outer side bulging out to
            // the arc through the end of the first spoke.
            std::vector<SectionPoint> poly = {{sa.inner_h, sa.inner_v}, {sa.outer_h, sa.outer_v}};
            const float r = std::hypot(sa.outer_h, sa.outer_v);
            // atan2 jumps from +180 to -180 degrees, so the second angle is raised by full turns
            // until it is not below the first. A cell from 170 to -170 degrees becomes 170 to 190,
            // an arc of 20 degrees rather than one the long way round.
            float a0 = std::atan2(sa.outer_v, sa.outer_h), a1 = std::atan2(sb.outer_v, sb.outer_h);
            while (a1 < a0) a1 += 2.0f * std::numbers::pi_v<float>;
            // Seven points at the inner eighths of the arc. Its ends are the spokes' own end
            // points, so neighbouring cells meet exactly there.
            for (int k = 1; k < 8; ++k) {
                const float t = a0 + (a1 - a0) * float(k) / 8.0f;
                poly.push_back({r * std::cos(t), r * std::sin(t)});
            }
            poly.push_back({sb.outer_h, sb.outer_v});
            poly.push_back({sb.inner_h, sb.inner_v});
            g.cells.push_back(poly);
            g.painted.push_back(poly);
            g.painted_value.push_back(i);
        }
        if (bars != 0) add_bars(std::max(concrete, 0));
        g.width = g.depth = 2.0f * s[5];
        break;
    }
    case SectionShape::table: {
        // The zones belong to the model, so without one the geometry stays empty. The same happens
        // for a table number without a header and for zones that TABLE_SECTION_CELLS refuses.
        if (!model_) break;
        // Code 103 is table 3 and uses headers[2].
        const int table = trunc_int(s[0] + 0.5f) - 100;
        const auto& headers = model_->special_headers;
        if (table < 1 || std::size_t(table) > headers.size()) break;
        TableParameters p{};
        // P1 to P10 are shape words 4 to 13, and the origin is in words 15 and 16. build_outline
        // must read the same words, or map and prism would show different sections.
        for (std::size_t k = 0; k < 10; ++k) p[k] = s[4 + k];
        std::vector<SectionQuad> quads(static_cast<std::size_t>(SECTION_FIBRE_MAX));
        float width = 0, height = 0;
        std::int32_t n = 0;
        if (!TABLE_SECTION_CELLS(quads, p, {s[15], s[16]}, width, height, headers[std::size_t(table - 1)], 0,
                                 model_->special_parts, n))
            break;
        for (int i = 0; i < n; ++i) {
            const auto& q = quads[std::size_t(i)];
            std::vector<SectionPoint> poly(q.begin(), q.end());
            g.cells.push_back(poly);
            if (i < fibre_count) {
                g.painted.push_back(poly);
                g.painted_value.push_back(i);
            }
        }
        g.width = width, g.depth = height;
        g.axes = false;
        break;
    }
    case SectionShape::none: break;
    }
}

namespace {

std::vector<ui::Point> window_polygon(std::span<const SectionPoint> poly, float s, float ox, float oy)
{
    std::vector<ui::Point> out;
    out.reserve(poly.size());
    for (const SectionPoint& p : poly) {
        const WindowPoint w = section_window_point(p, s, ox, oy);
        out.push_back({w.x, w.y});
    }
    return out;
}

// The remainder joins the last corner to the first. An empty polygon draws nothing.
void closed_outline(appkit::Canvas& c, const std::vector<ui::Point>& p)
{
    for (std::size_t i = 0; i < p.size(); ++i) {
        const ui::Point& a = p[i];
        const ui::Point& b = p[(i + 1) % p.size()];
        c.line(a.x, a.y, b.x, b.y);
    }
}

}  // namespace

void SectionContent::draw_map_screen(appkit::Canvas& c)
{
    MapGeometry g;
    build_map(g);
    // The origin, scale and half sizes kept from this fit are used again by draw_map_step and by
    // picking. The screen picture therefore has to be drawn before a step picture, and again after
    // the window changes size.
    const PictureFit fit = fit_section_picture(left, top, right, bottom, g.width, g.depth);
    half_width = fit.half_width;
    half_height = fit.half_height;
    cursor_on = fit.shown ? 1 : 0;
    if (!fit.shown) return;
    origin_x = int(fit.origin_x);
    origin_y = int(fit.origin_y);
    picture_scale = fit.scale;
    c.pen(ui::BLACK, 1);
    c.line(origin_x - half_width, origin_y, origin_x + half_width, origin_y);
    c.line(origin_x, origin_y + half_height, origin_x, origin_y - half_height);
    c.pen(BLUE, 1);
    for (const auto& cell : g.cells) closed_outline(c, window_polygon(cell, picture_scale, fit.origin_x, fit.origin_y));
    for (const int i : g.bars) {
        const WindowPoint p = section_window_point(fibre_pos[std::size_t(i) + 1], picture_scale, fit.origin_x, fit.origin_y);
        c.ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
    }
    // Drawn after the blue grid so that the thicker red border of the springs present is not
    // covered by neighbouring cells.
    c.pen(ui::RED, 3);
    for (const int k : g.red_cells)
        closed_outline(c, window_polygon(g.cells[std::size_t(k)], picture_scale, fit.origin_x, fit.origin_y));
}

void SectionContent::draw_map_step(appkit::Canvas& c, int step, float time)
{
    MapGeometry g;
    build_map(g);
    // cursor_on carries over from the screen picture and says that the kept scale and origin
    // belong to a picture that fitted.
    const bool drawn = (!g.switch_test || whole(shape[1]) == 1) && cursor_on == 1 && has_row(step);
    if (drawn) {
        const float ox = float(origin_x), oy = float(origin_y);
        if (g.axes) {
            c.pen(ui::BLACK, 1);
            c.line(origin_x - half_width, origin_y, origin_x + half_width, origin_y);
            c.line(origin_x, origin_y + half_height, origin_x, origin_y - half_height);
        }
        // Cells first, then bars, then the outline, since each would otherwise be hidden under the
        // one painted after it.
        for (std::size_t k = 0; k < g.painted.size(); ++k) {
            const int i = g.painted_value[k];
            c.fill_polygon(window_polygon(g.painted[k], picture_scale, ox, oy),
                           cell_colour(limits[std::size_t(i)], value_at(step, i)));
        }
        for (const int i : g.bars) {
            const WindowPoint p = section_window_point(fibre_pos[std::size_t(i) + 1], picture_scale, ox, oy);
            appkit::fill_disc(c, p.x, p.y, 5, cell_colour(limits[std::size_t(i)], value_at(step, i)), BLUE);
        }
        c.pen(BLUE, 1);
        for (const auto& e : g.outline) {
            const WindowPoint a = section_window_point(e[0], picture_scale, ox, oy);
            const WindowPoint b = section_window_point(e[1], picture_scale, ox, oy);
            c.line(a.x, a.y, b.x, b.y);
        }
    }
    // The caption appears even when the section itself is not drawn, so the running step remains
    // readable.
    c.text(left + 20, bottom - 20, step_caption(false, step, time, false), screen_font(), ui::WHITE, LIGHT, false);
}

// ---------------------------------------------------------------- arrows

void SectionContent::build_outline()
{
    const auto& s = shape;
    const auto w = [&](int k) { return whole(s[std::size_t(k)]); };
    // Both buffers are made large before the shape routines fill them. The edges are cut to their
    // real number at the end, but the outline keeps its full length, so its valid part is known
    // only from outline_count2.
    outline.assign(std::size_t(SECTION_FIBRE_MAX), SectionPoint{});
    edges.assign(std::size_t(std::max(fibre_count, 1)) * std::size_t(ring_subdivision) * 14 + 4096, OutlineEdge{});
    outline_count = edge_count = outline_count2 = 0;
    const std::span<const SectionPoint> fibres =
        fibre_pos.size() > 1 ? std::span<const SectionPoint>(fibre_pos).subspan(1) : std::span<const SectionPoint>{};
    std::int32_t first = 0, n = 0, points = 0;
    switch (section_shape(is_spring, shape)) {
    case SectionShape::spring:
        SPRING_OUTLINE_POINTS(10.0f, 60.0f, 3, 2, 0, edges, first, n, outline, points, fibres);
        break;
    case SectionShape::pipe:
        RING_SECTION_POINTS(s[2], s[3], fibre_count, outline, first, ring_subdivision);
        RING_EDGE_PAIRS(edges, first, n, ring_subdivision);
        // `first` counts the points of one circle, so the front face has twice as many.
        points = 2 * first;
        break;
    case SectionShape::box_tube:
        BOX_TUBE_PRISM_POINTS(s[5], s[4], s[7], s[6], edges, first, n, outline, points);
        break;
    case SectionShape::h_shape:
        H_SHAPE_PRISM_POINTS(s[5], s[4], s[7], s[6], edges, first, n, outline);
        points = 2 * first;
        break;
    case SectionShape::rect:
        GRID_OUTLINE_POINTS(s[6], s[5], w(2), w(3), w(4), edges, first, n, outline, points, fibres);
        break;
    case SectionShape::rect_cover:
        COVERED_OUTLINE_POINTS(s[6], s[5], s[8], w(2), w(3), w(4), edges, first, n, outline, points, fibres);
        break;
    case SectionShape::circular:
        CIRCLE_OUTLINE_POINTS(w(4), s[5], outline, edges, first, n, fibre_count, points, fibres);
        break;
    case SectionShape::table: {
        if (!model_) break;
        const int table = trunc_int(s[0] + 0.5f) - 100;
        const auto& headers = model_->special_headers;
        if (table < 1 || std::size_t(table) > headers.size()) break;
        TableParameters p{};
        for (std::size_t k = 0; k < 10; ++k) p[k] = s[4 + k];
        float width = 0, height = 0;
        // The result may be ignored: a refusal sets both counts to 0 and leaves `height` at 0,
        // which gives an empty outline of no depth.
        TABLE_OUTLINE_POINTS(outline, p, {s[15], s[16]}, width, height, headers[std::size_t(table - 1)], 0,
                             model_->special_parts, first, n, edges);
        // The table routine counts its whole front face in `first`, unlike the pipe and the H
        // shape, where it is half. The edge groups in the arrow pictures allow for this.
        points = first;
        table_depth_ = height / 2.0f;
        break;
    }
    case SectionShape::none: break;
    }
    outline_count = first;
    edge_count = n;
    outline_count2 = points;
    edges.resize(std::size_t(std::max(n, 0)));
}

// The prism's depth: half the section's depth (the diameter of a round
// section), the spring placeholder 5.
float SectionContent::prism_depth() const
{
    const auto& s = shape;
    switch (section_shape(is_spring, shape)) {
    case SectionShape::spring: return 5.0f;
    // Measured by build_outline, which therefore has to run before this is asked for a table.
    case SectionShape::table: return table_depth_;
    case SectionShape::pipe: return s[2] / 2.0f;
    case SectionShape::box_tube:
    case SectionShape::h_shape: return s[5] / 2.0f;
    case SectionShape::rect:
    case SectionShape::rect_cover: return s[6] / 2.0f;
    // Word 5 is the radius here, as build_map's width of 2 * s[5] shows, so it is already half the
    // diameter, like s[2] / 2 for the pipe.
    case SectionShape::circular: return s[5];
    case SectionShape::none: return 0.0f;
    }
    return 0.0f;
}

void SectionContent::fit_prism_view()
{
    const int n = std::max(0, std::min<int>(projected_count(), int(outline.size())));
    const float scale = appkit::prism_fit_scale(std::span<const SectionPoint>(outline).first(std::size_t(n)),
                                                slice_depth, std::min(right - left, bottom - top));
    // Without a usable scale the old view stays, and so does fit_view, so the next screen drawing
    // tries again.
    if (scale <= 0.0f) return;
    // The fitted scale is remembered apart from view_scale because zooming by drag takes its step
    // from it.
    fitted_scale_ = view_scale = scale;
    view_angles = {0.0f, 0.0f, 0.0f};
    pan_centre = {0.0f, 0.0f};
    offset = {0, 0};
    // Has to follow the new scale and angles, from which the projection is made.
    rebuild_view();
    fit_view = false;
}

void SectionContent::rebuild_view()
{
    const float length = std::hypot(eye_direction[0], eye_direction[1], eye_direction[2]);
    // The direction is brought to length 1. A zero vector has no direction, so (0, -1, 0) stands
    // in and no division by zero occurs.
    const Point3 d = length > 0.0f ? Point3{eye_direction[0] / length, eye_direction[1] / length, eye_direction[2] / length}
                                   : Point3{0.0f, -1.0f, 0.0f};
    constexpr float FAR = 100000.0f;
    SET_PROJECTION({0.0f, 0.0f, 0.0f}, {FAR * d[0], FAR * d[1], FAR * d[2]}, view_scale, view_transform, view_angles);
}

void SectionContent::DragView(int mode, int dx, int dy)
{
    // Before a view has been fitted there is no positive scale, and a drag is ignored.
    if (view_scale <= 0.0f) return;
    switch (mode) {
    case 0: TURN_VIEW_ANGLES(1, 0.01f * float(dx), 0.01f * float(dy), view_angles); break;
    case 1: TURN_VIEW_ANGLES(2, 0.01f * float(dx + dy), 0.0f, view_angles); break;
    case 2:
    case 3: {
        const float f = mode == 2 ? 1.0f : 0.1f;
        // The centre is kept in floats and cut to whole pixels only for `offset`. A fine drag of 4
        // pixels moves it by 0.4, which becomes visible once later drags bring the sum to a whole
        // pixel.
        pan_centre[0] -= f * float(dx);
        pan_centre[1] -= f * float(dy);
        offset = {int(pan_centre[0]), int(pan_centre[1])};
        // Panning returns early because the offset is added after projection; the transform itself
        // does not change.
        return;
    }
    // The zoom step is relative to the fitted scale, so that large and small sections react alike:
    // 100 pixels amount to 0.2 of that scale.
    default: SET_VIEW_PARAMETER(4, float(dx + dy) * 0.002f * fitted_scale_, view_angles, view_scale); break;
    }
    rebuild_view();
}

int SectionContent::projected_count() const { return outline_count2; }

void SectionContent::project_outline(const FrameRect& frame, const Point3& plane, float scale,
                                     std::vector<float>& out) const
{
    const int n = std::min<int>(projected_count(), int(outline.size()));
    // Four floats for each outline point, which is two window points. The first n are the front
    // face and the next n the back, so with 8 outline points an edge (1, 9) joins a front point to
    // its counterpart.
    out.assign(std::size_t(std::max(n, 0)) * 4, 0.0f);
    if (n < 1) return;
    std::vector<float> uv(std::size_t(n) * 2);
    for (int k = 0; k < n; ++k) {
        uv[std::size_t(2 * k)] = outline[std::size_t(k)].h;
        uv[std::size_t(2 * k + 1)] = outline[std::size_t(k)].v;
    }
    // The screen pictures pass exactly 1.0, so the comparison needs no tolerance. A print scale of
    // exactly 1 takes the same path.
    if (scale == 1.0f)
        PROJECT_POINTS(uv, n, view_transform, out, frame, plane, slice_depth);
    else
        PROJECT_POINTS_PRINT(uv, n, view_transform, out, frame, plane, slice_depth, scale);
}

namespace {

std::vector<WindowPoint> as_points(const std::vector<float>& xy)
{
    std::vector<WindowPoint> p(xy.size() / 2);
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = {int(xy[2 * k]), int(xy[2 * k + 1])};
    return p;
}

}  // namespace

void SectionContent::draw_arrows(appkit::Canvas& c, int step, float time, bool screen_only)
{
    const SectionShape sh = section_shape(is_spring, shape);
    // A table's outline and depth are rebuilt for the still picture, because the next line takes
    // the depth that build_outline measures. fit_prism_view in turn needs that depth, so the three
    // steps must keep this order.
    if (sh == SectionShape::table && screen_only) build_outline();
    // Kept for the step pictures, printing and picking, which do not compute it themselves.
    if (screen_only) slice_depth = prism_depth();
    const FrameRect frame{left, right, top, bottom};
    if (screen_only && fit_view) fit_prism_view();
    // The slice's movement at this step: an axial shift and two slopes, each enlarged by
    // disp_scale. It stays zero for the still picture and for steps without stored displacements.
    Point3 plane{0, 0, 0};
    if (!screen_only && step >= 0 && std::size_t(3 * step + 2) < centre_disp.size())
        plane = {disp_scale * centre_disp[std::size_t(3 * step)], disp_scale * centre_disp[std::size_t(3 * step + 1)],
                 disp_scale * centre_disp[std::size_t(3 * step + 2)]};
    std::vector<float> xy;
    project_outline(frame, plane, 1.0f, xy);
    // The number of leading edges that form the first group. A table's outline_count already
    // covers its front face; for the others it is doubled.
    const int group = sh == SectionShape::table ? outline_count : 2 * outline_count;
    draw_outline_edges(c, edges, group, as_points(xy), offset);
    if (screen_only) return;
    if (has_row(step)) {
        const int n = is_spring != 0 ? spring_count : fibre_count;
        for (int i = 0; i < n; ++i) {
            const float v = value_at(step, i);
            const SectionPoint& p = fibre_pos[std::size_t(i) + 1];
            // Where the arrow starts along the axis: half the depth, moved by the slice's shift
            // and tilt at this fibre. With depth 40, plane (2, 0.1, 0) and p.v = 30, that is 20 +
            // 2 + 3 = 25.
            const float base = slice_depth / 2.0f + plane[0] - plane[2] * p.h + plane[1] * p.v;
            const StressArrow a = stress_arrow(v, arrow_scale, base, p.h, p.v);
            if (!a.drawn) continue;
            std::array<float, 12> corners{};
            for (std::size_t k = 0; k < 4; ++k)
                for (std::size_t j = 0; j < 3; ++j) corners[3 * k + j] = a.p[k][j];
            std::array<float, 8> w{};
            // The plane is zero here because `base` already contains the displacement; passing it
            // again would apply it twice.
            PROJECT_QUAD(corners, w, view_transform, frame, Point3{0, 0, 0});
            const auto X = [&](std::size_t k) { return int(w[2 * k]) + offset.x; };
            const auto Y = [&](std::size_t k) { return int(w[2 * k + 1]) + offset.y; };
            c.pen(arrow_colour(limits[std::size_t(i)], v), 1);
            c.line(X(0), Y(0), X(1), Y(1));
            // Points 0 and 1 are the shaft, and `head` picks which end carries the two short
            // strokes to points 2 and 3.
            const std::size_t head = a.head == 1 ? 1 : 0;
            c.line(X(head), Y(head), X(2), Y(2));
            c.line(X(head), Y(head), X(3), Y(3));
        }
    }
    // The solid circle's arrows name the load step in five places.
    const bool circle = section_shape(is_spring, shape) == SectionShape::circular;
    c.text(left + 20, bottom - 20, step_caption(false, step, time, circle), screen_font(), ui::WHITE, LIGHT, false);
}

// ---------------------------------------------------------------- curves

namespace {

appkit::FibreGraphData graph_data(const SectionContent& s)
{
    appkit::FibreGraphData d;
    d.values = s.values;
    d.strains = s.strains;
    d.steps = s.step_count;
    d.largest_value = s.max_stress;
    d.largest_strain = s.max_strain;
    d.inverse_dt = s.inv_dt;
    d.inverse_steps = s.inv_step_count;
    d.duration = s.end_time;
    d.load_steps = s.load_steps;
    d.load_step_interval = s.load_step_interval;
    d.stored_steps = !s.load_steps;
    return d;
}

// Black and white: axes of the width for other graphs, the curve of the
// width for members. Colour: one pixel more each, the history's axes of
// the members' width.
appkit::FibreGraphPrint graph_print(const SectionPrintStyle& style, bool history)
{
    const bool colour = style.colour_printing == 1;
    // With a graph width of 2 and a member width of 4, black and white gives axes of 2 and a curve
    // of 4. Colour gives a curve of 5 and axes of 3, or of 5 for the history.
    const int axes = colour ? (history ? style.member_line_width : style.graph_line_width) + 1 : style.graph_line_width;
    const int curve = colour ? style.member_line_width + 1 : style.member_line_width;
    return {axes, curve, colour, style.white_ground == 1, style.font, style.line_unit};
}

}  // namespace

void SectionContent::take_layout(const appkit::FibreGraphLayout& g)
{
    cursor_on = g.shown ? 1 : 0;
    // A graph that did not fit leaves the old scales in place; the cursor is off, so they are not
    // used for marks.
    if (!g.shown) return;
    half_width = g.half_width, half_height = g.half_height, origin_x = g.origin_x, origin_y = g.origin_y;
    x_scale = g.x_scale, y_scale = g.y_scale;
    // -1 means that no mark stands on the picture. The fresh drawing has just painted over the old
    // one, and inverting its place again would leave a spot.
    cursor_time = -1.0f;
}

void SectionContent::draw_curve(appkit::Canvas& c, bool print, const FrameRect& frame, const SectionPrintStyle* style)
{
    appkit::CurveCaptions captions;
    if (subkind == SECTION_FORCE_CURVE && load_steps && !print) {
        // The static presenter's screen spaces the two units apart.
        captions.vertical = "kN (kN*cm)", captions.horizontal = "cm (theta)";
        captions.horizontal_inset = 55;
    } else if (subkind == SECTION_FORCE_CURVE) {
        captions.vertical = "kN(kN*cm)", captions.horizontal = "cm(theta)";
        captions.horizontal_inset = 60;
    } else if (is_spring != 0) {
        captions.vertical = curve_units == 1 ? "kN" : "kN*cm";
        captions.horizontal = curve_units == 1 ? "cm" : "theta";
        captions.horizontal_inset = 30;
        captions.vertical_dx = -5;
    }
    // `style` must be given when `print` is set. For the screen it may be null, because it is not
    // read.
    const appkit::FibreGraphPrint p = print ? graph_print(*style, false) : appkit::FibreGraphPrint{};
    // Printing passes through take_layout as well, so the kept origin and scales are then those of
    // the page until the window is drawn again.
    take_layout(appkit::draw_fibre_curve(c, graph_data(*this), captions, frame.left, frame.top, frame.right,
                                         frame.bottom, print ? &p : nullptr));
}

void SectionContent::draw_history(appkit::Canvas& c, bool print, const FrameRect& frame,
                                  const SectionPrintStyle* style)
{
    const appkit::FibreGraphPrint p = print ? graph_print(*style, true) : appkit::FibreGraphPrint{};
    take_layout(appkit::draw_fibre_history(c, graph_data(*this), frame.left, frame.top, frame.right, frame.bottom,
                                           print ? &p : nullptr));
}

// ---------------------------------------------------------------- entries

void SectionContent::Draw(appkit::Canvas& c, int width, int height)
{
    // The frame is kept for the picking routines, which have to project with the same bounds as
    // the picture on the screen.
    left = 0, top = 0, right = width, bottom = height;
    const bool dark = subkind == SECTION_COLOUR_MAP || subkind == SECTION_ARROWS;
    fill_section_background(c, left, top, right, bottom, dark ? 1 : 2);
    const FrameRect frame{left, right, top, bottom};
    switch (subkind) {
    case SECTION_COLOUR_MAP: if (!values.empty()) draw_map_screen(c); break;
    case SECTION_STRESS_HISTORY: draw_history(c, false, frame, nullptr); break;
    case SECTION_STRESS_STRAIN:
    case SECTION_FORCE_CURVE: draw_curve(c, false, frame, nullptr); break;
    // Step -1 has no row and no displacement, so this gives the bare prism. It also sets the depth
    // and the view that the step pictures need.
    case SECTION_ARROWS: if (!values.empty()) draw_arrows(c, -1, 0.0f, true); break;
    default: break;
    }
}

void SectionContent::DrawStepFrame(appkit::Canvas& c, int width, int height, int step_number, float time)
{
    left = 0, top = 0, right = width, bottom = height;
    fill_section_background(c, left, top, right, bottom, 1);
    if (values.empty()) return;
    // The caller counts steps from 1, the rows from 0. The map step relies on the scale that an
    // earlier Draw has kept.
    if (subkind == SECTION_COLOUR_MAP) draw_map_step(c, step_number - 1, time);
    else if (subkind == SECTION_ARROWS) draw_arrows(c, step_number - 1, time, false);
}

void SectionContent::DrawCursor(appkit::Canvas& c, int width, int height, int step_number, float time,
                                bool first_step)
{
    // Comes before the first-step drawing, so a cursor that has been switched off stays off until
    // Draw switches it on again.
    if (cursor_on == 0) return;
    if (first_step) Draw(c, width, height);
    if (repaint_all == 1) {
        Draw(c, width, height);
        repaint_all = 0;
    }
    // Asked again because the drawing above may have found that the graph no longer fits.
    if (cursor_on == 0) return;
    const int k = step_number - 1;
    if (k < 0 || k >= value_rows) return;
    const bool history = subkind == SECTION_STRESS_HISTORY;
    // The mark inverts a small square, so drawing it a second time at the same place restores the
    // pixels. Window y runs downwards, hence the subtraction.
    const auto mark = [&](float x_value, float y_value) {
        const int x = trunc_int(x_value * x_scale + float(origin_x));
        const int y = trunc_int(float(origin_y) - y_value * y_scale);
        c.invert_rect(x - 2, y - 2, x + 2, y + 2);
    };
    c.pen(ui::RED, 3);
    // Takes the last mark away. After a fresh drawing cursor_time is -1 and there is nothing to
    // remove.
    if (!first_step && cursor_time != -1.0f) {
        if (history) mark(cursor_time, cursor_value);
        else mark(cursor_value, -cursor_stress);
    }
    const float v = values[std::size_t(k)];
    if (history) {
        cursor_value = v;
        mark(time, v);
    } else {
        // The stress-strain mark stands at (strain, stress). A missing strain counts as 0.
        const float e = std::size_t(k) < strains.size() ? strains[std::size_t(k)] : 0.0f;
        cursor_value = e;
        // Kept with the sign turned; the removal above turns it back, so both calls of `mark` get
        // the same place.
        cursor_stress = -v;
        mark(e, v);
    }
    // Stored after the old mark has been removed, since until then it held that mark's place.
    cursor_time = time;
    std::string label = format(STEP_LABEL_FORMAT, time);
    if (load_steps) {
        char text[96];
        // For load steps `time` is a step count: 12 with an interval of 5 gives load step 60. An
        // interval below 1 counts as 1.
        const int n = trunc_int(time + 0.5f) * std::max(load_step_interval, 1);
        if (history) std::snprintf(text, sizeof text, "Load step:[%4d]", n);
        else std::snprintf(text, sizeof text, "Load step:[%5d] Y:[%12.3f] X:[%12.6f]", n, double(v), double(cursor_value));
        label = text;
    }
    c.text(left + 20, bottom - 20, label, ui::Font{}, ui::BLACK, LIGHT, true);
    // The last load step still shows its marker; only beyond it they stop.
    if (load_steps ? time > end_time : time >= end_time) cursor_on = 0;
}

std::string SectionContent::step_caption(bool print, int step, float time, bool wide) const
{
    if (!load_steps) return format(print ? PRINT_LABEL_FORMAT : STEP_LABEL_FORMAT, time);
    // `step` is 0-based: step 4 with an interval of 10 is load step 50.
    return format_int(wide ? "Load step:[%5d]" : "Load step:[%4d]", (step + 1) * std::max(load_step_interval, 1));
}

namespace {

// The step's caption in the frame's lower left corner: it ends a line unit
// above the frame's foot (the font is taller than two units), so that the
// frame's clip does not cut it.
void print_step_caption(appkit::Canvas& c, const FrameRect& frame, const SectionPrintStyle& style,
                        const std::string& caption)
{
    c.text(frame.left + 2 * style.line_unit, frame.bottom - style.line_unit - style.font.height, caption, style.font,
           ui::BLACK, ui::WHITE, false);
}

}  // namespace

void SectionContent::print_map(appkit::Canvas& c, const FrameRect& frame, int step, float time,
                               const SectionPrintStyle& style)
{
    const ui::Colour pen_a = style.colour_active == 1 ? ui::YELLOW : ui::BLACK;
    c.pen(pen_a, style.graph_line_width + (style.colour_active == 1 ? 1 : 0));
    // The axes reach 40 percent of the frame to each side of its middle: 400 units in a frame 1000
    // wide. The picture is scaled to fit within them.
    const int hw = trunc_int(0.4f * float(frame.right - frame.left));
    const int hh = trunc_int(0.4f * float(frame.bottom - frame.top));
    if (hw > 0 && hh >= 1 && has_row(step)) {
        MapGeometry g;
        // The page has its own scale and origin, so printing a map does not depend on a screen
        // picture having been drawn, nor does it disturb the kept one.
        build_map(g);
        const float ox = float(frame.left + (frame.right - frame.left) / 2);
        const float oy = float(frame.top + (frame.bottom - frame.top) / 2);
        // The smaller of the two ratios keeps the section's proportions. A section without extent
        // gives 0, and then only the caption is printed.
        const float s = g.width > 0 && g.depth > 0 ? std::min(2.0f * float(hh) / g.depth, 2.0f * float(hw) / g.width) : 0.0f;
        if (s > 0 && (!g.switch_test || whole(shape[1]) == 1)) {
            if (g.axes) {
                c.line(int(ox) - hw, int(oy), int(ox) + hw, int(oy));
                c.line(int(ox), int(oy) + hh, int(ox), int(oy) - hh);
            }
            for (std::size_t k = 0; k < g.painted.size(); ++k) {
                const int i = g.painted_value[k];
                c.fill_polygon(window_polygon(g.painted[k], s, ox, oy), cell_colour(limits[std::size_t(i)], value_at(step, i)));
            }
            for (const int i : g.bars) {
                const WindowPoint p = section_window_point(fibre_pos[std::size_t(i) + 1], s, ox, oy);
                appkit::fill_disc(c, p.x, p.y, 20, cell_colour(limits[std::size_t(i)], value_at(step, i)), ui::BLACK);
            }
            c.pen(style.colour_printing == 1 ? BLUE : ui::BLACK, style.graph_line_width);
            for (const auto& e : g.outline) {
                const WindowPoint a = section_window_point(e[0], s, ox, oy);
                const WindowPoint b = section_window_point(e[1], s, ox, oy);
                c.line(a.x, a.y, b.x, b.y);
            }
        }
    }
    // The printed maps of the pipes and the solid circle name the load
    // step in four places, the others in five.
    const SectionShape printed = section_shape(is_spring, shape);
    const bool four = printed == SectionShape::pipe || printed == SectionShape::box_tube ||
                      printed == SectionShape::circular;
    print_step_caption(c, frame, style, step_caption(true, step, time, !four));
}

void SectionContent::print_arrows(appkit::Canvas& c, const FrameRect& frame, int step, float time, float print_scale,
                                  const SectionPrintStyle& style)
{
    Point3 plane{0, 0, 0};
    if (step >= 0 && std::size_t(3 * step + 2) < centre_disp.size())
        plane = {disp_scale * centre_disp[std::size_t(3 * step)], disp_scale * centre_disp[std::size_t(3 * step + 1)],
                 disp_scale * centre_disp[std::size_t(3 * step + 2)]};
    std::vector<float> xy;
    // Uses the view and slice depth of the screen picture, so the page shows the prism as it was
    // last turned there.
    project_outline(frame, plane, print_scale, xy);
    const SectionShape sh = section_shape(is_spring, shape);
    const int group = sh == SectionShape::table ? outline_count : 2 * outline_count;
    const std::vector<WindowPoint> points = as_points(xy);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const auto a = edges[e].a, b = edges[e].b;
        // An edge whose point was not projected is left out; the numbers are 1-based.
        if (a < 1 || b < 1 || std::size_t(a) > points.size() || std::size_t(b) > points.size()) continue;
        const bool first_group = int(e) < group;
        c.pen(ui::BLACK, first_group ? style.member_line_width : style.graph_line_width);
        const WindowPoint p = points[std::size_t(a - 1)], q = points[std::size_t(b - 1)];
        c.line(p.x + print_offset.x, p.y + print_offset.y, q.x + print_offset.x, q.y + print_offset.y);
    }
    if (has_row(step)) {
        // Colour printing widens the arrows by one unit, except for the H shape.
        const int width = style.member_line_width + (style.colour_printing == 1 && sh != SectionShape::h_shape ? 1 : 0);
        const int n = is_spring != 0 ? spring_count : fibre_count;
        for (int i = 0; i < n; ++i) {
            const float v = value_at(step, i);
            const SectionPoint& p = fibre_pos[std::size_t(i) + 1];
            // The same starting point as in draw_arrows; a change to one has to be made in both,
            // or screen and page would disagree.
            const float base = slice_depth / 2.0f + plane[0] - plane[2] * p.h + plane[1] * p.v;
            const StressArrow a = stress_arrow(v, arrow_scale, base, p.h, p.v);
            if (!a.drawn) continue;
            std::array<float, 12> corners{};
            for (std::size_t k = 0; k < 4; ++k)
                for (std::size_t j = 0; j < 3; ++j) corners[3 * k + j] = a.p[k][j];
            std::array<float, 8> w{};
            PROJECT_QUAD_PRINT(corners, w, view_transform, frame, Point3{0, 0, 0}, print_scale);
            const auto X = [&](std::size_t k) { return trunc_int(w[2 * k]) + print_offset.x; };
            const auto Y = [&](std::size_t k) { return trunc_int(w[2 * k + 1]) + print_offset.y; };
            c.pen(style.colour_active == 1 ? arrow_colour(limits[std::size_t(i)], v) : ui::BLACK, width);
            c.line(X(0), Y(0), X(1), Y(1));
            const std::size_t head = a.head == 1 ? 1 : 0;
            c.line(X(head), Y(head), X(2), Y(2));
            c.line(X(head), Y(head), X(3), Y(3));
        }
    }
    print_step_caption(c, frame, style, step_caption(true, step, time, true));
}

void SectionContent::PrintSection(appkit::Canvas& c, const FrameRect& frame, int step, float time, float print_scale,
                                  const SectionPrintStyle& style)
{
    // The drag offset is in window pixels, so it is enlarged with the page: (30, -12) at scale 4
    // becomes (120, -48). It is set first because print_arrows adds it to each point.
    print_offset = {trunc_int(float(offset.x) * print_scale), trunc_int(float(offset.y) * print_scale)};
    switch (subkind) {
    case SECTION_COLOUR_MAP: print_map(c, frame, step, time, style); break;
    case SECTION_STRESS_HISTORY: draw_history(c, true, frame, &style); break;
    case SECTION_STRESS_STRAIN:
    case SECTION_FORCE_CURVE: draw_curve(c, true, frame, &style); break;
    case SECTION_ARROWS: print_arrows(c, frame, step, time, print_scale, style); break;
    default: break;
    }
}

std::vector<WindowPoint> SectionContent::fibre_window_points() const
{
    const int n = is_spring != 0 ? spring_count : fibre_count;
    std::vector<WindowPoint> out;
    const FrameRect frame{left, right, top, bottom};
    // Starts at 1 to pass over the spare slot, so entry 0 of the result is the first fibre.
    for (int i = 1; i <= n && std::size_t(i) < fibre_pos.size(); ++i) {
        const SectionPoint& p = fibre_pos[std::size_t(i)];
        if (subkind == SECTION_COLOUR_MAP) {
            out.push_back(section_window_point(p, picture_scale, float(origin_x), float(origin_y)));
        } else {
            int x = 0, y = 0;
            PROJECT_POINT_2D(p.h, p.v, x, y, view_transform, frame, slice_depth);
            // The pan offset is added after projection, as draw_arrows does it, so these points
            // match the picture on the screen.
            out.push_back({x + offset.x, y + offset.y});
        }
    }
    return out;
}

int SectionContent::PickFibre(int x, int y) const
{
    // The frame's pick kernels: in the plan of the colour map, or as the
    // prism projects the section (the picture's drag offset taken off the
    // mouse, as it was added to the picture).
    const int n = is_spring != 0 ? spring_count : fibre_count;
    std::vector<float> uv;
    // Packs the positions as h, v pairs in fibre order without the spare slot, which would
    // otherwise be picked as a fibre at the origin.
    for (int i = 1; i <= n && std::size_t(i) < fibre_pos.size(); ++i) {
        uv.push_back(fibre_pos[std::size_t(i)].h);
        uv.push_back(fibre_pos[std::size_t(i)].v);
    }
    const int count = int(uv.size() / 2);
    int index = 1;
    std::array<int, 2> at{};
    if (subkind == SECTION_COLOUR_MAP) {
        PICK_NEAREST_POINT_2D(uv, count, origin_x, origin_y, picture_scale, {float(x), float(y)}, index, at);
    } else {
        const FrameRect frame{left, right, top, bottom};
        PICK_NEAREST_SECTION_POINT(uv, count, view_transform, frame, {float(x - offset.x), float(y - offset.y)},
                                   slice_depth, index, at);
    }
    return index;
}

}  // namespace dynview
