/*
 * Keeps the queue of customers, sends them to picking cells and then to an exit, and moves others
 * up into the places they leave. Resolve copies the level's cells and has to run before
 * SetupCharacters, which gives the customers their places. TryMoveCharacterToField shifts a
 * customer from the queue list to the finishing list and starts CloseGap; MoveCharacterAway takes
 * it off that second list. A customer's own cell tells where it stands, while IsEmpty on the
 * copied picking cells tells which of them can be taken.
 */
#include "Game/Scripts/Characters/CharactersMovement/CharactersMovement.h"

#include "Game/Scripts/Characters/CharactersMovement/CharactersLocation.h"
#include "Game/Scripts/Characters/Core/GameCharacter.h"
#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace Game::Scripts::Characters {

using namespace Engine;

using Core::Result;

template <class List>
static bool Contains(const List& positions, Vec2Int position)
{
    return std::ranges::find(positions, position) != positions.end();
}

static bool IsInFrontRow(const GameCharacter& character)
{
    return character.Cell() && character.Cell()->CellPosition.y == CharactersMovement::INITIAL_ROW_INDEX;
}

// Handed to MoveTo as the arrival callback; until it runs, MoveCharacterAway turns the customer
// down. One flag goes up before the other comes down, so there is no moment with neither set.
static void OnReachedPickingCell(GameCharacter& character)
{
    character.SetIsFinished(true);
    character.SetIsGoingToFinish(false);
}

void CharactersMovement::Resolve(Core::InstanceContainer& container)
{
    const CharactersLocation& location = *container.Get<Levels::LevelComponents>()->GetCharactersLocation();
    _locationCells = location.GetLocationCells();
    _finishCells = location.GetFinishCells();
    _charactersRoot = location.CharactersRoot();
    _charactersReleaseLeft = location.CharactersReleaseLeft();
    _charactersReleaseRight = location.CharactersReleaseRight();
    _rowsCount = location.RowsCount();
}

// Customers with a cell of their own are placed in a first pass, so that FillRows finds those
// cells taken and fills around them. With fewer cells than customers, the earlier queue stays as
// it was.
void CharactersMovement::SetupCharacters(std::vector<Ref<GameCharacter>> characters)
{
    if (_locationCells.size() < characters.size()) {
        Log::Error("Failed to spawn characters! Location cells count is lower then characters count!");
        return;
    }

    _characters = std::move(characters);
    _finishingCharacters.clear();

    std::vector<std::size_t> withoutCell;
    for (std::size_t index = 0; index < _characters.size(); ++index) {
        if (_characters[index]->Cell())
            PlaceInOwnCell(index);
        else
            withoutCell.push_back(index);
    }
    FillRows(withoutCell);
}

void CharactersMovement::PlaceInOwnCell(std::size_t index)
{
    const Vec2Int position = _characters[index]->Cell()->CellPosition;
    for (CharacterCellEntity& cell : _locationCells) {
        if (cell.CellPosition == position && !cell.IsTaken) {
            Place(index, cell);
            return;
        }
    }
    Log::Error("Failed to place character in ({}, {})", position.x, position.y);
    _characters[index]->ClearCell();
}

// Goes row by row from the front. With 3 columns, somebody already at (1, 0) and 5 indices, row 0
// takes two and row 1 takes three.
void CharactersMovement::FillRows(const std::vector<std::size_t>& indices)
{
    auto next = indices.begin();
    for (int row = INITIAL_ROW_INDEX; next != indices.end(); ++row) {
        if (row >= _rowsCount) {
            Log::Error("Failed to spawn characters to ROW {} Overlimit!", row);
            return;
        }
        for (CharacterCellEntity& cell : _locationCells) {
            if (next != indices.end() && cell.CellPosition.y == row && !cell.IsTaken)
                Place(*next++, cell);
        }
    }
}

void CharactersMovement::Place(std::size_t index, CharacterCellEntity& cell)
{
    GameCharacter& character = *_characters[index];
    cell.IsTaken = true;
    character.GetTransform().SetParent(&*_charactersRoot);
    character.MoveTo(cell, true, {}, nullptr).Forget();
    character.Owner().SetName(std::to_string(index));
}

bool CharactersMovement::CanMoveCharacter(Items::ItemId itemId) const
{
    return std::ranges::any_of(_finishCells, &CharacterPickingCellEntity::IsEmpty) && FindFrontCharacter(itemId);
}

std::vector<Ref<GameCharacter>> CharactersMovement::GetReadyToMoveCharacters() const
{
    std::vector<Ref<GameCharacter>> ready = _characters;
    std::erase_if(ready, [](const Ref<GameCharacter>& character) {
        return !IsInFrontRow(*character) || character->IsGoingToFinish() || character->IsFinished();
    });
    return ready;
}

Task<Result<Ref<GameCharacter>>> CharactersMovement::TryMoveCharacterToField(Items::ItemId itemId,
                                                                             CancellationToken cancellation)
{
    using Outcome = Result<Ref<GameCharacter>>;

    const Ref<GameCharacter> character = FindFrontCharacter(itemId);
    const auto pickingCell = std::ranges::find_if(_finishCells, &CharacterPickingCellEntity::IsEmpty);
    if (!character || pickingCell == _finishCells.end())
        co_return Outcome::FromError("Failed to move character for " + NameOf(itemId));
    if (character->IsFilled())
        co_return Outcome::FromError("Character already filled.");

    // Claimed before the walk starts, so that a second call can't choose the same cell.
    pickingCell->IsEmpty = false;
    std::erase(_characters, character);
    _finishingCharacters.push_back(character);
    // Copied before MoveTo, which gives the customer a new cell.
    const CharacterCellEntity vacated = *character->Cell();
    character->SetIsGoingToFinish(true);
    character->Reveal();
    character->MoveTo(*pickingCell, false, cancellation, OnReachedPickingCell).Forget();
    if (cancellation.IsCancelled())
        co_return Outcome::Cancelled();

    CloseGap(vacated, cancellation).Forget();
    co_return Outcome::FromValue(character);
}

