// display/result_values.h, namespace dyn::disp
// The values of the result files that no picture, graph, table or export of
// the suite can show: a number that is not finite, or one of a magnitude no
// result reaches (1e20 and more in the files' units: cm, kN, s). The
// programs that show results leave such a value out, with a notice that
// names it; the presenters and the reporter keep this one rule.
#pragma once

#include <span>

namespace dyn::disp {

inline constexpr double UNSHOWABLE_MAGNITUDE = 1.0e20;

// The rule for a 4-byte real: its magnitude widened lies below 1e20
// exactly when it lies below the float nearest 1e20, which lies above
// 1e20 (no float lies between them). Infinities and NaNs fail the test. A
// reader that tests the values as it copies them tests them against this.
inline constexpr float UNSHOWABLE_FLOAT = static_cast<float>(UNSHOWABLE_MAGNITUDE);
static_assert(static_cast<double>(UNSHOWABLE_FLOAT) > UNSHOWABLE_MAGNITUDE);

// Whether the pictures can show v.
bool showable(double v);

// Whether the pictures can show every value of the block (the rule above,
// for each 4-byte real widened): one pass over it without a branch per
// value, for the loaders, which take their slow path only when it says no.
bool all_showable(std::span<const float> values);

}  // namespace dyn::disp
