#include "Engine/Core/PageAllocator.h"

#include <sys/mman.h>

#include <cstdio>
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

Block MapBlock(std::size_t bytes)
{
    return {static_cast<std::uint8_t*>(Map(bytes)), Unmapping{bytes}};
}

std::optional<Block> ReadFile(const std::filesystem::path& file)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream || std::fseek(stream.get(), 0, SEEK_END) != 0)
        return std::nullopt;
    const long bytes = std::ftell(stream.get());
    if (bytes < 0 || std::fseek(stream.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    Block block = MapBlock(static_cast<std::size_t>(bytes));
    if (std::fread(block.get(), 1, block.get_deleter().Bytes, stream.get()) != block.get_deleter().Bytes)
        return std::nullopt;
    return block;
}

} // namespace Engine::Pages
