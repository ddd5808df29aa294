/*
 * Walks the pattern once from left to right, copying plain characters and filling placeholders.
 * Format finds the braces, FillPlaceholder splits the index from the style and picks the value,
 * and FormatNumber shapes numbers. Text that was filled in is not scanned again, so braces inside
 * a string value stay as they are.
 */
#include "Engine/Core/Format.h"

#include "Engine/Core/ParseNumber.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {

namespace {

struct NumberStyle {
    std::size_t Digits = 1; ///< Before the point, at least.
    std::size_t Decimals = 0;
};

std::size_t ParseCount(std::string_view text)
{
    // The type keeps indices and decimals at 255 or below, and so bounds the width a pattern can
    // ask for.
    const auto count = ParseNumber<unsigned char>(text);
    if (!count)
        throw FormatError(fmt::format("expected a small number in a placeholder, found '{}'", text));
    return *count;
}

NumberStyle ParseStyle(std::string_view style)
{
    if (style.starts_with('F'))
        return {.Decimals = ParseCount(style.substr(1))};
    if (style.empty() || style.find_first_not_of('0') != std::string_view::npos)
        throw FormatError(fmt::format("expected a number style such as 00 or F2, found '{}'", style));
    return {.Digits = style.size()};
}

std::string FormatNumber(double number, NumberStyle style)
{
    // Rounded here, since fmt would take a half to the even neighbour.
    const double scale = std::pow(10.0, style.Decimals);
    // Halves go away from zero: 2.5 in style 0 becomes 3, and -2.5 becomes -3.
    const double rounded = std::round(number * scale) / scale;
    // The width covers the point and the decimals too: F2 gives 1 + 2 + 1 = 4, as in 0.00.
    const std::size_t width = style.Digits + (style.Decimals > 0 ? style.Decimals + 1 : 0);
    // The sign stands outside the padding, so -5 in style 00 is -05. It is judged after rounding,
    // so -0.004 in F2 is 0.00 without a minus.
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, style.Decimals);
}

/// Takes what stands between the braces.
std::string FillPlaceholder(std::string_view placeholder, const std::vector<FormatValue>& values)
{
    const std::size_t colon = placeholder.find(':');
    const std::size_t index = ParseCount(placeholder.substr(0, colon));
    if (index >= values.size())
        throw FormatError(fmt::format("no value was given for the placeholder {{{}}}", index));

    const FormatValue& value = values[index];
    // A string ignores its style, which is not even checked.
    if (colon == std::string_view::npos || std::holds_alternative<std::string>(value))
        return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
    const int* whole = std::get_if<int>(&value);
    return FormatNumber(whole ? double(*whole) : std::get<float>(value), ParseStyle(placeholder.substr(colon + 1)));
}

} // namespace

std::string Format(std::string_view pattern, const std::vector<FormatValue>& values)
{
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const char first = rest.front();
        if (first != '{' && first != '}') {
            text += first;
            rest.remove_prefix(1);
        } else if (rest.size() > 1 && rest[1] == first) {
            text += first;
            rest.remove_prefix(2);
        } else {
            const std::size_t close = rest.find('}');
            // A lone closing brace finds itself at 0, and an opening one without a partner finds
            // nothing.
            if (close == 0 || close == std::string_view::npos)
                throw FormatError(fmt::format("a brace has no partner in '{}'", pattern));
            text += FillPlaceholder(rest.substr(1, close - 1), values);
            rest.remove_prefix(close + 1);
        }
    }
    return text;
}

} // namespace Engine
