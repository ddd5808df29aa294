#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Characters {

/// A place where a customer can stand.
struct CharacterCellEntity {
    static constexpr int FRONT_ROW = 0;

    static void Describe(Engine::Type<CharacterCellEntity>& type);

    Engine::Vec2Int CellPosition; ///< Column and row.
    Engine::Ref<Engine::SceneObject> CellObject;
    bool IsTaken = false; ///< By the set-up. During play the customers' own cells tell who stands where.

    Engine::Vec3 CellWorldPosition() const;

    /// A cell whose object is switched off is a hole in the grid.
    bool IsActive() const;
};

/// A place at the counter. Its position names the ItemCell where fruit waits for it, and its column chooses the exit.
struct CharacterPickingCellEntity : CharacterCellEntity {
    static void Describe(Engine::Type<CharacterPickingCellEntity>& type);

    bool IsEmpty = true;

    Engine::Vec3 WorldPosition() const { return CellWorldPosition(); }
};

} // namespace Game::Scripts::Characters
