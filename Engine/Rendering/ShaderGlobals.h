#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ShaderProperty : int { None };

/// Keywords and values that every shader of the scene sees: a keyword as a #define, a value as the uniform of its name.
namespace ShaderGlobals {

/// The same name always gives the same property.
ShaderProperty Property(std::string_view name);

void SetKeyword(std::string_view keyword, bool enabled);
bool HasKeyword(std::string_view keyword);

/// Those that are enabled, sorted.
const std::vector<std::string>& Keywords();

void SetFloat(ShaderProperty property, float value);
void SetVector(ShaderProperty property, Vec4 value);

/// Zero until it is set. A float is the x.
Vec4 Value(ShaderProperty property);

} // namespace ShaderGlobals
} // namespace Engine
