// casehub/input_values.h, namespace casehub
// What every reader of model data refuses in the numbers it reads, whichever
// program it serves: a real that is not finite (NaN or an infinity typed or
// read from an overflowing exponent), and magnitudes no structure has.
#pragma once

#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>

namespace casehub {

// A node coordinate beyond 10 000 km [cm], and a stiffness, modulus or
// strength of an element beyond 1e20 in the file's units: values past them
// are typing slips that would swamp the matrices.
inline constexpr double kMaxCoordinate = 1e9;
inline constexpr double kMaxElementValue = 1e20;

// A force, a weight or a plastic capacity (a force or a moment) that is not
// 0 lies between these in the file's units (kN, tf or N; cm): below 1e-9 it
// is a slip for 0 (a steel wire of a tenth of a millimetre yields at some
// 2e-3 kN and bends plastically at some 4e-6 kN cm), and its quotients
// would pass every range a result file holds; beyond 1e15 it is none a
// structure carries (the heaviest building weighs some 1e7 kN, 1e10 N).
// A capacity of 0 takes no part in the ratios, a load of 0 acts nowhere.
inline constexpr double kMinForce = 1e-9;
inline constexpr double kMaxForce = 1e15;
// The peak ground acceleration a wave is scaled to [cm/s², gal]: the
// largest ever recorded is some 4,000 gal; beyond 1e5 (a hundred times
// gravity) the value is a slip (a unit lost, digits repeated).
inline constexpr double kMaxGroundPeak = 1e5;

// Whether a load, weight or capacity lies in those bounds (0 does).
inline bool force_in_bounds(double v)
{
    return v == 0.0 || (std::abs(v) >= kMinForce && std::abs(v) <= kMaxForce);
}

// True when every real of the item (a value, or an array or container of
// values) is finite; integers and text are always.
template <class T> bool finite_item(const T& v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(v);
    } else if constexpr (requires { std::begin(v); std::end(v); }) {
        for (const auto& x : v)
            if (!finite_item(x)) return false;
        return true;
    } else {
        return true;
    }
}

template <class... T> bool all_finite(const T&... items)
{
    return (finite_item(items) && ...);
}

// Logs that the last record read on `unit` holds a real that is not finite,
// naming the file and the record: " エラー：有限でない実数：<file> レコード：<n>".
void log_non_finite(int unit);

// Logs that the last record read on `unit` holds a value outside the
// bounds of its kind, naming the file, the record and the value:
// " エラー：<what>：<file> レコード：<n> 値：<value>".
void log_out_of_bounds(int unit, const std::string& what, double value);

// The text of log_out_of_bounds for a force, weight or capacity of `v`:
// below kMinForce or beyond kMaxForce.
const char* force_bound_text(double v);

// Back to the end of record `record` of `unit` (rewound and read again),
// after a pass that counted the records or values beyond it before
// anything was sized for a count. Throws recio::Error naming the file when
// the records read before are no longer there.
void back_to_record(int unit, long record);

}  // namespace casehub
