// platform/sys/prefetch.h
// The loops over a model's members at every step read a record of a few
// hundred bytes per member from several arrays at once. On a large model
// the step's sweep of the factor has pushed those arrays out of the caches,
// and the core's own prefetchers do not follow strides that long through
// so many arrays: every member waits on memory. A loop asks for the
// records of a member a few ahead while it works on the current one.
#pragma once

#include <cstddef>

namespace sys {

// The bytes of one cache line, the unit a prefetch brings in.
inline constexpr std::size_t CACHE_LINE_BYTES = 64;

// Asks for every cache line of `count` objects from `first` to be brought
// into the caches for reading. Only a hint: it changes no value and
// faults on no address.
template <class T> inline void prefetch_objects(const T* first, std::size_t count = 1)
{
    const char* begin = reinterpret_cast<const char*>(first);
    const std::size_t bytes = count * sizeof(T);
    for (std::size_t at = 0; at < bytes; at += CACHE_LINE_BYTES) __builtin_prefetch(begin + at);
}

}  // namespace sys
