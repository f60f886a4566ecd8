// builderkit/app/logic/section_window.cpp, namespace sm::app
#include "builderkit/app/logic/section_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include "appkit/logic/fibre_graphs.h"
#include "appkit/logic/section_geometry.h"
#include "appkit/logic/section_mesh.h"
#include "casehub/dcalcl.h"
#include "builderkit/app/logic/section_colours.h"
#include "builderkit/app/logic/section_mesh.h"
#include "builderkit/app/logic/section_readers.h"

namespace sm::app {

namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour CELL_BLUE = ui::rgb(0, 0, 220);

// The largest buffer a load asks for: beyond it the request is taken as
// impossible, like an exhausted heap, not tried.
constexpr std::size_t MAX_SECTION_VALUES = std::size_t(1) << 28;

// Shape codes and cell counts are stored as reals. Rounding turns 2.9999998 into 3, where a plain
// cast would give 2.
int rounded(float v) { return static_cast<int>(std::lround(v)); }

// The buffers of a load, each of `sizes` reals; false (all released) when
// one cannot be had.
bool allocate(std::initializer_list<std::pair<std::vector<float>*, std::size_t>> buffers)
{
    try {
        for (const auto& [buffer, size] : buffers) {
            // The limit is tested before the vector is touched, and throwing bad_alloc sends both
            // kinds of refusal through the same clean-up below.
            if (size > MAX_SECTION_VALUES) throw std::bad_alloc();
            buffer->assign(size, 0.0f);
        }
        return true;
    } catch (const std::bad_alloc&) {
        // Swapping with an empty vector gives the storage back, which clear() need not do. Every
        // buffer of the list is emptied, also those that had already been filled, so a load never
        // goes on with half its buffers.
        for (const auto& [buffer, size] : buffers) std::vector<float>().swap(*buffer);
        return false;
    }
}

// Drops the buffers of both loaders, since a window may change from section stresses to a fibre's
// curves. The section's values, coordinates and references stay; `drawable` goes false so that a
// load failing later leaves nothing marked as ready to draw.
void release(SectionWindowData& w)
{
    std::vector<float>().swap(w.history);
    std::vector<float>().swap(w.displacements);
    std::vector<float>().swap(w.first);
    std::vector<float>().swap(w.second);
    w.drawable = false;
}

}  // namespace

// Gives the number of stored result steps and the time between them, not the solver's own steps.
// Without a readable "dcalcl" the default timing is returned; both loaders refuse a timing whose
// step count is below 0.
ResultTiming result_timing(const casehub::Session& s)
{
    std::array<std::int32_t, 8> I{};
    std::array<float, 13> R{};
    const int kind = s.find("dcalcl");
    if (kind == 0 || s.read_control(kind, I, R).status != casehub::ControlStatus::read) return {};
    casehub::DcalclStage<float> stage;
    if (casehub::dcalcl_stage(R[1], R[2], I[4], stage) != casehub::DcalclFault::none) return {};
    // The solver writes the section results every I(1) steps of "doutcl"
    // (every step without the file or for a count below 1).
    int interval = 1;
    std::array<std::int32_t, 23> out_i{};
    std::array<float, 3> out_r{};
    const int out = s.find("doutcl");
    if (out != 0 && s.read_control(out, out_i, out_r).status == casehub::ControlStatus::read && out_i[1] > 1)
        interval = out_i[1];
    // The whole-number division drops an unfinished last interval: 1003 steps of 0.01 s written
    // every 5 give 200 stored steps, 0.05 s apart.
    return {stage.steps / interval, stage.dt * static_cast<float>(interval)};
}

