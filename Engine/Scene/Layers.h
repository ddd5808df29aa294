#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// A set of layers. In data: a list of their names.
struct LayerMask {
    std::uint32_t Bits = 0;

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1U) != 0; }
};

/// Layers are numbered 0 to 31. The file "Settings/Layers" (`type: LayerNames`) names the game's own.
namespace Layers {

inline constexpr int COUNT = 32;
inline constexpr int DEFAULT = 0; ///< Named "Default".
inline constexpr int NO_RAYS = 2; ///< Named "NoRays".

/// What a ray cast hits unless told otherwise.
inline constexpr LayerMask RAY_TARGETS{~(1U << NO_RAYS)};

/// -1 for an unknown name.
int ByName(std::string_view name);

} // namespace Layers
} // namespace Engine
