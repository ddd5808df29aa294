#pragma once

#include "Game/Scripts/Characters/CharactersMovement/CharacterCellEntity.h"

#include "Engine/Data/Template.h"

#include <vector>

namespace Game::Scripts::Characters {

/// A level's queue grid, picking cells and exits. With `run: [GenerateLocation]` the grid need not be written out.
class CharactersLocation final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharactersLocation>& type);

    const Engine::Ref<Engine::Transform>& CharactersRoot() const { return _charactersRoot; }
    const CharacterCellEntity& CharactersReleaseLeft() const { return _charactersReleaseLeft; }
    const CharacterCellEntity& CharactersReleaseRight() const { return _charactersReleaseRight; }
    int RowsCount() const { return _rowsCount; }

    /// The grid without its holes.
    std::vector<CharacterCellEntity> GetLocationCells() const;
    const std::vector<CharacterPickingCellEntity>& GetFinishCells() const { return _finishCells; }

    /// Authoring: lays out a new grid, column by column, centred on the cells' root with the rows going back from it.
    void GenerateLocation();

private:
    Engine::SceneObject& CreateMarker(Engine::Vec2Int position) const;

    Engine::ObjectTemplate _cellPrototype; ///< Without one, the markers are empty objects.
    Engine::Ref<Engine::Transform> _cellsRoot;
    int _linesCount = 0; ///< Columns.
    int _rowsCount = 0;
    Engine::Vec2 _cellSize;              ///< A column's width and a row's depth.
    std::vector<Engine::Vec2Int> _holes; ///< Cells whose markers the generator leaves inactive.
    std::vector<CharacterCellEntity> _location;
    std::vector<CharacterPickingCellEntity> _finishCells;
    Engine::Ref<Engine::Transform> _charactersRoot;
    CharacterCellEntity _charactersReleaseLeft;
    CharacterCellEntity _charactersReleaseRight;
};

} // namespace Game::Scripts::Characters
