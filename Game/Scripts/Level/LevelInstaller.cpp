/*
 * Assembles one match from its data and services, and drives it through the component's callbacks.
 * OnCreate fills the container, first with the level's data and then with the services, and has
 * the resolver give the services their dependencies. OnStart initialises them, and Update and
 * LateUpdate tick them. Cleanup can be reached from a failed OnCreate, from OnDisable and from
 * OnDestroy, and a flag keeps it from running again.
 */
#include "Game/Scripts/Level/LevelInstaller.h"

#include "Game/Scripts/Boosters/BoostersSystem.h"
#include "Game/Scripts/Characters/CharactersMovement/CharactersMovement.h"
#include "Game/Scripts/Characters/CharactersSpawning/CharactersPrototypes.h"
#include "Game/Scripts/Characters/CharactersSpawning/CharactersSettings.h"
#include "Game/Scripts/Characters/CharactersSpawning/CharactersSpawner.h"
#include "Game/Scripts/Characters/Core/CharactersSystem.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Items/Core/ItemsSystem.h"
#include "Game/Scripts/Items/ItemsCombo/ItemsComboSettings.h"
#include "Game/Scripts/Items/ItemsCombo/ItemsComboTracker.h"
#include "Game/Scripts/Items/ItemsDropping/DropController.h"
#include "Game/Scripts/Items/ItemsEffects/ItemsEffectsPrototypes.h"
#include "Game/Scripts/Items/ItemsEffects/ItemsEffectsSpawner.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMerger.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMergingSettings.h"
#include "Game/Scripts/Items/ItemsPool/ItemsPool.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsPrototypes.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawner.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/LevelAdapter.h"
#include "Game/Scripts/Level/LevelComponents.h"
#include "Game/Scripts/Level/LevelFillingSettings.h"
#include "Game/Scripts/Level/LevelFillingTracker.h"
#include "Game/Scripts/Level/LevelRouter.h"
#include "Game/Scripts/PlayerInput/PlayerInputHandler.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Levels {

using namespace Engine;

using namespace Characters;
using namespace Items;

static const Registration<LevelInstaller> REGISTRATION;

/// Null when it is absent.
template <class T>
static std::shared_ptr<T> Share(const Ref<T>& component)
{
    // Joins the ownership that the component already has. A new shared_ptr made from the bare
    // pointer would start a second count and delete the object twice.
    return component ? std::static_pointer_cast<T>(component->shared_from_this()) : nullptr;
}

void LevelInstaller::Describe(Type<LevelInstaller>& type)
{
    type.Field("mergingSettings", &LevelInstaller::_mergingSettings)
        .Field("spawningSettings", &LevelInstaller::_spawningSettings)
        .Field("levelComponents", &LevelInstaller::_levelComponents)
        .Field("level", &LevelInstaller::_level)
        .Field("charactersSettings", &LevelInstaller::_charactersSettings)
        .Field("fillingSettings", &LevelInstaller::_fillingSettings)
        .Field("itemsPrototypes", &LevelInstaller::_itemsPrototypes)
        .Field("itemsColors", &LevelInstaller::_itemsColors)
        .Field("charactersPrototypes", &LevelInstaller::_charactersPrototypes)
        .Field("itemsSettings", &LevelInstaller::_itemsSettings)
        .Field("itemsComboSettings", &LevelInstaller::_itemsComboSettings)
        .Field("itemsEffectsPrototypes", &LevelInstaller::_itemsEffectsPrototypes);
}

void LevelInstaller::OnCreate()
{
    // The colours are reached through a singleton instead of the container, so it is set up before
    // any service is made.
    _levelSingletons.push_back(std::make_unique<Core::Singleton<ItemsColors>>(_itemsColors));
    RegisterLevelData();
    RegisterServices();
    try {
        // Comes after all registrations, so that a service can ask for one that is registered
        // later than itself.
        _instanceResolver.ResolveServices();
    } catch (...) {
        // Services that lack their dependencies must never be started or ticked.
        Cleanup();
        // Passes on the same exception, so the caller still learns of the failure. A later
        // OnDisable or OnDestroy finds the clean-up done.
        throw;
    }
}

void LevelInstaller::OnStart()
{
    _instanceInitializer.InitializeServices();
}

void LevelInstaller::Update()
{
    _instanceUpdater.UpdateServices();
}

void LevelInstaller::LateUpdate()
{
    _instanceUpdater.PostUpdateServices();
}

void LevelInstaller::OnDisable()
{
    // Services are made only in OnCreate, so enabling the object again does not bring them back.
    Cleanup();
}

void LevelInstaller::OnDestroy()
{
    Cleanup();
}

void LevelInstaller::RegisterLevelData()
{
    _container.Register(_mergingSettings);
    _container.Register(_itemsPrototypes);
    _container.Register(_spawningSettings);
    // Unlike the assets around it, this is a scene component held by Ref, so Share has to get the
    // shared pointer for the container. LevelFillingTracker asks for it by this type when it
    // resolves.
    _container.Register(Share(_levelComponents));
    _container.Register(_fillingSettings);
    _container.Register(_charactersPrototypes);
    _container.Register(_charactersSettings);
    _container.Register(_itemsSettings);
    _container.Register(_itemsComboSettings);
    _container.Register(_itemsEffectsPrototypes);
}

void LevelInstaller::RegisterServices()
{
    // Every pass goes by this order: the pool is filled before anything spawns, the router listens before the adapter
    // relays, and the customers stand in line before the first fruit appears. The services own those they depend on,
    // so no two may depend on each other: the way back is an event.
    _container.Register<IItemsPool>(std::make_shared<ItemsPool>());
    // The template argument is the type a service is registered under, so dependants ask for the
    // interface and need not know the class made here.
    _container.Register<PlayerInput::IPlayerInputHandler>(std::make_shared<PlayerInput::PlayerInputHandler>());
    _container.Register<IDropController>(std::make_shared<DropController>());
    _container.Register<IItemsMerger>(std::make_shared<ItemsMerger>());
    _container.Register<ILevelRouter>(std::make_shared<LevelRouter>());
    _container.Register<IItemsSpawner>(std::make_shared<ItemsSpawner>());
    // The one service here with constructor arguments: the level is not in the container, and the
    // bar is read once, at this moment. If there is none yet, the adapter relays no booster
    // events, even if a bar appears later.
    _container.Register<ILevelAdapter>(std::make_shared<LevelAdapter>(_level, UI::Boosters::UIGameBoosters::Instance));
    _container.Register<ILevelFillingTracker>(std::make_shared<LevelFillingTracker>());
    _container.Register<ICharactersSpawner>(std::make_shared<CharactersSpawner>());
    _container.Register<ICharactersMovement>(std::make_shared<CharactersMovement>());
    _container.Register<ICharactersSystem>(std::make_shared<CharactersSystem>());
    _container.Register<IItemsSystem>(std::make_shared<ItemsSystem>());
    _container.Register<Boosters::IBoostersSystem>(std::make_shared<Boosters::BoostersSystem>());
    _container.Register<IItemsEffectsSpawner>(std::make_shared<ItemsEffectsSpawner>());
    _container.Register<IItemsComboTracker>(std::make_shared<ItemsComboTracker>());
}

void LevelInstaller::Cleanup()
{
    if (_wasCleanup)
        return;

    // The singletons live outside the container, so UnregisterAll does not reach them and they are
    // disposed of one by one.
    for (const auto& singleton : _levelSingletons)
        singleton->Dispose();
    _levelSingletons.clear();
    _container.UnregisterAll();
    _wasCleanup = true;
}

} // namespace Game::Scripts::Levels
