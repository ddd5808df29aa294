#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using FormatValue = std::variant<int, float, std::string>;

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Fills a pattern that comes from data: "{0}" is the first value (a whole real shows no decimals), "{0:00}" pads it
/// with zeros, "{0:F2}" gives it two decimals, and "{{" and "}}" are braces.
/// Throws FormatError for a malformed pattern or a placeholder without a value.
std::string Format(std::string_view pattern, const std::vector<FormatValue>& values);

} // namespace Engine
