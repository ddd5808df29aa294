#pragma once

#include "Game/Scripts/Characters/CharactersMovement/CharacterCellEntity.h"
#include "Game/Scripts/Characters/CharactersMovement/ICharactersMovement.h"

namespace Game::Scripts::Characters {

/// A walking customer counts as standing at the cell it is bound for, so several gaps can close at once.
/// The queue is a few dozen long at most: lookups scan it, and its order breaks ties.
class CharactersMovement final : public Engine::Object, public ICharactersMovement {
public:
    static constexpr int MAX_UPDATE_ITERATIONS = 500; ///< Steps in closing one gap.
    static constexpr int INITIAL_ROW_INDEX = CharacterCellEntity::FRONT_ROW;
    static constexpr int CHARACTER_BEHIND_UPDATE_DELAY = 100; ///< Milliseconds before each of those steps.

    void SetupCharacters(std::vector<Engine::Ref<GameCharacter>> characters) override;
    bool CanMoveCharacter(Items::ItemId itemId) const override;
    Engine::Task<Core::Result<Engine::Ref<GameCharacter>>>
    TryMoveCharacterToField(Items::ItemId itemId, Engine::CancellationToken cancellation) override;
    Engine::Task<Core::Result<Core::Unit>> MoveCharacterAway(Engine::Ref<GameCharacter> character,
                                                             Engine::CancellationToken cancellation) override;
    std::span<const Engine::Ref<GameCharacter>> GetFinishedCharacters() const override { return _finishingCharacters; }
    std::vector<Engine::Ref<GameCharacter>> GetReadyToMoveCharacters() const override;
    std::span<const Engine::Ref<GameCharacter>> GetCharacters() const override { return _characters; }

    void Resolve(Core::InstanceContainer& container) override;

private:
    using Positions = std::vector<Engine::Vec2Int>;

    void PlaceInOwnCell(std::size_t index);
    void FillRows(const std::vector<std::size_t>& indices);
    void Place(std::size_t index, CharacterCellEntity& cell);

    GameCharacter* FindFrontCharacter(Items::ItemId itemId) const;

    /// Pulls somebody into the vacated cell, then somebody into the cell which that one left, and so on.
    Engine::Task<> CloseGap(CharacterCellEntity vacated, Engine::CancellationToken cancellation);
    GameCharacter* FindSuccessor(Engine::Vec2Int gap, const Positions& visited) const;

    /// The first in the queue who stands at one of these positions, leaving out the visited ones.
    GameCharacter* FindAt(std::initializer_list<Engine::Vec2Int> positions, const Positions& visited) const;
    bool HasCell(Engine::Vec2Int position) const;

    std::vector<CharacterCellEntity> _locationCells;
    std::vector<CharacterPickingCellEntity> _finishCells;
    std::vector<Engine::Ref<GameCharacter>> _characters;
    std::vector<Engine::Ref<GameCharacter>> _finishingCharacters;
    Engine::Ref<Engine::Transform> _charactersRoot;
    CharacterCellEntity _charactersReleaseLeft;
    CharacterCellEntity _charactersReleaseRight;
    int _rowsCount = 0;
};

} // namespace Game::Scripts::Characters
