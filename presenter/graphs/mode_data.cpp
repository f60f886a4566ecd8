// presenter/graphs/mode_data.cpp, namespace dynview
#include "presenter/graphs/mode_data.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "presenter/graphs/mode_numbers.h"
#include "structure/eigen/complex_mode_tables.h"
#include "structure/eigen/mode_tables.h"

namespace dynview {

namespace {

// The vector sized to n zeros; false when the memory is not there.
bool obtain(std::vector<float>& v, std::size_t n)
{
    try {
        v.assign(n, 0.0f);
        return true;
    } catch (const std::bad_alloc&) {
        v.clear();
        return false;
    } catch (const std::length_error&) {
        // A count beyond what a vector can ever hold throws this instead of bad_alloc; both are
        // reported as memory not to be had.
        v.clear();
        return false;
    }
}

}  // namespace

int CDynviewmode::GetModeCount(const dyn::ResultCase& files, std::string* fault)
{
    // The preset of -1 keeps a count that was not filled in apart from a real count of 0.
    int n = -1;
    dyn::READ_MODE_COUNT(files, n, fault);
    return n;
}

int CDynviewmode::LoadModeData(const dyn::ResultCase& files, int n, int type)
{
    // Returns before anything is changed, so a table loaded earlier stays in place.
    if (n == 0) return MODE_NO_MODES;
    // The flags drop first, so after a failure Draw and PrintGraph find no table instead of
    // half-replaced data.
    table_loaded = shape_loaded = false;
    count = 0;
    data2.clear();
    // Five columns of n values each, 60 for 12 modes. A negative n is caught before its conversion
    // to an unsigned size.
    if (n < 0 || !obtain(data, 5 * std::size_t(n))) return MODE_NO_MEMORY;
    count = n;
    // Here 0 selects the period table and any other value the participation table; LoadModeShape
    // stores its mode number in the same member.
    selector = type;
    // Each load returns the options to their defaults, so SetGraphOptions has to be called after
    // it.
    options = ParticipationOptions{};
    std::fill(std::begin(max), std::end(max), 0.0f);
    int status = 0;
    fault.clear();
    dyn::READ_MODE_TABLE(files, data, n, status, type, max, &fault);
    if (status != 0) {
        data.clear();
        count = 0;
        return MODE_NOT_READ;
    }
    // Has to follow the read and come before the table is released for drawing, as it may change
    // both the values and their maxima.
    leave_out_of_table(files);
    dyn::READ_MODE_TABLE_COUNT(files, stage);
    table_loaded = true;
    return MODE_LOADED;
}

void CDynviewmode::leave_out_of_table(const dyn::ResultCase& files)
{
    // The meaning of a column depends on the selector. The last two names are empty because the
    // period table takes only the first three columns.
    static const char* const PERIODS[5] = {"natural frequency", "natural period", "damping factor", "", ""};
    static const char* const BETAS[5] = {"participation factor X", "participation factor Y", "participation factor UD",
                                         "natural frequency", "natural period"};
    const std::size_t n = std::size_t(count);
    unshowable.reset();
    bool any = false;
    for (int b = 0; b < 5; ++b) {
        // Passing one column at a time makes the index found a mode index directly; adding 1 gives
        // the mode number.
        const std::optional<LeftOut> out =
            leave_out_unshowable(std::span<float>(data.data() + std::size_t(b) * n, n));
        if (!out) continue;
        any = true;
        // Only the first value found is noted, but the loop goes on so that the remaining columns
        // are treated too.
        if (!unshowable)
            unshowable = UnshowableValue{files.path(dyn::RESULT_OMEG_D), "mode " + std::to_string(out->index + 1),
                                         (selector == 0 ? PERIODS : BETAS)[b], double(out->value)};
    }
    // With nothing left out, the maxima from the reader still hold.
    if (!any) return;
    // The extremes of what is shown, as the reader takes them.
    const auto largest = [&](int b) {
        float e = 0.0f;
        for (std::size_t i = 0; i < n; ++i) e = std::max(e, std::abs(data[std::size_t(b) * n + i]));
        return e;
    };
    for (int b = 0; b < 3; ++b) max[b] = largest(b);
    if (selector != 0) {
        // In the participation table, max[3] is the largest over the three directions, max[4]
        // belongs to the frequency column and max[5] to the period column.
        max[3] = std::max({max[0], max[1], max[2], 0.0f});
        max[4] = largest(3);
        max[5] = largest(4);
    }
}

int CDynviewmode::LoadModeShape(const dyn::ResultCase& files, int node_count, int mode, int source, int output)
{
    // The shape goes into the same vector as the table, so loading one gives up the other.
    table_loaded = shape_loaded = false;
    count = 0;
    // Three components per node; a negative node count becomes 0 instead of a huge unsigned size.
    const std::size_t n = 3 * std::size_t(std::max(0, node_count));
    if (!obtain(data, n)) return MODE_NO_MEMORY;
    if (source == MODE_COMPLEX && !obtain(data2, n)) return MODE_NO_MEMORY;
    // After a shape, count is the number of values, three per node, and not a number of modes;
    // column must not be used then.
    count = int(n);
    selector = mode;
    // Starting from failure makes a source that matches no branch below end as not read.
    int status = 1;
    if (source == MODE_REAL) {
        dyn::READ_MODE_SHAPE(files, data, node_count, omega, mode, status);
    } else if (source == MODE_MID_ANALYSIS) {
        int mode_number = mode;
        std::string labels;
        dyn::READ_TRANS_EIGEN(files, status, 1, mode_number, output, omega, data, labels);
    } else if (source == MODE_COMPLEX) {
        dyn::READ_COMPLEX_MODE(files, status, mode, omega, damping, data, data2);
    }
    if (status != 0) return MODE_NOT_READ;
    // What the picture cannot show is left out, the first of it noted.
    unshowable.reset();
    const int kind = source == MODE_REAL ? dyn::RESULT_MODE_D : source == MODE_MID_ANALYSIS ? dyn::RESULT_T_EIGN
                                                                                             : dyn::RESULT_C_EIGN;
    const std::string record = "mode " + std::to_string(mode);
    // The index counts components, so index 7 belongs to node 7 / 3 + 1 = 3. A note from the first
    // vector is kept over one from the second.
    for (std::vector<float>* v : {&data, &data2})
        if (const std::optional<LeftOut> out = leave_out_unshowable(*v); out && !unshowable)
            unshowable = UnshowableValue{files.path(kind), record + ", node " + std::to_string(out->index / 3 + 1),
                                         "mode shape", double(out->value)};
    // A value that cannot be shown becomes 0, so the factor functions do not carry it into the
    // animation. For a real mode it is reported against RESULT_OMEG_D, otherwise against the
    // shape's own file.
    for (float* v : {&omega, &damping})
        if (!showable(*v)) {
            if (!unshowable)
                unshowable = UnshowableValue{files.path(source == MODE_REAL ? dyn::RESULT_OMEG_D : kind), record,
                                             v == &omega ? "circular frequency" : "damping factor", double(*v)};
            *v = 0.0f;
        }
    // Reached only when the reading and the clearing out are both done.
    shape_loaded = true;
    return MODE_LOADED;
}

// These three use the omega and damping left by LoadModeShape, so a shape has to be loaded first.
float CDynviewmode::SinFactor(float t, float a) const { return mode_sin_factor(omega, t, a); }
float CDynviewmode::DampedCosFactor(float t, float a) const { return mode_damped_cos_factor(omega, damping, t, a); }
float CDynviewmode::DampedSinFactor(float t, float a) const { return mode_damped_sin_factor(omega, damping, t, a); }

void CDynviewmode::SetGraphOptions(int x_axis, int direction, int user_max_on, float user_max)
{
    options = ParticipationOptions{x_axis, direction, user_max_on, user_max};
}

namespace {

// "  (stage 2)" after a table's caption or title; "" for an unknown stage.
std::string stage_suffix(int stage)
{
    return stage > 0 ? "  (stage " + std::to_string(stage) + ")" : std::string();
}

}  // namespace

std::string CDynviewmode::Caption() const
{
    if (selector == 0) return period_caption(max[1]) + stage_suffix(stage);
    const int d = options.direction;
    // Directions 1 to 3 show that axis's own maximum; 0 and values out of range show the one over
    // all three.
    return participation_caption(d == 0 ? max[3] : (d >= 1 && d <= 3 ? max[d - 1] : max[3])) + stage_suffix(stage);
}

std::vector<float> CDynviewmode::column(int k) const
{
    // Copies values k * n up to (k + 1) * n. This holds only while a table is loaded, which Draw
    // and PrintGraph check before they ask for the columns.
    const std::size_t n = std::size_t(count);
    return std::vector<float>(data.begin() + std::ptrdiff_t(k * n), data.begin() + std::ptrdiff_t((k + 1) * n));
}

PeriodTable CDynviewmode::period_table() const
{
    return PeriodTable{column(0), column(1), column(2), max[0], max[1], max[2]};
}

ParticipationTable CDynviewmode::participation_table() const
{
    ParticipationTable t;
    for (int k = 0; k < 3; ++k) {
        t.beta[k] = column(k);
        t.max_axis[k] = max[k];
    }
    // The columns after the three directions are frequency, then period, matching max[4] and
    // max[5].
    t.frequency = column(3);
    t.period = column(4);
    t.max_beta = max[3];
    t.max_frequency = max[4];
    t.max_period = max[5];
    return t;
}

int CDynviewmode::Draw(appkit::Canvas& c, int width, int height)
{
    DrawModeCaption(c, width, height, table_loaded ? Caption() : std::string());
    // Cleared before the check, so a call without a table does not leave the result of an earlier
    // drawing.
    drawn = 0;
    if (!table_loaded) return 0;
    if (selector == 0) drawn = DrawPeriodGraph(c, width, height, period_table(), geometry);
    else drawn = DrawParticipationGraph(c, width, height, participation_table(), options, geometry);
    return drawn;
}

int CDynviewmode::PrintGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    drawn = 0;
    if (!table_loaded) return 0;
    if (selector == 0) drawn = PrintPeriodGraph(c, page, frame, period_table(), geometry);
    else drawn = PrintParticipationGraph(c, page, frame, participation_table(), options, geometry);
    return drawn;
}

std::string CDynviewmode::PrintTitle() const
{
    static const char* const titles[3] = {"Participation factor illustrated by mode number",
                                          "Participation factor illustrated by frequency",
                                          "Participation factor illustrated by period"};
    if (selector == 0) return "Natural Period, Natural Frequency and Damping Factor of Structure" + stage_suffix(stage);
    // An x-axis choice outside 0 to 2 gives an empty title, without the stage.
    return options.x_axis >= 0 && options.x_axis <= 2 ? titles[options.x_axis] + stage_suffix(stage) : "";
}

}  // namespace dynview
