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

// Runs f (returning int) in a child whose address space may grow by `room`
// bytes beyond what it holds when it starts; f's result, or 77 when no such
// limit can be set.
template <class F>
int with_address_room(std::size_t room, F f)
{
    return in_child([&] {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t most = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(room);
        const rlimit limit{most, most};
        if (pages <= 0 || setrlimit(RLIMIT_AS, &limit) != 0) return 77;
        return f();
    });
}

}  // namespace testkit