// The order is fixed: the header read gives the fibre count that sizes the buffers and the
// fibre-section number that finds the section's geometry, then the steps are read, then the
// geometry. Returns 0 when loaded and -1 otherwise. Fibre, member and subkind are stored before
// any check, so they change even when the load is refused.
int LoadSectionStress(const casehub::Session& s, SectionWindowData& w, int member, int position, int subkind,
                      int fibre, const ResultTiming& timing, const std::function<void(const std::string&)>& message)
{
    w.fibre = fibre;
    w.member = member;
    w.subkind = subkind;
    const dyn::ResultCase c = result_case_of(s);
    int status = 0, N = 0, S = 0, fibres = 0, number = 0, held = 0;
    std::vector<float> none;
    READ_SECTION_STRESS_SM(c, 0, status, N, S, member, position, fibres, none, 0, number, none, held);
    // The reader may have lowered `position` to the member's section count, so the value it gave
    // back is stored, not the one asked for.
    w.position = position;
    if (status != 0 || timing.steps < 0) return -1;
    // Only now is the previous load dropped; a refusal by the header leaves the old buffers as
    // they were.
    release(w);
    w.subdivisions = SECTION_SUBDIVISIONS;
    const std::size_t steps = static_cast<std::size_t>(timing.steps) + 1;   // the initial state too
    const std::size_t per_step = static_cast<std::size_t>(std::max(fibres, 0));
    // Room for one step more than planned, so that every planned step the
    // file holds is counted (see READ_SECTION_STRESS_SM).
    const std::size_t values = (steps + 1) * per_step;
    // When memory is refused, the file opened by mode 0 is still open. The call with mode 2 runs
    // the reading loop with a capacity of 0, which ends at once and so closes it.
    if (!allocate({{&w.history, values}, {&w.displacements, 3 * (steps + 1)}})) {
        (void)READ_SECTION_STRESS_SM(c, 2, status, N, S, member, position, fibres, none, 0, number, none, held);
        if (message) message(MSG_SECTION_MEMORY);
        return -1;
    }
    READ_SECTION_STRESS_SM(c, 1, status, N, S, member, position, fibres, w.history, static_cast<int>(values),
                           number, w.displacements, held);
    if (status != 0) return -1;
    // Cuts off the spare step again, so that the history is exactly steps x fibres long, 1608
    // values in the example above.
    w.history.resize(steps * per_step);
    w.displacements.resize(3 * steps);
    // `number` is the fibre-section number from the results file and the key into the case's fibre
    // section file, so it is known only after the header read.
    READ_FIBRE_SECTION_SM(s, status, number, w.values, w.coordinates, w.references);
    if (status != 0) {
        release(w);
        return -1;
    }
    w.fibreCount = fibres;
    // A run that stopped early holds fewer steps than planned: only those
    // are drawn, not zeros after them.
    w.steps = std::min(held, static_cast<int>(steps));
    // A zero interval gives 0 instead of a division by zero; step_at_time then answers step 0 for
    // any ordinary time.
    w.inverseDt = timing.dt > 0.0f ? 1.0f / timing.dt : 0.0f;
    // The prism is built from the section values, coordinates, fibre count and subdivisions, so
    // all of them must be set before this call.
    if (subkind == 3) BuildFibreCells(w);
    w.drawable = true;
    return 0;
}

