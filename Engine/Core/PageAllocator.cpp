#include "Engine/Core/PageAllocator.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace Engine::Pages {
namespace {

/// Pages that were unmapped and are kept for later blocks: each run is a whole number of pages, and a block may take
/// the first part of one.
class Keeper {
public:
    /// Never destroyed, since blocks may be freed as the process ends.
    static Keeper& Shared()
    {
        static Keeper* const keeper = new Keeper();
        return *keeper;
    }

    /// The first pages of the smallest run kept that has enough, or null.
    std::uint8_t* Take(std::size_t bytes)
    {
        const std::scoped_lock lock(_mutex);
        auto best = _runs.end();
        for (auto run = _runs.begin(); run != _runs.end(); ++run) {
            if (run->Bytes >= bytes && (best == _runs.end() || run->Bytes < best->Bytes))
                best = run;
        }
        if (best == _runs.end()) {
            GiveBack(bytes);
            return nullptr;
        }
        std::uint8_t* const block = best->Start;
        best->Start += bytes;
        best->Bytes -= bytes;
        _keptBytes -= bytes;
        if (best->Bytes == 0)
            _runs.erase(best);
        return block;
    }

    /// Whether it keeps the pages, which it does while there is room.
    bool Keep(std::uint8_t* block, std::size_t bytes)
    {
        const std::scoped_lock lock(_mutex);
        if (_keptBytes + bytes > _mostBytes)
            return false;
        _runs.push_back({block, bytes});
        _keptBytes += bytes;
        return true;
    }

    void SetMost(std::size_t bytes)
    {
        const std::scoped_lock lock(_mutex);
        _mostBytes = bytes;
    }

    void GiveBackAll()
    {
        const std::scoped_lock lock(_mutex);
        _mostBytes = 0;
        GiveBack(_keptBytes);
    }

private:
    struct Run {
        std::uint8_t* Start;
        std::size_t Bytes;
    };

    /// With the lock held: the oldest runs, as many as make up the bytes.
    void GiveBack(std::size_t bytes)
    {
        std::size_t given = 0;
        auto run = _runs.begin();
        for (; run != _runs.end() && given < bytes; ++run) {
            munmap(run->Start, run->Bytes);
            given += run->Bytes;
        }
        _runs.erase(_runs.begin(), run);
        _keptBytes -= given;
    }

    std::mutex _mutex;
    std::vector<Run> _runs;
    std::size_t _keptBytes = 0;
    std::size_t _mostBytes = 0;
};

std::size_t WholePages(std::size_t bytes)
{
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

void* Map(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    const std::size_t pages = WholePages(bytes);
    if (std::uint8_t* const kept = Keeper::Shared().Take(pages)) {
        std::memset(kept, 0, pages);
        return kept;
    }
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void Unmap(void* block, std::size_t bytes)
{
    if (block && !Keeper::Shared().Keep(static_cast<std::uint8_t*>(block), WholePages(bytes)))
        munmap(block, bytes);
}

void KeepUpTo(std::size_t bytes)
{
    Keeper::Shared().SetMost(bytes);
}

void KeepNone()
{
    Keeper::Shared().GiveBackAll();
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
