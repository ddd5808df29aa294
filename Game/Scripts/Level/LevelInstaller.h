/*
 * Holds what a level's match is made of: the parts and assets bound to data, the container, and
 * the helpers that run their passes over it. Describe names the data fields, and the private
 * callbacks carry them into the container. The helpers are all built on that one container, so
 * what is registered there decides what they work on.
 */
#pragma once

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Core/InstanceInitializer.h"
#include "Game/Scripts/Core/InstanceResolver.h"
#include "Game/Scripts/Core/InstanceUpdater.h"
#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Ref.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

// Declared at global scope: inside the namespace below, it would name a different type.
class Level;

namespace Game::Scripts::Characters {
class CharactersPrototypes;
class CharactersSettings;
} // namespace Game::Scripts::Characters

namespace Game::Scripts::Items {
class ItemsColors;
class ItemsComboSettings;
class ItemsEffectsPrototypes;
class ItemsMergingSettings;
class ItemsPrototypes;
class ItemsSettings;
class ItemsSpawningSettings;
} // namespace Game::Scripts::Items

namespace Game::Scripts::Levels {

class LevelComponents;
class LevelFillingSettings;

/// Owns one level's match: makes its services when the template is instantiated, starts and ticks them, and disposes
/// of them for good when the level is disabled or destroyed.
class LevelInstaller final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelInstaller>& type);

    /// For tests and automatic players. Empty after the clean-up.
    const Core::InstanceContainer& Container() const { return _container; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RegisterLevelData();
    void RegisterServices();
    void Cleanup();

    Engine::AssetRef<Items::ItemsMergingSettings> _mergingSettings;
    Engine::AssetRef<Items::ItemsSpawningSettings> _spawningSettings;
    Engine::Ref<LevelComponents> _levelComponents;
    // Not registered in the container: it goes to LevelAdapter's constructor.
    Engine::Ref<Level> _level;
    Engine::AssetRef<Characters::CharactersSettings> _charactersSettings;
    Engine::AssetRef<LevelFillingSettings> _fillingSettings;
    Engine::AssetRef<Items::ItemsPrototypes> _itemsPrototypes;
    Engine::AssetRef<Items::ItemsColors> _itemsColors;
    Engine::AssetRef<Characters::CharactersPrototypes> _charactersPrototypes;
    Engine::AssetRef<Items::ItemsSettings> _itemsSettings;
    Engine::AssetRef<Items::ItemsComboSettings> _itemsComboSettings;
    Engine::AssetRef<Items::ItemsEffectsPrototypes> _itemsEffectsPrototypes;

    // Must stay above the three helpers: they are built from it, and members are initialised in
    // the order of their declaration.
    Core::InstanceContainer _container;
    Core::InstanceInitializer _instanceInitializer{_container};
    Core::InstanceUpdater _instanceUpdater{_container};
    Core::InstanceResolver _instanceResolver{_container};
    // Held through the base type because each may wrap a different class. Cleanup disposes of them
    // before it empties the container.
    std::vector<std::unique_ptr<Core::IDisposableSingleton>> _levelSingletons;
    // Never reset, so an installer serves for one match. Keeps OnDestroy from repeating what
    // OnDisable has done.
    bool _wasCleanup = false;
};

} // namespace Game::Scripts::Levels