// The counterpart of LoadSectionStress for one fibre's two curves. Here the window keeps its
// former choice and buffers until the header and the fibre number are accepted. No section
// geometry is read, so the section's values and coordinates are not renewed.
int LoadFibreStress(const casehub::Session& s, SectionWindowData& w, int member, int position, int subkind,
                    int fibre, const ResultTiming& timing, const std::function<void(const std::string&)>& message)
{
    const dyn::ResultCase c = result_case_of(s);
    int status = 0, N = 0, S = 0, fibres = 0, number = 0;
    int held = 0;
    float big1 = 0.0f, big2 = 0.0f;
    std::vector<float> none;
    READ_FIBRE_HISTORY_SM(c, 0, status, N, S, member, position, fibre, fibres, none, none, 0, number, big1, big2,
                          held);
    if (status != 0 || fibre < 1 || fibre > fibres || timing.steps < 0) return -1;
    w.subkind = subkind;
    w.fibre = fibre;
    w.member = member;
    w.position = position;
    release(w);
    const std::size_t steps = static_cast<std::size_t>(timing.steps) + 1;
    if (!allocate({{&w.first, steps + 1}, {&w.second, steps + 1}})) {
        (void)READ_FIBRE_HISTORY_SM(c, 2, status, N, S, member, position, fibre, fibres, none, none, 0, number,
                                    big1, big2, held);
        if (message) message(MSG_SECTION_MEMORY);
        return -1;
    }
    // One step of room more than planned, as for the section stresses.
    READ_FIBRE_HISTORY_SM(c, 1, status, N, S, member, position, fibre, fibres, w.first, w.second,
                          static_cast<int>(steps + 1), number, w.firstLargest, w.secondLargest, held);
    if (status != 0) return -1;
    // The spare step is cut off; places past the last step read keep the zeros of the allocation,
    // and `steps` below keeps them from being drawn.
    w.first.resize(steps);
    w.second.resize(steps);
    w.fibreCount = fibres;
    // The curves end with the last step the file holds; the time axis keeps
    // the run's planned length.
    w.steps = std::min(held, static_cast<int>(steps));
    w.inverseDt = timing.dt > 0.0f ? 1.0f / timing.dt : 0.0f;
    // Both axis figures use the planned steps including the initial one, not the steps held: 201
    // steps of 0.05 s give a duration of 10.05 s even if the run stopped at step 120.
    w.inverseSteps = 1.0f / static_cast<float>(steps);
    w.duration = static_cast<float>(steps) * timing.dt;
    w.drawable = true;
    return 0;
}

// A null pointer means the choice is accepted, otherwise the message to show comes back. Positions
// other than 2 need only a valid row; position 2, the centre of the member, also needs the
// member's element to be of model type 3.
const char* section_choice_refusal(int row, int member_count, int position, int member_number,
                                   const BuilderModel& m)
{
    if (row < 0 || row >= member_count) return MSG_NO_SECTION_DATA;
    if (position != 2) return nullptr;
    const auto member = static_cast<std::size_t>(member_number);
    // Member and element numbers count from 1, and each is checked against its table before it is
    // used less one. The test below 1 comes first, as a negative number cast to size_t would be
    // huge.
    if (member_number < 1 || member > m.memberElement.size()) return MSG_NO_SECTION_DATA;
    const int element = m.memberElement[member - 1];
    if (element < 1 || static_cast<std::size_t>(element) > m.elemModelType.size()) return MSG_NO_SECTION_DATA;
    return m.elemModelType[static_cast<std::size_t>(element - 1)] == 3 ? nullptr : MSG_NO_SECTION_DATA;
}

// Type 32 names the fibre and type 33 does not; positions 0, 1 and 2 are the i end, the j end and
// the centre. Any other pair gives a single blank, so the text is not empty.
std::string section_status_text(int type, int member, int position, int fibre)
{
    char text[160];
    if (type == 32 && position == 0)
        std::snprintf(text, sizeof text, " Number of Member : %d   Fiber No. : %d   i end of member  ", member, fibre);
    else if (type == 32 && position == 1)
        std::snprintf(text, sizeof text, " Number of Member : %d   Fiber No. : %d   j end of member  ", member, fibre);
    else if (type == 32 && position == 2)
        std::snprintf(text, sizeof text, " Number of Member : %d   Fiber No. : %d   center of member ", member, fibre);
    else if (type == 33 && position == 0)
        std::snprintf(text, sizeof text, " Number of Member : %d   i end of member  ", member);
    else if (type == 33 && position == 1)
        std::snprintf(text, sizeof text, " Number of Member : %d   j end of member  ", member);
    else if (type == 33 && position == 2)
        std::snprintf(text, sizeof text, " Number of Member : %d   center of member  ", member);
    else
        return " ";
    return text;
}

