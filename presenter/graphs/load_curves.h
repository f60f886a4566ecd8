// presenter/graphs/load_curves.h, namespace dynview
// The first-stage load programme of the static-load window: the load
// factors of the files D1, D2 and D3 sampled at the display step, the
// factor at a time for the step marker, and the factor axis of the graph.
#pragma once

#include <span>

namespace dynview {

// The programme as the dynamic control data hold it: the first-stage
// duration and, per load file, ten break points (time in s, load factor,
// form: 1 a straight line to the point, any other value the sine
// transition). Rows after the last point hold 0.
struct LoadProgramme {
    float first_stage = 0.0f;          // Ts, s
    float times[3][10] = {};
    float factors[3][10] = {};
    int forms[3][10] = {};
};

// BUILD_LOAD_CURVES  Samples the three curves, sample i at time i * dt,
// curve c in samples[c n .. c n + n - 1]; the last sample repeats the one
// before it (the graph draws it at the end time, so the factor reached at
// the end of the first stage runs on).
//
// samples       out  at least 3 n reals; all set to 0 first.
// n             in   samples per curve; below 3 the curves stay 0.
// ts, dt        in   first-stage duration and sample step, s; a step of 0
//                    or less leaves the curves 0.
// overall_max   out  the largest of the three curve maxima.
// curve_max     out  S1, S2, S3: largest absolute sample of each curve.
// A segment holds int((te - t0) / dt + 0.5) samples, te the break time cut
// at Ts; rounding may ask for more samples than the curve has, and those
// past its end are not written.
void BUILD_LOAD_CURVES(std::span<float> samples, const int& n, const float& ts, const float& dt,
                       float& overall_max, float curve_max[3], const LoadProgramme& programme);

// The sample count the static-load command asks for: int((Ts / dt + 2) * 3)
// reals, n = a third of it. A step of 0 or less, or a count an int cannot
// hold, gives 0 (the window is refused).
int load_sample_total(float ts, float dt);

// The D1 factor at a time: sample int(t / dt), held at sample 0 before the
// start and at sample n - 1 from there on; 0 without samples or step.
float load_factor_at(std::span<const float> d1, int n, float dt, float t);

// The factor axis runs from -top to top with ticks every `step`. The screen
// compares with greater-than, the print with greater-or-equal, so at 1, 1.5
// and 2 the printed axis is one row higher.
struct FactorAxis { float top; float step; };
FactorAxis load_factor_axis(float maximum, bool print);

}  // namespace dynview