Task<Result<Core::Unit>> CharactersMovement::MoveCharacterAway(Ref<GameCharacter> character,
                                                               CancellationToken cancellation)
{
    if (!character->IsFinished())
        co_return Result<Core::Unit>::FromError("Character is not finisher!");

    std::erase(_finishingCharacters, character);
    character->SetIsReleasing(true);
    const CharacterCellEntity cell = character->Cell().value();
    // The customer's cell is a plain CharacterCellEntity without IsEmpty, so its picking cell is
    // found again by the object they share. This comes before the wait, so that the next customer
    // can be sent while this one walks off.
    for (CharacterPickingCellEntity& pickingCell : _finishCells) {
        if (pickingCell.CellObject == cell.CellObject)
            pickingCell.IsEmpty = true;
    }

    // Integer division: of 5 cells, columns 0 and 1 leave left and 2 to 4 leave right.
    const bool leavesLeft = cell.CellPosition.x < std::ssize(_finishCells) / 2;
    co_await character->MoveTo(leavesLeft ? _charactersReleaseLeft : _charactersReleaseRight, false, cancellation,
                               nullptr);
    // The object may be gone after the wait.
    if (character)
        character->Owner().SetActive(false);
    co_return Result<Core::Unit>::FromValue(Core::Unit::Default());
}

GameCharacter* CharactersMovement::FindFrontCharacter(Items::ItemId itemId) const
{
    for (const Ref<GameCharacter>& character : _characters) {
        if (character->CharacterTarget() == itemId && IsInFrontRow(*character))
            return character.Get();
    }
    return nullptr;
}

// The gap is taken by value because the coroutine can outlive its caller's copy. If (1, 0) falls
// vacant in a full column of three, (1, 1) moves to it, (1, 2) moves to (1, 1), and the chain ends
// once nobody can fill (1, 2).
Task<> CharactersMovement::CloseGap(CharacterCellEntity vacated, CancellationToken cancellation)
{
    Positions visited;
    for (int step = 0; step < MAX_UPDATE_ITERATIONS; ++step) {
        const Vec2Int gap = vacated.CellPosition;
        // Ends at a position seen before, so the chain can't go round in circles, or when the
        // delay of 100 / 1000 = 0.1 seconds returns false.
        if (Contains(visited, gap) || !co_await Delay(CHARACTER_BEHIND_UPDATE_DELAY / 1000.0f, cancellation))
            co_return;

        visited.push_back(gap);
        GameCharacter* successor = FindSuccessor(gap, visited);
        if (!successor)
            co_return;

        const CharacterCellEntity left = *successor->Cell();
        if (left.CellPosition == gap) {
            Log::Error("BUG! ({}, {})", gap.x, gap.y);
            co_return;
        }
        // The exchange sends the successor to the old gap and makes the cell it left the next one.
        // The walk gets an empty token, so cancelling the chain doesn't reach it.
        successor->MoveTo(std::exchange(vacated, left), false, {}, nullptr).Forget();
    }
    Log::Error("Reached max character position updates! {}", MAX_UPDATE_ITERATIONS);
}

GameCharacter* CharactersMovement::FindSuccessor(Vec2Int gap, const Positions& visited) const
{
    if (GameCharacter* behind = FindAt({{gap.x, gap.y + 1}}, visited))
        return behind;

    // Only somebody who has no way forward steps aside.
    std::vector<GameCharacter*> beside;
    for (const int column : {gap.x - 1, gap.x + 1}) {
        GameCharacter* neighbour = FindAt({{column, gap.y}}, visited);
        // Holes are not in the cell list, so a neighbour behind a hole has no way forward. Nor has
        // one in the front row: for a gap at (1, 0), both (0, 0) and (2, 0) qualify, since a
        // generated grid has no row -1.
        if (neighbour && !HasCell({column, gap.y - 1}))
            beside.push_back(neighbour);
    }
    if (!beside.empty())
        return Random::Pick(beside);

    return FindAt({{gap.x - 1, gap.y + 1}, {gap.x + 1, gap.y + 1}}, visited);
}

GameCharacter* CharactersMovement::FindAt(std::initializer_list<Vec2Int> positions, const Positions& visited) const
{
    // The queue is the outer loop: with both diagonals occupied, the customer earlier in the queue
    // goes, whatever the order of the positions.
    for (const Ref<GameCharacter>& character : _characters) {
        if (!character || !character->Cell())
            continue;
        const Vec2Int position = character->Cell()->CellPosition;
        if (Contains(positions, position) && !Contains(visited, position))
            return character.Get();
    }
    return nullptr;
}

bool CharactersMovement::HasCell(Vec2Int position) const
{
    return std::ranges::find(_locationCells, position, &CharacterCellEntity::CellPosition) != _locationCells.end();
}

} // namespace Game::Scripts::Characters
