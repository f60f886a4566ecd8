// presenter/shell/step_values.h, namespace dynview
// StepValues: the type of the step arrays a load fills step by step (the
// presenters' displacements). A std::vector, so that data(), size(),
// indexing and iteration stay as they are, whose allocator leaves the
// values it adds uninitialised: growing the array writes nothing, and the
// reads are the first to write each value. A store of hundreds of
// megabytes otherwise makes one more pass over its memory, zeroing values
// the read then writes over.
//
// Who grows such an array owns what it holds: the step loads
// (step_loading.h) zero every value no read filled once the load ends, and
// resize(n, value) and assign(n, value) still write their value. Plain
// resize(n) leaves the new values as the memory had them.
#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace dynview {

// std::allocator, but a value constructed without arguments is
// default-initialised (left as it is for a number) instead of zeroed.
template <class T> struct DefaultInitAllocator : std::allocator<T> {
    using value_type = T;
    template <class U> struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    DefaultInitAllocator() noexcept = default;
    template <class U> DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

    template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A> void construct(U* p, A&&... args)
    {
        std::allocator_traits<std::allocator<T>>::construct(static_cast<std::allocator<T>&>(*this), p,
                                                            std::forward<A>(args)...);
    }
};

template <class T, class U> bool operator==(const DefaultInitAllocator<T>&, const DefaultInitAllocator<U>&) noexcept
{
    return true;
}

using StepValues = std::vector<float, DefaultInitAllocator<float>>;

}  // namespace dynview
