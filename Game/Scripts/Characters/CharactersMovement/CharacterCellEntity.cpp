/*
 * Describes the fields of the character cells and answers questions about a cell through its scene
 * object. CellObject must be set before either question is asked.
 */
#include "Game/Scripts/Characters/CharactersMovement/CharacterCellEntity.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Characters {

using namespace Engine;

void CharacterCellEntity::Describe(Type<CharacterCellEntity>& type)
{
    type.Field("cellPosition", &CharacterCellEntity::CellPosition)
        .Field("cellObject", &CharacterCellEntity::CellObject)
        .Field("isTaken", &CharacterCellEntity::IsTaken);
}

Vec3 CharacterCellEntity::CellWorldPosition() const
{
    // Read from the object on each call, so it follows a cell that moves; the CellPosition field
    // is not used.
    return CellObject->GetTransform().Position();
}

bool CharacterCellEntity::IsActive() const
{
    return CellObject->IsActive();
}

void CharacterPickingCellEntity::Describe(Type<CharacterPickingCellEntity>& type)
{
    // Extends takes in the base cell's fields, so only the added one is named here.
    type.Extends<CharacterCellEntity>().Field("isEmpty", &CharacterPickingCellEntity::IsEmpty);
}

} // namespace Game::Scripts::Characters
