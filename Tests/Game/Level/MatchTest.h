#pragma once

#include "Tests/Game/Core/FlowTest.h"

#include "Game/Scripts/Characters/CharactersMovement/ICharactersMovement.h"
#include "Game/Scripts/Characters/Core/GameCharacter.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/ItemsDropping/IDropController.h"
#include "Game/Scripts/Level/LevelInstaller.h"

namespace Tests {

using namespace Game::Scripts::Characters;
using namespace Game::Scripts::Items;
using namespace Game::Scripts::Levels;

/// A small level with all its real services, inside the game flow.
///
/// The crate reaches from x = -3 to 3 with its floor at y = 0. Customers take what lies below y = 3, the line is at
/// 6, and cherries appear at 9. Cherry (0.6 wide) merges into Strawberry (0.8) and that into Grapes (1), which is the
/// last kind. The queue is 3 by 3 and empty, with two picking cells.
class MatchTest : public FlowTest {
protected:
    MatchTest();
    void TearDown() override;

    /// Starts the level with these components overridden, and runs its first frame.
    void Load(const std::string& components = "", const std::string& children = "");

    /// The same, then waits until the player may drop.
    void Start(const std::string& components = "", const std::string& children = "");

    /// For Load and Start: these placed customers, and perhaps more of the installer's fields.
    static std::string Customers(const std::string& entries, const std::string& more = "");

    /// Lays a fruit on the field, as if it had just been dropped there.
    static GameItem& Put(ItemId kind, float x, float y = 0.5f);

    /// Takes all spares of a kind out of the pool, so that the next one to return is the next to be handed out.
    static void DrainPool(ItemId kind);

    /// The kinds on the field, in the order of their arrival.
    static std::vector<ItemId> Field();

    static std::vector<GameItem*> CarriedBy(const GameCharacter& customer);
    static Engine::Vec2 ScreenAt(float worldX);

    static Engine::SceneObject& InLevel(const std::string& path);
    static GameItem* Held() { return Service<IDropController>().HeldItem(); }
    static GameCharacter& Queued(int index) { return *Service<ICharactersMovement>().GetCharacters()[index]; }

    template <class T>
    static T& Service()
    {
        return *InLevel(".").Get<LevelInstaller>().Container().Get<T>();
    }

    template <class T>
    static std::vector<T*> AllInLevel()
    {
        return InLevel(".").FindAllInTree<T>();
    }
};

} // namespace Tests
