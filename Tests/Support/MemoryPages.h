#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace Tests {

/// Whether the page that holds the address is mapped, and if so whether it is in memory: a page that is mapped anew is
/// not until it is first used.
struct PageState {
    bool IsMapped = false;
    bool IsResident = false;
};

inline PageState StateOfPage(const void* address)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the page that holds the address
    void* const start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) / page * page);
    const bool isMapped = mincore(start, page, &resident) == 0;
    return {isMapped, isMapped && (resident & 1) != 0};
}

inline bool IsMapped(const void* address)
{
    return StateOfPage(address).IsMapped;
}

inline bool IsResident(const void* address)
{
    return StateOfPage(address).IsResident;
}

} // namespace Tests
