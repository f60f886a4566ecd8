// casehub/input_values.h, namespace casehub
// What every reader of model data refuses in the numbers it reads, whichever
// program it serves: a real that is not finite (NaN or an infinity typed or
// read from an overflowing exponent), and magnitudes no structure has.
#pragma once

#include <cmath>
#include <iterator>
#include <type_traits>

namespace casehub {

// A node coordinate beyond 10 000 km [cm], and a stiffness, modulus or
// strength of an element beyond 1e20 in the file's units: values past them
// are typing slips that would swamp the matrices.
inline constexpr double kMaxCoordinate = 1e9;
inline constexpr double kMaxElementValue = 1e20;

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

// Back to the end of record `record` of `unit` (rewound and read again),
// after a pass that counted the records or values beyond it before
// anything was sized for a count. Throws recio::Error naming the file when
// the records read before are no longer there.
void back_to_record(int unit, long record);

}  // namespace casehub
