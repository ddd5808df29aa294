/*
 * Covers the wanted fruit with a default material in Setup and swaps in the real one at most once.
 * Reveal can come from outside or from the arrival hook, in either order.
 */
#include "Game/Scripts/Characters/Core/IncognitoGameCharacter.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <utility>

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<IncognitoGameCharacter> REGISTRATION;

void IncognitoGameCharacter::Setup(Items::ItemId characterTarget, int targetAmount, std::optional<Vec2Int> defaultCell)
{
    GameCharacter::Setup(characterTarget, targetAmount, defaultCell);
    GetMeshRenderer()->SetMaterial(
        Core::Singleton<Items::ItemsColors>::Instance()->GetDefaultTypeMaterial(CharacterType::Incognito));
}

void IncognitoGameCharacter::Reveal()
{
    // Sets the flag and tests its old value in one step, so a second call changes nothing.
    if (!std::exchange(_isRevealed, true))
        ShowTarget();
}

void IncognitoGameCharacter::OnMovedToCell()
{
    // Relies on MoveTo having stored the cell before this hook runs.
    if (Cell()->CellPosition.y == CharacterCellEntity::FRONT_ROW)
        Reveal();
}

} // namespace Game::Scripts::Characters
