#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and enumerators, taken from the compiler so that no list can fall out of step with the code.
namespace Engine {

namespace Detail {

/// Enumerators are found by trying every value from 0 up to this.
inline constexpr int ENUM_LIMIT = 48;

/// The unqualified name of the template argument in a signature like "f() [T = A::B]". Empty for a bare number.
constexpr std::string_view ArgumentName(std::string_view signature)
{
    std::string_view name = signature.substr(signature.find("= ") + 2);
    name = name.substr(0, name.find_first_of("<;]"));
    name = name.substr(name.find_last_of(":)") + 1);
    return name.front() <= '9' ? std::string_view{} : name;
}

template <auto Value>
constexpr std::string_view ValueName()
{
    return ArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum>
inline constexpr auto ENUM_NAMES = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{ValueName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, ENUM_LIMIT>{});

} // namespace Detail

/// A type's own name, without its namespaces.
template <class T>
constexpr std::string_view TypeName()
{
    return Detail::ArgumentName(__PRETTY_FUNCTION__);
}

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// The enumerator's name, or the decimal number of a value that has none.
template <Enumeration Enum>
std::string NameOf(Enum value)
{
    const int number = static_cast<int>(value);
    if (number < 0 || number >= Detail::ENUM_LIMIT || Detail::ENUM_NAMES<Enum>[number].empty())
        return std::to_string(number);
    return std::string(Detail::ENUM_NAMES<Enum>[number]);
}

/// Every enumerator's name, in value order.
template <Enumeration Enum>
std::vector<std::string> NamesOf()
{
    std::vector<std::string> names;
    for (const std::string_view name : Detail::ENUM_NAMES<Enum>) {
        if (!name.empty())
            names.emplace_back(name);
    }
    return names;
}

template <Enumeration Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    for (int number = 0; number < Detail::ENUM_LIMIT && !name.empty(); ++number) {
        if (Detail::ENUM_NAMES<Enum>[number] == name)
            return static_cast<Enum>(number);
    }
    return std::nullopt;
}

} // namespace Engine
