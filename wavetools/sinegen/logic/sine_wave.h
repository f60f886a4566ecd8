// wavetools/sinegen/logic/sine_wave.h, namespace sg
// The variable-period sine wave of Sinegen: a sine acceleration whose
// amplitude follows an amplitude function A(t) up to T1 and then stays at
// its last value, and whose period starts at T0 and grows by dT after a
// time interval or a number of cycles, until the record ends at T2. The
// wave is written as an earthquake wave file whose first line also carries
// the parameters and a log of the period changes.
#pragma once

#include <string>
#include <vector>

namespace sg {

// The dialog's fields (times in seconds, c in gal).
struct SineParameters {
    double c = 300.0;        // amplitude coefficient
    double T0 = 0.1;         // initial period
    double dt = 0.01;        // time step of the values
    std::string title;       // start of line 1 of the file (CP932)
    int type = 2;            // amplitude function 0..4: c, c e^t, c t, c t^2, c t^3
    double T1 = 4.0;         // end of the amplitude ramp
    double T2 = 40.0;        // length of the record
    double dT = 0.1;         // period increment
    double interval = 1.0;   // time interval of the period steps (mode 0)
    int cycles = 10;         // cycles per period step (mode 1)
    int mode = 0;            // 0 by time interval, 1 by number of cycles
};

// What a generation makes.
struct SineWave {
    int N = 0;                    // number of values
    std::vector<double> values;   // N accelerations [gal]
    int K = 0;                    // number of period segments
    std::vector<int> table;       // K cumulative step counts from the end of the ramp
    int M = 0;                    // whole cycles of T0 in one interval (mode 0)
    std::string period_log;       // " st(0)=0.100;  ss(1)=0.200; ..."
    std::string time_log;         // " st(0)=0.000;  tt(1)=5.010; ... st(k)=40.000; "
};

// Validation codes.
inline constexpr int SINE_BAD_AMPLITUDE = -10;
inline constexpr int SINE_BAD_TYPE = -12;
inline constexpr int SINE_BAD_PERIOD = -13;
inline constexpr int SINE_BAD_STEP = -14;   // the T1-T2 relation
inline constexpr int SINE_BAD_TIME = -15;   // dt not positive, T2 zero, or no values
// The period steps cannot hold a whole cycle (an interval shorter than T0,
// 0 cycles), or the segments end, or their period reaches zero, before the
// record does.
inline constexpr int SINE_BAD_STEPPING = -16;
// More values than any wave reader of the suite takes (T2 / dt above
// qg::WAVE_LONGEST of the wave library, the longest wave its readers take).
inline constexpr int SINE_TOO_MANY_VALUES = -17;
// A period T0 shorter than two time steps: the samples cannot hold the sine.
inline constexpr int SINE_PERIOD_BELOW_STEPS = -18;
// The period T0 + k dT reaches zero (dT < 0) before the record ends.
inline constexpr int SINE_PERIOD_VANISHES = -19;
// The largest |value| is beyond casehub::kMaxGroundPeak gal, a peak no
// earthquake record has.
inline constexpr int SINE_PEAK_BEYOND_RECORDS = -21;
inline constexpr int SINE_NO_STORAGE = -1;

// A(t) for the parameters' type and c; c for a type outside 0..4.
double AmplitudeFunction(const SineParameters& p, double t);

// The first failing test in the order amplitude, type, period, dt, T2,
// T1-T2, the count of values, T0 against dt, stepping, then what the wave
// itself shows (the segments, a period reaching zero, a value not finite,
// the peak); 0 when all pass. Every refusal of GenerateSineWave but a
// memory it cannot get is found here, before a file is asked for.
int ValidateInput(const SineParameters& p);

// The message of a code; empty for 0 and unknown codes (CP932).
std::string ErrorMessage(int code);

// Fills `wave` from the parameters; 0, or a code of ErrorMessage (the wave
// is then empty).
int GenerateSineWave(const SineParameters& p, SineWave& wave);

// The whole text of the file of a generated wave: line 1 the title, the
// parameters and the logs; line 2 N and dt; the values (2 on the first
// line, then 5 a line; no line end after a last line that is not full).
// Lines end with CR LF.
std::string SineWaveFileText(const SineParameters& p, const SineWave& wave);

// A real in the general format with 6 significant digits as the Japanese
// locale writes it: a comma every three digits of the integer part.
std::string general_grouped(double v);

// Generates the wave and writes the file `path` (CP932), replacing an
// earlier one whole or not at all. 0 written; else a code of ErrorMessage,
// SINE_FILE_OPEN when the file could not be written.
inline constexpr int SINE_FILE_OPEN = -20;
int WriteSineWaveFile(const SineParameters& p, const std::string& path, SineWave& wave);

}  // namespace sg
