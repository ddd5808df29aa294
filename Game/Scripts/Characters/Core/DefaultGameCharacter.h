#pragma once

#include "Game/Scripts/Characters/Core/GameCharacter.h"

namespace Game::Scripts::Characters {

/// A customer who shows from the start what it wants.
class DefaultGameCharacter final : public GameCharacter {
public:
    void Setup(Items::ItemId characterTarget, int targetAmount, std::optional<Engine::Vec2Int> defaultCell) override;

private:
    void UpdateAmountLabel() override { ShowRemainingAmount(); }
};

} // namespace Game::Scripts::Characters
