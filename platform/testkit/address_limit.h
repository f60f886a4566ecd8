// platform/testkit/address_limit.h, namespace testkit
// Memory that cannot be had, for the tests of what a run does when an
// allocation fails: a child process whose address space may grow only so
// far. Not under the address sanitizer, whose shadow memory needs address
// space no such limit leaves (callers skip there: ADDRESS_LIMIT_WORKS).
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#include "platform/testkit/testkit.h"

namespace testkit {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool ADDRESS_LIMIT_WORKS = false;
#else
inline constexpr bool ADDRESS_LIMIT_WORKS = true;
#endif

// Lets the address space of the calling process (a child of the test)
// grow by `room` bytes beyond what it holds now: the soft limit only, so
// that lift_address_limit() gives the room back. False when no such limit
// can be set.
inline bool limit_address_room(std::size_t room)
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    if (pages <= 0 || getrlimit(RLIMIT_AS, &limit) != 0) return false;
    limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(room);
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

// The address space back to the hard limit.
inline void lift_address_limit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    (void)setrlimit(RLIMIT_AS, &limit);
}

// Runs f (returning int) in a child whose address space may grow by `room`
// bytes beyond what it holds when it starts; f's result, or 77 when no such
// limit can be set.
template <class F>
int with_address_room(std::size_t room, F f)
{
    return in_child([&] {
        if (!limit_address_room(room)) return 77;
        return f();
    });
}

}  // namespace testkit
