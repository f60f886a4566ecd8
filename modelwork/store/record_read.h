// modelwork/store/record_read.h, namespace mw
// A read of the record I/O layer that takes temporaries too, so that the
// fixed-size fields of a record are read through spans made on the spot:
// read_fields(unit, "*", number, std::span<float>(node.local_axis)).
//
// A real of the record that is not finite (a "nan", an "inf", an exponent
// past the floats) is no datum: the read throws recio::Error naming the
// file, the record and the item, as a malformed value does, so that no
// NaN or infinity enters the store and is written back.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "casehub/input_values.h"
#include "platform/recio/recio.h"

namespace mw {

namespace detail {

// The 1-based place among the record's values of the first real of `item`
// that is not finite, counting from `first`; 0 when all are.
template <class T> std::size_t non_finite_place(const T& item, std::size_t& first)
{
    if constexpr (std::is_floating_point_v<std::remove_cvref_t<T>>) {
        ++first;
        return std::isfinite(item) ? 0 : first;
    } else if constexpr (requires { item.begin(); item.end(); } && !std::is_same_v<std::remove_cvref_t<T>, std::string>) {
        for (const auto& x : item)
            if (const std::size_t at = non_finite_place(x, first)) return at;
        return 0;
    } else {
        ++first;
        return 0;
    }
}

}  // namespace detail

template <class... T> void read_fields(int unit, std::string_view fmt, T&&... items)
{
    recio::read(unit, fmt, items...);
    if (casehub::all_finite(items...)) return;
    std::size_t place = 0, found = 0;
    ((found = found ? found : detail::non_finite_place(items, place)), ...);
    throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit),
                       "a finite number as value " + std::to_string(found) + " of the record");
}

}  // namespace mw
