#pragma once

#include <typeindex>
#include <vector>

namespace Game::Scripts::Attributes {

/// Tells an editor to accept only scene objects that carry at least one of these components.
struct RequireOneOfComponentsAttribute {
    const std::vector<std::type_index> RequiredTypes;
};

} // namespace Game::Scripts::Attributes
