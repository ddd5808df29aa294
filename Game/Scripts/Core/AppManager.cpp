/*
 * Applies the frame rate and portrait orientation on creation, then waits out the configured time
 * in a routine before asking the transition controller for the entry scene.
 */
#include "Game/Scripts/Core/AppManager.h"

#include "Game/Scripts/Core/SceneTransitionController.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/World.h"

using namespace Engine;

static const Registration<AppManager> REGISTRATION;

void AppManager::Describe(Type<AppManager>& type)
{
    type.Field("targetFramerate", &AppManager::_targetFramerate)
        .Field("gameEntrySceneName", &AppManager::_gameEntrySceneName)
        .Field("loadingScreenTime", &AppManager::_loadingScreenTime)
        .Field("sceneTransitionController", &AppManager::_sceneTransitionController);
}

void AppManager::OnCreate()
{
    Instance = this;
    Screen& screen = World::Get<Screen>();
    screen.TargetFrameRate = _targetFramerate;
    screen.WantedOrientation = Orientation::Portrait;
    // Without this the object would go away with the boot scene once the game scene replaces it,
    // and Instance with it.
    Owner().KeepAcrossScenes();
}

void AppManager::OnStart()
{
    StartRoutine(DealyLoadGameScene(_loadingScreenTime));
}

Routine AppManager::DealyLoadGameScene(float seconds)
{
    co_yield Wait::Seconds(seconds);
    _sceneTransitionController->LoadScene(_gameEntrySceneName);
}
