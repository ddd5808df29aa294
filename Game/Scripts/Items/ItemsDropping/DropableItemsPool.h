#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Items {

/// A marker that a scene may carry. It does nothing.
class DropableItemsPool final : public Engine::Component {};

} // namespace Game::Scripts::Items
