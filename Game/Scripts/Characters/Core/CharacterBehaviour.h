#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Characters {

/// A marker that a scene may carry. It does nothing.
class CharacterBehaviour final : public Engine::Component {};

} // namespace Game::Scripts::Characters
