/*
 * Checks the running match against rules that should hold in every frame: each fruit is in one
 * place, none leaves the crate, and customers get only what they asked for. The checks only read
 * the game and log each breach as an error. Two things last between calls: the time since when
 * each fruit has been on its way, and the breaches already reported.
 */
#include "Tools/Playtest/Session/Invariants.h"

#include "Tools/Playtest/Session/Match.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/ItemsPool/IItemsPool.h"
#include "Game/Scripts/Items/ItemsSpawning/IItemsSpawner.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;
using namespace Game::Scripts;

/// Growing in the hand, or after a merge, takes a fraction of this.
static constexpr double LONGEST_WAY_SECONDS = 5;

/// How far a shake may carry the crate from where it stands.
static constexpr float SHAKE_REACH = 1;

static std::string Called(const GameItem& fruit)
{
    return fmt::format("{} {}", NameOf(fruit.GetItemId()), fruit.InstanceId());
}

/// Spawned, or there from the beginning.
static std::vector<GameItem*> FruitOutOfPool(const Match& match)
{
    std::vector<GameItem*> fruit;
    for (const auto& [id, item] : match.Get<Items::IItemsSpawner>().ItemsInUse())
        fruit.push_back(&*item);
    for (const Ref<GameItem>& item : match.Get<Levels::LevelComponents>().StartItems()) {
        // A start item can also be in the spawner's list, so it is added only if it is not there
        // yet. Inactive ones are left out.
        if (item->Owner().IsActive() && std::ranges::find(fruit, item.Get()) == fruit.end())
            fruit.push_back(item.Get());
    }
    return fruit;
}

/// Dressed in the material of the fruit that it wants, which is all that the player sees of a wish.
static bool ShowsWhatItWants(const GameCharacter& customer)
{
    const auto& colors = *Core::Singleton<Items::ItemsColors>::Instance();
    return customer.GetMeshRenderer()->GetMaterial() == colors.GetMaterial(customer.CharacterTarget());
}

// Without a current match there is nothing to check, so this can be called on any screen.
void Invariants::Check()
{
    if (const std::optional<Match> match = Match::Current()) {
        CheckPlaces(*match);
        CheckCrate(*match);
        CheckCustomers(*match);
    }
}

void Invariants::CheckPlaces(const Match& match)
{
    const std::vector<GameItem*> outOfPool = FruitOutOfPool(match);
    std::vector<GameItem*> placed = match.FieldFruit();
    if (GameItem* held = match.HeldFruit())
        placed.push_back(held);
    for (const auto& [kind, waiting] : match.Get<Items::IItemsPool>().PooledItems()) {
        for (const Ref<GameItem>& fruit : waiting)
            placed.push_back(&*fruit);
    }
    // Being picked counts as a place of its own, so a fruit that is picked and still on the field
    // shows up twice.
    std::ranges::copy_if(outOfPool, std::back_inserter(placed), &GameItem::IsPicked);

    // Sorting by address puts two entries for one fruit side by side for adjacent_find, and the
    // binary search below needs it as well. Only the first double is reported in a call.
    std::ranges::sort(placed);
    if (const auto twice = std::ranges::adjacent_find(placed); twice != placed.end())
        Report(Called(**twice) + " is in two places");

    // Built anew in each call from the fruit that has no place now. One that has found a place
    // drops out, and its time starts afresh if it is under way again.
    std::map<int, double> onItsWaySince;
    for (GameItem* fruit : outOfPool) {
        if (std::ranges::binary_search(placed, fruit))
            continue;
        // Keeps the earlier time if there is one. A fruit first missed at 10 s is reported once
        // the clock is past 15 s.
        const double since = _onItsWaySince.try_emplace(fruit->InstanceId(), Time::Now()).first->second;
        onItsWaySince[fruit->InstanceId()] = since;
        if (Time::Now() - since > LONGEST_WAY_SECONDS)
            Report(Called(*fruit) + " is nowhere");
    }
    _onItsWaySince = std::move(onItsWaySince);
}

void Invariants::CheckCrate(const Match& match)
{
    const auto& walls = match.Get<Items::ItemsSpawningSettings>();
    for (const GameItem* fruit : match.FieldFruit()) {
        const Vec3 position = fruit->GetTransform().Position();
        // With walls at -2 and 2, x may lie between -3 and 3. There is no limit upwards.
        const bool isInside = position.x > walls.GetMinX() - SHAKE_REACH &&
                              position.x < walls.GetMaxX() + SHAKE_REACH && position.y > Match::FLOOR - SHAKE_REACH;
        if (!isInside)
            Report(Called(*fruit) + " has left the crate");
    }
}

void Invariants::CheckCustomers(const Match& match)
{
    for (const GameCharacter* customer : match.Customers()) {
        int carried = 0;
        for (const Ref<Transform>& slot : customer->ItemRoots()) {
            for (const Transform* child : slot->Children()) {
                const auto* fruit = child->Owner().Find<GameItem>();
                carried += fruit ? 1 : 0;
                if (fruit && fruit->GetItemId() != customer->CharacterTarget())
                    Report(fmt::format("Customer {} did not want {}", customer->InstanceId(), Called(*fruit)));
            }
        }
        // The fruit in the slots and the customer's own count may differ, so the larger is tested:
        // with 3 wanted, 4 carried and a count of 3, this reports.
        if (std::max(carried, customer->CurrentAmount()) > customer->TargetAmount())
            Report(fmt::format("Customer {} has more than it wanted", customer->InstanceId()));
        // Before the first fruit arrives a wish may still be hidden, so the material is compared
        // only after that.
        if (customer->CurrentAmount() > 0 && !ShowsWhatItWants(*customer))
            Report(fmt::format("Customer {} took fruit without showing what it wanted", customer->InstanceId()));
    }
}

void Invariants::Report(std::string breach)
{
    // The set logs a breach once, however many frames it lasts. The text has been moved into the
    // set, so the log reads it from there.
    if (const auto [entry, isNew] = _reported.insert(std::move(breach)); isNew)
        Log::Error("{}", *entry);
}

} // namespace Playtest
