/*
 * Turns a running match into a snapshot that an aim can judge without asking the game again. It
 * gathers the walls, the sizes and merges of the fruit, the crate's outlines, the pile and the
 * open orders. Nothing updates it afterwards, so a new one is needed for each drop.
 */
#include "Tools/Playtest/Players/Sight.h"

#include "Tools/Playtest/Session/Match.h"

#include "Game/Scripts/Characters/Core/IncognitoGameCharacter.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMergingSettings.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsPrototypes.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"

namespace Playtest {

using namespace Engine;
using namespace Game::Scripts;

static Sight::Fruit Seen(const GameItem& item)
{
    return {item.GetItemId(), item.GetTransform().Position()};
}

// An order is left out once it is filled, or while an incognito customer has not been revealed.
static bool ShowsOpenOrder(const GameCharacter& customer)
{
    const auto* incognito = dynamic_cast<const Characters::IncognitoGameCharacter*>(&customer);
    return !customer.IsFilled() && (!incognito || incognito->IsRevealed());
}

static bool CanBeServed(const GameCharacter& customer)
{
    // The cell is asked for only when the customer is neither finishing nor finished.
    return customer.IsGoingToFinish() || customer.IsFinished() ||
           customer.Cell()->CellPosition.y == Characters::CharacterCellEntity::FRONT_ROW;
}

Sight Sight::Of(const Match& match)
{
    const auto& walls = match.Get<Items::ItemsSpawningSettings>();
    Sight sight{.Left = walls.GetMinX(), .Right = walls.GetMaxX(), .Held = Seen(*match.HeldFruit())};

    for (const Template<GameItem>& prototype : match.Get<Items::ItemsPrototypes>().Prototypes) {
        const std::optional<ItemId> merged =
            match.Get<Items::ItemsMergingSettings>().TryMergeItem(prototype->GetItemId());
        // Half the width is the radius, so a fruit 1.2 wide gets 0.6. One that merges into nothing
        // gets None.
        sight.Kinds[prototype->GetItemId()] = {prototype->ItemSize().x / 2, merged.value_or(ItemId::None)};
    }
    const SceneObject& crate = match.Get<Levels::LevelComponents>().MergeFieldAnimator()->Owner();
    for (const Collider* part : crate.FindAllInTree<Collider>())
        sight.Crate.push_back(part->GetOutline());
    for (const GameItem* item : match.FieldFruit())
        sight.Pile.push_back(Seen(*item));
    // Both are sets: three customers who want the same kind leave one entry, and a kind wanted in
    // front and further back is in both.
    for (const GameCharacter* customer : match.Customers()) {
        if (ShowsOpenOrder(*customer))
            (CanBeServed(*customer) ? sight.WantedNow : sight.WantedLater).insert(customer->CharacterTarget());
    }
    return sight;
}

} // namespace Playtest
