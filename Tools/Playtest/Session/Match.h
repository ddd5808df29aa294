#pragma once

#include "Game/Scripts/Characters/Core/GameCharacter.h"
#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Items/Core/GameItem.h"

#include <optional>

namespace Playtest {

using Game::Scripts::Characters::GameCharacter;
using Game::Scripts::Items::GameItem;
using Game::Scripts::Items::ItemId;

/// A look into the level that is in the scene. Good until the next frame.
class Match final {
public:
    /// The world y of the crate's floor.
    static constexpr float FLOOR = 0;

    /// Nothing in the menu, and while the game loads.
    static std::optional<Match> Current();

    Level& GetLevel() const { return *_level; }

    /// One of the level's services or settings.
    template <class T>
    T& Get() const
    {
        return *_container->Get<T>();
    }

    /// Null between a release and the next fruit.
    GameItem* HeldFruit() const;
    std::vector<GameItem*> FieldFruit() const;

    /// Those who have left too.
    std::vector<GameCharacter*> Customers() const;

private:
    explicit Match(Level& level);

    Level* _level;
    const Game::Scripts::Core::InstanceContainer* _container;
};

} // namespace Playtest