namespace {

// The colour map's geometry of the loaded section: the cells in the order
// of the fibres they stand for (a ring cell as its closed outline through
// the outer arc and back along the inner one), the fibres drawn as bars,
// the section's outline and the size the picture is fitted to.
struct MapGeometry {
    // The index in this list is the fibre's index: the drawing takes the stress and reference of
    // fibre i for cell i, so the order must not change.
    std::vector<std::vector<appkit::SectionPoint>> cells;
    std::vector<std::size_t> bars;   // 0-based fibres
    // Separate edges and not one closed line, because a pipe or a box tube has two outlines, an
    // outer and an inner.
    std::vector<std::array<appkit::SectionPoint, 2>> outline;
    float size = 0.0f;
    int shape = 0;
};

// Adds the four sides of a b x h rectangle centred on the origin; the modulo joins the last corner
// to the first. For 200 x 400 the walk starts at (-100, 200), the upper left.
void add_box(MapGeometry& g, float b, float h)
{
    const appkit::SectionPoint p[4] = {{-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}, {-b / 2, -h / 2}};
    for (int k = 0; k < 4; ++k) g.outline.push_back({p[k], p[(k + 1) % 4]});
}

// false for a shape the window does not know.
bool map_geometry(const SectionWindowData& w, MapGeometry& g)
{
    g.shape = rounded(w.values[0]);
    // Reads the section values by their numbers from 1, as the header's comments count them.
    const auto value = [&](int k) { return w.values[static_cast<std::size_t>(k - 1)]; };
    if (g.shape < 1 || g.shape > 4) return false;
    // The picture is fitted to value 3 for a pipe, value 7 for a rectangle and value 6 for the two
    // other shapes.
    g.size = g.shape == 1 ? value(3) : g.shape == 4 ? value(7) : value(6);
    // Turns each rectangle into its four corners. `count` is used and not cells.size(), because
    // the vector is sized beforehand and the cell routine reports how many it filled.
    const auto add_cells = [&](const std::vector<appkit::SectionCell>& cells, std::int32_t count) {
        for (std::int32_t k = 0; k < count; ++k) {
            const appkit::SectionCell& q = cells[static_cast<std::size_t>(k)];
            g.cells.push_back({{q.left, q.top}, {q.right, q.top}, {q.right, q.bottom}, {q.left, q.bottom}});
        }
    };
    std::vector<appkit::SectionCell> cells;
    std::int32_t count = 0;
    if (g.shape == 1) {
        // One sector per fibre, four cells each.
        std::vector<float> p;
        int ring = 0;
        PIPE_FIBRE_CELLS_SM(value(3), value(4), w.fibreCount, p, ring, w.subdivisions);
        // The points lie as pairs in one flat list: the first `ring` points are the outer ring,
        // the next `ring` the inner one.
        const auto pt = [&](int index) {
            const auto k = static_cast<std::size_t>(index);
            return appkit::SectionPoint{p[2 * k], p[2 * k + 1]};
        };
        const int m = w.subdivisions;
        // The test of `ring` keeps the modulo from dividing by zero when no points were made.
        for (int i = 0; ring > 0 && i < w.fibreCount; ++i) {
            std::vector<appkit::SectionPoint> cell;
            // The modulo closes the last sector onto the first point: with 8 fibres, m = 4 and a
            // ring of 32, fibre 7 takes the outer points 28 to 31 and then 0. The inner arc below
            // runs backwards, 32, then 63 down to 60, so that the polygon does not cross itself.
            for (int j = 0; j <= m; ++j) cell.push_back(pt((i * m + j) % ring));
            for (int j = m; j >= 0; --j) cell.push_back(pt(ring + (i * m + j) % ring));
            g.cells.push_back(std::move(cell));
        }
        // Each ring is closed by its first edge, which for k = 0 joins point ring - 1 to point 0.
        for (int r = 0; ring > 0 && r < 2; ++r)
            for (int k = 0; k < ring; ++k) g.outline.push_back({pt(r * ring + (k + ring - 1) % ring), pt(r * ring + k)});
        return true;
    }
    if (g.shape == 2) {
        // The buffer must be sized before the call: with value 3 = 10 and value 4 = 6 it holds 4 +
        // 20 + 12 = 36 cells. Negative counts are raised to 0 so that the size cannot wrap.
        cells.resize(static_cast<std::size_t>(4 + 2 * std::max(rounded(value(3)), 0) + 2 * std::max(rounded(value(4)), 0)));
        appkit::BOX_TUBE_CELLS(value(6), value(5), value(8), value(7), rounded(value(4)), rounded(value(3)), cells,
                               count);
        add_cells(cells, count);
        add_box(g, value(5), value(6));
        // The inner outline is smaller by value 7 on either side and by value 8 at top and bottom:
        // 200 x 300 with 10 and 12 leaves 180 x 276.
        add_box(g, value(5) - 2 * value(7), value(6) - 2 * value(8));
    } else if (g.shape == 3) {
        // Value 3 is halved in whole numbers before it is multiplied, so 9 counts as 4 per half:
        // with value 4 = 10 the buffer holds 2 + 16 + 10 = 28 cells.
        cells.resize(static_cast<std::size_t>(2 + 4 * std::max(rounded(value(3)) / 2, 0) + std::max(rounded(value(4)), 0)));
        appkit::H_SHAPE_CELLS(value(6), value(5), value(8), value(7), rounded(value(4)), rounded(value(3)), cells,
                              count);
        add_cells(cells, count);
        std::vector<appkit::OutlineEdge> e(36);
        std::vector<appkit::SectionPoint> p(12);
        std::int32_t first = 0, n = 0;
        appkit::H_SHAPE_PRISM_POINTS(value(6), value(5), value(8), value(7), e, first, n, p);
        // Only the leading 2 x `first` edges are taken, never more than the n reported. Edges name
        // their points from 1, and one that names a point beyond the 12 held in p is left out.
        for (std::int32_t k = 0; k < std::min<std::int32_t>(2 * first, n); ++k) {
            const appkit::OutlineEdge& q = e[static_cast<std::size_t>(k)];
            if (q.a >= 1 && q.b >= 1 && q.a <= 12 && q.b <= 12)
                g.outline.push_back({p[static_cast<std::size_t>(q.a - 1)], p[static_cast<std::size_t>(q.b - 1)]});
        }
    } else {
        const int nc = rounded(value(3)), nr = rounded(value(4));
        cells.resize(static_cast<std::size_t>(std::max(nc, 0) * std::max(nr, 0)));
        appkit::GRID_SECTION_CELLS(value(7), value(6), nc, nr, cells, count);
        add_cells(cells, count);
        // The fibres after the concrete cells are the bars: 10 x 10 cells and 108 fibres make bars
        // of the indices 100 to 107. With value 5 at 0 no bar is listed, even if there are more
        // fibres than cells.
        if (rounded(value(5)) != 0)
            for (std::size_t f = static_cast<std::size_t>(std::max(count, 0)); f < w.coordinates.size(); ++f)
                g.bars.push_back(f);
        add_box(g, value(6), value(7));
    }
    return true;
}

// The frame of the colour map in the client area: half sizes, centre and
// scale; false when the area or the section has no size.
struct MapFrame {
    int a = 0, b = 0, cx = 0, cy = 0;
    float scale = 0.0f;
    // Window y grows downwards, so v is subtracted. The casts cut towards zero, which keeps the
    // picture symmetric about the centre: 10.7 and -10.7 become 10 and -10.
    ui::Point at(const appkit::SectionPoint& p) const
    {
        return {cx + static_cast<int>(scale * p.h), cy - static_cast<int>(scale * p.v)};
    }
};

// Leaves margins of 25 at the sides and 20 above and below. An area of 650 x 440 gives a = 300 and
// b = 200; a section of size 400 then gets the scale 2 x 200 / 400 = 1, with its centre at (left +
// 325, top + 220).
bool map_frame(const MapGeometry& g, int left, int top, int width, int height, MapFrame& f)
{
    f.a = (width - 50) / 2, f.b = (height - 40) / 2;
    // Written as a negated comparison so that a size that is not a number is refused along with
    // zero and negative ones.
    if (f.a <= 0 || f.b < 1 || !(g.size > 0.0f)) return false;
    f.cx = left + 25 + f.a, f.cy = top + 20 + f.b;
    f.scale = 2.0f * static_cast<float>(std::min(f.a, f.b)) / g.size;
    return true;
}

// Leaves the black pen selected, so callers choose their own pen after this call.
void draw_axes(appkit::Canvas& c, const MapFrame& f, int left)
{
    c.pen(BLACK, 1);
    c.line(left + 25, f.cy, f.cx + f.a, f.cy);
    c.line(f.cx, f.cy + f.b, f.cx, f.cy - f.b);
}

std::vector<ui::Point> window_polygon(const std::vector<appkit::SectionPoint>& cell, const MapFrame& f)
{
    std::vector<ui::Point> out;
    for (const appkit::SectionPoint& p : cell) out.push_back(f.at(p));
    return out;
}

// Draws the closing side through the modulo; an empty list never enters the loop, so there is no
// division by zero.
void closed_polygon(appkit::Canvas& c, const std::vector<ui::Point>& p)
{
    for (std::size_t k = 0; k < p.size(); ++k) {
        const ui::Point& a = p[k];
        const ui::Point& b = p[(k + 1) % p.size()];
        c.line(a.x, a.y, b.x, b.y);
    }
}

ui::Colour stress_colour(float reference, float value)
{
    std::int32_t r = 255, g = 255, b = 255;
    STRESS_COLOUR_RGB(r, g, b, reference, value);
    return ui::rgb(r, g, b);
}

}  // namespace

