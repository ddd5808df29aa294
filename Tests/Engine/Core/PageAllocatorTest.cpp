#include "Engine/Core/PageAllocator.h"

#include "Tests/Support/MemoryPages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace Tests {
namespace {

using namespace Engine;

TEST(PageAllocatorTest, ABlockMadeOnOneThreadGoesBackToTheSystemWhenAnotherFreesIt)
{
    using Samples = std::vector<std::int16_t, PageAllocator<std::int16_t>>;
    std::optional<Samples> samples;
    std::thread([&] { samples.emplace(100'000, std::int16_t{7}); }).join();
    const std::int16_t* first = samples->data();
    const std::int16_t* last = first + samples->size() - 1;
    EXPECT_EQ(*last, 7);
    EXPECT_TRUE(IsMapped(first) && IsMapped(last));

    samples.reset();
    EXPECT_FALSE(IsMapped(first) || IsMapped(last)) << "The freed samples are still the process's";
    EXPECT_TRUE(Samples().empty());
}

TEST(PageAllocatorTest, PagesKeptWhileThereIsRoomAreClearedForTheNextBlocksAndGivenBackWhenTheyAreNotEnough)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto fill = [](void* block, std::size_t bytes) { std::memset(block, 0xAB, bytes); };
    Pages::KeepUpTo(3 * page);

    void* const kept = Pages::Map(2 * page);
    void* const tooMany = Pages::Map(2 * page);
    fill(kept, 2 * page);
    Pages::Unmap(kept, 2 * page);
    Pages::Unmap(tooMany, 2 * page);
    EXPECT_TRUE(IsMapped(kept)) << "Kept";
    EXPECT_FALSE(IsMapped(tooMany)) << "Beyond the bound";

    // A smaller block takes the first of the kept pages, cleared, and leaves the rest kept.
    auto* const reused = static_cast<std::uint8_t*>(Pages::Map(page / 2));
    EXPECT_EQ(reused, kept);
    EXPECT_TRUE(std::all_of(reused, reused + page, [](std::uint8_t byte) { return byte == 0; }));
    const std::uint8_t* const rest = reused + page;
    EXPECT_TRUE(IsMapped(rest));

    // One that the rest is not enough for is mapped anew, and gives the rest back, so as to hold no more than before.
    void* const larger = Pages::Map(3 * page);
    EXPECT_FALSE(IsMapped(rest));
    Pages::Unmap(larger, 3 * page);
    EXPECT_TRUE(IsMapped(larger));
    Pages::KeepNone();
    EXPECT_FALSE(IsMapped(larger));
    Pages::Unmap(reused, page / 2);
    EXPECT_FALSE(IsMapped(reused)) << "Nothing is kept once keeping ends";
}

} // namespace
} // namespace Tests
