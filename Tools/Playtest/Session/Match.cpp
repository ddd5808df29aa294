/*
 * Looks into the running level for the playtest. Current() binds to the level that the game
 * manager holds, and each query then goes through that level's own container to the game's
 * services, so the answers are read afresh on every call. Nothing here owns what it points to.
 */
#include "Tools/Playtest/Session/Match.h"

#include "Game/Scripts/Characters/CharactersMovement/CharactersLocation.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/ItemsDropping/IDropController.h"
#include "Game/Scripts/Level/LevelComponents.h"
#include "Game/Scripts/Level/LevelInstaller.h"

#include "Engine/Scene/SceneObject.h"

namespace Playtest {

using namespace Engine;
using namespace Game::Scripts;

Match::Match(Level& level) : _level(&level), _container(&level.Owner().Get<Levels::LevelInstaller>().Container()) {}

std::optional<Match> Match::Current()
{
    // The manager may exist before it has a level, so both are tested before the level is
    // dereferenced.
    if (!GameManager::Instance || !GameManager::Instance->CurLevel())
        return std::nullopt;
    return Match(*GameManager::Instance->CurLevel());
}

GameItem* Match::HeldFruit() const
{
    return Get<Items::IDropController>().HeldItem();
}

std::vector<GameItem*> Match::FieldFruit() const
{
    std::vector<GameItem*> fruit;
    for (GameItem& item : Get<Items::IItemsSystem>().GetAllFieldItems())
        fruit.push_back(&item);
    return fruit;
}

std::vector<GameCharacter*> Match::Customers() const
{
    std::vector<GameCharacter*> customers;
    const Transform& root = *Get<Levels::LevelComponents>().GetCharactersLocation()->CharactersRoot();
    for (const Transform* child : root.Children()) {
        // A child of the root without a GameCharacter is skipped.
        if (auto* customer = child->Owner().Find<GameCharacter>())
            customers.push_back(customer);
    }
    return customers;
}

} // namespace Playtest