// Gives the step that holds time t, taking a product just beside a whole number as that number.
// The float 0.29 times 100 is about 28.999999, which truncation alone would make 28; here it is
// 29, while 0.297 still gives 29. The answer is -1 when no step can be told, so callers must test
// for it.
int step_at_time(float t, float inverse_dt)
{
    const double x = static_cast<double>(t) * static_cast<double>(inverse_dt);
    // The negated test also catches a product that is not a number, and the limit keeps the
    // conversion to int within range.
    if (!(std::fabs(x) < 2.0e9)) return -1;
    const double whole = std::round(x);
    // The tolerance is 0.0001 of a step up to x = 100 and grows with x from there, as the rounding
    // error of a float time does.
    if (std::fabs(x - whole) <= std::max(1.0e-4, 1.0e-6 * std::fabs(x))) return static_cast<int>(whole);
    return static_cast<int>(std::trunc(x));
}

// Draws the cells and bars without stresses. The window data is not const because this drawing
// also decides whether the window counts as drawable at its present size.
void DrawFibreStressMap(appkit::Canvas& c, SectionWindowData& w, int left, int top, int width, int height)
{
    MapGeometry g;
    if (!map_geometry(w, g)) return;
    c.pen(BLACK, 1);
    MapFrame f;
    // The same size test as in map_frame, made apart because only an area that is too small may
    // clear `drawable`; a section without a size just ends the drawing further down.
    if ((width - 50) / 2 <= 0 || (height - 40) / 2 < 1) {
        w.drawable = false;
        return;
    }
    // A window large enough again draws again.
    w.drawable = true;
    if (!map_frame(g, left, top, width, height, f)) return;
    draw_axes(c, f, left);
    c.pen(CELL_BLUE, 1);
    for (const auto& cell : g.cells) closed_polygon(c, window_polygon(cell, f));
    for (const std::size_t i : g.bars) {
        const ui::Point p = f.at({w.coordinates[i][0], w.coordinates[i][1]});
        c.ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
    }
    c.pen(BLACK, 1);
}

