// platform/sys/large_pages.h
// Storage for the arrays a solver sweeps end to end at every step: the
// assembled matrix and its factor (tens of megabytes on a large model) and
// the member matrices. On 4 KiB pages such a sweep waits on a page-table
// walk every few kilobytes it reads, and every page is faulted in alone;
// on the kernel's large pages it does neither.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace sys {

// Blocks below this many bytes are left as they come.
inline constexpr std::size_t LARGE_PAGE_STORAGE_FROM = std::size_t(8) << 20;

// Asks the kernel to back the whole pages inside `block` with large pages.
// Only a hint, and only heeded before a page is first touched: a kernel
// without large pages refuses it, and the storage is the same either way.
void advise_large_pages(const void* block, std::size_t bytes);

// values := count value-initialised T (zeros), in a block of its own asked
// for on large pages before its first touch.
template <class T> void assign_large_page_storage(std::vector<T>& values, std::size_t count)
{
    std::vector<T>().swap(values);
    values.reserve(count);
    advise_large_pages(values.data(), count * sizeof(T));
    values.assign(count, T{});
}

// Storage of count T on large pages that nothing writes when it is had: for
// an array whose every element is written before it is read (a matrix
// cleared before each assembly), so that its pages are first touched, and
// zeroed by the kernel, by that writing pass alone. Reading an element
// before it was written is a fault of the caller.
template <class T> class UnwrittenStorage {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);

public:
    UnwrittenStorage() = default;
    explicit UnwrittenStorage(std::size_t count)
        : values_(count > 0 ? std::make_unique_for_overwrite<T[]>(count) : nullptr), count_(count)
    {
        advise_large_pages(values_.get(), count * sizeof(T));
    }
    T* data() const { return values_.get(); }
    std::size_t size() const { return count_; }
    std::span<T> span() const { return {values_.get(), count_}; }

private:
    std::unique_ptr<T[]> values_;
    std::size_t count_ = 0;
};

}  // namespace sys
