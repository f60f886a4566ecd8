// modelwork/store/record_read.h, namespace mw
// A read of the record I/O layer that takes temporaries too, so that the
// fixed-size fields of a record are read through spans made on the spot:
// read_fields(unit, "*", number, std::span<float>(node.local_axis)).
#pragma once

#include <string_view>

#include "platform/recio/recio.h"

namespace mw {

template <class... T> void read_fields(int unit, std::string_view fmt, T&&... items)
{
    recio::read(unit, fmt, items...);
}

}  // namespace mw
