// shearmodel/app/logic/section_window.cpp, namespace sm::app
#include "shearmodel/app/logic/section_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include "appkit/logic/fibre_graphs.h"
#include "appkit/logic/section_geometry.h"
#include "casehub/dcalcl.h"
#include "shearmodel/app/logic/section_colours.h"
#include "shearmodel/app/logic/section_readers.h"

namespace sm::app {

namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour CELL_BLUE = ui::rgb(0, 0, 220);

// The largest buffer a load asks for: beyond it the request is taken as
// impossible, like an exhausted heap, not tried.
constexpr std::size_t MAX_SECTION_VALUES = std::size_t(1) << 28;

// Section counts and codes are stored as reals, so they are rounded to the nearest integer, not
// cut; halves go away from zero, 2.5 to 3.
int rounded(float v) { return static_cast<int>(std::lround(v)); }

// The buffers of a load, each of `sizes` reals; false (all released) when
// one cannot be had.
bool allocate(std::initializer_list<std::pair<std::vector<float>*, std::size_t>> buffers)
{
    // A request over the limit throws the same exception as an exhausted heap, so both end in one
    // clean-up that also frees the buffers already filled.
    try {
        for (const auto& [buffer, size] : buffers) {
            if (size > MAX_SECTION_VALUES) throw std::bad_alloc();
            buffer->assign(size, 0.0f);
        }
        return true;
    } catch (const std::bad_alloc&) {
        // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
        for (const auto& [buffer, size] : buffers) std::vector<float>().swap(*buffer);
        return false;
    }
}

// Clears drawable together with the buffers, so that DrawFibreHistory, which tests it, paints only
// its background once the data is gone.
void release(SectionWindowData& w)
{
    std::vector<float>().swap(w.history);
    std::vector<float>().swap(w.displacements);
    std::vector<float>().swap(w.first);
    std::vector<float>().swap(w.second);
    w.drawable = false;
}

void closed_rect(appkit::Canvas& c, int x1, int y1, int x2, int y2)
{
    c.line(x1, y1, x2, y1);
    c.line(x2, y1, x2, y2);
    c.line(x2, y2, x1, y2);
    c.line(x1, y2, x1, y1);
}

}  // namespace

// A kind that is not found, a control record that cannot be read and a fault from dcalcl_stage all
// give the same default ResultTiming, so the caller cannot tell them apart. The two loaders below
// refuse negative steps.
ResultTiming result_timing(const casehub::Session& s)
{
    std::array<std::int32_t, 8> I{};
    std::array<float, 13> R{};
    const int kind = s.find("dcalcl");
    if (kind == 0 || s.read_control(kind, I, R).status != casehub::ControlStatus::read) return {};
    casehub::DcalclStage<float> stage;
    if (casehub::dcalcl_stage(R[1], R[2], I[4], stage) != casehub::DcalclFault::none) return {};
    return {stage.steps, stage.dt};
}

// Loads the stress history of a whole section and the section's shape; 0 on success, -1 on
// failure. The reader is called in stages: 0 supplies the fibre count that sizes the buffers, 1
// fills them, and 2 takes the place of 1 when there is no memory.
int LoadSectionStress(const casehub::Session& s, SectionWindowData& w, int member, int position, int subkind,
                      int fibre, const ResultTiming& timing, const std::function<void(const std::string&)>& message)
{
    w.fibre = fibre;
    w.member = member;
    w.subkind = subkind;
    const dyn::ResultCase c = result_case_of(s);
    int status = 0, N = 0, S = 0, fibres = 0, number = 0;
    std::vector<float> none;
    READ_SECTION_STRESS_SM(c, 0, status, N, S, member, position, fibres, none, 0, number, none);
    w.position = position;
    if (status != 0 || timing.steps < 0) return -1;
    // The old section is dropped here, and drawable stays false until the last step, so each later
    // failure leaves the window marked as having nothing to draw.
    release(w);
    w.subdivisions = SECTION_SUBDIVISIONS;
    const std::size_t steps = static_cast<std::size_t>(timing.steps) + 1;   // the initial state too
    // One value per fibre and stored step: 1000 steps and 20 fibres need 1001 x 20 = 20020 values,
    // and 3003 displacements. The max keeps a negative fibre count from turning into a huge
    // unsigned size.
    const std::size_t values = steps * static_cast<std::size_t>(std::max(fibres, 0));
    if (!allocate({{&w.history, values}, {&w.displacements, 3 * steps}})) {
        (void)READ_SECTION_STRESS_SM(c, 2, status, N, S, member, position, fibres, none, 0, number, none);
        if (message) message(MSG_SECTION_MEMORY);
        return -1;
    }
    READ_SECTION_STRESS_SM(c, 1, status, N, S, member, position, fibres, w.history, static_cast<int>(values),
                           number, w.displacements);
    if (status != 0) return -1;
    // number goes through the stress reader first and then selects the section here, so this call
    // has to follow that one.
    READ_FIBRE_SECTION_SM(s, status, number, w.values, w.coordinates, w.references);
    if (status != 0) {
        release(w);
        return -1;
    }
    w.fibreCount = fibres;
    w.steps = static_cast<int>(steps);
    // A step length of zero gives 0 instead of an infinite factor.
    w.inverseDt = timing.dt > 0.0f ? 1.0f / timing.dt : 0.0f;
    w.drawable = true;
    return 0;
}

