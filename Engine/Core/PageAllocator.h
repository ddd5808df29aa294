#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

namespace Pages {

/// Maps whole pages of zeros for the bytes. Throws std::bad_alloc when the system has none.
void* Map(std::size_t bytes);
/// Gives the pages back to the system, unless they are kept for a later Map.
void Unmap(void* block, std::size_t bytes);

/// Lets Unmap keep pages while it keeps no more than so many bytes, which Map then clears and hands out rather than map
/// new ones: clearing a page that is resident takes a tenth of the time that the system takes to fault a new one in. A
/// Map that finds none kept that are enough gives back as many as it maps, so that keeping never holds more than was
/// held before. A lower bound only keeps fewer from then on, so that the blocks about to be made still find those kept.
void KeepUpTo(std::size_t bytes);

/// Gives back the pages that are kept, and keeps none from then on, as at the start.
void KeepNone();

struct Unmapping {
    std::size_t Bytes = 0;
    void operator()(std::uint8_t* block) const { Unmap(block, Bytes); }
};

/// Bytes in whole pages of their own, given back to the system when this is freed.
using Block = std::unique_ptr<std::uint8_t, Unmapping>;

Block MapBlock(std::size_t bytes);

/// The whole of a file, in one read; nothing when it cannot be opened, measured or read.
std::optional<Block> ReadFile(const std::filesystem::path& file);

} // namespace Pages

/// Memory that comes straight from the system in whole pages, and goes back to it the moment it is freed, unless a load
/// keeps the pages for its next blocks. For a large block that one thread makes and another frees long after: from the
/// heap, it would leave a hole in the making thread's heap that stays resident for as long as the process runs. Each
/// block costs two system calls, so it is not for blocks that a frame makes.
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
