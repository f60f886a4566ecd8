// waves/graph_scales.h, namespaces qg::app and rg
// The scale rules that the wave and spectrum graphs of several programs
// share: the largest value a wave graph's value axis is scaled to (the
// generator's rule, which Specan's wave panels follow), the steps of a time
// axis's ticks and labels, and the offset of a point on a logarithmic
// period axis (the reporter's rule, which Specan's spectrum panels
// follow). Each keeps the namespace of the program whose rule it is.
#pragma once

namespace qg::app {

// MAX_ABS_VALUE  The largest |values(1..n)|; 1 when n < 1 or it is 0.
void MAX_ABS_VALUE(const int& n, const float* values, float& result);

// The steps of the time axis of a wave graph, in seconds: a tick every
// `tick`, a label every `label` (a multiple of the tick), and a tick of the
// second colour every `mark` (ten ticks). A record of a minute takes a
// tick every second and a label every 5 s, one of 4 s a label every
// second; a longer one, or a narrower
// graph, the next steps of 1, 2, 5, 10, 20, 50, ... that keep the ticks
// apart and each label clear of the next by its own width.
struct TimeAxisSteps {
    int tick = 1, label = 5, mark = 10;
};

// TIME_AXIS_STEPS  For a record of `duration` s drawn `length` units long:
// the least tick step whose ticks stand at least `tick_room` units apart,
// and the least label step of 5, 10, 20, 50, 100, ... s that falls on a
// tick and whose labels, each `label_width` units wide, leave at least
// `label_gap` between them; for a record shorter than two such steps the
// least of 1, 2 s that does so, where one does. A duration or length that is not positive
// gives the record of a minute's steps.
TimeAxisSteps TIME_AXIS_STEPS(const float& duration, const float& length, const float& tick_room,
                              const float& label_width, const float& label_gap);

}  // namespace qg::app

namespace rg {

// LOG_SCALE_OFFSET  out = log10(x / (n + 1)) + 1.5.
void LOG_SCALE_OFFSET(float& out, const float& x, const int& n);

}  // namespace rg
