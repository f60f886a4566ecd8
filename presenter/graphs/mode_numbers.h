// presenter/graphs/mode_numbers.h, namespace dynview
// The numbers of the mode window: the time factors that animate a mode
// shape, and the axes of the mode graphs (the mode-number axis and the
// vertical axis of the period and participation graphs).
#pragma once

namespace dynview {

// Time factors of a mode of circular frequency omega (rad/s) and damping
// ratio h at time t (s) for the display amplitude a, in single precision
// with omega t formed first:
//   sin      a sin(omega t)                    (real shapes)
//   damped   e^(-h omega t) a cos(omega t), e^(-h omega t) a sin(omega t)
//            (the two parts of a complex mode)
float mode_sin_factor(float omega, float t, float a);
float mode_damped_cos_factor(float omega, float h, float t, float a);
float mode_damped_sin_factor(float omega, float h, float t, float a);

// The mode-number axis of n modes: a tick and label at every `every`-th
// mode up to `last`; the label format "%3d" from 50 modes, else "%2d".
struct ModeAxisTicks {
    int every = 0;
    int last = 0;
    const char* format = "%2d";
};
ModeAxisTicks mode_axis_ticks(int n);

// The vertical axis of the period graph and the participation graphs from
// their largest value V: maximum M and step S by the window's own table
// (0.1 / 0.02 below 0.1 up to 5 / 1 at 5; V itself with step 1 above 5).
// The bounds 0.1, 0.2 and 0.3 compare V widened to double precision, so a
// stored single-precision 0.1 counts as not below 0.1.
struct ModeAxis { float top; float step; };
ModeAxis mode_value_axis(float v);

// Ticks of that axis: int(M / S + 1) on screen and on the printed
// participation graphs (one past the axis top), int(M / S + 0.5) on the
// printed period graph.
int mode_value_ticks(const ModeAxis& axis, bool printed_period_graph);

// The label format of a tick of step S: "%3.2f" below 0.1, else "%3.1f".
const char* mode_value_format(float step);

}  // namespace dynview
