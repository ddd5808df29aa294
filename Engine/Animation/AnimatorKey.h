#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The hash of a state's or parameter's name. A name converts to it by itself.
struct AnimatorKey {
    std::uint32_t Hash = 2166136261U;

    constexpr AnimatorKey(std::string_view name)
    {
        for (const char letter : name)
            Hash = (Hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    bool operator==(const AnimatorKey&) const = default;
};

} // namespace Engine
