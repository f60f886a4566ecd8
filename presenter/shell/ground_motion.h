// presenter/shell/ground_motion.h, namespace dynview
// The ground's own displacement, rebuilt from the input earthquake waves,
// for the absolute displacements the presenter shows beside the relative
// ones the solver stores, and for a wave window's displacement history; and
// the beam shape functions that draw a deflected member between its ends.
//
// A wave becomes a displacement in the frequency domain: transformed,
// passed twice through a low-cut filter and divided twice by iω, transformed
// back. Filter D(f) = s((1 − r²) − 2ihr), r = fc/f, s = √((x/f)² + 1), with
// h = 0.552, fc = 0.1666667 Hz and the low-cut frequency x [Hz] of the view.
// The back transform is scaled by 1/(L·Δt), so that a sine acceleration
// a·sin ωt well above the corner becomes the displacement −a/ω²·sin ωt.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace dyn::disp { struct DisplayCase; }

namespace dynview {

inline constexpr float FILTER_DAMPING = 0.552f;
inline constexpr float FILTER_CORNER = 0.1666667f;   // Hz

// GROUND_DISPLACEMENT  One direction.
// dt       in   the wave's time step [s].
// n        in   values of the wave used (the first n; zeros up to L).
// L        in   transform length, a power of two (FFT_LENGTH of n).
// wave     in   at least n values (a wave peaking at 1.0, or any unit).
// ground   out  L values: value i (from 1) the displacement at i·dt, in the
//               wave's unit times s².
// low_cut  in   x [Hz].
void GROUND_DISPLACEMENT(const float& dt, const int& n, const int& L, std::span<const float> wave,
                         std::span<float> ground, const float& low_cut);

// WAVE_TO_DISPLACEMENT  Replaces values s + 1 .. n of a wave (1-based) in
// place by their displacement history times scale and returns its largest
// absolute value (0.0 when n is not above s). status out 0.
void WAVE_TO_DISPLACEMENT(int& status, std::span<float> wave, const float& dt, const int& n, const int& s,
                          const float& scale, float& largest, const float& low_cut);

// One direction's input wave as the view read it (values peaking at 1.0).
struct GroundWave {
    std::span<const float> values;
    float dt = 0.0f;
    bool in_use = false;
};

// LOAD_GROUND_WAVES  Reads the waves the calculation control switches on
// (X, Y, up-down; kinds 57 to 59), each scaled to a peak of 1, into store
// and points waves at them. A wave that cannot be read is not in use.
// status out 0 when the last wave attempted was read, 1 otherwise (also
// when none is switched on).
void LOAD_GROUND_WAVES(const dyn::disp::DisplayCase& c, const std::array<int, 3>& switches,
                       std::array<std::vector<float>, 3>& store, std::array<GroundWave, 3>& waves, int& status);

// ABSOLUTE_DISPLACEMENT_HISTORY  absolute = relative plus the ground
// displacement, both [steps][nodes][3] from index 0.
// time_step        in  time between two of the steps [s] (the stored steps'
//                      interval for the result files' steps).
// first_step       in  the first step the ground moves in; steps before it
//                      are copied unchanged.
// max_acc          in  per direction, the factor of its normalised wave.
// waves            in  per direction (X, Y, up-down).
// low_cut          in  x [Hz].
// incidence_degrees in the horizontal incidence angle [degrees]; when not 0
//                      the horizontal waves are turned by it
//                      (X' = cos·X − sin·Y, Y' = sin·X + cos·Y).
// For a result time t after the first step, direction j's displacement is
// interpolated linearly in its ground displacement (0 at time 0), held at the
// last value beyond it, and multiplied by max_acc[j].
// Arrays shorter than step_count steps are filled as far as they reach.
void ABSOLUTE_DISPLACEMENT_HISTORY(std::span<const float> relative, std::span<float> absolute,
                                   const float& time_step, const int& node_count, const int& step_count,
                                   const int& first_step, const std::array<float, 3>& max_acc,
                                   const std::array<GroundWave, 3>& waves, const float& low_cut,
                                   const float& incidence_degrees);

// TRIM_TEXT  Puts a NUL after the last non-blank byte of a blank-padded
// text of `length` bytes when there is room for it.
void TRIM_TEXT(std::string& text, const int& length);

}  // namespace dynview
