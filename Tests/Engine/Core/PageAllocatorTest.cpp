#include "Engine/Core/PageAllocator.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace Tests {
namespace {

using namespace Engine;

bool IsMapped(const void* address)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the page that holds the address
    return mincore(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) / page * page), page, &resident) ==
           0;
}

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

} // namespace
} // namespace Tests
