// platform/sys/large_pages.cpp
#include "platform/sys/large_pages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace sys {

// Rounds the start of the block up to a page boundary, because madvise refuses an unaligned
// address: with 4096-byte pages, 10000 becomes 12288. The result is dropped, since a refused hint
// changes no data.
void advise_large_pages(const void* block, std::size_t bytes)
{
    const long page = sysconf(_SC_PAGESIZE);
    if (block == nullptr || bytes < LARGE_PAGE_STORAGE_FROM || page <= 0) return;
    const auto size = static_cast<std::uintptr_t>(page);
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (first + size - 1) / size * size, end = first + bytes;
    if (end > begin) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace sys
