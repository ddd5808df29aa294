#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Boosters {

/// The marker that shows a fruit as a booster's possible target. Every fruit has one as a child, and moves it.
class ItemTargetAnimation final : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemTargetAnimation>& type);

    Engine::Vec3 Offset; ///< From the fruit, in the world.
    Engine::Vec3 Euler;  ///< Its rotation in the world.
};

} // namespace Game::Scripts::Boosters
