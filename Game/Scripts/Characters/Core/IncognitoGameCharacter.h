#pragma once

#include "Game/Scripts/Characters/Core/GameCharacter.h"

namespace Game::Scripts::Characters {

/// A customer who hides what it wants until it arrives at a cell in row 0, or is called to the counter on its way
/// there, whichever comes first.
class IncognitoGameCharacter final : public GameCharacter {
public:
    void Setup(Items::ItemId characterTarget, int targetAmount, std::optional<Engine::Vec2Int> defaultCell) override;
    void Reveal() override;

    bool IsRevealed() const { return _isRevealed; }

private:
    void OnMovedToCell() override;
    void UpdateAmountLabel() override { ShowRemainingAmount(); }

    bool _isRevealed = false;
};

} // namespace Game::Scripts::Characters
