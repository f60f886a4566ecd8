// casehub/dcalcl.h
// The damping control data ("damp", kind 13) and the calculation control
// data of a dynamic case ("dcalcl", kind 12): its
// time stage and integration, as every program derives them from the file.
// The dynamic solver computes in double precision, the display in single;
// the arithmetic is the same and takes the precision as its parameter.
//
// Items: R(1) t2, the duration of the dynamic stage [s]; R(2) dt [s];
// I(4) the integration method, whose beta is fixed by the method.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "casehub/input_values.h"

namespace casehub {

// The time step of a file whose R(2) is not positive [s].
inline constexpr float DEFAULT_TIME_STEP = 0.005f;

// NEWMARK_BETA  beta of an integration method: 1 0 (explicit), 2 1/4
// (average acceleration), 3 1/6 (linear acceleration), 4 0.3025; none for
// any other code, which no program may guess (a wrong beta runs a wrong
// integration).
std::optional<double> newmark_beta(int method);

// The most steps a run takes, (t1 + t2) / dt: a 300 s record, longer than
// any strong-motion record, at a tenth of the usual 0.01 s wave step is
// 300 000 steps. A time step that asks for more is a slip (the two reals
// swapped, a unit lost), and the run would fill the disk and size the load
// tables by it before anything else is checked.
inline constexpr double MAX_TIME_STEPS = 1.0e6;

// RUN_STEP_COUNT  The analysis steps of a run of t1 + t2 seconds at dt,
// the count every solver runs and every presenter plans its stored steps
// by. Step S takes the state from (S - 1) dt to S dt, so the last step
// reaches the run's end and the count is the number of whole steps in
// t1 + t2: the state at 0 is where the run starts, not a step of it. The
// three reals are the control data's, six significant decimals read into
// single precision: their rounding leaves a duration of exactly n steps up
// to a part in 10^5 off n (10 s at 0.001 s divides to 9999.9995, 49 steps
// of 2^-7 s written as 0.382812 to 48.99994), so a quotient that near a
// whole number counts as it, and any other is truncated: no step passes
// the end by more than the files can tell. 0 when the quotient is not a
// positive number, at most the largest 32-bit count.
std::int32_t run_step_count(double t1, double t2, double dt);

// Why a dcalcl stage is refused.
enum class DcalclFault {
    none,
    duration,   // t2 negative or not a number, or t2 / dt past a 32-bit count
    method,     // no beta for the method code
    time_step,  // (t1 + t2) / dt past MAX_TIME_STEPS, or t1 negative or not a number
};

template <class Real>
struct DcalclStage {
    Real t2 = 0;               // R(1)
    Real dt = 0;               // R(2), DEFAULT_TIME_STEP when not positive
    std::int32_t steps = 0;    // t2 / dt truncated
    int method = 0;            // I(4)
    Real beta = 0;
};

// dcalcl_stage  The stage of R(1), R(2) and I(4), in Real arithmetic, after
// a static stage of t1 seconds (R(2) of dcontl; 0 where there is none). The
// step count is checked first: a count that does not fit 32 bits is refused,
// never held at the largest one (the run would silently stop early); then
// the whole run's count against MAX_TIME_STEPS.
template <class Real>
DcalclFault dcalcl_stage(float t2, float dt, int method, DcalclStage<Real>& out, float t1 = 0.0f)
{
    DcalclStage<Real> s;
    s.t2 = static_cast<Real>(t2);
    s.dt = dt > 0.0f ? static_cast<Real>(dt) : static_cast<Real>(DEFAULT_TIME_STEP);
    const Real steps = s.t2 / s.dt;
    if (!(steps >= Real(0) && steps < static_cast<Real>(2147483647.0))) return DcalclFault::duration;
    const Real run_steps = (static_cast<Real>(t1) + s.t2) / s.dt;
    if (!(t1 >= 0.0f) || !(run_steps <= static_cast<Real>(MAX_TIME_STEPS))) return DcalclFault::time_step;
    const std::optional<double> beta = newmark_beta(method);
    if (!beta) return DcalclFault::method;
    s.steps = static_cast<std::int32_t>(steps);
    s.method = method;
    s.beta = static_cast<Real>(*beta);
    out = s;
    return DcalclFault::none;
}

// Every item of the calculation control data.
template <class Real>
struct Dcalcl : DcalclStage<Real> {
    std::array<int, 3> ground{};     // I(1..3), 0 where the wave kind 57..59 is not read
    std::array<Real, 3> factors{};   // R(3..5), the waves' scale (maximum accelerations)
    Real gumma = 0;                  // R(6)
    Real eps_v = 0;                  // R(7)
    int iroop = 0;                   // I(5)
    int member_mass = 0;             // I(6)
    int it_analys = 0;               // I(7)
    std::array<Real, 4> filter{};    // R(8..11)
    Real an_kakudo = 0;              // R(12)
};

// DCALCL_ITEMS  The items of I[0..7] and R[0..12] (slot 0 the counts, the
// control-data image), the stage checked by dcalcl_stage after a static
// stage of t1 seconds; `out` unchanged on a fault. wave_input: flag A of the
// wave kinds xeathf, yeathf, zeathf.
template <class Real>
DcalclFault dcalcl_items(std::span<const std::int32_t, 8> I, std::span<const float, 13> R,
                         const std::array<int, 3>& wave_input, Dcalcl<Real>& out, float t1 = 0.0f)
{
    Dcalcl<Real> d;
    const DcalclFault fault = dcalcl_stage(R[1], R[2], I[4], static_cast<DcalclStage<Real>&>(d), t1);
    if (fault != DcalclFault::none) return fault;
    for (std::size_t k = 0; k < 3; ++k) {
        d.ground[k] = wave_input[k] == 1 ? I[k + 1] : 0;
        d.factors[k] = static_cast<Real>(R[k + 3]);
    }
    d.gumma = static_cast<Real>(R[6]);
    d.eps_v = static_cast<Real>(R[7]);
    d.iroop = I[5];
    d.member_mass = I[6];
    d.it_analys = I[7];
    for (std::size_t k = 0; k < 4; ++k) d.filter[k] = static_cast<Real>(R[k + 8]);
    d.an_kakudo = static_cast<Real>(R[12]);
    out = d;
    return DcalclFault::none;
}

// GROUND_PEAK_REFUSAL  The first direction (1 to 3) whose wave is read
// (ground(d) not 0) and whose peak R(2 + d) is beyond kMaxGroundPeak gal
// (casehub/input_values.h), 0 when none is; `what` then says where it
// stands in the file (its record for a file of NI integers, its place and
// the value), for the reader's refusal.
template <class Real>
int GROUND_PEAK_REFUSAL(const Dcalcl<Real>& d, std::int32_t NI, std::string& what)
{
    for (std::size_t k = 0; k < 3; ++k) {
        const double peak = static_cast<double>(d.factors[k]);
        if (d.ground[k] == 0 || std::abs(peak) <= kMaxGroundPeak) continue;
        const int place = static_cast<int>(k) + 3;   // R(3..5), five reals a record after the integers'
        const int record = 2 + (NI > 0 ? (NI + 9) / 10 : 0) + (place - 1) / 5;
        char text[200];
        std::snprintf(text, sizeof text,
                      "record %d: the peak ground acceleration of direction %d (real %d), %.4E gal, is beyond %.0E gal",
                      record, static_cast<int>(k) + 1, place, peak, kMaxGroundPeak);
        what = text;
        return static_cast<int>(k) + 1;
    }
    return 0;
}

// The damping of a dynamic case, as the control data gives it.
inline constexpr int DAMP_RATIOS = 5;   // ratios per set the file holds
struct Damp {
    int type = 0;    // I(2): 1 mass, 2 stiffness, 3 Rayleigh, 4 table
    int mode1 = 1;   // I(4), 1 when below 1
    int mode2 = 2;   // I(5), 2 when below 1
    // Ratios per set: 1 (types 1, 2), 2 (type 3), I(3) or 2 when below 1
    // (type 4); 0 for any other type, which gives no ratios.
    int count = 0;
    // first(j) = R(j), second(j) = R(j + 5) for j <= count (types 1 and 2
    // take R(1) and R(6) only); 0 beyond.
    std::array<double, DAMP_RATIOS> first{}, second{};
};

// DAMP_ITEMS  The damping of I[0..5] and R[0..10]. False, `out` unchanged,
// for a type-4 count above DAMP_RATIOS: the second set starts at R(6), so a
// longer first set would take its last ratios from the second's place.
bool damp_items(std::span<const std::int32_t, 6> I, std::span<const float, 11> R, Damp& out);

}  // namespace casehub
