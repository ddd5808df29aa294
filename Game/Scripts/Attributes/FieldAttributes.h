#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

/// Markers that tell an editor how to show a field. Nothing reads them while the game runs.
namespace Game::Scripts::Attributes {

/// Shows a button that calls the method.
struct ButtonAttribute {
    const std::string MethodName;
};

/// Shows the field only while another one has this value.
struct DrawIfAttribute {
    enum class DisablingType { ReadOnly = 2, DontDraw = 3 };

    const std::string ComparedPropertyName;
    const std::any ComparedValue;
    const DisablingType Type;
};

/// Shows the field, but does not let it be changed.
struct ReadonlyAttribute {};

/// Accepts only objects that implement these interfaces.
struct RequireInterfaceAttribute {
    explicit RequireInterfaceAttribute(std::type_index type) : RequiredTypes{type} {}
    explicit RequireInterfaceAttribute(std::vector<std::type_index> types) : RequiredTypes(std::move(types)) {}

    const std::vector<std::type_index> RequiredTypes;
};

} // namespace Game::Scripts::Attributes
