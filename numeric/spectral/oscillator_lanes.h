// numeric/spectral/oscillator_lanes.h, namespace num
// Lanes for stepping several single-degree-of-freedom oscillators through a
// record at once. One oscillator's step depends on its previous step, so a
// loop over one oscillator waits on each result; stepping several side by
// side keeps the processor busy. Each lane does the operations of the
// one-oscillator loop in the same order, so each lane's values are that
// loop's to the last bit. Four single-precision values to a vector, the
// width every x86-64 processor has.
#pragma once

#include <cstdint>

namespace num {

using FloatLanes = float __attribute__((vector_size(16)));
using IntLanes = std::int32_t __attribute__((vector_size(16)));
inline constexpr int FLOAT_LANES = 4;

// |v| in each lane, as std::fabs: the sign bit cleared.
inline FloatLanes lanes_abs(FloatLanes v)
{
    return FloatLanes(IntLanes(v) & std::int32_t(0x7fffffff));
}

// std::max(p, q) in each lane: q where p < q, else p (p kept beside a NaN q).
inline FloatLanes lanes_max(FloatLanes p, FloatLanes q)
{
    return p < q ? q : p;
}

}  // namespace num
