#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Engine {

/// Nothing unless the whole text is one finite decimal number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace Engine
