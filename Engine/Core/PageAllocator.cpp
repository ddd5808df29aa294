#include "Engine/Core/PageAllocator.h"

#include <sys/mman.h>

#include <new>

namespace Engine::Pages {

void* Map(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void Unmap(void* block, std::size_t bytes)
{
    if (block)
        munmap(block, bytes);
}

} // namespace Engine::Pages
