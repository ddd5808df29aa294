#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Boosters {

/// A marker that a scene may carry. It does nothing.
class ReleaseTrigger final : public Engine::Component {};

} // namespace Game::Scripts::Boosters
