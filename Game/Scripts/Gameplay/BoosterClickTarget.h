#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Gameplay {

/// Marks something that a booster's tap can land on.
class BoosterClickTarget final : public Engine::Component {
public:
    static void Describe(Engine::Type<BoosterClickTarget>& type);

    bool PlayingArea() const { return _playingArea; }

private:
    bool _playingArea = false;
};

} // namespace Game::Scripts::Gameplay
