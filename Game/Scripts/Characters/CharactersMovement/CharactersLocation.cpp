/*
 * Lays out a level's queue grid in marker objects and hands out the cells that are in use.
 * GenerateLocation fills the cell list through CreateMarker, which positions each marker and
 * switches off those at a hole. GetLocationCells later reads that same switch, so a marker's
 * active state, not the hole list, decides whether a cell counts.
 */
#include "Game/Scripts/Characters/CharactersMovement/CharactersLocation.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<CharactersLocation> REGISTRATION;

void CharactersLocation::Describe(Type<CharactersLocation>& type)
{
    type.Field("cellPrototype", &CharactersLocation::_cellPrototype)
        .Field("cellsRoot", &CharactersLocation::_cellsRoot)
        .Field("linesCount", &CharactersLocation::_linesCount)
        .Field("rowsCount", &CharactersLocation::_rowsCount)
        .Field("cellSize", &CharactersLocation::_cellSize)
        .Field("holes", &CharactersLocation::_holes)
        .Field("location", &CharactersLocation::_location)
        .Field("finishCells", &CharactersLocation::_finishCells)
        .Field("charactersRoot", &CharactersLocation::_charactersRoot)
        .Field("charactersReleaseLeft", &CharactersLocation::_charactersReleaseLeft)
        .Field("charactersReleaseRight", &CharactersLocation::_charactersReleaseRight)
        .Method("GenerateLocation", &CharactersLocation::GenerateLocation);
}

std::vector<CharacterCellEntity> CharactersLocation::GetLocationCells() const
{
    // Erasing from a copy keeps the holes in the stored list.
    std::vector<CharacterCellEntity> cells = _location;
    std::erase_if(cells, [](const CharacterCellEntity& cell) { return !cell.IsActive(); });
    return cells;
}

void CharactersLocation::GenerateLocation()
{
    // Entries of an earlier layout go first, so that no position is listed twice.
    _location.clear();
    for (int column = 0; column < _linesCount; ++column) {
        for (int row = 0; row < _rowsCount; ++row)
            _location.push_back({.CellPosition = {column, row}, .CellObject = CreateMarker({column, row})});
    }
}

SceneObject& CharactersLocation::CreateMarker(Vec2Int position) const
{
    Transform* root = &*_cellsRoot;
    SceneObject& marker = _cellPrototype ? _cellPrototype.Instantiate(root) : SceneObject::Create("", root);
    marker.SetName(fmt::format("({}:{})", position.x, position.y));

    const Vec2 cell = position;
    // With 3 columns 2 wide, column 0 gives 0 + 0.5 - 1.5 = -1 and lands at x = -2, column 1 at 0
    // and column 2 at 2. Row 2 with a depth of 1.5 lands at z = -3.
    const float columnsFromCenter = cell.x + 0.5f - static_cast<float>(_linesCount) * 0.5f;
    marker.GetTransform().SetLocalPosition({columnsFromCenter * _cellSize.x, 0, -cell.y * _cellSize.y});
    if (std::ranges::find(_holes, position) != _holes.end())
        marker.SetActive(false);
    return marker;
}

} // namespace Game::Scripts::Characters