// Loads the two histories of one fibre with the same staged reader calls as LoadSectionStress, but
// also fills the largest values, the duration and the inverse step count that DrawFibreHistory
// hands to the graphs.
int LoadFibreStress(const casehub::Session& s, SectionWindowData& w, int member, int position, int subkind,
                    int fibre, const ResultTiming& timing, const std::function<void(const std::string&)>& message)
{
    const dyn::ResultCase c = result_case_of(s);
    int status = 0, N = 0, S = 0, fibres = 0, number = 0;
    float big1 = 0.0f, big2 = 0.0f;
    std::vector<float> none;
    READ_FIBRE_HISTORY_SM(c, 0, status, N, S, member, position, fibre, fibres, none, none, 0, number, big1, big2);
    // Fibres count from 1. These tests come before w is touched, so a refused fibre leaves the
    // history already loaded in place.
    if (status != 0 || fibre < 1 || fibre > fibres || timing.steps < 0) return -1;
    w.subkind = subkind;
    w.fibre = fibre;
    w.member = member;
    w.position = position;
    release(w);
    const std::size_t steps = static_cast<std::size_t>(timing.steps) + 1;
    if (!allocate({{&w.first, steps}, {&w.second, steps}})) {
        (void)READ_FIBRE_HISTORY_SM(c, 2, status, N, S, member, position, fibre, fibres, none, none, 0, number,
                                    big1, big2);
        if (message) message(MSG_SECTION_MEMORY);
        return -1;
    }
    READ_FIBRE_HISTORY_SM(c, 1, status, N, S, member, position, fibre, fibres, w.first, w.second,
                          static_cast<int>(steps), number, w.firstLargest, w.secondLargest);
    if (status != 0) return -1;
    w.fibreCount = fibres;
    w.steps = static_cast<int>(steps);
    w.inverseDt = timing.dt > 0.0f ? 1.0f / timing.dt : 0.0f;
    // steps is at least 1, since negative timing was refused and the initial state was added, so
    // this cannot divide by zero.
    w.inverseSteps = 1.0f / static_cast<float>(steps);
    w.duration = static_cast<float>(steps) * timing.dt;
    w.drawable = true;
    return 0;
}

// nullptr means the choice is accepted. Positions 0 and 1 need only a valid row; position 2 also
// needs the member's element to be of model type 3. Numbers count from 1: member 4 reads
// memberElement[3], and if that holds 2, the type is elemModelType[1].
const char* section_choice_refusal(int row, int member_count, int position, int member_number,
                                   const BuilderModel& m)
{
    if (row < 0 || row >= member_count) return MSG_NO_SECTION_DATA;
    if (position != 2) return nullptr;
    // A negative number becomes huge in this cast, but the next line tests member_number < 1
    // first, so it is never used as an index.
    const auto member = static_cast<std::size_t>(member_number);
    if (member_number < 1 || member > m.memberElement.size()) return MSG_NO_SECTION_DATA;
    const int element = m.memberElement[member - 1];
    if (element < 1 || static_cast<std::size_t>(element) > m.elemModelType.size()) return MSG_NO_SECTION_DATA;
    return m.elemModelType[static_cast<std::size_t>(element - 1)] == 3 ? nullptr : MSG_NO_SECTION_DATA;
}

// Type 32 names the member and the fibre, type 33 the member alone. Any other type, or a position
// outside 0 to 2, gives a single blank.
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

