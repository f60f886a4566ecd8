/*
 * Collects the points of the two node graphs and works out the axis scales and label steps their
 * painters use. Prepare comes first and records the node and direction; Step then reads that
 * node's value from the displacement array and stores it in the curve. A step of 0 or less starts
 * the curve over with a capacity taken from the current step counts. The load factors live in a
 * series the caller owns, so they outlast a graph.
 */
#include "statsolve/app/logic/load_graphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "display/graph_scale.h"

namespace statsolve::app {

namespace {

// Point capacity (TOTAL_LOAD_STEPS - 1) t + extra, t = output_interval /
// CHUNK_STEPS in single precision, the sum truncated; never below `extra`.
int capacity_in_use(const GraphSteps& steps, int extra)
{
    // Divided as floats to keep the fraction: 101 total steps, interval 5, chunk 10 and extra 2
    // give t = 0.5 and a capacity of 52.
    const float t = static_cast<float>(std::max(steps.output_interval, 1)) /
                    static_cast<float>(std::max(steps.chunk_steps, 1));
    const float c = static_cast<float>(steps.total_load_steps - 1) * t + static_cast<float>(extra);
    return std::max(static_cast<int>(c), extra);
}

// Runs f and turns the two exceptions a growing vector can raise, out of memory and beyond its
// maximum length, into false; others pass through.
template <class F>
bool guarded(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

}  // namespace

GraphRefusal refuse_graph(bool displacements_shown, int drawn_step)
{
    const char* const heading = "Sorry! Now system cannot excute this option. ";
    if (!displacements_shown)
        return {false, heading, "グラフは解析画面の変位から描きます。先に「解析画面」を開いてください。",
                "The graph is drawn from the displacements a Structure Window shows: open a Structure Window first."};
    if (drawn_step != 0)
        return {false, heading, "グラフは解析の最初のステップから点を集めます。「静的解析開始」の前に開いてください。",
                "The graph collects its points from the first step of the run: open it before Start Static "
                "Analysis."};
    return {};
}

float node_displacement(std::span<const float> displacements, int node, int direction)
{
    // Checked before the unsigned index is formed, where node 0 would wrap to a huge value. Node
    // 3, direction 2 gives index 3 * 2 + 1 = 7.
    if (node < 1 || direction < 1 || direction > 3) return 0.0f;
    const std::size_t k = 3 * static_cast<std::size_t>(node - 1) + static_cast<std::size_t>(direction - 1);
    return k < displacements.size() ? displacements[k] : 0.0f;
}

int LoadDisplacementGraph::Prepare(const GraphSteps& steps, float point_scale, int node, int direction,
                                   LoadFactorSeries& loads)
{
    const int n = std::max(steps.total_load_steps, 0);
    curve_.clear();
    // Cleared before allocating, so a failure leaves capacity 0, at which the painter stops after
    // the caption.
    capacity_ = count_ = 0;
    max_disp_ = max_s1_ = max_s2_ = 0.0f;
    node_ = node;
    direction_ = direction;
    point_scale_ = point_scale;
    const bool ok = guarded([&] {
        curve_.assign(static_cast<std::size_t>(n) + 10, 0.0f);
        // Values from an earlier graph stay; Step lengthens the series if this run needs more.
        if (!loads.allocated()) {
            loads.s1.assign(static_cast<std::size_t>(n) + 10, 0.0f);
            loads.s2.assign(static_cast<std::size_t>(n) + 10, 0.0f);
        }
    });
    if (!ok) {
        curve_.clear();
        return 1;
    }
    capacity_ = n;
    return 0;
}

// Only lengthens, so a vector may be longer than the capacity; new places are zero.
bool LoadDisplacementGraph::grow(std::size_t size, LoadFactorSeries& loads)
{
    return guarded([&] {
        if (curve_.size() < size) curve_.resize(size, 0.0f);
        if (loads.s1.size() < size) loads.s1.resize(size, 0.0f);
        if (loads.s2.size() < size) loads.s2.resize(size, 0.0f);
    });
}

bool LoadDisplacementGraph::Step(float s, const GraphSteps& steps, std::span<const float> displacements, float s1,
                                 float s2, LoadFactorSeries& loads)
{
    if (s <= 0.0f) {
        const int capacity = capacity_in_use(steps, 2);
        if (!grow(static_cast<std::size_t>(capacity), loads)) return false;
        std::fill(curve_.begin(), curve_.end(), 0.0f);
        std::fill(loads.s1.begin(), loads.s1.end(), 0.0f);
        std::fill(loads.s2.begin(), loads.s2.end(), 0.0f);
        capacity_ = capacity;
        count_ = 0;
        max_disp_ = max_s1_ = max_s2_ = 0.0f;
    }
    const float d = s <= 0.0f ? 0.0f : node_displacement(displacements, node_, direction_);
    // Rounds to the nearest chunk: with chunk 10, s = 24 gives 2 and s = 25 gives 3. The outer max
    // puts a negative s at point 0.
    const int i = std::max(static_cast<int>(s / static_cast<float>(std::max(steps.chunk_steps, 1)) + 0.5f), 0);
    // A point past the capacity (the chunk lowered mid-run) widens it.
    if (i + 1 > capacity_) {
        if (!grow(static_cast<std::size_t>(i) + 1, loads)) return false;
        capacity_ = i + 1;
    }
    // The series may come from an earlier graph with fewer steps, so all three vectors are brought
    // up to the capacity before the writes at i.
    if (!grow(static_cast<std::size_t>(capacity_), loads)) return false;
    count_ = i + 1;
    max_disp_ = std::max(max_disp_, std::fabs(d));
    max_s1_ = std::max(max_s1_, std::fabs(s1));
    max_s2_ = std::max(max_s2_, std::fabs(s2));
    curve_[static_cast<std::size_t>(i)] = d;
    loads.s1[static_cast<std::size_t>(i)] = s1;
    loads.s2[static_cast<std::size_t>(i)] = s2;
    return true;
}

std::string LoadDisplacementGraph::caption() const
{
    char text[96];
    std::snprintf(text, sizeof text, " Maximum Load:[%7.2f]  Maximum displacement:[%7.2f]cm ",
                  static_cast<double>(max_load()), static_cast<double>(max_disp_));
    return text;
}

int NodeStepGraph::Prepare(const GraphSteps& steps, int node, int direction)
{
    const int n = std::max(steps.total_load_steps, 0);
    node_ = node;
    direction_ = direction;
    capacity_ = range_ = count_ = 0;
    maximum_ = 0.0f;
    curve_.clear();
    if (!guarded([&] { curve_.assign(static_cast<std::size_t>(n) + 1, 0.0f); })) return 1;
    capacity_ = range_ = n + 1;
    return 0;
}

bool NodeStepGraph::Step(float s, const GraphSteps& steps, std::span<const float> displacements)
{
    if (s <= 0.0f) {
        std::fill(curve_.begin(), curve_.end(), 0.0f);
        maximum_ = 0.0f;
        count_ = 0;
        capacity_ = range_ = capacity_in_use(steps, 1);
    }
    // The point index counts calls and is not derived from s, so the curve can outgrow the
    // capacity; capacity_ and range_ then stay as they are.
    const std::size_t need = std::max(static_cast<std::size_t>(count_) + 1, static_cast<std::size_t>(capacity_));
    if (curve_.size() < need && !guarded([&] { curve_.resize(need, 0.0f); })) return false;
    const float d = node_displacement(displacements, node_, direction_);
    curve_[static_cast<std::size_t>(count_)] = d;
    ++count_;
    maximum_ = std::max(maximum_, std::fabs(d));
    return true;
}

std::string NodeStepGraph::step_text(float s)
{
    char text[32];
    std::snprintf(text, sizeof text, "Load No.:[%6d]", static_cast<int>(s));
    return text;
}

void load_axis_scale(float max_load, float& top, float& tick)
{
    dyn::disp::NICE_SCALE(max_load, top, tick);
    // The painter divides by top unchecked; this floor rules out a zero there and gives five
    // ticks.
    if (top < 1.0f) {
        top = 1.0f;
        tick = 0.2f;
    }
}

const char* tick_format(float tick)
{
    if (tick < 0.1f) return "%3.2f";
    if (tick < 1.0f) return "%3.1f";
    if (tick < 100.0f) return "%3.0f";
    return "%5.0f";
}

// The painter draws range / interval labels: a range of 40 gives interval 5 and 8 labels.
int step_label_interval(int range)
{
    int interval = 1;
    if (range > 13 && range < 51) interval = 5;
    if (range > 50 && range < 100) interval = 10;
    if (range > 100 && range < 300) interval = 50;
    if (range > 300) interval = 100;
    return interval;
}

}  // namespace statsolve::app
