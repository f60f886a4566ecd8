// statsolve/app/logic/load_graphs.h, namespace statsolve::app
// The data of the two node graphs of a result window while a static
// analysis runs, as plain logic the painters read: the load-displacement
// graph (kind 0: the node's displacement in one direction against the load
// factors of the load cases S1 and S2) and the node displacement over the
// load steps (kind 1). Both grow by one point per chunk; a step of 0 or
// less (sent once after the preliminary run) starts them afresh. Every
// array is sized for the point capacity in use, so lowering the chunk
// length mid-run grows the arrays instead of writing past them.
// Window thread only.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace statsolve::app {

// The message of a graph whose arrays could not be had.
inline const char* graph_memory_text() { return "Sorry! Memory allocation failure."; }

// Whether the two graph commands act, and if not why. The graphs take
// their points from the displacements a structure window shows
// (`displacements_shown`), one a chunk from the run's first on: after the
// first chunk (`drawn_step` not 0) a new graph would miss the steps before
// it. A refusal is its heading, then on the next line what to do first,
// in Japanese and in English.
struct GraphRefusal {
    bool act = true;
    const char* heading = "";
    const char* japanese = "";
    const char* english = "";
};
GraphRefusal refuse_graph(bool displacements_shown, int drawn_step);

// The run's step bookkeeping the graphs follow.
struct GraphSteps {
    int total_load_steps = 0;   // TOTAL_LOAD_STEPS
    int output_interval = 1;
    int chunk_steps = 1;        // CHUNK_STEPS
};

// The load factors of S1 and S2 per drawn point. It outlives the graph
// objects: opening the load-displacement window again keeps its values.
struct LoadFactorSeries {
    std::vector<float> s1, s2;
    bool allocated() const { return !s1.empty(); }
};

// A node's displacement in direction 1 (x), 2 (y) or 3 (z) from the
// structure window's array (three values per node); 0 for a node or
// direction outside it.
float node_displacement(std::span<const float> displacements, int node, int direction);

// The load-displacement graph (kind 0).
class LoadDisplacementGraph {
public:
    // PrepareLoadDisplacement  A new curve of `points` + 10 zero values for
    // the node and direction, the maxima cleared; the load series is sized
    // (zeros) the first time only. Returns 0, or 1 when the arrays could not
    // be had (the graph is then empty).
    int Prepare(const GraphSteps& steps, float point_scale, int node, int direction, LoadFactorSeries& loads);

    // Step update of step s (DRAWN_STEP as a float): s <= 0 resets the
    // curve and series over the capacity (TOTAL_LOAD_STEPS - 1) t + 2,
    // t = output_interval / CHUNK_STEPS, and clears the maxima; then the
    // point i = s / CHUNK_STEPS + 0.5 (integer part) takes the node's
    // displacement (0 for s <= 0) and the load factors, the point count
    // becomes i + 1 and the maxima rise. Returns false when the arrays
    // could not grow (nothing stored).
    bool Step(float s, const GraphSteps& steps, std::span<const float> displacements, float s1, float s2,
              LoadFactorSeries& loads);

    int node() const { return node_; }
    int direction() const { return direction_; }
    int capacity() const { return capacity_; }
    int point_count() const { return count_; }
    float point_scale() const { return point_scale_; }
    float max_displacement() const { return max_disp_; }
    float max_load() const { return max_s1_ > max_s2_ ? max_s1_ : max_s2_; }
    float max_s1() const { return max_s1_; }
    float max_s2() const { return max_s2_; }
    std::span<const float> curve() const { return curve_; }
    // " Maximum Load:[%7.2f]  Maximum displacement:[%7.2f]cm "
    std::string caption() const;

private:
    bool grow(std::size_t size, LoadFactorSeries& loads);
    std::vector<float> curve_;
    int node_ = 0, direction_ = 0, capacity_ = 0, count_ = 0;
    float point_scale_ = 0.0f, max_disp_ = 0.0f, max_s1_ = 0.0f, max_s2_ = 0.0f;
};

// The node displacement over the load steps (kind 1).
class NodeStepGraph {
public:
    // A new curve of TOTAL_LOAD_STEPS + 1 zero values; 1 when it could not
    // be had.
    int Prepare(const GraphSteps& steps, int node, int direction);
    // Step s: s <= 0 clears the curve and the maximum, and sets the capacity
    // (TOTAL_LOAD_STEPS - 1) t + 1 and the horizontal range to it; then the
    // node's displacement is appended as the next point and the maximum
    // rises. Returns false when the curve could not grow (nothing stored).
    bool Step(float s, const GraphSteps& steps, std::span<const float> displacements);

    int node() const { return node_; }
    int direction() const { return direction_; }
    int capacity() const { return capacity_; }
    int range() const { return range_; }
    int point_count() const { return count_; }
    float maximum() const { return maximum_; }
    std::span<const float> curve() const { return curve_; }
    // "Load No.:[%6d]" of the integer part of s.
    static std::string step_text(float s);

private:
    std::vector<float> curve_;
    int node_ = 0, direction_ = 0, capacity_ = 0, range_ = 0, count_ = 0;
    float maximum_ = 0.0f;
};

// The value axis of the load-displacement graph: NICE_SCALE of the larger
// load maximum, and 1 with ticks of 0.2 when that top is below 1.
void load_axis_scale(float max_load, float& top, float& tick);
// Tick labels by the tick: below 0.1 "%3.2f", below 1 "%3.1f", below 100
// "%3.0f", else "%5.0f".
const char* tick_format(float tick);
// The step labels' interval of the node displacement graph for a range R:
// 1; 5 when 13 < R < 51; 10 when 50 < R < 100; 50 when 100 < R < 300; 100
// when R > 300.
int step_label_interval(int range);

}  // namespace statsolve::app