// Draws the section's outline in cells, fitted into the given rectangle. values[0] holds the shape
// code, and the value lambda counts from 1, so value(3) is values[2]. An unknown shape draws
// nothing.
void DrawFibreStressMap(appkit::Canvas& c, SectionWindowData& w, int left, int top, int width, int height)
{
    const int shape = rounded(w.values[0]);
    const auto value = [&](int k) { return w.values[static_cast<std::size_t>(k - 1)]; };
    if (shape < 1 || shape > 4) return;
    c.pen(BLACK, 1);
    // Half extents after margins of 25 at the sides and 20 above and below: 450 x 340 gives a =
    // 200 and b = 150.
    const int a = (width - 50) / 2, b = (height - 40) / 2;
    if (a <= 0 || b < 1) {
        // This is why w is not const: a rectangle with no room marks the data as not drawable, and
        // among these functions only a new load sets it again.
        w.drawable = false;
        return;
    }
    const float size = shape == 1 ? value(3) : shape == 4 ? value(7) : value(6);
    // Written as a negated comparison so that a NaN is refused along with zero and negative sizes.
    if (!(size > 0.0f)) return;
    const int cx = left + 25 + a, cy = top + 20 + b;
    // The smaller half extent decides: with a = 200, b = 150 and size 600 the scale is 0.5, and
    // that size spans 300 pixels.
    const float scale = 2.0f * static_cast<float>(std::min(a, b)) / size;
    const auto X = [&](float x) { return cx + static_cast<int>(scale * x); };
    // Subtracted because canvas y grows downward. The offset is cut before the centre is added, so
    // 3.7 and -3.7 become 3 and -3 and the figure stays symmetric about the axes.
    const auto Y = [&](float y) { return cy - static_cast<int>(scale * y); };
    c.line(left + 25, cy, cx + a, cy);
    c.line(cx, cy + b, cx, cy - b);
    c.pen(CELL_BLUE, 1);

    std::vector<appkit::SectionCell> cells;
    std::int32_t count = 0;
    if (shape == 1) {
        // One sector per fibre, four cells each: its outline through the
        // outer ring and back along the inner one.
        std::vector<float> p;
        int ring = 0;
        PIPE_FIBRE_CELLS_SM(value(3), value(4), w.fibreCount, p, ring, w.subdivisions);
        const auto pt = [&](int index) {
            const auto k = static_cast<std::size_t>(index);
            return ui::Point{X(p[2 * k]), Y(p[2 * k + 1])};
        };
        const int m = w.subdivisions;
        // ring > 0 guards the remainders below, which would otherwise divide by zero.
        for (int i = 0; ring > 0 && i < w.fibreCount; ++i) {
            std::vector<ui::Point> outline;
            // The remainder closes the last sector onto the first point. With ring 8 and m 4,
            // sector 1 takes outer points 4, 5, 6, 7, 0, then inner points 8, 15, 14, 13, 12.
            for (int j = 0; j <= m; ++j) outline.push_back(pt((i * m + j) % ring));
            for (int j = m; j >= 0; --j) outline.push_back(pt(ring + (i * m + j) % ring));
            outline.push_back(outline.front());
            for (std::size_t k = 0; k + 1 < outline.size(); ++k)
                c.line(outline[k].x, outline[k].y, outline[k + 1].x, outline[k + 1].y);
        }
        c.pen(BLACK, 1);
        return;
    }
    if (shape == 2) {
        // The buffer is sized before the call that fills it, with negative counts taken as 0:
        // counts of 3 and 5 give 4 + 6 + 10 = 20 cells.
        cells.resize(static_cast<std::size_t>(4 + 2 * std::max(rounded(value(3)), 0) + 2 * std::max(rounded(value(4)), 0)));
        appkit::BOX_TUBE_CELLS(value(6), value(5), value(8), value(7), rounded(value(4)), rounded(value(3)), cells,
                               count);
    } else if (shape == 3) {
        // The first count is halved as an integer before it is multiplied, so 6 and 7 both give
        // 12: with 5 for the second count there are 2 + 12 + 5 = 19 cells.
        cells.resize(static_cast<std::size_t>(2 + 4 * std::max(rounded(value(3)) / 2, 0) + std::max(rounded(value(4)), 0)));
        appkit::H_SHAPE_CELLS(value(6), value(5), value(8), value(7), rounded(value(4)), rounded(value(3)), cells,
                              count);
    } else {
        const int nc = rounded(value(3)), nr = rounded(value(4));
        cells.resize(static_cast<std::size_t>(std::max(nc, 0) * std::max(nr, 0)));
        appkit::GRID_SECTION_CELLS(value(7), value(6), nc, nr, cells, count);
    }
    for (std::int32_t k = 0; k < count; ++k) {
        const appkit::SectionCell& q = cells[static_cast<std::size_t>(k)];
        closed_rect(c, X(q.left), Y(q.top), X(q.right), Y(q.bottom));
    }
    if (shape == 4 && rounded(value(5)) != 0)
        for (std::size_t f = static_cast<std::size_t>(std::max(count, 0)); f < w.coordinates.size(); ++f) {
            const int x = X(w.coordinates[f][0]), y = Y(w.coordinates[f][1]);
            c.ellipse(x - 5, y - 5, x + 5, y + 5);
        }
    c.pen(BLACK, 1);
}

// The background is filled even when there is nothing to draw, so an earlier picture does not stay
// behind. Subkind 1 draws the histories and subkind 2 the curve; the data must come from
// LoadFibreStress.
void DrawFibreHistory(appkit::Canvas& c, const SectionWindowData& w, int left, int top, int width, int height)
{
    c.fill(left, top, left + width, top + height, appkit::SECTION_LIGHT);
    if (!w.drawable || (w.subkind != 1 && w.subkind != 2)) return;
    appkit::FibreGraphData d;
    d.values = w.first;
    d.strains = w.second;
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
