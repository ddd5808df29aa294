/*
 * Takes a command's options out of its word list by name, in whatever order they were typed. Each
 * successful take erases the words it used, so what is left at Finish is what nobody asked for.
 * Only the first match is taken, so an option given twice leaves its second copy behind. Operands
 * go last, since TakeOperand looks at the front word alone.
 */
#include "Tools/Playtest/Commands/Arguments.h"

#include "Engine/Core/ParseNumber.h"

#include <fmt/core.h>

#include <algorithm>

namespace Playtest {

using namespace Engine;

static std::optional<int> ParseCount(std::string_view text)
{
    const std::optional<int> count = ParseNumber<int>(text);
    return count && *count >= 0 ? count : std::nullopt;
}

static std::optional<Vec2Int> ParsePair(std::string_view text, std::string_view separator)
{
    // "540x960" splits at 3 into 540 and 960; a missing or negative half spoils the whole pair.
    const std::size_t split = text.find(separator);
    if (split == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> first = ParseCount(text.substr(0, split));
    const std::optional<int> second = ParseCount(text.substr(split + separator.size()));
    return first && second ? std::optional(Vec2Int(*first, *second)) : std::nullopt;
}

std::optional<std::string> Arguments::TakeText(std::string_view option)
{
    const auto found = std::ranges::find(_words, option);
    if (found == _words.end())
        return std::nullopt;
    // Whatever follows the option is its value, even a word that begins with a dash.
    if (found + 1 == _words.end())
        throw UsageError(fmt::format("{} needs a value", option));
    // Copied out before the erase, which overwrites or destroys it.
    std::string value = found[1];
    _words.erase(found, found + 2);
    return value;
}

bool Arguments::TakeFlag(std::string_view option)
{
    const auto found = std::ranges::find(_words, option);
    if (found == _words.end())
        return false;
    _words.erase(found);
    return true;
}

std::optional<int> Arguments::TakeCount(std::string_view option)
{
    const std::optional<std::string> text = TakeText(option);
    const std::optional<int> count = text ? ParseCount(*text) : std::nullopt;
    if (text && !count)
        throw UsageError(fmt::format("{} takes a whole number from 0 up", option));
    return count;
}

std::optional<Vec2Int> Arguments::TakeSize(std::string_view option)
{
    const std::optional<std::string> text = TakeText(option);
    const std::optional<Vec2Int> size = text ? ParsePair(*text, "x") : std::nullopt;
    // ParsePair lets 0 through, which a seed may be and a side may not.
    if (text && (!size || size->x == 0 || size->y == 0))
        throw UsageError(fmt::format("{} takes a size such as 540x960", option));
    return size;
}

SeedRange Arguments::TakeSeeds()
{
    const std::optional<Vec2Int> range = ParsePair(TakeText("--seeds").value_or(""), "..");
    // Equal ends pass: 5..5 is a range of one seed.
    if (!range || range->x > range->y)
        throw UsageError("--seeds takes a range such as 1..20");
    return {static_cast<std::uint64_t>(range->x), static_cast<std::uint64_t>(range->y)};
}

std::string Arguments::TakeOperand(std::string_view name)
{
    // A leading dash marks an option that was not taken, so it does not pass for the operand.
    if (_words.empty() || _words.front().starts_with("-"))
        throw UsageError(fmt::format("{} is missing", name));
    std::string operand = _words.front();
    _words.erase(_words.begin());
    return operand;
}

void Arguments::Finish() const
{
    if (!_words.empty())
        throw UsageError("unknown argument " + _words.front());
}

} // namespace Playtest