// Draws the map in the colours of one step. A time outside the steps held still gives the axes,
// cell borders and outline, only without fills and bars, and the time text is written in every
// case.
void DrawFibreStressMapAtTime(appkit::Canvas& c, const SectionWindowData& w, int left, int top, int width,
                              int height, float t)
{
    MapGeometry g;
    MapFrame f;
    const int k = step_at_time(t, w.inverseDt);
    // The range test comes first, so a step of -1 never reaches the cast. The whole row must lie
    // in the history: step 3 of 8 fibres needs 32 values and reads 24 to 31.
    const bool held = k >= 0 && k < w.steps &&
                      static_cast<std::size_t>(k + 1) * static_cast<std::size_t>(std::max(w.fibreCount, 0)) <=
                          w.history.size();
    // Unless section value 2 is 1 and both geometry and frame can be made, nothing but the time
    // text is drawn.
    if (rounded(w.values[1]) == 1 && map_geometry(w, g) && map_frame(g, left, top, width, height, f)) {
        draw_axes(c, f, left);
        // To be called only when `held` is true, as it indexes the history without a check of its
        // own.
        const auto value = [&](std::size_t i) {
            return w.history[static_cast<std::size_t>(k) * static_cast<std::size_t>(w.fibreCount) + i];
        };
        const auto reference = [&](std::size_t i) { return i < w.references.size() ? w.references[i] : 0.0f; };
        for (std::size_t i = 0; i < g.cells.size(); ++i) {
            const std::vector<ui::Point> p = window_polygon(g.cells[i], f);
            // The fill comes before the border lines, which it would otherwise cover. The fibre
            // test keeps a cell without a fibre from reading into the next step's row.
            if (held && i < static_cast<std::size_t>(w.fibreCount)) c.fill_polygon(p, stress_colour(reference(i), value(i)));
            c.pen(CELL_BLUE, 1);
            closed_polygon(c, p);
        }
        for (const std::size_t i : g.bars) {
            if (!held || i >= static_cast<std::size_t>(w.fibreCount)) continue;
            const ui::Point p = f.at({w.coordinates[i][0], w.coordinates[i][1]});
            appkit::fill_disc(c, p.x, p.y, 5, stress_colour(reference(i), value(i)), CELL_BLUE);
        }
        // The outline comes last so that it lies over the fills and bars.
        c.pen(CELL_BLUE, 1);
        for (const auto& e : g.outline) {
            const ui::Point a = f.at(e[0]), b = f.at(e[1]);
            c.line(a.x, a.y, b.x, b.y);
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "Time:[%6.2f]sec.  ", static_cast<double>(t));
    c.text(left + 20, top + height - 20, text, appkit::section_screen_font(), ui::rgb(255, 255, 255),
           appkit::SECTION_LIGHT, false);
}

// The background is filled before any test, so a window with nothing to show is cleared and does
// not keep its old picture. Subkind 1 draws the curves over time, subkind 2 the fibre's curve of
// one value against the other; both work on the buffers of LoadFibreStress.
void DrawFibreHistory(appkit::Canvas& c, const SectionWindowData& w, int left, int top, int width, int height)
{
    c.fill(left, top, left + width, top + height, appkit::SECTION_LIGHT);
    if (!w.drawable || (w.subkind != 1 && w.subkind != 2)) return;
    appkit::FibreGraphData d;
    d.values = w.first;
    d.strains = w.second;
    // The steps held end the curves, while inverse_steps and duration carry the planned length to
    // the time axis.
    d.steps = w.steps;
    d.largest_value = w.firstLargest;
    d.largest_strain = w.secondLargest;
    d.inverse_dt = w.inverseDt;
    d.inverse_steps = w.inverseSteps;
    d.duration = w.duration;
    if (w.subkind == 1)
        (void)appkit::draw_fibre_history(c, d, left, top, left + width, top + height, nullptr);
    else
        (void)appkit::draw_fibre_curve(c, d, appkit::CurveCaptions{}, left, top, left + width, top + height, nullptr);
}

}  // namespace sm::app
