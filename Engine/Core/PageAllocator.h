#pragma once

#include <cstddef>

namespace Engine {

namespace Pages {

/// Maps whole pages of zeros for the bytes. Throws std::bad_alloc when the system has none.
void* Map(std::size_t bytes);
void Unmap(void* block, std::size_t bytes);

} // namespace Pages

/// Memory that comes straight from the system in whole pages, and goes back to it the moment it is freed. For a large
/// block that one thread makes and another frees long after: from the heap, it would leave a hole in the making
/// thread's heap that stays resident for as long as the process runs. Each block costs two system calls, so it is not
/// for blocks that a frame makes.
template <class T>
class PageAllocator {
public:
    using value_type = T;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>& /*other*/)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(Pages::Map(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Pages::Unmap(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PageAllocator<U>& /*other*/) const
    {
        return true;
    }
};

} // namespace Engine
