#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game::Scripts::Common {

/// A sum that stops at the ends of int. For anything saved, since the file may hold any value.
constexpr int SaturatingAdd(int left, int right)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left} + right, Limits::min(), Limits::max()));
}

} // namespace Game::Scripts::Common
