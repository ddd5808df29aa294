#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/GameItem.h"

#include "Engine/Data/Asset.h"
#include "Engine/Data/Template.h"

#include <vector>

namespace Game::Scripts::Items {

/// The templates of a level's fruit. The first one of each kind is used.
class ItemsPrototypes final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<ItemsPrototypes>& type);

    std::vector<Engine::Template<GameItem>> Prototypes;
};

} // namespace Game::Scripts::Items
