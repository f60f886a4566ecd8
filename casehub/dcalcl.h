// casehub/dcalcl.h
// The calculation control data of a dynamic case ("dcalcl", kind 12): its
// time stage and integration, as every program derives them from the file.
// The dynamic solver computes in double precision, the display in single;
// the arithmetic is the same and takes the precision as its parameter.
//
// Items: R(1) t2, the duration of the dynamic stage [s]; R(2) dt [s];
// I(4) the integration method, whose beta is fixed by the method.
#pragma once

#include <cstdint>
#include <optional>

namespace casehub {

// The time step of a file whose R(2) is not positive [s].
inline constexpr float DEFAULT_TIME_STEP = 0.005f;

// NEWMARK_BETA  beta of an integration method: 1 0 (explicit), 2 1/4
// (average acceleration), 3 1/6 (linear acceleration), 4 0.3025; none for
// any other code, which no program may guess (a wrong beta runs a wrong
// integration).
std::optional<double> newmark_beta(int method);

// Why a dcalcl stage is refused.
enum class DcalclFault {
    none,
    duration,   // t2 negative or not a number, or t2 / dt past a 32-bit count
    method,     // no beta for the method code
};

template <class Real>
struct DcalclStage {
    Real t2 = 0;               // R(1)
    Real dt = 0;               // R(2), DEFAULT_TIME_STEP when not positive
    std::int32_t steps = 0;    // t2 / dt truncated
    int method = 0;            // I(4)
    Real beta = 0;
};

// dcalcl_stage  The stage of R(1), R(2) and I(4), in Real arithmetic. The
// step count is checked first: a count that does not fit 32 bits is refused,
// never held at the largest one (the run would silently stop early).
template <class Real>
DcalclFault dcalcl_stage(float t2, float dt, int method, DcalclStage<Real>& out)
{
    DcalclStage<Real> s;
    s.t2 = static_cast<Real>(t2);
    s.dt = dt > 0.0f ? static_cast<Real>(dt) : static_cast<Real>(DEFAULT_TIME_STEP);
    const Real steps = s.t2 / s.dt;
    if (!(steps >= Real(0) && steps < static_cast<Real>(2147483647.0))) return DcalclFault::duration;
    const std::optional<double> beta = newmark_beta(method);
    if (!beta) return DcalclFault::method;
    s.steps = static_cast<std::int32_t>(steps);
    s.method = method;
    s.beta = static_cast<Real>(*beta);
    out = s;
    return DcalclFault::none;
}

}  // namespace casehub
