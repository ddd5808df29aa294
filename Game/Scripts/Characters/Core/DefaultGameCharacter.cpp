/*
 * Sets up a customer and shows its target at once. ShowTarget takes no arguments, so the base
 * class gets the target first.
 */
#include "Game/Scripts/Characters/Core/DefaultGameCharacter.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<DefaultGameCharacter> REGISTRATION;

void DefaultGameCharacter::Setup(Items::ItemId characterTarget, int targetAmount, std::optional<Vec2Int> defaultCell)
{
    GameCharacter::Setup(characterTarget, targetAmount, defaultCell);
    ShowTarget();
}

} // namespace Game::Scripts::Characters
